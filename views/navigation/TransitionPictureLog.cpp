/*
 * Looks at the navigator at the end of each frame and saves the incoming picture of a running
 * transition as a PNG. A weak reference to the last picture keeps a slide of many frames down to
 * one file.
 */
#include "views/navigation/TransitionPictureLog.h"

#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "views/navigation/ScreenTransition.h"
#include "views/navigation/ViewNavigator.h"

#include <QDir>
#include <QFileInfo>

namespace views {

TransitionPictureLog::TransitionPictureLog(const ViewNavigator& navigator, const QString& folder)
    : navigator_(navigator)
{
    // Without a usable folder no frame callback is registered, so written() stays 0.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    folder_ = QDir(folder).absolutePath();
    platform::Runtime::instance().onExitFrame([this] { check(); }, alive_);
}

TransitionPictureLog::~TransitionPictureLog() = default;

std::unique_ptr<TransitionPictureLog> TransitionPictureLog::fromEnvironment(const ViewNavigator& navigator)
{
    return std::make_unique<TransitionPictureLog>(navigator, qEnvironmentVariable(kFolderEnv));
}

void TransitionPictureLog::check()
{
    const ScreenTransition* running = navigator_.runningTransition();
    const platform::PixelBufferPtr picture = running ? running->incomingPicture() : nullptr;
    if (!picture || picture->isDisposed() || logged_.lock() == picture) return;
    // Marked before saving, so a failed write is not tried again on the slide's next frame.
    logged_ = picture;
    const QString path = QStringLiteral("%1/transition-%2.png").arg(folder_).arg(written_ + 1);
    // Light compression: written in the frame the slide starts.
    if (!picture->image().save(path, "PNG", 80)) {
        QN::QNLog::Log(QStringLiteral("The transition's picture could not be written to %1").arg(path),
                       QN::QNLog::ALARM, QStringLiteral("TransitionPictureLog"));
        return;
    }
    // A failed write leaves the number free for the next picture.
    ++written_;
}

}  // namespace views
