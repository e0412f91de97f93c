#pragma once
// The one message the user sees for a function the device lacks: message 54
// "Funzione non supportata." in a warning box with one Ok over the editor
// screen (logged when there is none).
namespace Components {

void showUnsupportedFunction();

}  // namespace Components
