#include "views/photo/NewPuppetView.h"

#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/InfoPuppet.h"
#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"
#include "platform/widgets/Label.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/NewPuppetAccessories.h"

#include <cmath>

namespace views {

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");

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
        return QN::ML::Msg(311, QStringLiteral("Trascina, ingrandisci e ruota la foto finché il viso riempie la sagoma."));
    case 2: return QN::ML::Msg(312, QStringLiteral("Trascina i punti gialli sul contorno del viso."));
    case 3: return QN::ML::Msg(313, QStringLiteral("Tocca due volte un corpo per sceglierlo."));
    case 4: return QN::ML::Msg(314, QStringLiteral("Sposta e ingrandisci il viso sulla testa."));
    case 5: return QN::ML::Msg(315, QStringLiteral("Tocca un accessorio per metterlo, poi trascinalo."));
    default: return QN::ML::Msg(316, QStringLiteral("Muovi braccia e gambe, poi salva con Ok."));
    }
}
}  // namespace

QString NewPuppetView::stateOf(int passo)
{
    static const QString states[] = {Posiziona, Ritaglia, ScegliCorpo, PosaTesta, Accessori, Prova};
    return states[std::clamp(passo, 1, 6) - 1];
}

NewPuppetView::NewPuppetView(ScreenData data) : Screen(std::move(data))
{
    setBackgroundColour(0xFFFFFF);
    scalaIcone_ = Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : 1;
    hTastiTop_ = 80 * scalaIcone_ + 20;
    // The photo is taken over: the data no longer holds it.
    photo_ = this->data().object<platform::PixelBuffer>(QStringLiteral("bitmapData"));
    photoWidth_ = static_cast<int>(this->data().number(QStringLiteral("width")));
    photoHeight_ = static_cast<int>(this->data().number(QStringLiteral("height")));
    addEventListener(platform::BackKeyEvent::BACK_KEY, [this](platform::Event& e) { onBackKey(e); }, 0,
                     lifetime_.weak());
}

NewPuppetView::~NewPuppetView()
{
    faceEditRepeat_.release();
    accessories_.reset();
    if (puppet_) puppet_->Dispose();
    if (faceMask_) faceMask_->Dispose();
    if (gestures_) gestures_->Dispose();
}

void NewPuppetView::onCreationComplete()
{
    // The photo is the screen's now (read when it was made): the key goes.
    data().remove(QStringLiteral("bitmapData"));
    const auto guard = lifetime_.weak();
    if (Code::Core::IsScreenHorizzontal() && !Code::Core::SchermoGrande()) {
        returnedObject_.set(QStringLiteral("screenHoriz"), true);
        Code::Core::SetScreenOrientation(false, [this, guard](const QVariantList&) {
            if (!guard.expired()) InitView();
        });
        return;
    }
    platform::Runtime::instance().callLater([this] { InitView(); }, guard);
}

void NewPuppetView::InitView()
{
    if (initialised_) return;
    initialised_ = true;
    layout_ = NewPuppetLayout::compute(screenSize(), scalaIcone_);
    boxWidth_ = layout_.box.width();
    boxHeight_ = layout_.box.height();
    makePhotoLayers();
    makeControls();
    makeBodyControls();
    placeControls();
    showStepControls();
    platform::Runtime::instance().callLater([this] { SetImage(); }, lifetime_.weak());
}

void NewPuppetView::layoutScreen(const QSizeF& size)
{
    (void)size;
    // The box keeps the size it was given at set-up; the controls follow
    // the screen (a later resize moves them only).
    if (initialised_) placeControls();
}

std::shared_ptr<Code::TastoManager> NewPuppetView::stepButton(const QString& face)
{
    // The faces are opaque tiles: press feedback by tint, no box behind.
    auto t = Code::TastoManager::create(QString(), face, false);
    t->completeCreation();
    t->setScale(scalaIcone_);
    addChild(t);
    return t;
}

