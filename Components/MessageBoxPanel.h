#pragma once
// The drawn part of a message box: the panel clip `MessageBoxPanel` (design
// size 600 x 380 units) with the icon placed in its `imgIcon` part, the text
// in its `testo` field and the buttons `bt1`..`bt3` (faces of the clip
// `MessageBoxButton`, wrapped in TastoManager) centred in its `areaBottoni`
// row. When a clip cannot be made it is logged and a plain rounded panel or
// face drawn in code takes its place, so a box always shows and answers.
#include "platform/display/DisplayContainer.h"

#include <QStringList>
#include <array>
#include <memory>

namespace platform {
class TextField;
}
namespace Code {
class TastoManager;
}

namespace Components {

class MessageBoxPanel : public platform::DisplayContainer {
public:
    static inline const QString PANEL_CLASS = QStringLiteral("MessageBoxPanel");
    static inline const QString BUTTON_CLASS = QStringLiteral("MessageBoxButton");
    static constexpr double kDesignWidth = 600;
    static constexpr double kDesignHeight = 380;
    static constexpr double kButtonGap = 10;

    MessageBoxPanel();
    static std::shared_ptr<MessageBoxPanel> create() { return std::make_shared<MessageBoxPanel>(); }

    // The icon clip of that class in the icon place; none for an empty class
    // or one that cannot be made (logged).
    void setIcon(const QString& iconClass);
    // The text, made smaller when it would overflow its field.
    void setText(const QString& text);
    // One button per caption (at most three); the others are hidden and take no room.
    void setButtons(const QStringList& captions);

    std::shared_ptr<Code::TastoManager> button(int index) const;
    const std::shared_ptr<platform::TextField>& textField() const { return text_; }
    const platform::DisplayObjectPtr& iconNode() const { return icon_; }

private:
    void buildPlain();
    std::shared_ptr<Code::TastoManager> makeButton(const QString& caption);

    platform::DisplayContainerPtr iconPlace_;
    platform::DisplayContainerPtr buttonRow_;
    std::shared_ptr<platform::TextField> text_;
    platform::DisplayObjectPtr icon_;
    std::array<std::shared_ptr<Code::TastoManager>, 3> buttons_;
    double rowWidth_ = 560;
    double rowHeight_ = 72;
    double baseFontSize_ = 30;
};

}  // namespace Components
