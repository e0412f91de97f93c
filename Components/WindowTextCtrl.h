#pragma once
// The small window in which the user edits a balloon: its text, its type
// (1-4) and its text size (1-3). The drawn clip `flWindowText` with an
// editable multi-line text area laid over the clip's `textBox`.
//
// The item menu hosts the one window of the run while a balloon is in item
// edit mode:
//   menu->addChild(window); window->open(balloon);   // each rebuild
//   window->ApplicaVariazioni();                     // the menu's Ok
//   window->close();                                 // each release
// Typing changes only the window's `testo` (upper-cased); the balloon takes
// it on `ApplicaVariazioni`, which the type and size buttons also call, so
// the balloon on the canvas follows them at once. Closing without applying
// drops what was typed since. The text area takes at most the balloon's
// text length; when typing or a paste goes past it, the title says so
// (message 200) until an edit fits again or the window is opened again.
#include "platform/Lifetime.h"
#include "platform/clips/Clip.h"
#include "platform/display/DisplayContainer.h"
#include "platform/text/TextArea.h"

#include <QPointF>
#include <QString>
#include <memory>

namespace platform {
class TextField;
}

namespace Components {

class BalloonCtrl;

class WindowTextCtrl : public platform::DisplayContainer {
public:
    static inline const QString kClipClass = QStringLiteral("flWindowText");
    static constexpr int kTypes = 4;
    static constexpr int kSizes = 3;

    // Throws platform::Error when the clip or one of its parts is missing.
    WindowTextCtrl();
    ~WindowTextCtrl() override;
    static std::shared_ptr<WindowTextCtrl> create() { return std::make_shared<WindowTextCtrl>(); }

    QString testo;  // the text typed so far, upper case
    int tipo = 0;   // the chosen balloon type
    int size = 1;   // the chosen text size

    // Binds the window to `balloon`: places it beside the balloon, loads the
    // balloon's text, type and size and marks them. Null only forgets the
    // balloon; text, choices and position stay.
    void setBaloon(const std::shared_ptr<BalloonCtrl>& balloon);
    std::shared_ptr<BalloonCtrl> baloon() const { return baloon_.lock(); }

    // Hands text, type and size to the balloon and lays it out again.
    void ApplicaVariazioni();

    // For the item menu, once the window is in the menu: binds the balloon,
    // selects the whole text and gives the text area the keyboard focus (a
    // platform that refuses the focus leaves the window usable without it).
    void open(const std::shared_ptr<BalloonCtrl>& balloon);
    // Leaves the menu and forgets the balloon, applying nothing.
    void close();

    // The type and size buttons; `n` outside the range is logged and ignored.
    void scegliTipo(int n);
    void scegliSize(int n);

    // Parts.
    const platform::TextAreaPtr& textArea() const { return textArea_; }
    const platform::ClipPtr& flwindowText() const { return clip_; }
    const platform::ClipPtr& selezioneTipo() const { return selezioneTipo_; }
    const platform::ClipPtr& selezioneSize() const { return selezioneSize_; }
    platform::DisplayObjectPtr btTipo(int n) const;
    platform::DisplayObjectPtr btSize(int n) const;

private:
    void textChanged();
    void showTitle(bool textCut);
    QPointF balloonCentreOnScreen(const BalloonCtrl& balloon) const;
    void place(const BalloonCtrl& balloon);

    platform::ClipPtr clip_;
    std::shared_ptr<platform::TextField> titolo_;
    platform::TextAreaPtr textArea_;
    platform::ClipPtr selezioneTipo_, selezioneSize_;
    platform::DisplayObjectPtr btTipo_[kTypes];
    platform::DisplayObjectPtr btSize_[kSizes];
    std::weak_ptr<BalloonCtrl> baloon_;
    platform::Lifetime lifetime_;
};

using WindowTextCtrlPtr = std::shared_ptr<WindowTextCtrl>;

}  // namespace Components
