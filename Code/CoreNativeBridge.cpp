#include "Code/CoreNativeBridge.h"

#include "platform/Diagnostics.h"

namespace Code {

std::shared_ptr<QN::NativeQuenterra> createNativeQuenterra()
{
    // BRIDGE WIRING: replace the body with
    //     return std::make_shared<QN::NativeQuenterra>();
    // once QN::NativeQuenterra exists. Until then no native extension is
    // reachable, as on a computer.
    throw platform::Error(QStringLiteral("The native extension QN.NativeQuenterra is not available"),
                          QStringLiteral("Code::createNativeQuenterra"));
}

}  // namespace Code
