#pragma once
// What a balloon's text may hold, wherever it comes from (typed, pasted,
// read from a scene file, set in code): only characters an XML file can
// hold, and at most kMaxLength UTF-16 units, so every balloon saves to a file
// that loads and lays out in bounded time.
#include "Code/FileLimits.h"

#include <QString>

namespace Components::BalloonText {

inline constexpr int kMaxLength = Code::FileLimits::kBalloonTextLength;

struct Accepted {
    QString text;
    qsizetype dropped = 0;  // characters XML cannot hold, left out
    bool cut = false;       // longer than kMaxLength: the end was cut off
    bool changed() const { return dropped > 0 || cut; }
};

Accepted accept(const QString& text);

// What accept() changed, for a log entry ("2 character(s) XML cannot hold
// left out; cut to 4000 characters").
QString describeChange(const Accepted& accepted);

}  // namespace Components::BalloonText
