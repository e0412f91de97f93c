#pragma once
// Number text in the script-language form the app's files use, independent of
// the locale:
// - writing: the shortest decimal that reads back as the same double; whole
//   values without a point; exponent form from 1e21 up and below 1e-6
//   ("1e+21", "1.5e-7"); "NaN", "Infinity", "-Infinity"; -0 writes "0";
// - reading: white space around the number is ignored; empty text gives 0;
//   decimal with optional sign, point and exponent, "Infinity", and the
//   unsigned 0x / 0o / 0b forms; anything else (trailing junk too) gives NaN.
#include <QString>
#include <QStringView>
#include <cstddef>

namespace platform::EcmaNumber {

// Longest text `write` can produce ("-1.2345678901234567e-308" and the like).
inline constexpr std::size_t kMaxChars = 32;

// Writes the text of `value` into `out` (at least kMaxChars bytes, not
// terminated); returns the number of characters written.
std::size_t write(double value, char* out);

// The text of `value`; the returned string is the only allocation.
QString toString(double value);

// The number a text reads as.
double toNumber(QStringView text);

}  // namespace platform::EcmaNumber
