#pragma once
// Fixture for the help screen: the editor screen's fixture (the app's
// navigator, Core, a real stage) with the real help registered, opened from
// the editor screen as the main menu opens it, and swipes made with the
// mouse through the stage.
#include "../EditorScreenTestEnv.h"
#include "Code/GestureManager.h"
#include "platform/Tweener.h"
#include "views/help/HelpView.h"

class HelpViewTestEnv : public EditorScreenTestEnv {
protected:
    void start(QSize pixels = {768, 1024})
    {
        EditorScreenTestEnv::start(pixels);
        navigator->registry().add<views::HelpView>(views::ScreenNames::HelpView);
        rt().advanceTime(7000);  // the splash has gone
    }

    // Opens the help from the editor screen and runs until its gestures
    // listen (the orientation has settled).
    views::HelpView& openHelp()
    {
        editor()->gotoToHelp();
        settle();
        for (int i = 0; i < 60 && !(help() && help()->gestures()); ++i) rt().advanceFrames(1);
        EXPECT_TRUE(help() && help()->gestures());
        return *help();
    }
    std::shared_ptr<views::HelpView> help() const
    {
        return std::dynamic_pointer_cast<views::HelpView>(navigator->activeView());
    }
    // Closes the help with its close button and runs until the editor is back.
    void closeHelp()
    {
        const QRectF r = help()->btClose()->getBounds(stage.get());
        mouse->tap(r.center());
        settle();
        rt().advanceFrames(3);
    }
    // A sideways swipe from the screen's middle by `dx` units (a pixel a
    // unit here), in `steps` moves; the finger is lifted unless told not to.
    void swipe(double dx, int steps = 12, bool lift = true)
    {
        const QPointF from(stage->stageWidth() / 2.0, stage->stageHeight() / 3.0);
        mouse->press(from);
        for (int i = 1; i <= steps; ++i) {
            mouse->move(from + QPointF(dx * i / steps, 0));
            rt().advanceFrames(1);
        }
        if (lift) mouse->release(from + QPointF(dx, 0));
    }
    void tapHome() { mouse->tap(help()->btHome()->getBounds(stage.get()).center()); }
    // Runs until both slides have ended (bounded).
    void finishSlides()
    {
        for (int i = 0; i < 120 && (platform::Tweener::isTweening(help()->imgSnap1().get()) ||
                                    platform::Tweener::isTweening(help()->imgSnap2().get()));
             ++i)
            rt().advanceFrames(1);
        rt().advanceFrames(2);
    }
};
