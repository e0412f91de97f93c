#pragma once
// The placeholders the shipped sample scenes hold where their balloon texts
// belong, and how a sample's text is filled from the message catalogue.
#include <QByteArray>
#include <QString>
#include <vector>

namespace Code::SampleScenePlaceholders {

struct Filled {
    QString placeholder;  // e.g. "[SCENA01A]"
    QString text;         // the message in the current language, in capitals
};

// The eleven placeholders in their fixed order, each with its message
// (ids 153 to 163) in the current language, upper-cased by Unicode rules so
// accented letters become accented capitals.
std::vector<Filled> currentTexts();

// The shipped bytes with the first occurrence of each placeholder replaced by
// its text, XML-escaped as the scene file escapes element text; everything
// else stays byte for byte. Occurrences are looked up in the shipped text
// only, so a text that itself contains a placeholder is left as it is.
QByteArray fill(const QByteArray& shipped, const std::vector<Filled>& texts);

}  // namespace Code::SampleScenePlaceholders
