// The help screen's layout: the page scaled to the screen and centred in the
// free height when there is room, the footer below it with its controls.
#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "views/help/HelpView.h"
#include "views/navigation/ScreenUnits.h"

#include <algorithm>
#include <cmath>

namespace views {

namespace {

// Shared by makeArt's log lines, so a missing clip and one that throws are reported under the same
// group.
const QString kGroup = QStringLiteral("HelpView");

// The footer's art (tools/gen_help_clips.py): the band is drawn 1600 x 160
// and scaled by the footer's height; the strip's two caps and its middle
// are stretched to the strip's width.
constexpr double kFooterArtWidth = 1600, kFooterArtHeight = 160;
// Units of the strip's own drawing. At a height of 24 it scales by 24 / 32 = 0.75, which makes
// each cap 12 wide.
constexpr double kStripArtHeight = 32, kStripCap = 16, kStripMiddle = 100;
// The footer's content, x ScalaIcone, in a block kFooterMinimum tall.
constexpr double kButtonSide = 56, kEdge = 14, kStripTop = 6, kStripHeight = 24;
constexpr double kSiteTop = 32, kSiteSize = 17, kVersionTop = 54, kVersionSize = 13;
constexpr QRgb kFooterText = 0xFFFFFF;

// Null when the library lacks the class or making the clip throws; both cases are logged. The
// callers test for null, so the footer is then laid out without that picture.
platform::ClipPtr makeArt(const QString& className)
{
    auto& library = platform::ClipLibrary::instance();
    if (!library.hasClass(className)) {
        QN::QNLog::Log(QStringLiteral("Help: no clip %1").arg(className), QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
    try {
        platform::ClipPtr clip = library.create(className);
        clip->setMouseEnabled(false);
        return clip;
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
        return nullptr;
    }
}

// A drawn face at `side` x `side`, its top-left corner at (x, y).
void placeFace(Code::TastoManager& button, double side, double x, double y)
{
    // The face's bounds in its own coordinates, which need not start at (0, 0).
    const auto& face = button.bottone();
    const QRectF r = face ? face->getRect(face.get()) : QRectF(0, 0, side, side);
    const double k = r.width() > 0 ? side / r.width() : 1.0;
    button.setScale(k);
    // Takes the scaled origin of the bounds off, so the visible corner lands on (x, y). Bounds
    // from -28 and 56 wide, drawn at side 112, give k = 2 and a position of x + 56.
    button.setPosition(x - r.x() * k, y - r.y() * k);
}

// Scales the caps evenly and stretches only the middle, so the ends keep their shape. For 300 x 24
// the caps are 12 wide and the middle's x scale is (300 - 24) / 100 = 2.76.
void stretchStrip(platform::Clip& strip, double width, double height)
{
    const double k = height / kStripArtHeight;
    const double cap = kStripCap * k;
    if (auto left = strip.findDescendant(QStringLiteral("capSx"))) {
        left->setScale(k);
        left->setPosition(0, 0);
    }
    if (auto middle = strip.findDescendant(QStringLiteral("centro"))) {
        // Below two caps' width the middle shrinks to nothing instead of getting a negative scale,
        // which would mirror it.
        middle->setScaleX(std::max(0.0, width - 2 * cap) / kStripMiddle);
        middle->setScaleY(k);
        middle->setPosition(cap, 0);
    }
    if (auto right = strip.findDescendant(QStringLiteral("capDx"))) {
        right->setScale(k);
        // The right cap starts no further left than the left cap's end, so the two never overlap.
        right->setPosition(std::max(cap, width - cap), 0);
    }
}

std::shared_ptr<platform::Label> footerLabel(const QString& name, const QString& text)
{
    auto label = platform::Label::create(text);
    label->setName(name);
    return label;
}

}  // namespace

// Must run before CalcolaDimensiona, which uses the box, dots, buttons and labels without a null
// check; only the two art clips may be missing. Nothing is placed here, and the order of the
// addChild calls is the stacking order.
void HelpView::buildFooter()
{
    boxPiede_ = platform::DisplayContainer::create();
    boxPiede_->setName(QStringLiteral("boxPiede"));
    footerArt_ = makeArt(FOOTER_ART);
    if (footerArt_) boxPiede_->addChild(footerArt_);
    stripArt_ = makeArt(STRIP_ART);
    if (stripArt_) boxPiede_->addChild(stripArt_);
    addChild(boxPiede_);

    imgPuntiPagine_ = platform::Shape::create();
    imgPuntiPagine_->setName(QStringLiteral("imgPuntiPagine"));
    addChild(imgPuntiPagine_);

    // Both click handlers capture `this`, so they are registered with a guard taken from the
    // view's lifetime.
    const auto guard = lifetime_.weak();
    // Opaque faces: the press shows as a tint, a box behind would not show.
    btHome_ = Code::TastoManager::create(QString(), HOME_FACE, false);
    btHome_->setName(QStringLiteral("btHome"));
    btHome_->completeCreation();
    // On page 0 already, caricaPagina finds no direction and redraws the page without a slide.
    btHome_->addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event&) { caricaPagina(0); }, 0, guard);
    addChild(btHome_);
    btClose_ = Code::TastoManager::create(QString(), CLOSE_FACE, false);
    btClose_->setName(QStringLiteral("btClose"));
    btClose_->completeCreation();
    btClose_->addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event&) { leave(); }, 0, guard);
    addChild(btClose_);

    lbSito_ = footerLabel(QStringLiteral("lbSito"), SITE);
    addChild(lbSito_);
    // The bare version number: the splash's "ver. " is left out here.
    lbVersion_ = footerLabel(QStringLiteral("lbVersion"), Code::Core::getAppVersionDesc(false));
    addChild(lbVersion_);
}

