#pragma once
// The native half of a platform::TextArea: a QPlainTextEdit, child of the
// host window that shows the area's stage, laid over the area's stage
// rectangle. The area owns its overlay; the overlay owns the edit widget
// (deleted with it; should the host window go first, Qt deletes the widget
// and `update` reports it gone).
//
// Text and selection flow both ways: what the area sets is pushed into the
// widget without echo; what the user types comes back to the area as one
// edit per change of the widget's text.
#include "platform/host/HostWindow.h"

#include <QPointer>
#include <memory>

class QPlainTextEdit;

namespace platform {

class TextArea;

class TextAreaOverlay {
public:
    // Null when no host window shows the area's stage.
    static std::unique_ptr<TextAreaOverlay> attach(TextArea& area);
    // The host window showing `stage`, or null.
    static HostWindow* hostFor(const Stage* stage);

    TextAreaOverlay(TextArea& area, HostWindow& host);
    ~TextAreaOverlay();
    TextAreaOverlay(const TextAreaOverlay&) = delete;
    TextAreaOverlay& operator=(const TextAreaOverlay&) = delete;

    // Geometry, font, options and visibility from the area. False when the
    // widget or its host window is gone.
    bool update();
    void pushText();
    void pushSelection();

    bool requestFocus();
    bool hasFocus() const;
    void dropFocus();
    bool isShowing() const;
    QPlainTextEdit* editor() const { return edit_.data(); }

private:
    void userEdited();
    void cursorMoved();

    TextArea& area_;
    QPointer<HostWindow> host_;
    QPointer<QPlainTextEdit> edit_;
    bool pushing_ = false;  // set while the area writes into the widget
};

}  // namespace platform
