#include "views/photo/NewPuppetAccessories.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/QNGestureEvent.h"
#include "Code/TastoManager.h"
#include "Components/PlacedPhotoPicture.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"
#include "platform/widgets/Scroller.h"
#include "views/navigation/ScreenUnits.h"
#include "views/photo/NewPuppetView.h"

#include <QElapsedTimer>
#include <cmath>

namespace views {

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");
constexpr double kCellGap = 6;
constexpr double kButtonGap = 10;
using platform::kInk;
constexpr QRgb kStripCream = 0xFFF4DC;
// The strip's border (line width, corner ellipse) and how far its cells'
// drawings keep from it, in box units: clear of the line and its corners,
// so no piece crosses the border however the strip is scrolled.
constexpr double kStripLine = 3;
constexpr double kStripCorner = 20;
constexpr double kStripInset = 14;
// Air on either side of a cell's drawing (cell units), so no outline is cut.
constexpr double kCellMargin = 3;
// The largest side a baked head may have: accessories further out are cut
// off there rather than making a picture the display cannot hold.
constexpr double kMaxBakedSide = 4096;

struct ButtonSpec {
    const char* name;
    const char* face;
    bool hold;
    int column;
};
constexpr ButtonSpec kButtons[] = {
    {"btAccZoomPiu", "flBtAccZoomPiu", true, 0},       {"btAccZoomMeno", "flBtAccZoomMeno", true, 0},
    {"btAccRotateLeft", "flBtAccRotateLeft", true, 0}, {"btAccRotateRight", "flBtAccRotateRight", true, 0},
    {"btAccFlip", "flBtAccFlip", false, 1},           {"btAccMoveUp", "flBtAccMoveUp", false, 1},
    {"btAccMoveDown", "flBtAccMoveDown", false, 1},   {"btAccDelete", "flBtAccDelete", false, 1},
};
}  // namespace

const QStringList& NewPuppetAccessories::accessoriList() { return Code::Libreria::accessoriFaccia(); }

NewPuppetAccessories::NewPuppetAccessories(NewPuppetView& view) : view_(view)
{
    makeStrip();
    makeButtons();
    show(false);
}

NewPuppetAccessories::~NewPuppetAccessories() { repeat_.release(); }

double NewPuppetAccessories::stripHeight() const { return kStripHeight * Code::Core::ScalaIcone(); }

