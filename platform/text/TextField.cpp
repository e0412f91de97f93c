/*
 * Lays text out only when a result is needed and paints it either through Qt or as filled
 * outlines. Setters that affect the lines drop the layout; measuring and painting methods call
 * layout() first, which uses the format's own size or, with a fit set, searches for one. The
 * measurements belong to the current layout and are rewritten with it. Line positions start at the
 * layout's own origin, and textOrigin moves them into the field.
 */
#include "platform/text/TextField.h"

#include "platform/display/ColorTransform.h"
#include "platform/text/BalancedLines.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphOutlines.h"

#include <QFont>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace platform {

namespace {
// Line breaks of every convention become line separators, one character for
// one, so character indexes stay those of the text.
QString layoutText(const QString& text)
{
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        if (out[i] == u'\r') {
            out[i] = QChar::LineSeparator;
            // The second half of a "\r\n" pair becomes a zero-width space instead of being
            // removed: in "a\r\nb" the "b" keeps index 3.
            if (i + 1 < out.size() && out[i + 1] == u'\n') out[++i] = QChar(0x200B);
        } else if (out[i] == u'\n') {
            out[i] = QChar::LineSeparator;
        }
    }
    return out;
}

QFont fontAt(const TextFormat& format, double size)
{
    QFont font(FontLibrary::resolveFamily(format.font));
    // Fonts get whole pixels, at least 1: 12.4 becomes 12 and 0.3 becomes 1. shownSize() can
    // therefore differ from the font's size when no fit is set.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    return font;
}
}  // namespace

// At size 20 this gives a margin of 5 and a smallest size of 10.
TextFit captionFit(const TextFormat& format, bool middle) { return {format.size * 0.25, format.size * 0.5, middle}; }

TextField::TextField() { FontLibrary::ensureRegistered(); }

void TextField::invalidate()
{
    layout_.reset();
    changed();
}

void TextField::setText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    invalidate();
}

void TextField::setFormat(const TextFormat& format)
{
    if (format == format_) return;
    format_ = format;
    invalidate();
}

void TextField::setWidth(double w)
{
    if (!std::isfinite(w) || w < 0 || w == boxWidth_) return;
    boxWidth_ = w;
    invalidate();
}

void TextField::setHeight(double h)
{
    if (!std::isfinite(h) || h < 0 || h == boxHeight_) return;
    boxHeight_ = h;
    // Without a fit the lines depend on the width alone, so the layout can stay.
    if (fit_) invalidate();  // the size chosen depends on the height
    else changed();
}

void TextField::setWordWrap(bool v)
{
    if (v == wordWrap_) return;
    wordWrap_ = v;
    invalidate();
}

void TextField::setAutoSize(bool v)
{
    if (v == autoSize_) return;
    autoSize_ = v;
    // With a fit, auto-sizing switches off the height test and so can change the size chosen.
    if (fit_) invalidate();
    else changed();
}

double TextField::fieldHeight() const { return autoSize_ ? textHeight() + 2 * kGutter : boxHeight_; }

void TextField::setFit(std::optional<TextFit> fit)
{
    if (fit == fit_) return;
    fit_ = fit;
    invalidate();
}

double TextField::shownSize() const
{
    layout();
    return shownSize_;
}

bool TextField::fitsBox() const
{
    layout();
    return fitsBox_;
}

void TextField::layout() const
{
    // An existing layout means that the size, measurements and fitsBox_ are current too.
    if (layout_) return;
    // A fit decides the line breaks itself, so wordWrap_ plays no part here.
    if (fit_) {
        layoutFitted();
        return;
    }
    fitsBox_ = true;
    layoutAt(layoutText(text_), format_.size, wordWrap_);
}

const QPainterPath* TextField::outlines() const
{
    // The caller must have laid the text out already. The pointer holds until the next layoutAt,
    // which resets the outline.
    const std::lock_guard<std::mutex> lock(outlineMutex_);
    // A separate flag is needed because an empty outline is also an answer, and it should not be
    // worked out again on each paint.
    if (!outlineMade_) {
        outline_ = GlyphOutlines::of(*layout_);
        outlineMade_ = true;
    }
    return outline_ ? &*outline_ : nullptr;
}

void TextField::layoutAt(const QString& text, double size, bool wrap) const
{
    {
        const std::lock_guard<std::mutex> lock(outlineMutex_);
        outlineMade_ = false;
        outline_.reset();
    }
    shownSize_ = size;
    layout_ = std::make_unique<QTextLayout>(text, fontAt(format_, size));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(format_.align == TextAlign::Center  ? Qt::AlignHCenter
                        : format_.align == TextAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft);
    layout_->setTextOption(option);
    const double margin = fit_ ? fit_->margin : 0;
    // A box 100 wide with a margin of 5 leaves 100 - 4 - 10 = 86. The floor of 1 keeps the width
    // positive in tiny boxes.
    const double lineWidth = std::max(1.0, boxWidth_ - 2 * kGutter - 2 * margin);
    double y = 0;
    textWidth_ = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // The width decides how much text the line takes, so it must be set before the next line
        // is created.
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        textWidth_ = std::max(textWidth_, line.naturalTextWidth());
    }
    layout_->endLayout();
    // Empty text still gets one line with a height, which must not count.
    textHeight_ = text_.isEmpty() ? 0 : y;
}

