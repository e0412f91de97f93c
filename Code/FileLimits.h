#pragma once
// How much the engine reads of the files it finds in storage. Every limit
// lies far above what the app itself writes (see docs/reference/platform.md,
// "Limits on what is read"), so only a damaged or hostile file meets one. A
// scene file cut by a limit loads what came before the cut and counts as a
// scene that did not load whole: its next save goes under a new GUID.
#include "platform/xml/BoundedXml.h"

#include <QtGlobal>

namespace Code::FileLimits {

// Scene files: a scene the app writes is a few KB (about 0.5 KB per item).
inline constexpr qint64 kSceneFileBytes = 16 * 1024 * 1024;
inline constexpr platform::XmlLimits kSceneXml{
    .maxDepth = 16,             // the app writes 4 levels (scena > object > infoballoon > testo)
    .maxElements = 20000,       // about 15 per puppet item, 2-3 per other item
    .maxTextLength = 16384,     // a balloon text (kBalloonTextLength) or a pose list (~800)
    .maxAttributeLength = 4096, // names, numbers, GUIDs
    .cutAtLimits = true,
};
inline constexpr int kSceneItems = 128;   // items of one scene; the samples have 5-8
inline constexpr int kPoseNumbers = 256;  // numbers of one pose list; rigs have 32-38

// A balloon's text, in UTF-16 units: a balloon holds a sentence or two, and
// at this length it already fills the widest body many times over.
inline constexpr int kBalloonTextLength = 4000;

// The gallery listing reads only the beginning of a scene file, where its
// `layout` is (the app writes it within the first 200 bytes).
inline constexpr qint64 kGalleryHeadBytes = 64 * 1024;

// Custom puppet records: one element of some 500 bytes.
inline constexpr qint64 kPuppetRecordBytes = 64 * 1024;
inline constexpr platform::XmlLimits kPuppetRecordXml{
    .maxDepth = 4,  // the older element form has 2 levels
    .maxElements = 64,
    .maxTextLength = 4096,
    .maxAttributeLength = 4096,
    .cutAtLimits = false,
};

}  // namespace Code::FileLimits
