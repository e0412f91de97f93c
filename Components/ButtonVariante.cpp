#include "Components/ButtonVariante.h"

#include "Code/VariantePuppet.h"
#include "Components/MenuOggettoSeams.h"
#include "Components/MessageBox.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("ButtonVariante");
}

ButtonVariante::ButtonVariante(std::shared_ptr<Code::VariantePuppet> group)
    : variante(std::move(group)), face_(platform::ClipLibrary::instance().create(CLASS_NAME))
{
    face_->gotoAndStop(kFrameUp);
    addChild(face_);
    icona_ = std::dynamic_pointer_cast<platform::DisplayContainer>(face_->findDescendant(QStringLiteral("icona")));
    if (!icona_) {
        // Still a working button, only without a picture.
        QN::QNLog::Log(QStringLiteral("The variant button face has no \"icona\"; no preview is shown"),
                       QN::QNLog::ERRORE, kGroup);
    } else {
        preview_ = platform::Bitmap::create(nullptr, true);
        icona_->addChild(preview_);
    }
    showNextPreview();

    // The button is the target of every press on it.
    setMouseChildren(false);
    const auto guard = lifetime_.weak();
    const auto listen = [&](const QString& type, std::function<void()> action) {
        listeners_.emplace_back(type, addEventListener(type, [action](platform::Event&) { action(); }, 0, guard));
    };
    listen(platform::PointerEvent::MOUSE_DOWN, [this] { face_->gotoAndStop(kFramePressed); });
    listen(platform::PointerEvent::MOUSE_UP, [this] { face_->gotoAndStop(kFrameUp); });
    listen(platform::PointerEvent::MOUSE_OUT, [this] { face_->gotoAndStop(kFrameUp); });
    listen(platform::PointerEvent::CLICK, [this] { onTap(); });
}

void ButtonVariante::showNextPreview()
{
    if (!preview_ || !variante) return;
    preview_->setBuffer(variante->miniatura(variante->ProssimaVariante()));
}

void ButtonVariante::onTap()
{
    // Like every button of the item menu, silent while a message box is open.
    if (!variante || MessageBox::istanzeAttive() > 0) return;
    variante->setVariante(variante->ProssimaVariante());
    showNextPreview();
}

void ButtonVariante::Dispose()
{
    for (const auto& [type, id] : listeners_) removeEventListener(type, id);
    listeners_.clear();
    variante.reset();
    if (preview_) {
        preview_->setBuffer(nullptr);  // the picture stays with its group
        if (icona_ && icona_->contains(preview_.get())) icona_->removeChild(preview_.get());
        preview_.reset();
    }
}

void ButtonVariante::menuSeams(MenuOggettoSeams& seams)
{
    seams.makeVariantButton = [](const std::shared_ptr<Code::VariantePuppet>& group) -> platform::DisplayObjectPtr {
        return create(group);
    };
    seams.disposeVariantButton = [](platform::DisplayObject& node) {
        if (auto* button = dynamic_cast<ButtonVariante*>(&node)) button->Dispose();
    };
}

}  // namespace Components
