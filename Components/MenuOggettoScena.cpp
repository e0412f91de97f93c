/*
 * Carries the item menu's questions and commands over to the scene, whether or not the scene's
 * class has the matching member. Each public function at the end hands the scene to a small
 * template, which picks one of two branches at compile time. A question without a matching member
 * answers false and logs nothing, while a command without one goes to missing(), which logs its
 * name.
 */
#include "Components/MenuOggettoScena.h"

#include "Code/Scena.h"
#include "QN/Util/QNLog.h"

namespace Components::MenuScena {

namespace {

// Until the scene's input operations are in the build, each call is logged
// once per operation and does nothing.
void missing(const char* op)
{
    QN::QNLog::Log(QStringLiteral("Scene operation %1 is not available").arg(QLatin1String(op)),
                   QN::QNLog::ERRORE, QStringLiteral("MenuOggetto"));
}

template <class S>
bool dragging(const S& s)
{
    // The test has to sit in a template: S is a dependent type, so a call that would not compile
    // turns the condition false and its branch is dropped. Since s is const here, a member
    // function that is not const counts as absent too.
    if constexpr (requires { s.IsOggettoInTrasinamento(); })
        return s.IsOggettoInTrasinamento();
    else
        return false;
}
template <class S>
bool above(const S& s)
{
    if constexpr (requires { s.HaOggettiSopra(); })
        return s.HaOggettiSopra();
    else
        return false;
}
template <class S>
bool below(const S& s)
{
    if constexpr (requires { s.HaOggettiSotto(); })
        return s.HaOggettiSotto();
    else
        return false;
}
template <class S>
void flip(S& s)
{
    if constexpr (requires { s.FlipOriz(); })
        s.FlipOriz();
    else
        missing("FlipOriz");
}
template <class S>
void zoomBy(S& s, double d)
{
    if constexpr (requires { s.Zoom(d); })
        s.Zoom(d);
    else
        missing("Zoom");
}
template <class S>
void rotateBy(S& s, double d)
{
    if constexpr (requires { s.Rotate(d); })
        s.Rotate(d);
    else
        missing("Rotate");
}
template <class S>
void up(S& s)
{
    if constexpr (requires { s.SpostaSu(); })
        s.SpostaSu();
    else
        missing("SpostaSu");
}
template <class S>
void down(S& s)
{
    if constexpr (requires { s.SpostaGiu(); })
        s.SpostaGiu();
    else
        missing("SpostaGiu");
}

}  // namespace

bool isOggettoInTrasinamento(const Code::Scena& s) { return dragging(s); }
bool haOggettiSopra(const Code::Scena& s) { return above(s); }
bool haOggettiSotto(const Code::Scena& s) { return below(s); }
void flipOriz(Code::Scena& s) { flip(s); }
void zoom(Code::Scena& s, double delta) { zoomBy(s, delta); }
void rotate(Code::Scena& s, double degrees) { rotateBy(s, degrees); }
void spostaSu(Code::Scena& s) { up(s); }
void spostaGiu(Code::Scena& s) { down(s); }

}  // namespace Components::MenuScena
