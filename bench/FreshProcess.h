#pragma once
// The first refresh of a saved scene in a fresh process: the benchmark
// binary runs itself as a child that starts the editor (bench/RealScene.h),
// loads the scene and times the frame that refreshes the layers and its
// paint. Nothing of the scene has been drawn in that process: its clips,
// part pictures, glyphs, worker heaps and page mappings are all new.
//   vorlani_bench --vorlani_first_refresh=GUID,SCREEN,ITEMS,DIR
// prints "first_refresh refresh_ms R paint_ms P".
#include <QString>
#include <optional>

namespace bench {

struct FreshRefresh {
    double refreshMs = 0, paintMs = 0;
};

// Runs the child for the scene `guid` (saved in this process's storage
// folder) of `items` items on screen `screen` of kScreens; none when the
// child failed.
std::optional<FreshRefresh> firstRefreshInFreshProcess(const QString& guid, int screen, int items);

// The child's side: the exit code when argv asks for it.
std::optional<int> runFreshProcessMode(int argc, char** argv);

}  // namespace bench
