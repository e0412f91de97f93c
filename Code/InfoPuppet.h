#pragma once
// A built-in or custom puppet (element `infopuppet` in a scene file, root
// `puppet` of a custom puppet's record file). `custom` is observable: each
// change of value sends a property-change notice naming it.
#include "Code/InfoRisorsa.h"

#include <QDomElement>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace Code {

class InfoPuppet : public InfoRisorsa {
public:
    static inline const QString CUSTOM = QStringLiteral("custom");

    bool custom() const { return custom_; }
    void setCustom(bool value);

    QString guid;                 // a custom puppet's GUID; empty for a built-in one
    double time = 0;              // ms since 1970 at a custom puppet's first save
    std::optional<QString> nome;  // catalogue name (class name without "puppet_"); unset writes "null"
    std::int32_t ordine = 0;      // place in the catalogue's class table (not saved)
    std::optional<QString> categoria;
    std::optional<QString> fileMiniatura;  // built-in: app-relative; custom: guid + "_icon.png" in "puppets"
    std::optional<QString> className;      // rig class made by name ("puppet_" + name)
    QImage TestaBitmapData;                // face picture in memory until saved (not saved; shared)
    QString TestaFile;                     // guid + "_head.png"; empty without a face picture
    double testaShiftX = 0;
    double testaShiftY = 0;
    double testaScale = 1;
    bool testaBtSetPosition = false;  // the face picture has an explicit placement
    double testaBtPosX = 0;
    double testaBtPosY = 0;
    double testaBtScale = 1;

    // Sets the saved fields in their fixed order, replacing values in place.
    void SaveToXML(AttributeList& element) const;
    // Reads every saved field; the four face-placement fields only when the
    // element has `testaBtSetPosition`. `ordine` and `TestaBitmapData` are untouched.
    void LoadFromXML(const AttributeList& element);
    // A null element is logged and changes nothing.
    void LoadFromXML(const QDomElement& element);

private:
    bool custom_ = false;
};

}  // namespace Code
