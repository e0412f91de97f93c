#pragma once
// Runs a sequence of user actions on the app started afresh and checks it
// against the truth after every step (support/EditorChecks.h): the
// presented frame, the presses, and after each save the thumbnail file and
// the scene file opened in the app started again on the same folders, which
// then goes on with the rest of the sequence. Stops at the first failure.
//
// `shrink` finds a shorter sequence that still fails: it drops runs of
// actions, halving their length, as long as the rest still fails (each try
// is a fresh run).
#include "harness/EditorActions.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace harness {

struct DifferentialOptions {
    QSize screen{768, 1024};
    int density = 160;
    QString pictures;  // where a failure's pictures go; empty: nowhere
    // Called after every step (its index, the action, what it did).
    std::function<void(int, const EditorAction&, const ActionOutcome&)> onStep;
};

struct StepFailure {
    int step = -1;  // -1: before the first action
    QString action;
    QString what;
    QString describe() const;
};

std::optional<StepFailure> runDifferential(const std::vector<EditorAction>& actions,
                                           const DifferentialOptions& options);

// A shorter sequence that fails too; at most `maxRuns` runs are tried.
std::vector<EditorAction> shrinkFailing(std::vector<EditorAction> actions, const DifferentialOptions& options,
                                        int maxRuns = 200);

}  // namespace harness
