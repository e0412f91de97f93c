#pragma once
// GUIDs: 36 upper-case hexadecimal characters in groups 8-4-4-4-12. Digits 1
// to 20 are random, then the low 32 bits of the wall clock in milliseconds
// as 8 digits, then 4 random digits.
#include <QString>
#include <array>
#include <cstdint>

namespace Code::Guid {

// Lays out 24 random hexadecimal digits (values 0..15; the first 20 and the
// last 4 of the GUID) around the clock digits.
QString format(const std::array<std::uint8_t, 24>& randomDigits, std::int64_t wallClockMs);

// A new GUID from the runtime's wall clock and a generator seeded afresh in
// every run, so two runs never repeat a sequence.
QString create();

}  // namespace Code::Guid
