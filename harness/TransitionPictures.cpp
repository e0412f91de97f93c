#include "harness/TransitionPictures.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "views/navigation/ViewNavigator.h"

namespace harness {

const QImage* comingScreenPicture(const views::ViewNavigator& navigator)
{
    if (!navigator.isTransitioning()) return nullptr;
    const auto layer = navigator.getChildByName(QStringLiteral("transitionLayer"));
    const auto* pictures = dynamic_cast<const platform::DisplayContainer*>(layer.get());
    if (!pictures || pictures->numChildren() == 0) return nullptr;
    // A covering slide lays the coming picture on top.
    const auto top = std::dynamic_pointer_cast<platform::Bitmap>(pictures->children().back());
    return top && top->buffer() ? &top->buffer()->image() : nullptr;
}

}  // namespace harness
