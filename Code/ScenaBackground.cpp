// The background container: for now a plain colour over the whole screen;
// pictures and their placement come with the background editor.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Scena.h"

namespace Code {

void Scena::drawBackground(unsigned colour)
{
    platform::Graphics& g = background_->graphics();
    g.clear();
    g.beginFill(colour);
    g.drawRect(0, 0, Core::ScreenWidth(), Core::ScreenHeight());
    g.endFill();
}

void Scena::SetBackground(std::shared_ptr<InfoBackground> info)
{
    infoBackground_ = std::move(info);
    drawBackground(infoBackground_ ? infoBackground_->colore : InfoBackground::kWhite);
    Modificato = true;
}

void Scena::setEditBackground(bool on)
{
    if (on == editBackground_) return;
    editBackground_ = on;
    if (on && selezione_)
        setSelezione(nullptr);  // refreshes with the new mode
    else
        AggiornaLayer();
}

}  // namespace Code
