/*
 * Shows one frame's nodes at a time among a clip's children, with frames numbered from 1. A
 * frame's nodes are built from its templates when first needed and then kept, so going back to a
 * frame shows the same nodes again.
 */
#include "platform/clips/Clip.h"

#include "platform/Diagnostics.h"
#include "platform/clips/ClipBuilder.h"

#include <algorithm>

namespace platform {

void Clip::setFrames(std::vector<ClipFrameTemplate> frames, int slot)
{
    frames_ = std::move(frames);
    built_.assign(frames_.size(), {});
    isBuilt_.assign(frames_.size(), false);
    slot_ = slot;
    current_ = 1;
    if (frames_.empty()) return;
    int index = slot_;
    for (auto& node : frameNodes(1)) insertChildRaw(node, index++);
}

// `frame` must be between 1 and the number of frames; it is not checked here. isBuilt_ is kept
// apart from the nodes because a built frame may have none.
std::vector<DisplayObjectPtr>& Clip::frameNodes(int frame)
{
    const auto i = static_cast<std::size_t>(frame - 1);
    if (!isBuilt_[i]) {
        for (const auto& t : frames_[i].children)
            if (auto node = buildClipNode(*t)) built_[i].push_back(node);
        isBuilt_[i] = true;
    }
    return built_[i];
}

QStringList Clip::labels() const
{
    QStringList out;
    for (const auto& f : frames_)
        if (!f.label.isEmpty()) out << f.label;
    return out;
}

QString Clip::currentLabel() const
{
    if (frames_.empty()) return {};
    return frames_[static_cast<std::size_t>(current_ - 1)].label;
}

void Clip::gotoAndStop(int frame)
{
    const int clamped = std::clamp(frame, 1, totalFrames());
    if (clamped != frame)
        reportError(QStringLiteral("Clip '%1' (%2): frame %3 does not exist; showing frame %4")
                        .arg(name(), className_)
                        .arg(frame)
                        .arg(clamped));
    if (clamped == current_ || frames_.empty()) return;
    // The new frame takes the place of the old one among the children.
    int index = -1;
    // Nodes that are no longer children are skipped. Old nodes at 2, 3 and 4 are each found at 2
    // as the ones before them go, so the new frame starts at 2.
    for (auto& node : frameNodes(current_)) {
        const int at = getChildIndex(node.get());
        if (at >= 0 && (index < 0 || at < index)) index = at;
        if (at >= 0) removeChild(node.get());
    }
    // With no old node left to mark the place, the clip's slot is used, capped at the end of the
    // children.
    if (index < 0) index = std::min(slot_, numChildren());
    current_ = clamped;
    for (auto& node : frameNodes(current_)) insertChildRaw(node, index++);
    changed();
}

// The first frame with the label wins; when none has it, the shown frame stays.
bool Clip::gotoAndStop(const QString& label)
{
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].label == label) {
            gotoAndStop(static_cast<int>(i) + 1);
            return true;
        }
    }
    reportError(QStringLiteral("Clip '%1' (%2): no frame labelled '%3'").arg(name(), className_, label));
    return false;
}

// Searches depth first, so a match inside an earlier child clip comes before a later direct child.
// Nodes of frames not shown are not found.
DisplayObjectPtr Clip::findDescendant(const QString& name) const
{
    for (const auto& c : children()) {
        if (c->name() == name) return c;
        if (auto* clip = dynamic_cast<const Clip*>(c.get()))
            if (auto found = clip->findDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace platform