// Inset of the end dots from the strip's ends: 12 at icon scale 1, equal to the drawn cap's width
// of 16 * 24 / 32.
double HelpView::dotsPadding() const { return kStripHeight * scalaIcone_ / 2; }

// The page's size in device pixels, at least 1 x 1. It reads pageScale_, so CalcolaDimensiona has
// to come first; with 0.5 units per pixel a page at scale 1 takes twice kPageWidth pixels across.
QSize HelpView::pagePixels() const
{
    const double f = Code::Core::curScaleFactor() > 0 ? Code::Core::curScaleFactor() : 1.0;
    return QSize(std::max(1, static_cast<int>(std::lround(help::kPageWidth * pageScale_ / f))),
                 std::max(1, static_cast<int>(std::lround(help::kPageHeight * pageScale_ / f))));
}

void HelpView::CalcolaDimensiona()
{
    const double sw = Code::Core::ScreenWidth(), sh = Code::Core::ScreenHeight();
    // Without a screen size the previous layout stays as it was.
    if (sw <= 0 || sh <= 0) return;
    scalaIcone_ = Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : views::iconScale(QSizeF(sw, sh));
    // The smaller ratio, so the whole page fits both ways.
    const double s = std::min(sw / help::kPageWidth, sh / help::kPageHeight);
    const double pageHeight = std::floor(help::kPageHeight * s);
    const double free = sh - pageHeight;
    // Suppose a screen 1000 high and a minimum of 80. A page of 800 leaves 200 free: footer 100,
    // top 100, page centred. A page of 900 gives footer 80 and top 20. A page of 960 gives footer
    // 80 and top 0, and the footer overlaps the page's last 40 units.
    const double footer = std::floor(std::max(kFooterMinimum * scalaIcone_, free / 2));
    const double top = std::max(free - footer, 0.0);
    pageScale_ = s;
    footerHeight_ = footer;

    auto& g = boxTop_->graphics();
    g.clear();
    if (top > 0) {
        g.beginFill(kBackground);
        g.drawRect(0, 0, sw, top);
        g.endFill();
        boxTop_->setVisible(true);
        pagesGrpCont_->setY(top);
    } else {
        boxTop_->setVisible(false);
        pagesGrpCont_->setY(0);
    }
    const double f = Code::Core::curScaleFactor() > 0 ? Code::Core::curScaleFactor() : 1.0;
    for (const auto& snap : {imgSnap1_, imgSnap2_}) {
        // AggiornaBitmap draws the page area without its offset, so the snapshots must stand at
        // the same y. Their buffers are in pixels, and scale f brings them back to application
        // units.
        snap->setY(pagesGrpCont_->y());
        snap->setScale(f);
    }
    pagesGrp_->setScale(s);
    // A page narrower than the screen stands in its middle.
    pagesGrp_->setX(std::floor((sw - help::kPageWidth * s) / 2));

    // Comes before the dots because it sets the stripWidth_ they are spread over. The resting
    // snapshot is last, as it redraws the page with the scale and position set above.
    layoutFooter(QSizeF(sw, sh), footer);
    DisegnaPunti();
    refreshRestingSnapshot();
}

