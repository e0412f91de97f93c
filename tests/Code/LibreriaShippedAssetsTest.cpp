// The catalogue over the real application folder the app ships.
#include "LibreriaTestEnv.h"

#include <QDirIterator>

using Code::Libreria;

class LibreriaShippedAssetsTest : public LibreriaTestEnv {
protected:
    void SetUp() override
    {
        LibreriaTestEnv::SetUp();
        // This must follow the base SetUp, which points the application folder at an empty
        // temporary one, and precede load, which reads it.
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    }
};

TEST_F(LibreriaShippedAssetsTest, ListsThe56PuppetsEveryObjectByCategoryAndEveryBackground)
{
    // What the folders hold, counted independently of the catalogue.
    const QString objects = platform::AppPaths::inAppDir("assets/objects");
    // Keyed by the first folder below objects, at any depth: "a/b/c.svg" counts under "a", and a
    // file directly in objects counts under the empty string.
    std::map<QString, int> clipsPerCategory;
    for (QDirIterator it(objects, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = QDir(objects).relativeFilePath(it.next());
        clipsPerCategory[relative.contains('/') ? relative.section('/', 0, 0) : QString()]++;
    }
    QStringList pictures = QDir(platform::AppPaths::inAppDir("assets/background")).entryList({"*.jpg"}, QDir::Files);
    // Thumbnails lie beside the pictures as jpg files too and would inflate the expected count.
    pictures.removeIf([](const QString& n) { return n.contains("_icon."); });
    // Without these two guards an empty or wrong source folder could agree with an empty
    // catalogue.
    ASSERT_FALSE(clipsPerCategory.empty());
    ASSERT_FALSE(pictures.isEmpty());

    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));

    ASSERT_EQ(lib.puppets.size(), 56u);
    // The fresh storage holds no custom puppets, so position and ordine must coincide from 0 to
    // 55.
    for (int i = 0; i < 56; ++i) EXPECT_EQ(lib.puppets[static_cast<std::size_t>(i)]->ordine, i);

    std::map<QString, int> listed;
    for (const auto& o : lib.oggetti) {
        listed[o->categoria]++;
        EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inAppDir(o->file))) << o->file.toStdString();
    }
    // Comparing whole maps catches a missing category, an extra one and a wrong count alike.
    EXPECT_EQ(listed, clipsPerCategory);
    EXPECT_TRUE(std::is_sorted(lib.oggetti.begin(), lib.oggetti.end(),
                               [](const auto& a, const auto& b) { return Libreria::sortOggetti(*a, *b) < 0; }));

    ASSERT_EQ(lib.backgrounds.size(), static_cast<std::size_t>(pictures.size()));
    for (const auto& b : lib.backgrounds) {
        EXPECT_FALSE(b->custom);
        EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inAppDir(b->file))) << b->file.toStdString();
        EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inAppDir(b->fileMiniatura)))
            << b->fileMiniatura.toStdString();
    }
    EXPECT_NE(lib.getInfoBackgroundFromName("Sumo ring"), nullptr);
}
