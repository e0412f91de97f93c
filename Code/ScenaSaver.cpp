// Saving: the scene file, the thumbnail, the scene folder's copies and the
// gallery record. Every file is written whole to a temporary file and renamed
// into place, so a failure leaves the last good file as it was; the scene
// file goes in place before its thumbnail, both stamped with one digest.
#include "Code/ScenaSaver.h"

#include "Code/Core.h"
#include "Code/IPuppetState.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/InfoScena.h"
#include "Code/JpegEncoder.h"
#include "Code/Libreria.h"
#include "Code/ScenaFileBalloon.h"
#include "Code/ScenaFileFormat.h"
#include "Code/ScenaFilePaths.h"
#include "Code/ScenaFileWriter.h"
#include "Code/ScenaLoader.h"
#include "Code/SceneDigest.h"
#include "Code/XmlElement.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/display/Bitmap.h"
#include "platform/files/FileErrors.h"
#include "platform/files/RegularFile.h"
#include "platform/pictures/PictureLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Code {

namespace F = ScenaFileFormat;

namespace {

const QString kGroup = QStringLiteral("ScenaFile");

QString percText(double position, double size, const QString& what) { return F::finiteText(position / size, 0, what); }

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        throw platform::Error(QStringLiteral("Cannot encode a face picture as PNG"), kGroup);
    return bytes;
}

// The picture the background container shows, or null.
platform::PixelBufferPtr shownBackgroundPicture(const platform::DisplayContainer& background)
{
    for (const auto& child : background.children())
        if (auto* bitmap = dynamic_cast<const platform::Bitmap*>(child.get()))
            if (bitmap->buffer() && !bitmap->buffer()->isDisposed()) return bitmap->buffer();
    return nullptr;
}

// Copies `source` to `target` unless the target is there already; when the
// source has gone (or is no regular picture file), `encode` gives the bytes
// of the picture shown (empty: nothing to write). Either way the target is
// written whole or not at all.
void keepCopy(const QString& source, const QString& target, const std::function<QByteArray()>& encode)
{
    if (QFileInfo::exists(target)) return;
    QByteArray bytes;
    if (QFileInfo::exists(source)) {
        platform::FileRead read = platform::readRegularFile(source, platform::PictureLoader::kMaxFileBytes);
        if (read.ok()) bytes = std::move(read.bytes);
        else
            QN::QNLog::Log(QStringLiteral("%1 not copied into the scene folder: %2").arg(source, read.error),
                           QN::QNLog::ALARM, kGroup);
    }
    if (bytes.isEmpty()) bytes = encode();
    if (!bytes.isEmpty()) ScenaFileWriter::writeAtomically(target, bytes);
}

}  // namespace

ScenaSaver::ScenaSaver(Scene& scene, ScenaLoader& loader) : scene_(scene), loader_(loader) {}

