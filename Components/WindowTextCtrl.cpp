/*
 * Edits a balloon through the window's own copy of its text, type and size. setBaloon fills the
 * copy, typing and the buttons change it, and ApplicaVariazioni writes it back. The balloon is
 * held weakly, so it may disappear while the window is open; applying then only logs. The
 * constructor throws unless it finds each clip part it asks for, which is why the other methods
 * use them without a check.
 */
#include "Components/WindowTextCtrl.h"

#include "Code/Core.h"
#include "Components/BalloonCtrl.h"
#include "Components/BalloonText.h"
#include "Components/EditorScreen.h"
#include "Components/WindowTextPlacement.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"
#include "platform/widgets/Ink.h"

namespace Components {

namespace {

const QString kGroup = QStringLiteral("WindowText");
using platform::kInk;
constexpr double kTextSize = 24;

template <class T = platform::DisplayObject>
std::shared_ptr<T> part(const platform::Clip& clip, const QString& name)
{
    // A part that exists but is not a T throws like a missing one, since the cast gives null for
    // both.
    auto node = std::dynamic_pointer_cast<T>(clip.findDescendant(name));
    if (!node) throw platform::Error(QStringLiteral("The text window clip has no part '%1'").arg(name), kGroup);
    return node;
}

}  // namespace

WindowTextCtrl::WindowTextCtrl()
{
    clip_ = platform::ClipLibrary::instance().create(kClipClass);
    addChild(clip_);

    titolo_ = part<platform::TextField>(*clip_, QStringLiteral("titolo"));
    showTitle(false);

    const auto textBox = part(*clip_, QStringLiteral("textBox"));
    selezioneTipo_ = part<platform::Clip>(*clip_, QStringLiteral("selezioneTipo"));
    selezioneSize_ = part<platform::Clip>(*clip_, QStringLiteral("selezioneSize"));
    // The clip numbers its buttons from 1 and the arrays start at 0: btTipo4 is kept in
    // btTipo_[3].
    for (int n = 1; n <= kTypes; ++n) btTipo_[n - 1] = part(*clip_, QStringLiteral("btTipo%1").arg(n));
    for (int n = 1; n <= kSizes; ++n) btSize_[n - 1] = part(*clip_, QStringLiteral("btSize%1").arg(n));

    textArea_ = platform::TextArea::create();
    textArea_->setName(QStringLiteral("textArea"));
    // These are textBox's coordinates in its parent, used here as coordinates in this window. The
    // two agree while the clip stays at the window's origin, unscaled, and holds textBox directly.
    textArea_->setPosition(textBox->x(), textBox->y());
    const QRectF box = textBox->getRect(textBox.get());
    textArea_->setWidth(box.width());
    textArea_->setHeight(box.height());
    platform::TextFormat f;
    f.size = kTextSize;
    f.bold = true;
    f.color = kInk;
    textArea_->setFormat(f);
    textArea_->setEditable(true);
    textArea_->setSelectable(true);
    textArea_->setMaxChars(BalloonText::kMaxLength);
    textArea_->addEventListener(
        platform::TextArea::CHANGE, [this](platform::Event&) { textChanged(); }, 0, lifetime_.weak());

    for (int n = 1; n <= kTypes; ++n)
        btTipo_[n - 1]->addEventListener(
            platform::PointerEvent::CLICK, [this, n](platform::Event&) { scegliTipo(n); }, 0, lifetime_.weak());
    for (int n = 1; n <= kSizes; ++n)
        btSize_[n - 1]->addEventListener(
            platform::PointerEvent::CLICK, [this, n](platform::Event&) { scegliSize(n); }, 0, lifetime_.weak());

    // Added after the clip, so the text area lies above the drawing. textBox has served its
    // purpose as a measure and is hidden.
    addChild(textArea_);
    textBox->setVisible(false);
}

WindowTextCtrl::~WindowTextCtrl() = default;

platform::DisplayObjectPtr WindowTextCtrl::btTipo(int n) const
{
    return n >= 1 && n <= kTypes ? btTipo_[n - 1] : nullptr;
}
platform::DisplayObjectPtr WindowTextCtrl::btSize(int n) const
{
    return n >= 1 && n <= kSizes ? btSize_[n - 1] : nullptr;
}

void WindowTextCtrl::setBaloon(const std::shared_ptr<BalloonCtrl>& balloon)
{
    baloon_ = balloon;
    if (!balloon) return;
    place(*balloon);
    // The fields are filled directly because scegliTipo and scegliSize would apply at once. With
    // size still 1 here and a balloon of size 3, calling scegliTipo now would write the 1 into the
    // balloon before its 3 was read.
    testo = balloon->testo;
    tipo = balloon->tipoBallon;
    size = balloon->sizeText;
    textArea_->setText(testo);  // a fill, not an edit: no change notice
    showTitle(false);
    selezioneTipo_->gotoAndStop(tipo);
    selezioneSize_->gotoAndStop(size);
}

void WindowTextCtrl::ApplicaVariazioni()
{
    const auto balloon = baloon_.lock();
    if (!balloon) {
        QN::QNLog::Log(QStringLiteral("Text window: no balloon to apply the text to"), QN::QNLog::ALARM, kGroup);
        return;
    }
    // All three values go in before aggiorna, so the balloon is laid out once, from a matching
    // set.
    balloon->testo = testo;
    balloon->tipoBallon = tipo;
    balloon->sizeText = size;
    balloon->aggiorna();
}

void WindowTextCtrl::open(const std::shared_ptr<BalloonCtrl>& balloon)
{
    // Comes first because it replaces the text that is then selected.
    setBaloon(balloon);
    // Selecting and focusing may fail on some platforms; the window works without.
    textArea_->selectAll();
    textArea_->assignFocus();
}

void WindowTextCtrl::close()
{
    // The parent may hold the last reference; without this one, removeChild could destroy the
    // window before setBaloon runs. shared_from_this needs a window owned by a shared_ptr, as
    // create() makes it.
    const auto keepAlive = shared_from_this();
    textArea_->releaseFocus();
    if (parent()) parent()->removeChild(this);
    setBaloon(nullptr);
}

void WindowTextCtrl::scegliTipo(int n)
{
    // Checked before anything changes, so a bad number leaves the window's copy, the marker and
    // the balloon as they were. scegliSize does the same.
    if (n < 1 || n > kTypes) {
        QN::QNLog::Log(QStringLiteral("Text window: no balloon type %1").arg(n), QN::QNLog::ERRORE, kGroup);
        return;
    }
    tipo = n;
    selezioneTipo_->gotoAndStop(n);
    ApplicaVariazioni();
}

void WindowTextCtrl::scegliSize(int n)
{
    if (n < 1 || n > kSizes) {
        QN::QNLog::Log(QStringLiteral("Text window: no text size %1").arg(n), QN::QNLog::ERRORE, kGroup);
        return;
    }
    size = n;
    selezioneSize_->gotoAndStop(n);
    ApplicaVariazioni();
}

void WindowTextCtrl::textChanged()
{
    // Upper case can lengthen a text (ß becomes SS): the limit holds after it.
    const BalloonText::Accepted accepted = BalloonText::accept(platform::toUpperText(textArea_->text()));
    // Only the window's copy takes the accepted text; the text area is not written back.
    testo = accepted.text;
    // Either limit can raise the notice. A text of exactly kMaxLength characters with one ß passes
    // the field uncut, yet is one too long in upper case.
    showTitle(textArea_->lastEditWasCut() || accepted.cut);
}

void WindowTextCtrl::showTitle(bool textCut)
{
    // The title tells the user when what they typed or pasted did not all fit.
    const QString title = textCut
                              ? QN::ML::Msg(200, QStringLiteral("Massimo #P1# caratteri"), {BalloonText::kMaxLength})
                              : QN::ML::Msg(151, QStringLiteral("Testo"));
    titolo_->setText(platform::toUpperText(title));
}

QPointF WindowTextCtrl::balloonCentreOnScreen(const BalloonCtrl& balloon) const
{
    // Goes through stage coordinates because the balloon and the editor screen's view need not
    // share a parent or a scale.
    const QPointF onStage = balloon.localToGlobal(QPointF(0, 0));
    if (const auto screen = Components::EditorScreen::instance()) return screen->view().globalToLocal(onStage);
    // No editor screen: its coordinates are the stage's in application units.
    QN::QNLog::Log(QStringLiteral("Text window: no editor screen; placing by the screen metrics"), QN::QNLog::ALARM,
                   kGroup);
    return onStage * Code::Core::curScaleFactor();
}

void WindowTextCtrl::place(const BalloonCtrl& balloon)
{
    const WindowTextScreen screen{static_cast<double>(Code::Core::ScreenWidth()),
                                  static_cast<double>(Code::Core::ScreenHeight()), Code::Core::ScalaIcone()};
    const QSizeF drawn(clip_->width(), clip_->height());
    // On a 1000 x 800 screen with icon scale 1, a 300 x 200 window and a balloon at (100, 500): x
    // would be -50 and is raised to the margin of 80, y would be 600 and is held at 400 - 200 =
    // 200.
    const QPointF at = windowTextPosition(balloonCentreOnScreen(balloon), drawn, screen);
    setPosition(at.x(), at.y());
}

}  // namespace Components
