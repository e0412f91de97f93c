/*
 * Keeps a map of named doubles; reads and tween writes succeed only for names already in it. Each
 * accepted write also adds to a public counter, so a test can check both the values and how often
 * they were written.
 */
#pragma once
// A tween target with a fixed set of numeric properties, for tween tests.
#include "platform/TweenTarget.h"

#include <QMap>
#include <QString>

class FakeTweenTarget : public platform::TweenTarget {
public:
    FakeTweenTarget()
    {
        values_[QStringLiteral("x")] = 0;
        values_[QStringLiteral("y")] = 0;
        values_[QStringLiteral("alpha")] = 1;
    }
    std::optional<double> tweenValue(const QString& property) const override
    {
        auto it = values_.find(property);
        if (it == values_.end()) return std::nullopt;
        return *it;
    }
    bool setTweenValue(const QString& property, double value) override
    {
        auto it = values_.find(property);
        if (it == values_.end()) return false;
        *it = value;
        ++writes;
        return true;
    }
    double x() const { return values_.value(QStringLiteral("x")); }
    double y() const { return values_.value(QStringLiteral("y")); }
    double alpha() const { return values_.value(QStringLiteral("alpha")); }
    // Unlike setTweenValue, this adds a missing name and leaves the counter alone, so a test can
    // prepare a start value.
    void set(const QString& p, double v) { values_[p] = v; }

    int writes = 0;

private:
    QMap<QString, double> values_;
};
