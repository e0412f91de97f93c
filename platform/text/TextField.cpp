#include "platform/text/TextField.h"

#include "platform/display/ColorTransform.h"
#include "platform/text/FontLibrary.h"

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
            if (i + 1 < out.size() && out[i + 1] == u'\n') out[++i] = QChar(0x200B);
        } else if (out[i] == u'\n') {
            out[i] = QChar::LineSeparator;
        }
    }
    return out;
}
}  // namespace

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
    changed();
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
    changed();
}

double TextField::fieldHeight() const { return autoSize_ ? textHeight() + 2 * kGutter : boxHeight_; }

void TextField::layout() const
{
    if (layout_) return;
    QFont font(FontLibrary::resolveFamily(format_.font));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(format_.size))));
    font.setBold(format_.bold);
    font.setItalic(format_.italic);
    layout_ = std::make_unique<QTextLayout>(layoutText(text_), font);
    QTextOption option;
    option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(format_.align == TextAlign::Center  ? Qt::AlignHCenter
                        : format_.align == TextAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft);
    layout_->setTextOption(option);
    const double lineWidth = std::max(1.0, boxWidth_ - 2 * kGutter);
    double y = 0;
    textWidth_ = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        textWidth_ = std::max(textWidth_, line.naturalTextWidth());
    }
    layout_->endLayout();
    textHeight_ = text_.isEmpty() ? 0 : y;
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
    painter.setClipRect(QRectF(0, 0, boxWidth_, fieldHeight()), Qt::IntersectClip);
    painter.setPen(ct.apply(QColor::fromRgb(format_.color & 0xFFFFFF)));
    layout_->draw(&painter, QPointF(kGutter, kGutter));
    painter.restore();
}

bool TextField::hitContent(const QPointF& local, double) const
{
    return QRectF(0, 0, boxWidth_, fieldHeight()).contains(local);
}

}  // namespace platform
