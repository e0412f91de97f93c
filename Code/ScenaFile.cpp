// The scene's identity, a new empty scene, deleting a saved scene, and what
// the loader and the saver ask of the scene.
#include "Code/Core.h"
#include "Code/InfoScena.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Code/ScenaFilePaths.h"
#include "Code/ScenaFileThumbnail.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace Code {

namespace {
const QString kGroup = QStringLiteral("ScenaFile");
}

const QString& Scena::Guid()
{
    if (_guid.isEmpty()) _guid = Core::CreateGuid();
    return _guid;
}

QString Scena::createNewGuid()
{
    _guid.clear();
    return Guid();
}

QByteArray Scena::thumbnailJpeg()
{
    keepLayersCurrent();  // the thumbnail draws the scene as shown
    return ScenaFileThumbnail::encode(*this);
}

void Scena::NewScena()
{
    try {
        DirectoryScena.clear();
        SetBackground(nullptr);
        clearItems();
        _guid.clear();
        loader_.forgetScene();
        setSelezione(nullptr);
        AggiornaLayer();
        Modificato = false;
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
}

// Every item, from the top down.
void Scena::clearItems()
{
    while (container_->numChildren() > 0) {
        const platform::DisplayObjectPtr top = container_->getChildAt(container_->numChildren() - 1);
        if (top == selezione_) selezione_ = nullptr;
        deleteObject(top);
    }
}

void Scena::clearForLoad()
{
    SetBackground(nullptr);
    clearItems();
    setSelezione(nullptr);
    AggiornaLayer();
}

void Scena::DeleteScena(const InfoScena& infoScena)
{
    if (!infoScena.custom) return;
    // Taken first: removing the gallery record may free the record itself.
    const QString guid = infoScena.guid;
    const QString file = infoScena.file;
    const QString fileMiniatura = infoScena.fileMiniatura;
    try {
        if (Libreria* lib = Core::libreria()) lib->removeInfoScena(guid);
        const QDir dir(ScenaFilePaths::sceneDir());
        // Names come from the gallery listing: only plain names become paths,
        // so an odd entry can never remove anything outside its own files.
        for (const QString& name : {file, fileMiniatura}) {
            if (!platform::AppPaths::isPlainFileName(name))
                throw platform::Error(QStringLiteral("Not a plain file name: \"%1\"").arg(name), kGroup);
            QFile doomed(dir.filePath(name));
            if (!doomed.remove())
                throw platform::Error(
                    QStringLiteral("Cannot delete %1: %2").arg(doomed.fileName(), doomed.errorString()), kGroup);
        }
        if (!platform::AppPaths::isPlainFileName(guid))
            throw platform::Error(QStringLiteral("Not a plain folder name: \"%1\"").arg(guid), kGroup);
        QDir folder(dir.filePath(guid));
        if (folder.exists() && !folder.removeRecursively())
            throw platform::Error(QStringLiteral("Cannot delete the folder %1").arg(folder.path()), kGroup);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
}

}  // namespace Code
