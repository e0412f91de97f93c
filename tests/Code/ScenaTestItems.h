#pragma once
// Scene items for the scene's tests: solid rectangles of a known colour, so
// the cached layers can be read pixel by pixel, drawn clips, and stand-ins
// for the puppet and balloon items that record what the scene asks of them.
#include "Code/IOggettoScenaKinds.h"
#include "Code/VLEvent.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/display/DisplayContainer.h"

#include <memory>

// The item answers every test item gives: all operations allowed.
template <class Interface>
class TestItemT : public platform::DisplayContainer, public Interface {
public:
    bool supportaZoom() const override { return true; }
    bool supportaRotazione() const override { return true; }
    bool supportaFlipOriz() const override { return true; }
    bool supportaScheletro() const override { return false; }
    bool supportaDelete() const override { return true; }
    const Code::VariantiPuppet* getVarianti() const override { return nullptr; }
    bool RiflettiOrizzontale() const override { return false; }
    void setRiflettiOrizzontale(bool) override {}
    bool permettiTrascinamento(const QPointF&, bool) override { return true; }
    void Dispose() override { ++disposed; }

    int disposed = 0;
};

// A solid rectangle drawn from the item's origin.
template <class Interface>
class RectItemT : public TestItemT<Interface> {
public:
    RectItemT(QRgb colour, QRectF rect)
    {
        platform::Graphics& g = this->graphics();
        g.beginFill(colour);
        g.drawRect(rect.x(), rect.y(), rect.width(), rect.height());
        g.endFill();
    }
};

using RectItem = RectItemT<Code::IOggettoScena>;

// Reports "loadComplete" on the frame after loadPuppet, like the puppet item.
class FakePuppet : public RectItemT<Code::IPuppetScena> {
public:
    using RectItemT<Code::IPuppetScena>::RectItemT;
    bool TrasformazioneAttiva() const override { return pose; }
    void setTrasformazioneAttiva(bool v) override { pose = v; }
    void loadPuppet() override
    {
        ++loads;
        platform::Runtime::instance().callLater(
            [this] {
                Code::VLEvent e(Code::VLEvent::LOAD_COMPLETE);
                this->dispatchEvent(e);
            },
            lifetime.weak());
    }
    bool pose = false;
    int loads = 0;
    platform::Lifetime lifetime;
};

class FakeBalloon : public RectItemT<Code::IBalloonScena> {
public:
    using RectItemT<Code::IBalloonScena>::RectItemT;
    void setTipoBallon(int t) override { tipo = t; }
    int tipo = 0;
};
