#pragma once
// How the bridge reads the native half's answers. Answers of the wrong kind
// are not errors: each rule says what they count as.
#include <QVariant>
#include <optional>

namespace QN::NativeQuenterraAnswers {

// The support answer's truth value: null, false, 0, NaN and empty text are
// false, anything else is true.
bool truthValue(const QVariant& answer);
// True only for a Boolean true.
bool isBooleanTrue(const QVariant& answer);
// A Boolean true or a number equal to 1.
bool equalsTrue(const QVariant& answer);
// A numeric answer (not a Boolean, not text) as a double; none otherwise.
std::optional<double> number(const QVariant& answer);
// A whole-number answer; none for anything else (fractions, text, null).
std::optional<qint64> wholeNumber(const QVariant& answer);
// Null or not present at all.
bool isNull(const QVariant& answer);

}  // namespace QN::NativeQuenterraAnswers
