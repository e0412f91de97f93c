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
    double corner;     // -1: half the box's height (a pill)
    double padding;    // between the card's edge and the text
    double textSize;   // the largest size the text takes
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

// A word wrapped across two lines (a break after a hyphen is a word's own).
bool breaksAWord(const platform::TextField& field)
{
    const QString& text = field.text();
    for (int i = 1; i < text.size(); ++i) {
        if (text[i].isSpace() || text[i - 1].isSpace() || text[i - 1] == QLatin1Char('-')) continue;
        if (field.lineIndexOfChar(i) != field.lineIndexOfChar(i - 1)) return true;
    }
    return false;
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
    const double innerW = std::max(1.0, box.width() - 2 * pad);
    const double innerH = std::max(1.0, box.height() - 2 * look.padding);
    platform::TextFormat format;
    format.bold = look.bold;
    format.color = kInk;
    format.align = platform::TextAlign::Center;
    field_->setWidth(innerW);
    // The largest size whose lines fit the card without breaking a word: a
    // longer translation shrinks rather than spilling over what the page shows.
    for (double size = look.textSize; size >= kSmallestText; size -= 1) {
        format.size = size;
        field_->setFormat(format);
        fits_ = field_->textHeight() + 2 * platform::TextField::kGutter <= innerH && !breaksAWord(*field_);
        if (fits_) break;
    }
    const double textH = field_->textHeight() + 2 * platform::TextField::kGutter;
    field_->setPosition(box.x() + pad, box.y() + look.padding + std::max(0.0, (innerH - textH) / 2));
    field_->setHeight(textH);
}

}  // namespace views::help
