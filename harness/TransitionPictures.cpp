/*
 * Looks up the incoming screen's picture in the navigator's running transition.
 */
#include "harness/TransitionPictures.h"

#include "platform/display/PixelBuffer.h"
#include "views/navigation/ScreenTransition.h"
#include "views/navigation/ViewNavigator.h"

namespace harness {

const QImage* comingScreenPicture(const views::ViewNavigator& navigator)
{
    const views::ScreenTransition* running = navigator.runningTransition();
    const platform::PixelBufferPtr picture = running ? running->incomingPicture() : nullptr;
    // The pointer is borrowed from the picture, so use it before the transition lets go.
    return picture && !picture->isDisposed() ? &picture->image() : nullptr;
}

}  // namespace harness
