/*
 * Orders the catalogue's lists. Each public sort passes its three-way comparison to one shared
 * stable sort, which deals with null entries first, so the comparisons only ever see real records.
 * Records that compare as 0 keep the order they had in the list.
 */
#include "Code/LibreriaSort.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Code::LibreriaSort {

namespace {

// Reduces a comparison result to -1, 0 or 1, so compareBackgrounds can negate it without overflow.
int sign(int v) { return (v > 0) - (v < 0); }

// QString's case-sensitive compare orders by UTF-16 code units.
int compareText(const QString& a, const QString& b) { return sign(QString::compare(a, b, Qt::CaseSensitive)); }

// NaN has no place among numbers; it sorts as the oldest time.
double timeKey(double t) { return std::isnan(t) ? -std::numeric_limits<double>::infinity() : t; }

bool isGradient(const InfoBackground& b) { return b.nome.startsWith(QLatin1String("gradient"), Qt::CaseInsensitive); }

template <typename T, typename Compare>
void stableSortNullsLast(std::vector<std::shared_ptr<T>>& list, Compare compare)
{
    std::stable_sort(list.begin(), list.end(), [&](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        // True only when `a` is a record and `b` is null. Two nulls answer false both ways and so
        // count as equal, which std::stable_sort needs.
        if (!a || !b) return a && !b;
        return compare(*a, *b) < 0;
    });
}

}  // namespace

int comparePuppets(const InfoPuppet& a, const InfoPuppet& b)
{
    if (a.custom() != b.custom()) return a.custom() ? -1 : 1;
    if (a.custom()) {
        const double ta = timeKey(a.time);
        const double tb = timeKey(b.time);
        // Two unreadable times both have the key minus infinity and are equal here; comparing raw
        // NaN values would break the ordering.
        if (ta == tb) return 0;
        return ta > tb ? -1 : 1;
    }
    if (a.ordine == b.ordine) return 0;
    return a.ordine < b.ordine ? -1 : 1;
}

int compareBackgrounds(const InfoBackground& a, const InfoBackground& b)
{
    if (a.custom != b.custom) return a.custom ? -1 : 1;
    // The minus sign reverses the order, so "b" comes before "a" among own photos.
    if (a.custom) return -compareText(a.nome, b.nome);
    const bool ga = isGradient(a);
    const bool gb = isGradient(b);
    if (ga != gb) return ga ? -1 : 1;
    return compareText(a.nome, b.nome);
}

int compareOggetti(const InfoOggetto& a, const InfoOggetto& b) { return compareText(a.categoria, b.categoria); }

void sortPuppets(std::vector<std::shared_ptr<InfoPuppet>>& list) { stableSortNullsLast(list, comparePuppets); }
void sortBackgrounds(std::vector<std::shared_ptr<InfoBackground>>& list)
{
    stableSortNullsLast(list, compareBackgrounds);
}
void sortOggetti(std::vector<std::shared_ptr<InfoOggetto>>& list) { stableSortNullsLast(list, compareOggetti); }

}  // namespace Code::LibreriaSort