void NewPuppetAccessories::makeStrip()
{
    stripFrame_ = platform::DisplayContainer::create();
    stripFrame_->setName(QStringLiteral("stripFrame"));
    stripFrame_->setMouseEnabled(false);
    // The border lies over the cells: a cell scrolled to the strip's end
    // passes under it, and the box's surround hides it beyond.
    stripBorder_ = platform::DisplayContainer::create();
    stripBorder_->setName(QStringLiteral("stripBorder"));
    stripBorder_->setMouseEnabled(false);
    grpAccessori_ = platform::DisplayContainer::create();
    grpAccessori_->setName(QStringLiteral("grpAccessori"));
    scrollerBoxAccessori_ = platform::Scroller::create(platform::Scroller::Axis::Horizontal);
    scrollerBoxAccessori_->setName(QStringLiteral("scrollerBoxAccessori"));
    scrollerBoxAccessori_->setContent(grpAccessori_);
    // Not clipped (a clipped strip paints through an off-screen layer on
    // every frame): the box's white surround, above it, hides what lies
    // beyond the box and takes the presses there.
    scrollerBoxAccessori_->setClipContent(false);
    view_.addChildAt(stripFrame_, view_.getChildIndex(view_.cornice().get()));
    view_.addChildAt(scrollerBoxAccessori_, view_.getChildIndex(view_.cornice().get()));
    view_.addChildAt(stripBorder_, view_.getChildIndex(view_.cornice().get()));
    grpAccessori_->addEventListener(
        platform::PointerEvent::CLICK,
        [this](platform::Event& e) { stripClicked(static_cast<platform::PointerEvent&>(e).stagePos()); }, 0,
        lifetime_.weak());
}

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
            t->addEventListener(platform::PointerEvent::MOUSE_DOWN, [this, name](platform::Event&) { pressButton(name); },
                                0, guard);
        } else {
            t->addEventListener(platform::PointerEvent::CLICK, [this, name](platform::Event&) { clickButton(name); }, 0,
                                guard);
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
    const QRectF box(view_.contGroup() ? view_.contGroup()->x() : 0, view_.contGroup() ? view_.contGroup()->y() : 0,
                     view_.boxWidth(), view_.boxHeight());
    const double h = stripHeight();
    const QRectF strip(box.left(), box.bottom() - h, box.width(), h);
    // The row starts and ends inside the border, clear of it.
    const double inset = std::min(kStripInset, strip.width() / 4);
    scrollerBoxAccessori_->setPosition(strip.left() + inset, strip.top());
    scrollerBoxAccessori_->setLayoutSize(strip.width() - 2 * inset, strip.height());
    // The line's sides and foot reach a unit under the box's frame, so no
    // sliver of a cell shows in the seam between the two lines.
    const double under = 1;
    const QRectF line = strip.adjusted(kStripLine / 2 - under, kStripLine / 2, under - kStripLine / 2,
                                       under - kStripLine / 2);
    auto& g = stripFrame_->graphics();
    g.clear();
    g.beginFill(kStripCream);
    g.drawRoundRect(line.left(), line.top(), line.width(), line.height(), kStripCorner);
    g.endFill();
    auto& border = stripBorder_->graphics();
    border.clear();
    border.lineStyle(kStripLine, kInk);
    border.drawRoundRect(line.left(), line.top(), line.width(), line.height(), kStripCorner);

    // The columns stand at the box's sides, above the strip.
    const double area = box.height() - h - 2 * kButtonGap;
    const double side = std::max(1.0, std::min(80 * Code::Core::ScalaIcone(), (area - 3 * kButtonGap) / 4));
    for (int c = 0; c < 2; ++c) {
        auto& column = c == 0 ? column1_ : column2_;
        column->setPosition(c == 0 ? box.left() + kButtonGap : box.right() - kButtonGap - side, box.top() + kButtonGap);
        int i = 0;
        for (const auto& [name, t] : buttons_) {
            if (t->parent() != column.get()) continue;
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
    if (!shown) {
        repeat_.release();
        thawPuppet();
    }
}

void NewPuppetAccessories::freezePuppet()
{
    thawPuppet();
    const auto& puppet = view_.puppet();
    if (!puppet || !puppet->visible()) return;
    const double ppu = 1.0 / unitsPerPixel();
    auto picture = Components::drawPlacedPhoto(*view_.resultCont(), {view_.boxWidth(), view_.boxHeight()}, ppu);
    if (!picture) return;  // too large a screen for one picture: the puppet paints itself
    frozen_ = platform::Bitmap::create(picture, false);
    frozen_->setName(QStringLiteral("puppetPicture"));
    frozen_->setScale(1 / ppu);
    frozen_->setMouseEnabled(false);
    view_.resultCont()->addChild(frozen_);
    puppet->setVisible(false);
}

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
    if (cells_.empty() && !building_) {
        // From the next frame: this one already draws the centred puppet.
        building_ = true;
        platform::Runtime::instance().callLater([this] { buildSomeCells(); }, lifetime_.weak());
    }
}

void NewPuppetAccessories::buildSomeCells()
{
    // A few cells now and the rest on later frames: the step shows at once
    // and no frame waits for the whole strip.
    const QStringList& list = accessoriList();
    const double s = Code::Core::ScalaIcone();
    // Each cell is drawn at the screen's resolution (W x 120 units at the
    // icon scale), so the strip shows sharp and paints by copying pixels.
    const double px = s / unitsPerPixel();
    // The drawing keeps clear of the strip's border above and below.
    const double inner = std::max(1.0, kStripHeight - 2 * kStripInset / s);
    // Cells until this frame's share of time is spent (at least one), so a
    // slow device takes more frames rather than longer ones.
    QElapsedTimer spent;
    spent.start();
    for (int n = 0; (n == 0 || spent.elapsed() < kFrameBudgetMs) && cells_.size() < static_cast<std::size_t>(list.size());
         ++n) {
        const QString& cls = list[static_cast<int>(cells_.size())];
        platform::PixelBufferPtr picture;
        double w = kCellMinWidth;
        if (auto clip = platform::ClipLibrary::instance().create(cls)) {
            // With its lines' widths, so no outline is cut at the cell's edge.
            const QRectF c = clip->getBounds(clip.get());
            if (c.width() > 0 && c.height() > 0) {
                const double k = std::min({kStripHeight / c.width(), inner / c.height(), 1.0});
                w = std::floor(std::max(c.width() * k + 2 * kCellMargin, kCellMinWidth));
                picture = platform::PixelBuffer::create(std::round(w * px), std::round(kStripHeight * px), true,
                                                        0x00FFFFFF);
                if (picture) {
                    QTransform m;
                    m.scale(px, px);
                    m.translate((w - c.width() * k) / 2, (kStripHeight - c.height() * k) / 2);
                    m.scale(k, k);
                    m.translate(-c.x(), -c.y());
                    picture->draw(*clip, m, {}, true);
                }
            }
        }
        if (!picture) {
            QN::QNLog::Log(QStringLiteral("Accessory %1 has no picture").arg(cls), QN::QNLog::ALARM, kGroup);
            picture = platform::PixelBuffer::create(std::round(w * px), std::round(kStripHeight * px), true, 0x00FFFFFF);
        }
        // One picture pixel on one screen pixel: the strip paints by copying.
        auto cell = platform::Bitmap::create(picture, false);
        cell->setName(cls);
        cell->setScale(unitsPerPixel());
        cell->setPosition(stripX_, 0);
        stripX_ += picture->width() * unitsPerPixel() + kCellGap;
        grpAccessori_->addChild(cell);
        cells_.push_back(cell);
    }
    if (cells_.size() < static_cast<std::size_t>(list.size()))
        platform::Runtime::instance().callLater([this] { buildSomeCells(); }, lifetime_.weak());
    else
        building_ = false;
}

void NewPuppetAccessories::CentraTesta()
{
    const auto& puppet = view_.puppet();
    if (!puppet || !puppet->testa()) return;
    thawPuppet();
    const auto& box = view_.contGroup();
    const double hA = view_.boxHeight() - stripHeight();
    QRectF r = puppet->testa()->getRect(box.get());
    if (r.width() <= 0 || r.height() <= 0 || hA <= 0) return;
    const double k = std::min(0.6 * view_.boxWidth() / r.width(), 0.6 * hA / r.height());
    puppet->setScaleX(puppet->scaleX() * k);
    puppet->setScaleY(puppet->scaleY() * k);
    r = puppet->testa()->getRect(box.get());
    puppet->setPosition(puppet->x() + view_.boxWidth() / 2 - r.center().x(), puppet->y() + hA / 2 - r.center().y());
    if (view_.passo() == 5) freezePuppet();
}

void NewPuppetAccessories::stripClicked(QPointF stagePoint)
{
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const QRectF r = cells_[i]->getBounds(nullptr);
        // Strictly inside: a click on the gap's edge belongs to no cell.
        if (stagePoint.x() > r.left() && stagePoint.x() < r.right() && stagePoint.y() > r.top() &&
            stagePoint.y() < r.bottom()) {
            addAccessory(static_cast<int>(i));
            return;
        }
    }
}

