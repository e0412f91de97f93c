#include "views/help/HelpCaption.h"

#include "platform/display/Shape.h"
#include "platform/widgets/Ink.h"

#include <algorithm>

namespace views::help {

namespace {

// The house palette (tools/cartoon_svg.py): ink outlines, flat fills, a
// soft drop under each card.
using platform::kInk;

struct Look {
    QRgb fill;
    double outline;
    double corner;    // -1: half the box's height (a pill)
    double padding;   // between the card's edge and the text
    double textSize;  // the largest size the text takes
    bool bold;
};

Look lookOf(CaptionStyle style)
{
    switch (style) {
    case CaptionStyle::Title: return {0xFFD23F, 5, 30, 18, 36, true};
    case CaptionStyle::Note: return {0xFFF8EA, 4, 24, 14, 28, true};
    case CaptionStyle::Tag: return {0xFFFFFF, 4, -1, 10, 24, true};
    }
    return {0xFFFFFF, 4, 20, 12, 24, false};
}

}  // namespace

HelpCaption::HelpCaption(const Caption& caption, const QString& text) : field_(platform::TextField::create())
{
    setName(QStringLiteral("caption%1").arg(caption.messageId));
    setMouseEnabled(false);
    field_->setText(text);
    field_->setWordWrap(true);
    field_->setMultiline(true);
    field_->setMouseEnabled(false);
    drawCard(caption.box, caption.style);
    addChild(field_);
    fitText(caption.box, caption.style);
}

void HelpCaption::drawCard(const QRectF& box, CaptionStyle style)
{
    const Look look = lookOf(style);
    const double corner = look.corner < 0 ? box.height() : 2 * look.corner;
    auto card = platform::Shape::create();
    auto& g = card->graphics();
    g.beginFill(kInk, 0.25);
    g.drawRoundRect(box.x() + 4, box.y() + 7, box.width(), box.height(), corner);
    g.endFill();
    g.lineStyle(look.outline, kInk);
    g.beginFill(look.fill);
    g.drawRoundRect(box.x(), box.y(), box.width(), box.height(), corner);
    g.endFill();
    addChild(card);
}

void HelpCaption::fitText(const QRectF& box, CaptionStyle style)
{
    const Look look = lookOf(style);
    const double pad = look.padding + (look.corner < 0 ? box.height() / 4 : 0);
    platform::TextFormat format;
    format.size = look.textSize;
    format.bold = look.bold;
    format.color = kInk;
    format.align = platform::TextAlign::Center;
    field_->setFormat(format);
    // The largest size whose balanced lines fit the card without breaking a
    // word: a longer translation shrinks rather than spilling over what the
    // page shows.
    field_->setFit(platform::TextFit{0, kSmallestText, true});
    field_->setPosition(box.x() + pad, box.y() + look.padding);
    field_->setWidth(std::max(1.0, box.width() - 2 * pad));
    field_->setHeight(std::max(1.0, box.height() - 2 * look.padding));
    fits_ = field_->fitsBox();
}

}  // namespace views::help
