#pragma once
// The help screen: thirty pages of instructions, one at a time, on a green
// background; a sideways swipe turns to the next or the previous page, the
// home button goes back to the first, the close button and the back key
// leave. It always shows itself in portrait and hands back `screenHoriz`
// when it turned a landscape screen, so the editor screen turns it back.
//
// Parts, bottom to top: the top filler `boxTop`; the page area
// `pagesGrpCont` holding the page `pagesGrp` (HelpPage), scaled to the
// screen; the two snapshot pictures `imgSnap1` (the page leaving during a
// change) and `imgSnap2` (the page arriving, and from the first change on
// the page at rest: the page area stays hidden from then on); the footer
// `boxPiede` with the dot strip `imgPuntiPagine`, the home and close buttons,
// `lbSito` and `lbVersion`, above the snapshots, which reach into it.
//
// Files, one job each:
//   HelpView.cpp        creation, first activation (portrait, gestures),
//                       the swipe, the buttons, the back key, removal
//   HelpViewLayout.cpp  CalcolaDimensiona and the footer's arrangement
//   HelpViewPages.cpp   caricaPagina, the slides, AggiornaBitmap, DisegnaPunti
#include "Code/TastoManager.h"
#include "platform/Lifetime.h"
#include "platform/TestAccess.h"
#include "platform/Tweener.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Label.h"
#include "views/help/HelpPage.h"
#include "views/navigation/Screen.h"

#include <memory>

namespace Code {
class GestureManager;
class QNGestureEvent;
}  // namespace Code

namespace views {

class HelpView : public Screen {
public:
    static constexpr QRgb kBackground = 0x3FC121;
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kSlideDelaySeconds = 0.1;
    static constexpr double kFooterMinimum = 80;  // x ScalaIcone
    static inline const QString SITE = QStringLiteral("www.vorlani.com");
    static inline const QString HOME_FACE = QStringLiteral("flButtonHelpHome");
    static inline const QString CLOSE_FACE = QStringLiteral("flButtonGridClose");
    static inline const QString FOOTER_ART = QStringLiteral("flHelpFooter");
    static inline const QString STRIP_ART = QStringLiteral("flHelpDotsStrip");

    explicit HelpView(ScreenData data = {});
    ~HelpView() override;

    // The page shown, from 0: one value for the whole run, so the help opens
    // again where it was left.
    static int curPage();
    int totPages() const { return totPages_; }
    // A swipe may still turn a page during the current touch.
    bool permettiCambioPagina() const { return permettiCambioPagina_; }

    // Turns to page `p` (from 0); nothing outside the pages. To another page
    // the two snapshots slide; to the page shown only the dots are drawn.
    void caricaPagina(int p);
    // Lays the page, the snapshots and the footer out for the screen's size.
    void CalcolaDimensiona();
    // Draws the page area, as it stands, into `picture`'s screen-sized bitmap
    // (kept while the screen's size in pixels stays the same).
    void AggiornaBitmap(platform::Bitmap& picture);
    // Draws the page dots on the strip for its present width.
    void DisegnaPunti();

    // Parts, by their names.
    const platform::DisplayContainerPtr& pagesGrpCont() const { return pagesGrpCont_; }
    const std::shared_ptr<help::HelpPage>& pagesGrp() const { return pagesGrp_; }
    const std::shared_ptr<platform::Bitmap>& imgSnap1() const { return imgSnap1_; }
    const std::shared_ptr<platform::Bitmap>& imgSnap2() const { return imgSnap2_; }
    const std::shared_ptr<platform::Shape>& boxTop() const { return boxTop_; }
    const platform::DisplayContainerPtr& boxPiede() const { return boxPiede_; }
    const std::shared_ptr<platform::Shape>& imgPuntiPagine() const { return imgPuntiPagine_; }
    const std::shared_ptr<Code::TastoManager>& btHome() const { return btHome_; }
    const std::shared_ptr<Code::TastoManager>& btClose() const { return btClose_; }
    const std::shared_ptr<platform::Label>& lbVersion() const { return lbVersion_; }
    const std::shared_ptr<platform::Label>& lbSito() const { return lbSito_; }
    // The screen's gesture recogniser: none until the orientation has settled.
    const std::shared_ptr<Code::GestureManager>& gestures() const { return gestures_; }
    // The page's scale and the footer's height of the last layout.
    double pageScale() const { return pageScale_; }
    double footerHeight() const { return footerHeight_; }
    double scalaIcone() const { return scalaIcone_; }
    double stripWidth() const { return stripWidth_; }
    // The strip's drawn track under the dots (none when its clip is missing).
    const platform::ClipPtr& stripArt() const { return stripArt_; }
    // How far the first and the last dot's centres stand in from the strip's
    // ends: half the strip's height, the middle of its round caps.
    double dotsPadding() const;

protected:
    void layoutScreen(const QSizeF& size) override;
    void onCreationComplete() override;
    void onActivate() override;
    void onRemoved() override;

private:
    template <typename>
    friend struct ::harness::Access;
    // A new run: the help opens on its first page again.
    static void resetRunState();
    static void setCurPage(int page);

    void buildParts();
    void buildFooter();
    void layoutFooter(const QSizeF& size, double footer);
    void startGestures();
    void gestureTouchDown(Code::QNGestureEvent& e);
    void gestureMove(Code::QNGestureEvent& e);
    void leave();
    // The page's size in real pixels on this screen: its picture's size.
    QSize pagePixels() const;
    void startSlides(int dir);
    void stopSlides();
    bool isSliding() const;
    void refreshRestingSnapshot();

    int totPages_ = 0;
    bool permettiCambioPagina_ = false;
    bool activated_ = false;
    bool leaving_ = false;
    bool pageAreaRetired_ = false;  // the page at rest is imgSnap2 from now on
    double scalaIcone_ = 1;
    double pageScale_ = 1;
    double footerHeight_ = 0;
    double stripWidth_ = 0;  // the dot strip's width of the last layout

    std::shared_ptr<platform::Shape> boxTop_;
    platform::DisplayContainerPtr pagesGrpCont_;
    std::shared_ptr<help::HelpPage> pagesGrp_;
    std::shared_ptr<platform::Bitmap> imgSnap1_;
    std::shared_ptr<platform::Bitmap> imgSnap2_;
    platform::DisplayContainerPtr boxPiede_;
    platform::ClipPtr footerArt_;
    platform::ClipPtr stripArt_;
    std::shared_ptr<platform::Shape> imgPuntiPagine_;
    std::shared_ptr<Code::TastoManager> btHome_;
    std::shared_ptr<Code::TastoManager> btClose_;
    std::shared_ptr<platform::Label> lbVersion_;
    std::shared_ptr<platform::Label> lbSito_;
    std::shared_ptr<Code::GestureManager> gestures_;

    platform::TweenId slide1_ = 0;
    platform::TweenId slide2_ = 0;
    platform::Lifetime snapshotPending_;  // the deferred snapshot of the arriving page
    platform::Lifetime gestureListening_;
    platform::Lifetime lifetime_;
};

}  // namespace views
