#include "views/photo/NewPuppetBox.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Ink.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kFrameLine = 4;
constexpr double kFrameCorner = 24;

std::shared_ptr<platform::DisplayContainer> layer(const QString& name)
{
    auto c = platform::DisplayContainer::create();
    c->setName(name);
    return c;
}
}  // namespace

void NewPuppetBox::make(platform::DisplayContainer& screen, const QRectF& box, const QRectF& gridFrame,
                        QSizeF screenSize)
{
    makeLayers(screen, box);
    makeSurround(screen, box, gridFrame, screenSize);
}

void NewPuppetBox::makeLayers(platform::DisplayContainer& screen, const QRectF& box)
{
    contGroup_ = layer(QStringLiteral("contGroup"));
    contGroup_->setPosition(box.left(), box.top());
    fotoContExt_ = layer(QStringLiteral("fotoContExt"));
    fotoCont_ = layer(QStringLiteral("fotoCont"));
    maskCont_ = layer(QStringLiteral("maskCont"));
    resultCont_ = layer(QStringLiteral("resultCont"));
    accessoriCont_ = layer(QStringLiteral("accessoriCont"));
    fotoContExt_->addChild(fotoCont_);
    for (const auto& l : {fotoContExt_, maskCont_, resultCont_, accessoriCont_}) contGroup_->addChild(l);
    screen.addChild(contGroup_);
}

void NewPuppetBox::makeSurround(platform::DisplayContainer& screen, const QRectF& b, const QRectF& gridFrame, QSizeF s)
{
    // What lies outside the box is covered white, so a photo larger than
    // the box shows only inside it (and takes no press there); the frame
    // line goes round the box.
    cornice_ = layer(QStringLiteral("cornice"));
    // The surround is a shape of its own: step 2 shows only box-sized
    // pictures and hides it, so a handle's drag frame fills no white.
    surround_ = platform::Shape::create();
    surround_->setName(QStringLiteral("surround"));
    auto& g = surround_->graphics();
    g.beginFill(0xFFFFFF);
    const double far = 4 * std::max(s.width(), s.height());  // also covers a later, larger screen
    g.drawRect(-far, -far, 3 * far, b.top() + far);
    g.drawRect(-far, b.bottom(), 3 * far, far);
    g.drawRect(-far, b.top(), b.left() + far, b.height());
    g.drawRect(b.right(), b.top(), far, b.height());
    g.endFill();
    cornice_->addChild(surround_);
    // The lines are shapes of their own that take no press: a closed
    // outline would take every press inside it. The body grid (step 3)
    // covers the box and the tool band: its frame goes round both instead.
    const auto frame = [&](const QString& name, const QRectF& r) {
        auto line = platform::Shape::create();
        line->setName(name);
        line->graphics().lineStyle(kFrameLine, platform::kInk, 1.0);
        line->graphics().drawRoundRect(r.left() - kFrameLine / 2, r.top() - kFrameLine / 2, r.width() + kFrameLine,
                                       r.height() + kFrameLine, kFrameCorner);
        line->setMouseEnabled(false);
        cornice_->addChild(line);
        return line;
    };
    boxFrame_ = frame(QStringLiteral("boxFrame"), b);
    gridFrame_ = frame(QStringLiteral("gridFrame"), gridFrame);
    gridFrame_->setVisible(false);
    screen.addChild(cornice_);
}

void NewPuppetBox::showForStep(int n)
{
    fotoContExt_->setVisible(n <= 2);
    maskCont_->setVisible(n <= 2);
    resultCont_->setVisible(n >= 4);
    accessoriCont_->setVisible(n == 5);
    // The body grid's gaps would show the box's line: its own frame instead.
    boxFrame_->setVisible(n != 3);
    gridFrame_->setVisible(n == 3);
}

void NewPuppetBox::showSurround(bool shown) { surround_->setVisible(shown); }

}  // namespace views
