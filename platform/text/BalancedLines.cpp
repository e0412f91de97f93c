#include "platform/text/BalancedLines.h"

#include <QFontMetricsF>
#include <cmath>
#include <limits>

namespace platform {

namespace {

bool isHardBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::LineSeparator; }

struct Word {
    int start, end;  // [start, end) in the text
};

// The cost of a way to break: its longest line first (to half a unit, so
// that near-equal ones are told apart by evenness), then how uneven it is.
struct Cost {
    double longest = std::numeric_limits<double>::infinity();
    double uneven = 0;
    bool operator<(const Cost& o) const
    {
        const double a = std::round(longest * 2), b = std::round(o.longest * 2);
        return a != b ? a < b : uneven < o.uneven;
    }
};

// Breaks one paragraph's words into the fewest lines of at most `width`,
// balanced; appends the spaces that break to `breaks`. False when a word
// alone is wider than `width`.
bool breakParagraph(const QString& text, const std::vector<Word>& words, const QFontMetricsF& metrics, double width,
                    std::vector<int>& breaks)
{
    const int k = static_cast<int>(words.size());
    if (k == 0) return true;
    // span[i][j]: the width of words i..j on one line.
    std::vector<std::vector<double>> span(k, std::vector<double>(k, 0));
    for (int i = 0; i < k; ++i)
        for (int j = i; j < k; ++j)
            span[i][j] = metrics.horizontalAdvance(text.mid(words[i].start, words[j].end - words[i].start));
    for (int i = 0; i < k; ++i)
        if (span[i][i] > width) return false;

    // The fewest lines: greedy filling.
    int lines = 1;
    for (int i = 0, first = 0; i < k; ++i)
        if (span[first][i] > width) {
            ++lines;
            first = i;
        }

    // best[l][j]: the best way to set the first j words in l lines; from[l][j]
    // the first word of its last line.
    std::vector<std::vector<Cost>> best(lines + 1, std::vector<Cost>(k + 1));
    std::vector<std::vector<int>> from(lines + 1, std::vector<int>(k + 1, -1));
    best[0][0] = {0, 0};
    for (int l = 1; l <= lines; ++l)
        for (int j = 1; j <= k; ++j)
            for (int i = l - 1; i < j; ++i) {
                if (!std::isfinite(best[l - 1][i].longest)) continue;
                const double w = span[i][j - 1];
                if (w > width) continue;
                const Cost c{std::max(best[l - 1][i].longest, w), best[l - 1][i].uneven + (width - w) * (width - w)};
                if (c < best[l][j]) {
                    best[l][j] = c;
                    from[l][j] = i;
                }
            }
    std::vector<int> firsts;
    for (int l = lines, j = k; l > 1; --l) {
        j = from[l][j];
        firsts.push_back(j);
    }
    for (auto it = firsts.rbegin(); it != firsts.rend(); ++it) breaks.push_back(words[*it - 1].end);
    return true;
}

}  // namespace

std::optional<std::vector<int>> balancedBreaks(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    std::vector<int> breaks;
    std::vector<Word> words;
    const auto endParagraph = [&] {
        const bool ok = breakParagraph(text, words, metrics, width, breaks);
        words.clear();
        return ok;
    };
    int start = -1;
    for (int i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const QChar c = end ? QChar(u' ') : text[i];
        if (c == u' ' || isHardBreak(c)) {
            if (start >= 0) words.push_back({start, i});
            start = -1;
            if ((end || isHardBreak(c)) && !endParagraph()) return std::nullopt;
        } else if (start < 0) {
            start = i;
        }
    }
    return breaks;
}

}  // namespace platform
