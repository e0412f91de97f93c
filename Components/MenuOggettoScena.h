#pragma once
// The scene's item operations as the item menu calls them, in one place, so
// the menu's logic reads the same whichever scene input is in the build.
namespace Code {
class Scena;
}

namespace Components::MenuScena {

bool isOggettoInTrasinamento(const Code::Scena& s);
bool haOggettiSopra(const Code::Scena& s);
bool haOggettiSotto(const Code::Scena& s);
void flipOriz(Code::Scena& s);
void zoom(Code::Scena& s, double delta);
void rotate(Code::Scena& s, double degrees);
void spostaSu(Code::Scena& s);
void spostaGiu(Code::Scena& s);

}  // namespace Components::MenuScena
