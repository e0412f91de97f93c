#pragma once
// The custom-puppet editor: six steps on one screen that turn a photo into
// a custom puppet: (1) place the photo under the face outline, (2) reshape
// the outline and cut the face out, (3) choose a body, (4) adjust the face
// on the body's head, (5) add face accessories, (6) try the pose and save.
//
// Data in (from the photo source screen): `width`, `height`, `bitmapData`
// (the photo, taken over: the key is cleared) and `tipo` ("camera" or
// "chose"). Result: `returnedObject`: {} after a cancel, {infoPuppet} after
// the save, each with `screenHoriz` when the screen forced portrait.
//
// Steps move by one: Next from n to n + 1, Back from n to n - 1; what is
// made in a step (photo placement, outline, mirror flag, body, accessories)
// survives every move, and the face is cut anew on every Next from step 2.
// The working box `contGroup` is sized once, after any orientation switch,
// and holds, bottom to top, the photo layer, the outline layer, the result
// layer (the test puppet) and the accessories layer, all at its origin.
// Set-up runs when the screen is created, so the picture the navigator takes
// for the slide in already shows the photo in its box; only a landscape
// phone, turned to portrait first, sets up after the turn and places the
// photo on the frame after that.
//
// The screen keeps what every step shares: the box (NewPuppetBox), the top
// row (Back, Next, the caption), the gesture recogniser and the step
// machine (SetPasso, Next, Back). Each step is an object of its own with its
// state and controls: NewPuppetPhotoStep (1), NewPuppetFaceCutStep (2),
// NewPuppetBodyStep (3: the grid, the record and the test puppet),
// NewPuppetHeadStep (4), NewPuppetAccessories (5), NewPuppetTryStep (6).
// They are made with the screen and make their display objects at set-up,
// in stacking order (the accessories step is made whole at set-up), and
// reach one another through the screen's accessors below.
//
// Files: NewPuppetView.cpp (set-up, step machine, gestures, teardown),
// NewPuppetViewTopRow.cpp (the step buttons and the captions), the steps'
// own files, NewPuppetBox.* and NewPuppetLayout.* (where everything lies).
#include "views/navigation/Screen.h"

#include "Components/PhotoPlacement.h"
#include "platform/Lifetime.h"
#include "platform/display/PixelBuffer.h"
#include "views/photo/NewPuppetBodyStep.h"
#include "views/photo/NewPuppetBox.h"
#include "views/photo/NewPuppetFaceCutStep.h"
#include "views/photo/NewPuppetHeadStep.h"
#include "views/photo/NewPuppetLayout.h"
#include "views/photo/NewPuppetPhotoStep.h"
#include "views/photo/NewPuppetTryStep.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Bitmap;
class Clip;
class DisplayContainer;
class Label;
class Shape;
class Event;
}  // namespace platform
namespace Code {
class GestureManager;
class InfoPuppet;
class QNGestureEvent;
class TastoManager;
}  // namespace Code
namespace Components {
class FaceMask;
class PuppetCtrl;
class PuppetSelector;
}  // namespace Components

namespace views {

class NewPuppetAccessories;

class NewPuppetView : public Screen {
public:
    // The view state of each step, 1 to 6.
    static inline const QString Posiziona = QStringLiteral("Posiziona");
    static inline const QString Ritaglia = QStringLiteral("Ritaglia");
    static inline const QString ScegliCorpo = QStringLiteral("ScegliCorpo");
    static inline const QString PosaTesta = QStringLiteral("PosaTesta");
    static inline const QString Accessori = QStringLiteral("Accessori");
    static inline const QString Prova = QStringLiteral("Prova");
    static QString stateOf(int passo);

    explicit NewPuppetView(ScreenData data = {});
    ~NewPuppetView() override;

    int passo() const { return passo_; }
    QString currentState() const { return stateOf(passo_); }
    // Set-up has run (after any orientation switch) and the photo is placed.
    bool isReady() const { return faceMask() != nullptr; }

    void SetPasso(int n);
    void Next();
    void Back();

    const ScreenData& returnedObject() const { return returnedObject_; }
    std::optional<ScreenData> createReturnObject() override { return returnedObject_; }

    // The working box and its layers.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    const std::shared_ptr<platform::DisplayContainer>& contGroup() const { return box_.contGroup(); }
    const std::shared_ptr<platform::DisplayContainer>& fotoContExt() const { return box_.fotoContExt(); }
    const std::shared_ptr<platform::DisplayContainer>& fotoCont() const { return box_.fotoCont(); }
    const std::shared_ptr<platform::DisplayContainer>& maskCont() const { return box_.maskCont(); }
    const std::shared_ptr<platform::DisplayContainer>& resultCont() const { return box_.resultCont(); }
    const std::shared_ptr<platform::DisplayContainer>& accessoriCont() const { return box_.accessoriCont(); }
    // The white surround of the box with its frame line, above the layers;
    // in step 3 the line goes round the body grid instead.
    const std::shared_ptr<platform::DisplayContainer>& cornice() const { return box_.cornice(); }
    const std::shared_ptr<platform::Shape>& boxFrame() const { return box_.boxFrame(); }
    const std::shared_ptr<platform::Shape>& gridFrame() const { return box_.gridFrame(); }

