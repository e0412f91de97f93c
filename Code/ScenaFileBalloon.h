#pragma once
// What the scene file asks of a balloon item: it writes and reads its own
// `infoballoon` element and lays itself out after a read. The balloon item
// implements it next to IBalloonScena.
#include <QDomElement>

namespace Code {

class XmlElement;

class IBalloonFileState {
public:
    virtual ~IBalloonFileState() = default;
    // `tipoBallon`, `sizeText`, `origPointX`, `origPointY`, then a child `testo`.
    virtual void SaveToXML(XmlElement& infoballoon) const = 0;
    virtual void LoadFromXML(const QDomElement& infoballoon) = 0;
    virtual void aggiorna() = 0;
};

}  // namespace Code