void HelpView::layoutFooter(const QSizeF& size, double footer)
{
    const double s = scalaIcone_;
    const double footerTop = size.height() - footer;
    boxPiede_->setY(footerTop);
    if (footerArt_) {
        const double k = footer / kFooterArtHeight;
        footerArt_->setScale(k);
        // Centred whatever the screen's width: at footer 80 the art is 800 wide, and on a 600 wide
        // screen it starts at -100 and runs off both sides equally.
        footerArt_->setPosition((size.width() - kFooterArtWidth * k) / 2, 0);
    }
    // The controls keep their size in a block in the footer's middle.
    const double block = kFooterMinimum * s;
    const double blockTop = footerTop + std::max(0.0, (footer - block) / 2);
    const double side = kButtonSide * s;
    placeFace(*btHome_, side, kEdge * s, blockTop + (block - side) / 2);
    placeFace(*btClose_, side, size.width() - kEdge * s - side, blockTop + (block - side) / 2);

    // Edge, button, edge again and a gap of 8: 28 + 56 + 8 = 92 at icon scale 1. The same is kept
    // free on the right, which leaves the strip 600 - 184 = 416 on a 600 wide screen.
    const double stripX = (2 * kEdge + kButtonSide + 8) * s;
    const double stripWidth = std::max(0.0, size.width() - 2 * stripX);
    // The 10 matches kDotY, the height at which DisegnaPunti draws the dots inside this shape;
    // change both together or the dots leave the strip's middle line.
    imgPuntiPagine_->setPosition(stripX, blockTop + kStripTop * s + kStripHeight * s / 2 - 10);
    imgPuntiPagine_->setScaleX(1);
    stripWidth_ = stripWidth;
    if (stripArt_) {
        stretchStrip(*stripArt_, stripWidth, kStripHeight * s);
        // The strip is a child of boxPiede_, which already stands at footerTop, so that is taken
        // off. The dots, buttons and labels are children of the view and use its coordinates.
        stripArt_->setPosition(stripX, blockTop - footerTop + kStripTop * s);
    }

    platform::TextFormat site;
    site.size = kSiteSize * s;
    site.bold = true;
    site.color = kFooterText;
    site.align = platform::TextAlign::Center;
    lbSito_->setFormat(site);
    lbSito_->setLayoutSize(stripWidth, 0);
    lbSito_->setPosition(stripX, blockTop + kSiteTop * s);
    // Copied after the site's format is filled in, so colour and centring carry over and only size
    // and weight differ.
    platform::TextFormat version = site;
    version.size = kVersionSize * s;
    version.bold = false;
    lbVersion_->setFormat(version);
    lbVersion_->setLayoutSize(stripWidth, 0);
    lbVersion_->setPosition(stripX, blockTop + kVersionTop * s);
}

}  // namespace views
