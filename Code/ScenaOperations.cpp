// Operations on the selection that the item menu calls: z-order by overlap,
// mirror, scale and turn. Only the reordering redraws the cached layers; the
// others change the live selection alone.
#include "Code/IOggettoScena.h"
#include "Code/Scena.h"
#include "QN/Util/QNLog.h"

#include <algorithm>
#include <cmath>

namespace Code {

namespace {

const QString kGroup = QStringLiteral("Scena");

bool finiteOrLogged(double v, const char* what)
{
    if (std::isfinite(v)) return true;
    QN::QNLog::Log(QStringLiteral("%1 ignored: not a finite number").arg(QLatin1String(what)), QN::QNLog::ALARM,
                   kGroup);
    return false;
}

}  // namespace

// Walks from the item's neighbour in direction `step` (+1 up, -1 down) and
// collects the items whose stage bounds overlap the item's.
std::vector<platform::DisplayObjectPtr> Scena::overlappingItems(const platform::DisplayObjectPtr& item, int step,
                                                                bool firstOnly) const
{
    std::vector<platform::DisplayObjectPtr> found;
    if (!item || item->parent() != container_.get()) return found;
    const auto& items = container_->children();
    const int n = static_cast<int>(items.size());
    for (int i = container_->getChildIndex(item.get()) + step; i >= 0 && i < n; i += step) {
        if (!items[i]->hitTestObject(*item)) continue;
        found.push_back(items[i]);
        if (firstOnly) break;
    }
    return found;
}

std::vector<platform::DisplayObjectPtr> Scena::GetOggettiSopra(const platform::DisplayObjectPtr& item,
                                                               bool firstOnly) const
{
    return overlappingItems(item, +1, firstOnly);
}

std::vector<platform::DisplayObjectPtr> Scena::GetOggettiSotto(const platform::DisplayObjectPtr& item,
                                                               bool firstOnly) const
{
    return overlappingItems(item, -1, firstOnly);
}

bool Scena::HaOggettiSopra(const platform::DisplayObjectPtr& item) const
{
    return !GetOggettiSopra(item ? item : selezione_).empty();
}

bool Scena::HaOggettiSotto(const platform::DisplayObjectPtr& item) const
{
    return !GetOggettiSotto(item ? item : selezione_).empty();
}

// Taking the nearest overlapping item's index puts the selection directly
// beyond it: the items in between shift one place towards where it was.
void Scena::moveSelectionNextTo(const std::vector<platform::DisplayObjectPtr>& found)
{
    if (!found.empty()) container_->setChildIndex(selezione_.get(), container_->getChildIndex(found.front().get()));
    Modificato = true;
    AggiornaLayer();
}

void Scena::SpostaSu()
{
    if (selezione_) moveSelectionNextTo(GetOggettiSopra(selezione_));
}

void Scena::SpostaGiu()
{
    if (selezione_) moveSelectionNextTo(GetOggettiSotto(selezione_));
}

void Scena::FlipOriz()
{
    IOggettoScena* item = asOggettoScena(selezione_.get());
    if (!item) return;
    item->setRiflettiOrizzontale(!item->RiflettiOrizzontale());
    Modificato = true;
}

void Scena::Zoom(double delta)
{
    if (!selezione_ || !finiteOrLogged(delta, "Zoom")) return;
    selezione_->setScale(std::clamp(selezione_->scaleX() + delta, kMinItemScale, kMaxItemScale));
    Modificato = true;
}

void Scena::Rotate(double degrees)
{
    if (!selezione_ || !finiteOrLogged(degrees, "Rotate")) return;
    // Held in -180..180; remainder first so a large turn needs no loop.
    double r = std::fmod(selezione_->rotation() + degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    selezione_->setRotation(r);
    Modificato = true;
}

}  // namespace Code
