// UT's conversions of numbers, texts, byte arrays and dates.
#include "QN/Util/UT.h"

#include <QDate>
#include <QTime>
#include <charconv>
#include <cmath>
#include <optional>

namespace QN {
namespace {
// Negation is done on the unsigned low half, where it wraps modulo 2^32, so no signed overflow can
// occur. A magnitude of 4294967295 gives -1, and 2147483648 gives -2147483648 with either sign.
std::int32_t wrapToInt32(std::uint64_t magnitude, bool negative)
{
    const auto low = static_cast<std::uint32_t>(magnitude);  // modulo 2^32
    const std::uint32_t value = negative ? (0u - low) : low;
    return static_cast<std::int32_t>(value);
}

// Letters give 10 to 15 whatever base the caller reads in, so parseIntPrefix must still compare
// the result with its base.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Reads a whole number at the start of the text: blanks, a sign, an optional
// 0x prefix (hexadecimal), then digits up to the first that cannot continue.
// No digits give 0. The value wraps into a signed 32-bit int.
int parseIntPrefix(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // The prefix is looked for after the sign, so "-0x10" reads as -16. A bare "0x" is consumed
    // too and leaves no digits, which gives 0.
    if (i + 1 < n && text[i] == QLatin1Char('0') &&
        (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    std::uint64_t acc = 0;  // kept modulo 2^32: only the low 32 bits survive the wrap
    for (; i < n; ++i) {
        const int d = hexDigit(text[i]);
        // In base 10 this also stops at the letters a to f: "12abc" gives 12.
        if (d < 0 || d >= base) break;
        // Masking at each step keeps acc below 2^32, so the next multiplication by at most 16 fits
        // in 64 bits however long the digit run is.
        acc = ((acc * static_cast<unsigned>(base)) + static_cast<unsigned>(d)) & 0xFFFFFFFFull;
    }
    return wrapToInt32(acc, negative);
}

// The text form of a number as the value's own reading gives it: plain
// decimals below 1e21, exponent form above.
int doubleToInt(double d)
{
    if (!std::isfinite(d)) return 0;
    // From this size on, the number goes through its exponent text, and the integer reader stops
    // at the point or the "e": 2.5e22 becomes "2.5e+22" and gives 2.
    if (std::fabs(d) >= 1e21) return parseIntPrefix(QString::number(d, 'e', QLocale::FloatingPointShortest));
    const double whole = std::trunc(d);
    // The remainder is below 2^32, which keeps the cast to an integer in range. For 4294967301.7
    // the whole part leaves 5.
    const double mod = std::fmod(std::fabs(whole), 4294967296.0);
    return wrapToInt32(static_cast<std::uint64_t>(mod), whole < 0);
}

bool isText(const QVariant& v)
{
    const int id = v.typeId();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull() || v.typeId() == QMetaType::Nullptr; }

// The longest prefix of `text` (after leading blanks) that is a decimal
// number: sign, digits, fraction, exponent.
std::optional<double> parseFloatPrefix(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    // The sign belongs to the number, so the start is fixed before it is skipped.
    const qsizetype start = i;
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (isDigit(i)) ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "-" and "." alone
    // do not.
    if (digits == 0) return std::nullopt;
    qsizetype end = i;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // The exponent is scanned with a separate index, and end moves only once a digit is found.
        // "3e+" therefore reads as 3 instead of failing.
        qsizetype k = i + 1;
        if (k < n && (text[k] == QLatin1Char('+') || text[k] == QLatin1Char('-'))) ++k;
        if (isDigit(k)) {
            while (isDigit(k)) ++k;
            end = k;
        }
    }
    QByteArray ascii = text.mid(start, end - start).toLatin1();
    if (ascii.startsWith('+')) ascii.remove(0, 1);  // from_chars takes no plus sign
    double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) return ascii.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    if (ec != std::errc()) return std::nullopt;
    return value;
}
}  // namespace

// The default covers only null values and blank text. Text without a leading number, such as
// "abc", gives 0, unlike in toFloat.
int UT::toInt(const QVariant& value, int defaultValue)
{
    if (isNullValue(value)) return defaultValue;
    switch (value.typeId()) {
    case QMetaType::Bool: return 0;  // its text form ("true", "false") holds no number
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        // Only the low 32 bits are kept, so a 64-bit 4294967297 gives 1.
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value.toLongLong())));
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value.toULongLong())));
    case QMetaType::Double:
    case QMetaType::Float: return doubleToInt(value.toDouble());
    default: break;
    }
    const QString text = value.toString();
    if (isText(value) && text.trimmed().isEmpty()) return defaultValue;
    return parseIntPrefix(text);
}

