#include "Components/MenuWindow.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"

namespace Components {

namespace {
int openMenus = 0;
}

int MenuWindow::menuVisibili() { return openMenus; }

void MenuWindow::noteMenuShown()
{
    ++openMenus;
    Code::Core::InvalidaInterfaccia();
}

void MenuWindow::noteMenuHidden()
{
    if (openMenus == 0) {
        QN::QNLog::Log(QStringLiteral("MenuWindow: a menu finished hiding while none was counted open"),
                       QN::QNLog::ERRORE, QStringLiteral("MenuWindow"));
        return;
    }
    --openMenus;
    Code::Core::InvalidaInterfaccia();
}

}  // namespace Components
