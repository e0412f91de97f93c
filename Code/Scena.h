#pragma once
// The one scene of the run: document and live canvas at once. A display
// container the size of the screen with four children that never change
// order:
//   background   the background picture or colour
//   layerSotto   cached lower layer: every item below the selection (all
//                items without one; all but the selection in item edit mode)
//   container    the items, index 0 at the bottom; only the selection shows
//   layerSopra   cached upper layer: the items above the selection
// The layers are pixel buffers of the screen's real-pixel size shown at the
// scale factor, so dragging, zooming or posing the selection redraws one
// item between two bitmaps. They are redrawn only by AggiornaLayer, on the
// events that change what they hold (selection, edit modes, reordering,
// loading) and before any frame, snapshot or thumbnail whose layers would
// no longer show what the scene holds, never while the selection moves or
// the scene is zoomed; item edit mode pales the lower layer as a whole and
// draws no item again (see Code/ScenaLayerCache.h). The layers take presses
// only on the items they show. On the live screen the scene's own white, the
// background and the lower layer show from one composed picture (its
// backdrop), since they lie still under the live selection.
//
// Positions are in application units; the scene's own scale and offset are
// the view zoom (1..2), never saved and ignored by the snapshot.
#include "Code/IOggettoScenaKinds.h"
#include "Code/ScenaInput.h"
#include "Code/ScenaLayerCache.h"
#include "Code/ScenaLoader.h"
#include "Code/ScenaSaver.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/TestAccess.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Code {

class InfoBackground;
class InfoOggetto;
class InfoPuppet;

class InfoScena;
class XmlElement;

