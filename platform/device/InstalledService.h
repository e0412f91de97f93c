#pragma once
// The one installed instance of a device service, with a stand-in of the
// service's own choosing for when none is installed.
#include <memory>

namespace platform::device {

template <typename Service>
struct InstalledService {
    static std::shared_ptr<Service>& held()
    {
        static std::shared_ptr<Service> service;
        return service;
    }
    template <typename Fallback>
    static Service& currentOr()
    {
        static Fallback fallback;
        return held() ? *held() : fallback;
    }
};

}  // namespace platform::device
