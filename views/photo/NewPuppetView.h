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
//
// Files: NewPuppetView.cpp (set-up, step machine, teardown),
// NewPuppetViewPhoto.cpp (steps 1 and 2: gestures, nudge box, faint copy,
// face cut), NewPuppetViewLayout.cpp (where everything lies),
// NewPuppetViewBody.cpp (steps 3, 4 and 6: body, head bar, try, save),
// NewPuppetViewAccessories.cpp (step 5).
#include "views/navigation/Screen.h"

#include "Components/FaceCut.h"
#include "Components/HoldToRepeat.h"
#include "Components/PhotoPlacement.h"
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"
#include "platform/display/PixelBuffer.h"
#include "views/photo/NewPuppetLayout.h"

#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Bitmap;
class Clip;
class DisplayContainer;
class Label;
class Scroller;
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
    bool isReady() const { return faceMask_ != nullptr; }

    void SetPasso(int n);
    void Next();
    void Back();

    const ScreenData& returnedObject() const { return returnedObject_; }
    std::optional<ScreenData> createReturnObject() override { return returnedObject_; }

    // The working box and its layers.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    const std::shared_ptr<platform::DisplayContainer>& contGroup() const { return contGroup_; }
    const std::shared_ptr<platform::DisplayContainer>& fotoContExt() const { return fotoContExt_; }
    const std::shared_ptr<platform::DisplayContainer>& fotoCont() const { return fotoCont_; }
    const std::shared_ptr<platform::DisplayContainer>& maskCont() const { return maskCont_; }
    const std::shared_ptr<platform::DisplayContainer>& resultCont() const { return resultCont_; }
    const std::shared_ptr<platform::DisplayContainer>& accessoriCont() const { return accessoriCont_; }
    // The white surround of the box with its frame line, above the layers;
    // in step 3 the line goes round the body grid instead.
    const std::shared_ptr<platform::DisplayContainer>& cornice() const { return cornice_; }
    const std::shared_ptr<platform::Shape>& boxFrame() const { return boxFrame_; }
    const std::shared_ptr<platform::Shape>& gridFrame() const { return gridFrame_; }
    const std::shared_ptr<platform::Bitmap>& foto() const { return foto_; }
    const std::shared_ptr<platform::Bitmap>& fotoSfondo() const { return fotoSfondo_; }
    const std::shared_ptr<Components::FaceMask>& faceMask() const { return faceMask_; }
    // The last face cut (null before the first), and whether it was whole.
    const platform::PixelBufferPtr& faceBitmap() const { return faceBitmap_; }
    bool faceCutComplete() const { return faceCutComplete_; }
    int faceCutCount() const { return faceCutCount_; }

    Components::PhotoPlacement::HolderPose photoPose() const;
    void setPhotoPose(const Components::PhotoPlacement::HolderPose& pose);

    // Controls.
    const std::shared_ptr<Code::TastoManager>& btCancel() const { return btCancel_; }
    const std::shared_ptr<Code::TastoManager>& btBack() const { return btBack_; }
    const std::shared_ptr<Code::TastoManager>& btNext() const { return btNext_; }
    const std::shared_ptr<Code::TastoManager>& btOk() const { return btOk_; }
    const std::shared_ptr<Code::TastoManager>& btSimmetria() const { return btSimmetria_; }
    const std::shared_ptr<platform::Clip>& cbSpecchio() const { return cbSpecchio_; }
    const std::shared_ptr<platform::Clip>& boxModificaMaschera() const { return boxModificaMaschera_; }
    const std::shared_ptr<platform::Label>& caption() const { return caption_; }
    const std::shared_ptr<platform::Label>& instruction() const { return instruction_; }
    Code::GestureManager* gestures() const { return gestures_.get(); }
    const NewPuppetLayout::Layout& layout() const { return layout_; }

    // Steps 3 to 6.
    const std::shared_ptr<Components::PuppetSelector>& puppetSelector() const { return puppetSelector_; }
    const std::shared_ptr<Components::PuppetCtrl>& puppet() const { return puppet_; }
    const std::shared_ptr<Code::InfoPuppet>& infoPuppet() const { return infoPuppet_; }
    const std::shared_ptr<platform::Clip>& btFaceEditBar() const { return btFaceEditBar_; }
    const std::optional<std::vector<double>>& savedPuppetPosition() const { return savedPuppetPosition_; }
    NewPuppetAccessories* accessories() const { return accessories_.get(); }
    const Components::HoldToRepeat& faceEditRepeat() const { return faceEditRepeat_; }
    // Runs the body choice (Next of step 3, or the grid's "itemSelected").
    void ScegliCorpoSelezionato();
    // Fits the test puppet to 80 % of the box, centred.
    void CentraPuppet();