std::shared_ptr<platform::DisplayContainer> NewPuppetAccessories::addAccessory(int index)
{
    const auto& puppet = view_.puppet();
    const QStringList& list = accessoriList();
    if (!puppet || !puppet->testa() || index < 0 || index >= list.size()) return nullptr;
    auto clip = platform::ClipLibrary::instance().create(list[index]);
    if (!clip) return nullptr;
    const QRectF c = clip->getRect(clip.get());
    const QRectF h = puppet->testa()->getRect(view_.contGroup().get());
    auto holder = platform::DisplayContainer::create();
    holder->setName(list[index]);
    // An invisible ellipse over the clip, so its transparent gaps still take a press.
    holder->graphics().beginFill(0xFFFFFF, 0);
    holder->graphics().drawEllipse(c.x(), c.y(), c.width(), c.height());
    holder->graphics().endFill();
    holder->addChild(clip);
    holder->setPosition(h.center().x(), h.center().y());
    holder->setScale(h.height() > 0 ? h.height() / kDrawnHeadHeight : 1);
    view_.accessoriCont()->addChild(holder);
    select(holder);
    return holder;
}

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
    return o && o->parent() == view_.accessoriCont().get();
}

void NewPuppetAccessories::select(const std::shared_ptr<platform::DisplayContainer>& holder)
{
    selected_ = holder;
    updateFlags();
}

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
    if (auto up = button(QStringLiteral("btAccMoveUp"))) up->setAlpha(permettiSpostaSuAccessorio ? 1 : 0.4);
    if (auto down = button(QStringLiteral("btAccMoveDown"))) down->setAlpha(permettiSpostaGiuAccessorio ? 1 : 0.4);
}

void NewPuppetAccessories::touchDown(Code::QNGestureEvent& e)
{
    for (const platform::DisplayObject* o = e.objectTouched.get(); o && o != &view_; o = o->parent()) {
        // A touch on the button columns keeps the selection and the gesture.
        if (o == column1_.get() || o == column2_.get()) return;
        if (isHolder(o)) {
            for (const auto& h : holders())
                if (h.get() == o) select(h);
            return;
        }
    }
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
    repeat_.press(t.get(), [this, name] { stepSelected(name); }, Code::Core::stage());
}

