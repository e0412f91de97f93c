// The variant groups of real puppets through the scene file: written as
// `variante` elements by name and current variant, restored by name on
// load; a name the puppet lacks is skipped and adds no group.
#include "Code/ScenaFilePaths.h"
#include "Code/VariantePuppet.h"
#include "PuppetCtrlTestEnv.h"

#include <QFile>

using Components::PuppetCtrl;

namespace {

// Saves real puppets with chosen variants, clears the scene and loads the file back, then reads
// the groups of the newly made puppets. One test checks the written XML and the restored state,
// the other edits the saved text before loading it. Loading completes through a callback while
// frames advance, so the helper must see it finish before any puppet is inspected.
class VariantSceneFileTest : public PuppetCtrlTestEnv {
protected:
    static QString sceneFile(const QString& guid) { return Code::ScenaFilePaths::sceneFile(guid); }
    // Gives an empty string when the file cannot be opened, so a later search for text in it fails
    // rather than crashes.
    static QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Clears the scene and loads `guid`, waiting for the completion.
    void reload(const QString& guid)
    {
        scena->NewScena();
        bool done = false;
        scena->LoadFromFile(guid, [&] { done = true; });
        // Frames drive the load; the limit of 10 turns a completion that does not come into a
        // failure instead of an endless loop.
        for (int i = 0; i < 10 && !done; ++i) rt().advanceFrames(1);
        ASSERT_TRUE(done);
    }
    // Takes the puppets from the scene's container in child order and passes over other items. The
    // first test relies on this order: boy at index 0, cowboy at index 1.
    std::vector<std::shared_ptr<PuppetCtrl>> loadedPuppets() const
    {
        std::vector<std::shared_ptr<PuppetCtrl>> out;
        for (const auto& item : scena->container()->children())
            if (auto p = std::dynamic_pointer_cast<PuppetCtrl>(item)) out.push_back(p);
        return out;
    }
    // Returns -1 for a missing group, which no variant number equals since they start at 1. The
    // lookup does not ask for creation, so checking leaves the puppet unchanged.
    static int current(PuppetCtrl& p, const char* group)
    {
        const auto g = p.GetVarianteByName(QString::fromLatin1(group));
        return g ? g->VarianteCorrente : -1;
    }
};

TEST_F(VariantSceneFileTest, EachPuppetsVariantsSurviveSaveAndLoadInGroupOrder)
{
    auto boy = addPuppet(QStringLiteral("puppet_boy"));
    auto cowboy = addPuppet(QStringLiteral("puppet_cowboy"));
    boy->GetVarianteByName(QStringLiteral("vestito"))->setVariante(3);
    boy->GetVarianteByName(QStringLiteral("espressione"))->setVariante(2);
    cowboy->GetVarianteByName(QStringLiteral("manodx"))->setVariante(4);
    scena->SaveToFile();
    const QString guid = scena->Guid();

    const QString saved = read(sceneFile(guid));
    // The line break and indent in the expected text make this a check of order and adjacency too,
    // not just of the values.
    EXPECT_TRUE(
        saved.contains(QStringLiteral("<variante name=\"vestito\" cur=\"3\"/>\n"
                                      "    <variante name=\"espressione\" cur=\"2\"/>")))
        << saved.toStdString();
    // The head group was not touched, yet it is written with its current variant 1.
    EXPECT_TRUE(
        saved.contains(QStringLiteral("<variante name=\"testa\" cur=\"1\"/>\n"
                                      "    <variante name=\"manodx\" cur=\"4\"/>")));

    reload(guid);
    const auto puppets = loadedPuppets();
    ASSERT_EQ(puppets.size(), 2u);
    EXPECT_EQ(current(*puppets[0], "vestito"), 3);
    EXPECT_EQ(current(*puppets[0], "espressione"), 2);
    EXPECT_EQ(current(*puppets[1], "testa"), 1);
    EXPECT_EQ(current(*puppets[1], "manodx"), 4);
    for (const auto& part : puppets[0]->GetVarianteByName(QStringLiteral("vestito"))->partiCoinvolte)
        EXPECT_EQ(part->currentFrame(), 3) << "the drawing follows";
    EXPECT_TRUE(puppets[0]->visible());
}

TEST_F(VariantSceneFileTest, AVarianteNameThePuppetLacksIsSkippedAndAddsNoGroup)
{
    addPuppet(QStringLiteral("puppet_boy"));
    scena->SaveToFile();
    const QString guid = scena->Guid();
    // As a scene made with another body would hold it.
    QString text = read(sceneFile(guid));
    const QString first = QStringLiteral("<variante name=\"vestito\" cur=\"1\"/>");
    // Without this match the replacement would change nothing and the test would load an ordinary
    // file.
    ASSERT_TRUE(text.contains(first));
    // One element becomes two: a name the puppet lacks, then a known one in capitals. The second
    // shows that loading goes on after the skipped entry.
    text.replace(first,
                 QStringLiteral("<variante name=\"cappello\" cur=\"2\"/><variante name=\"VESTITO\" cur=\"2\"/>"));
    QFile f(sceneFile(guid));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();

    reload(guid);
    const auto puppets = loadedPuppets();
    ASSERT_EQ(puppets.size(), 1u);
    const auto& groups = *puppets[0]->getVarianti();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->nome, QStringLiteral("vestito"));
    EXPECT_EQ(groups[1]->nome, QStringLiteral("espressione"));
    EXPECT_EQ(groups[0]->VarianteCorrente, 2) << "found in any letter case";
    EXPECT_EQ(groups[1]->VarianteCorrente, 1);
    EXPECT_EQ(puppets[0]->GetVarianteByName(QStringLiteral("cappello")), nullptr);
    // One entry comes from the load; the direct lookup just above adds none.
    EXPECT_EQ(logCount(QStringLiteral("no variant group \"cappello\"")), 1);
}

}  // namespace
