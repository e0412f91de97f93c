#pragma once
// The pieces the background-position, photo-source and share menus build
// their drawn panels from: the panel clip itself, its buttons wrapped for
// press feedback, and its caption fields.
#include "Code/TastoManager.h"
#include "platform/clips/Clip.h"
#include "platform/text/TextField.h"

#include <QString>
#include <memory>

namespace Components::MenuPanel {

// The panel clip of that class; a plain empty clip (logged) when it cannot
// be made, so the menu still opens, counts and closes.
platform::ClipPtr make(const QString& className, const QString& logGroup);

// Wraps the panel's part `name` in a press-feedback button without box (the
// faces are opaque, so the press shows as a tint) that takes the part's
// place and name in the panel. Null when the panel has no such part.
std::shared_ptr<Code::TastoManager> wrapButton(platform::Clip& panel, const QString& name);

// The panel's text field `name` (also one inside a wrapped button), made
// deaf to presses; null when the panel has none.
platform::TextField* field(const platform::Clip& panel, const QString& name);

// Writes `text` in capitals into the field, when there is one.
void setCaption(platform::TextField* field, const QString& text);

}  // namespace Components::MenuPanel
