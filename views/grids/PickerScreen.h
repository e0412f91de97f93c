#pragma once
// The frame the pickers and the gallery share, around their grid:
//   - the drawn screen background `backgroundClass` (scaled to cover, drawn
//     once per screen size into a picture),
//   - a title band 110 x ScalaIcone units tall with the title and the drawn
//     close button `btClose` on its right,
//   - the grid area `grpContent` below it, holding the vertical scroller
//     `scrollerBox` and, over it, the busy indicator; the bands lie above
//     it, so the cells scroll under them,
//   - a bar of drawn buttons (TastoManager faces) along the bottom, on a
//     band of its own.
// The close button and the back key leave with the return transition and
// no result; the screen takes the back key itself. `leave` is the one way
// out: it acts once, so two quick presses never pop twice.
//
// The grid's scroll position of the last opening comes back once
// (`restoreScrollPosition`: the pickers' at their grid's first load step,
// the gallery's as soon as its cells are built) and is saved
// when the screen is removed (`saveScrollPosition`); a screen that leaves
// before it restored keeps the saved position for the next opening.
#include "Code/CoreTransitions.h"
#include "Code/TastoManager.h"
#include "Components/grid/ThumbnailGrid.h"
#include "platform/Lifetime.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "platform/widgets/BusyIndicator.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Scroller.h"
#include "views/navigation/Screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace views {

class PickerScreen : public Screen {
public:
    static constexpr double kTitleBand = 110;  // x ScalaIcone: the grid area's top edge
    static constexpr double kButtonBar = 118;  // x ScalaIcone
    static constexpr double kMargin = 14;      // x ScalaIcone, round the grid area
    static constexpr double kInactiveAlpha = 0.4;
    static inline const QString CLOSE_FACE = QStringLiteral("flButtonGridClose");

    double ScalaIcone() const { return scalaIcone_; }
    platform::Group& grpContent() { return *grpContent_; }
    platform::Scroller& scrollerBox() { return *scrollerBox_; }
    const std::shared_ptr<Code::TastoManager>& btClose() const { return btClose_; }
    platform::BusyIndicator& busyIndicator() { return *busy_; }
    platform::TextField& title() { return *title_; }
    bool isLeaving() const { return leaving_; }

    // A bar button's state: enabled and drawn at alpha 1, or not and at 0.4.
    static void setButtonActive(Code::TastoManager& button, bool active);

protected:
    // `scrollMemory`: the grid kind's saved position (0 = none saved).
    PickerScreen(ScreenData data, const QString& titleText, const QString& backgroundClass, double& scrollMemory);
    ~PickerScreen() override;

    // Adds a drawn button to the bar (in order, left to right); `action`
    // runs on a click, only while the screen is not leaving.
    std::shared_ptr<Code::TastoManager> addButton(const QString& name, const QString& faceClass, const QString& caption,
                                                  std::function<void()> action);
    void setBusy(bool busy);
    // Pops with `transition` (the return transition by default) and hands
    // back `result`; false when the screen is already leaving or the
    // navigator refused (then nothing is handed back and the screen stays).
    bool leave(std::optional<ScreenData> result, std::optional<Code::ViewTransition> transition = {});

    // Once per opening: the saved position goes to the scroller and is
    // cleared. Nothing when none is saved.
    void restoreScrollPosition();
    void saveScrollPosition();

    // The delete question over the screen (kind DELETE, Yes and No, No the
    // default and the back key's answer); `deleteIt` runs only on Yes, and
    // not once the screen is leaving.
    void confirmDelete(const QString& question, std::function<void()> deleteIt);

    // A picker's loading hooks on top of `hooks`: the saved position comes
    // back at the first load step, the busy indicator goes when the queue
    // has emptied.
    Components::ThumbnailGrid::Hooks withPickerLoading(Components::ThumbnailGrid::Hooks hooks);

    // The grid area's size after the frame has been laid out.
    virtual void layoutContent(const QSizeF& area) { (void)area; }

    void layoutScreen(const QSizeF& size) override;
    void onAdded(const std::optional<ScreenData>& returned) override;

private:
    void layoutButtons(const QSizeF& size);
    void placeBackground(const QSizeF& size);
    void drawBands(const QSizeF& size);

    double scalaIcone_ = 1;
    double& scrollMemory_;
    bool restorePending_ = false;
    bool leaving_ = false;
    platform::ClipPtr backgroundArt_;
    std::shared_ptr<platform::Bitmap> background_;
    std::shared_ptr<platform::Shape> titleBand_;
    std::shared_ptr<platform::Shape> buttonBand_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<Code::TastoManager> btClose_;
    std::shared_ptr<platform::Group> grpContent_;
    std::shared_ptr<platform::Scroller> scrollerBox_;
    std::shared_ptr<platform::BusyIndicator> busy_;
    std::vector<std::shared_ptr<Code::TastoManager>> buttons_;
    platform::Lifetime lifetime_;
};

}  // namespace views