protected:
    void layoutScreen(const QSizeF& size) override;
    void onCreationComplete() override;
    void onRemoved() override;

private:
    // Set-up.
    void InitView();
    void SetImage();
    void makeControls();
    void placeControls();
    std::shared_ptr<Code::TastoManager> stepButton(const QString& face);
    void showStepControls();
    void placeCaption();
    void fitText(platform::Label& label, const QString& text, double size, int lines);
    void onBackKey(platform::Event& e);
    void leave();

    // Steps 1 and 2 (NewPuppetViewPhoto.cpp).
    void makePhotoLayers();
    void onTouchDown(Code::QNGestureEvent& e);
    void onMove(Code::QNGestureEvent& e);
    void onBoxPress(platform::Event& e);
    void toggleMirror();
    void updateFaintCopy();
    void enterOutlineStep();
    void leaveOutlineStep();
    void EstraiTesta();
    bool touchesButton(const platform::DisplayObject* touched) const;

    // Steps 3, 4 and 6 (NewPuppetViewBody.cpp).
    void makeBodyControls();
    void placeBodyControls();
    void showBodyStep(int n);
    void releaseBodyStep();
    void enterAccessoriesStep();
    void onPuppetLoaded();
    void onHeadBarPress(platform::Event& e);
    void removeTestPuppet();
    void SavePuppet();

    int passo_ = 1;
    bool initialised_ = false;
    ScreenData returnedObject_;
    double scalaIcone_ = 1;
    double hTastiTop_ = 100;
    double boxWidth_ = 0;
    double boxHeight_ = 0;
    NewPuppetLayout::Layout layout_;
    int photoWidth_ = 0;
    int photoHeight_ = 0;
    platform::PixelBufferPtr photo_;

    std::shared_ptr<platform::DisplayContainer> contGroup_, fotoContExt_, fotoCont_, maskCont_, resultCont_,
        accessoriCont_;
    std::shared_ptr<platform::DisplayContainer> cornice_;  // white surround and the box frame
    std::shared_ptr<platform::Shape> surround_, boxFrame_, gridFrame_;
    std::shared_ptr<platform::Bitmap> foto_, fotoSfondo_;
    // Step 2 shows the placed photo drawn once at screen resolution: faint,
    // and masked by the outline (the holder is hidden meanwhile).
    platform::PixelBufferPtr placedPhoto_;
    std::shared_ptr<platform::Bitmap> placedFaint_, placedMasked_;
    std::shared_ptr<Components::FaceMask> faceMask_;
    platform::PixelBufferPtr faceBitmap_;
    bool faceCutComplete_ = true;
    int faceCutCount_ = 0;
    std::unique_ptr<Code::GestureManager> gestures_;

    std::shared_ptr<Code::TastoManager> btCancel_, btBack_, btNext_, btOk_, btSimmetria_;
    std::shared_ptr<platform::Clip> cbSpecchio_, boxModificaMaschera_;
    std::shared_ptr<platform::Label> caption_, instruction_;

    // Steps 3 to 6.
    std::shared_ptr<Components::PuppetSelector> puppetSelector_;
    std::shared_ptr<platform::Scroller> scrollerCorpo_;
    platform::ListenerId puppetLoadListener_ = 0;
    std::shared_ptr<Code::InfoPuppet> infoPuppet_;
    std::shared_ptr<Components::PuppetCtrl> puppet_;
    std::shared_ptr<platform::Clip> btFaceEditBar_;
    Components::HoldToRepeat faceEditRepeat_{Components::HoldToRepeat::kEditorButtons};
    std::optional<std::vector<double>> savedPuppetPosition_;
    std::unique_ptr<NewPuppetAccessories> accessories_;

    platform::Lifetime lifetime_;
};

}  // namespace views
