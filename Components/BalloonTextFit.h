#pragma once
// How a balloon sizes its text field: the font size of each text size, the
// split-word test and the width search that picks the narrowest width at
// which the text is no taller than wide / 1.725 and no line starts inside a
// word.
#include <QString>

namespace platform {
class TextField;
}

namespace Components::BalloonTextFit {

inline constexpr double kMinWidth = 150;
inline constexpr double kMaxWidth = 800;
inline constexpr double kWidthStep = 50;
// The body's drawing encloses a text block of this width at scale 1 ...
inline constexpr double kBodyTextWidth = 226;
// ... and of this width-to-height ratio.
inline constexpr double kWidthToHeight = 1.725;

// Text size 3 = 54, 2 = 40, anything else = 24 (balloon units).
double fontSizeFor(int sizeText);

// Characters after which a line may start without splitting a word.
bool isSeparator(QChar c);

// True when a line of the field begins inside a word: the character before
// some line's first character is no separator. A typed line break is a
// separator, so it never counts.
bool IsParoleTagliate(const platform::TextField& field);

// Sets the field's width to the first of 150, 200, ..., 800 at which the text
// fits (see above), or 800 when none does; returns it. The field must wrap
// and size its height to its text.
double fitWidth(platform::TextField& field);

}  // namespace Components::BalloonTextFit
