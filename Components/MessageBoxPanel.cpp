/*
 * Builds the visible panel from a library clip, or draws it in code when the clip is missing or
 * lacks a needed part. Either way the constructor ends with the icon place, text field and button
 * row set, and the setters rely on that without checking. It also records the row's size and the
 * starting letter size, which later calls to setText and setButtons measure against. Each setter
 * can be called again and replaces what it placed before.
 */
#include "Components/MessageBoxPanel.h"

#include "Code/TastoManager.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/text/TextField.h"
#include "platform/widgets/Ink.h"

#include <exception>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("MessageBox");
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 72;
constexpr double kMinFontSize = 16;
using platform::kInk;

platform::ClipPtr makeClip(const QString& className)
{
    // Creation reports failure by throwing; turning that into null lets each caller pick its own
    // fallback, so a missing clip does not stop the box from opening.
    try {
        return platform::ClipLibrary::instance().create(className);
    } catch (const std::exception& e) {
        QN::QNLog::Log(QStringLiteral("Message box: clip \"%1\" cannot be made (%2); drawing a plain one")
                           .arg(className, e.what()),
                       QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
}

std::shared_ptr<platform::TextField> makeField(const QString& name, double x, double y, double w, double h, double size,
                                               bool bold, platform::TextAlign align)
{
    auto field = platform::TextField::create();
    field->setName(name);
    field->setPosition(x, y);
    field->setWidth(w);
    field->setHeight(h);
    platform::TextFormat f;
    f.font = QStringLiteral("comic");
    f.size = size;
    f.bold = bold;
    f.color = kInk;
    f.align = align;
    field->setFormat(f);
    return field;
}

// A plain button face: a rounded yellow tile with a centred caption field.
platform::DisplayContainerPtr plainButtonFace()
{
    auto face = platform::DisplayContainer::create();
    auto& g = face->graphics();
    g.lineStyle(4, kInk);
    g.beginFill(0xFFD23F);
    g.drawRoundRect(4, 4, kButtonWidth - 8, kButtonHeight - 10, 62, 62);
    g.endFill();
    auto field = makeField(QStringLiteral("titolo"), 10, 14, 160, 40, 30, true, platform::TextAlign::Center);
    face->addChild(field);
    return face;
}

}  // namespace

MessageBoxPanel::MessageBoxPanel()
{
    auto clip = makeClip(PANEL_CLASS);
    if (clip) {
        iconPlace_ =
            std::dynamic_pointer_cast<platform::DisplayContainer>(clip->findDescendant(QStringLiteral("imgIcon")));
        text_ = std::dynamic_pointer_cast<platform::TextField>(clip->findDescendant(QStringLiteral("testo")));
        buttonRow_ =
            std::dynamic_pointer_cast<platform::DisplayContainer>(clip->findDescendant(QStringLiteral("areaBottoni")));
        // All three parts are needed, since the setters use them unchecked. The clip joins the
        // tree only after this test, so a rejected one is not left lying under the plain panel.
        if (iconPlace_ && text_ && buttonRow_) {
            addChild(clip);
            // Measured before any button is added and then kept, so every later button set is
            // centred against the same row.
            rowWidth_ = buttonRow_->width();
            rowHeight_ = buttonRow_->height();
            baseFontSize_ = text_->format().size;
        } else {
            QN::QNLog::Log(
                QStringLiteral("Message box: clip \"%1\" lacks imgIcon, testo or areaBottoni; drawing a plain one")
                    .arg(PANEL_CLASS),
                QN::QNLog::ERRORE, kGroup);
            clip.reset();
        }
    }
    // Reached both when no clip could be made and when one was rejected above; buildPlain then
    // overwrites any part pointers already taken from the rejected clip.
    if (!clip) buildPlain();
    text_->setMouseEnabled(false);
    text_->setMultiline(true);
    text_->setWordWrap(true);
}

void MessageBoxPanel::buildPlain()
{
    auto& g = graphics();
    g.clear();
    g.lineStyle(4, kInk);
    g.beginFill(0xFFF8EA);
    g.drawRoundRect(2, 2, kDesignWidth - 4, kDesignHeight - 4, 68, 68);
    g.endFill();
    iconPlace_ = platform::DisplayContainer::create();
    iconPlace_->setName(QStringLiteral("imgIcon"));
    iconPlace_->setPosition(36, 44);
    addChild(iconPlace_);
    text_ = makeField(QStringLiteral("testo"), 176, 40, 388, 220, 30, false, platform::TextAlign::Left);
    addChild(text_);
    buttonRow_ = platform::DisplayContainer::create();
    buttonRow_->setName(QStringLiteral("areaBottoni"));
    buttonRow_->setPosition(20, 282);
    addChild(buttonRow_);
    // The row is still empty here, so its size is given in numbers: 600 less 20 on either side
    // leaves 560.
    rowWidth_ = kDesignWidth - 40;
    rowHeight_ = kButtonHeight;
    baseFontSize_ = 30;
}

void MessageBoxPanel::setIcon(const QString& iconClass)
{
    // The old icon goes first, so an empty class or a failed clip leaves the place bare and not
    // showing the previous kind.
    if (icon_) iconPlace_->removeChild(icon_.get());
    icon_.reset();
    if (iconClass.isEmpty()) return;
    if (auto clip = makeClip(iconClass)) {
        icon_ = clip;
        iconPlace_->addChild(icon_);
    }
}

void MessageBoxPanel::setText(const QString& text)
{
    text_->setText(text);
    // Long texts get smaller lettering rather than spilling over the buttons.
    platform::TextFormat f = text_->format();
    // Start again from the full size; otherwise a short text set after a long one would keep the
    // reduced lettering.
    f.size = baseFontSize_;
    text_->setFormat(f);
    const double room = text_->fieldHeight() - 2 * platform::TextField::kGutter;
    // Shrinks by 2 until the text fits or the size reaches 16. From 30 that is at most seven
    // steps; an odd size such as 17 goes to 16, not 15. Text still too tall at 16 stays at 16.
    while (text_->textHeight() > room && f.size > kMinFontSize) {
        f.size = std::max(kMinFontSize, f.size - 2);
        text_->setFormat(f);
    }
}

std::shared_ptr<Code::TastoManager> MessageBoxPanel::makeButton(const QString& caption)
{
    // Without highlight box: the yellow face itself is tinted while pressed.
    auto button = Code::TastoManager::create(caption, BUTTON_CLASS, false);
    // No face came from the button clip, so the drawn one is put in before the button completes
    // its creation.
    if (!button->bottone()) button->addChild(plainButtonFace());
    button->completeCreation();
    return button;
}

void MessageBoxPanel::setButtons(const QStringList& captions)
{
    for (auto& b : buttons_)
        if (b) buttonRow_->removeChild(b.get()), b.reset();
    const int shown = std::min<int>(3, captions.size());
    double total = 0;
    for (int i = 0; i < 3; ++i) {
        // All three buttons are made even when fewer are shown, so button(0) to button(2) are not
        // null after this call. The spare ones get an empty caption, stay out of the row and add
        // nothing to the total.
        buttons_[i] = makeButton(i < shown ? captions[i] : QString());
        buttons_[i]->setName(QStringLiteral("bt%1").arg(i + 1));
        buttons_[i]->setVisible(i < shown);
        if (i < shown) total += buttons_[i]->width();
    }
    // There is one gap fewer than buttons, and the max keeps an empty list from giving a negative
    // width. Two buttons measuring 180 make 370, so in a row of 560 the first starts at 95 and the
    // second at 285.
    total += kButtonGap * std::max(0, shown - 1);
    double x = (rowWidth_ - total) / 2;
    for (int i = 0; i < shown; ++i) {
        auto& b = buttons_[i];
        // Place by the drawn extent, which need not start at the face's origin.
        const QRectF drawn = b->getBounds(b.get());
        // Subtracting the drawn left and top puts the visible edge on x: a face drawn from 2
        // onwards is placed at 93 to appear at 95.
        b->setPosition(x - drawn.left(), (rowHeight_ - drawn.height()) / 2 - drawn.top());
        buttonRow_->addChild(b);
        x += b->width() + kButtonGap;
    }
}

std::shared_ptr<Code::TastoManager> MessageBoxPanel::button(int index) const
{
    // Null for an index outside 0 to 2, and also before setButtons has run.
    return index >= 0 && index < 3 ? buttons_[index] : nullptr;
}

}  // namespace Components
