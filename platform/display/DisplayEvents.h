#pragma once
// Event types the display list sends on its nodes.
#include <QString>

namespace platform::DisplayEvents {

// Sent (not bubbling) on every node of a subtree that reaches or leaves a stage.
inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");

}  // namespace platform::DisplayEvents
