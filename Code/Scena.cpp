// Construction, gesture seams, selection, zoom and the empty test.
#include "Code/Scena.h"

#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"

namespace Code {

namespace {
const QString kGroup = QStringLiteral("Scena");
// Above the host window's frame listener (priority 0), which asks for the paint.
constexpr int kLayerCheckPriority = 100;
}  // namespace

Scena::Scena() : background_(platform::DisplayContainer::create()), container_(platform::DisplayContainer::create())
{
    background_->setName(QStringLiteral("background"));
    container_->setName(QStringLiteral("container"));
    addChild(background_);
    addChild(layers_.layerSotto());
    addChild(container_);
    addChild(layers_.layerSopra());
    // The own white, the background and the lower layer lie still under the
    // live selection: one picture on the screen.
    setBackdrop(2);
    drawBackground(InfoBackground::kWhite);
    Modificato = false;
    InizializzaControlli();
    // Before the window draws a frame (its own frame listener runs later),
    // the layers are checked against what the scene holds.
    platform::Runtime::instance().onExitFrame([this] { keepLayersCurrent(); }, lifetime_.weak(), kLayerCheckPriority);
}

// No events from here: Core may itself be going away.
Scena::~Scena()
{
    for (const auto& child : container_->children())
        if (IOggettoScena* item = asOggettoScena(child.get())) item->Dispose();
}

std::shared_ptr<Scena> Scena::createForStartup() { return std::make_shared<Scena>(); }

void Scena::setSelezione(const platform::DisplayObjectPtr& item)
{
    if (item == selezione_) return;
    if (item && item->parent() != container_.get()) {
        QN::QNLog::Log(QStringLiteral("Selection ignored: the node is not an item of this scene"), QN::QNLog::ALARM,
                       kGroup);
        return;
    }
    selezione_ = item;
    AggiornaLayer();
}

std::shared_ptr<IPuppetScena> Scena::puppetCorrente() const
{
    return std::dynamic_pointer_cast<IPuppetScena>(selezione_);
}

bool Scena::IsEmpty() const
{
    const bool noPicture = !infoBackground_ || infoBackground_->file.isEmpty();
    return noPicture && container_->numChildren() == 0;
}

void Scena::ResetScenaZoom()
{
    setScale(1);
    setPosition(0, 0);
}

}  // namespace Code
