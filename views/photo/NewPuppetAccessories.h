#pragma once
// Step 5 of the custom-puppet editor: face accessories on the test puppet's
// head. A strip at the bottom of the box offers the 71 accessory clips in
// catalogue order (built once per screen, a share of each frame's time at a
// time, so no frame waits long); a click on a cell puts that accessory on the head's centre
// at the head's size on screen (scale head height / 170, the size the clips
// are drawn for); the user drags the selected one and zooms, turns, flips,
// restacks or deletes it with two columns of buttons.
//
// Next from step 5 bakes the accessories into the head picture
// (`salvaAccessori`): the cut face and the accessories layer, mapped into
// the face picture's pixels (finer ones when the cut came out smaller than
// a whole face, see bakeDensity), in one picture that grows only where an
// accessory sticks out; Back from step 6 puts the plain face back
// (`rimuoviAccessori`) and keeps the holders, so the next Next bakes them
// once again, not twice.
//
// Files: NewPuppetAccessories.cpp (entry, holders, selection, buttons),
// NewPuppetAccessoriesStrip.cpp (the strip), NewPuppetAccessoriesBake.cpp.
#include "Components/HoldToRepeat.h"
#include "platform/Lifetime.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Bitmap;
class DisplayContainer;
class PixelBuffer;
class DisplayObject;
class Scroller;
}  // namespace platform
namespace Code {
class QNGestureEvent;
class TastoManager;
}  // namespace Code

namespace views {

class NewPuppetView;

class NewPuppetAccessories {
public:
    static constexpr double kStripHeight = 120;  // x icon scale
    static constexpr double kCellMinWidth = 60;
    static constexpr double kDrawnHeadHeight = 170;
    // The strip's cells take at most about this much of a frame.
    static constexpr int kFrameBudgetMs = 10;

    explicit NewPuppetAccessories(NewPuppetView& view);
    ~NewPuppetAccessories();

    // InitPassoAccessori: on every entry to step 5.
    void enter();
    void show(bool shown);
    void place();
    // Puts the head's centre in the middle of the box above the strip.
    void CentraTesta();

    // The screen's gesture handlers in step 5.
    void touchDown(Code::QNGestureEvent& e);
    void drag(QPointF delta);
    void endRepeat() { repeat_.release(); }

    void salvaAccessori();
    void rimuoviAccessori();
    // A new test puppet shows the plain face.
    void faceReplaced()
    {
        savedDeltaTesta_.reset();
        bakedDensity_ = 1;
    }

    // Puts accessory `index` of the list on the head (a strip click on its
    // cell); null without a test puppet or for an index out of range.
    std::shared_ptr<platform::DisplayContainer> addAccessory(int index);
    // A click at `stagePoint` on the strip.
    void stripClicked(QPointF stagePoint);

    static const QStringList& accessoriList();
    // While the step shows, the test puppet (which does not move here) is
    // shown as one picture at screen resolution, drawn when the head is
    // centred: a drag frame then copies it instead of painting every part.
    bool isPuppetFrozen() const { return frozen_ != nullptr; }
    double stripHeight() const;
    int stripCellsBuilt() const { return static_cast<int>(cells_.size()); }
    bool stripBuilt() const { return stripCellsBuilt() == accessoriList().size(); }
    const std::vector<std::shared_ptr<platform::Bitmap>>& cells() const { return cells_; }
    const std::shared_ptr<platform::Scroller>& scroller() const { return scrollerBoxAccessori_; }

    std::vector<std::shared_ptr<platform::DisplayContainer>> holders() const;
    platform::DisplayContainer* accesorioSelezionato() const { return selected_.lock().get(); }
    void select(const std::shared_ptr<platform::DisplayContainer>& holder);
    bool permettiSpostaSuAccessorio = false;
    bool permettiSpostaGiuAccessorio = false;
    const std::optional<QPointF>& savedDeltaTesta() const { return savedDeltaTesta_; }
    // Baked pixels per face pixel for this cut face: 1 for every whole face.
    static double bakeDensity(const platform::PixelBuffer& face);

    // The eight buttons by name ("btAccZoomPiu", ...), and their actions.
    std::shared_ptr<Code::TastoManager> button(const QString& name) const;
    void pressButton(const QString& name);  // the mouse-down of a hold button
    void clickButton(const QString& name);  // the click of a click button
    const Components::HoldToRepeat& repeat() const { return repeat_; }
    const std::shared_ptr<platform::DisplayContainer>& column(int i) const { return i == 0 ? column1_ : column2_; }

private:
    void freezePuppet();
    void thawPuppet();
    void makeStrip();
    void placeStrip(const QRectF& box);
    void buildSomeCells();
    void makeButtons();
    void stepSelected(const QString& name);
    void updateFlags();
    bool isHolder(const platform::DisplayObject* o) const;

    NewPuppetView& view_;
    std::shared_ptr<platform::DisplayContainer> stripFrame_, stripBorder_, grpAccessori_;
    std::shared_ptr<platform::Scroller> scrollerBoxAccessori_;
    std::vector<std::shared_ptr<platform::Bitmap>> cells_;
    double stripX_ = 0;  // where the next cell goes
    bool building_ = false;
    std::shared_ptr<platform::DisplayContainer> column1_, column2_;  // tastiEditAccesori1 and 2
    std::vector<std::pair<QString, std::shared_ptr<Code::TastoManager>>> buttons_;
    std::weak_ptr<platform::DisplayContainer> selected_;
    std::optional<QPointF> savedDeltaTesta_;
    double bakedDensity_ = 1;  // of the picture the head wears while baked
    std::shared_ptr<platform::Bitmap> frozen_;
    Components::HoldToRepeat repeat_{Components::HoldToRepeat::kEditorButtons};
    platform::Lifetime lifetime_;
};

}  // namespace views
