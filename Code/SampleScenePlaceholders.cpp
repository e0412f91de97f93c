/*
 * Works in two steps with no shared state: a fixed table is turned into a list of placeholders
 * with their translated, upper-cased texts, and that list is then spliced into the bytes of a
 * scene. The splice first locates each placeholder, sorts the finds by position and builds the
 * output in one forward pass. One list can therefore serve any number of scenes.
 */
#include "Code/SampleScenePlaceholders.h"

#include "Code/XmlElement.h"
#include "QN/Util/MultiLang/ML.h"

#include <algorithm>
#include <utility>

namespace Code::SampleScenePlaceholders {

namespace {

struct Message {
    const char* placeholder;
    int id;
    const char* italian;  // the development-language default
};

constexpr Message kMessages[] = {
    {"[SCENA01A]", 153, "Preparati a essere schiacciato!"},
    {"[SCENA01B]", 154, "Non possiamo fare pace con un abbraccio?"},
    {"[SCENA02A]", 155, "Mi amerai per sempre?"},
    {"[SCENA02B]", 156, "Sì! Adesso tagliamo la torta?"},
    {"[SCENA03A]", 157, "Ho detto di ballare, non di andare in tilt!"},
    {"[SCENA04A]", 158, "Questa città è troppo piccola per tutti e due!"},
    {"[SCENA05A]", 159, "Brrr! Ho un freddo che mi entra nelle ossa!"},
    {"[SCENA06A]", 160, "Ehi! Quella carota era per la mia renna!"},
    {"[SCENA07A]", 161, "Grazie, ma mi sono già salvata da sola!"},
    {"[SCENA08A]", 162, "Chi mi sa dire quanto fa 2 + 2?"},
    {"[SCENA08B]", 163, "Posso chiedere l'aiuto da casa?"},
};

}  // namespace

std::vector<Filled> currentTexts()
{
    std::vector<Filled> texts;
    texts.reserve(std::size(kMessages));
    for (const Message& m : kMessages) {
        const QString text = QN::ML::Msg(m.id, QString::fromUtf8(m.italian));
        // Upper-cased while still a QString, since case mapping needs whole characters: "città"
        // gives "CITTÀ", whose last letter is two bytes in UTF-8.
        texts.push_back({QString::fromLatin1(m.placeholder), text.toUpper()});
    }
    return texts;
}

// For "<t>[SCENA01A]</t>" and the text CIAO, the find is at 3; bytes 0 to 2 are copied, CIAO is
// appended, and copying resumes at 3 + 10 = 13.
QByteArray fill(const QByteArray& shipped, const std::vector<Filled>& texts)
{
    // Where each placeholder first occurs in the shipped text. Placeholders
    // are bracketed and bracket-free inside, so two of them never overlap.
    std::vector<std::pair<qsizetype, const Filled*>> found;
    for (const Filled& f : texts) {
        // An empty search string is found at offset 0, which would put its text before the start
        // of the scene.
        if (f.placeholder.isEmpty()) continue;
        const qsizetype at = shipped.indexOf(f.placeholder.toUtf8());
        // Points into the caller's list, which must stay unchanged until the loop below is done.
        if (at >= 0) found.emplace_back(at, &f);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    QByteArray out;
    out.reserve(shipped.size() + 256);
    qsizetype from = 0;
    for (const auto& [at, f] : found) {
        if (at < from) continue;  // only possible with duplicate table entries
        out.append(shipped.constData() + from, at - from);
        out.append(XmlElement::escapeText(f->text).toUtf8());
        from = at + f->placeholder.toUtf8().size();
    }
    // Also copies the whole input when nothing was found.
    out.append(shipped.constData() + from, shipped.size() - from);
    return out;
}

}  // namespace Code::SampleScenePlaceholders
