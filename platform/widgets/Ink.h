#pragma once
// The cartoon style's ink: every outline and every dark lettering of the
// interface, the same colour as the drawn art (tools/cartoon_svg.py INK).
#include <QRgb>

namespace platform {

inline constexpr QRgb kInk = 0x2B2118;

}  // namespace platform
