#include "platform/LocalStore.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace platform {

LocalStore::LocalStore(const QString& name) : name_(name)
{
    if (!AppPaths::isPlainFileName(name)) throw Error(QStringLiteral("Invalid store name: %1").arg(name));
    read();
}

QString LocalStore::filePath(const QString& name)
{
    return AppPaths::inStorage(QStringLiteral("stores/") + name + QStringLiteral(".json"));
}

void LocalStore::read()
{
    QFile file(filePath(name_));
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(QStringLiteral("Local store \"%1\" cannot be read: %2").arg(name_, file.errorString()));
        return;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        reportError(QStringLiteral("Local store \"%1\" is damaged and reads as empty (%2)")
                        .arg(name_, err.errorString()));
        return;
    }
    data_ = doc.object().toVariantMap();
}

QVariant LocalStore::value(const QString& key, const QVariant& fallback) const
{
    return data_.value(key, fallback);
}

bool LocalStore::boolValue(const QString& key) const
{
    const QVariant v = data_.value(key);
    return v.isValid() && v.toBool();
}

void LocalStore::setValue(const QString& key, const QVariant& value) { data_.insert(key, value); }

void LocalStore::remove(const QString& key) { data_.remove(key); }

bool LocalStore::flush()
{
    const QString path = filePath(name_);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportError(QStringLiteral("Local store \"%1\" cannot be written: %2").arg(name_, file.errorString()));
        return false;
    }
    file.write(QJsonDocument(QJsonObject::fromVariantMap(data_)).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        reportError(QStringLiteral("Local store \"%1\" cannot be written: %2").arg(name_, file.errorString()));
        return false;
    }
    return true;
}

}  // namespace platform
