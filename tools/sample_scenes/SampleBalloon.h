#pragma once
// The balloon item as the scene file needs it. The scene file writes and
// reads a balloon through Code::IBalloonFileState; while BalloonCtrl does not
// implement that interface itself, this thin subclass forwards it to
// BalloonCtrl's own SaveToXML, LoadFromXML and aggiorna. Once BalloonCtrl
// implements it, SampleBalloon is BalloonCtrl itself.
#include "Code/ScenaFileBalloon.h"
#include "Components/BalloonCtrl.h"

#include <memory>
#include <type_traits>

namespace samples {

template <class Balloon>
class FileStateBalloon : public Balloon, public Code::IBalloonFileState {
public:
    void SaveToXML(Code::XmlElement& x) const override { Balloon::SaveToXML(x); }
    void LoadFromXML(const QDomElement& x) override { Balloon::LoadFromXML(x); }
    void aggiorna() override { Balloon::aggiorna(); }
};

using SampleBalloon = std::conditional_t<std::is_base_of_v<Code::IBalloonFileState, Components::BalloonCtrl>,
                                         Components::BalloonCtrl, FileStateBalloon<Components::BalloonCtrl>>;

// A balloon factory for Scena::setBalloonFactory.
inline std::shared_ptr<platform::DisplayObject> makeSampleBalloon()
{
    try {
        return std::make_shared<SampleBalloon>();
    } catch (const std::exception&) {
        return Components::BalloonCtrl::createForScene();  // logs why, gives null
    }
}

}  // namespace samples