class Scena : public platform::DisplayContainer,
              private ScenaLoader::Scene,
              private ScenaSaver::Scene,
              private ScenaInput::Scene,
              private ScenaLayerCache::Scene {
public:
    using PuppetFactory = std::function<std::shared_ptr<platform::DisplayObject>(const std::shared_ptr<InfoPuppet>&)>;
    using ObjectFactory = std::function<std::shared_ptr<platform::DisplayObject>(const std::shared_ptr<InfoOggetto>&)>;
    using BalloonFactory = std::function<std::shared_ptr<platform::DisplayObject>()>;

    // Needs the screen metrics (Core started). Builds the four children,
    // fills the background white and starts listening for gestures.
    Scena();
    ~Scena() override;

    // The `createScena` hook of start-up.
    static std::shared_ptr<Scena> createForStartup();

    // Gestures: the editor screen starts them each time it places the scene
    // and releases them when it is removed (which also ends item edit mode).
    void InizializzaControlli() { input_.InizializzaControlli(); }
    void RilasciaControlli() { input_.RilasciaControlli(); }
    void dispose() { RilasciaControlli(); }
    bool controlliAttivi() const { return input_.controlliAttivi(); }

    // Children -------------------------------------------------------------
    const platform::DisplayContainerPtr& background() const override { return background_; }
    std::shared_ptr<platform::Bitmap> layerSotto() const { return layers_.layerSotto(); }
    const platform::DisplayContainerPtr& container() const override { return container_; }
    std::shared_ptr<platform::Bitmap> layerSopra() const { return layers_.layerSopra(); }

    // Selection ------------------------------------------------------------
    const platform::DisplayObjectPtr& selezione() const override { return selezione_; }
    // A new value (an item of `container`, or null) refreshes the layers;
    // the current value changes nothing. Anything else is logged and ignored.
    void setSelezione(const platform::DisplayObjectPtr& item) override;
    // The selection when it is a puppet, else null.
    std::shared_ptr<IPuppetScena> puppetCorrente() const;
    // The puppet items in the order they were added.
    const std::vector<std::shared_ptr<IPuppetScena>>& puppets() const { return puppets_; }

    // Item edit mode: the selected puppet posed, or the selected balloon's text edited.
    bool inEditObject() const override { return inEditObject_; }
    void EditObjectStart() override;
    void EditObjectEnd() override;

    // Background (Code/ScenaBackground*.cpp) -------------------------------
    // `background` is centred on the screen (its origin is the middle of the
    // picture) and holds one picture, a colour rectangle, or nothing.
    using BackgroundCallback = std::function<void()>;
    // Sets the background from a record (a built-in picture, an own photo
    // looked up in DirectoryScena first and then in storage "background",
    // a colour; null = white) or from a given picture, which the scene then
    // owns (`rotate90`: a quarter turn clockwise). Pictures are scaled to
    // cover the screen, except while a scene file is loading: the loader
    // applies the saved position and scale right after this returns.
    // `callback` runs once when the background is in place: at once for a
    // colour or a given picture, on a later frame for a file, and also when
    // the picture cannot be had (logged; the scene then shows white).
    // Marks the scene modified.
    void SetBackground(std::shared_ptr<InfoBackground> info = nullptr, BackgroundCallback callback = {},
                       platform::PixelBufferPtr bitmap = nullptr, bool rotate90 = false) override;
    const std::shared_ptr<InfoBackground>& infoBackground() const override { return infoBackground_; }
    // The picture shown in `background`, or null (colour, loading, missing).
    const std::shared_ptr<platform::Bitmap>& backgroundPicture() const { return backgroundPicture_; }
    // Background edit mode, set by the background-position menu. Both ways
    // clear the selection and refresh the layers; while on, the items show
    // only through the lower layer at half opacity. Leaving it writes a
    // fresh photo (SalvareImmagine) as an own background.
    bool EditBackground() const override { return editBackground_; }
    void setEditBackground(bool on);
    // Moves the picture by (dx, dy) units, multiplies its scale by `zoom` and
    // turns it by `dRot` degrees. Except for a fresh photo, the picture keeps
    // covering the screen, at a scale between the cover scale and 3.
    void EditBackgroundMoveZoom(double dx, double dy, double zoom, double dRot = 0);
    // A move/zoom/rotate gesture while background edit mode is on (nothing
    // otherwise): only a fresh photo takes the turn.
    void EditBackgroundGesture(double deltaX, double deltaY, double deltaZoom, double deltaRotation) override;
    // The scene's own folder in storage (absolute path; empty = none): own
    // photos are looked up there first. The scene file sets it.
    QString DirectoryScena;

    // Items ------------------------------------------------------------------
    // Each adds on top and returns the item; outside loading it is centred
    // and selected. Null (logged) when the item cannot be made.
    std::shared_ptr<platform::DisplayObject> AddObject(const std::shared_ptr<InfoOggetto>& info) override;
    std::shared_ptr<IPuppetScena> AddPuppet(const std::shared_ptr<InfoPuppet>& info) override;
    std::shared_ptr<IBalloonScena> AddBallon() override;
    // Deletes the selection: disposed, removed, "selectionChanged" on Core
    // with UserData = the removed item (std::shared_ptr<platform::DisplayObject>).
    void Delete();

    // How the items are made (their classes live in the layer above). The
    // node made must implement IPuppetScena / IObjectScena / IBalloonScena.
    void setPuppetFactory(PuppetFactory f) { puppetFactory_ = std::move(f); }
    void setObjectFactory(ObjectFactory f) { objectFactory_ = std::move(f); }
    void setBalloonFactory(BalloonFactory f) { balloonFactory_ = std::move(f); }

    // No background picture and no item (a colour alone counts as empty).
    bool IsEmpty() const;
    bool Modificato = false;  // unsaved changes
    // While a scene file is loading, added items are neither placed nor selected.
    bool ScenaLoading = false;

    // Scene zoom ---------------------------------------------------------------
    bool IsScenaZoomed() const override { return scaleX() > 1; }
    void ResetScenaZoom();

    // Layers (Code/ScenaLayerCache.h) ------------------------------------------
    // A new buffer of the screen in real pixels with the scene as shown, at
    // zoom 1; the caller owns it. Null (logged) before the metrics are known.
    platform::PixelBufferPtr getSnapShot() { return layers_.getSnapShot(); }
    // Layer refreshes so far (tests and benchmarks watch it).
    int layerRefreshCount() const { return layers_.refreshCount(); }
    // Whether the cached layers show exactly what the scene now holds: the
    // items each stands for, unchanged since drawn, at the present screen
    // size, in the present look (or nothing cached shows at all).
    bool layersCurrent() const { return layers_.layersCurrent(); }
    // Refreshes the layers unless they are current. Runs before every frame
    // is drawn, and before the snapshot and the thumbnail.
    void keepLayersCurrent() { layers_.keepLayersCurrent(); }

    // Input and item operations (Code/ScenaInput.h, Code/ScenaOperations.cpp)
    // The scene's own gestures pick, select and drag items, zoom and pan the
    // scene, start and end item edit mode and frame the background; the
    // operations below are what the item menu calls on the selection.
    // Units as everywhere in the scene; stage points in real pixels.

    // Whether `obj` is the scene or lies in it at most seven levels down.
    bool InObjectChild(const platform::DisplayObject* obj) const { return input_.InObjectChild(obj); }
    // Reordering: the selection ends directly above (below) the nearest item
    // above (below) it whose stage bounds overlap its own; items that do not
    // overlap are skipped. Both mark the scene modified and refresh the
    // layers, also when nothing moves; nothing without a selection.
    void SpostaSu();
    void SpostaGiu();
    // The overlapping items above (below) `item`, nearest first; empty for an
    // item that is not in the scene. The Ha* forms default to the selection
    // and are false without one.
    std::vector<platform::DisplayObjectPtr> GetOggettiSopra(const platform::DisplayObjectPtr& item,
                                                            bool firstOnly = true) const;
    std::vector<platform::DisplayObjectPtr> GetOggettiSotto(const platform::DisplayObjectPtr& item,
                                                            bool firstOnly = true) const;
    bool HaOggettiSopra(const platform::DisplayObjectPtr& item = nullptr) const;
    bool HaOggettiSotto(const platform::DisplayObjectPtr& item = nullptr) const;
    // Mirror, scale by `delta` (kept in 0.05..10), turn by `degrees` (kept in
    // -180..180). Each marks the scene modified; the layers are not redrawn,
    // the selection being live.
    void FlipOriz();
    void Zoom(double delta);
    void Rotate(double degrees);
    static constexpr double kMinItemScale = 0.05;
    static constexpr double kMaxItemScale = 10;
    // A selection exists and the current touch may drag it.
    bool IsOggettoInTrasinamento() const { return selezione_ && input_.permettiTrascinamento(); }
    // Scene zoom limits and the double-tap window.
    static constexpr double kMaxScenaZoom = ScenaInput::kMaxScenaZoom;
    static constexpr int kDoppioTapMillisec = ScenaInput::kDoppioTapMillisec;
    static constexpr double kDoppioTapTolleranza = ScenaInput::kDoppioTapTolleranza;  // units, on each axis

    // Scene file (Code/ScenaFile.cpp; reading in Code/ScenaLoader.h, writing in
    // Code/ScenaSaver.h) ----------------------------------------------------------
    // The scene's GUID, made (Core::CreateGuid) and kept at the first read.
    const QString& Guid() override;
    // Forgets the GUID and makes a new one: the next save writes a copy.
    QString createNewGuid() override;
    // Writes "scene/" + Guid + ".xml", its thumbnail and the scene folder's
    // copies, refreshes the gallery record and clears Modificato. Each file
    // is replaced whole or not at all; a failure throws platform::Error
    // (Modificato stays true). A scene whose load stopped early is saved
    // under a new GUID, so the file it came from is never overwritten.
    void SaveToFile() { saver_.SaveToFile(); }
    // Fills the root element `scena` with the scene.
    void SaveState(XmlElement& root) { saver_.SaveState(root); }
    // Empty, white, without GUID or folder, not modified.
    void NewScena();
    // Loads "scene/" + GUID + ".xml" (or a storage path holding a "/");
    // `callBack` runs once, when the background and every puppet have
    // reported, after the 1000 ms safety timer, or at once on a failure.
    void LoadFromFile(const QString& filename, std::function<void()> callBack = {})
    {
        loader_.LoadFromFile(filename, std::move(callBack));
    }
    // Deletes a gallery scene's record, file, thumbnail and folder.
    static void DeleteScena(const InfoScena& infoScena);
    // The last load stopped before the end of its file.
    bool loadStoppedEarly() const { return loader_.stoppedEarly(); }
    // A load is under way or waiting for its elements.
    bool isLoadPending() const { return loader_.isPending(); }

private:
    template <typename>
    friend struct ::harness::Access;  // the scene's own pick, for tests

    // Scene file ---------------------------------------------------------------
    void clearItems();
    // What the loader changes in the scene (ScenaLoader::Scene).
    void clearForLoad() override;
    void setGuid(const QString& guid) override { _guid = guid; }
    void setSceneFolder(const QString& folder) override { DirectoryScena = folder; }
    void setLoading(bool loading) override { ScenaLoading = loading; }
    void setModified(bool modified) override { Modificato = modified; }
    void refreshLayers() override { AggiornaLayer(); }
    // What the saver reads of the scene (ScenaSaver::Scene).
    const QString& keptGuid() const override { return _guid; }
    QByteArray thumbnailJpeg() override;
    // The scene as the gestures and the layers see it (ScenaInput::Scene,
    // ScenaLayerCache::Scene).
    platform::DisplayObject& sceneNode() override { return *this; }
    const platform::DisplayObject& sceneNode() const override { return *this; }

    QString _guid;

    // Draws the layers again for the present selection and look.
    void AggiornaLayer() { layers_.AggiornaLayer(); }
    // Items (Code/ScenaItems.cpp)
    void deleteObject(const platform::DisplayObjectPtr& item);
    void addItemOnTop(const platform::DisplayObjectPtr& item);
    void placeAtCentre(platform::DisplayObject& item, double scale) const;
    void fitLoadedPuppet(const std::shared_ptr<platform::DisplayObject>& puppet);

    // Background (Code/ScenaBackground*.cpp)
    void drawBackground(unsigned colour);
    void layWhitePaper();
    void resetBackgroundNode();
    void startBackgroundLoad(const QString& path);
    void backgroundLoadComplete(platform::PixelBufferPtr picture);
    void backgroundUnavailable(const QString& why);
    void runBackgroundCallback();
    void SalvaBackground();

    platform::DisplayContainerPtr background_;
    platform::DisplayContainerPtr container_;

    platform::DisplayObjectPtr selezione_;
    std::vector<std::shared_ptr<IPuppetScena>> puppets_;
    bool inEditObject_ = false;
    // Its lower layer lies between background_ and container_, its upper one on top.
    ScenaLayerCache layers_{*this};

    // Background
    std::shared_ptr<InfoBackground> infoBackground_;
    std::shared_ptr<platform::Bitmap> backgroundPicture_;
    BackgroundCallback setBackgroundCallback_;
    std::uint64_t backgroundLoadId_ = 0;  // a picture delivered for an older id is dropped
    bool editBackground_ = false;

    // Item operations
    std::vector<platform::DisplayObjectPtr> overlappingItems(const platform::DisplayObjectPtr& item, int step,
                                                             bool firstOnly) const;
    void moveSelectionNextTo(const std::vector<platform::DisplayObjectPtr>& found);

    PuppetFactory puppetFactory_;
    ObjectFactory objectFactory_;
    BalloonFactory balloonFactory_;
    platform::Lifetime lifetime_;
    // Last, so they go first: nothing they have scheduled outlives the scene.
    ScenaLoader loader_{*this};
    ScenaSaver saver_{*this, loader_};
    ScenaInput input_{*this};
};

}  // namespace Code
