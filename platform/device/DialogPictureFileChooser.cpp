#include "platform/device/PictureFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <memory>

namespace platform::device {

void DialogPictureFileChooser::choose(const QString& folder, const QStringList& nameFilters, Chosen chosen)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), title_ ? title_() : QString(), folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(nameFilters.join(QLatin1Char(' ')));
    // Exactly one answer, whichever way the dialog closes.
    auto answer = std::make_shared<Chosen>(std::move(chosen));
    const auto give = [answer](std::optional<QString> path) {
        if (!*answer) return;
        const Chosen once = std::move(*answer);
        *answer = nullptr;
        once(std::move(path));
    };
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [give](const QString& path) { give(path); });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [give] { give(std::nullopt); });
    QObject::connect(dialog, &QObject::destroyed, [give] { give(std::nullopt); });
    dialog->open();
}

}  // namespace platform::device
