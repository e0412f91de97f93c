#pragma once
// Draws a help picture with the app's own renderer: the page's backdrop,
// the device frame with the screen's picture in it, lenses, pointers and
// finger marks from the generated art (tools/help/*.svg), at
// kPixelsPerUnit pixels per page unit. The captions are not drawn: the help
// screen lays them over the picture. Marks and pointer ends that would lie
// under one of the page's caption boxes are reported, since a caption must
// never hide what it explains.
#include "tools/help_pictures/PageShot.h"
#include "views/help/HelpPages.h"

#include <QImage>
#include <QStringList>

namespace helppictures {

class PageComposer {
public:
    static constexpr double kPixelsPerUnit = 1.5;  // 1152 x 1536: sharp on a 1536 x 2048 tablet

    QImage compose(const PageShot& shot, const views::help::Page& page) const;
    // What compose found wrong with the last page (empty when nothing).
    const QStringList& problems() const { return problems_; }

private:
    mutable QStringList problems_;
};

}  // namespace helppictures
