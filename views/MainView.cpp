/*
 * Builds the editor screen's fixed parts, lays them out for a given size and keeps the count of
 * screens made in the run. The constructor creates all the parts, with preview, busy overlay and
 * splash hidden; layoutScreen sizes them, and onCreationComplete decides on the splash before it
 * starts Init. The live instance itself is kept by the EditorScreen base, which this class only
 * wraps with its own type.
 */
#include "views/MainView.h"

#include "Code/Core.h"
#include "Components/workingCtrl.h"
#include "QN/Util/QNLog.h"
#include "platform/Tweener.h"
#include "platform/display/Shape.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "views/navigation/ScreenUnits.h"

namespace views {

namespace {
int apparizioni = 0;  // editor screens made in this run
}  // namespace

MainView::MainView(ScreenData data) : Screen(std::move(data))
{
    setName(QStringLiteral("MainView"));
    buildLayout();
}

// A splash fade may still be running when the screen goes; it is stopped here so that no tween
// outlives the screen.
MainView::~MainView() { platform::Tweener::killTweensOf(grpSplash_.get()); }

std::shared_ptr<MainView> MainView::instance()
{
    // Null when no editor screen is live, and also when the live one is of another type.
    return std::dynamic_pointer_cast<MainView>(Components::EditorScreen::instance());
}

void MainView::setInstance(const std::shared_ptr<MainView>& view) { Components::EditorScreen::setInstance(view); }

int MainView::Apparizioni() { return apparizioni; }

// With the count back at 0, the next screen created counts as the first and shows the splash
// again.
void MainView::resetRunState() { apparizioni = 0; }

const platform::DisplayContainerPtr& MainView::menuContainer() { return menuContainer_; }

void MainView::buildLayout()
{
    // Bottom to top; the main menu goes above them all in Init, the splash
    // above the main menu while it shows.
    scenaCont_ = platform::DisplayContainer::create();
    scenaCont_->setName(QStringLiteral("scenaCont"));
    menuOggettoContainer_ = platform::DisplayContainer::create();
    menuOggettoContainer_->setName(QStringLiteral("menuOggettoContainer"));
    menuContainer_ = platform::DisplayContainer::create();
    menuContainer_->setName(QStringLiteral("menuContainer"));
    previewScena_ = platform::Picture::create();
    previewScena_->setName(QStringLiteral("previewScena"));
    previewScena_->setScaleMode(platform::Picture::ScaleMode::Stretch);
    previewScena_->setVisible(false);
    working_ = Components::workingCtrl::create();
    working_->setName(QStringLiteral("working"));
    working_->setVisible(false);

    grpSplash_ = platform::Group::create();
    grpSplash_->setName(QStringLiteral("grpSplash"));
    grpSplash_->setVisible(false);
    imgSplash_ = platform::Picture::create();
    imgSplash_->setName(QStringLiteral("imgSplash"));
    imgSplash_->setScaleMode(platform::Picture::ScaleMode::Zoom);
    lbVersion_ = platform::Label::create(Code::Core::getAppVersionDesc());
    lbVersion_->setName(QStringLiteral("lbVersion"));
    versionCard_ = platform::Shape::create();
    // The card lies above the picture, which holds the click listener; without this a tap on the
    // card would not reach the picture and close the splash.
    versionCard_->setMouseEnabled(false);
    grpSplash_->addChild(imgSplash_);
    grpSplash_->addChild(versionCard_);
    grpSplash_->addChild(lbVersion_);
    // The handler captures this, so it is tied to lifetime_ and cannot run after the screen is
    // destroyed.
    imgSplash_->addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event&) { closeSplash(); }, 0, lifetime_.weak());

    // The order of this list is the stacking order: a part added later covers the earlier ones.
    for (const platform::DisplayObjectPtr& part : std::initializer_list<platform::DisplayObjectPtr>{
             scenaCont_, menuOggettoContainer_, menuContainer_, previewScena_, working_, grpSplash_})
        addChild(part);
}

void MainView::layoutScreen(const QSizeF& size)
{
    const double s = iconScale(size);
    previewScena_->setLayoutSize(size.width(), size.height());
    working_->setLayoutSize(size.width(), size.height());
    working_->setCardScale(s);
    grpSplash_->setLayoutSize(size.width(), size.height());
    imgSplash_->setLayoutSize(size.width(), size.height());
    platform::TextFormat f;
    f.size = 22 * s;
    f.bold = true;
    f.color = platform::kInk;
    f.align = platform::TextAlign::Center;
    lbVersion_->setFormat(f);
    // The format must be set before this, since the card below is measured from the text at its
    // final size.
    lbVersion_->setLayoutSize(0, 0);  // its own width
    // On a cream card in the bottom right-hand corner, where no puppet of
    // the picture stands on any screen's shape and no grass shows through.
    const double pad = 10 * s, edge = 16 * s;
    const QSizeF text(lbVersion_->textWidth(), lbVersion_->textHeight());
    // At s = 1 on 768 x 1024, a text of 100 x 26 gives a card at (632, 972) of 120 x 36, which
    // leaves 16 free at the right and the bottom. The label then goes to (642, 977).
    const QRectF card(size.width() - edge - text.width() - 2 * pad, size.height() - edge - text.height() - pad,
                      text.width() + 2 * pad, text.height() + pad);
    auto& g = versionCard_->graphics();
    // Layout can run again at another size, so the old card is wiped first.
    g.clear();
    g.lineStyle(3 * s, platform::kInk);
    g.beginFill(kVersionCard);
    g.drawRoundRect(card.x(), card.y(), card.width(), card.height(), card.height());
    g.endFill();
    lbVersion_->setPosition(card.x() + pad, card.y() + pad / 2);
}

void MainView::onCreationComplete()
{
    // Counted before the test, so the run's first screen sees 1; a screen made anew on return sees
    // a higher number and goes straight to Init.
    ++apparizioni;
    if (apparizioni == 1) showSplash();
    Init();
}

void MainView::notBuiltYet(const char* operation) const
{
    QN::QNLog::Log(QStringLiteral("MainView: %1 is not built yet").arg(QString::fromLatin1(operation)),
                   QN::QNLog::ALARM, QStringLiteral("MainView"));
}

}  // namespace views
