#pragma once
// The local key-value store: named stores that survive runs. Each store is
// one small JSON file in the app storage ("stores/<name>.json"), written
// atomically (temporary file, then rename) at every `flush`. A damaged file
// reads as an empty store and is reported.
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform {

class LocalStore {
public:
    // Opens (reads) the named store; the name must be a plain file name.
    explicit LocalStore(const QString& name);

    const QString& name() const { return name_; }
    bool contains(const QString& key) const { return data_.contains(key); }
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // A missing key reads as false.
    bool boolValue(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    QStringList keys() const { return data_.keys(); }

    // Writes the store now; false (and a report) when it could not be written.
    bool flush();

    static QString filePath(const QString& name);

private:
    void read();
    QString name_;
    QVariantMap data_;
};

}  // namespace platform
