// The real balloon through the scene file. A text pasted with control
// characters used to be written raw: the file no longer parsed, the scene
// reloaded empty and left the gallery.
#include "Code/ScenaFilePaths.h"
#include "Components/BalloonCtrl.h"
#include "PuppetCtrlTestEnv.h"
#include "platform/xml/BoundedXml.h"

#include <QFile>

using Components::BalloonCtrl;

namespace {
class BalloonSceneFileTest : public PuppetCtrlTestEnv {};
}  // namespace

TEST_F(BalloonSceneFileTest, ABalloonTextWithControlCharactersSavesAndLoadsBackWithoutThem)
{
    scena->setBalloonFactory([] { return BalloonCtrl::createForScene(); });
    auto balloon = std::dynamic_pointer_cast<BalloonCtrl>(scena->AddBallon());
    ASSERT_NE(balloon, nullptr);
    // Set by code, past the text window: only the file's printer stands between it and the disk.
    balloon->testo = QStringLiteral("CIAO\u0001 MONDO\u000B\u001F! \uFFFE\uFFFF");
    scena->EditObjectEnd();
    scena->SaveToFile();
    const QString guid = scena->Guid();

    QFile f(Code::ScenaFilePaths::sceneFile(guid));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const platform::XmlDocument saved = platform::readBoundedXml(f.readAll(), {});
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();

    scena->NewScena();
    bool done = false;
    scena->LoadFromFile(guid, [&] { done = true; });
    rt().advanceFrames(2);
    ASSERT_TRUE(done);
    ASSERT_EQ(scena->container()->numChildren(), 1);
    auto loaded = std::dynamic_pointer_cast<BalloonCtrl>(scena->container()->getChildAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->testo, QStringLiteral("CIAO MONDO!"));
    EXPECT_FALSE(scena->loadStoppedEarly());
}
