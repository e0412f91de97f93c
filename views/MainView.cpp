#include "views/MainView.h"

namespace views {

namespace {
std::weak_ptr<MainView> liveInstance;
}

MainView::~MainView() = default;  // a weak instance needs no clearing

std::shared_ptr<MainView> MainView::instance() { return liveInstance.lock(); }

void MainView::setInstance(const std::shared_ptr<MainView>& view) { liveInstance = view; }

const platform::DisplayContainerPtr& MainView::menuOggettoContainer()
{
    if (!menuOggettoContainer_) {
        menuOggettoContainer_ = platform::DisplayContainer::create();
        addChild(menuOggettoContainer_);
    }
    return menuOggettoContainer_;
}

}  // namespace views
