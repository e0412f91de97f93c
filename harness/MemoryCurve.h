#pragma once
// The memory of this process over a long session: samples taken at marks
// (every so many scene opens, every so many actions) and the verdict on them,
// how much resident memory grew after the session had warmed up.
//
// What a scene holds (its background picture, its layers) makes samples of
// a session's scenes differ by tens of MB, so growth is judged on samples of
// one same state: the editor right after a new empty scene. The grids keep a
// cell with its thumbnail for every record they have shown (the gallery's
// grow with the scenes a session saves), which the grids may drop at any
// time; a sample without them tells the process's own growth apart.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace harness {

struct MemorySample {
    // EmptyScene: a new empty scene, the heaps' free pages given back;
    // NoGridCells: that, and the grids' caches of cells emptied too.
    enum class Mark { Start, Opens, Actions, EmptyScene, NoGridCells, End, Closed };
    Mark mark = Mark::Start;
    int actions = 0;  // user actions done so far
    int opens = 0;    // scenes opened from the gallery so far
    double residentMb = 0;
    double residentFileMb = 0;  // of it, pages of mapped files (code, fonts)
    double heapInUseMb = 0;     // the C library's blocks handed out (heap and mapped)
    double heapFreeMb = 0;      // free blocks the heaps keep
    double picturesMb = 0;      // pictures the drawing cache keeps
    int galleryScenes = 0;      // scenes listed in the gallery
    int cachedCells = 0;        // thumbnail cells the grids' caches keep
    int cachedSceneCells = 0;   // of them, the gallery's
    int sceneItems = 0;         // items of the scene shown
    int clipFiles = 0;          // drawn-asset files parsed (the library keeps each)

    // This process now, at those counts.
    static MemorySample take(Mark mark, int actions, int opens);
    QString describe() const;
};

class MemoryCurve {
public:
    void add(const MemorySample& s) { samples_.push_back(s); }
    const std::vector<MemorySample>& samples() const { return samples_; }

    // How far resident memory rose above the first sample of `mark` taken at
    // or after `warmOpens` opens, at the highest sample of `mark` after it (0
    // when it only fell); none when no such sample reaches `warmOpens`.
    std::optional<double> growthAfterOpens(int warmOpens, MemorySample::Mark mark) const;

private:
    std::vector<MemorySample> samples_;
};

}  // namespace harness
