#pragma once
// For the real-window journey: with VORLANI_TRANSITION_PICTURES naming a
// folder that exists, the picture each transition slides in (taken when it
// starts, shown by every frame of the slide) is written there as
// transition-<n>.png, n counting from 1. A slide lasts 300 ms; a screenshot
// cannot be relied on to land inside it, this file can.
#include "platform/display/PixelBuffer.h"

#include <QString>
#include <memory>

namespace views {

class ViewNavigator;

class TransitionPictureLog {
public:
    static inline const char* const kFolderEnv = "VORLANI_TRANSITION_PICTURES";

    // Watches `navigator` at the end of every frame while the log lives;
    // nothing when `folder` is empty or no folder.
    TransitionPictureLog(const ViewNavigator& navigator, const QString& folder);
    ~TransitionPictureLog();
    TransitionPictureLog(const TransitionPictureLog&) = delete;
    TransitionPictureLog& operator=(const TransitionPictureLog&) = delete;

    // The log the environment asks for (inactive without the setting).
    static std::unique_ptr<TransitionPictureLog> fromEnvironment(const ViewNavigator& navigator);

    int written() const { return written_; }

private:
    void check();

    const ViewNavigator& navigator_;
    QString folder_;
    std::weak_ptr<platform::PixelBuffer> logged_;  // the picture last written
    int written_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace views
