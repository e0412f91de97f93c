/*
 * Fetches the message first because both ways out need it, the box over the editor screen and the
 * log entry, so a caller need not check for a screen.
 */
#include "Components/UnsupportedFunction.h"

#include "Components/EditorScreen.h"
#include "Components/MessageBox.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"

namespace Components {

void showUnsupportedFunction()
{
    const QString text = QN::ML::Msg(54, QStringLiteral("Funzione non supportata."));
    const auto screen = EditorScreen::instance();
    if (!screen) {
        QN::QNLog::Log(text + QStringLiteral(" (no editor screen to say it on)"), QN::QNLog::ALARM,
                       QStringLiteral("MenuWindow"));
        return;
    }
    MessageBox::Show(screen->view(), text, {}, MessageBox::TIPO_WARNING, MessageBox::TIPO_BOTT_OK);
}

}  // namespace Components
