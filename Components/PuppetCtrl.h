#pragma once
// The scene item that shows one puppet: the drawn rig clip of the class its
// record names, posed through the clip's rig, with a custom puppet's face
// picture in place of the drawn head.
//
// Display tree, fixed for the item's life:
//   PuppetCtrl          position, uniform scale, rotation: the owner's
//     cont              the mirroring alone (x scale -1 when mirrored)
//       rig clip        centred on the item's origin by its bounds (handles included)
//         parts         body parts and handles side by side; handles on top
//           testaCont   inside the head, once a face is placed: offset and size
//             btTesta   the face picture
//
// Life: construct, hide, listen for "loadComplete", loadPuppet(). The report
// is a VLEvent "loadComplete" on the item, always on a frame after
// loadPuppet returns (also when the face file fails), exactly once per load.
// Pose mode (TrasformazioneAttiva) turns the rig's finger tracking on, shows
// the handles and lets a one-finger drag on the bust move the whole item.
//
// The scene makes the item through its puppet factory:
//   scena.setPuppetFactory(Components::PuppetCtrl::factory());
#include "Code/IOggettoScenaKinds.h"
#include "Code/IPuppetState.h"
#include "Code/Scena.h"
#include "platform/Lifetime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

#include <QImage>
#include <QPointF>
#include <QVariant>
#include <memory>
#include <vector>

namespace Code {
class GestureManager;
class InfoPuppet;
class QNGestureEvent;
}  // namespace Code

namespace platform::ik {
class Rig;
}

namespace rigs {
class PuppetClip;
}

namespace Components {

class PuppetCtrl : public platform::DisplayContainer, public Code::IPuppetScena, public Code::IPuppetState {
public:
    // Keeps the record, adds `cont` and makes the item's own gesture
    // recogniser on Core's stage (none off stage). Loads nothing.
    explicit PuppetCtrl(std::shared_ptr<Code::InfoPuppet> info);
    ~PuppetCtrl() override;

    // The scene's puppet factory: one PuppetCtrl per record.
    static Code::Scena::PuppetFactory factory();

    // Builds the rig clip of `className`, finds the parts, centres the clip
    // and puts the face on the head. Throws platform::Error (and keeps no
    // clip, sends no report) when the class does not exist.
    void loadPuppet() override;

    // Replaces the face picture by `picture`, whose pixel (0, 0) goes where
    // the point (x, y) of the present face picture's pixels lies and whose
    // pixels are `pixelSize` of the present picture's pixels wide (a finer
    // picture of the same face: below 1). The record takes the picture and
    // the explicit placement. Needs a face; a size that is not above 0
    // counts as 1.
    void replaceTestaBitmap(const QImage& picture, double x, double y, double pixelSize = 1);
    // Moves the face holder by (dx, dy) and grows its scale by `step`, within
    // -50..50 per axis from the neck point and 0.5..3; the record keeps them.
    void EditTesta(double dx, double dy, double step = 0);
    // Puts the face holder where the record says (clamped as above).
    void SetTestaStatus();

    // Variants (PuppetVariants.cpp) ----------------------------------------------
    // The group named `name` in any letter case; null when there is none,
    // unless `create` appends a new empty group of that (lower-case) name.
    std::shared_ptr<Code::VariantePuppet> GetVarianteByName(const QString& name, bool create = false);

    // Parts -----------------------------------------------------------------
    const std::shared_ptr<Code::InfoPuppet> infoPuppetRecord;
    const platform::DisplayContainerPtr& cont() const { return cont_; }
    const std::shared_ptr<rigs::PuppetClip>& rigClip() const { return rigClip_; }
    platform::ik::Rig* arm() const { return arm_; }
    const std::shared_ptr<platform::DisplayContainer>& testa() const { return testa_; }
    const platform::DisplayObjectPtr& busto() const { return busto_; }
    const platform::DisplayObjectPtr& handleTesta() const { return handleTesta_; }
    const std::vector<platform::DisplayObjectPtr>& handles() const { return handles_; }
    const platform::DisplayContainerPtr& testaCont() const { return testaCont_; }
    const std::shared_ptr<platform::Bitmap>& btTesta() const { return btTesta_; }
    QPointF testaOrigPoint() const { return testaOrigPoint_; }
    Code::GestureManager* gestureManager() const { return gestureManager_.get(); }
    // True while the present touch drags the whole puppet (pose mode).
    bool permettiMovimento() const { return permettiMovimento_; }

