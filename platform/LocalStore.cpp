/*
 * Loads a named store's JSON file into a map when constructed, serves reads and changes from that
 * map, and writes the whole map back in flush(). Changes that are not flushed are lost. A file
 * that cannot be read, parsed or used as an object is reported and leaves the map empty, while the
 * constructor still succeeds.
 */
#include "platform/LocalStore.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/files/RegularFile.h"
#include "platform/files/StagedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

LocalStore::LocalStore(const QString& name) : name_(name)
{
    // Tested before any path is built, because the name becomes part of one.
    if (!AppPaths::isPlainFileName(name)) throw Error(QStringLiteral("Invalid store name: %1").arg(name));
    read();
}

QString LocalStore::filePath(const QString& name)
{
    return AppPaths::inStorage(QStringLiteral("stores/") + name + QStringLiteral(".json"));
}

void LocalStore::read()
{
    const QString path = filePath(name_);
    // exists() follows links and is false for a dangling one; the second test sends that on to the
    // reader instead of taking it for a store not written yet.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return;
    // A store holds a few flags; anything near the limit is not one of ours.
    constexpr qint64 kMaxStoreBytes = 1024 * 1024;
    const FileRead read = readRegularFile(path, kMaxStoreBytes);
    if (!read.ok()) {
        reportError(QStringLiteral("Local store \"%1\" cannot be read and reads as empty: %2").arg(name_, read.error));
        return;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(read.bytes, &err);
    if (err.error != QJsonParseError::NoError) {
        reportError(QStringLiteral("Local store \"%1\" is damaged and reads as empty: %2 at byte %3")
                        .arg(name_, err.errorString())
                        .arg(err.offset));
        return;
    }
    if (!doc.isObject()) {
        // Well-formed JSON, but not the object of keys a store is.
        reportError(QStringLiteral("Local store \"%1\" reads as empty: it holds a JSON array, not an object of keys")
                        .arg(name_));
        return;
    }
    data_ = doc.object().toVariantMap();
}

QVariant LocalStore::value(const QString& key, const QVariant& fallback) const { return data_.value(key, fallback); }

bool LocalStore::boolValue(const QString& key) const
{
    const QVariant v = data_.value(key);
    // QVariant converts other types: a stored string "false" or "0" reads as false, other
    // non-empty strings as true.
    return v.isValid() && v.toBool();
}

void LocalStore::setValue(const QString& key, const QVariant& value) { data_.insert(key, value); }

void LocalStore::remove(const QString& key) { data_.remove(key); }

bool LocalStore::flush()
{
    const QString path = filePath(name_);
    // The first flush may find no stores folder yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString why =
        writeFileAtomically(path, QJsonDocument(QJsonObject::fromVariantMap(data_)).toJson(QJsonDocument::Compact));
    if (!why.isEmpty()) {
        reportError(QStringLiteral("Local store \"%1\" cannot be written: %2").arg(name_, why));
        return false;
    }
    return true;
}

}  // namespace platform
