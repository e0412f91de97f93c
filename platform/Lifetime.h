#pragma once
// A token whose weak references expire when its owner is destroyed. Objects
// that register weak listeners hold one and pass `weak()` as the guard: once
// the owner is gone its listeners are never called again, and the dispatcher
// never keeps the owner alive.
#include <memory>

namespace platform {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new owner
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<const void> weak() const { return token_; }
    // Ends the lifetime early (e.g. in Dispose): every guarded listener stops.
    void expire() { token_ = std::make_shared<char>(0); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace platform
