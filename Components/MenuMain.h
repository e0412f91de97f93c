#pragma once
// The main menu: the panel `flMenuMain` with seven items (each a part with
// a caption field `titolo` and an inner button `bottone`) and the `info`
// line. While closed it is parked just below the bottom edge, where only
// the tab that its panel draws above its 544 x 113 design rectangle shows; a
// click on it while no bottom menu is open opens the menu. Each item closes
// the menu first, then acts (the share item only while enabled, that is
// while the scene is not empty).
#include "Components/MenuWindow.h"
#include "platform/Lifetime.h"

#include <QString>
#include <array>
#include <optional>

namespace platform {
class TextField;
}

namespace Components {

class MenuMain : public MenuWindow {
public:
    static constexpr double kDesignWidth = 544;
    static constexpr double kDesignHeight = 113;
    static constexpr double kDisabledAlpha = 0.4;
    static inline const QString PANEL = QStringLiteral("flMenuMain");
    static inline const QString BT_ADD_OBJECT = QStringLiteral("btAddObject");
    static inline const QString BT_ADD_PUPPET = QStringLiteral("btAddPuppet");
    static inline const QString BT_ADD_TEXT = QStringLiteral("btAddText");
    static inline const QString BT_CHANGE_BACKGROUND = QStringLiteral("btChangeBackground");
    static inline const QString BT_INFO = QStringLiteral("btInfo");
    static inline const QString BT_SAVE = QStringLiteral("btSave");
    static inline const QString BT_SHARE = QStringLiteral("btShare");
    static const std::array<QString, 7>& itemNames();
    // The info line in capitals: the version, the maker's notice with the
    // year (the current one; none leaves the year out, as the help's
    // pictures do, which outlive it) and the web address.
    static QString infoLine(std::optional<int> year);

    MenuMain();
    ~MenuMain() override;

    // Sized for the screen as it is now, parked at its bottom edge, drawn.
    void ResetMenuPosition();

    // The panel's parts (null when the panel lacks them).
    platform::DisplayContainerPtr item(const QString& name) const;
    platform::DisplayObjectPtr button(const QString& itemName) const;
    platform::TextField* caption(const QString& itemName) const;
    platform::TextField* info() const;
    bool shareEnabled() const { return shareEnabled_; }

protected:
    void PrepareData(std::function<void()> done) override;
    void SetSize() override;

private:
    void buildPanel();
    void setCaption(const QString& itemName, int id, const QString& italian);
    void setShareEnabled(bool enabled);
    void itemClicked(const QString& name);

    bool shareEnabled_ = true;
    bool oldScenaModificata = false;  // the gallery item shows its save caption
    platform::Lifetime lifetime_;
};

}  // namespace Components
