#pragma once
// The catalogue's three orders, as three-way comparisons (negative: `a` goes
// first, positive: `b` goes first, 0: the order does not separate them).
// Each is a strict weak order, also over equal records and odd values (an
// unreadable `time` is NaN), so sorting with them is always well defined.
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"

#include <memory>
#include <vector>

namespace Code::LibreriaSort {

// Custom puppets first, newest `time` first (an unreadable time counts as
// oldest); then built-in puppets by `ordine`.
int comparePuppets(const InfoPuppet& a, const InfoPuppet& b);

// Own photos first, by `nome` descending; then built-in pictures whose
// lower-case `nome` begins with "gradient"; within each group by `nome`
// ascending. Names compare by UTF-16 code units, case-sensitively.
int compareBackgrounds(const InfoBackground& a, const InfoBackground& b);

// By `categoria` ascending (UTF-16 code units); no order within a category.
int compareOggetti(const InfoOggetto& a, const InfoOggetto& b);

// Stable sorts of the catalogue's lists; null entries go last.
void sortPuppets(std::vector<std::shared_ptr<InfoPuppet>>& list);
void sortBackgrounds(std::vector<std::shared_ptr<InfoBackground>>& list);
void sortOggetti(std::vector<std::shared_ptr<InfoOggetto>>& list);

}  // namespace Code::LibreriaSort
