#pragma once
// A saved scene in the gallery. Never written as attributes: its values come
// from the scene file's name and content, or from the save that made it.
#include "Code/InfoRisorsa.h"

#include <QString>
#include <cstdint>

namespace Code {

class InfoScena : public InfoRisorsa {
public:
    bool custom = false;            // every gallery entry; only these can be deleted
    QString guid;                   // base name of its files in storage "scene"
    QString file;                   // guid + ".xml"
    QString fileMiniatura;          // guid + "_icon.jpg"
    std::int32_t timeCreation = 0;  // running clock at the latest save in this run; 0 when listed
    bool horizzontal = false;       // made in landscape
};

}  // namespace Code
