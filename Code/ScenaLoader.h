#pragma once
// Loading a scene file into the scene (Code/Scena.h): reading the file within
// its limits, building the background and the items, waiting for the
// background and every puppet to report (or for the safety timer), and the
// completion, once per load. The scene owns one loader; the saver asks it
// which puppets still wait for their pose and whether the last load stopped
// before the end of its file.
#include "Code/IOggettoScenaKinds.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"

#include <QDomElement>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace Code {

class InfoBackground;
class InfoOggetto;
class InfoPuppet;

namespace ScenaFileFormat {
struct Rescale;
}

class ScenaLoader {
public:
    // What loading needs of the scene it builds into. The names in capitals
    // are the scene's own operations, as documented in Code/Scena.h.
    class Scene {
    public:
        virtual ~Scene() = default;
        // White background, no items, no selection, the layers refreshed.
        virtual void clearForLoad() = 0;
        virtual void setGuid(const QString& guid) = 0;
        virtual void setSceneFolder(const QString& folder) = 0;  // DirectoryScena
        virtual void setLoading(bool loading) = 0;               // ScenaLoading
        virtual void setModified(bool modified) = 0;             // Modificato
        virtual void refreshLayers() = 0;
        virtual void SetBackground(std::shared_ptr<InfoBackground> info, std::function<void()> callback,
                                   platform::PixelBufferPtr bitmap, bool rotate90) = 0;
        virtual const platform::DisplayContainerPtr& background() const = 0;
        virtual const platform::DisplayContainerPtr& container() const = 0;
        virtual std::shared_ptr<platform::DisplayObject> AddObject(const std::shared_ptr<InfoOggetto>& info) = 0;
        virtual std::shared_ptr<IPuppetScena> AddPuppet(const std::shared_ptr<InfoPuppet>& info) = 0;
        virtual std::shared_ptr<IBalloonScena> AddBallon() = 0;
        virtual void setSelezione(const platform::DisplayObjectPtr& item) = 0;
    };

    explicit ScenaLoader(Scene& scene);
    ScenaLoader(const ScenaLoader&) = delete;
    ScenaLoader& operator=(const ScenaLoader&) = delete;

    // Loads "scene/" + GUID + ".xml" (or a storage path holding a "/");
    // `callBack` runs once, when the background and every puppet have
    // reported, after the 1000 ms safety timer, or at once on a failure.
    void LoadFromFile(const QString& filename, std::function<void()> callBack);
    // The last load stopped before the end of its file.
    bool stoppedEarly() const { return loadStoppedEarly_; }
    // A new scene: nothing of the last load is left to wait for.
    void forgetScene();
    // A save wrote the scene whole: its file no longer holds more than the scene.
    void savedWhole() { loadStoppedEarly_ = false; }
    // A load is under way or waiting for its elements.
    bool isPending() const { return loadPending_; }
    // The `object` element of a puppet that has not reported yet, else null:
    // its pose and variants are still those of the file.
    QDomElement pendingElementOf(const platform::DisplayObject& item) const;

private:
    struct PendingPuppet {
        std::weak_ptr<platform::DisplayObject> node;
        QDomElement element;  // its `object` element, until it reports
    };
    void LoadState(const QDomElement& root, const QString& fileGuid, int loadId);
    void loadBackground(const QDomElement& element, const ScenaFileFormat::Rescale& rescale, int loadId);
    void loadItem(const QDomElement& element, const ScenaFileFormat::Rescale& rescale, int loadId);
    void loadScenaPuppetComplete(const std::shared_ptr<platform::DisplayObject>& puppet, int loadId);
    void loadBackgroundComplete(int loadId);
    void elementReported(int loadId);
    void LoadComplete();
    void timerLoadingEndHandler();

    Scene& scene_;
    int loadingElements = 0;
    std::function<void()> loadCompleteCallBack;
    platform::TimerId timerLoadingEnd = 0;
    int loadId_ = 0;            // which load the reports belong to
    bool buildEnded_ = false;   // the load never completes before the build ends
    bool loadPending_ = false;  // from LoadFromFile to completion
    bool loadStoppedEarly_ = false;
    std::vector<PendingPuppet> pendingPuppets_;
    platform::Lifetime lifetime_;
};

}  // namespace Code