void ScenaSaver::SaveToFile()
{
    if (loader_.stoppedEarly()) {
        // The file this scene came from holds more than the scene does: keep it.
        const QString old = scene_.keptGuid();
        const QString copy = scene_.createNewGuid();
        QN::QNLog::Log(QStringLiteral("The scene %1 did not load whole: saved as a copy, %2").arg(old, copy),
                       QN::QNLog::ALARM, kGroup);
    }
    const QString guid = scene_.Guid();
    const QString folder = ScenaFilePaths::sceneDir() + QLatin1Char('/') + guid;
    if (!QDir().mkpath(folder))
        throw platform::FileError(QStringLiteral("Cannot make the scene folder %1").arg(folder), kGroup,
                                  platform::folderWriteFailure(folder));
    scene_.setSceneFolder(folder);

    // Everything is made in memory first; only then are files replaced. The
    // file and its thumbnail carry the digest of the file's content, so the
    // gallery can tell a thumbnail drawn from another version of the scene.
    XmlElement root(F::SCENA);
    SaveState(root);
    const QString digest = SceneDigest::of(root.printDocument());
    root.setAttribute(SceneDigest::ATTRIBUTE, digest);
    const QByteArray document = root.printDocument();
    const QByteArray thumbnail = SceneDigest::stamp(scene_.thumbnailJpeg(), digest);

    // The folder's copies only add files, so they go first. Then the scene
    // file and its thumbnail are both written in full beside their targets
    // (a full disk stops the save here, with nothing replaced) and put in
    // place, the scene file first: cut short between the two, the save
    // leaves the new file beside a thumbnail of the old one, which the
    // gallery's listing drops (Code/GalleryThumbnails.h).
    copyCustomPictures(folder);
    const QString thumbnailFile = ScenaFilePaths::thumbnailFile(guid);
    ScenaFileWriter::Staged stagedScene(ScenaFilePaths::sceneFile(guid), document);
    ScenaFileWriter::Staged stagedThumbnail(thumbnailFile, thumbnail);
    stagedScene.commit();
    try {
        stagedThumbnail.commit();
    } catch (const platform::Error& e) {
        // The scene is saved; only its picture in the gallery is not.
        const bool removed = !QFileInfo::exists(thumbnailFile) || QFile::remove(thumbnailFile);
        QN::QNLog::Log(QStringLiteral("The scene %1 is saved but its thumbnail is not (%2); %3")
                           .arg(guid, e.message(),
                                removed ? QStringLiteral("the gallery shows it without one until the next save")
                                        : QStringLiteral("the old thumbnail could not be removed")),
                       QN::QNLog::ERRORE, kGroup);
    }

    if (Libreria* lib = Core::libreria()) {
        std::shared_ptr<InfoScena> info = lib->getInfoScena(guid);
        if (!info) {
            info = std::make_shared<InfoScena>();
            info->custom = true;
            info->guid = guid;
            info->file = guid + QStringLiteral(".xml");
            info->fileMiniatura = guid + QStringLiteral("_icon.jpg");
            info->horizzontal = Core::ScreenWidth() > Core::ScreenHeight();
            lib->addInfoScena(info);
        }
        info->timeCreation = platform::Runtime::instance().getTimer();
    } else {
        QN::QNLog::Log(QStringLiteral("Scene saved without a catalogue: no gallery record"), QN::QNLog::ALARM, kGroup);
    }
    loader_.savedWhole();
    scene_.setModified(false);
}

void ScenaSaver::SaveState(XmlElement& root)
{
    const double sw = Core::ScreenWidth();
    const double sh = Core::ScreenHeight();
    root.setAttribute(QStringLiteral("guid"), scene_.Guid());

    XmlElement& layout = root.appendChild(F::LAYOUT);
    layout.setAttribute(QStringLiteral("landscape"), AttributeForm::boolText(sw > sh));
    layout.setAttribute(QStringLiteral("screenwidth"), QString::number(Core::ScreenWidth()));
    layout.setAttribute(QStringLiteral("screenheight"), QString::number(Core::ScreenHeight()));

    XmlElement& background = root.appendChild(F::BACKGROUND);
    if (const auto& info = scene_.infoBackground()) info->SaveToXML(background.attributes());
    const platform::DisplayContainer& node = *scene_.background();
    background.setAttribute(QStringLiteral("xperc"), percText(node.x(), sw, QStringLiteral("background x")));
    background.setAttribute(QStringLiteral("yperc"), percText(node.y(), sh, QStringLiteral("background y")));
    background.setAttribute(QStringLiteral("scale"),
                            F::finiteText(node.scaleX(), 1, QStringLiteral("background scale")));

    for (const platform::DisplayObjectPtr& item : scene_.container()->children()) {
        const IOggettoScena* oggetto = asOggettoScena(item.get());
        QString type;
        if (std::dynamic_pointer_cast<IPuppetScena>(item)) type = F::TYPE_PUPPET;
        else if (std::dynamic_pointer_cast<IObjectScena>(item)) type = F::TYPE_OBJECT;
        else if (std::dynamic_pointer_cast<IBalloonScena>(item)) type = F::TYPE_BALLOON;
        if (!oggetto || type.isEmpty())
            throw platform::Error(QStringLiteral("An item of the scene has no kind the scene file knows"), kGroup);

        XmlElement& object = root.appendChild(F::OBJECT);
        object.setAttribute(QStringLiteral("xperc"), percText(item->x(), sw, QStringLiteral("item x")));
        object.setAttribute(QStringLiteral("yperc"), percText(item->y(), sh, QStringLiteral("item y")));
        object.setAttribute(QStringLiteral("scale"), F::finiteText(item->scaleX(), 1, QStringLiteral("item scale")));
        object.setAttribute(QStringLiteral("rotation"),
                            F::finiteText(item->rotation(), 0, QStringLiteral("item rotation")));
        object.setAttribute(QStringLiteral("riflettiorizz"), AttributeForm::boolText(oggetto->RiflettiOrizzontale()));
        object.setAttribute(QStringLiteral("type"), type);

        if (type == F::TYPE_PUPPET) {
            savePuppet(object, *item);
        } else if (type == F::TYPE_OBJECT) {
            const auto& info = dynamic_cast<const IObjectScena&>(*item).infoOggetto();
            XmlElement& infoobject = object.appendChild(F::INFOOBJECT);
            if (info) info->SaveToXML(infoobject.attributes());
        } else {
            auto* balloon = dynamic_cast<const IBalloonFileState*>(item.get());
            if (!balloon) throw platform::Error(QStringLiteral("A balloon item cannot write itself"), kGroup);
            balloon->SaveToXML(object.appendChild(F::INFOBALLOON));
        }
    }
}

