#include "views/help/HelpPage.h"

#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/pictures/PictureLoader.h"

#include <QFile>

namespace views::help {

namespace {
const QString kGroup = QStringLiteral("HelpView");

// A cut-off JPEG still decodes, grey below the cut, so a help picture counts
// as whole only when its data ends with the JPEG end marker.
bool endsWhole(const QString& path, QString* reason)
{
    QFile file(platform::AppPaths::inAppDir(path));
    if (!file.open(QIODevice::ReadOnly)) return true;  // the loader names what is wrong
    if (file.size() >= 2 && file.seek(file.size() - 2) && file.read(2) == QByteArrayLiteral("\xFF\xD9")) return true;
    *reason = QStringLiteral("the picture is cut off");
    return false;
}
}  // namespace

HelpPage::HelpPage() : imgHelp_(platform::Picture::create()), captionLayer_(platform::DisplayContainer::create())
{
    setName(QStringLiteral("pagesGrp"));
    imgHelp_->setName(QStringLiteral("imgHelp"));
    imgHelp_->setScaleMode(platform::Picture::ScaleMode::Stretch);
    imgHelp_->setSmoothing(true);
    imgHelp_->setLayoutSize(kPageWidth, kPageHeight);
    imgHelp_->setMouseEnabled(false);
    captionLayer_->setMouseEnabled(false);
    addChild(imgHelp_);
    addChild(captionLayer_);
}

bool HelpPage::hasPicture() const
{
    const auto& picture = imgHelp_->bitmapData();
    return picture && !picture->isDisposed();
}

void HelpPage::show(int index, QSize picturePixels)
{
    if (index < 0 || index >= static_cast<int>(pages().size())) return;
    const bool samePage = index == index_;
    const bool sharper = picturePixels.width() > pictureFits_.width() || picturePixels.height() > pictureFits_.height();
    if (samePage && !sharper) return;
    index_ = index;
    loadPicture(picturePixels);
    if (!samePage) showCaptions();
}

void HelpPage::loadPicture(QSize picturePixels)
{
    // The page's own picture is decoded while the slide waits for its
    // delay, so the page is complete before anything moves.
    QString reason;
    imgHelp_->freeBitmap();
    pictureFits_ = picturePixels;
    const QString path = picturePath(index_);
    platform::PixelBufferPtr picture = platform::PictureLoader::loadNow(path, &reason, picturePixels);
    if (picture && !endsWhole(path, &reason)) picture.reset();
    if (!picture) {
        QN::QNLog::Log(
            QStringLiteral("Help page %1 shows without its picture %2: %3").arg(index_ + 1).arg(path, reason),
            QN::QNLog::ERRORE, kGroup);
        return;
    }
    imgHelp_->setBitmapData(std::move(picture));
}

void HelpPage::showCaptions()
{
    captionLayer_->removeChildren();
    captionLayer_->setName(pageName(index_));
    captions_.clear();
    for (const Caption& c : pages()[static_cast<std::size_t>(index_)].captions) {
        auto caption = HelpCaption::create(c, captionText(c));
        captionLayer_->addChild(caption);
        captions_.push_back(std::move(caption));
    }
}

}  // namespace views::help
