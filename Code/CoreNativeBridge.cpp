#include "Code/CoreNativeBridge.h"

#include "QN/NativeQuenterra.h"

namespace Code {

std::shared_ptr<QN::NativeQuenterra> createNativeQuenterra()
{
    // Throws (and Core logs) when no extension is registered for the bridge's id.
    return std::make_shared<QN::NativeQuenterra>();
}

}  // namespace Code
