/*
 * Turns doubles into script-language number text and back without using the locale. Writing takes
 * the shortest round-trip digits from std::to_chars and only rearranges them, so no rounding
 * happens here. Reading trims white space, picks the prefixed or the decimal parser, and each
 * checks the grammar itself while preparing characters in a Scratch buffer for std::from_chars,
 * which does the one rounding. The grammar check is needed because from_chars would accept texts
 * such as "inf" and stop quietly at trailing junk.
 */
#include "platform/EcmaNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace platform::EcmaNumber {
namespace {

std::size_t copyText(char* out, const char* text)
{
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return n;
}

// Needs 8 free bytes at `out`; the decimal exponent of a double has at most three digits, so the
// conversion fits.
std::size_t writeDecimalInt(char* out, int value)
{
    const auto r = std::to_chars(out, out + 8, value);
    return static_cast<std::size_t>(r.ptr - out);
}

// The script language's white space and line terminators.
bool isEcmaSpace(char16_t c)
{
    // The cases settle ASCII; the slower category lookup runs only above 0x7F, for space
    // separators such as U+3000.
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0xFEFF:
    case 0x2028:
    case 0x2029: return true;
    default: return c > 0x7F && QChar::category(c) == QChar::Separator_Space;
    }
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    // Larger than any base used here, so the caller's d >= base test refuses it.
    return 99;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Characters for the standard parser: on the stack for ordinary texts, on the
// heap only for very long digit strings.
class Scratch {
public:
    void push(char c)
    {
        if (size_ < small_.size()) {
            small_[size_++] = c;
            return;
        }
        // The 65th character moves everything to the heap string; from then on its being non-empty
        // tells data() which buffer holds the text.
        if (large_.empty()) large_.assign(small_.data(), size_);
        large_.push_back(c);
        ++size_;
    }
    // The pointer holds only until the next push, which may move the text.
    const char* data() const { return large_.empty() ? small_.data() : large_.data(); }
    std::size_t size() const { return size_; }

private:
    std::array<char, 64> small_{};
    std::string large_;
    std::size_t size_ = 0;
};

// 0x / 0o / 0b digits (no sign allowed): the exact value, rounded once.
double parseNonDecimal(QStringView digits, int bitsPerDigit)
{
    if (digits.isEmpty()) return kNaN;
    const int base = 1 << bitsPerDigit;
    // Rewritten as hexadecimal so the standard parser rounds it correctly.
    Scratch bits;  // '0'/'1' per bit, most significant first
    // Each digit gives a fixed number of bits, leading zeros included: octal 17 becomes 001111.
    for (const QChar qc : digits) {
        const int d = digitValue(qc.unicode());
        if (d >= base) return kNaN;
        for (int b = bitsPerDigit - 1; b >= 0; --b) bits.push(((d >> b) & 1) ? '1' : '0');
    }
    Scratch hex;
    const std::size_t total = bits.size();
    // Pads the front to whole groups of four by starting the count at lead: the six bits 001111
    // have lead 2, so the first nibble closes after 00 and the hex text is "0f", which reads as
    // 15.
    const std::size_t lead = (4 - total % 4) % 4;
    int nibble = 0, count = static_cast<int>(lead);
    for (std::size_t i = 0; i < total; ++i) {
        nibble = (nibble << 1) | (bits.data()[i] - '0');
        if (++count == 4) {
            hex.push("0123456789abcdef"[nibble]);
            nibble = 0;
            count = 0;
        }
    }
    double value = 0;
    const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    // A whole number cannot be too small, so out of range here means too large.
    if (r.ec == std::errc::result_out_of_range) return kInf;
    return value;
}

// Sign, then "Infinity" or digits with optional point and exponent.
double parseDecimal(QStringView s)
{
    qsizetype i = 0;
    bool negative = false;
    // s[0] needs a non-empty text; toNumber has already answered 0 for an empty one.
    if (s[0] == u'+' || s[0] == u'-') {
        negative = s[0] == u'-';
        ++i;
    }
    const QStringView rest = s.mid(i);
    if (rest == u"Infinity") return negative ? -kInf : kInf;

    Scratch text;
    if (negative) text.push('-');
    int intDigits = 0, fracDigits = 0;
    int leadingZeros = 0;  // zeros before the first non-zero digit
    bool seenNonZero = false;
    int firstNonZeroPos = 0;  // digits before the point counted positive, after negative
    qsizetype j = i;
    for (; j < s.size() && isDigit(s[j].unicode()); ++j, ++intDigits) {
        if (!seenNonZero && s[j] != u'0') {
            seenNonZero = true;
            firstNonZeroPos = intDigits;
        }
        if (!seenNonZero) ++leadingZeros;
        text.push(static_cast<char>(s[j].unicode()));
    }
    if (j < s.size() && s[j] == u'.') {
        text.push('.');
        for (++j; j < s.size() && isDigit(s[j].unicode()); ++j, ++fracDigits) {
            if (!seenNonZero && s[j] != u'0') {
                seenNonZero = true;
                firstNonZeroPos = -(fracDigits + 1);
            }
            text.push(static_cast<char>(s[j].unicode()));
        }
    }
    // Accepts "5." and ".5" but not a lone point or sign.
    if (intDigits + fracDigits == 0) return kNaN;
    long long exponent = 0;
    if (j < s.size() && (s[j] == u'e' || s[j] == u'E')) {
        text.push('e');
        ++j;
        bool expNegative = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            expNegative = s[j] == u'-';
            text.push(static_cast<char>(s[j].unicode()));
            ++j;
        }
        int expDigits = 0;
        for (; j < s.size() && isDigit(s[j].unicode()); ++j, ++expDigits) {
            text.push(static_cast<char>(s[j].unicode()));
            // Stops growing once it reaches 100000000, so a long exponent cannot overflow;
            // from_chars still gets all the digits.
            if (exponent < 100000000) exponent = exponent * 10 + (s[j].unicode() - u'0');
        }
        if (expDigits == 0) return kNaN;
        if (expNegative) exponent = -exponent;
    }
    // Anything left over is junk, such as the x of "-0x10", since a sign is not allowed before a
    // prefix.
    if (j != s.size()) return kNaN;

    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal exponent of the
        // first significant digit tells which.
        const long long magnitude = exponent + (firstNonZeroPos >= 0 ? intDigits - leadingZeros - 1 : firstNonZeroPos);
        // For 0.001e-400 the first significant digit stands at -3, so magnitude is -403 and the
        // result is 0; 1e400 gives 400 and infinity.
        const double limit = magnitude > 0 ? kInf : 0.0;
        return negative ? -limit : limit;
    }
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return kNaN;
    return value;
}

}  // namespace

