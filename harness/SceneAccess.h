#pragma once
// The scene's own pick, for checks that compare it with what is drawn.
#include "Code/Scena.h"
#include "platform/TestAccess.h"

namespace harness {

template <>
struct Access<Code::Scena> {
    // The item a gesture at `units` (the editor screen's coordinates) picks.
    static platform::DisplayObjectPtr itemAt(const Code::Scena& scena, QPointF units)
    {
        return scena.input_.GetOggettoCliccato(units);
    }
};

}  // namespace harness
