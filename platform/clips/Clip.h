#pragma once
// A drawn clip: a container with named parts and numbered frames (from 1),
// optionally labelled. Only the current frame's content is among the
// children; changing frame swaps it in place, so bounds and hit shapes follow
// at once. Clips are made by the ClipLibrary from a parsed document, or in
// code (a clip with one frame is a plain named container).
#include "platform/clips/ClipTemplate.h"
#include "platform/display/DisplayContainer.h"

#include <QStringList>

namespace platform {

class Clip : public DisplayContainer {
public:
    Clip() = default;
    static std::shared_ptr<Clip> create() { return std::make_shared<Clip>(); }

    // The class the clip was made as ("" for one made in code).
    const QString& className() const { return className_; }
    void setClassName(const QString& name) { className_ = name; }

    int currentFrame() const { return current_; }
    int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
    // The labels of the labelled frames, in frame order.
    QStringList labels() const;
    QString currentLabel() const;
    // Out-of-range frames go to the nearest one, with a report.
    void gotoAndStop(int frame);
    // False, with a report, for an unknown label.
    bool gotoAndStop(const QString& label);

    // The first descendant with that instance name, depth-first in child order.
    DisplayObjectPtr findDescendant(const QString& name) const;

    // Made by the library: the frames of a template group, built lazily.
    void setFrames(std::vector<ClipFrameTemplate> frames, int slot);

private:
    std::vector<DisplayObjectPtr>& frameNodes(int frame);

    QString className_;
    std::vector<ClipFrameTemplate> frames_;
    std::vector<std::vector<DisplayObjectPtr>> built_;
    std::vector<bool> isBuilt_;
    int current_ = 1;
    int slot_ = 0;  // child index where frame content sits
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace platform
