#pragma once
// A parsed clip document: an immutable tree that every instance of the clip
// is made from, so a second instance never parses again and shares the
// geometry of the first.
#include "platform/display/PixelBuffer.h"
#include "platform/display/VectorPath.h"
#include "platform/text/TextField.h"

#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

namespace platform {

struct ClipTemplate;
using ClipTemplatePtr = std::shared_ptr<const ClipTemplate>;

struct ClipFrameTemplate {
    QString label;
    std::vector<ClipTemplatePtr> children;
};

struct ClipTemplate {
    enum class Kind { Group, Drawing, Text, Image, Symbol };
    Kind kind = Kind::Group;
    QString name;          // instance name (the element's id)
    QTransform transform;  // placement in the parent
    double alpha = 1;

    // Group: children, or frames when it has any.
    std::vector<ClipTemplatePtr> children;
    std::vector<ClipFrameTemplate> frames;
    int frameSlot = -1;  // child index of the frame content (-1: after the children)
    // Drawing.
    std::shared_ptr<const std::vector<VectorPath>> paths;
    // Text.
    TextFormat textFormat;
    QString text;
    double textWidth = 100, textHeight = 20;
    bool multiline = false, wordWrap = false;
    // Image: shown over `imageRect`.
    PixelBufferPtr image;
    // Symbol: an instance of another clip class.
    QString symbolClass;
};

}  // namespace platform
