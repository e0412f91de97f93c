#pragma once
// What the scene asks of each kind of item beyond the item interface. The
// puppet, object and balloon classes implement these, so the scene adds,
// poses, edits and saves them without knowing the concrete classes; it makes
// them through the factories it is given (Scena::setPuppetFactory,
// Scena::setObjectFactory, Scena::setBalloonFactory).
#include "Code/IOggettoScena.h"

#include <memory>

namespace Code {

class InfoOggetto;

class IPuppetScena : public IOggettoScena {
public:
    // Pose mode: the rig follows the finger instead of the whole item.
    virtual bool TrasformazioneAttiva() const = 0;
    virtual void setTrasformazioneAttiva(bool value) = 0;
    // Starts making the drawing. When ready the item sends "loadComplete" on
    // itself on a later frame. May throw when its rig class does not exist.
    virtual void loadPuppet() = 0;
};

class IObjectScena : public IOggettoScena {
public:
    // The record the item was made from, which the scene file writes.
    virtual const std::shared_ptr<InfoOggetto>& infoOggetto() const = 0;
};

class IBalloonScena : public IOggettoScena {
public:
    virtual void setTipoBallon(int tipo) = 0;
};

}  // namespace Code
