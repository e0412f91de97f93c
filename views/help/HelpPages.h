#pragma once
// The help's thirty pages as data: for each page, the picture it shows and
// the captions laid over it, with their message ids, Italian texts, boxes
// and styles. The help screen lays the captions out from this table, and
// the help-picture tool (tools/make_help_pictures.cpp) draws each picture
// so that no caption box covers what it explains and points its marks at
// them: one table, so the captions and the pictures never disagree.
//
// Boxes are in page units: the page's design size is kPageWidth x
// kPageHeight. On a screen of the page's shape the help's footer lies over
// the page's lower edge (up to kFooterReach units), so nothing lies there
// that a page needs.
#include <QRectF>
#include <QString>
#include <vector>

namespace views::help {

inline constexpr double kPageWidth = 768;
inline constexpr double kPageHeight = 1024;
inline constexpr double kFooterReach = 120;
inline constexpr int kPageCount = 30;

enum class CaptionStyle {
    Title,  // a yellow banner: what the page is about
    Note,   // a cream card beside what it explains
    Tag,    // a small white label on one control
};

struct Caption {
    int messageId = 0;
    QString italian;  // the built-in text, in the development language
    QRectF box;
    CaptionStyle style = CaptionStyle::Note;
};

struct Page {
    std::vector<Caption> captions;
};

// The thirty pages, page 1 first.
const std::vector<Page>& pages();

// The picture of the page of index `index` (0 for page 1), relative to the
// application directory: "assets/Help/Help01.jpg" ... "assets/Help/Help30.jpg".
QString picturePath(int index);

// The page's name: "page01" for index 0 ... "page30".
QString pageName(int index);

// The caption's text in the current language.
QString captionText(const Caption& caption);

}  // namespace views::help
