#include "Components/ButtonVariante.h"

#include "Code/VariantePuppet.h"
#include "Components/MenuOggettoSeams.h"
#include "Components/MessageBox.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/DisplayEvents.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

namespace Components {

namespace {
const QString kGroup = QStringLiteral("ButtonVariante");
// The face's tile (docs/ui-clips.md): a 72-unit square from 4 with corner 22
// and a 4-unit outline, so its inside runs from 6 to 74 with corner 20.
constexpr double kInsideFrom = 6, kInsideSide = 68, kInsideCorner = 20;
}  // namespace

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
        preview_->setPosition(kInsideFrom, kInsideFrom);
        icona_->addChild(preview_);
    }
    showNextPreview();

    // The button is the target of every press on it.
    setMouseChildren(false);
    const auto guard = lifetime_.weak();
    const auto listen = [&](const QString& type, std::function<void()> action) {
        listeners_.emplace_back(type, addEventListener(
                                          type, [action](platform::Event&) { action(); }, 0, guard));
    };
    listen(platform::PointerEvent::MOUSE_DOWN, [this] { face_->gotoAndStop(kFramePressed); });
    listen(platform::PointerEvent::MOUSE_UP, [this] { face_->gotoAndStop(kFrameUp); });
    listen(platform::PointerEvent::MOUSE_OUT, [this] { face_->gotoAndStop(kFrameUp); });
    listen(platform::PointerEvent::CLICK, [this] { onTap(); });
    // On a stage the menu has given the button its size: the preview is drawn
    // for it, and again after every release there, which may end a pose.
    listen(platform::DisplayEvents::ADDED_TO_STAGE, [this, guard] {
        showNextPreview();
        // Listened to once per stage; the guard quiets it when the button goes.
        platform::Stage* on = stage();
        if (!on || on == listenedStage_) return;
        listenedStage_ = on;
        on->addEventListener(
            platform::PointerEvent::MOUSE_UP, [this](platform::Event&) { showNextPreview(); }, -1, guard);
        on->addEventListener(
            platform::PointerEvent::MOUSE_DOWN, [this](platform::Event&) { restoreHandles(); }, 1, guard);
    });
}

QRectF ButtonVariante::previewArea() { return QRectF(kInsideFrom, kInsideFrom, kInsideSide, kInsideSide); }

platform::PixelBufferPtr ButtonVariante::drawPreview(Code::VariantePuppet& group, int variante, int pixels)
{
    platform::PixelBufferPtr picture = group.drawPreview(variante, pixels);
    if (!picture) return nullptr;
    // The tile's rounded corners cut off: nothing shows past its outline.
    const double k = pixels / kInsideSide;
    QPainterPath inside;
    inside.addRoundedRect(QRectF(0, 0, pixels, pixels), kInsideCorner * k, kInsideCorner * k);
    QPainter p(&picture->mutableImage());
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillPath(inside, Qt::black);
    p.end();
    picture->touch();
    return picture;
}

int ButtonVariante::previewPixels() const
{
    const double k = QLineF(face_->localToGlobal(QPointF(0, 0)), face_->localToGlobal(QPointF(1, 0))).length();
    return std::max(1, static_cast<int>(std::lround(kInsideSide * k)));
}

void ButtonVariante::showNextPreview()
{
    if (!preview_ || !variante) return;
    const int pixels = previewPixels();
    platform::PixelBufferPtr picture = drawPreview(*variante, variante->ProssimaVariante(), pixels);
    preview_->setBuffer(picture);
    preview_->setScale(kInsideSide / pixels);
    freePicture();
    picture_ = std::move(picture);
}

void ButtonVariante::freePicture()
{
    if (picture_ && picture_ != preview_->buffer()) picture_->dispose();
    picture_.reset();
}

void ButtonVariante::onTap()
{
    // Like every button of the item menu, silent while a message box is open.
    if (!variante || MessageBox::istanzeAttive() > 0) return;
    variante->setVariante(variante->ProssimaVariante());
    showNextPreview();
    uncoverSwitchedParts();
}

void ButtonVariante::uncoverSwitchedParts()
{
    restoreHandles();
    QRectF parts;
    for (const platform::ClipPtr& part : variante->partiCoinvolte) parts = parts.united(part->getBounds(nullptr));
    if (parts.isEmpty()) return;
    for (const auto& weak : variante->hiddenInPreviews) {
        const auto handle = weak.lock();
        if (!handle || !handle->visible() || handle->alpha() <= 0) continue;
        if (!handle->getBounds(nullptr).intersects(parts)) continue;
        handle->setAlpha(0);
        steppedAside_.push_back(handle);
    }
}

void ButtonVariante::restoreHandles()
{
    for (const auto& weak : steppedAside_)
        if (const auto handle = weak.lock()) handle->setAlpha(1);
    steppedAside_.clear();
}

void ButtonVariante::Dispose()
{
    for (const auto& [type, id] : listeners_) removeEventListener(type, id);
    listeners_.clear();
    restoreHandles();
    variante.reset();  // the stage's listeners now do nothing
    if (preview_) {
        preview_->setBuffer(nullptr);
        if (picture_) picture_->dispose();
        picture_.reset();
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
