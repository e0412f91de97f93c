/*
 * Copies the shipped sample scenes into the user's gallery, each GUID being recorded in a local
 * store so that later runs pass it by. A run lists the sample folder, keeps the XML files named by
 * a GUID, and copies the scene, thumbnail and folder of each one not yet in the store. The store
 * is flushed once, after the loop. Failures inside are exceptions, and the public entry point
 * turns them into log entries.
 */
#include "Code/SampleSceneInstaller.h"

#include "Code/GuidForm.h"
#include "Code/Libreria.h"
#include "Code/LibreriaRecords.h"
#include "Code/SampleSceneFiles.h"
#include "Code/SampleScenePlaceholders.h"
#include "QN/Util/QNLog.h"
#include "platform/LocalStore.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <stdexcept>

namespace Code {

using QN::QNLog;

namespace {

const QString kLogGroup = QStringLiteral("Libreria");

// Copies what is missing of one sample. Throws on failure.
void installSample(const QDir& samples, const QDir& gallery, const QString& fileName, const QString& guid,
                   const std::vector<SampleScenePlaceholders::Filled>& texts)
{
    const QString copy = gallery.filePath(fileName);
    // The scene, thumbnail and folder are each tested on their own, so one that already exists in
    // the gallery is left as it is while the others are still added.
    if (!QFileInfo::exists(copy)) {
        const QByteArray shipped = SampleSceneFiles::readAll(samples.filePath(fileName));
        // The scene file is not a plain copy: its placeholders are filled with `texts` before it
        // is written.
        SampleSceneFiles::writeAtomically(copy, SampleScenePlaceholders::fill(shipped, texts));
    }

    const QString iconName = guid + QStringLiteral("_icon.jpg");
    // A sample may come without a thumbnail or a folder; that is no failure, and the part is
    // simply passed over.
    if (QFileInfo(samples.filePath(iconName)).isFile() && !QFileInfo::exists(gallery.filePath(iconName))) {
        SampleSceneFiles::copyFileAtomically(samples.filePath(iconName), gallery.filePath(iconName));
    }

    if (QFileInfo(samples.filePath(guid)).isDir() && !QFileInfo::exists(gallery.filePath(guid))) {
        SampleSceneFiles::copyFolderAtomically(samples.filePath(guid), gallery.filePath(guid));
    }
}

void install(const QString& dirDefaultScene, const QString& dirCustomScene)
{
    platform::LocalStore store(kDefaultSceneStore);

    const QDir samples(dirDefaultScene);
    // Missing samples are only logged, as there is nothing to install, but a missing gallery
    // throws because there is nowhere to copy to.
    if (!samples.exists()) {
        QNLog::Log(QStringLiteral("No sample scenes to install: %1 does not exist").arg(dirDefaultScene), QNLog::ALARM,
                   kLogGroup);
        return;
    }
    const QDir gallery(dirCustomScene);
    if (!gallery.exists()) throw std::runtime_error("the gallery folder does not exist");

    const QFileInfoList entries = samples.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    // Fetched once before the loop, so the samples of one run are filled with the same texts.
    const std::vector<SampleScenePlaceholders::Filled> texts = SampleScenePlaceholders::currentTexts();

    bool changed = false;
    for (const QFileInfo& entry : entries) {
        const QString fileName = entry.fileName();
        if (!LibreriaRecords::hasExtension(fileName, QLatin1StringView("xml"))) continue;
        // Drops the 4 characters of ".xml", which the test above has found in some letter case.
        const QString guid = fileName.left(fileName.size() - 4);
        // The GUID names the copy's thumbnail and folder and is the store key.
        if (!isGuid(guid)) {
            QNLog::Log(QStringLiteral("Sample scene \"%1\" skipped: its name is not a GUID").arg(fileName),
                       QNLog::ERRORE, kLogGroup);
            continue;
        }
        // The store decides, not the gallery: a sample recorded earlier is not copied again, even
        // when its scene has since been removed from the gallery.
        if (store.contains(guid)) continue;
        store.setValue(guid, true);
        changed = true;
        installSample(samples, gallery, fileName, guid, texts);
    }

    if (changed) {
        // Reached only when no sample threw, and only when something new was recorded, so a run
        // without new samples does not flush.
        if (!store.flush()) throw std::runtime_error("the store of installed samples could not be written");
    }
}

}  // namespace

void CreaSceneDefault(const Libreria& libreria) { CreaSceneDefault(libreria.dirDefaultScene, libreria.dirCustomScene); }

// Lets no exception out: a failure ends the run and is logged, and the caller gets no result to
// check. Samples copied before the failure stay in the gallery.
void CreaSceneDefault(const QString& dirDefaultScene, const QString& dirCustomScene)
{
    try {
        install(dirDefaultScene, dirCustomScene);
    } catch (const std::exception& e) {
        QNLog::traceException(QStringLiteral("Sample-scene installer stopped: %1").arg(QString::fromUtf8(e.what())),
                              QString(), kLogGroup);
    } catch (...) {
        QNLog::traceException(QStringLiteral("Sample-scene installer stopped by an unknown failure"), QString(),
                              kLogGroup);
    }
}

}  // namespace Code
