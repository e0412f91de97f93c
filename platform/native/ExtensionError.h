#pragma once
// The error a native-extension context throws when a call fails: a message
// and the extension's error number, as the native half reports them.
#include "platform/Diagnostics.h"

namespace platform::native {

class ExtensionError : public Error {
public:
    // Error numbers of the contexts in this folder; a native half may use others.
    static constexpr int kUnknownCall = 1;   // the extension has no call of that name
    static constexpr int kBadArguments = 2;  // wrong number or kind of arguments
    static constexpr int kNotAvailable = 3;  // the call exists but this device cannot serve it
    static constexpr int kDisposed = 4;      // the context was disposed
    static constexpr int kNoExtension = 5;   // no extension is registered for the id

    ExtensionError(const QString& message, int errorID, const QString& context = {});
    int errorID() const { return errorID_; }

private:
    int errorID_;
};

}  // namespace platform::native
