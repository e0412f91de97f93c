/*
 * Stores an event's fixed traits; its dispatch state starts out cleared.
 */
#include "platform/Event.h"

namespace platform {

Event::Event(QString type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable)
{
}

}  // namespace platform