// From the format's size down, the first size at which balanced lines fit
// the box less the margins; at the smallest size the text wraps anywhere
// rather than spill, and fitsBox() says it did not fit.
void TextField::layoutFitted() const
{
    const double width = std::max(1.0, boxWidth_ - 2 * kGutter - 2 * fit_->margin);
    // fieldHeight() must not be used here: on an auto-sized field it calls layout(), which would
    // come back to this method without end.
    const double height = boxHeight_ - 2 * kGutter;  // the margin keeps the sides clear
    const QString base = layoutText(text_);
    const int largest = std::max(1, static_cast<int>(std::lround(format_.size)));
    // A smallest size above the format's own is brought down to it, so at least one size is tried.
    const int smallest = std::clamp(static_cast<int>(std::lround(fit_->smallest)), 1, largest);
    for (int size = largest; size >= smallest; --size) {
        const auto breaks = balancedBreaks(base, fontAt(format_, size), width);
        // A word is too wide by itself at this size, so the next smaller one is tried.
        if (!breaks) continue;
        QString text = base;
        // One space is swapped for one separator, so indexes still match the field's text.
        for (const int at : *breaks) text[at] = QChar::LineSeparator;
        layoutAt(text, size, false);
        // In a box 30 high, 26 remain inside the gutters: two lines of 14 fail and two of 13 pass.
        // An auto-sized box has no height to exceed.
        bool fits = autoSize_ || textHeight_ <= height + 0.01;
        // The widths are checked again on the real layout, with half a unit of slack.
        for (int i = 0; fits && i < layout_->lineCount(); ++i)
            fits = layout_->lineAt(i).naturalTextWidth() <= width + 0.5;
        if (fits) {
            fitsBox_ = true;
            return;
        }
    }
    fitsBox_ = text_.isEmpty();
    // This replaces the layout left by the last failed attempt. It starts from the unbroken text,
    // because the balanced breaks no longer apply.
    layoutAt(base, smallest, true);
}

QPointF TextField::textOrigin() const
{
    layout();
    const double margin = fit_ ? fit_->margin : 0;
    double y = kGutter;
    // In a box 40 high, text of 20 starts at 10. Text of 38 would start at 1 and is held at the
    // gutter, so text that is too tall runs over at the bottom only.
    if (fit_ && fit_->middle) y = std::max(kGutter, (fieldHeight() - textHeight_) / 2);
    return QPointF(kGutter + margin, y);
}

std::vector<QRectF> TextField::lineRects() const
{
    std::vector<QRectF> rects;
    if (text_.isEmpty()) return rects;
    layout();
    const QPointF origin = textOrigin();
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        rects.push_back(line.naturalTextRect().translated(origin));
    }
    return rects;
}

double TextField::textHeight() const
{
    layout();
    return textHeight_;
}

double TextField::textWidth() const
{
    layout();
    return textWidth_;
}

int TextField::numLines() const
{
    layout();
    return text_.isEmpty() ? 0 : layout_->lineCount();
}

int TextField::lineIndexOfChar(int index) const
{
    if (index < 0 || index >= text_.size()) return -1;
    layout();
    const QTextLine line = layout_->lineForTextPosition(index);
    return line.isValid() ? line.lineNumber() : -1;
}

std::vector<int> TextField::lineStarts() const
{
    std::vector<int> starts;
    if (text_.isEmpty()) return starts;
    layout();
    starts.reserve(static_cast<std::size_t>(layout_->lineCount()));
    // The starts are valid indexes into text() because the laid-out string matches it character
    // for character.
    for (int i = 0; i < layout_->lineCount(); ++i) starts.push_back(layout_->lineAt(i).textStart());
    return starts;
}

void TextField::addContentBounds(const QTransform& m, bool, QRectF& acc) const
{
    const QRectF r = m.mapRect(QRectF(0, 0, boxWidth_, fieldHeight()));
    acc = acc.isNull() ? r : acc.united(r);
}

void TextField::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext&) const
{
    if (text_.isEmpty()) return;
    layout();
    painter.save();
    // Intersecting keeps any clip already set by the caller, and text outside the box is cut off.
    painter.setClipRect(QRectF(0, 0, boxWidth_, fieldHeight()), Qt::IntersectClip);
    const QColor colour = ct.apply(QColor::fromRgb(format_.color & 0xFFFFFF));
    // The choice is made on each paint, since the same layout may be drawn at another scale. It
    // uses the font's rounded size, the one the glyphs really have.
    const QPainterPath* outline =
        GlyphOutlines::filledAsOutlines(layout_->font().pixelSize(), painter.transform()) ? outlines() : nullptr;
    if (outline) {
        // As Qt fills large text: anti-aliased when text is.
        painter.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::TextAntialiasing));
        painter.fillPath(outline->translated(textOrigin()), colour);
    } else {
        painter.setPen(colour);
        layout_->draw(&painter, textOrigin());
    }
    painter.restore();
}

bool TextField::hitContent(const QPointF& local, double) const
{
    return QRectF(0, 0, boxWidth_, fieldHeight()).contains(local);
}

}  // namespace platform
