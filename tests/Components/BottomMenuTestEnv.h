#pragma once
// Fixture for the photo-source, share and background-position menus: the
// menus' fixture on a device the test names (chosen before start-up, which
// keeps its tests for the run), the app's menus registered, and what the
// tests read of a menu: its caption fields and the box over the screen.
#include "Components/BottomMenus.h"
#include "Components/MessageBox.h"
#include "MenuWindowTestEnv.h"
#include "QN/Util/UT.h"
#include "platform/text/TextField.h"

class BottomMenuTestEnv : public MenuWindowTestEnv {
protected:
    void startOn(const QString& os, const QString& manufacturer)
    {
        setDevice(os, manufacturer, QStringLiteral("en"));
        start();
        Components::registerBottomMenus();
    }
    void startOnComputer() { startOn(QStringLiteral("Linux 6.1"), QStringLiteral("Linux")); }

    // The text of a menu's caption field, wherever in its panel it lies.
    static QString fieldText(const Components::MenuWindow* menu, const char* name)
    {
        auto f = QN::UT::FindInnerControl<platform::TextField>(menu, QString::fromLatin1(name));
        return f ? f->text() : QStringLiteral("<none>");
    }
    // The message box over the editor screen, or null.
    std::shared_ptr<Components::MessageBox> box() const
    {
        return QN::UT::FindInnerControl<Components::MessageBox>(screen.get());
    }
};
