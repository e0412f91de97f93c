#pragma once
// Puts the run-wide state of the app's classes back to their start, so each
// test (and each benchmark or tool run) begins a fresh run. Also the one
// place that replaces the scene writer's last step, to fail a save after its
// bytes were written.
#include <QSaveFile>
#include <functional>

namespace harness {

// The message catalogue: no document, no pending load, default flags.
void resetMessageCatalogue();
// The log: every registered callback forgotten.
void clearLogCallbacks();
// The native bridge: the context disposed, the kept answers forgotten.
void resetNativeBridgeState();
// Core's statics: stage, metrics, library, scene, flags. No Core may exist.
void resetCoreRunState();
// The screens' run state: no editor screen made yet (the next shows the
// splash), no live editor screen, the bottom menus and their factories gone.
void resetScreensRunState();

// The grids' cached cells, which a grid may drop at any time.
void forgetCachedGridCells();
// What the grids keep for the run: their cached cells and each picker's and
// the gallery's kept scroll position.
void forgetGridRunState();

// The rename that puts a written file in place; empty for the real one.
void setFileCommitStep(std::function<bool(QSaveFile&)> step);
void resetFileCommitStep();

}  // namespace harness
