/*
 * Gathers random digits and the clock in one function and lays them out in another that keeps no
 * state, so equal input gives equal text.
 */
#include "Code/CoreGuid.h"

#include "platform/Runtime.h"

#include <QRandomGenerator>

namespace Code::Guid {

QString format(const std::array<std::uint8_t, 24>& randomDigits, std::int64_t wallClockMs)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The low 32 bits start over after about 49.7 days.
    const auto clock = static_cast<std::uint32_t>(static_cast<std::uint64_t>(wallClockMs) & 0xFFFFFFFFu);
    char out[36];
    int r = 0, o = 0;
    auto random = [&](int n) {
        // The mask keeps the index inside the 16 digits whatever the byte holds.
        for (int i = 0; i < n; ++i) out[o++] = kHex[randomDigits[r++] & 0xF];
    };
    random(8);
    out[o++] = '-';
    random(4);
    out[o++] = '-';
    random(4);
    out[o++] = '-';
    random(4);
    out[o++] = '-';
    for (int shift = 28; shift >= 0; shift -= 4) out[o++] = kHex[(clock >> shift) & 0xF];
    random(4);
    // 32 digits and 4 hyphens, with no closing zero, hence the explicit length.
    return QString::fromLatin1(out, 36);
}

QString create()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    std::array<std::uint8_t, 24> digits{};
    for (auto& d : digits) d = static_cast<std::uint8_t>(generator.bounded(16));
    return format(digits, platform::Runtime::instance().wallClockMs());
}

}  // namespace Code::Guid
