#pragma once
// The gallery: every saved scene as a square cell (IconScena) in the frame
// of the pickers, the grid starting 110 x ScalaIcone below the top edge.
//   - a tap selects; a double tap, or Select, opens the scene: its thumbnail
//     grows to the whole screen in 0.5 s, then the gallery pops at once
//     (a cross-fade of 0 ms) handing back {screenHoriz, infoScena,
//     scenaIconPreview};
//   - new portrait / landscape scene: {screenHoriz, newScene: true};
//   - Delete asks first (message 126) and removes the scene's files;
//   - Close and the back key return nothing.
// Select and Delete are active (alpha 1) only while a cell is selected.
#include "Components/grid/IconCells.h"
#include "Components/grid/ThumbnailGrid.h"
#include "views/grids/PickerScreen.h"
#include "views/grids/SceneOpenZoom.h"

namespace views {

class SceneManagerView : public PickerScreen {
public:
    static constexpr double kTargetCellWidth = 150;
    static inline const QString BACKGROUND = QStringLiteral("flSfondoGalleria");
    static inline const QString FACE_SELECT = QStringLiteral("flButtonGridSelect");
    static inline const QString FACE_DELETE = QStringLiteral("flButtonGridDelete");
    static inline const QString FACE_NEW_PORTRAIT = QStringLiteral("flButtonGridNewPortrait");
    static inline const QString FACE_NEW_LANDSCAPE = QStringLiteral("flButtonGridNewLandscape");

    static double oldScrollPosition;

    explicit SceneManagerView(ScreenData data = {});
    ~SceneManagerView() override;

    platform::Group& sceneCont() { return *sceneCont_; }
    Components::ThumbnailGrid& grid() { return grid_; }
    Components::IconScena* iconaSelezionata() const { return iconaSelezionata_; }
    std::vector<std::shared_ptr<Components::IconScena>> cells() const;
    const std::shared_ptr<SceneOpenZoom>& imgScenaCorrente() const { return imgScenaCorrente_; }
    const std::shared_ptr<Code::TastoManager>& btSelect() const { return btSelect_; }
    const std::shared_ptr<Code::TastoManager>& btDelete() const { return btDelete_; }
    const std::shared_ptr<Code::TastoManager>& btNewSceneVertical() const { return btNewVertical_; }
    const std::shared_ptr<Code::TastoManager>& btNewSceneHoriz() const { return btNewHoriz_; }

    void selectIcon(Components::IconScena* cell);
    void loadScene();
    void newScene(bool horizontal);
    void deleteScene();

protected:
    void onCreationComplete() override;
    void onRemoved() override;
    void layoutContent(const QSizeF& area) override;

private:
    void zoomEnded();
    void deleteConfirmed(int answer);
    void clearZoom();

    std::shared_ptr<platform::Group> sceneCont_;
    Components::ThumbnailGrid grid_;
    Components::IconScena* iconaSelezionata_ = nullptr;
    std::shared_ptr<SceneOpenZoom> imgScenaCorrente_;
    std::shared_ptr<Code::InfoScena> zoomRecord_;  // the scene the running zoom opens
    std::shared_ptr<Code::TastoManager> btSelect_, btDelete_, btNewVertical_, btNewHoriz_;
    platform::Lifetime lifetime_;
};

}  // namespace views
