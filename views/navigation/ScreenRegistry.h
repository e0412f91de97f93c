#pragma once
// Screen factories by name. The navigator makes every screen through one:
// the app registers the screens it has, tests register stand-ins, and a
// screen is pushed by name without knowing the class behind it.
#include "views/navigation/ScreenData.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace views {

class Screen;

using ScreenFactory = std::function<std::shared_ptr<Screen>(const ScreenData& data)>;

class ScreenRegistry {
public:
    // Replaces a factory of the same name.
    void add(const QString& name, ScreenFactory factory);
    void remove(const QString& name) { factories_.erase(name); }
    bool contains(const QString& name) const { return factories_.count(name) > 0; }
    // Empty when none is registered.
    ScreenFactory factory(const QString& name) const;

    // Registers a screen class made from its data.
    template <class S>
    void add(const QString& name)
    {
        add(name, [](const ScreenData& data) { return std::make_shared<S>(data); });
    }

private:
    std::map<QString, ScreenFactory> factories_;
};

}  // namespace views
