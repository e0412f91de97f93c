/*
 * Builds the shared frame of a grid screen, fits it to the screen size and controls how it closes.
 * The constructor makes the fixed parts; a subclass then adds its bar buttons and puts its grid
 * into the scroller. layoutScreen places the frame and ends by handing the remaining area to
 * layoutContent. Once leave has succeeded, leaving_ also silences bar buttons and late delete
 * answers. The scroll memory is a reference to a variable that outlives the screen, which is how
 * one opening passes its position to the next.
 */
#include "views/grids/PickerScreen.h"

#include "Code/Core.h"
#include "Components/MessageBox.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"
#include "views/navigation/ScreenUnits.h"
#include "views/navigation/ViewNavigator.h"

#include <algorithm>
#include <cmath>

namespace views {

namespace {
const QString kGroup = QStringLiteral("PickerScreen");
// The palette of the interface clips (tools/cartoon_svg.py).
constexpr QRgb kPaper = 0xFFF8EA;
constexpr QRgb kBand = 0xFFD23F;
using platform::kInk;
constexpr double kTitleSize = 46;  // x ScalaIcone
constexpr double kCloseSide = 84;  // x ScalaIcone, the close button's drawn side
constexpr double kButtonGap = 16;  // x ScalaIcone, between bar buttons
constexpr double kBandLine = 4;    // the ink line under the band
constexpr double kGridInset = 12;  // x ScalaIcone: air between the bands and the cells

}  // namespace

PickerScreen::PickerScreen(ScreenData data, const QString& titleText, const QString& backgroundClass,
                           double& scrollMemory)
    : Screen(std::move(data)),
      scrollMemory_(scrollMemory),
      titleBand_(platform::Shape::create()),
      buttonBand_(platform::Shape::create()),
      title_(platform::TextField::create()),
      grpContent_(platform::Group::create()),
      scrollerBox_(platform::Scroller::create()),
      busy_(platform::BusyIndicator::create())
{
    // A scale of zero or less falls back to 1, so the sizes multiplied by it below stay positive.
    scalaIcone_ = Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : 1.0;
    // With nothing saved there is nothing to wait for, and saveScrollPosition may write from the
    // start.
    restorePending_ = scrollMemory_ != 0;
    setBackgroundColour(kPaper);

    auto& library = platform::ClipLibrary::instance();
    // A missing class or a failed creation leaves backgroundArt_ null: placeBackground then does
    // nothing and the plain paper colour shows.
    if (library.hasClass(backgroundClass)) {
        try {
            backgroundArt_ = library.create(backgroundClass);
        } catch (const std::exception& e) {
            QN::QNLog::traceException(e, kGroup);
        }
    }
    background_ = platform::Bitmap::create();
    background_->setMouseEnabled(false);
    addChild(background_);

    platform::TextFormat format;
    format.size = kTitleSize * scalaIcone_;
    format.bold = true;
    format.color = kInk;
    title_->setFormat(format);
    title_->setText(titleText);
    title_->setMouseEnabled(false);

    grpContent_->setName(QStringLiteral("grpContent"));
    scrollerBox_->setName(QStringLiteral("scrollerBox"));
    grpContent_->addChild(scrollerBox_);
    busy_->setMouseEnabled(false);
    grpContent_->addChild(busy_);
    // The cells scroll under the bands, which lie above them: no clip needed
    // (a clipped scroller paints through a layer of its own every frame).
    scrollerBox_->setClipContent(false);
    addChild(grpContent_);
    addChild(titleBand_);
    addChild(buttonBand_);

    addChild(title_);
    btClose_ = Code::TastoManager::create(QString(), CLOSE_FACE, false);
    btClose_->setName(QStringLiteral("btClose"));
    addChild(btClose_);
    // The listeners hold a bare this; the weak guard ties them to the life of lifetime_.
    const auto guard = lifetime_.weak();
    btClose_->addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event&) { leave(std::nullopt); }, 0, guard);

    // The pickers take the back key themselves: it closes them, never more.
    addEventListener(
        platform::BackKeyEvent::BACK_KEY,
        [this](platform::Event& e) {
            // The key is consumed even when leave refuses, for instance because the screen is
            // already leaving.
            e.preventDefault();
            leave(std::nullopt);
        },
        0, guard);
}

PickerScreen::~PickerScreen() = default;

void PickerScreen::onAdded(const std::optional<ScreenData>& returned) { (void)returned; }

// Call order is the left to right order in the bar. The first button also changes the frame:
// layoutScreen reserves the bar's height and drawBands paints its band only when buttons_ is not
// empty.
std::shared_ptr<Code::TastoManager> PickerScreen::addButton(const QString& name, const QString& faceClass,
                                                            const QString& caption, std::function<void()> action)
{
    // Opaque faces: the press shows as a tint, a box behind would not show.
    auto button = Code::TastoManager::create(caption, faceClass, false);
    button->setName(name);
    button->completeCreation();
    addChild(button);
    buttons_.push_back(button);
    button->addEventListener(
        platform::PointerEvent::CLICK,
        [this, action = std::move(action)](platform::Event&) {
            // Checked at the click, not when the button is added, so a press during the closing
            // transition does nothing. An empty action is allowed.
            if (!leaving_ && action) action();
        },
        0, lifetime_.weak());
    return button;
}

