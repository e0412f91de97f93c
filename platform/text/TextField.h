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

#include <QRgb>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace platform {

enum class TextAlign { Left, Center, Right };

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

    QString text_;
    TextFormat format_;
    double boxWidth_ = 100, boxHeight_ = 100;
    bool wordWrap_ = false, multiline_ = false, autoSize_ = false;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable double textHeight_ = 0, textWidth_ = 0;
};

}  // namespace platform
