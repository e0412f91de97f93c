#pragma once
// Where a caption's text breaks into lines: only between words, in as few
// lines as the width allows, and of those ways the one whose longest line
// is shortest (then the one with the most even lines), so a caption never
// ends on one short word alone ("HOW TO USE / IT" becomes "HOW TO / USE IT").
// Line breaks already in the text stay.
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

// The indexes of the spaces that become line breaks; none when a word is
// wider than `width` by itself.
std::optional<std::vector<int>> balancedBreaks(const QString& text, const QFont& font, double width);

}  // namespace platform
