#include "Components/ObjectCtrl.h"

#include "Code/InfoOggetto.h"
#include "Code/ObjectClipSource.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/ClipLibrary.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("ObjectCtrl");
}

Code::Scena::ObjectFactory ObjectCtrl::factory()
{
    return [](const std::shared_ptr<Code::InfoOggetto>& info) -> std::shared_ptr<platform::DisplayObject> {
        return std::make_shared<ObjectCtrl>(info);
    };
}

ObjectCtrl::ObjectCtrl(std::shared_ptr<Code::InfoOggetto> info)
    : infoObject(std::move(info)), cont_(platform::DisplayContainer::create())
{
    cont_->setName(QStringLiteral("cont"));
    addChild(cont_);
    if (!infoObject || infoObject->file.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Object item without a clip file: left empty"), QN::QNLog::ERRORE, kGroup);
        return;
    }
    // The record may come from a scene file: its clip is looked up only in
    // the application's objects folder (the clip reader then opens it only
    // as a regular file under its size limit).
    const Code::ObjectClipSource source = Code::findObjectClip(infoObject->file);
    if (!source.ok()) {
        QN::QNLog::Log(source.why + QStringLiteral("; the item stays empty"), QN::QNLog::ERRORE, kGroup);
        return;
    }
    loading_ = true;
    const QString file = source.path;
    platform::ClipLibrary::instance().loadFileAsync(
        file,
        [this, file](platform::ClipPtr clip) {
            loading_ = false;
            if (!clip) {
                QN::QNLog::Log(QStringLiteral("Object clip not loaded, item left empty: ") + file,
                               QN::QNLog::ERRORE, kGroup);
                return;
            }
            clipArrived(clip);
        },
        lifetime_.weak());
}

ObjectCtrl::~ObjectCtrl() = default;

void ObjectCtrl::setRiflettiOrizzontale(bool value)
{
    riflettiOrizzontale_ = value;
    cont_->setScaleX(value ? -1 : 1);
}

void ObjectCtrl::clipArrived(const platform::ClipPtr& clip)
{
    oggettoControllato_ = clip;
    cont_->addChild(clip);
    // Centred by its drawn bounds: for a drawing that starts at the clip's
    // origin this is -(width / 2), -(height / 2); one drawn with a margin is
    // centred too, so mirroring turns it about its middle.
    const QRectF drawn = clip->getBounds(clip.get());
    clip->setPosition(-(drawn.left() + drawn.width() / 2), -(drawn.top() + drawn.height() / 2));
    const QRectF r = clip->getBounds(cont_.get());
    platform::Graphics& g = cont_->graphics();
    g.clear();
    g.noLine();
    g.beginFill(0xFFFFFF, 0);
    g.drawEllipse(r.x(), r.y(), r.width(), r.height());
    g.endFill();
}

}  // namespace Components
