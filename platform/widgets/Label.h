#pragma once
// A line or block of text in its layout box: the text wraps at the box's
// width when word wrap is on, and a box of width 0 takes the text's own
// width. Takes no presses (a press goes to its parent).
#include "platform/text/TextField.h"
#include "platform/widgets/Group.h"

namespace platform {

class Label : public Group {
public:
    Label();
    static std::shared_ptr<Label> create(const QString& text = QString())
    {
        auto label = std::make_shared<Label>();
        label->setText(text);
        return label;
    }

    const QString& text() const { return field_->text(); }
    void setText(const QString& text);
    const TextFormat& format() const { return field_->format(); }
    void setFormat(const TextFormat& format);
    void setWordWrap(bool wrap);

    // The text's own size (gutters included), whatever the box.
    double textWidth() const { return field_->textWidth() + 2 * TextField::kGutter; }
    double textHeight() const { return field_->textHeight() + 2 * TextField::kGutter; }
    const std::shared_ptr<TextField>& field() const { return field_; }

protected:
    void layoutChanged() override;

private:
    void fit();
    std::shared_ptr<TextField> field_;
    bool wrap_ = false;
};

}  // namespace platform