double UT::toFloat(const QVariant& value, double defaultValue)
{
    if (isNullValue(value)) return defaultValue;
    if (value.typeId() == QMetaType::Bool) return defaultValue;
    if (!isText(value) && value.canConvert<double>()) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        // NaN is not returned here; it goes on to the text reader, which finds no digits in it,
        // and ends as the default. Infinity is returned as it is.
        if (ok && !std::isnan(d)) return d;
    }
    const auto parsed = parseFloatPrefix(value.toString());
    return parsed ? *parsed : defaultValue;
}

// Rounds to five decimals, with halves going up: 1.234567 becomes 123457.2 before the floor and
// ends as 1.23457.
double UT::correggiNumber(double n) { return std::floor(n * 100000.0 + 0.5) / 100000.0; }

// Text already as long as width or longer comes back uncut.
QString UT::ZeroPad(const QString& text, int width) { return text.rightJustified(width, QLatin1Char('0')); }

QString UT::TrimRight(const QString& text)
{
    // Only the plain space is removed; a trailing tab or line break stays and protects the spaces
    // before it.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return text.left(end);
}

bool UT::ByteArrayEquals(const QByteArray* a, const QByteArray* b)
{
    // Two null pointers are equal, but a null pointer differs from an empty array.
    if (!a || !b) return !a && !b;
    return *a == *b;
}

QDateTime UT::AddToDate(const QDateTime& date, double milliseconds, double seconds, double minutes, double hours,
                        double days, double months, double years)
{
    for (double amount : {milliseconds, seconds, minutes, hours, days, months, years})
        if (!std::isfinite(amount)) return {};
    if (!date.isValid()) return {};
    const QDateTime local = date.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();

    // Each field plus its amount, whole parts as date construction takes them.
    const double year = std::trunc(d.year() + years);
    // Months count from 0 here so that the division by 12 below carries correctly.
    const double month = std::trunc(d.month() - 1 + months);
    const double day = std::trunc(d.day() + days);
    const double timeMs = std::trunc(t.hour() + hours) * 3600000.0 + std::trunc(t.minute() + minutes) * 60000.0 +
                          std::trunc(t.second() + seconds) * 1000.0 + std::trunc(t.msec() + milliseconds);

    // Months carry into years, days and time into the day number.
    const double carriedYear = year + std::floor(month / 12.0);
    // Floor keeps this within 0 to 11 for negative months as well: -1 becomes 11, December of the
    // year before.
    const double monthInYear = month - std::floor(month / 12.0) * 12.0;
    // Bounds the year before it is cast to int.
    if (std::fabs(carriedYear) > 1e6) return {};
    const QDate firstOfMonth(static_cast<int>(carriedYear), static_cast<int>(monthInYear) + 1, 1);
    if (!firstOfMonth.isValid()) return {};
    // A time before midnight borrows a day: -1 ms gives a carry of -1 and a time of day of
    // 86399999 ms.
    const double dayCarry = std::floor(timeMs / 86400000.0);
    const double timeOfDay = timeMs - dayCarry * 86400000.0;
    // Days are counted on from the first of the month, so a day the month lacks runs into the
    // next: 31 January plus one month is 1 February plus 30 days, 3 March in a common year.
    const double julian = static_cast<double>(firstOfMonth.toJulianDay()) + (day - 1) + dayCarry;
    if (std::fabs(julian) > 1e9) return {};
    const QDate resultDate = QDate::fromJulianDay(static_cast<qint64>(julian));
    const QTime resultTime = QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay));
    return QDateTime(resultDate, resultTime, Qt::LocalTime);
}

}  // namespace QN
