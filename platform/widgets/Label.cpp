#include "platform/widgets/Label.h"

namespace platform {

Label::Label() : field_(TextField::create())
{
    field_->setMultiline(true);
    addChild(field_);
    setMouseChildren(false);
    setMouseEnabled(false);
    fit();
}

void Label::setText(const QString& text)
{
    field_->setText(text);
    fit();
}

void Label::setFormat(const TextFormat& format)
{
    field_->setFormat(format);
    fit();
}

void Label::setWordWrap(bool wrap)
{
    wrap_ = wrap;
    fit();
}

void Label::layoutChanged() { fit(); }

void Label::fit()
{
    // A box without width takes the text's own; the height follows the text
    // unless the owner gave one.
    field_->setWordWrap(wrap_ && layoutWidth() > 0);
    if (layoutWidth() > 0) {
        field_->setWidth(layoutWidth());
    } else {
        field_->setWidth(field_->textWidth() + 2 * TextField::kGutter + 1);
    }
    if (layoutHeight() > 0) {
        field_->setAutoSize(false);
        field_->setHeight(layoutHeight());
    } else {
        field_->setAutoSize(true);
    }
}

}  // namespace platform
