#pragma once
// Saving the scene (Code/Scena.h): the scene file, its thumbnail, the scene
// folder's copies of own pictures and the gallery record. Each file is
// replaced whole or not at all. The scene owns one saver; the saver asks the
// scene's loader which puppets still wait for their pose from the file.
#include "platform/display/DisplayContainer.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace Code {

class InfoBackground;
class ScenaLoader;
class XmlElement;

class ScenaSaver {
public:
    // What saving needs of the scene it writes. The names in capitals are
    // the scene's own, as documented in Code/Scena.h.
    class Scene {
    public:
        virtual ~Scene() = default;
        virtual const QString& Guid() = 0;
        virtual QString createNewGuid() = 0;
        // The GUID so far, empty when none has been made yet.
        virtual const QString& keptGuid() const = 0;
        virtual void setSceneFolder(const QString& folder) = 0;  // DirectoryScena
        virtual void setModified(bool modified) = 0;             // Modificato
        // The gallery thumbnail of the scene as shown (its layers made current first).
        virtual QByteArray thumbnailJpeg() = 0;
        virtual const std::shared_ptr<InfoBackground>& infoBackground() const = 0;
        virtual const platform::DisplayContainerPtr& background() const = 0;
        virtual const platform::DisplayContainerPtr& container() const = 0;
    };

    ScenaSaver(Scene& scene, ScenaLoader& loader);
    ScenaSaver(const ScenaSaver&) = delete;
    ScenaSaver& operator=(const ScenaSaver&) = delete;

    // As Scena::SaveToFile and Scena::SaveState.
    void SaveToFile();
    void SaveState(XmlElement& root);

private:
    void savePuppet(XmlElement& object, const platform::DisplayObject& item);
    void copyCustomPictures(const QString& folder) const;

    Scene& scene_;
    ScenaLoader& loader_;
};

}  // namespace Code
