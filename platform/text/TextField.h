#pragma once
// A text box laid out with QTextLayout: font family, size in units, bold,
// italic, colour, alignment, box width and height, word wrap (over-long
// words split across lines) and height that can follow the text. It reports
// the text height, the number of lines and the line of each character.
//
// Like the field of the original runtime the text sits 2 units inside the
// box on every side (the gutter); textHeight excludes the gutters and an
// auto-sized box is textHeight + 4 high.
#include "platform/display/DisplayObject.h"

#include <QPainterPath>
#include <QRgb>
#include <QTextLayout>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

enum class TextAlign { Left, Center, Right };

// How a caption fits its box: the largest size from the format's own down
// to `smallest` (whole units) at which the text, broken between words only
// into balanced lines (platform/text/BalancedLines.h), stays `margin` units
// inside the box's gutters at both sides and inside its height. The text
// block stands at the top, or in the middle when `middle` is set.
struct TextFit {
    double margin = 0;
    double smallest = 6;
    bool middle = false;
    bool operator==(const TextFit&) const = default;
};

struct TextFormat;
// The fit of a button's or a menu item's caption in that format: a quarter
// of the text's height clear at both sides, down to half its size.
TextFit captionFit(const TextFormat& format, bool middle = false);

struct TextFormat {
    QString font = QStringLiteral("comic");
    double size = 12;
    bool bold = false;
    bool italic = false;
    QRgb color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool operator==(const TextFormat&) const = default;
};

class TextField : public DisplayObject {
public:
    static constexpr double kGutter = 2;

    TextField();
    static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    double fieldWidth() const { return boxWidth_; }
    double fieldHeight() const;
    void setWidth(double w) override;
    void setHeight(double h) override;
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    // When on, the box height follows the text.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    // Fitting as a caption (off by default: the format's size, wrapping as set).
    const std::optional<TextFit>& fit() const { return fit_; }
    void setFit(std::optional<TextFit> fit);
    // The size the text is laid out at: the format's, or the one fitting chose.
    double shownSize() const;
    // Fitting found a size at which every word fits and the lines fit the box.
    bool fitsBox() const;
    // Each line's text rectangle (its natural width, aligned), field coordinates.
    std::vector<QRectF> lineRects() const;

    double textHeight() const;
    double textWidth() const;
    int numLines() const;
    // The line (from 0) holding character `index`; -1 outside the text.
    int lineIndexOfChar(int index) const;
    // The index of each line's first character, in line order (one lay-out,
    // no search per character).
    std::vector<int> lineStarts() const;

    bool isInteractive() const override { return true; }
    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;

private:
    void invalidate();
    void layout() const;
    // Lays out `text` (its characters one for one with the field's) at `size`.
    void layoutAt(const QString& text, double size, bool wrap) const;
    void layoutFitted() const;
    QPointF textOrigin() const;
    // The laid-out glyphs as outlines, made once per lay-out (null: Qt draws
    // this text itself).
    const QPainterPath* outlines() const;

    QString text_;
    TextFormat format_;
    double boxWidth_ = 100, boxHeight_ = 100;
    bool wordWrap_ = false, multiline_ = false, autoSize_ = false;
    std::optional<TextFit> fit_;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable double textHeight_ = 0, textWidth_ = 0;
    mutable double shownSize_ = 0;
    mutable bool fitsBox_ = true;
    // Fields are painted on the drawing workers too.
    mutable std::mutex outlineMutex_;
    mutable bool outlineMade_ = false;
    mutable std::optional<QPainterPath> outline_;
};

}  // namespace platform
