#pragma once
// The one cell shape of every thumbnail grid: a drawn frame, the thumbnail
// picture `img` and the selection highlight, sized as a whole by its grid.
// The cell kinds (IconPuppet, IconScena, IconObject, IconBackground) add
// only their record and where its thumbnail lives.
//
// A cell takes presses as a whole (its parts take none) and hears double
// taps; the grid that shows it attaches its tap handlers and detaches them
// when it lets go of the cell. The record object is the cell's identity in
// its kind's cache (IconCache).
//
// The frame is the drawn clip `frameClass` (docs/ui-clips.md), rendered at
// the cell's size on the screen once and shared by every cell of that size
// (CellFrameArt): the card under the picture, the highlight over it. The
// picture is decoded at the size it is shown with, so it too is drawn one
// to one.
#include "Components/grid/CellFrameArt.h"
#include "platform/Lifetime.h"
#include "platform/display/Bitmap.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Picture.h"

#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

namespace Components {

class IconCell : public platform::Group {
public:
    // Where the cell's thumbnail stands.
    enum class Thumbnail {
        NotRequested,  // new, or its load was stopped before it ended: load it
        Loading,
        Loaded,
        Failed,  // missing, truncated or not a picture: the cell stays without one
    };
    using Handler = std::function<void(IconCell&)>;

    explicit IconCell(const QString& frameClass);
    ~IconCell() override;

    bool Selezionato() const { return selezionato_; }
    void setSelezionato(bool selected);

    const platform::PicturePtr& img() const { return img_; }
    const QString& source() const { return img_->source(); }
    // Starts the load of `img` (empty: no picture). The grid uses
    // loadThumbnail, which also reports the end.
    void setSource(const QString& address) { img_->setSource(address); }

    Thumbnail thumbnail() const { return thumbnail_; }
    // Loads `address` into `img` and calls `done` once, on a later frame,
    // when the load has ended (true: the picture shows). `readAgain` clears
    // the picture first, so the same address is read from the file again.
    // An empty address fails. A later load, stopLoading or the cell's end
    // drops the call.
    void loadThumbnail(const QString& address, std::function<void(bool)> done, bool readAgain = false);
    // Drops a load under way; the cell then counts as not requested.
    void stopLoading();
    // Lets go of a loaded picture (to spare memory): not requested again.
    void dropThumbnail();

    // The kind's part: the thumbnail's path or address (empty when the
    // record names none that may be read) and the record's identity.
    virtual QString thumbnailAddress() const = 0;
    virtual const void* recordIdentity() const = 0;
    // Whether a grid that builds with this cell must queue it.
    virtual bool needsThumbnail() const { return thumbnail_ == Thumbnail::NotRequested; }
    // The cell has been queued (the gallery notes the version it loads).
    virtual void noteQueued() {}

    // The box the grid gives the cell; the frame and the picture follow.
    void setCellSize(double width, double height) { setLayoutSize(width, height); }
    // The picture's box inside the cell, in the cell's coordinates.
    QRectF imageArea() const { return imageArea_; }

    void attachHandlers(Handler tap, Handler doubleTap);
    void detachHandlers();
    bool hasHandlers() const { return static_cast<bool>(tap_) || static_cast<bool>(doubleTap_); }

    // Screen pixels per unit (cells are shown on the screens, at the
    // screen's scale) and the pixels of a box of that many units: the size
    // the frame and the thumbnail are drawn at.
    static double pixelsPerUnit();
    static QSize pixelsOf(const QSizeF& units);

    // The place a running slide of the grid's placement takes the cell to.
    const std::optional<QPointF>& slideTarget() const { return slideTarget_; }
    void setSlideTarget(std::optional<QPointF> target) { slideTarget_ = target; }
    // Expires with the cell: guards the tweens that move it.
    std::weak_ptr<const void> guard() const { return lifetime_.weak(); }

protected:
    void layoutChanged() override;

private:
    void placeArt();
    void drawPlainFrame();
    void loadEnded(bool ok);


    QString frameClass_;
    const CellFrameGeometry& geometry_;
    std::shared_ptr<const CellFrameArt> art_;
    std::shared_ptr<platform::Bitmap> card_, highlight_;
    QRectF imageArea_;
    platform::PicturePtr img_;
    std::shared_ptr<platform::Shape> plainHighlight_;  // without a frame clip
    bool selezionato_ = false;
    Thumbnail thumbnail_ = Thumbnail::NotRequested;
    std::function<void(bool)> loadDone_;
    Handler tap_, doubleTap_;
    std::optional<QPointF> slideTarget_;
    platform::Lifetime load_;  // one thumbnail load
    platform::Lifetime lifetime_;
};

using IconCellPtr = std::shared_ptr<IconCell>;

}  // namespace Components
