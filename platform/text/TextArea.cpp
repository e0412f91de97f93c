/*
 * Holds text, selection and focus as a model and keeps two views of it in step: the field that
 * paints it and, while a host window shows the stage, the native overlay. Changes made in code go
 * to the model first and are then pushed to the overlay; typing in the native edit comes back
 * through nativeTextEdited. Both kinds of user edit pass through acceptEdit and finish with
 * sendChange. syncNative creates and drops the overlay, once per frame or at once when focus is
 * assigned.
 */
#include "platform/text/TextArea.h"

#include "platform/Runtime.h"
#include "platform/display/DisplayContainer.h"
#include "platform/host/TextAreaOverlay.h"
#include "platform/xml/XmlChars.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace platform {

TextArea::TextArea()
{
    look_.setMultiline(true);
    look_.setWordWrap(true);
    look_.setWidth(boxWidth_);
    look_.setHeight(boxHeight_);
    // The native edit follows the area once per frame, after the frame's work.
    Runtime::instance().onExitFrame([this] { syncNative(); }, lifetime_.weak());
}

TextArea::~TextArea() = default;

void TextArea::setWidth(double w)
{
    if (!std::isfinite(w) || w < 0 || w == boxWidth_) return;
    boxWidth_ = w;
    look_.setWidth(w);
    changed();
}

void TextArea::setHeight(double h)
{
    if (!std::isfinite(h) || h < 0 || h == boxHeight_) return;
    boxHeight_ = h;
    look_.setHeight(h);
    changed();
}

void TextArea::setFormat(const TextFormat& format)
{
    look_.setFormat(format);
    if (overlay_) overlay_->update();
    changed();
}

void TextArea::setEditable(bool v)
{
    editable_ = v;
    if (overlay_) overlay_->update();
}

void TextArea::setSelectable(bool v)
{
    selectable_ = v;
    if (!v) selBegin_ = selEnd_ = static_cast<int>(text_.size());
    if (overlay_) overlay_->update();
}

void TextArea::setText(const QString& text)
{
    text_ = text;
    // The selection moves before the push, so its indexes already lie inside the new text when the
    // overlay is told.
    selBegin_ = selEnd_ = static_cast<int>(text_.size());
    look_.setText(text_);
    if (overlay_) overlay_->pushText();
    changed();
}

bool TextArea::userReplaceSelection(const QString& typed)
{
    if (!editable_) return false;
    // This is where the caret would stand if everything typed were kept; acceptEdit corrects it.
    int caret = selBegin_ + static_cast<int>(typed.size());
    text_ = acceptEdit(text_.left(selBegin_) + typed + text_.mid(selEnd_), caret);
    selBegin_ = selEnd_ = caret;
    look_.setText(text_);
    if (overlay_) overlay_->pushText();
    changed();
    sendChange();
    return true;
}

QString TextArea::acceptEdit(const QString& edited, int& caret)
{
    // Characters a file cannot hold go, and the caret moves back past those before it.
    qsizetype droppedBefore = 0;
    // Called for its count alone: how many characters before the caret will go.
    withXmlCharsOnly(edited.left(caret), &droppedBefore);
    QString text = withXmlCharsOnly(edited);
    caret -= static_cast<int>(droppedBefore);
    lastEditCut_ = false;
    if (maxChars_ > 0 && text.size() > maxChars_) {
        // What does not fit is the end of what was just put in before the caret.
        const qsizetype excess = text.size() - maxChars_;
        // With a limit of 5, typing "XYZ" after "ab" in "abcd" gives "abXYZcd" with the caret at
        // 5. The excess is 2, so removal starts at 3 and leaves "abXcd" with the caret at 3.
        qsizetype from = std::max<qsizetype>(caret - excess, 0);
        qsizetype count = excess;
        // A surrogate pair is removed whole at either end of the cut, so the result can be
        // slightly shorter than the limit.
        if (from > 0 && text[from - 1].isHighSurrogate() && text[from].isLowSurrogate()) --from, ++count;
        if (from + count < text.size() && text[from + count].isLowSurrogate()) ++count;
        text.remove(from, count);
        caret = static_cast<int>(from);
        lastEditCut_ = true;
    }
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    return text;
}

void TextArea::setSelection(int begin, int end)
{
    if (!selectable_) return;
    const int n = static_cast<int>(text_.size());
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, 0, n);
    selBegin_ = std::min(begin, end);
    selEnd_ = std::max(begin, end);
    if (overlay_) overlay_->pushSelection();
}

bool TextArea::assignFocus()
{
    // The flag stays set while an overlay exists, so hasFocus still answers true if the overlay is
    // later dropped.
    modelFocus_ = true;
    // Without this, a newly shown area would have no native edit to take the request until the
    // next frame.
    syncNative();
    return overlay_ ? overlay_->requestFocus() : true;
}

bool TextArea::hasFocus() const { return overlay_ ? overlay_->hasFocus() : modelFocus_; }

void TextArea::releaseFocus()
{
    modelFocus_ = false;
    if (overlay_) overlay_->dropFocus();
}

QPlainTextEdit* TextArea::nativeEditor() const { return overlay_ ? overlay_->editor() : nullptr; }

bool TextArea::isShownOnStage() const
{
    if (!stage()) return false;
    for (const DisplayObject* n = this; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

void TextArea::syncNative()
{
    if (!overlay_) {
        // Only creation waits for the area to be shown. An existing overlay is kept while the area
        // is hidden, and its update is still called.
        if (!isShownOnStage()) return;
        overlay_ = TextAreaOverlay::attach(*this);
        if (!overlay_) return;  // no host window shows this stage: a model only
        changed();              // the native edit draws the text from now on
    }
    if (!overlay_->update()) {
        overlay_.reset();  // its host window is gone
        changed();
    }
}

void TextArea::nativeTextEdited(const QString& text, int selBegin, int selEnd)
{
    // Equal text sends no CHANGE, so text that was pushed to the edit and is reported back ends
    // here.
    if (text == text_) {
        nativeSelectionMoved(selBegin, selEnd);
        return;
    }
    int caret = selEnd;
    text_ = acceptEdit(text, caret);
    if (text_ != text) {
        // The edit shows what the area kept, caret where the kept text ends.
        selBegin_ = selEnd_ = caret;
        if (overlay_) overlay_->pushText();
    } else {
        selBegin_ = selBegin;
        selEnd_ = selEnd;
    }
    // The field is kept current even while the native edit covers it, so it can take over painting
    // as soon as the overlay goes.
    look_.setText(text_);
    // Sent last, so a listener finds text and selection settled and may call setText.
    sendChange();
}

void TextArea::nativeSelectionMoved(int selBegin, int selEnd)
{
    selBegin_ = selBegin;
    selEnd_ = selEnd;
}

void TextArea::sendChange()
{
    Event e(CHANGE);
    dispatchEvent(e);
}

void TextArea::addContentBounds(const QTransform& m, bool, QRectF& acc) const
{
    const QRectF r = m.mapRect(QRectF(0, 0, boxWidth_, boxHeight_));
    // A null rectangle means nothing has been gathered yet.
    acc = acc.isNull() ? r : acc.united(r);
}

void TextArea::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const
{
    if (overlay_ && overlay_->isShowing()) return;
    look_.paintContent(painter, ct, ctx);
}

bool TextArea::hitContent(const QPointF& local, double) const
{
    return QRectF(0, 0, boxWidth_, boxHeight_).contains(local);
}

}  // namespace platform
