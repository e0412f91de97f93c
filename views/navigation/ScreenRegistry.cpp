/*
 * Keeps one factory per name; adding an empty one erases the name, and an unknown name yields an
 * empty function.
 */
#include "views/navigation/ScreenRegistry.h"

namespace views {

void ScreenRegistry::add(const QString& name, ScreenFactory factory)
{
    if (factory) factories_[name] = std::move(factory);
    else factories_.erase(name);
}

ScreenFactory ScreenRegistry::factory(const QString& name) const
{
    const auto it = factories_.find(name);
    return it == factories_.end() ? ScreenFactory() : it->second;
}

}  // namespace views
