#pragma once
// Names for the cases of parameterised tests, from the words and numbers
// that tell them apart. GoogleTest takes only letters, digits and '_' in a
// name, and CTest lists each case by it, so a case keeps its name from build
// to build and says what it checks.
#include <QString>
#include <cmath>
#include <string>
#include <string_view>

namespace testnames {

// Every character GoogleTest refuses becomes '_'; an empty text is "empty".
inline std::string word(std::string_view text)
{
    if (text.empty()) return "empty";
    std::string out(text);
    for (char& c : out) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!keep) c = '_';
    }
    return out;
}

// -25.1 -> "minus25_1", 0.5 -> "0_5", 180 -> "180".
inline std::string number(double value)
{
    return word((value < 0 ? "minus" : "") + QString::number(std::abs(value), 'g', 10).toStdString());
}

}  // namespace testnames
