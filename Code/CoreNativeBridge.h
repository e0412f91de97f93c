#pragma once
// Creation of the native-extension bridge, kept in one place so the bridge
// can be wired in without touching `Core`.
#include <memory>

namespace QN {
class NativeQuenterra;
}

namespace Code {

// Makes the bridge to the native extension "QN.NativeQuenterra"; throws when
// the extension cannot be reached. `Core::nativeQuenterra` logs the failure
// and tries again on its next read.
std::shared_ptr<QN::NativeQuenterra> createNativeQuenterra();

}  // namespace Code