void PickerScreen::setButtonActive(Code::TastoManager& button, bool active)
{
    button.setEnabled(active);
    button.setAlpha(active ? 1.0 : kInactiveAlpha);
}

void PickerScreen::setBusy(bool busy) { busy_->setVisible(busy); }

bool PickerScreen::leave(std::optional<ScreenData> result, std::optional<Code::ViewTransition> transition)
{
    if (leaving_) return false;
    ViewNavigator* nav = navigator();
    if (!nav) return false;
    // The result is set before the pop so that it is in place when the navigator removes the
    // screen. A refused pop clears it again and leaves leaving_ false, so a later press can try
    // once more.
    setResult(std::move(result));
    if (!nav->popView(transition.value_or(Code::Core::getReturnTransiction()))) {
        setResult(std::nullopt);
        return false;
    }
    leaving_ = true;
    return true;
}

// Example: with 350 saved, the first call scrolls to 350 and zeroes the memory; a second call
// returns at once. The flag drops before the scroll is tried, so a failure is logged and not
// repeated, and saveScrollPosition can write again.
void PickerScreen::restoreScrollPosition()
{
    if (!restorePending_) return;
    restorePending_ = false;
    try {
        if (scrollMemory_ != 0) scrollerBox_->setScrollPosition(scrollMemory_);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
    scrollMemory_ = 0;
}

void PickerScreen::confirmDelete(const QString& question, std::function<void()> deleteIt)
{
    // The answer comes after this method has returned, perhaps when the screen is gone. The guard
    // must be tested first, because reading leaving_ already needs a living screen.
    const auto guard = lifetime_.weak();
    Components::MessageBox::Show(
        *this, question,
        [this, guard, deleteIt = std::move(deleteIt)](int answer) {
            if (!guard.expired() && answer == 1 && !leaving_) deleteIt();
        },
        Components::MessageBox::TIPO_DELETE, Components::MessageBox::TIPO_BOTT_YESNO, 2);
}

// Replaces any loadStepStarts and queueEmpty already in hooks and keeps the rest. The two lambdas
// hold a bare this, so they belong in a grid that the screen itself owns.
Components::ThumbnailGrid::Hooks PickerScreen::withPickerLoading(Components::ThumbnailGrid::Hooks hooks)
{
    hooks.loadStepStarts = [this](bool first) {
        if (first) restoreScrollPosition();
    };
    hooks.queueEmpty = [this] { setBusy(false); };
    return hooks;
}

void PickerScreen::saveScrollPosition()
{
    // Left before the saved position came back: it is still the next opening's.
    if (restorePending_) return;
    // If reading the position throws, the memory keeps its previous value.
    try {
        scrollMemory_ = scrollerBox_->scrollPosition();
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
}

// Example at scale 1 on 1024 x 768 with buttons: the area is 996 wide and 768 - 110 - 118 = 540
// high; the inset of 12 leaves the scroller 516.
void PickerScreen::layoutScreen(const QSizeF& size)
{
    const double s = scalaIcone_;
    placeBackground(size);
    drawBands(size);

    const double band = kTitleBand * s;
    const double side = kCloseSide * s;
    const double margin = kMargin * s;
    if (const auto& face = btClose_->bottone()) {
        // The face's drawing need not start at its origin, so its scaled offset is subtracted. A
        // face 100 wide starting at x = -50 gets k = 0.84 at scale 1; on a screen 1000 wide it is
        // placed at 944 and drawn from 902 to 986, one margin from the edge.
        const QRectF r = face->getRect(face.get());
        const double k = r.width() > 0 ? side / r.width() : 1.0;
        btClose_->setScale(k);
        btClose_->setPosition(size.width() - margin - side - r.x() * k, (band - side) / 2 - r.y() * k);
    }
    title_->setPosition(margin * 1.5, (band - title_->textHeight()) / 2 - platform::TextField::kGutter);
    // Starting at 1.5 margins, the title ends half a margin before the close button.
    title_->setWidth(std::max(0.0, size.width() - 3 * margin - side));

    // Without buttons only a margin stays free at the bottom.
    const double bar = buttons_.empty() ? margin : kButtonBar * s;
    const QSizeF area(std::max(0.0, size.width() - 2 * margin), std::max(0.0, size.height() - band - bar));
    grpContent_->setPosition(margin, band);
    grpContent_->setLayoutSize(area.width(), area.height());
    // The cells scroll under the bands' edges with a little air at rest.
    const double inset = std::min(kGridInset * s, area.height() / 4);
    scrollerBox_->setPosition(0, inset);
    scrollerBox_->setLayoutSize(area.width(), std::max(0.0, area.height() - 2 * inset));
    const double spinner = 90 * s;
    busy_->setLayoutSize(spinner, spinner);
    // Centred across; its middle lies halfway down the area but at most 240 scaled units from the
    // top, so it stays high on tall screens.
    busy_->setPosition((area.width() - spinner) / 2, std::min(area.height() / 2, 240 * s) - spinner / 2);
    // layoutContent comes last, so a subclass finds the scroller and the busy indicator already
    // sized.
    layoutButtons(size);
    layoutContent(area);
}

void PickerScreen::layoutButtons(const QSizeF& size)
{
    if (buttons_.empty()) return;
    const double s = scalaIcone_;
    // The faces' own sizes at the icon scale, shrunk as one when the row
    // would not fit the screen.
    double total = 0, tallest = 0;
    for (const auto& b : buttons_) {
        const QRectF r = b->bottone() ? b->bottone()->getRect(b->bottone().get()) : QRectF();
        total += r.width();
        tallest = std::max(tallest, r.height());
    }
    // Gaps are counted in unscaled face units, like the widths, so the one factor k shrinks both.
    const double gaps = kButtonGap * (static_cast<double>(buttons_.size()) - 1);
    const double room = size.width() - 2 * kMargin * s;
    // Three faces 200 wide on a screen 400 wide at scale 1: room 372 over 632 gives k = 0.59, and
    // the row starts at 14, the margin. On 1000 the quotient exceeds 1, so k stays 1. Faces
    // without any width fall back to s, avoiding a division by zero.
    const double k = std::min(s, (total + gaps) > 0 ? room / (total + gaps) : s);
    double x = (size.width() - (total + gaps) * k) / 2;
    const double barTop = size.height() - kButtonBar * s;
    for (const auto& b : buttons_) {
        const QRectF r = b->bottone() ? b->bottone()->getRect(b->bottone().get()) : QRectF();
        b->setScale(k);
        // The tallest face is centred in the bar; shorter ones share its top edge.
        b->setPosition(x - r.x() * k, barTop + (kButtonBar * s - tallest * k) / 2 - r.y() * k);
        x += (r.width() + kButtonGap) * k;
    }
}

void PickerScreen::placeBackground(const QSizeF& size)
{
    // Drawn once per screen size into a picture of the screen's pixels: the
    // pattern is too big to be cached part by part, and a picture shown one
    // to one costs a copy per frame.
    const double unitsPerPixel = views::unitsPerPixel();
    const QSize pixels(static_cast<int>(std::lround(size.width() / unitsPerPixel)),
                       static_cast<int>(std::lround(size.height() / unitsPerPixel)));
    // The current picture's size serves as the cache key: a layout at the same pixel size redraws
    // nothing.
    if (!backgroundArt_ || pixels.isEmpty() || (background_->buffer() && background_->buffer()->size() == pixels))
        return;
    const QRectF r = backgroundArt_->getRect(backgroundArt_.get());
    auto picture = platform::PixelBuffer::create(pixels.width(), pixels.height(), false, 0xFF000000 | kPaper);
    if (r.isEmpty() || !picture) return;
    // Covers the screen, centred; the pattern keeps its proportions.
    const double k = std::max(pixels.width() / r.width(), pixels.height() / r.height());
    // The steps apply to a point in reverse order: art corner to zero, scale, then centre. Art of
    // 200 x 100 on 1000 x 800 pixels gives k = max(5, 8) = 8, so it is drawn 1600 wide and shifted
    // by -300, cropping both sides equally.
    QTransform m;
    m.translate((pixels.width() - r.width() * k) / 2, (pixels.height() - r.height() * k) / 2);
    m.scale(k, k);
    m.translate(-r.x(), -r.y());
    picture->draw(*backgroundArt_, m, {}, true);
    background_->setBuffer(picture);
    // The picture is measured in pixels, so this scale brings it back to screen units.
    background_->setScale(unitsPerPixel);
}

void PickerScreen::drawBands(const QSizeF& size)
{
    const double line = kBandLine * scalaIcone_;
    const double band = kTitleBand * scalaIcone_;
    auto& g = titleBand_->graphics();
    g.clear();
    g.beginFill(kBand);
    g.drawRect(0, 0, size.width(), band);
    g.endFill();
    g.beginFill(kInk);
    // The line lies inside the band, so the grid area still starts exactly at kTitleBand.
    g.drawRect(0, band - line, size.width(), line);
    g.endFill();

    auto& b = buttonBand_->graphics();
    // Cleared before the early return, so no old band remains when there are no buttons.
    b.clear();
    if (buttons_.empty()) return;
    const double top = size.height() - kButtonBar * scalaIcone_;
    b.beginFill(kPaper);
    b.drawRect(0, top, size.width(), size.height() - top);
    b.endFill();
    b.beginFill(kInk);
    b.drawRect(0, top, size.width(), line);
    b.endFill();
}

}  // namespace views
