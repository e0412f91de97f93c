#pragma once
// A background: a built-in picture, an own photo or a plain colour (element
// `background` in a scene file; the scene adds its own position attributes).
#include "Code/InfoRisorsa.h"

#include <QDomElement>
#include <QString>

namespace Code {

class InfoBackground : public InfoRisorsa {
public:
    static constexpr quint32 kWhite = 0xFFFFFF;

    QString nome;  // built-in: picture name; own photo: "back" + 16-digit time
    QString file;  // built-in: app-relative path; own photo: nome + ".jpg"; empty for a colour
    QString fileMiniatura;
    bool custom = false;           // an own photo
    quint32 colore = kWhite;       // 0xRRGGBB fill of a background without picture
    bool SalvareImmagine = false;  // a fresh photo, written to storage when editing ends (not saved)

    // Built-in pictures whose name begins with "1" are never repositioned.
    bool PermettiRiposizionamento() const;

    // Sets custom, nome, file, fileMiniatura, colore, in that order.
    void SaveToXML(AttributeList& element) const;
    // An absent `colore` reads white; `SalvareImmagine` is untouched.
    void LoadFromXML(const AttributeList& element);
    // A null element is logged and changes nothing.
    void LoadFromXML(const QDomElement& element);
};

}  // namespace Code
