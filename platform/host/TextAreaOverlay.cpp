/*
 * Keeps a native text editor lined up with a text area on the stage and carries text and selection
 * between the two. `attach` finds the host window by its stage; `update` then copies place, font,
 * colour and options to the widget, while the push methods copy text and selection. Widget signals
 * return through `userEdited` and `cursorMoved`, which stay silent while `pushing_` is set, so a
 * push does not echo. Both the window and the widget are held by guarded pointers, because Qt may
 * delete them first.
 */
#include "platform/host/TextAreaOverlay.h"

#include "platform/text/FontLibrary.h"
#include "platform/text/TextArea.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace platform {

namespace {

// Sets a flag for the length of a scope.
struct FlagScope {
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    // Clears the flag instead of restoring it, so an inner scope on the same flag also ends the
    // outer one's protection.
    ~FlagScope() { flag = false; }
    bool& flag;
};

double unitsToPixels(const TextArea& area)
{
    const QTransform m = area.concatenatedTransform();
    // The root of the area factor gives one scale for both directions: 2 across and 8 down give 4.
    // Rotation does not alter it, and `abs` allows for mirroring.
    return std::sqrt(std::abs(m.determinant()));
}

}  // namespace

HostWindow* TextAreaOverlay::hostFor(const Stage* stage)
{
    // Widgets exist only under a QApplication; with a plainer application object or none there is
    // no host to find.
    if (!stage || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* host = dynamic_cast<HostWindow*>(w); host && host->stage().get() == stage) return host;
    return nullptr;
}

std::unique_ptr<TextAreaOverlay> TextAreaOverlay::attach(TextArea& area)
{
    HostWindow* host = hostFor(area.stage());
    if (!host) return nullptr;
    return std::make_unique<TextAreaOverlay>(area, *host);
}

TextAreaOverlay::TextAreaOverlay(TextArea& area, HostWindow& host) : area_(area), host_(&host)
{
    auto* edit = new QPlainTextEdit(&host);
    edit_ = edit;
    edit->setFrameShape(QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setFocusPolicy(Qt::StrongFocus);
    // The area's box is drawn by the stage below; the edit shows only text.
    edit->setAutoFillBackground(false);
    edit->viewport()->setAutoFillBackground(false);
    // With `edit` as context the connections end with the widget, and the destructor deletes the
    // widget, so `this` is not called after the overlay is gone.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { userEdited(); });
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, [this] { cursorMoved(); });
    QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, [this] { cursorMoved(); });
    // The signals are already connected here; the flag set inside keeps the first text from being
    // reported as a user's edit.
    pushText();
    update();
}

// The pointer is null if the host window has already deleted its child, and deleting null does
// nothing.
TextAreaOverlay::~TextAreaOverlay() { delete edit_.data(); }

bool TextAreaOverlay::update()
{
    if (!edit_ || !host_) return false;
    const bool shown = area_.isShownOnStage();
    if (shown) {
        // Stage pixels are the device's; the window shows them scaled.
        const QTransform toWidget = host_->deviceToWidget();
        // The font needs both scales: an area at 1.5 in a window at 0.5 shows size 24 as 18
        // pixels.
        const double scale = unitsToPixels(area_) * std::sqrt(std::abs(toWidget.determinant()));
        const QRectF r = area_.concatenatedTransform().mapRect(QRectF(0, 0, area_.fieldWidth(), area_.fieldHeight()));
        // Rounds outwards to whole pixels, so no edge of the area is cut off.
        const QRect geometry = toWidget.mapRect(r).toAlignedRect();
        if (edit_->geometry() != geometry) edit_->setGeometry(geometry);

        const TextFormat& f = area_.format();
        QFont font(FontLibrary::resolveFamily(f.font));
        // Qt refuses a pixel size of zero or less, hence the floor of 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * scale))));
        font.setBold(f.bold);
        font.setItalic(f.italic);
        if (edit_->font() != font) edit_->setFont(font);
        const double margin = TextField::kGutter * scale;
        if (edit_->document()->documentMargin() != margin) edit_->document()->setDocumentMargin(margin);

        QPalette pal = edit_->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, QColor::fromRgb(f.color & 0xFFFFFF));
        if (pal != edit_->palette()) edit_->setPalette(pal);

        Qt::TextInteractionFlags flags = Qt::NoTextInteraction;
        if (area_.selectable()) flags |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
        if (area_.editable()) flags |= Qt::TextEditable | Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
        edit_->setReadOnly(!area_.editable());
        // Must follow `setReadOnly`, which installs interaction flags of its own; this replaces
        // them with the area's choice.
        if (edit_->textInteractionFlags() != flags) edit_->setTextInteractionFlags(flags);
    }
    // Asks about visibility relative to the host, so a hidden window does not make a shown editor
    // look hidden.
    if (edit_->isVisibleTo(host_) != shown) edit_->setVisible(shown);
    return true;
}

void TextAreaOverlay::pushText()
{
    if (!edit_) return;
    FlagScope scope(pushing_);
    // Setting equal text again would still reset the cursor and the undo history.
    if (edit_->toPlainText() != area_.text()) edit_->setPlainText(area_.text());
    // Comes last because its own scope clears `pushing_` on return.
    pushSelection();
}

void TextAreaOverlay::pushSelection()
{
    if (!edit_) return;
    FlagScope scope(pushing_);
    QTextCursor c = edit_->textCursor();
    c.setPosition(area_.selectionBeginIndex());
    // Keeping the anchor selects from the begin index to here, with the caret at the end index;
    // equal indices leave just a caret. `c` is a copy, so it takes effect only once set back.
    c.setPosition(area_.selectionEndIndex(), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}

bool TextAreaOverlay::requestFocus()
{
    if (!edit_) return false;
    edit_->setFocus(Qt::OtherFocusReason);
    // Reports what really happened: the focus may not arrive, for instance while the window is
    // inactive.
    return edit_->hasFocus();
}

bool TextAreaOverlay::hasFocus() const { return edit_ && edit_->hasFocus(); }

void TextAreaOverlay::dropFocus()
{
    // Focus moves only if the editor holds it, so another widget's focus is left alone.
    if (edit_ && edit_->hasFocus() && host_) host_->setFocus(Qt::OtherFocusReason);
}

bool TextAreaOverlay::isShowing() const { return edit_ && host_ && edit_->isVisibleTo(host_); }

void TextAreaOverlay::userEdited()
{
    if (pushing_ || !edit_) return;
    const QTextCursor c = edit_->textCursor();
    // Sends the whole text, not a difference, with the selection ordered start before end.
    area_.nativeTextEdited(edit_->toPlainText(), c.selectionStart(), c.selectionEnd());
}

void TextAreaOverlay::cursorMoved()
{
    if (pushing_ || !edit_) return;
    const QTextCursor c = edit_->textCursor();
    area_.nativeSelectionMoved(c.selectionStart(), c.selectionEnd());
}

}  // namespace platform