void ScenaSaver::savePuppet(XmlElement& object, const platform::DisplayObject& item)
{
    auto* state = dynamic_cast<const IPuppetState*>(&item);
    if (!state || !state->infoPuppet())
        throw platform::Error(QStringLiteral("A puppet item cannot write its state"), kGroup);
    state->infoPuppet()->SaveToXML(object.appendChild(F::INFOPUPPET).attributes());

    // A puppet that has not reported yet has no pose of its own: its pose
    // and variants are still those of the file it came from.
    const QDomElement pending = loader_.pendingElementOf(item);
    if (!pending.isNull()) {
        object.appendChild(F::PUPPETSTATE).setText(F::text(F::child(pending, F::PUPPETSTATE)));
        for (QDomElement v = pending.firstChildElement(F::VARIANTE); !v.isNull();
             v = v.nextSiblingElement(F::VARIANTE)) {
            XmlElement& variante = object.appendChild(F::VARIANTE);
            variante.setAttribute(QStringLiteral("name"), v.attribute(QStringLiteral("name")));
            variante.setAttribute(QStringLiteral("cur"), v.attribute(QStringLiteral("cur")));
        }
        return;
    }

    QStringList pose;
    for (double v : state->GetPuppetPosition()) pose << F::finiteText(v, 0, QStringLiteral("a pose number"));
    object.appendChild(F::PUPPETSTATE).setText(pose.join(QLatin1Char(',')));
    for (const IPuppetState::VarianteCorrente& v : state->variantiCorrenti()) {
        XmlElement& variante = object.appendChild(F::VARIANTE);
        variante.setAttribute(QStringLiteral("name"), v.nome);
        variante.setAttribute(QStringLiteral("cur"), QString::number(v.corrente));
    }
}

void ScenaSaver::copyCustomPictures(const QString& folder) const
{
    const std::shared_ptr<InfoBackground>& infoBackground = scene_.infoBackground();
    if (infoBackground && infoBackground->custom && !infoBackground->file.isEmpty()) {
        const QString& name = infoBackground->file;
        if (!platform::AppPaths::isPlainFileName(name)) {
            QN::QNLog::Log(QStringLiteral("Background picture \"%1\" not copied: not a plain file name").arg(name),
                           QN::QNLog::ALARM, kGroup);
        } else {
            keepCopy(ScenaFilePaths::customBackgroundDir() + QLatin1Char('/') + name, folder + QLatin1Char('/') + name,
                     [this] {
                         const platform::PixelBufferPtr picture = shownBackgroundPicture(*scene_.background());
                         return picture ? Core::JpegEncoder().encode(picture->toImage(), JpegEncoder::kStoredQuality)
                                        : QByteArray();
                     });
        }
    }
    for (const platform::DisplayObjectPtr& item : scene_.container()->children()) {
        auto* state = dynamic_cast<const IPuppetState*>(item.get());
        const std::shared_ptr<InfoPuppet> info = state ? state->infoPuppet() : nullptr;
        if (!info || !info->custom()) continue;
        const QString name = info->guid + QStringLiteral("_head.png");
        if (!platform::AppPaths::isPlainFileName(info->guid)) {
            QN::QNLog::Log(QStringLiteral("Face picture of \"%1\" not copied: not a plain name").arg(info->guid),
                           QN::QNLog::ALARM, kGroup);
            continue;
        }
        keepCopy(ScenaFilePaths::customPuppetDir() + QLatin1Char('/') + name, folder + QLatin1Char('/') + name,
                 [state] {
                     const QImage face = state->facciaMostrata();
                     return face.isNull() ? QByteArray() : pngBytes(face);
                 });
    }
}

}  // namespace Code
