#include "views/MainView.h"

namespace views {

MainView::~MainView() = default;  // a weak instance needs no clearing

std::shared_ptr<MainView> MainView::instance()
{
    return std::dynamic_pointer_cast<MainView>(Components::EditorScreen::instance());
}

void MainView::setInstance(const std::shared_ptr<MainView>& view) { Components::EditorScreen::setInstance(view); }

const platform::DisplayContainerPtr& MainView::menuOggettoContainer()
{
    if (!menuOggettoContainer_) {
        menuOggettoContainer_ = platform::DisplayContainer::create();
        addChild(menuOggettoContainer_);
    }
    return menuOggettoContainer_;
}

}  // namespace views
