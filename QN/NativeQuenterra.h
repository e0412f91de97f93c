#pragma once
// The door to the maker's native extension "QN.NativeQuenterra": the mail
// composer with a picture attached, posting a picture to a social network,
// the Android share sheet, and a few device services (alert, calendar entry,
// network interfaces, device id, iOS version, native picture encoding).
//
// Class-wide state, one copy per run shared by every bridge object: the
// extension context (made on first need, again after `dispose`), the kept
// support answer, the device id and the iOS version. The bridge's own events
// (NativeQuenterraEvent "alertClosed" and "mailComposerEvent") are dispatched
// on the bridge object that registered the relay.
//
// Errors: `isSupported` and `encodeImage` catch theirs and log them; every
// other call lets an error of the context or of the native call (including a
// context that cannot be made) reach its caller. Answers of the wrong kind
// are not errors (see NativeQuenterraAnswers).
//
// Pictures handed to the native half must lie in the documents folder
// (NativeQuenterraPicturePaths); others are refused and logged.
#include "QN/NativeQuenterraEvent.h"
#include "QN/NetworkInterface.h"
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"
#include "platform/TestAccess.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform::native {
class ExtensionContext;
class StatusEvent;
}  // namespace platform::native

namespace QN {

class NativeQuenterra : public platform::EventDispatcher {
public:
    static inline const QString EXTENSION_ID = QStringLiteral("QN.NativeQuenterra");
    static constexpr int EncodeImageFormatJpeg = 1;
    static constexpr int EncodeImageFormatPng = 2;
    static constexpr int kDefaultEncodeQuality = 95;
    // The event types the bridge dispatches.
    static QStringList dispatchedEventTypes();

    // Makes the context if there is none; throws when it cannot be made.
    NativeQuenterra();
    ~NativeQuenterra() override;

    // What `Core.nativeQuenterra` does on each read until it holds a bridge:
    // a new bridge, or null after logging the failure with traceException.
    static std::unique_ptr<NativeQuenterra> createForCore();

    // Platform tests, read from platform::DeviceProfile at each use.
    static bool IsIOS();          // OS name contains "iphone os"
    static bool IsIOSEmulator();  // ... and also "x86"
    static bool IsAandroid();     // manufacturer contains "android"

    // Asked of the native half at most once per run; false on any error.
    static bool isSupported();

    void showAlertWithTitleAndMessage(const QString& title, const QString& message, const QString& closeLabel,
                                      const QString& otherLabels = {});
    // Dates go as whole seconds since 1970-01-01T00:00Z in an unsigned 32-bit number.
    void addEventToCalendar(const QString& titolo, const QString& luogo, const QDateTime& dataInizio,
                            const QDateTime& dataFine, const QString& note = {}, const QString& url = {});
    bool isMailComposerAvailable();
    // `attachmentsData`: descriptors (NativeQuenterraMailAttachment), none for null.
    void sendMail(const QString& subject, const QString& messageBody, const QString& toRecipients,
                  const QString& ccRecipients = {}, const QString& bccRecipients = {},
                  const std::optional<QStringList>& attachmentsData = std::nullopt);
    // False without a call unless on an iOS device that is not the simulator.
    bool isShareImageOnSocialAvailable();
    // `imageFileName`: the picture's full path.
    bool shareImageOnSocial(const QString& message, const QString& socialName, const QString& imageFileName);
    // Calls "getInterfaces" on any platform, despite the name.
    QList<NetworkInterface> findInterfacesIOS();
    // Calls "getNetworkInfo" on any platform; none unless the answer is text.
    std::optional<QString> getNetworkInfoAndroid();
    // False without a call unless on Android. `imagePath`: a bare file name
    // in the documents folder.
    bool shareImage(const QString& subject, const QString& text, const QString& imagePath);
    QString getDeviceId();
    double getOSVersion();
    // The encoded file, or none on failure or an unknown format.
    std::optional<QByteArray> encodeImage(const QImage& image, int formato, int quality = kDefaultEncodeQuality);

    // Unregisters this object's relays and frees the context; the kept
    // answers stay. The next call makes a new context.
    void dispose();

private:
    template <typename>
    friend struct ::harness::Access;
    // Forgets the class-wide state (the context is disposed).
    static void resetClassState();

    struct Relay {
        platform::ListenerId id = 0;
        std::weak_ptr<platform::native::ExtensionContext> on;
    };

    static platform::native::ExtensionContext& context();
    bool isRegistered(const Relay& relay) const;
    void registerRelay(Relay& relay, void (NativeQuenterra::*handler)(platform::native::StatusEvent&));
    void unregisterRelay(Relay& relay);
    void onAlertHandler(platform::native::StatusEvent& status);
    void onMailHandler(platform::native::StatusEvent& status);
    std::optional<QByteArray> encodeOnDevice(const QImage& image, int formato, int quality);

    Relay alertRelay_;
    Relay mailRelay_;
    platform::Lifetime lifetime_;
};

}  // namespace QN
