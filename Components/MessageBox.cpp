/*
 * Shows a modal box over an owner and reports one answer through a callback. Show() builds the
 * box, adds it to the owner and queues completeCreation(), which counts the box as active and
 * starts following the owner's area. Button clicks and the back key both end in Close(), which
 * detaches the box and then calls back. The owner holds the box as a child while the box refers
 * back only weakly, and lifetime_ guards the listeners and the queued step.
 */
#include "Components/MessageBox.h"

#include "Code/Core.h"
#include "Code/TastoManager.h"
#include "Components/InterfaceStateSource.h"
#include "Components/MessageBoxPanel.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/input/InputEvents.h"

#include <algorithm>

namespace Components {

namespace {

// Boxes whose creation step has run and that are not yet closed; a box closed before that step is
// never counted.
int activeBoxes = 0;
const QString kGroup = QStringLiteral("MessageBox");
constexpr QRgb kVeilColour = 0x000000;
constexpr double kVeilAlpha = 0.45;
constexpr double kMaxShare = 0.92;  // of the owner's width and height the panel may take

// The order of the captions fixes the answers: for the Ok and Annulla pair, Ok answers 1 and
// Annulla 2.
QStringList captionsOfSet(const QString& set)
{
    using QN::ML;
    if (set == MessageBox::TIPO_BOTT_OKCANCEL)
        return {ML::Msg(15, QStringLiteral("Ok")), ML::Msg(14, QStringLiteral("Annulla"))};
    if (set == MessageBox::TIPO_BOTT_YESNO)
        return {ML::Msg(52, QStringLiteral("Si")), ML::Msg(51, QStringLiteral("No"))};
    if (set != MessageBox::TIPO_BOTT_OK)
        QN::QNLog::Log(QStringLiteral("Message box: unknown button set \"%1\"; showing Ok").arg(set),
                       QN::QNLog::ALARM, kGroup);
    return {ML::Msg(15, QStringLiteral("Ok"))};
}

}  // namespace

int MessageBox::istanzeAttive() { return activeBoxes; }

QString MessageBox::iconClassFor(const QString& kind)
{
    if (kind == TIPO_INFO) return QStringLiteral("iconInfo");
    if (kind == TIPO_QUESTION) return QStringLiteral("iconPuntoDomanda");
    if (kind == TIPO_DELETE) return QStringLiteral("iconDelete");
    if (kind == TIPO_WARNING) return QStringLiteral("iconWarning");
    if (kind == TIPO_VISTO) return QStringLiteral("iconVisto");
    // A kind outside the list gives an empty class name, which Show() passes on to the panel as it
    // is.
    return QString();
}

MessageBox::MessageBox() : panel_(MessageBoxPanel::create())
{
    InterfaceStateSource::ensureInstalled();
    addChild(panel_);
}

MessageBox::~MessageBox()
{
    // A box destroyed with its owner before it was closed must not keep the
    // recognisers silent for the rest of the run.
    releaseCount();
}

// The owner must already be held by a shared_ptr, because shared_from_this() is called on it. The
// returned pointer may be dropped, as the owner keeps the box as its child.
std::shared_ptr<MessageBox> MessageBox::Show(MessageBoxOwner& owner, const QString& text, Callback callback,
                                             const QString& kind, const QString& buttons, int defaultButton,
                                             const QStringList& labels)
{
    auto box = std::make_shared<MessageBox>();
    box->titolo_ = text;
    box->panel_->setText(text);
    box->icona_ = iconClassFor(kind);
    box->panel_->setIcon(box->icona_);
    box->setButtons(buttons, labels);
    box->defaultButton_ = defaultButton;
    box->callback = std::move(callback);
    box->owner2 = std::static_pointer_cast<MessageBoxOwner>(owner.shared_from_this());

    owner.addChild(box);
    // The raw pointer is guarded by the lifetime token, so the listener does not keep the box
    // alive in a cycle.
    box->backKeyListener_ = owner.addEventListener(
        platform::BackKeyEvent::BACK_KEY, [raw = box.get()](platform::Event& e) { raw->onBackKey(e); }, 1,
        box->lifetime_.weak());
    box->layOut();
    platform::Runtime::instance().callLater([raw = box.get()] { raw->completeCreation(); }, box->lifetime_.weak());
    return box;
}

void MessageBox::setButtons(const QString& set, const QStringList& labels)
{
    // Given labels take the place of the named set, which is then not looked at. Five labels are
    // cut to the first three, with answers 1 to 3.
    QStringList captions = labels;
    if (captions.size() > 3) {
        QN::QNLog::Log(QStringLiteral("Message box: %1 labels given, showing the first three").arg(captions.size()),
                       QN::QNLog::ALARM, kGroup);
        captions = captions.mid(0, 3);
    }
    if (captions.isEmpty()) captions = captionsOfSet(set);
    panel_->setButtons(captions);
    for (int i = 0; i < captions.size(); ++i) {
        // Answers start at 1, so the button at index 0 closes the box with 1.
        panel_->button(i)->addEventListener(
            platform::PointerEvent::CLICK, [this, answer = i + 1](platform::Event&) { Close(answer); }, 0,
            lifetime_.weak());
    }
}

void MessageBox::completeCreation()
{
    if (closeCalled_) return;
    layOut();
    counted_ = true;
    ++activeBoxes;
    // Follow the owner when its area changes (an orientation switch).
    frameListener_ = platform::Runtime::instance().onEnterFrame(
        [this] {
            // Compares with the area of the last layout, so the box is laid out again only after a
            // change and not on every frame.
            if (auto owner = owner2.lock(); owner && owner->boxArea() != laidOutFor_) layOut();
        },
        lifetime_.weak());
}

void MessageBox::layOut()
{
    auto owner = owner2.lock();
    if (!owner) return;
    const QSizeF area = owner->boxArea();
    laidOutFor_ = area;
    // The veil covers the whole owner and takes every press on it.
    auto& g = graphics();
    // Without clearing, each new layout would draw another half-transparent veil over the last one
    // and darken the owner further.
    g.clear();
    g.beginFill(kVeilColour, kVeilAlpha);
    g.drawRect(0, 0, area.width(), area.height());
    g.endFill();

    // Starts from the icon scale, or 1 if that is not positive, and shrinks it until the panel
    // fits: in an area of 1000 by 500 the panel takes at most 920 by 460.
    double scale = Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : 1.0;
    scale = std::min({scale, kMaxShare * area.width() / MessageBoxPanel::kDesignWidth,
                      kMaxShare * area.height() / MessageBoxPanel::kDesignHeight});
    // An area with no width or height would give a scale of zero.
    if (scale <= 0) scale = 1;
    panel_->setScale(scale);
    panel_->setPosition((area.width() - MessageBoxPanel::kDesignWidth * scale) / 2,
                        (area.height() - MessageBoxPanel::kDesignHeight * scale) / 2);
}

// The back key counts as the default button. The event is stopped here, so the same press does not
// also reach the owner's later listeners.
void MessageBox::onBackKey(platform::Event& e)
{
    if (closeCalled_) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    Close(defaultButton_);
}

// Can be called twice: Close() and the destructor both come here, and the flag lets only the first
// call lower the count.
void MessageBox::releaseCount()
{
    if (counted_) --activeBoxes;
    counted_ = false;
}

// Only the first call has an effect, so a second click or a back key after a click cannot answer
// twice. With callCallback false the box closes without an answer.
void MessageBox::Close(int code, bool callCallback)
{
    if (closeCalled_) return;
    closeCalled_ = true;
    auto self = std::static_pointer_cast<MessageBox>(shared_from_this());  // stays alive through the callback
    if (auto owner = owner2.lock()) {
        owner->removeEventListener(backKeyListener_);
        // The owner may hold the last other reference to the box, so this comes after self is
        // taken.
        owner->removeChild(this);
    }
    if (frameListener_) platform::Runtime::instance().removeEventListener(frameListener_);
    releaseCount();
    lifetime_.expire();  // a pending creation step and the button listeners end here
    // Called last, when the box is off the owner and off the count, so the callback can open
    // another box or let the owner go.
    if (callCallback && callback) callback(code);
}

std::shared_ptr<Code::TastoManager> MessageBox::button(int index) const { return panel_->button(index); }

}  // namespace Components
