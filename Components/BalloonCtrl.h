#pragma once
// The scene item for a comic balloon: the clip `flBallon` (body, outline,
// tail, tail outline, text field and the invisible tail-tip grip `handle`),
// with the user's text in upper case, four balloon types (the frame of the
// four framed parts) and three text sizes.
//
// Display tree: BalloonCtrl > clip `flBallon` > its parts. The item's origin
// is the centre of the body; the scene owns the item's own transform.
//
// `aggiorna()` lays the balloon out from `testo`, `sizeText`, `tipoBallon`
// and the tip: the text field takes the narrowest of the widths 150..800 at
// which the text fits (BalloonTextFit), the body is scaled to it, and a tip
// that lies on the body is pushed outward until it leaves it. The tail is
// dragged by its tip (the press on `handle`, or the scene's call to
// `handleMouseDown`) and follows the finger whatever the item's scale and
// rotation; a drag does not lay out while the finger moves, and its release
// pushes a tip left on the body out of it, as the next `aggiorna()` (a scene
// file read back) would.
//
// The text window and the scene loader set the public fields and then call
// `aggiorna()`.
#include "Code/IOggettoScenaKinds.h"
#include "Code/ScenaFileBalloon.h"
#include "Code/ScenaInputBalloonTail.h"
#include "Components/StageDrag.h"
#include "platform/Lifetime.h"
#include "platform/clips/Clip.h"
#include "platform/display/DisplayContainer.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <optional>

class QDomElement;

namespace Code {
class XmlElement;
}
namespace platform {
class PointerEvent;
class TextField;
}  // namespace platform

namespace Components {

class BalloonCtrl : public platform::DisplayContainer,
                    public Code::IBalloonScena,
                    public Code::IBalloonTailScena,
                    public Code::IBalloonFileState {
public:
    static inline const QString kClipClass = QStringLiteral("flBallon");
    static inline const QString PUNTO_ORIGINE = QStringLiteral("puntoOrigine");

    // Throws platform::Error when the clip or one of its parts is missing.
    BalloonCtrl();
    ~BalloonCtrl() override;
    // The scene's balloon factory: a new balloon, or null (logged) when it
    // cannot be made.
    static std::shared_ptr<BalloonCtrl> createForScene();

    // The placeholder shown for an empty text: message 53 in upper case,
    // fetched when the first balloon of the run is made.
    static const QString& defaulttext();

    int tipoBallon = 1;  // 1 speech, 2 thought, 3 shout, 4 caption
    QString testo;       // as stored; empty shows the placeholder
    int sizeText = 1;    // 1..3

    void aggiorna() override;

    // The tail tip in the balloon's own coordinates. A new value moves tail
    // and handle and sends "propertyChange" (Code::PropertyChangeEvent with
    // the old and new QPointF) when anyone listens.
    QPointF puntoOrigine() const { return puntoOrigine_; }
    void setPuntoOrigine(QPointF tip);

    // Starts a tail drag from the press `event`, or from the stage's pointer
    // position when there is none (the scene's call on a press it took).
    void handleMouseDown(const platform::PointerEvent* event = nullptr);
    // The scene's press on the handle of a balloon it has just selected.
    void startTailDrag() override { handleMouseDown(); }
    // The pointer during a tail drag, in the balloon's coordinates.
    const std::optional<QPointF>& lastPosMouse() const { return lastPosMouse_; }

    static double getAngolo(QPointF p1, QPointF p2);

    // Fills the scene's `infoballoon` element: tipoBallon, sizeText,
    // origPointX, origPointY, then the child `testo`.
    void SaveToXML(Code::XmlElement& x) const override;
    // Reads it back; the caller runs aggiorna() next.
    void LoadFromXML(const QDomElement& x) override;

    // Parts, for the scene, the text window and tests.
    const platform::ClipPtr& clip() const { return clip_; }
    const std::shared_ptr<platform::TextField>& testoTxt() const { return testoTxt_; }
    const platform::ClipPtr& ovale() const { return ovale_; }
    const platform::ClipPtr& ovaleBordo() const { return ovaleBordo_; }
    const platform::ClipPtr& freccia() const { return freccia_; }
    const platform::ClipPtr& frecciaBordo() const { return frecciaBordo_; }
    const platform::ClipPtr& handle() const { return handle_; }

    // IBalloonScena / IOggettoScena -------------------------------------------
    void setTipoBallon(int tipo) override { tipoBallon = tipo; }
    bool supportaZoom() const override { return false; }
    bool supportaRotazione() const override { return false; }
    bool supportaFlipOriz() const override { return false; }
    bool supportaScheletro() const override { return false; }
    bool supportaDelete() const override { return true; }
    const Code::VariantiPuppet* getVarianti() const override { return nullptr; }
    // A balloon is never mirrored.
    bool RiflettiOrizzontale() const override { return false; }
    void setRiflettiOrizzontale(bool) override {}
    // No whole-item drag in edit mode or from the tail's grip.
    bool permettiTrascinamento(const QPointF& stagePoint, bool sceneInEditMode) override;
    // Removes the grip's press listener; a tail drag under way still ends
    // at the next release.
    void Dispose() override;

private:
    void placeTail(QPointF tip);
    bool tipOnBody(QPointF tip) const;
    // While the tip lies on the body, it moves out along the line from the centre.
    void pushTipOutOfBody();
    void dragMove(QPointF stagePos);
    void dragEnd();

    platform::ClipPtr clip_;
    std::shared_ptr<platform::TextField> testoTxt_;
    platform::ClipPtr ovale_, ovaleBordo_, freccia_, frecciaBordo_, handle_;

    QPointF puntoOrigine_;
    std::optional<QPointF> lastPosMouse_;
    platform::ListenerId handlePressId_ = 0;
    StageDrag tailDrag_;
    platform::Lifetime lifetime_;
};

}  // namespace Components
