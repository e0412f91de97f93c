/*
 * Makes or adopts a button face and switches a highlight on it as the pointer presses and leaves.
 * The constructor only makes the face; the listeners, caption and box wait for `completeCreation`,
 * which takes effect once. If there is no child by then, feedback stays off and the highlight
 * methods do nothing.
 */
#include "Code/TastoManager.h"

#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"

#include <exception>

namespace Code {

namespace {

const QString kGroup = QStringLiteral("TastoManager");

// A clip is asked for a descendant, any other container for a child of its own. A null face gives
// null.
platform::DisplayObjectPtr captionField(const platform::DisplayObjectPtr& face)
{
    if (auto clip = std::dynamic_pointer_cast<platform::Clip>(face))
        return clip->findDescendant(QStringLiteral("titolo"));
    if (auto box = std::dynamic_pointer_cast<platform::DisplayContainer>(face))
        return box->getChildByName(QStringLiteral("titolo"));
    return nullptr;
}

}  // namespace

TastoManager::TastoManager(const QString& caption, const QString& classeBottone, bool creaBox)
    : caption_(caption), classeBottone_(classeBottone), creaBox_(creaBox)
{
    if (!classeBottone_.isEmpty()) {
        try {
            bottone_ = platform::ClipLibrary::instance().create(classeBottone_);
            auto holder = platform::DisplayContainer::create();
            holder->addChild(bottone_);
            addChild(holder);
        } catch (const std::exception& e) {
            QN::QNLog::Log(QStringLiteral("Button face \"%1\" cannot be made: %2").arg(classeBottone_, e.what()),
                           QN::QNLog::ERRORE, kGroup);
            // The wrapper stays usable: a child added before completion can still become the face.
            bottone_.reset();
        }
    }
    // The lambda holds a bare `this`; the guard keeps it from running once the wrapper is gone.
    platform::Runtime::instance().callLater([this] { completeCreation(); }, lifetime_.weak());
}

void TastoManager::completeCreation()
{
    // When the owner completes early, the deferred call still comes; without this check it would
    // add the listeners twice.
    if (creationComplete_) return;
    creationComplete_ = true;
    setMouseChildren(false);
    if (numChildren() == 0) return;  // nothing to give feedback on
    // Must happen before `makeBox`, which puts the box at index 0.
    if (!bottone_) bottone_ = getChildAt(0);
    feedbackOn_ = true;

    const auto guard = lifetime_.weak();
    addEventListener(
        platform::PointerEvent::MOUSE_DOWN, [this](platform::Event&) { showHighlight(); }, 0, guard);
    addEventListener(
        platform::PointerEvent::MOUSE_UP, [this](platform::Event&) { hideHighlight(); }, 0, guard);
    // A pointer that slides off while pressed may be released elsewhere, so leaving must also
    // clear the highlight.
    addEventListener(
        platform::PointerEvent::MOUSE_OUT, [this](platform::Event&) { hideHighlight(); }, 0, guard);

    applyCaption();
    if (creaBox_) makeBox();
}

void TastoManager::applyCaption()
{
    if (caption_.isEmpty()) return;
    auto field = std::dynamic_pointer_cast<platform::TextField>(captionField(bottone_));
    if (!field) return;
    // A face's caption sits in the middle of its well, in balanced lines.
    field->setFit(platform::captionFit(field->format(), true));
    field->setText(captionUppercase_ ? platform::toUpperText(caption_) : caption_);
}

void TastoManager::makeBox()
{
    // The box keeps the face's size of this moment.
    rect_ = platform::Shape::create();
    rect_->graphics().beginFill(kHighlightColour, 1.0);
    // `drawRoundRect` takes diameters, so the default radius of 25 is passed as 50.
    const double diameter = 2.0 * boxCornerRadius_;
    rect_->graphics().drawRoundRect(0, 0, bottone_->width(), bottone_->height(), diameter, diameter);
    rect_->graphics().endFill();
    rect_->setVisible(false);
    addChildAt(rect_, 0);
}

void TastoManager::setEnabled(bool v)
{
    enabled_ = v;
    setMouseEnabled(v);
    // With pointer input off no release would arrive to clear a highlight that is showing.
    if (!v) hideHighlight();
}

void TastoManager::showHighlight()
{
    if (!feedbackOn_ || !enabled_) return;
    highlighted_ = true;
    if (rect_) rect_->setVisible(true);
    else bottone_->setColorTransform(pressedTint());
}

void TastoManager::hideHighlight()
{
    // Also covers calls before completion, when `bottone_` may still be null.
    if (!feedbackOn_) return;
    highlighted_ = false;
    if (rect_) rect_->setVisible(false);
    else bottone_->setColorTransform(platform::ColorTransform());
}

}  // namespace Code
