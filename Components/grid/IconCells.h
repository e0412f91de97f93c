#pragma once
// The four cell kinds of the thumbnail grids. Each is the shared cell
// (IconCell) with its record, where the record's thumbnail lives, and its
// kind's cache, which lasts for the run:
//   IconPuppet      a puppet, built-in or custom (1.2 times as tall as wide)
//   IconScena       a saved scene of the gallery, with the version it shows
//   IconObject      an object clip
//   IconBackground  a built-in background or an own photo
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/InfoScena.h"
#include "Components/grid/IconCache.h"
#include "Components/grid/IconCell.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Components {

// A cell bound to one record for its whole life.
template <class R>
class RecordCell : public IconCell {
public:
    using Record = R;
    RecordCell(std::shared_ptr<R> record, const QString& frameClass) : IconCell(frameClass), record_(std::move(record))
    {
    }
    const std::shared_ptr<R>& record() const { return record_; }
    const void* recordIdentity() const override { return record_.get(); }

private:
    std::shared_ptr<R> record_;
};

class IconPuppet : public RecordCell<Code::InfoPuppet> {
public:
    static inline const QString FRAME_CLASS = QStringLiteral("flIconCellPuppet");
    explicit IconPuppet(std::shared_ptr<Code::InfoPuppet> record) : RecordCell(std::move(record), FRAME_CLASS) {}
    const std::shared_ptr<Code::InfoPuppet>& infoPuppet() const { return record(); }
    // Built-in: the icon in the application directory; custom: the icon in
    // the custom-puppet folder (a plain file name only).
    QString thumbnailAddress() const override;
    static IconCache<IconPuppet>& cacheIcone();
};

class IconScena : public RecordCell<Code::InfoScena> {
public:
    static inline const QString FRAME_CLASS = QStringLiteral("flIconCellScena");
    // No save gives this time, so a new cell always loads.
    static constexpr std::int32_t kNoVersion = std::numeric_limits<std::int32_t>::min();

    explicit IconScena(std::shared_ptr<Code::InfoScena> record) : RecordCell(std::move(record), FRAME_CLASS) {}
    const std::shared_ptr<Code::InfoScena>& infoScena() const { return record(); }
    // The record's `timeCreation` whose thumbnail the cell shows or loads.
    std::int32_t version = kNoVersion;

    // The thumbnail in storage "scene" (a plain file name only); empty
    // while the scene has none (a save cut short lost it, the next save
    // draws it), so the cell shows no picture and reports nothing.
    QString thumbnailAddress() const override;
    // Each save rewrites the file under the same name and gives the record
    // a new time: a cell kept from before the save loads again.
    std::int64_t thumbnailRevision() const override { return record()->timeCreation; }
    void noteQueued() override { version = record()->timeCreation; }
    static IconCache<IconScena>& cacheIcone();
};

class IconObject : public RecordCell<Code::InfoOggetto> {
public:
    static inline const QString FRAME_CLASS = QStringLiteral("flIconCell");
    explicit IconObject(std::shared_ptr<Code::InfoOggetto> record) : RecordCell(std::move(record), FRAME_CLASS) {}
    const std::shared_ptr<Code::InfoOggetto>& infoOggetto() const { return record(); }
    // The icon in the application directory.
    QString thumbnailAddress() const override;
    static IconCache<IconObject>& cacheIcone();
};

class IconBackground : public RecordCell<Code::InfoBackground> {
public:
    static inline const QString FRAME_CLASS = QStringLiteral("flIconCell");
    explicit IconBackground(std::shared_ptr<Code::InfoBackground> record) : RecordCell(std::move(record), FRAME_CLASS)
    {
    }
    const std::shared_ptr<Code::InfoBackground>& infoBackground() const { return record(); }
    // Built-in: in the application directory; own photo: in the own-photo
    // folder (a plain file name only).
    QString thumbnailAddress() const override;
    static IconCache<IconBackground>& cacheIcone();
};

}  // namespace Components
