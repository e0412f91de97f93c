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
//
// A decoded picture is kept only for what it was decoded for (its
// ThumbnailKey: the file, the record's revision of it, the pixels of the
// picture's box). Whenever the cell's size changes, and whenever a grid
// takes the cell in, the key is compared with what the cell would decode
// now; a picture made for anything else is dropped (the cell counts as not
// requested, so the grid loads it again), and a load under way for another
// key starts again for the current one. A cached cell therefore never shows
// a picture decoded for another cell size or an older save.
#include "Components/grid/CellFrameArt.h"
#include "platform/Lifetime.h"
#include "platform/display/Bitmap.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Picture.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstdint>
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
    // What a thumbnail picture is decoded for.
    struct ThumbnailKey {
        QString address;            // the file (empty: none may be read)
        std::int64_t revision = 0;  // the record's revision of that file
        QSize pixels;               // the picture's box on the screen
        bool operator==(const ThumbnailKey&) const = default;
    };

    explicit IconCell(const QString& frameClass);
    ~IconCell() override;

    bool Selezionato() const { return selezionato_; }
    void setSelezionato(bool selected);

    // The picture component, to read (a cell gets its picture only through
    // loadThumbnail).
    std::shared_ptr<const platform::Picture> img() const { return img_; }
    const QString& source() const { return img_->source(); }

    Thumbnail thumbnail() const { return thumbnail_; }
    // Reads the cell's thumbnail afresh from its file, decoded for the
    // picture's box, and calls `done` once, on a later frame, when the load
    // has ended (true: the picture shows). No address fails. A later load,
    // stopLoading or the cell's end drops the call.
    void loadThumbnail(std::function<void(bool)> done);
    // Drops a load under way; the cell then counts as not requested.
    void stopLoading();
    // Lets go of a loaded picture (to spare memory): not requested again.
    void dropThumbnail();

    // What the cell would decode now.
    ThumbnailKey currentKey() const;
    // Drops a picture, or a failure, asked for another key than the current
    // one (the cell is then not requested), and starts a load under way
    // again for the current key. A grid calls it on every cell it takes in;
    // the cell calls it whenever its size changes.
    void dropStaleThumbnail();

    // The kind's part: the thumbnail's path or address (empty when the
    // record names none that may be read), the record's revision of that
    // file (0 where a record's file never changes) and the record's identity.
    virtual QString thumbnailAddress() const = 0;
    virtual std::int64_t thumbnailRevision() const { return 0; }
    virtual const void* recordIdentity() const = 0;
    // The cell has been queued (the gallery notes the version it loads).
    virtual void noteQueued() {}

    // The drawn frame's clip class and its two pictures, to read.
    const QString& frameClass() const { return frameClass_; }
    const platform::Bitmap& card() const { return *card_; }
    const platform::Bitmap& highlight() const { return *highlight_; }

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
    void startLoad();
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
    ThumbnailKey key_;  // what the picture, its load or its failure was asked for
    std::function<void(bool)> loadDone_;
    Handler tap_, doubleTap_;
    std::optional<QPointF> slideTarget_;
    platform::Lifetime load_;  // one thumbnail load
    platform::Lifetime lifetime_;
};

using IconCellPtr = std::shared_ptr<IconCell>;

}  // namespace Components
