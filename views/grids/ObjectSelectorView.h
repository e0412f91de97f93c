#pragma once
// The object picker: every object clip of the catalogue, grouped by
// category, as square cells (IconObject) in a tile layout inside the frame
// of the pickers. A tap chooses at once: {infoOggetto}; Close and the back
// key return nothing. There is no button bar.
#include "Components/grid/IconCells.h"
#include "Components/grid/ThumbnailGrid.h"
#include "views/grids/PickerScreen.h"

namespace platform {
class TileLayout;
}

namespace views {

class ObjectSelectorView : public PickerScreen {
public:
    static constexpr double kTargetCellWidth = 140;
    static constexpr double kTileGap = 10;  // x ScalaIcone, both ways
    static inline const QString BACKGROUND = QStringLiteral("flSfondoOggetti");

    // The grid's scroll position at the last removal of the picker (0 = none).
    static double oldScrollPosition;

    explicit ObjectSelectorView(ScreenData data = {});
    ~ObjectSelectorView() override;

    platform::TileLayout& oggettiCont() { return *oggettiCont_; }
    Components::ThumbnailGrid& grid() { return grid_; }
    Components::IconObject* Selezione() const { return selezione_; }
    bool LoadComplete() const { return grid_.LoadComplete(); }
    std::vector<std::shared_ptr<Components::IconObject>> cells() const;

    // A tap on a cell: selected and chosen.
    void choose(Components::IconObject* cell);

protected:
    void onActivate() override;
    void onRemoved() override;
    void layoutContent(const QSizeF& area) override;

private:
    std::shared_ptr<platform::TileLayout> oggettiCont_;
    Components::ThumbnailGrid grid_;
    Components::IconObject* selezione_ = nullptr;
};

}  // namespace views
