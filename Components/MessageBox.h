#pragma once
// The one modal box for messages and questions. `Show` lays a new box over
// its owner screen (topmost, covering all of it, so it takes every press
// there) with a text, an icon picked by the kind and one to three buttons;
// the box answers its callback with 1, 2 or 3 for `bt1`, `bt2`, `bt3`, and
// the back key on the owner answers with the caller's default button.
//
// `istanzeAttive()` counts the open boxes. A box counts once its creation
// has completed (on the frame after `Show`, when it has been laid out), and
// stops counting in `Close`, before the callback runs. Gesture recognisers
// and the item menu ignore input while it is above 0.
#include "Components/MessageBoxOwner.h"
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"

#include <QSizeF>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace Code {
class TastoManager;
}

namespace Components {

class MessageBoxPanel;

class MessageBox : public platform::DisplayContainer {
public:
    // Kinds: the icon.
    static inline const QString TIPO_INFO = QStringLiteral("INFO");
    static inline const QString TIPO_QUESTION = QStringLiteral("QUESTION");
    static inline const QString TIPO_DELETE = QStringLiteral("DELETE");
    static inline const QString TIPO_WARNING = QStringLiteral("WARNING");
    static inline const QString TIPO_VISTO = QStringLiteral("VISTO");
    // Button sets, used when no labels are given.
    static inline const QString TIPO_BOTT_OK = QStringLiteral("TIPO_BOTT_OK");
    static inline const QString TIPO_BOTT_OKCANCEL = QStringLiteral("TIPO_BOTT_OKCANCEL");
    static inline const QString TIPO_BOTT_YESNO = QStringLiteral("TIPO_BOTT_YESNO");

    using Callback = std::function<void(int)>;

    // `labels`: empty, or one to three captions that replace the button set
    // (more than three are logged and cut to three).
    static std::shared_ptr<MessageBox> Show(MessageBoxOwner& owner, const QString& text, Callback callback = {},
                                            const QString& kind = TIPO_INFO, const QString& buttons = TIPO_BOTT_OK,
                                            int defaultButton = 1, const QStringList& labels = {});

    // Removes the box and, when asked, answers `code`. Only the first call acts.
    void Close(int code = 1, bool callCallback = true);

    static int istanzeAttive();
    // The icon clip class of a kind; empty for a kind without icon.
    static QString iconClassFor(const QString& kind);

    MessageBox();
    ~MessageBox() override;

    const QString& Titolo() const { return titolo_; }
    // The icon clip class shown; empty for none.
    const QString& icona() const { return icona_; }
    int defaultButton() const { return defaultButton_; }
    bool isClosed() const { return closeCalled_; }
    bool isCounted() const { return counted_; }
    // bt1..bt3 (index 0..2); a hidden button takes no room.
    std::shared_ptr<Code::TastoManager> button(int index) const;

    Callback callback;
    std::weak_ptr<MessageBoxOwner> owner2;

private:
    void setButtons(const QString& set, const QStringList& labels);
    void completeCreation();
    void layOut();
    void onBackKey(platform::Event& e);
    void releaseCount();

    QString titolo_;
    QString icona_;
    int defaultButton_ = 1;
    bool closeCalled_ = false;
    bool counted_ = false;
    QSizeF laidOutFor_;
    std::shared_ptr<MessageBoxPanel> panel_;
    platform::ListenerId backKeyListener_ = 0;
    platform::ListenerId frameListener_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace Components
