// The photo-source menu: its captions and the purpose title at each opening;
// each choice closes the menu and asks the editor screen for the photo
// source screen, unless the device cannot serve it (message 54, the menu
// stays open); a desktop run always can; Close only closes.
#include "BottomMenuTestEnv.h"
#include "Code/TastoManager.h"
#include "Components/MenuNewPhoto.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/DeviceFakes.h"

namespace {

using Components::MenuNewPhoto;

// Both device fakes are members, so they are in place before a test calls startOn(), and each test
// can switch its services off or on at any moment.
class MenuNewPhotoTest : public BottomMenuTestEnv {
protected:
    void startOn(const QString& os, const QString& manufacturer)
    {
        BottomMenuTestEnv::startOn(os, manufacturer);
        menu = dynamic_cast<MenuNewPhoto*>(Components::MenuWindow::menuNewPhoto());
        ASSERT_NE(menu, nullptr);
    }
    // The purpose is set before Show() so that it holds when the menu opens. To open it a second
    // time, a test hides the menu and lets a frame pass first.
    void open(bool perBackground)
    {
        menu->setPerBackground(perBackground);
        menu->Show();
        rt().advanceFrames(2);
    }

    MenuNewPhoto* menu = nullptr;
    harness::Installed<platform::device::CameraCapture, harness::FakeCamera> camera;
    harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
};

// Together these two make Code::Core::RunOnComputer() false, which the device test asserts before
// it relies on it.
const QString kAndroidOs = QStringLiteral("Linux 4.4");
const QString kAndroidMaker = QStringLiteral("Android Linux");

}  // namespace

TEST_F(MenuNewPhotoTest, CaptionsAndThePurposeTitleOfEachOpening)
{
    startOn(QStringLiteral("Linux 6.1"), QStringLiteral("Linux"));
    EXPECT_EQ(fieldText(menu, "lbScattaFoto"), QN::ML::Msg(143, QStringLiteral("Scatta una nuova foto")).toUpper());
    EXPECT_EQ(fieldText(menu, "lbScegliFoto"),
              QN::ML::Msg(144, QStringLiteral("Seleziona una foto dalla libreria")).toUpper());
    open(true);
    EXPECT_EQ(fieldText(menu, "titolo"),
              QN::ML::Msg(55, QStringLiteral("Per creare un nuovo sfondo è necessaria una foto.")).toUpper());
    // The same menu is used for both purposes, so a title left over from the first opening would
    // be caught by the second check.
    menu->HideMenu();
    rt().advanceFrames(1);
    open(false);
    EXPECT_EQ(
        fieldText(menu, "titolo"),
        QN::ML::Msg(56, QStringLiteral("Per creare una nuova marionetta è necessaria la foto di un volto.")).toUpper());
}

TEST_F(MenuNewPhotoTest, OnAComputerBothChoicesOpenThePhotoSourceWhateverTheDeviceOffers)
{
    startOn(QStringLiteral("Linux 6.1"), QStringLiteral("Linux"));
    // Both services are off, so the choices can get through only if a computer run does not depend
    // on them.
    camera->available = false;
    library->browsable = false;
    struct Case {
        bool camera, perBackground;
        QString call;
    };
    // The call is recorded with one digit for each flag: camera and background both true give "1
    // 1", both false give "0 0".
    for (const Case& c : {Case{true, true, QStringLiteral("acquireImage 1 1")},
                          Case{false, false, QStringLiteral("acquireImage 0 0")}}) {
        screen->calls.clear();
        open(c.perBackground);
        mouse->tap(centreOf(c.camera ? *menu->btCamera() : *menu->btGalleria()));
        EXPECT_FALSE(menu->Visibile());
        EXPECT_EQ(screen->calls, QStringList{c.call});
        EXPECT_EQ(box(), nullptr);
        rt().advanceFrames(1);
    }
}

TEST_F(MenuNewPhotoTest, OnADeviceWithoutTheServiceMessage54AndTheMenuStaysOpen)
{
    startOn(kAndroidOs, kAndroidMaker);
    ASSERT_FALSE(Code::Core::RunOnComputer());
    camera->available = false;
    library->browsable = false;
    open(true);
    // One opening serves both buttons, because a refused choice leaves the menu up.
    for (auto* button : {menu->btCamera().get(), menu->btGalleria().get()}) {
        mouse->tap(centreOf(*button));
        EXPECT_TRUE(menu->Visibile());
        EXPECT_TRUE(screen->calls.isEmpty());
        auto b = box();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Titolo(), QN::ML::Msg(54, QStringLiteral("Funzione non supportata.")));
        EXPECT_EQ(b->icona(), Components::MessageBox::iconClassFor(Components::MessageBox::TIPO_WARNING));
        rt().advanceFrames(1);
        // The box is closed before the next tap, so the box found in the next pass is the one that
        // pass has caused.
        b->Close(1);
        rt().advanceFrames(1);
    }
    // Offered again, the camera works.
    camera->available = true;
    // The menu was not reopened after the camera came back, so availability has to be looked up at
    // the tap and not stored at the opening.
    mouse->tap(centreOf(*menu->btCamera()));
    EXPECT_EQ(screen->calls, QStringList{QStringLiteral("acquireImage 1 1")});
}

TEST_F(MenuNewPhotoTest, CloseOnlyCloses)
{
    startOn(QStringLiteral("Linux 6.1"), QStringLiteral("Linux"));
    open(false);
    mouse->tap(centreOf(*menu->btClose()));
    EXPECT_FALSE(menu->Visibile());
    // Two frames pass before the calls are checked, so a request sent late would be seen too.
    rt().advanceFrames(2);
    EXPECT_TRUE(screen->calls.isEmpty());
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
}
