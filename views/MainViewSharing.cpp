// The editor screen's ways of sharing the scene's picture and the review
// prompt that follows a picture saved to the photo library.
//
// Each share first writes the share picture "vorlani_creation.jpg" (JPEG 80
// in the documents folder, encoded off the app thread) and goes on when it
// is written; a failure there ends the share (the writer logs why).
//   e-mail   the native composer with the picture attached on Android, and
//            on iOS when the bridge is supported and a composer available;
//            else a "mailto:" link (no attachment) through the URL opener
//   social   only where the bridge can post (an iOS device): the picture
//            by its full path, "facebook" or "twitter"
//   share    the Android share sheet, the picture by its bare name
#include "Code/Core.h"
#include "Code/MailtoLink.h"
#include "Code/Scena.h"
#include "Code/SharePictureWriter.h"
#include "Components/MessageBox.h"
#include "QN/NativeQuenterra.h"
#include "QN/NativeQuenterraMailAttachment.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"
#include "platform/device/UrlOpener.h"
#include "views/MainView.h"
#include "views/StorePages.h"

#include <functional>

namespace views {

namespace {
const QString kGroup = QStringLiteral("MainView");

// The bridge, or an error that ends the share (logged by the caller).
QN::NativeQuenterra& bridge()
{
    QN::NativeQuenterra* native = Code::Core::nativeQuenterra();
    if (!native) throw platform::Error(QStringLiteral("the native extension is not available"));
    return *native;
}

// Writes the share picture, then runs `next` with its full path on a later
// frame. `quiet`: a failure of `next` is not logged (the share sheet's rule).
void withSharePicture(std::function<void(const QString& path)> next, bool quiet = false)
{
    Code::Scena* scena = Code::Core::scenaCorrente();
    const platform::PixelBufferPtr shot = scena ? scena->getSnapShot() : nullptr;
    if (!shot) {
        QN::QNLog::Log(QStringLiteral("No picture of the scene to share"), QN::QNLog::ERRORE, kGroup);
        return;
    }
    Code::SharePictureWriter::write(
        *shot,
        [next = std::move(next), quiet](const QString& path) {
            try {
                next(path);
            } catch (const std::exception& e) {
                if (!quiet) QN::QNLog::traceException(e, kGroup);
            }
        },
        [](const QString&) {});  // the writer has logged it; the share ends
    // The writer took its own copy of the pixels.
    shot->dispose();
}

bool nativeComposer()
{
    if (Code::Core::IsAndroid()) return true;
    return Code::Core::IsIOS() && QN::NativeQuenterra::isSupported() && bridge().isMailComposerAvailable();
}

void shareOnSocial(const QString& network)
{
    try {
        if (!bridge().isShareImageOnSocialAvailable()) return;
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
        return;
    }
    withSharePicture([network](const QString& path) {
        bridge().shareImageOnSocial(
            QN::ML::Msg(168, QStringLiteral("Guarda questa vignetta che ho creato con Vorlani.")), network, path);
    });
}
}  // namespace

void MainView::sendByEmail()
{
    withSharePicture([](const QString&) {
        const QString subject = QN::ML::Msg(107, QStringLiteral("Nuova illustrazione fatta con Vorlani"));
        const QString body = QN::ML::Msg(
            108, QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.#RET##RET#Ciao#RET#"));
        if (nativeComposer()) {
            bridge().sendMail(subject, body, QString(), QString(), QString(),
                              QStringList{QN::NativeQuenterraMailAttachment::sharedPicture().descriptor()});
            return;
        }
        if (!platform::device::UrlOpener::current().open(Code::mailtoUrl(subject, body)))
            throw platform::Error(QStringLiteral("the mail link did not open"));
    });
}

void MainView::shareToFacebook() { shareOnSocial(QStringLiteral("facebook")); }
void MainView::shareToTwitter() { shareOnSocial(QStringLiteral("twitter")); }

void MainView::shareAndroid()
{
    if (!Code::Core::IsAndroid()) return;
    withSharePicture(
        [](const QString&) {
            bridge().shareImage(QStringLiteral("Vorlani"),
                                QN::ML::Msg(168, QStringLiteral("Guarda questa vignetta che ho creato con Vorlani.")),
                                Code::SharePictureWriter::kFileName);
        },
        true);
}

void MainView::ProponiRecensione()
{
    if (Code::Core::ProponiRecensioneApparso()) {
        MostraMainMenu();
        return;
    }
    // Once per run, whatever the answer.
    Code::Core::setProponiRecensioneApparso(true);
    const QString text =
        Code::Core::IsIOS()
            ? QN::ML::Msg(166, QStringLiteral("Se ti piace questa app, metti un commento positivo sull'App store."))
            : QN::ML::Msg(167, QStringLiteral("Se ti piace questa app, metti un commento positivo sul Market."));
    std::weak_ptr<platform::DisplayObject> self = weak_from_this();
    // The two labels are the same in every language; the back key answers "Ok".
    Components::MessageBox::Show(*this, text,
                                 [self](int answer) {
                                     if (auto screen = std::static_pointer_cast<MainView>(self.lock()))
                                         screen->reviewAnswered(answer);
                                 },
                                 Components::MessageBox::TIPO_QUESTION, Components::MessageBox::TIPO_BOTT_OKCANCEL, 2,
                                 {QStringLiteral("Non ora"), QStringLiteral("Ok")});
}

void MainView::reviewAnswered(int answer)
{
    if (answer == 2) {
        Code::Core::DisattivaProponiRecensione();  // never asked again, not even in a later run
        if (const auto page = StorePages::forThisDevice())
            if (platform::device::UrlOpener::current().open(*page)) return;
        // No store page here (a computer), or it would not open: back to the menu.
    }
    MostraMainMenu();
}

}  // namespace views
