#pragma once
// An editable multi-line text area on the display list. It is a model (text,
// selection, focus) that works anywhere; when its stage is shown by a host
// window, a native Qt text edit lies over the area's stage rectangle and
// takes the typing (platform/host/TextAreaOverlay.h). The native edit
// follows the area once per frame: position, scale, font size and
// visibility (hidden whenever the area or an ancestor is hidden or off stage).
//
// Change notices (CHANGE) are sent for the user's edits only: typing in the
// native edit, or `userReplaceSelection`, which stands for a keystroke or a
// paste where no native edit exists. `setText` never sends one.
//
// What the user types or pastes keeps only the characters a file can hold
// (XML 1.0: no other control characters, no U+FFFE or U+FFFF), and, with a
// `maxChars` limit, no more than that many: the end of an insertion that
// does not fit is dropped and `lastEditWasCut()` says so.
//
// Indices are UTF-16 positions in `text()`, as QString counts them.
#include "platform/Lifetime.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <memory>

class QPlainTextEdit;

namespace platform {

class TextAreaOverlay;

class TextArea : public DisplayObject {
public:
    static inline const QString CHANGE = QStringLiteral("change");

    TextArea();
    ~TextArea() override;
    static std::shared_ptr<TextArea> create() { return std::make_shared<TextArea>(); }

    // Box, in the area's own units.
    double fieldWidth() const { return boxWidth_; }
    double fieldHeight() const { return boxHeight_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    const TextFormat& format() const { return look_.format(); }
    void setFormat(const TextFormat& format);

    bool editable() const { return editable_; }
    void setEditable(bool v);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v);
    // UTF-16 units the user may bring the text to; 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = std::max(n, 0); }
    // The last user edit lost characters to maxChars.
    bool lastEditWasCut() const { return lastEditCut_; }

    // Text -------------------------------------------------------------------
    const QString& text() const { return text_; }
    // Programmatic: no change notice; the caret goes to the end.
    void setText(const QString& text);
    // A user edit: the selection becomes `typed`, the caret follows it, and a
    // change notice goes out. Ignored (false) when the area is not editable.
    bool userReplaceSelection(const QString& typed);

    // Selection: begin <= end; begin == end is a caret.
    int selectionBeginIndex() const { return selBegin_; }
    int selectionEndIndex() const { return selEnd_; }
    QString selectedText() const { return text_.mid(selBegin_, selEnd_ - selBegin_); }
    // Clamped into the text; ignored when the area is not selectable.
    void setSelection(int begin, int end);
    void selectAll() { setSelection(0, static_cast<int>(text_.size())); }

    // Focus: the native edit is asked for the keyboard focus. Returns whether
    // the area holds it now; a window that is not active (a headless run)
    // keeps the request and gives the focus when it becomes active. Without
    // a native edit the model keeps its own flag and the answer is true.
    bool assignFocus();
    bool hasFocus() const;
    void releaseFocus();

    // The native edit, when one exists (tests and tools).
    QPlainTextEdit* nativeEditor() const;
    // Makes or updates the native edit now instead of at the next frame.
    void syncNative();

    // Display ------------------------------------------------------------------
    bool isInteractive() const override { return true; }
    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;

    // Whether the area and all its ancestors are visible and it is on a stage.
    bool isShownOnStage() const;

private:
    friend class TextAreaOverlay;
    // From the native edit.
    void nativeTextEdited(const QString& text, int selBegin, int selEnd);
    void nativeSelectionMoved(int selBegin, int selEnd);
    void sendChange();
    // `edited` (with the caret at `caret`) as the area accepts it from the user.
    QString acceptEdit(const QString& edited, int& caret);

    QString text_;
    int selBegin_ = 0, selEnd_ = 0;
    double boxWidth_ = 100, boxHeight_ = 100;
    bool editable_ = true, selectable_ = true;
    bool modelFocus_ = false;
    int maxChars_ = 0;
    bool lastEditCut_ = false;
    TextField look_;  // draws the text where no native edit shows it
    std::unique_ptr<TextAreaOverlay> overlay_;
    Lifetime lifetime_;
};

using TextAreaPtr = std::shared_ptr<TextArea>;

}  // namespace platform
