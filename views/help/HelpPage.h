#pragma once
// The page of the help screen (`pagesGrp`): a fixed design size (the pages'
// table, HelpPages.h) holding the page's picture `imgHelp` and its captions
// laid over it. The screen scales it to the screen.
#include "platform/display/DisplayContainer.h"
#include "platform/widgets/Picture.h"
#include "views/help/HelpCaption.h"

#include <QSize>
#include <memory>
#include <vector>

namespace views::help {

class HelpPage : public platform::DisplayContainer {
public:
    HelpPage();
    static std::shared_ptr<HelpPage> create() { return std::make_shared<HelpPage>(); }

    // Shows page `index` (from 0): its picture, decoded at once to fit
    // `picturePixels` (the page's size on the screen, so it is sharp and no
    // larger than shown), and its captions. A picture that is missing or
    // cannot be read is logged; the page then shows its captions alone.
    // Showing the page already shown does nothing unless it needs a sharper
    // picture.
    void show(int index, QSize picturePixels);

    int index() const { return index_; }
    bool hasPicture() const;
    const std::shared_ptr<platform::Picture>& imgHelp() const { return imgHelp_; }
    const std::vector<std::shared_ptr<HelpCaption>>& captions() const { return captions_; }

private:
    void loadPicture(QSize picturePixels);
    void showCaptions();

    int index_ = -1;
    QSize pictureFits_;
    std::shared_ptr<platform::Picture> imgHelp_;
    platform::DisplayContainerPtr captionLayer_;
    std::vector<std::shared_ptr<HelpCaption>> captions_;
};

}  // namespace views::help
