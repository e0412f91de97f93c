#pragma once
// The keyed object that screens hand each other: the data a screen is
// pushed with and the object a screen returns when it closes. Values are
// kept as given (flags, numbers, texts, records, pictures); the readers
// answer a default when a key is absent or holds another kind, so a screen
// never fails on what another screen put in.
#include <QString>
#include <any>
#include <map>
#include <memory>
#include <type_traits>

namespace views {

class ScreenData {
public:
    ScreenData() = default;

    template <class T>
    ScreenData& set(const QString& key, T value)
    {
        values_[key] = std::any(std::move(value));
        return *this;
    }
    ScreenData& set(const QString& key, const char* text) { return set(key, QString::fromUtf8(text)); }
    void remove(const QString& key) { values_.erase(key); }
    bool has(const QString& key) const { return values_.count(key) > 0; }
    bool isEmpty() const { return values_.empty(); }
    int size() const { return static_cast<int>(values_.size()); }

    // True only for a flag that is true ("equals true").
    bool flag(const QString& key) const;
    // Any number kind, else `fallback`.
    double number(const QString& key, double fallback = 0) const;
    QString text(const QString& key) const;
    // The record or object a key holds as a std::shared_ptr<T>; null when
    // the key is absent, holds none or holds another kind.
    template <class T>
    std::shared_ptr<T> object(const QString& key) const
    {
        const auto it = values_.find(key);
        if (it == values_.end()) return nullptr;
        if (const auto* p = std::any_cast<std::shared_ptr<T>>(&it->second)) return *p;
        return nullptr;
    }
    // The value as stored, for kinds the readers above do not cover.
    const std::any* raw(const QString& key) const
    {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

private:
    std::map<QString, std::any> values_;
};

}  // namespace views