std::size_t write(double value, char* out)
{
    if (std::isnan(value)) return copyText(out, "NaN");
    if (value == 0) return copyText(out, "0");  // also -0
    char* p = out;
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    if (std::isinf(value)) return static_cast<std::size_t>(p - out) + copyText(p, "Infinity");

    // Shortest round-trip digits as d[.ddd]e±XX, then laid out by the rules
    // of the script language's Number-to-String.
    char sci[kMaxChars];
    const auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* q = sci;
    // A double needs at most 17 significant digits for a round trip.
    char digits[20];
    int k = 0;
    digits[k++] = *q++;
    if (*q == '.')
        for (++q; *q != 'e'; ++q) digits[k++] = *q;
    ++q;  // 'e'
    const bool expNegative = *q == '-';
    ++q;
    int exp = 0;
    for (; q < r.ptr; ++q) exp = exp * 10 + (*q - '0');
    if (expNegative) exp = -exp;
    // For 123.45 the text is 1.2345e+02, so digits is 12345, k is 5, exp is 2 and n is 3: the
    // point goes after the third digit.
    const int n = exp + 1;  // value = 0.digits x 10^n

    // Whole value: 1500 has digits 15 and n = 4, so two zeros follow.
    if (k <= n && n <= 21) {
        std::memcpy(p, digits, static_cast<std::size_t>(k));
        p += k;
        for (int i = k; i < n; ++i) *p++ = '0';
    } else if (0 < n && n <= 21) {
        std::memcpy(p, digits, static_cast<std::size_t>(n));
        p += n;
        *p++ = '.';
        std::memcpy(p, digits + n, static_cast<std::size_t>(k - n));
        p += k - n;
    } else if (-6 < n && n <= 0) {
        *p++ = '0';
        *p++ = '.';
        // 0.000001 has n = -5 and gets five zeros after the point; 1e-7 has n = -6 and falls to
        // the exponent form.
        for (int i = 0; i < -n; ++i) *p++ = '0';
        std::memcpy(p, digits, static_cast<std::size_t>(k));
        p += k;
    } else {
        *p++ = digits[0];
        if (k > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, static_cast<std::size_t>(k - 1));
            p += k - 1;
        }
        *p++ = 'e';
        *p++ = n - 1 >= 0 ? '+' : '-';
        // to_chars pads the exponent to two digits, as in 1e-07; writing n - 1 anew gives 1e-7.
        p += writeDecimalInt(p, std::abs(n - 1));
    }
    return static_cast<std::size_t>(p - out);
}

QString toString(double value)
{
    char buf[kMaxChars];
    const std::size_t n = write(value, buf);
    return QString::fromLatin1(buf, static_cast<qsizetype>(n));
}

double toNumber(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isEcmaSpace(text[begin].unicode())) ++begin;
    while (end > begin && isEcmaSpace(text[end - 1].unicode())) --end;
    const QStringView s = text.mid(begin, end - begin);
    if (s.isEmpty()) return 0;
    if (s.size() >= 2 && s[0] == u'0') {
        switch (s[1].unicode()) {
        case u'x':
        case u'X': return parseNonDecimal(s.mid(2), 4);
        case u'o':
        case u'O': return parseNonDecimal(s.mid(2), 3);
        case u'b':
        case u'B': return parseNonDecimal(s.mid(2), 1);
        default: break;
        }
    }
    return parseDecimal(s);
}

}  // namespace platform::EcmaNumber
