#pragma once
// The catalogue of everything the user can put into a scene or reopen: the
// built-in and custom puppets, the object clips, the built-in backgrounds and
// own photos, and the saved scenes of the gallery. One per run, made by
// start-up, which calls load() once.
//
// load() runs the sample-scene installer to its end, then lists the folders
// asynchronously (Code/LibreriaListing.h). Until every listing has reported
// the lists fill unsorted, in the order reports come; the report that brings
// operationWorking() to 0 sorts puppets, backgrounds and objects once and sets
// Ready(). Afterwards the lists change only through the operations below and
// their users' direct changes; folders are never listed again in the run.
//
// The lists hold the records themselves: whoever takes a record from them
// holds that same object.
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/InfoScena.h"
#include "Code/LibreriaListing.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Code {

class Libreria;

// What others supply to the catalogue; each may be left empty.
struct LibreriaHooks {
    // The sample-scene installer: runs inside load(), synchronously, after
    // storage "scene" exists and before any listing starts. What it throws is
    // logged and load() goes on.
    std::function<void(Libreria&)> installSampleScenes;
    // The desktop icon generator, asked on a desktop run for every built-in
    // object (`isNew`: its file name began with "o_") and background, with
    // their application-relative `file` and `fileMiniatura`.
    std::function<void(const QString& file, const QString& fileMiniatura, bool isNew)> createIcon;
};

class Libreria {
public:
    Libreria();
    explicit Libreria(LibreriaHooks hooks);
    ~Libreria();
    Libreria(const Libreria&) = delete;
    Libreria& operator=(const Libreria&) = delete;

    // The 71 face-accessory clip classes the custom-puppet editor offers.
    static const QStringList& accessoriFaccia();

    // Fills the catalogue; called once (a second call is logged and ignored).
    void load();

    // A custom puppet was saved: replaces the first entry with its GUID in
    // place, or else puts it first. The list is not sorted again. A record
    // without GUID is refused (it would replace a built-in puppet).
    void AddNewPuppet(const std::shared_ptr<InfoPuppet>& info);
    // Removes the first entry with the record's GUID; nothing for none or
    // for an empty GUID (that would remove a built-in puppet).
    void RemovePuppet(const InfoPuppet& info);
    // Removes the first background with the record's `nome`; touches no file.
    void Removebackground(const InfoBackground& info);
    // The first gallery entry with that GUID, or null.
    std::shared_ptr<InfoScena> getInfoScena(const QString& guid) const;
    // Removes the last gallery entry with that GUID.
    void removeInfoScena(const QString& guid);
    // A scene saved for the first time: its entry goes first, as the gallery
    // shows the newest scene first. Null is ignored.
    void addInfoScena(std::shared_ptr<InfoScena> info);
    // The first background with that `nome`, or null.
    std::shared_ptr<InfoBackground> getInfoBackgroundFromName(const QString& nome) const;

    // The background and object orders as comparisons (negative: `a` first;
    // positive: `b` first; 0: not separated). Sort with `< 0`, as
    // LibreriaSort::sortBackgrounds does.
    static int sortBackgrounds(const InfoBackground& a, const InfoBackground& b);
    static int sortOggetti(const InfoOggetto& a, const InfoOggetto& b);

    // Listings started and not yet reported.
    std::int32_t operationWorking() const { return operationWorking_; }
    // True once every listing has reported; nothing needs to wait on it.
    bool Ready() const { return ready_; }

    // Lists (public: their users also change them directly).
    std::vector<std::shared_ptr<InfoPuppet>> puppets;
    std::vector<std::shared_ptr<InfoBackground>> backgrounds;
    std::vector<std::shared_ptr<InfoOggetto>> oggetti;
    std::vector<std::shared_ptr<InfoScena>> scene;

    // Folders (absolute paths), set by load().
    QString dirDefaultScene;      // application "assets/scene": the sample scenes
    QString dirCustomScene;       // storage "scene": scene files, thumbnails, scene folders
    QString dirBackground;        // application "assets/background"
    QString dirCustomBackground;  // storage "background": own photos
    QString dirPuppets;           // application "assets/puppets": puppet icons
    QString dirCustomPuppets;     // storage "puppets": custom puppet files
    QString dirOggetti;           // application "assets/objects"

private:
    enum class Listing { BuiltInBackgrounds, BuiltInPuppets, Objects, OwnPhotos, CustomPuppets, SavedScenes };

    void runSampleSceneInstaller();
    void startListing(Listing kind, const QString& folder, const QString& relativeFolder = QString());
    void onReport(Listing kind, const QString& relativeFolder, const ListingResult& result);
    void addEntries(Listing kind, const QString& relativeFolder, const ListingResult& result);
    void addObjects(const QString& relativeFolder, const ListingResult& result);
    void addBackgrounds(const ListingResult& result, bool ownPhotos);
    void addBuiltInPuppets();
    void addCustomPuppets(const ListingResult& result);
    void addScenes(const ListingResult& result);
    void CreaIcona(const QString& file, const QString& fileMiniatura, bool isNew = false);
    void completeLoad();

    LibreriaHooks hooks_;
    FolderLister lister_;
    std::int32_t operationWorking_ = 0;
    bool ready_ = false;
    bool loadStarted_ = false;
    bool desktopRun_ = false;
    QSet<QString> listedObjectFolders_;  // canonical paths: a folder reached twice is walked once
};

}  // namespace Code
