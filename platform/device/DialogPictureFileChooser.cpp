#include "platform/device/PictureFileChooser.h"

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

#include <QApplication>
#include <QFileDialog>
#include <memory>

namespace platform::device {
namespace {

// "JPG, JPEG, PNG (*.jpg *.jpeg ...)": the kinds by their extensions, which
// read the same in every language, then the patterns the dialog matches.
QString filterText(const QStringList& nameFilters)
{
    QStringList kinds;
    for (const QString& pattern : nameFilters) {
        const QString kind = pattern.section(QLatin1Char('.'), -1).toUpper();
        if (!kind.isEmpty() && !kinds.contains(kind)) kinds << kind;
    }
    return kinds.join(QStringLiteral(", ")) + QStringLiteral(" (") + nameFilters.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

}  // namespace

void DialogPictureFileChooser::choose(const QString& folder, const QStringList& nameFilters, Chosen chosen)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // A process without widgets (a tool) has no dialog to show.
        reportError(QStringLiteral("No file dialog without a widget application"));
        Runtime::instance().callLater([chosen = std::move(chosen)] { chosen(std::nullopt); });
        return;
    }
    auto* dialog = new QFileDialog(QApplication::activeWindow(), title_ ? title_() : QString(), folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(filterText(nameFilters));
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
