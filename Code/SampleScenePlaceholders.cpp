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
    {"[SCENA01A]", 153, "Ciao! Benvenuto in Vorlani!"},
    {"[SCENA01B]", 154, "Crea le tue vignette!"},
    {"[SCENA02A]", 155, "Che bella giornata!"},
    {"[SCENA02B]", 156, "Andiamo al mare?"},
    {"[SCENA03A]", 157, "Ho una fame!"},
    {"[SCENA04A]", 158, "Attento!"},
    {"[SCENA05A]", 159, "Evviva!"},
    {"[SCENA06A]", 160, "Ti amo!"},
    {"[SCENA07A]", 161, "Che paura!"},
    {"[SCENA08A]", 162, "Chi sei?"},
    {"[SCENA08B]", 163, "Sono il re!"},
};

}  // namespace

std::vector<Filled> currentTexts()
{
    std::vector<Filled> texts;
    texts.reserve(std::size(kMessages));
    for (const Message& m : kMessages) {
        const QString text = QN::ML::Msg(m.id, QString::fromUtf8(m.italian));
        texts.push_back({QString::fromLatin1(m.placeholder), text.toUpper()});
    }
    return texts;
}

QByteArray fill(const QByteArray& shipped, const std::vector<Filled>& texts)
{
    // Where each placeholder first occurs in the shipped text. Placeholders
    // are bracketed and bracket-free inside, so two of them never overlap.
    std::vector<std::pair<qsizetype, const Filled*>> found;
    for (const Filled& f : texts) {
        if (f.placeholder.isEmpty()) continue;
        const qsizetype at = shipped.indexOf(f.placeholder.toUtf8());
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
    out.append(shipped.constData() + from, shipped.size() - from);
    return out;
}

}  // namespace Code::SampleScenePlaceholders