    // Set by the custom-puppet editor: pose mode never shows the handles.
    bool MarionettaInTest = false;
    // A free slot for the owner.
    QVariant userData;

    // Custom puppet files -------------------------------------------------------
    // In storage "puppets": guid + "_head.png" (written only while the record
    // holds the face in memory), guid + "_icon.png" and the record guid + ".xml",
    // in that order, each replaced whole; then the catalogue takes the record.
    // Gives the record a GUID and a time when it has none. Needs a loaded item.
    // Throws platform::Error on a failing write: the files written before it
    // stay, the record file is not replaced and the catalogue is unchanged.
    void SavePuppetToFile();
    // Deletes the three files named by the record's GUID (only a GUID in the
    // GUID form becomes a path) and takes the record out of the catalogue.
    // False, logged, when a file stays; a null record or empty GUID does nothing.
    static bool DeletePuppetFromFile(const Code::InfoPuppet* info);

    // Pose mode and pose list ---------------------------------------------------
    bool TrasformazioneAttiva() const override { return trasformazioneAttiva_; }
    void setTrasformazioneAttiva(bool value) override;
    std::vector<double> GetPuppetPosition() const override;
    void SetPuppetPosition(const std::vector<double>& pose) override;

    // IPuppetState ---------------------------------------------------------------
    std::shared_ptr<Code::InfoPuppet> infoPuppet() const override { return infoPuppetRecord; }
    std::vector<VarianteCorrente> variantiCorrenti() const override;
    bool setVarianteByName(const QString& name, int cur) override;
    QImage facciaMostrata() const override;

    // IOggettoScena ------------------------------------------------------------
    bool supportaZoom() const override { return true; }
    bool supportaRotazione() const override { return true; }
    bool supportaFlipOriz() const override { return true; }
    bool supportaScheletro() const override { return true; }
    bool supportaDelete() const override { return true; }
    const Code::VariantiPuppet* getVarianti() const override { return &varianti_; }
    bool RiflettiOrizzontale() const override { return riflettiOrizzontale_; }
    void setRiflettiOrizzontale(bool value) override;
    // Whole-item drags only outside pose mode and outside the scene's edit mode.
    bool permettiTrascinamento(const QPointF& stagePoint, bool sceneInEditMode) override;
    void Dispose() override;

private:
    // Loading (PuppetCtrl.cpp).
    void findParts();
    void findHeadJoint();
    void findVariantGroups();
    void centreRigClip();
    void reportLoadComplete();
    void releaseParts();

    // Face (PuppetFace.cpp).
    void putFaceOnHead();
    void placeFace(const platform::PixelBufferPtr& picture);
    QString faceFilePath() const;

    // Pose mode (PuppetPose.cpp).
    void applyPoseMode();
    void onTouchDown(Code::QNGestureEvent& e);
    void onTouchMove(Code::QNGestureEvent& e);

    platform::DisplayContainerPtr cont_;
    std::shared_ptr<rigs::PuppetClip> rigClip_;
    platform::ik::Rig* arm_ = nullptr;
    std::shared_ptr<platform::DisplayContainer> testa_;
    platform::DisplayObjectPtr busto_;
    platform::DisplayObjectPtr handleTesta_;
    std::vector<platform::DisplayObjectPtr> handles_;
    platform::DisplayContainerPtr testaCont_;
    std::shared_ptr<platform::Bitmap> btTesta_;
    QPointF testaOrigPoint_;
    Code::VariantiPuppet varianti_;

    std::unique_ptr<Code::GestureManager> gestureManager_;
    std::vector<std::pair<QString, platform::ListenerId>> gestureListeners_;
    bool trasformazioneAttiva_ = false;
    bool permettiMovimento_ = false;
    bool riflettiOrizzontale_ = false;
    bool loadReported_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace Components
