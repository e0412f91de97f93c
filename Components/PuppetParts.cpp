/*
 * Sorts a rig clip's direct children into head, bust and handles by handle test and name; parts
 * not found stay null.
 */
#include "Components/PuppetParts.h"

#include "platform/clips/Clip.h"
#include "rigs/PuppetPicture.h"

namespace Components {

PuppetParts findPuppetParts(const platform::DisplayContainer& rigClip)
{
    PuppetParts found;
    // The exact name is the starting choice and may be any container; the loop replaces it only
    // with a Clip.
    found.testa =
        std::dynamic_pointer_cast<platform::DisplayContainer>(rigClip.getChildByName(QStringLiteral("testa")));
    for (const platform::DisplayObjectPtr& child : rigClip.children()) {
        auto clip = std::dynamic_pointer_cast<platform::Clip>(child);
        if (!clip) continue;
        // Tested before the names, so a handle whose name contains "testa" cannot replace the
        // head.
        if (rigs::isHandlePart(*clip)) {
            found.handles.push_back(clip);
            continue;
        }
        // Later children win: of several heads the topmost counts.
        const QString name = clip->name().toLower();
        if (name.contains(QLatin1String("testa")) || name.contains(QLatin1String("head"))) found.testa = clip;
        else if (name.contains(QLatin1String("bust"))) found.busto = clip;
    }
    return found;
}

}  // namespace Components
