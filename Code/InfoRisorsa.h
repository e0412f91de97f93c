#pragma once
// Base of the resource records: an event source, so screens can observe a
// record's observable fields through property-change notices.
#include "Code/InfoAttributes.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"

#include <QVariant>

namespace Code {

// Sent by a record when an observable field changes value.
class PropertyChangeEvent : public platform::Event {
public:
    static inline const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");

    PropertyChangeEvent(QString property, QVariant oldValue, QVariant newValue)
        : platform::Event(PROPERTY_CHANGE),
          property(std::move(property)),
          oldValue(std::move(oldValue)),
          newValue(std::move(newValue))
    {
    }
    QString property;
    QVariant oldValue;
    QVariant newValue;
};

class InfoRisorsa : public platform::EventDispatcher {
public:
    ~InfoRisorsa() override = default;

protected:
    // Sends the notice only when someone listens, so records that nobody
    // watches cost nothing.
    void notifyPropertyChange(const QString& property, const QVariant& oldValue, const QVariant& newValue);
};

}  // namespace Code
