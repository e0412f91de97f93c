#pragma once
// The photo source screen: gets one picture, from the camera or the photo
// library (on a desktop run the test picture of the purpose instead), for
// the face of a new custom puppet or for a new custom background.
//
// Data: `useCamera` (else the photo library), `perBackground` (else a face).
// On a device it starts on the frame after it became active; on a desktop
// run the test picture decodes from creation on and is handed on as soon
// as the screen is active (it comes in without a slide: pushTransition).
// It ends in exactly one way:
// - a background photo: result {createNewBackgroundFromImage, bd, w, h,
//   fromCamera}, left with the jump transition;
// - a face photo: replaced by the custom-puppet editor with {width, height,
//   bitmapData, tipo} ("camera" or "chose"), the jump transition;
// - a cancel or a failure (an unreadable, empty or over-large picture
//   included): result {createNewPuppet} or {createNewBackground}, the return
//   transition, so the editor screen offers the photo-source menu again;
// - the back key: the navigator's own pop, no result.
// The picture is handed on as it came, never copied. While it waits the
// screen is black with the camera drawing in its middle.
#include "views/navigation/Screen.h"

#include "Code/CoreTransitions.h"

#include "platform/Lifetime.h"
#include "platform/display/PixelBuffer.h"

#include <optional>

namespace views {

class LoadPhotoView : public Screen {
public:
    explicit LoadPhotoView(ScreenData data = {});
    ~LoadPhotoView() override;

    bool useCamera() const { return useCamera_; }
    bool perBackground() const { return perBackground_; }
    // Waiting until the picture or a cancel comes.
    bool isWaiting() const { return waiting_; }

    // The desktop run's test pictures, relative to the application folder.
    static inline const QString kTestFace = QStringLiteral("assets/fototest.jpg");
    static inline const QString kTestBackground = QStringLiteral("assets/backgroundtest.jpg");

    // How the editor screen brings this screen in: the jump transition, of
    // no length on a desktop run.
    static Code::ViewTransition pushTransition();

protected:
    void layoutScreen(const QSizeF& size) override;
    void onCreationComplete() override;
    void onActivate() override;
    // Leaving by the back key: a report still on its way is dropped.
    void onDeactivate() override;
    void onRemoved() override;

private:
    // A desktop run's test picture (or why it failed), kept until active.
    struct Arrival {
        platform::PixelBufferPtr picture;
        QString failure;
    };
    void arrived(Arrival arrival);
    void handOn(Arrival arrival);
    void start();
    void loaded(platform::PixelBufferPtr picture);
    void cancelledOrFailed(const QString& why);
    void finish();

    bool useCamera_ = false;
    bool perBackground_ = false;
    bool started_ = false;
    bool waiting_ = false;
    std::optional<Arrival> atHand_;
    platform::DisplayObjectPtr imgCamera_;
    // Guards every report: none arrives once the screen has gone.
    platform::Lifetime requests_;
    platform::Lifetime lifetime_;
};

}  // namespace views
