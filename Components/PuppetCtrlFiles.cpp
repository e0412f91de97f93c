// A custom puppet's three files in storage "puppets": the record, the face
// picture and the icon. Written by the puppet item, read by the catalogue
// (Code/LibreriaRecords.h), deleted here.
#include "Code/Core.h"
#include "Code/GuidForm.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/ScenaFileWriter.h"
#include "Code/XmlElement.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetCtrlFilesIcon.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/pictures/PictureEncoder.h"
#include "rigs/PuppetClip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("PuppetCtrl");
const QString kHeadSuffix = QStringLiteral("_head.png");
const QString kIconSuffix = QStringLiteral("_icon.png");
const QString kRecordSuffix = QStringLiteral(".xml");

// Always the storage folder itself: whatever the catalogue was told, files
// are written and deleted only there.
QString puppetsFolder() { return platform::AppPaths::inStorage(QStringLiteral("puppets")); }
QString inPuppets(const QString& name) { return puppetsFolder() + QLatin1Char('/') + name; }

QByteArray pngOf(const platform::PixelBuffer& picture, const QString& what)
{
    QByteArray bytes = platform::PictureEncoder::png(picture);
    if (bytes.isEmpty()) throw platform::Error(QStringLiteral("The %1 cannot be encoded as PNG").arg(what), kGroup);
    return bytes;
}

// Hides the handles while the icon is drawn (pose mode shows them), and
// shows them again after, also when drawing throws.
class HandlesHidden {
public:
    explicit HandlesHidden(const std::vector<platform::DisplayObjectPtr>& handles) : handles_(handles)
    {
        for (const auto& h : handles_) {
            shown_.push_back(h->visible());
            h->setVisible(false);
        }
    }
    ~HandlesHidden()
    {
        for (std::size_t i = 0; i < handles_.size(); ++i) handles_[i]->setVisible(shown_[i]);
    }
    HandlesHidden(const HandlesHidden&) = delete;
    HandlesHidden& operator=(const HandlesHidden&) = delete;

private:
    const std::vector<platform::DisplayObjectPtr>& handles_;
    std::vector<bool> shown_;
};

}  // namespace

void PuppetCtrl::SavePuppetToFile()
{
    if (!rigClip_ || !infoPuppetRecord)
        throw platform::Error(QStringLiteral("SavePuppetToFile: the puppet has not been loaded"), kGroup);
    Code::InfoPuppet& info = *infoPuppetRecord;
    if (info.guid.isEmpty()) info.guid = Code::Core::CreateGuid();
    // The GUID names the files: any other text could lead out of the folder.
    if (!Code::isGuid(info.guid)) {
        QN::QNLog::Log(
            QStringLiteral("SavePuppetToFile refused the record: its guid \"%1\" is not a GUID").arg(info.guid),
            QN::QNLog::ERRORE, kGroup);
        throw platform::Error(QStringLiteral("SavePuppetToFile: \"%1\" is not a GUID").arg(info.guid), kGroup);
    }
    if (info.time == 0 || !std::isfinite(info.time)) info.time = double(platform::Runtime::instance().wallClockMs());

    // Everything that can fail short of the disk comes first, so a puppet
    // that cannot be pictured leaves no file behind.
    QByteArray headBytes;
    if (!info.TestaBitmapData.isNull()) {
        const platform::PixelBufferPtr head = platform::PixelBuffer::fromImage(info.TestaBitmapData);
        if (!head) throw platform::Error(QStringLiteral("SavePuppetToFile: the face picture cannot be read"), kGroup);
        headBytes = pngOf(*head, QStringLiteral("face picture"));
    }
    QByteArray iconBytes;
    {
        const QRectF bounds = rigClip_->getBounds(rigClip_.get());  // hidden handles included
        const HandlesHidden hidden(handles_);
        const platform::PixelBufferPtr icon = PuppetCtrlFiles::renderIcon(*rigClip_, bounds);
        iconBytes = pngOf(*icon, QStringLiteral("icon"));
        icon->dispose();
    }

    QDir().mkpath(puppetsFolder());
    // Each file is replaced whole (written beside it, then renamed), so an
    // old file stays complete until its new one is in place.
    if (!headBytes.isEmpty()) {
        const QString name = info.guid + kHeadSuffix;
        Code::ScenaFileWriter::writeAtomically(inPuppets(name), headBytes);
        info.TestaFile = name;
    }
    const QString iconName = info.guid + kIconSuffix;
    Code::ScenaFileWriter::writeAtomically(inPuppets(iconName), iconBytes);
    info.fileMiniatura = iconName;

    Code::XmlElement root(QStringLiteral("puppet"));
    info.SaveToXML(root.attributes());
    Code::ScenaFileWriter::writeAtomically(inPuppets(info.guid + kRecordSuffix), root.printDocument());

    if (Code::Libreria* lib = Code::Core::libreria()) {
        lib->AddNewPuppet(infoPuppetRecord);
    } else {
        QN::QNLog::Log(QStringLiteral("SavePuppetToFile: no catalogue; %1 is listed at the next start").arg(info.guid),
                       QN::QNLog::ALARM, kGroup);
    }
}

bool PuppetCtrl::DeletePuppetFromFile(const Code::InfoPuppet* info)
{
    if (!info || info->guid.isEmpty()) return true;
    if (!Code::isGuid(info->guid)) {
        QN::QNLog::Log(QStringLiteral("DeletePuppetFromFile: \"%1\" is not a GUID; nothing deleted").arg(info->guid),
                       QN::QNLog::ERRORE, kGroup);
        return false;
    }
    // The names come from the GUID alone, whatever the record's file fields say.
    bool allGone = true;
    bool recordGone = true;
    for (const QString& suffix : {kHeadSuffix, kIconSuffix, kRecordSuffix}) {
        const QString path = inPuppets(info->guid + suffix);
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink()) continue;
        if (QFile::remove(path)) continue;
        QN::QNLog::Log(QStringLiteral("DeletePuppetFromFile: cannot delete %1").arg(path), QN::QNLog::ERRORE, kGroup);
        allGone = false;
        if (suffix == kRecordSuffix) recordGone = false;
    }
    // A record file that stays is listed again at the next start, so the
    // catalogue keeps its entry too.
    if (recordGone) {
        if (Code::Libreria* lib = Code::Core::libreria()) lib->RemovePuppet(*info);
    }
    return allGone;
}

}  // namespace Components
