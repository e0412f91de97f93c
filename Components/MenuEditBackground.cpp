/*
 * Moves and zooms the current scene's background while a panel button is held. Preparing the menu
 * switches the scene into background edit mode, and the completed hide switches it off again. In
 * between, a stage press is traced to one of six buttons, whose values feed a step that the hold
 * repeats. The scene is looked up anew at each use, and without one these actions do nothing.
 */
#include "Components/MenuEditBackground.h"

#include "Code/Core.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/MenuPanel.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/input/InputEvents.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("MenuEditBackground");
}  // namespace

const std::array<MenuEditBackground::HoldButton, 6>& MenuEditBackground::holdButtons()
{
    // The order is shared with holdFaces_: entry i describes the button at position i there. Zoom
    // is a factor, so 1 leaves the scale alone for the move buttons. A hold of 30 stepping frames
    // on btMoveLeft asks for 30 times -4, or 120 units to the left.
    static const std::array<HoldButton, 6> buttons = {{
        {QStringLiteral("btMoveLeft"), -kMoveStep, 0, 1},
        {QStringLiteral("btMoveRight"), kMoveStep, 0, 1},
        {QStringLiteral("btMoveUp"), 0, -kMoveStep, 1},
        {QStringLiteral("btMoveDown"), 0, kMoveStep, 1},
        {QStringLiteral("btZoomIn"), 0, 0, kZoomInStep},
        {QStringLiteral("btZoomOut"), 0, 0, kZoomOutStep},
    }};
    return buttons;
}

MenuEditBackground::MenuEditBackground()
{
    const platform::ClipPtr panel = MenuPanel::make(PANEL, kGroup);
    flashControl = panel;
    addChild(panel);
    MenuPanel::setCaption(
        MenuPanel::field(*panel, QStringLiteral("titolo")),
        QN::ML::Msg(152, QStringLiteral("Trascina lo sfondo per inquadrare l'area giusta. Usa due dita o i tasti qui "
                                        "sotto.")));
    for (std::size_t i = 0; i < holdButtons().size(); ++i)
        holdFaces_[i] = MenuPanel::wrapButton(*panel, holdButtons()[i].name);
    btOk_ = MenuPanel::wrapButton(*panel, BT_OK);
    if (btOk_)
        btOk_->addEventListener(
            platform::PointerEvent::CLICK, [this](platform::Event&) { HideMenu(); }, 0, lifetime_.weak());
}

MenuEditBackground::~MenuEditBackground() { hold_.release(); }

std::shared_ptr<Code::TastoManager> MenuEditBackground::button(const QString& name) const
{
    if (name == BT_OK) return btOk_;
    for (std::size_t i = 0; i < holdButtons().size(); ++i)
        if (holdButtons()[i].name == name) return holdFaces_[i];
    return nullptr;
}

void MenuEditBackground::PrepareData(std::function<void()> done)
{
    if (Code::Scena* scena = Code::Core::scenaCorrente()) scena->setEditBackground(true);
    MenuWindow::PrepareData(std::move(done));
}

// Climbs from the pressed node towards this menu until it meets a button wrapper. A press
// elsewhere runs out of parents or reaches the menu and gives null. The result points into the
// static table, so it stays valid after the press.
const MenuEditBackground::HoldButton* MenuEditBackground::holdButtonAt(const platform::DisplayObject* node) const
{
    // The press lands on the button wrapper (its parts take none).
    for (; node && node != this; node = node->parent())
        for (std::size_t i = 0; i < holdFaces_.size(); ++i)
            if (holdFaces_[i] && node == holdFaces_[i].get()) return &holdButtons()[i];
    return nullptr;
}

// Presses never close this menu: those outside it go on to the scene.
void MenuEditBackground::stageMouseDown(platform::PointerEvent& press)
{
    // Done before the target is looked at, so a press that hits no button also stops a running
    // hold.
    hold_.release();
    platform::DisplayObject* target = press.targetNode();
    const HoldButton* held = holdButtonAt(target);
    if (!held) return;
    platform::DisplayObject* face = button(held->name).get();
    const double dx = held->dx, dy = held->dy, zoom = held->zoom;
    hold_.press(
        face,
        [dx, dy, zoom] {
            // Asked for on every step, because the current scene can change or go away during a
            // hold.
            if (Code::Scena* scena = Code::Core::scenaCorrente()) scena->EditBackgroundMoveZoom(dx, dy, zoom);
        },
        Code::Core::stage());
}

void MenuEditBackground::hideMenuComplete()
{
    MenuWindow::hideMenuComplete();
    // The menu can finish hiding with a button still down, and without this the steps would go on
    // after edit mode ends.
    hold_.release();
    // Leaving the mode writes a fresh photo as an own background.
    if (Code::Scena* scena = Code::Core::scenaCorrente()) scena->setEditBackground(false);
}

}  // namespace Components
