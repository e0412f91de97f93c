#pragma once
// The grid of the catalogue's puppets (cells IconPuppet), hosted by the
// puppet picker and by the body step of the custom-puppet editor; both share
// the cell cache. A group that its host sizes (the width of the scroller it
// lies in); its layout height follows the rows.
//
// Settings, given by the host before the grid is built:
//   AutoLoadIcons    build as soon as the grid is made and has a width
//   SingleClickMode  a tap also reports the choice ("itemSelected")
//   hideCustomPuppet leave the custom puppets out
//   ScalaIcone       icon scale: the target cell width is 180 x it
// Events (Code::VLEvent, no user data, on the grid itself):
//   "selectionChanged"  `Selezione` changed (possibly to none)
//   "itemSelected"      a double tap, or a tap in single-tap mode
//   "loadComplete"      a load step found no cell waiting (may repeat)
// The host calls Dispose() when it is removed: the cells go into the cache
// and loading stops.
#include "Components/grid/IconCells.h"
#include "Components/grid/ThumbnailGrid.h"
#include "platform/Lifetime.h"
#include "platform/widgets/Group.h"

#include <memory>
#include <vector>

namespace Components {

class PuppetSelector : public platform::Group {
public:
    static constexpr double kTargetCellWidth = 180;
    static constexpr double kWidthShrink = 12;
    static constexpr double kHeightRatio = 1.2;
    static constexpr double kGap = 10;

    PuppetSelector();
    ~PuppetSelector() override;
    static std::shared_ptr<PuppetSelector> create() { return std::make_shared<PuppetSelector>(); }

    bool AutoLoadIcons = false;
    bool SingleClickMode = false;
    bool hideCustomPuppet = false;
    double ScalaIcone = 1;

    // Builds the cells for the present width (once per grid).
    void createIcons();
    // Selects a cell of the grid or none; a change sends "selectionChanged".
    void Seleziona(IconPuppet* cell);
    IconPuppet* Selezione() const { return selezione_; }
    // Takes a deleted puppet's cell out (not into the cache) and places the
    // rest again; nothing for a cell the grid does not hold.
    void removeIcon(IconPuppet* cell, bool animated = true);
    void Dispose();

    static std::shared_ptr<IconPuppet> getIconFromCache(const Code::InfoPuppet* record);
    static void rilasciaIcona(const std::shared_ptr<IconPuppet>& cell);

    bool LoadCompleted() const { return grid_.LoadComplete(); }
    bool isBuilt() const { return grid_.isBuilt(); }
    bool isDisposed() const { return disposed_; }
    int colonne() const { return grid_.colonne(); }
    std::vector<std::shared_ptr<IconPuppet>> cells() const;
    const ThumbnailGrid& grid() const { return grid_; }
    ThumbnailGrid& grid() { return grid_; }

protected:
    void layoutChanged() override;

private:
    void onTap(IconCell& cell);
    void onDoubleTap(IconCell& cell);
    void send(const QString& type);
    void autoBuild();

    ThumbnailGrid grid_;
    IconPuppet* selezione_ = nullptr;
    bool created_ = false;
    bool disposed_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace Components
