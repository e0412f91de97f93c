// Step 5 of the custom-puppet editor: set-up on entry, the still test
// puppet shown as one picture, the holders and the selection, the touch-down
// rule, the drag and the eight buttons. The strip is in
// NewPuppetAccessoriesStrip.cpp, the bake in NewPuppetAccessoriesBake.cpp.
#include "views/photo/NewPuppetAccessories.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/QNGestureEvent.h"
#include "Code/TastoManager.h"
#include "Components/PlacedPhotoPicture.h"
#include "Components/PuppetCtrl.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Scroller.h"
#include "views/navigation/ScreenUnits.h"
#include "views/photo/NewPuppetView.h"

#include <cmath>

namespace views {

namespace {
constexpr double kButtonGap = 10;

// One edit button. With `hold` it acts from the press on and repeats, otherwise it acts once per
// click. Column 0 stands at the left of the box, column 1 at the right.
struct ButtonSpec {
    const char* name;
    const char* face;
    bool hold;
    int column;
};
// The order here is the order from top to bottom within each column. The names are compared as
// text in stepSelected(), clickButton() and updateFlags(), so a renamed button has to be renamed
// there too. place() sizes the buttons for four to a column.
constexpr ButtonSpec kButtons[] = {
    {"btAccZoomPiu", "flBtAccZoomPiu", true, 0},
    {"btAccZoomMeno", "flBtAccZoomMeno", true, 0},
    {"btAccRotateLeft", "flBtAccRotateLeft", true, 0},
    {"btAccRotateRight", "flBtAccRotateRight", true, 0},
    {"btAccFlip", "flBtAccFlip", false, 1},
    {"btAccMoveUp", "flBtAccMoveUp", false, 1},
    {"btAccMoveDown", "flBtAccMoveDown", false, 1},
    {"btAccDelete", "flBtAccDelete", false, 1},
};
}  // namespace

const QStringList& NewPuppetAccessories::accessoriList() { return Code::Libreria::accessoriFaccia(); }

// The strip and the columns must exist before show(false), which goes through their pointers
// without a check.
NewPuppetAccessories::NewPuppetAccessories(NewPuppetView& view) : view_(view)
{
    makeStrip();
    makeButtons();
    show(false);
}

NewPuppetAccessories::~NewPuppetAccessories() { repeat_.release(); }

// Makes the buttons from the table and files each in its column and in buttons_, which button()
// searches by name. The listeners capture the name and are tied to lifetime_, so they end with
// this object.
void NewPuppetAccessories::makeButtons()
{
    column1_ = platform::DisplayContainer::create();
    column1_->setName(QStringLiteral("tastiEditAccesori1"));
    column2_ = platform::DisplayContainer::create();
    column2_->setName(QStringLiteral("tastiEditAccesori2"));
    const auto guard = lifetime_.weak();
    for (const ButtonSpec& spec : kButtons) {
        const QString name = QString::fromLatin1(spec.name);
        auto t = Code::TastoManager::create(QString(), QString::fromLatin1(spec.face), false);
        t->setName(name);
        t->completeCreation();
        if (spec.hold) {
            t->addEventListener(
                platform::PointerEvent::MOUSE_DOWN, [this, name](platform::Event&) { pressButton(name); }, 0, guard);
        } else {
            t->addEventListener(
                platform::PointerEvent::CLICK, [this, name](platform::Event&) { clickButton(name); }, 0, guard);
        }
        (spec.column == 0 ? column1_ : column2_)->addChild(t);
        buttons_.emplace_back(name, t);
    }
    view_.addChild(column1_);
    view_.addChild(column2_);
    // Nothing is selected yet: Move up and Move down show off from the start.
    updateFlags();
}

void NewPuppetAccessories::place()
{
    // Without a group the box starts at 0, 0 and still has the view's size.
    const QRectF box(view_.contGroup() ? view_.contGroup()->x() : 0, view_.contGroup() ? view_.contGroup()->y() : 0,
                     view_.boxWidth(), view_.boxHeight());
    placeStrip(box);
    // The columns stand at the box's sides, above the strip.
    const double area = box.height() - stripHeight() - 2 * kButtonGap;
    // Four buttons and three gaps must fit the height. An area of 230 gives (230 - 30) / 4 = 50,
    // while an area of 430 would allow 100 and is capped at 80 times the icon scale. The lower
    // limit of 1 keeps the scale positive when the box is too low.
    const double side = std::max(1.0, std::min(80 * Code::Core::ScalaIcone(), (area - 3 * kButtonGap) / 4));
    for (int c = 0; c < 2; ++c) {
        auto& column = c == 0 ? column1_ : column2_;
        column->setPosition(c == 0 ? box.left() + kButtonGap : box.right() - kButtonGap - side, box.top() + kButtonGap);
        int i = 0;
        for (const auto& [name, t] : buttons_) {
            // buttons_ holds both columns in one list, so the parent tells which buttons belong to
            // this one, and `i` counts just those.
            if (t->parent() != column.get()) continue;
            // Measured in the button's own coordinates, which its present scale does not change,
            // so placing again gives the same result.
            const double faceSide = t->getBounds(t.get()).width();
            t->setScale(faceSide > 0 ? side / faceSide : 1);
            t->setPosition(0, i++ * (side + kButtonGap));
        }
    }
}

void NewPuppetAccessories::show(bool shown)
{
    for (const auto& o : {std::static_pointer_cast<platform::DisplayObject>(stripFrame_),
                          std::static_pointer_cast<platform::DisplayObject>(stripBorder_),
                          std::static_pointer_cast<platform::DisplayObject>(scrollerBoxAccessori_),
                          std::static_pointer_cast<platform::DisplayObject>(column1_),
                          std::static_pointer_cast<platform::DisplayObject>(column2_)})
        o->setVisible(shown);
    // Hiding the step also ends a button still held down and brings the live puppet back in place
    // of its picture.
    if (!shown) {
        repeat_.release();
        thawPuppet();
    }
}

// Swaps the puppet for a bitmap of the result container, so that moving accessories need not
// repaint it. An earlier picture is removed first, otherwise it would be drawn into the new one
// and stay behind it.
void NewPuppetAccessories::freezePuppet()
{
    thawPuppet();
    const auto& puppet = view_.puppet();
    if (!puppet || !puppet->visible()) return;
    // Pixels per unit: at 0.5 units per pixel this is 2, so the picture has twice as many pixels
    // as units and is shown at scale 0.5.
    const double ppu = 1.0 / unitsPerPixel();
    auto picture = Components::drawPlacedPhoto(*view_.resultCont(), {view_.boxWidth(), view_.boxHeight()}, ppu);
    if (!picture) return;  // too large a screen for one picture: the puppet paints itself
    frozen_ = platform::Bitmap::create(picture, false);
    frozen_->setName(QStringLiteral("puppetPicture"));
    frozen_->setScale(1 / ppu);
    frozen_->setMouseEnabled(false);
    view_.resultCont()->addChild(frozen_);
    // Hidden after the picture has been drawn, since the picture is taken from the container the
    // puppet shows in.
    puppet->setVisible(false);
}

// Undoes freezePuppet(). Without a picture it does nothing, so a puppet hidden for another reason
// stays hidden.
void NewPuppetAccessories::thawPuppet()
{
    if (!frozen_) return;
    view_.resultCont()->removeChild(frozen_.get());
    frozen_.reset();
    if (const auto& puppet = view_.puppet()) puppet->setVisible(true);
}

void NewPuppetAccessories::enter()
{
    CentraTesta();
    // The strip's cells are built once. building_ stops a second entry from scheduling the work
    // again while the first is still under way.
    if (cells_.empty() && !building_) {
        // From the next frame: this one already draws the centred puppet.
        building_ = true;
        platform::Runtime::instance().callLater([this] { buildSomeCells(); }, lifetime_.weak());
    }
}

// Scales and moves the puppet so that its head lies in the middle of the box area above the strip.
// Without a puppet, a head or a measurable size it leaves the placement unchanged.
void NewPuppetAccessories::CentraTesta()
{
    const auto& puppet = view_.puppet();
    if (!puppet || !puppet->testa()) return;
    // The puppet is about to change, so a picture of its old placement must not stay up.
    thawPuppet();
    const auto& box = view_.contGroup();
    const double hA = view_.boxHeight() - stripHeight();
    QRectF r = puppet->testa()->getRect(box.get());
    if (r.width() <= 0 || r.height() <= 0 || hA <= 0) return;
    // The smaller ratio wins, so the head fits both ways. In an area of 600 by 400 a head of 100
    // by 200 allows 3.6 across and 1.2 down; with 1.2 it becomes 120 by 240.
    const double k = std::min(0.6 * view_.boxWidth() / r.width(), 0.6 * hA / r.height());
    puppet->setScaleX(puppet->scaleX() * k);
    puppet->setScaleY(puppet->scaleY() * k);
    // Measured again, because scaling about the puppet's own origin has also moved the head.
    r = puppet->testa()->getRect(box.get());
    puppet->setPosition(puppet->x() + view_.boxWidth() / 2 - r.center().x(), puppet->y() + hA / 2 - r.center().y());
    // The view may ask for the centring during another step, where the puppet has to stay live.
    if (view_.passo() == 5) freezePuppet();
}

// Puts the clip with this index into a new holder on the head, on top of the other accessories,
// and selects it. An index out of range, a missing head or a missing clip gives null and changes
// nothing.
std::shared_ptr<platform::DisplayContainer> NewPuppetAccessories::addAccessory(int index)
{
    const auto& puppet = view_.puppet();
    const QStringList& list = accessoriList();
    if (!puppet || !puppet->testa() || index < 0 || index >= list.size()) return nullptr;
    auto clip = platform::ClipLibrary::instance().create(list[index]);
    if (!clip) return nullptr;
    const QRectF c = clip->getRect(clip.get());
    // Measured in the box's coordinates, so the holder starts with its origin at the centre of the
    // head as it now shows.
    const QRectF h = puppet->testa()->getRect(view_.contGroup().get());
    auto holder = platform::DisplayContainer::create();
    holder->setName(list[index]);
    // An invisible ellipse over the clip, so its transparent gaps still take a press.
    holder->graphics().beginFill(0xFFFFFF, 0);
    holder->graphics().drawEllipse(c.x(), c.y(), c.width(), c.height());
    holder->graphics().endFill();
    holder->addChild(clip);
    holder->setPosition(h.center().x(), h.center().y());
    // The accessory follows the size of the head: one shown at twice kDrawnHeadHeight gives scale
    // 2. A head without height gives 1, which avoids a holder of no size.
    holder->setScale(h.height() > 0 ? h.height() / kDrawnHeadHeight : 1);
    view_.accessoriCont()->addChild(holder);
    select(holder);
    return holder;
}

// Lists the accessories from bottom to top, as they are stacked in the layer. Children that are
// not containers are left out.
std::vector<std::shared_ptr<platform::DisplayContainer>> NewPuppetAccessories::holders() const
{
    std::vector<std::shared_ptr<platform::DisplayContainer>> out;
    const auto& layer = view_.accessoriCont();
    for (int i = 0; i < layer->numChildren(); ++i)
        if (auto h = std::dynamic_pointer_cast<platform::DisplayContainer>(layer->getChildAt(i))) out.push_back(h);
    return out;
}

bool NewPuppetAccessories::isHolder(const platform::DisplayObject* o) const
{
    // Just direct children of the layer count, so a part inside a clip is not taken for the holder
    // itself.
    return o && o->parent() == view_.accessoriCont().get();
}

void NewPuppetAccessories::select(const std::shared_ptr<platform::DisplayContainer>& holder)
{
    // Held weakly, so the selection does not keep a removed accessory alive.
    selected_ = holder;
    updateFlags();
}

// Works out whether the selected accessory can change places with a neighbour. With three
// accessories and the lowest selected (index 0), up is allowed and down is not. It has to run
// after a change of selection, order or number.
void NewPuppetAccessories::updateFlags()
{
    const platform::DisplayContainer* sel = accesorioSelezionato();
    const auto& layer = view_.accessoriCont();
    const int n = layer->numChildren();
    if (!sel || n < 2) {
        permettiSpostaSuAccessorio = permettiSpostaGiuAccessorio = false;
    } else {
        const int i = layer->getChildIndex(sel);
        permettiSpostaSuAccessorio = i < n - 1;
        permettiSpostaGiuAccessorio = i > 0;
    }
    // The flags just dim the buttons here; clickButton() checks the limits itself.
    if (auto up = button(QStringLiteral("btAccMoveUp"))) up->setAlpha(permettiSpostaSuAccessorio ? 1 : 0.4);
    if (auto down = button(QStringLiteral("btAccMoveDown"))) down->setAlpha(permettiSpostaGiuAccessorio ? 1 : 0.4);
}

void NewPuppetAccessories::touchDown(Code::QNGestureEvent& e)
{
    // Climbs from the touched object towards the view, since a touch usually lands on something
    // deep inside a holder or a button.
    for (const platform::DisplayObject* o = e.objectTouched.get(); o && o != &view_; o = o->parent()) {
        // A touch on the button columns keeps the selection and the gesture.
        if (o == column1_.get() || o == column2_.get()) return;
        if (isHolder(o)) {
            for (const auto& h : holders())
                if (h.get() == o) select(h);
            // Returns without preventing the default, so the gesture goes on and can drag the
            // accessory just selected.
            return;
        }
    }
    // The touch met neither a button nor an accessory: the selection is cleared and the event's
    // default is prevented.
    select(nullptr);
    e.preventDefault();
}

void NewPuppetAccessories::drag(QPointF delta)
{
    if (auto* h = accesorioSelezionato()) h->setPosition(h->x() + delta.x(), h->y() + delta.y());
}

std::shared_ptr<Code::TastoManager> NewPuppetAccessories::button(const QString& name) const
{
    for (const auto& [n, t] : buttons_)
        if (n == name) return t;
    return nullptr;
}

void NewPuppetAccessories::pressButton(const QString& name)
{
    auto t = button(name);
    // The step looks the selection up anew each time, so a repeat that outlives its accessory does
    // nothing.
    repeat_.press(
        t.get(), [this, name] { stepSelected(name); }, Code::Core::stage());
}

void NewPuppetAccessories::stepSelected(const QString& name)
{
    platform::DisplayContainer* h = accesorioSelezionato();
    if (!h) return;
    // The zoom multiplies, so a step feels alike at any size: ten steps from 1.0 give about 1.105.
    // A step in and a step out do not cancel exactly, as 1.01 * 0.99 is 0.9999.
    if (name == QLatin1String("btAccZoomPiu")) h->setScaleX(h->scaleX() * 1.01);
    else if (name == QLatin1String("btAccZoomMeno")) h->setScaleX(h->scaleX() * 0.99);
    else if (name == QLatin1String("btAccRotateLeft")) h->setRotation(h->rotation() - 1);
    else if (name == QLatin1String("btAccRotateRight")) h->setRotation(h->rotation() + 1);
    // A flipped accessory has a negative scaleX. The absolute value keeps it upright: -1.5 across
    // gives 1.5 down.
    h->setScaleY(std::abs(h->scaleX()));
}

void NewPuppetAccessories::clickButton(const QString& name)
{
    // The strong reference keeps the holder alive while Delete takes it out of the layer.
    auto holder = selected_.lock();
    if (!holder) return;
    const auto& layer = view_.accessoriCont();
    const int i = layer->getChildIndex(holder.get());
    if (name == QLatin1String("btAccFlip")) {
        // Changes the sign of the horizontal scale alone, so a second click restores the first
        // look.
        holder->setScaleX(-holder->scaleX());
    } else if (name == QLatin1String("btAccMoveDown")) {
        // A higher index is drawn later and so lies on top; moving down swaps with the neighbour
        // below and stops at 0.
        if (i > 0) layer->setChildIndex(holder.get(), i - 1);
    } else if (name == QLatin1String("btAccMoveUp")) {
        if (i >= 0 && i < layer->numChildren() - 1) layer->setChildIndex(holder.get(), i + 1);
    } else if (name == QLatin1String("btAccDelete")) {
        layer->removeChild(holder.get());
        selected_.reset();
    }
    // Order, number or selection may have changed, so the two move buttons are shown anew.
    updateFlags();
}

}  // namespace views
