#pragma once
// The computer's stand-in for the native half of "QN.NativeQuenterra".
// It answers honestly what a computer can do:
// - no mail composer, no social posting, no share sheet, no native alert and
//   no calendar: the availability questions answer false, the sharing calls
//   answer false, and the calls that have no answer to give ("sendMailWithOptions",
//   "showAlertWithTitleAndMessage", "addEventToCalendar") fail with
//   ExtensionError::kNotAvailable, so the callers take their own way (the
//   "mailto:" link) or log;
// - "isSupported" answers false: the extension's device features are absent;
// - what it can do it does for real: "getInterfaces" and "getNetworkInfo"
//   from the host's interfaces, "encodeImage" with the host's encoders
//   (in place, as on a device), "getDeviceId" from the machine id,
//   "getOSVersion" 0 (this is no iOS).
// Calls with the wrong number or kind of arguments fail with kBadArguments;
// it never runs a command or opens a file.
#include "platform/native/ExtensionContext.h"

#include <memory>

namespace platform::native {

class ComputerNativeQuenterra : public ExtensionContext {
public:
    static inline const QString EXTENSION_ID = QStringLiteral("QN.NativeQuenterra");

    ComputerNativeQuenterra() : ExtensionContext(EXTENSION_ID) {}

    // Registers the stand-in as the app's "QN.NativeQuenterra" extension.
    static void registerAsExtension();

protected:
    QVariant invoke(const QString& name, QVariantList& args) override;
};

}  // namespace platform::native
