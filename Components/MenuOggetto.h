#pragma once
// The floating item menu of the editor screen: buttons along the top edge
// and down the right-hand edge of the screen for what the selected item of
// the scene offers in the scene's present state (selected, dragged, in item
// edit mode), plus the scene zoom-out while the view is zoomed. One menu for
// the run (`menu()`); the editor screen puts it in its item-menu layer.
//
// Once per frame, shown or not, the menu watches the scene: a hold button
// (rotate, zoom) applies its step and nothing else happens that frame; else
// an item dropped on the delete button is deleted, a change of the watched
// state rebuilds the buttons, and the delete button lights up (frame 3)
// while a dragged item's finger is on it; the move buttons are judged again
// once the items have changed and rest. Presses are ignored while a message
// box is open. Its coordinates are the screen's application units.
#include "Components/MenuOggettoLayout.h"
#include "Components/MenuOggettoSeams.h"
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Code {
class Scena;
class TastoManager;
}  // namespace Code

namespace Components {

class MenuOggetto : public platform::DisplayContainer {
public:
    // The twelve buttons, in the order of `bottone()`.
    enum Bottone {
        btFlip,
        btRotateSx,
        btRotateDx,
        btZoomPiu,
        btZoomMeno,
        btOk,
        btEditPuppet,
        btDelete,
        btEditText,
        btMoveUp,
        btMoveDown,
        btScenaZoomOut,
        kBottoni
    };
    // Hold operations.
    static inline const QString ZOOM_IN = QStringLiteral("zoomin");
    static inline const QString ZOOM_OUT = QStringLiteral("zoomout");
    static inline const QString ROTATE_LEFT = QStringLiteral("rotateleft");
    static inline const QString ROTATE_RIGHT = QStringLiteral("rotateright");
    static constexpr double kZoomStep = 0.03;
    static constexpr double kRotateStep = 1;  // degrees, clockwise on the screen

    // The one menu, made on first use; it needs the stage (Core started).
    // Null, logged, before there is one.
    static std::shared_ptr<MenuOggetto> menu();
    // Drops the one menu (end of a run; tests).
    static void releaseMenu();

    // Listens on `stage` for releases; the stage must outlive the menu's use of it.
    explicit MenuOggetto(platform::EventDispatcher& stage);
    ~MenuOggetto() override;

    // Where the text window and the variant buttons come from.
    void setSeams(MenuOggettoSeams seams) { seams_ = std::move(seams); }

    // Rebuilds the buttons for the scene's state; nothing without an editor screen.
    void UpdateButtons();
    // Takes every button and the text window out; nothing without an editor screen.
    void ReleaseButtons();

    // The wrapped button, once made (null before its first need).
    std::shared_ptr<Code::TastoManager> bottone(Bottone b) const { return bottoni_[b]; }
    // The buttons shown, in the order added.
    std::vector<platform::DisplayObjectPtr> bottoniUsati() const;
    const QString& operazione() const { return operazione_; }
    bool deleteOggetto() const { return deleteOggetto_; }
    const MenuLayout& layout() const { return layout_; }
    const std::shared_ptr<IMenuTextWindow>& windowText() const { return windowText_; }

private:
    struct menuButt {
        platform::DisplayObjectPtr tasto;
        MenuRiga riga = MenuRiga::TopRow;
        MenuAllineamento allineamento = MenuAllineamento::FromStart;
        int bottone = -1;  // a `Bottone`, or -1 for a variant button
        platform::ListenerId pressListener = 0;
        platform::ListenerId clickListener = 0;
    };

    void onEnterFrame();
    void trackDeleteTarget();
    void addButtons(Code::Scena& scena);
    void judgeMoveButtons(Code::Scena& scena);
    void add(Bottone b, MenuRiga riga, MenuAllineamento allineamento);
    void addVariantButtons(Code::Scena& scena);
    void showTextWindow(Code::Scena& scena);
    void CalcolaPosizioneBottoni();
    void PosizionaBottone(const menuButt& b);
    std::shared_ptr<Code::TastoManager> tasto(Bottone b);

    void onPress(int bottone);
    void onClick(int bottone);
    void askDelete();
    static void deleteSelection(Code::Scena& scena);

    MenuOggettoSeams seams_;
    std::array<std::shared_ptr<Code::TastoManager>, kBottoni> bottoni_{};
    std::shared_ptr<IMenuTextWindow> windowText_;
    std::vector<menuButt> bottoniUsati_;
    MenuLayout layout_;
    QString operazione_;
    bool isBalloon_ = false;
    bool deleteOggetto_ = false;

    // The scene as seen last.
    bool inEditObject_ = false;
    bool IsOggettoInTrasinamento_ = false;
    platform::DisplayObjectPtr oggettoSelezionato_;
    bool isScenaZoomed_ = false;
    // The items' tree revision the move buttons were judged at, and the one
    // seen at the frame before.
    std::uint64_t movesJudgedAt_ = 0;
    std::uint64_t itemsSeenAt_ = 0;

    platform::Lifetime lifetime_;
};

}  // namespace Components