    // Steps 1 and 2.
    const std::shared_ptr<platform::Bitmap>& foto() const { return photo_->foto(); }
    const std::shared_ptr<platform::Bitmap>& fotoSfondo() const { return photo_->fotoSfondo(); }
    const std::shared_ptr<Components::FaceMask>& faceMask() const { return faceCut_->faceMask(); }
    // The last face cut (null before the first), and whether it was whole.
    const platform::PixelBufferPtr& faceBitmap() const { return faceCut_->faceBitmap(); }
    bool faceCutComplete() const { return faceCut_->faceCutComplete(); }
    int faceCutCount() const { return faceCut_->faceCutCount(); }
    Components::PhotoPlacement::HolderPose photoPose() const { return photo_->photoPose(); }
    void setPhotoPose(const Components::PhotoPlacement::HolderPose& pose) { photo_->setPhotoPose(pose); }

    // Controls.
    const std::shared_ptr<Code::TastoManager>& btCancel() const { return btCancel_; }
    const std::shared_ptr<Code::TastoManager>& btBack() const { return btBack_; }
    const std::shared_ptr<Code::TastoManager>& btNext() const { return btNext_; }
    const std::shared_ptr<Code::TastoManager>& btOk() const { return btOk_; }
    const std::shared_ptr<Code::TastoManager>& btSimmetria() const { return faceCut_->btSimmetria(); }
    const std::shared_ptr<platform::Clip>& cbSpecchio() const { return faceCut_->cbSpecchio(); }
    const std::shared_ptr<platform::Clip>& boxModificaMaschera() const { return photo_->nudgeBox(); }
    const std::shared_ptr<platform::Label>& caption() const { return caption_; }
    const std::shared_ptr<platform::Label>& instruction() const { return instruction_; }
    Code::GestureManager* gestures() const { return gestures_.get(); }
    const NewPuppetLayout::Layout& layout() const { return layout_; }

    // Steps 3 to 6.
    const std::shared_ptr<Components::PuppetSelector>& puppetSelector() const { return body_->puppetSelector(); }
    const std::shared_ptr<Components::PuppetCtrl>& puppet() const { return body_->puppet(); }
    const std::shared_ptr<Code::InfoPuppet>& infoPuppet() const { return body_->infoPuppet(); }
    const std::shared_ptr<platform::Clip>& btFaceEditBar() const { return head_->bar(); }
    const std::optional<std::vector<double>>& savedPuppetPosition() const { return try_->savedPuppetPosition(); }
    NewPuppetAccessories* accessories() const { return accessories_.get(); }
    const Components::HoldToRepeat& faceEditRepeat() const { return head_->repeat(); }
    // Runs the body choice (Next of step 3, or the grid's "itemSelected").
    void ScegliCorpoSelezionato();
    // Fits the test puppet to 80 % of the box, centred.
    void CentraPuppet() { body_->CentraPuppet(); }

protected:
    void layoutScreen(const QSizeF& size) override;
    void onCreationComplete() override;
    void onRemoved() override;

private:
    // Set-up.
    void InitView();
    void SetImage();
    void makeGestures();
    void onBackKey(platform::Event& e);
    void leave();

    // The top row (NewPuppetViewTopRow.cpp) and where every step's parts lie.
    void makeStepButtons();
    std::shared_ptr<Code::TastoManager> stepButton(const QString& face);
    void makeCaptions();
    void placeControls();
    void showStepControls();
    void placeCaption();
    void fitText(platform::Label& label, const QString& text, double size, int lines);

    // The screen's gestures, handed to the step they are for.
    void onTouchDown(Code::QNGestureEvent& e);
    void onMove(Code::QNGestureEvent& e);
    bool touchesButton(const platform::DisplayObject* touched) const;

    void onTestPuppetShown();
    void SavePuppet();

    int passo_ = 1;
    bool initialised_ = false;
    ScreenData returnedObject_;
    double scalaIcone_ = 1;
    double boxWidth_ = 0;
    double boxHeight_ = 0;
    NewPuppetLayout::Layout layout_;

    NewPuppetBox box_;
    std::unique_ptr<NewPuppetPhotoStep> photo_;
    std::unique_ptr<NewPuppetFaceCutStep> faceCut_;
    std::unique_ptr<NewPuppetBodyStep> body_;
    std::unique_ptr<NewPuppetHeadStep> head_;
    std::unique_ptr<NewPuppetAccessories> accessories_;  // made at set-up
    std::unique_ptr<NewPuppetTryStep> try_;

    std::unique_ptr<Code::GestureManager> gestures_;
    std::shared_ptr<Code::TastoManager> btCancel_, btBack_, btNext_, btOk_;
    std::shared_ptr<platform::Label> caption_, instruction_;

    platform::Lifetime lifetime_;
};

}  // namespace views
