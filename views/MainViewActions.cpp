// The editor screen's operations that leave it: every push (by screen name,
// with the jump transition; the photo source screen with its own), the save
// before the gallery and the custom background made from a photo. Sharing
// and the review prompt live in MainViewSharing.cpp.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Libreria.h"
#include "Code/LibreriaSort.h"
#include "Code/Scena.h"
#include "Components/MessageBox.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/files/FileErrors.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/LoadPhotoView.h"

#include <QDir>
#include <algorithm>
#include <cstdint>

namespace views {

namespace {
const QString kGroup = QStringLiteral("MainView");

QString ownBackgroundName(std::int64_t ms)
{
    return QStringLiteral("back") + QStringLiteral("%1").arg(ms, 16, 10, QLatin1Char('0'));
}

// "back" + the time in milliseconds, 16 digits. A name already taken (a
// second photo within the same millisecond, or a clock set back) moves on a
// millisecond, so a new photo never replaces an earlier one's files.
QString newOwnBackgroundName(std::int64_t nowMs)
{
    const Code::Libreria* libreria = Code::Core::libreria();
    const QDir folder(platform::AppPaths::inStorage(QStringLiteral("background")));
    for (std::int64_t ms = std::max<std::int64_t>(nowMs, 0);; ++ms) {
        const QString nome = ownBackgroundName(ms);
        if (libreria && libreria->getInfoBackgroundFromName(nome)) continue;
        if (folder.exists(nome + QStringLiteral(".jpg")) || folder.exists(nome + QStringLiteral("_icon.jpg"))) continue;
        return nome;
    }
}

// What the user is told when the save before the gallery fails: free space
// only when the disk is full.
QString saveFailureText(const std::exception& failure)
{
    const auto* file = dynamic_cast<const platform::FileError*>(&failure);
    switch (file ? file->failure() : platform::WriteFailure::Other) {
    case platform::WriteFailure::DiskFull:
        return QN::ML::Msg(216, QStringLiteral("Non è stato possibile salvare la vignetta, quindi la galleria non è "
                                               "stata aperta. Controlla lo spazio libero sul dispositivo e riprova."));
    case platform::WriteFailure::NotWritable:
        return QN::ML::Msg(217, QStringLiteral("Non è stato possibile salvare la vignetta, quindi la galleria non è "
                                               "stata aperta: la memoria dell'app è di sola lettura."));
    case platform::WriteFailure::Other: break;
    }
    return QN::ML::Msg(218, QStringLiteral("Non è stato possibile salvare la vignetta, quindi la galleria non è "
                                           "stata aperta."));
}

}  // namespace

void MainView::pushScreen(const QString& name, ScreenData data, std::optional<Code::ViewTransition> transition)
{
    ViewNavigator* nav = navigator();
    if (!nav) {
        QN::QNLog::Log(QStringLiteral("MainView: no navigator to open %1").arg(name), QN::QNLog::ERRORE, kGroup);
        return;
    }
    if (!nav->registry().contains(name)) {
        QN::QNLog::Log(QStringLiteral("MainView: %1 is not built yet").arg(name), QN::QNLog::ALARM, kGroup);
        return;
    }
    nav->pushView(name, std::move(data), transition.value_or(Code::Core::getJumpTransiction()));
}

void MainView::SelectPuppet() { pushScreen(ScreenNames::PuppetSelectorView); }
void MainView::SelectBackground() { pushScreen(ScreenNames::BackgroundSelectorView); }
void MainView::SelectOggetto() { pushScreen(ScreenNames::ObjectSelectorView); }
void MainView::gotoToHelp() { pushScreen(ScreenNames::HelpView); }

void MainView::acquireImage(bool useCamera, bool perBackground)
{
    pushScreen(
        ScreenNames::LoadPhotoView,
        ScreenData().set(QStringLiteral("useCamera"), useCamera).set(QStringLiteral("perBackground"), perBackground),
        LoadPhotoView::pushTransition());
}

void MainView::SaveAndGoToGallery()
{
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena) return;
    Code::Libreria* libreria = Code::Core::libreria();
    // A changed scene already in the gallery: ask whether to save, keep it
    // unsaved or save it as a new entry; otherwise go on as with "Si".
    if (!scena->IsEmpty() && scena->Modificato && libreria && libreria->getInfoScena(scena->Guid())) {
        std::weak_ptr<platform::DisplayObject> self = weak_from_this();
        Components::MessageBox::Show(*this, QN::ML::Msg(121, QStringLiteral("Salvare le modifiche alla vignetta?")),
                                     [self](int answer) {
                                         if (auto screen = std::static_pointer_cast<MainView>(self.lock()))
                                             screen->saveThenGoToGallery(answer);
                                     },
                                     Components::MessageBox::TIPO_QUESTION, Components::MessageBox::TIPO_BOTT_YESNO, 1,
                                     {QN::ML::Msg(52, QStringLiteral("Si")), QN::ML::Msg(51, QStringLiteral("No")),
                                      QN::ML::Msg(122, QStringLiteral("Duplica"))});
        return;
    }
    saveThenGoToGallery(1);
}

void MainView::saveThenGoToGallery(int answer)
{
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena) return;
    if (!scena->IsEmpty() && scena->Modificato && answer != 2) {
        try {
            if (answer == 3) scena->createNewGuid();
            scena->SaveToFile();
        } catch (const std::exception& e) {
            // The scene keeps its changes and the gallery does not open; the
            // user hears why, so nothing is left unsaved unknowingly.
            QN::QNLog::traceException(e, kGroup);
            Components::MessageBox::Show(*this, saveFailureText(e), {}, Components::MessageBox::TIPO_WARNING);
            return;
        }
    }
    pushScreen(ScreenNames::SceneManagerView);
}

void MainView::createNewBackground(platform::PixelBufferPtr bd, int w, int h, bool fromCamera)
{
    (void)w, (void)h;  // the picture knows its size
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena || !bd) {
        QN::QNLog::Log(QStringLiteral("MainView: a new background without a picture"), QN::QNLog::ERRORE, kGroup);
        return;
    }
    auto record = std::make_shared<Code::InfoBackground>();
    record->custom = true;
    record->nome = newOwnBackgroundName(platform::Runtime::instance().wallClockMs());
    record->file = record->nome + QStringLiteral(".jpg");
    record->fileMiniatura = record->nome + QStringLiteral("_icon.jpg");
    record->SalvareImmagine = true;
    if (Code::Libreria* libreria = Code::Core::libreria()) {
        libreria->backgrounds.push_back(record);
        Code::LibreriaSort::sortBackgrounds(libreria->backgrounds);
    }
    // An iOS camera photo lies a quarter turn off.
    scena->SetBackground(record, {}, std::move(bd), Code::Core::IsIOS() && fromCamera);
    openBackgroundPositionMenu();
}

}  // namespace views
