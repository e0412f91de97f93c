#pragma once
// An object clip of the catalogue (element `infoobject` in a scene file).
#include "Code/InfoRisorsa.h"

#include <QDomElement>
#include <QString>

namespace Code {

class InfoOggetto : public InfoRisorsa {
public:
    QString categoria;      // its folder below "assets/objects"
    QString nome;           // clip file name without extension and leading "o_"
    QString file;           // "assets/objects/" + categoria + "/" + clip file name
    QString fileMiniatura;  // "assets/objects/" + categoria + "/" + nome + "_icon.png"

    // Sets nome, categoria, file, fileMiniatura, in that order.
    void SaveToXML(AttributeList& element) const;
    void LoadFromXML(const AttributeList& element);
    // A null element is logged and changes nothing.
    void LoadFromXML(const QDomElement& element);
};

}  // namespace Code
