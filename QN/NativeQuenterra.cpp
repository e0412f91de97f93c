#include "QN/NativeQuenterra.h"

#include "QN/NativeQuenterraAnswers.h"
#include "QN/NativeQuenterraPicturePaths.h"
#include "QN/Util/QNLog.h"
#include "platform/DeviceProfile.h"
#include "platform/LocalStore.h"
#include "platform/Runtime.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/ExtensionError.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/PicturePixels.h"

#include <QRandomGenerator>
#include <cmath>

namespace QN {
namespace {

namespace answers = NativeQuenterraAnswers;
using platform::native::encodePicture;
using platform::native::ExtensionContext;
using platform::native::PictureFormat;
using platform::native::StatusEvent;

const QString kLogGroup = QStringLiteral("NativeQuenterra");
const QString kUidStore = QStringLiteral("uid");
const QString kUidKey = QStringLiteral("uid");

struct ClassState {
    std::shared_ptr<ExtensionContext> context;
    bool set = false;     // the support question has been asked
    bool isSupp = false;  // the kept support answer
    QString deviceid;
    double osVersion = 0;
};

ClassState& state()
{
    static ClassState s;
    return s;
}

void debug(const QString& text) { QNLog::Log(text, QNLog::DEBUG, kLogGroup); }

QString lowerOsName() { return platform::DeviceProfile::current().osName.toLower(); }

// 20 random digits, the low 32 bits of the wall clock, 4 random digits: the
// form of every GUID of the app.
QString newGuid()
{
    static const char* digits = "0123456789ABCDEF";
    auto random = [](int count) {
        QString s;
        for (int i = 0; i < count; ++i) s += QLatin1Char(digits[QRandomGenerator::global()->bounded(16)]);
        return s;
    };
    const auto clock = quint32(platform::Runtime::instance().wallClockMs() & 0xFFFFFFFF);
    const QString r = random(20);
    return r.mid(0, 8) + QLatin1Char('-') + r.mid(8, 4) + QLatin1Char('-') + r.mid(12, 4) + QLatin1Char('-') +
           r.mid(16, 4) + QLatin1Char('-') + QStringLiteral("%1").arg(clock, 8, 16, QLatin1Char('0')).toUpper() +
           random(4);
}

// Whole seconds since 1970 (fraction cut), kept in an unsigned 32-bit number.
quint32 calendarSeconds(const QDateTime& date, const char* which)
{
    if (!date.isValid()) {
        QNLog::Log(QStringLiteral("addEventToCalendar: the %1 date is not valid; 0 sent").arg(QLatin1String(which)),
                   QNLog::ALARM, kLogGroup);
        return 0;
    }
    return quint32(date.toMSecsSinceEpoch() / 1000);
}

[[noreturn]] void refuse(const QString& call, const QString& why)
{
    const QString message = QStringLiteral("%1 refused: %2").arg(call, why);
    QNLog::Log(message, QNLog::ERRORE, kLogGroup);
    throw platform::Error(message, QStringLiteral("NativeQuenterra::") + call);
}

bool refuseQuietly(const QString& call, const std::optional<QString>& why)
{
    if (!why) return false;
    QNLog::Log(QStringLiteral("%1 refused: %2").arg(call, *why), QNLog::ERRORE, kLogGroup);
    return true;
}

}  // namespace

QStringList NativeQuenterra::dispatchedEventTypes()
{
    return {NativeQuenterraEvent::ALERT_CLOSE, NativeQuenterraEvent::MAIL_COMPOSER_EVENT};
}

ExtensionContext& NativeQuenterra::context()
{
    ClassState& s = state();
    if (!s.context) s.context = platform::native::ExtensionRegistry::createContext(EXTENSION_ID);
    return *s.context;
}

NativeQuenterra::NativeQuenterra() { context(); }

NativeQuenterra::~NativeQuenterra()
{
    unregisterRelay(alertRelay_);
    unregisterRelay(mailRelay_);
}

std::unique_ptr<NativeQuenterra> NativeQuenterra::createForCore()
{
    try {
        return std::make_unique<NativeQuenterra>();
    } catch (const std::exception& e) {
        QNLog::traceException(e);
    } catch (...) {
        QNLog::traceException(QStringLiteral("The native bridge could not be made"), QStringLiteral("(unknown error)"));
    }
    return nullptr;
}

bool NativeQuenterra::IsIOS() { return lowerOsName().contains(QLatin1String("iphone os")); }

bool NativeQuenterra::IsIOSEmulator() { return IsIOS() && lowerOsName().contains(QLatin1String("x86")); }

bool NativeQuenterra::IsAandroid()
{
    return platform::DeviceProfile::current().manufacturer.toLower().contains(QLatin1String("android"));
}

bool NativeQuenterra::isSupported()
{
    ClassState& s = state();
    if (s.set) return s.isSupp;
    s.set = true;
    try {
        s.isSupp = answers::truthValue(context().call(QStringLiteral("isSupported")));
    } catch (const platform::native::ExtensionError& e) {
        debug(QStringLiteral("isSupported failed: %1 errorID: %2").arg(e.message()).arg(e.errorID()));
    } catch (const std::exception& e) {
        debug(QStringLiteral("isSupported failed: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        debug(QStringLiteral("isSupported failed: unknown error"));
    }
    return s.isSupp;
}

void NativeQuenterra::showAlertWithTitleAndMessage(const QString& title, const QString& message,
                                                   const QString& closeLabel, const QString& otherLabels)
{
    if (!isRegistered(alertRelay_)) registerRelay(alertRelay_, &NativeQuenterra::onAlertHandler);
    context().call(QStringLiteral("showAlertWithTitleAndMessage"), {title, message, closeLabel, otherLabels});
}

void NativeQuenterra::addEventToCalendar(const QString& titolo, const QString& luogo, const QDateTime& dataInizio,
                                         const QDateTime& dataFine, const QString& note, const QString& url)
{
    const quint32 start = calendarSeconds(dataInizio, "start");
    const quint32 end = calendarSeconds(dataFine, "end");
    context().call(QStringLiteral("addEventToCalendar"),
                   {titolo, luogo, QVariant::fromValue(start), QVariant::fromValue(end), note, url});
}

bool NativeQuenterra::isMailComposerAvailable()
{
    return answers::isBooleanTrue(context().call(QStringLiteral("isMailComposerAvailable")));
}

void NativeQuenterra::sendMail(const QString& subject, const QString& messageBody, const QString& toRecipients,
                               const QString& ccRecipients, const QString& bccRecipients,
                               const std::optional<QStringList>& attachmentsData)
{
    if (attachmentsData)
        for (const QString& descriptor : *attachmentsData)
            if (const auto why = NativeQuenterraPicturePaths::refuseAttachment(descriptor))
                refuse(QStringLiteral("sendMail"), *why);
    // Exactly one mail relay, however many mails are pending.
    unregisterRelay(mailRelay_);
    registerRelay(mailRelay_, &NativeQuenterra::onMailHandler);
    const QVariant attachments = attachmentsData ? QVariant(*attachmentsData) : QVariant();
    context().call(QStringLiteral("sendMailWithOptions"),
                   {subject, messageBody, toRecipients, ccRecipients, bccRecipients, attachments});
}

bool NativeQuenterra::isShareImageOnSocialAvailable()
{
    if (!IsIOS() || IsIOSEmulator()) return false;
    return answers::isBooleanTrue(context().call(QStringLiteral("isShareImageOnSocialAvailable")));
}

bool NativeQuenterra::shareImageOnSocial(const QString& message, const QString& socialName,
                                         const QString& imageFileName)
{
    if (refuseQuietly(QStringLiteral("shareImageOnSocial"), NativeQuenterraPicturePaths::refuseFilePath(imageFileName)))
        return false;
    return answers::isBooleanTrue(
        context().call(QStringLiteral("shareImageOnSocial"), {message, socialName, imageFileName}));
}

QList<NetworkInterface> NativeQuenterra::findInterfacesIOS()
{
    debug(QStringLiteral("Entering findInterfaces()"));
    const QVariant answer = context().call(QStringLiteral("getInterfaces"));
    QList<NetworkInterface> interfaces;
    if (answers::isNull(answer)) return interfaces;
    if (answer.typeId() != QMetaType::QVariantList)
        throw platform::Error(QStringLiteral("The \"getInterfaces\" answer is not a list"),
                              QStringLiteral("NativeQuenterra::findInterfacesIOS"));
    for (const QVariant& element : answer.toList()) interfaces << NetworkInterface::fromAnswer(element);
    return interfaces;
}

std::optional<QString> NativeQuenterra::getNetworkInfoAndroid()
{
    const QVariant answer = context().call(QStringLiteral("getNetworkInfo"));
    if (answer.typeId() != QMetaType::QString) return std::nullopt;
    return answer.toString();
}

bool NativeQuenterra::shareImage(const QString& subject, const QString& text, const QString& imagePath)
{
    if (!IsAandroid()) return false;
    if (refuseQuietly(QStringLiteral("shareImage"), NativeQuenterraPicturePaths::refuseFileName(imagePath)))
        return false;
    return answers::equalsTrue(context().call(QStringLiteral("shareImage"), {subject, text, imagePath}));
}

QString NativeQuenterra::getDeviceId()
{
    ClassState& s = state();
    if (!s.deviceid.isEmpty()) return s.deviceid;
    if (IsAandroid()) {
        s.deviceid = QStringLiteral("ANDROID-") + context().call(QStringLiteral("getDeviceId")).toString();
        return s.deviceid;
    }
    platform::LocalStore store(kUidStore);
    const QVariant stored = store.value(kUidKey);
    if (stored.typeId() != QMetaType::QString || stored.toString().isEmpty()) {
        if (stored.isValid())
            QNLog::Log(QStringLiteral("The \"uid\" store holds no usable id; a new one replaces it"), QNLog::ALARM,
                       kLogGroup);
        store.setValue(kUidKey, newGuid());
        store.flush();
    }
    s.deviceid = store.value(kUidKey).toString();
    return s.deviceid;
}

double NativeQuenterra::getOSVersion()
{
    ClassState& s = state();
    if (s.osVersion != 0) return s.osVersion;
    if (IsIOS()) {
        const auto version = answers::number(context().call(QStringLiteral("getOSVersion")));
        // NaN would never compare equal to 0 and would be kept for good.
        s.osVersion = version && !std::isnan(*version) ? *version : 0;
        debug(QStringLiteral("IOS Version:%1").arg(s.osVersion));
    }
    return s.osVersion;
}

std::optional<QByteArray> NativeQuenterra::encodeImage(const QImage& image, int formato, int quality)
{
    try {
        if ((IsIOS() && !IsIOSEmulator()) || IsAandroid()) return encodeOnDevice(image, formato, quality);
        switch (formato) {
        case EncodeImageFormatPng: return encodePicture(image, PictureFormat::Png, quality);
        case EncodeImageFormatJpeg: return encodePicture(image, PictureFormat::Jpeg, quality);
        default:
            QNLog::Log(QStringLiteral("encodeImage: unknown picture format %1").arg(formato), QNLog::ALARM, kLogGroup);
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        debug(QStringLiteral("encodeImage failed: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        debug(QStringLiteral("encodeImage failed: unknown error"));
    }
    return std::nullopt;
}

// The in-place contract: the native half writes the encoded file over the
// pixels, from the start, and answers its length; the bridge cuts the array
// to that length. No second buffer is held.
std::optional<QByteArray> NativeQuenterra::encodeOnDevice(const QImage& image, int formato, int quality)
{
    if (image.isNull()) throw platform::Error(QStringLiteral("No picture to encode"));
    QVariantList args{platform::native::argbBytes(image), image.width(), image.height(), formato, quality};
    const QVariant answer = context().call(QStringLiteral("encodeImage"), args);
    if (args.isEmpty() || args[0].typeId() != QMetaType::QByteArray)
        throw platform::Error(QStringLiteral("The native encoder took the picture buffer away"));
    QByteArray bytes = std::move(*static_cast<QByteArray*>(args[0].data()));
    args.clear();
    const qint64 length = answers::wholeNumber(answer).value_or(0);
    if (length < 0 || length > bytes.size())
        throw platform::Error(QStringLiteral("The native encoder answered a length of %1 for a buffer of %2 bytes")
                                  .arg(length)
                                  .arg(bytes.size()));
    bytes.truncate(qsizetype(length));
    return bytes;
}

void NativeQuenterra::dispose()
{
    ClassState& s = state();
    if (!s.context) return;
    unregisterRelay(alertRelay_);
    unregisterRelay(mailRelay_);
    const std::shared_ptr<ExtensionContext> context = std::move(s.context);
    s.context.reset();
    context->dispose();
}

void NativeQuenterra::resetClassState()
{
    ClassState& s = state();
    if (s.context) s.context->dispose();
    s = ClassState{};
}

bool NativeQuenterra::isRegistered(const Relay& relay) const
{
    const auto on = relay.on.lock();
    return relay.id != 0 && on && on == state().context && !on->isDisposed();
}

void NativeQuenterra::registerRelay(Relay& relay, void (NativeQuenterra::*handler)(StatusEvent&))
{
    ExtensionContext& ctx = context();
    relay.id = ctx.addEventListener(
        StatusEvent::STATUS,
        [this, handler](platform::Event& e) {
            if (auto* status = dynamic_cast<StatusEvent*>(&e)) (this->*handler)(*status);
        },
        0, lifetime_.weak());
    relay.on = state().context;
}

void NativeQuenterra::unregisterRelay(Relay& relay)
{
    if (const auto on = relay.on.lock(); on && relay.id != 0) on->removeEventListener(StatusEvent::STATUS, relay.id);
    relay = Relay{};
}

void NativeQuenterra::onAlertHandler(StatusEvent& status)
{
    debug(QStringLiteral("onAlertHandler ") + status.code());
    if (status.code() != NativeQuenterraEvent::ALERT_CLOSE) return;
    unregisterRelay(alertRelay_);
    NativeQuenterraEvent event(NativeQuenterraEvent::ALERT_CLOSE, status.level());
    dispatchEvent(event);
}

void NativeQuenterra::onMailHandler(StatusEvent& status)
{
    if (status.code() != NativeQuenterraEvent::MAIL_COMPOSER_EVENT) return;
    unregisterRelay(mailRelay_);
    NativeQuenterraEvent event(NativeQuenterraEvent::MAIL_COMPOSER_EVENT, status.level());
    dispatchEvent(event);
}

}  // namespace QN
