#pragma once
// One caption of a help page: a card of its style filling the caption's box
// and its text, centred, at the largest size up to the style's own that
// fits the box (so a longer translation shrinks instead of spilling out).
#include "platform/display/DisplayContainer.h"
#include "platform/text/TextField.h"
#include "views/help/HelpPages.h"

#include <memory>

namespace views::help {

class HelpCaption : public platform::DisplayContainer {
public:
    static constexpr double kSmallestText = 14;  // page units

    HelpCaption(const Caption& caption, const QString& text);
    static std::shared_ptr<HelpCaption> create(const Caption& caption, const QString& text)
    {
        return std::make_shared<HelpCaption>(caption, text);
    }

    const std::shared_ptr<platform::TextField>& field() const { return field_; }
    // The text fits inside the card at the size chosen.
    bool textFits() const { return fits_; }

private:
    void drawCard(const QRectF& box, CaptionStyle style);
    void fitText(const QRectF& box, CaptionStyle style);

    std::shared_ptr<platform::TextField> field_;
    bool fits_ = false;
};

}  // namespace views::help
