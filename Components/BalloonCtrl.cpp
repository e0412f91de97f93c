/*
 * Builds a balloon from its clip and lays it out again whenever aggiorna runs. The order matters:
 * the text is cleaned and measured, its width scales the body, the frames follow the type, and
 * only then is the tip tested against the body. A tip moved by the layout goes through
 * setPuntoOrigine, which places tail and grip together and tells listeners.
 */
#include "Components/BalloonCtrl.h"

#include "Code/InfoRisorsa.h"
#include "Components/BalloonTail.h"
#include "Components/BalloonText.h"
#include "Components/BalloonTextFit.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"

namespace Components {

namespace {

const QString kGroup = QStringLiteral("BalloonCtrl");

// Shared by all balloons. A function-local static is built on first use, so it does not depend on
// the order in which other statics are initialised.
QString& defaultTextStore()
{
    static QString text;
    return text;
}

// A part of the wrong type makes the cast null and so throws the same error as a missing one.
template <class T>
std::shared_ptr<T> part(const platform::Clip& clip, const QString& name)
{
    auto node = std::dynamic_pointer_cast<T>(clip.findDescendant(name));
    if (!node) throw platform::Error(QStringLiteral("The balloon clip has no part '%1'").arg(name), kGroup);
    return node;
}

}  // namespace

const QString& BalloonCtrl::defaulttext() { return defaultTextStore(); }

BalloonCtrl::BalloonCtrl() : clip_(platform::ClipLibrary::instance().create(kClipClass))
{
    // Once filled, the text is not fetched again, so later balloons reuse it.
    if (defaultTextStore().isEmpty())
        defaultTextStore() = platform::toUpperText(QN::ML::Msg(53, QStringLiteral("Inserisci le tue parole qui...")));

    testoTxt_ = part<platform::TextField>(*clip_, QStringLiteral("testo_txt"));
    ovale_ = part<platform::Clip>(*clip_, QStringLiteral("ovale"));
    ovaleBordo_ = part<platform::Clip>(*clip_, QStringLiteral("ovaleBordo"));
    freccia_ = part<platform::Clip>(*clip_, QStringLiteral("freccia"));
    frecciaBordo_ = part<platform::Clip>(*clip_, QStringLiteral("frecciaBordo"));
    handle_ = part<platform::Clip>(*clip_, QStringLiteral("handle"));
    addChild(clip_);

    handlePressId_ = handle_->addEventListener(
        platform::PointerEvent::MOUSE_DOWN,
        [this](platform::Event& e) { handleMouseDown(dynamic_cast<const platform::PointerEvent*>(&e)); }, 0,
        lifetime_.weak());

    // The drawn tail already points at the drawn grip: take that tip as it is.
    puntoOrigine_ = QPointF(handle_->x(), handle_->y());
    // With no text, the first layout is made from the placeholder.
    testo.clear();
    aggiorna();
}

BalloonCtrl::~BalloonCtrl() = default;

std::shared_ptr<BalloonCtrl> BalloonCtrl::createForScene()
{
    try {
        return std::make_shared<BalloonCtrl>();
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
        return nullptr;
    }
}

void BalloonCtrl::aggiorna()
{
    namespace fit = BalloonTextFit;
    // Whoever set the text, the balloon holds and lays out only what it accepts.
    const BalloonText::Accepted accepted = BalloonText::accept(testo);
    if (accepted.changed()) {
        QN::QNLog::Log(QStringLiteral("Balloon text: ") + BalloonText::describeChange(accepted), QN::QNLog::ALARM,
                       kGroup);
        testo = accepted.text;
    }
    platform::TextField& field = *testoTxt_;
    field.setText(QString());
    platform::TextFormat format = field.format();
    format.bold = true;
    format.size = fit::fontSizeFor(sizeText);
    field.setFormat(format);
    field.setWordWrap(true);
    field.setAutoSize(true);
    // Set after the format and wrapping, so that fitWidth measures with the final font. The
    // placeholder is only displayed; `testo` stays empty.
    field.setText(platform::toUpperText(testo.isEmpty() ? defaulttext() : testo));

    const double width = fit::fitWidth(field);
    // Centres the text on the item's origin: a width of 300 puts the left edge at -150. The height
    // is read after fitWidth because it depends on the wrapping.
    field.setPosition(-width / 2, -field.fieldHeight() / 2);

    const double bodyScale = width / fit::kBodyTextWidth;
    ovale_->setScale(bodyScale);
    ovaleBordo_->setScale(bodyScale);

    for (const platform::ClipPtr& framed : {ovale_, ovaleBordo_, freccia_, frecciaBordo_})
        framed->gotoAndStop(tipoBallon);
    // Against the body as it is now drawn, so a scene file read back lays
    // the tail where it was shown.
    pushTipOutOfBody();
}

void BalloonCtrl::pushTipOutOfBody()
{
    // Each step scales both coordinates by the same factor and calls setPuntoOrigine, so listeners
    // may hear several changes in one layout. A tip at (0, 0) cannot move this way and stays.
    BalloonTail::pushOut(
        puntoOrigine_, [this](QPointF tip) { return tipOnBody(tip); }, [this](QPointF tip) { setPuntoOrigine(tip); });
}

bool BalloonCtrl::tipOnBody(QPointF tip) const
{
    bool ok = false;
    // The inverse takes the tip from balloon coordinates into the body's own. A body scaled to
    // zero has no inverse; the answer is then false, which also ends the push-out loop.
    const QTransform toBody = ovale_->transformTo(this).inverted(&ok);
    return ok && ovale_->hitShape(tip, toBody);
}

void BalloonCtrl::setPuntoOrigine(QPointF tip)
{
    // Compared coordinate by coordinate because QPointF's own == is approximate and could swallow
    // a very small move.
    if (tip.x() == puntoOrigine_.x() && tip.y() == puntoOrigine_.y()) return;
    const QPointF old = puntoOrigine_;
    puntoOrigine_ = tip;
    placeTail(tip);
    // Sent after the tail is placed, so a listener finds the new tip already in effect.
    if (hasEventListener(Code::PropertyChangeEvent::PROPERTY_CHANGE)) {
        Code::PropertyChangeEvent e(PUNTO_ORIGINE, old, tip);
        dispatchEvent(e);
    }
}

void BalloonCtrl::placeTail(QPointF tip)
{
    // A tip at (0, 100) gives a rotation of -270, the same direction as 90.
    const BalloonTail::Placement p = BalloonTail::placementFor(tip);
    for (const platform::ClipPtr& tail : {freccia_, frecciaBordo_}) {
        tail->setRotation(p.rotation);
        // Only the x scale changes, so the tail grows in length and not in width; a tip at twice
        // kDrawnLength gives 2.
        tail->setScaleX(p.scaleX);
    }
    handle_->setPosition(tip.x(), tip.y());
}

double BalloonCtrl::getAngolo(QPointF p1, QPointF p2) { return BalloonTail::getAngolo(p1, p2); }

bool BalloonCtrl::permettiTrascinamento(const QPointF& stagePoint, bool sceneInEditMode)
{
    return !sceneInEditMode && !handle_->hitTestPoint(stagePoint, true);
}

void BalloonCtrl::Dispose()
{
    // An id of 0 means the listener is already removed, so a second call does nothing.
    if (handlePressId_ == 0) return;
    handle_->removeEventListener(platform::PointerEvent::MOUSE_DOWN, handlePressId_);
    handlePressId_ = 0;
}

}  // namespace Components
