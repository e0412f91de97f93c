#pragma once
// The background picker: every background of the catalogue (own photos
// first, newest first, then the built-in pictures) as a square cell
// (IconBackground) in the frame of the pickers.
//   - a tap selects; a double tap, or Select, chooses: {infoBackground};
//   - New photo: {createNewBackground: true};
//   - Delete, active only while an own photo is selected, asks first
//     (message 63), then deletes the photo and its thumbnail from storage
//     and the record from the catalogue, and the cell leaves the grid;
//   - Close and the back key return nothing.
#include "Components/grid/IconCells.h"
#include "Components/grid/ThumbnailGrid.h"
#include "views/grids/PickerScreen.h"

namespace views {

class BackgroundSelectorView : public PickerScreen {
public:
    static constexpr double kTargetCellWidth = 160;
    static inline const QString BACKGROUND = QStringLiteral("flSfondoSfondi");
    static inline const QString FACE_SELECT = QStringLiteral("flButtonGridSelect");
    static inline const QString FACE_NEW_PHOTO = QStringLiteral("flButtonGridNewPhoto");
    static inline const QString FACE_DELETE = QStringLiteral("flButtonGridDelete");

    // The grid's scroll position at the last removal of the picker (0 = none).
    static double oldScrollPosition;

    explicit BackgroundSelectorView(ScreenData data = {});
    ~BackgroundSelectorView() override;

    platform::Group& backgroundCont() { return *backgroundCont_; }
    Components::ThumbnailGrid& grid() { return grid_; }
    Components::IconBackground* Selezione() const { return selezione_; }
    bool DeleteAttivo() const { return deleteAttivo_; }
    bool LoadComplete() const { return grid_.LoadComplete(); }
    std::vector<std::shared_ptr<Components::IconBackground>> cells() const;
    const std::shared_ptr<Code::TastoManager>& btSelect() const { return btSelect_; }
    const std::shared_ptr<Code::TastoManager>& btNew() const { return btNew_; }
    const std::shared_ptr<Code::TastoManager>& btDelete() const { return btDelete_; }

    void Seleziona(Components::IconBackground* cell);
    void Select();
    void NewPhoto();
    void Delete();

protected:
    void onActivate() override;
    void onRemoved() override;
    void layoutContent(const QSizeF& area) override;

private:
    void deleteSelection();

    std::shared_ptr<platform::Group> backgroundCont_;
    Components::ThumbnailGrid grid_;
    Components::IconBackground* selezione_ = nullptr;
    bool deleteAttivo_ = false;
    std::shared_ptr<Code::TastoManager> btSelect_, btNew_, btDelete_;
};

}  // namespace views