void NewPuppetView::makeControls()
{
    const auto guard = lifetime_.weak();
    btCancel_ = stepButton(QStringLiteral("flBtCancel"));
    btBack_ = stepButton(QStringLiteral("flBtBack"));
    btNext_ = stepButton(QStringLiteral("flBtNext"));
    btOk_ = stepButton(QStringLiteral("flBtOk"));
    for (const auto& b : {btCancel_, btBack_})
        b->addEventListener(platform::PointerEvent::CLICK, [this](platform::Event&) { Back(); }, 0, guard);
    for (const auto& b : {btNext_, btOk_})
        b->addEventListener(platform::PointerEvent::CLICK, [this](platform::Event&) { Next(); }, 0, guard);

    // The symmetry toggle: a press wrapper around the two-frame clip.
    cbSpecchio_ = platform::ClipLibrary::instance().create(QStringLiteral("flBtSimmetria"));
    btSimmetria_ = std::make_shared<Code::TastoManager>(QString(), QString(), false);
    if (cbSpecchio_) {
        cbSpecchio_->setName(QStringLiteral("cbSpecchio"));
        cbSpecchio_->gotoAndStop(1);
        btSimmetria_->addChild(cbSpecchio_);
    }
    btSimmetria_->completeCreation();
    btSimmetria_->setScale(scalaIcone_);
    addChild(btSimmetria_);
    btSimmetria_->addEventListener(platform::PointerEvent::CLICK, [this](platform::Event&) { toggleMirror(); }, 0,
                                   guard);

    boxModificaMaschera_ = platform::ClipLibrary::instance().create(QStringLiteral("BoxModificaMaschera"));
    if (boxModificaMaschera_) {
        boxModificaMaschera_->setName(QStringLiteral("BoxModificaMaschera"));
        addChild(boxModificaMaschera_);
        boxModificaMaschera_->addEventListener(platform::PointerEvent::MOUSE_DOWN,
                                               [this](platform::Event& e) { onBoxPress(e); }, 0, guard);
    }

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
    place(btSimmetria_, layout_.symmetryToggle);
    if (boxModificaMaschera_) {
        boxModificaMaschera_->setScale(layout_.nudgeBoxScale);
        boxModificaMaschera_->setPosition(layout_.nudgeBox.left(), layout_.nudgeBox.top());
    }
    placeCaption();
    placeBodyControls();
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
    btSimmetria_->setVisible(n == 2);
    if (boxModificaMaschera_) boxModificaMaschera_->setVisible(n == 1);
    fotoContExt_->setVisible(n <= 2);
    maskCont_->setVisible(n <= 2);
    resultCont_->setVisible(n >= 4);
    accessoriCont_->setVisible(n == 5);
    boxFrame_->setVisible(n != 3);
    gridFrame_->setVisible(n == 3);
    placeCaption();
    fitText(*caption_, QN::ML::Msg(300, QStringLiteral("Passo #P1# di 6: #P2#"), {n, stepTitle(n)}), 30, 1);
    fitText(*instruction_, stepInstruction(n), 20, 2);
    showBodyStep(n);
}

void NewPuppetView::SetPasso(int n)
{
    if (n < 1 || n > 6) return;
    passo_ = n;
    faceEditRepeat_.release();
    if (accessories_) accessories_->endRepeat();
    if (fotoSfondo_) fotoSfondo_->setVisible(n == 2);
    if (faceMask_) {
        if (n == 2) {
            enterOutlineStep();
        } else {
            leaveOutlineStep();
        }
    }
    showStepControls();
    if (n == 5) {
        enterAccessoriesStep();
        if (puppet_) puppet_->setTrasformazioneAttiva(false);
    } else if (n == 6) {
        CentraPuppet();
        if (puppet_) puppet_->setTrasformazioneAttiva(true);
    }
}

void NewPuppetView::Next()
{
    if (!isReady() || !btNext_->enabled()) return;
    switch (passo_) {
    case 1:
        updateFaintCopy();
        SetPasso(2);
        break;
    case 2:
        EstraiTesta();
        SetPasso(3);
        break;
    case 3: ScegliCorpoSelezionato(); break;
    case 4: SetPasso(5); break;
    case 5:
        if (!puppet_) return;
        savedPuppetPosition_ = puppet_->GetPuppetPosition();
        if (accessories_) accessories_->salvaAccessori();
        SetPasso(6);
        break;
    default: SavePuppet(); break;
    }
}

void NewPuppetView::Back()
{
    switch (passo_) {
    case 1: leave(); break;
    case 5:
        SetPasso(4);
        CentraPuppet();
        break;
    case 6:
        if (accessories_) accessories_->rimuoviAccessori();
        if (savedPuppetPosition_ && puppet_) puppet_->SetPuppetPosition(*savedPuppetPosition_);
        savedPuppetPosition_.reset();
        SetPasso(5);
        break;
    default: SetPasso(passo_ - 1); break;
    }
}

void NewPuppetView::onBackKey(platform::Event& e)
{
    // Every step takes the back key itself: it is the Back button.
    e.preventDefault();
    if (ViewNavigator* nav = navigator(); nav && nav->isTransitioning()) return;
    Back();
}

void NewPuppetView::leave()
{
    if (ViewNavigator* nav = navigator()) nav->popView(Code::Core::getReturnTransiction());
}

void NewPuppetView::onRemoved()
{
    faceEditRepeat_.release();
    if (accessories_) accessories_->endRepeat();
    releaseBodyStep();
    leaveOutlineStep();
}

}  // namespace views
