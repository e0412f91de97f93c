// The custom-puppet editor's top row (Back or Cancel, Next or OK, the step's
// caption and instruction between them), where every step's controls lie,
// and which of them each step shows.
#include "views/photo/NewPuppetView.h"

#include "Code/TastoManager.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"
#include "platform/widgets/Label.h"
#include "views/photo/NewPuppetAccessories.h"

namespace views {

namespace {
QString stepTitle(int passo)
{
    switch (passo) {
    case 1: return QN::ML::Msg(301, QStringLiteral("Posiziona la foto"));
    case 2: return QN::ML::Msg(302, QStringLiteral("Ritaglia il viso"));
    case 3: return QN::ML::Msg(303, QStringLiteral("Scegli il corpo"));
    case 4: return QN::ML::Msg(304, QStringLiteral("Sistema la testa"));
    case 5: return QN::ML::Msg(305, QStringLiteral("Aggiungi gli accessori"));
    default: return QN::ML::Msg(306, QStringLiteral("Prova e salva"));
    }
}

QString stepInstruction(int passo)
{
    switch (passo) {
    case 1:
        return QN::ML::Msg(311,
                           QStringLiteral("Trascina, ingrandisci e ruota la foto finché il viso riempie la sagoma."));
    case 2: return QN::ML::Msg(312, QStringLiteral("Trascina i punti gialli sul contorno del viso."));
    case 3: return QN::ML::Msg(313, QStringLiteral("Tocca due volte un corpo per sceglierlo."));
    case 4: return QN::ML::Msg(314, QStringLiteral("Sposta e ingrandisci il viso sulla testa."));
    case 5: return QN::ML::Msg(315, QStringLiteral("Tocca un accessorio per metterlo, poi trascinalo."));
    default: return QN::ML::Msg(316, QStringLiteral("Muovi braccia e gambe, poi salva con Ok."));
    }
}
}  // namespace

std::shared_ptr<Code::TastoManager> NewPuppetView::stepButton(const QString& face)
{
    // The faces are opaque tiles: press feedback by tint, no box behind.
    auto t = Code::TastoManager::create(QString(), face, false);
    t->completeCreation();
    t->setScale(scalaIcone_);
    addChild(t);
    return t;
}

void NewPuppetView::makeStepButtons()
{
    const auto guard = lifetime_.weak();
    btCancel_ = stepButton(QStringLiteral("flBtCancel"));
    btBack_ = stepButton(QStringLiteral("flBtBack"));
    btNext_ = stepButton(QStringLiteral("flBtNext"));
    btOk_ = stepButton(QStringLiteral("flBtOk"));
    for (const auto& b : {btCancel_, btBack_})
        b->addEventListener(
            platform::PointerEvent::CLICK, [this](platform::Event&) { Back(); }, 0, guard);
    for (const auto& b : {btNext_, btOk_})
        b->addEventListener(
            platform::PointerEvent::CLICK, [this](platform::Event&) { Next(); }, 0, guard);
}

void NewPuppetView::makeCaptions()
{
    caption_ = platform::Label::create();
    platform::TextFormat title;
    title.size = 30 * scalaIcone_;
    title.bold = true;
    title.color = platform::kInk;
    title.align = platform::TextAlign::Center;
    caption_->setFormat(title);
    addChild(caption_);
    instruction_ = platform::Label::create();
    platform::TextFormat hint = title;
    hint.size = 20 * scalaIcone_;
    hint.bold = false;
    hint.color = 0x5A4A3A;
    instruction_->setFormat(hint);
    instruction_->setWordWrap(true);
    addChild(instruction_);
}

void NewPuppetView::placeControls()
{
    layout_ = [&] {
        // Controls follow the present screen; the box and the grid keep
        // their set-up places (their frames are drawn once).
        auto now = NewPuppetLayout::compute(screenSize(), scalaIcone_);
        now.box = layout_.box;
        now.gridFrame = layout_.gridFrame;
        now.gridArea = layout_.gridArea;
        return now;
    }();
    const auto place = [](const std::shared_ptr<Code::TastoManager>& b, const QRectF& r) {
        if (b) b->setPosition(r.left(), r.top());
    };
    place(btCancel_, layout_.backButton);
    place(btBack_, layout_.backButton);
    place(btNext_, layout_.nextButton);
    place(btOk_, layout_.nextButton);
    faceCut_->placeToggle(layout_.symmetryToggle.topLeft());
    photo_->placeNudgeBox(layout_.nudgeBoxScale, layout_.nudgeBox.topLeft());
    placeCaption();
    head_->place();
    body_->place();
    if (accessories_) accessories_->place();
}

void NewPuppetView::fitText(platform::Label& label, const QString& text, double size, int lines)
{
    // The house size at the icon scale, smaller when the text would not
    // fit its box in that many lines (a long caption on a narrow phone).
    platform::TextFormat f = label.format();
    f.size = size * scalaIcone_;
    label.setFormat(f);
    label.setText(text);
    // One line: shrink to the width; wrapped lines: shrink until they fit
    // the height (a few steps: the wrapping changes with the size).
    const auto tooBig = [&] {
        return lines == 1 ? label.textWidth() > label.layoutWidth() : label.textHeight() > label.layoutHeight();
    };
    for (int i = 0; i < 12 && tooBig(); ++i) {
        f.size *= 0.92;
        label.setFormat(f);
    }
}

void NewPuppetView::placeCaption()
{
    // Between Back and Next; in step 2 the symmetry toggle takes its place first.
    QRectF c = layout_.captionArea;
    if (passo_ != 2) c.setLeft(layout_.backButton.right() + NewPuppetLayout::kMargin);
    caption_->setLayoutSize(c.width(), c.height() * 0.45);
    caption_->setPosition(c.left(), c.top());
    instruction_->setLayoutSize(c.width(), c.height() * 0.55);
    instruction_->setPosition(c.left(), c.top() + c.height() * 0.45);
}

void NewPuppetView::showStepControls()
{
    if (!initialised_) return;
    const int n = passo_;
    btCancel_->setVisible(n == 1);
    btBack_->setVisible(n >= 2);
    btNext_->setVisible(n <= 5);
    btOk_->setVisible(n == 6);
    photo_->show(n == 1);
    faceCut_->show(n == 2);
    box_.showForStep(n);
    placeCaption();
    fitText(*caption_, QN::ML::Msg(300, QStringLiteral("Passo #P1# di 6: #P2#"), {n, stepTitle(n)}), 30, 1);
    fitText(*instruction_, stepInstruction(n), 20, 2);
    body_->show(n == 3);
    head_->show(n == 4);
    // Next at step 3 needs a body.
    btNext_->setEnabled(n != 3 || body_->hasSelection());
    btNext_->setAlpha(btNext_->enabled() ? 1 : 0.4);
    if (accessories_) accessories_->show(n == 5);
}

}  // namespace views