void NewPuppetAccessories::stepSelected(const QString& name)
{
    platform::DisplayContainer* h = accesorioSelezionato();
    if (!h) return;
    if (name == QLatin1String("btAccZoomPiu")) h->setScaleX(h->scaleX() * 1.01);
    else if (name == QLatin1String("btAccZoomMeno")) h->setScaleX(h->scaleX() * 0.99);
    else if (name == QLatin1String("btAccRotateLeft")) h->setRotation(h->rotation() - 1);
    else if (name == QLatin1String("btAccRotateRight")) h->setRotation(h->rotation() + 1);
    h->setScaleY(std::abs(h->scaleX()));
}

void NewPuppetAccessories::clickButton(const QString& name)
{
    auto holder = selected_.lock();
    if (!holder) return;
    const auto& layer = view_.accessoriCont();
    const int i = layer->getChildIndex(holder.get());
    if (name == QLatin1String("btAccFlip")) {
        holder->setScaleX(-holder->scaleX());
    } else if (name == QLatin1String("btAccMoveDown")) {
        if (i > 0) layer->setChildIndex(holder.get(), i - 1);
    } else if (name == QLatin1String("btAccMoveUp")) {
        if (i >= 0 && i < layer->numChildren() - 1) layer->setChildIndex(holder.get(), i + 1);
    } else if (name == QLatin1String("btAccDelete")) {
        layer->removeChild(holder.get());
        selected_.reset();
    }
    updateFlags();
}

double NewPuppetAccessories::bakeDensity(const platform::PixelBuffer& face)
{
    // A face cut from a real outline has the head size on its longer side;
    // one cut from an outline dragged into a point or a line is a pixel or
    // a sliver. The accessories are drawn for the head, not for the cut, so
    // they get a whole face's pixels in any case: a whole number of baked
    // pixels per face pixel keeps the face's own pixels as they were.
    const double longer = std::max(face.width(), face.height());
    const double whole = Code::Core::GetHeadSize();
    return longer > 0 && longer < whole ? std::max(1.0, std::floor(whole / longer)) : 1.0;
}

void NewPuppetAccessories::salvaAccessori()
{
    savedDeltaTesta_.reset();
    bakedDensity_ = 1;
    const auto& puppet = view_.puppet();
    const auto& layer = view_.accessoriCont();
    const auto& face = view_.faceBitmap();
    if (layer->numChildren() == 0 || !puppet || !puppet->btTesta() || !face) return;
    select(nullptr);
    const platform::DisplayObject& shown = *puppet->btTesta();
    // The layer is shown only in this step; measure and draw it as it lies.
    const QRectF a0 = layer->getRect(&shown);
    const QRectF c = layer->getRect(layer.get());
    if (c.width() <= 0 || c.height() <= 0) return;
    // In baked pixels: f of them to a face pixel.
    const double f = bakeDensity(*face);
    const QRectF a(a0.left() * f, a0.top() * f, a0.width() * f, a0.height() * f);
    const QRectF faceRect(0, 0, face->width() * f, face->height() * f);
    const QRectF bound(faceRect.center() - QPointF(kMaxBakedSide, kMaxBakedSide) / 2,
                       QSizeF(kMaxBakedSide, kMaxBakedSide));
    const QRectF R0 = faceRect.united(a) & bound;
    const QRectF R(std::floor(R0.left()), std::floor(R0.top()), std::ceil(R0.right()) - std::floor(R0.left()),
                   std::ceil(R0.bottom()) - std::floor(R0.top()));
    auto picture = platform::PixelBuffer::create(R.width(), R.height(), true, 0x00FFFFFF);
    if (!picture) return;
    QTransform toFace;
    toFace.translate(-R.left(), -R.top());
    toFace.scale(f, f);
    picture->draw(*face, toFace, {}, true);
    const double k = a.width() / c.width();
    QTransform m;
    m.translate(a.left() - R.left(), a.top() - R.top());
    m.scale(k, k);
    m.translate(-c.left(), -c.top());
    picture->draw(*layer, m, {}, true);
    savedDeltaTesta_ = R.topLeft() / f;
    bakedDensity_ = f;
    puppet->replaceTestaBitmap(picture->toImage(), R.left() / f, R.top() / f, 1 / f);
}

void NewPuppetAccessories::rimuoviAccessori()
{
    const auto& puppet = view_.puppet();
    const auto& face = view_.faceBitmap();
    if (!savedDeltaTesta_ || !puppet || !face) return;
    // The face's corner, in the baked picture's pixels, and its pixels' size there.
    const double f = bakedDensity_;
    puppet->replaceTestaBitmap(face->toImage(), -savedDeltaTesta_->x() * f, -savedDeltaTesta_->y() * f, f);
    savedDeltaTesta_.reset();
    bakedDensity_ = 1;
}

}  // namespace views
