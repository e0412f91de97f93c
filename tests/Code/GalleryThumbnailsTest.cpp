// A thumbnail shows the scene file beside it, or the gallery does not show
// it: the digest a save stamps into both (Code/SceneDigest.h) and the
// listing that drops a thumbnail of another version (Code/GalleryThumbnails.h).
#include "Code/GalleryThumbnails.h"
#include "Code/SceneDigest.h"
#include "LibreriaTestEnv.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray jpegOf(QRgb colour, const char* format = "JPEG")
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// Sixteen hexadecimal digits in capitals, the form the reader accepts. Both have the same length,
// which the size comparison after restamping relies on.
const QString kD1 = QStringLiteral("0123456789ABCDEF");
const QString kD2 = QStringLiteral("FEDCBA9876543210");

class GalleryThumbnailsTest : public LibreriaTestEnv {
protected:
    // An empty digest leaves the attribute out altogether instead of writing it empty, as in a
    // scene file that was never stamped.
    static QByteArray sceneWithDigest(const QString& guid, const QString& digest)
    {
        const QString attribute = digest.isEmpty() ? QString() : QStringLiteral(" digest=\"%1\"").arg(digest);
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"%1\"%2>"
                   "<layout landscape=\"false\"/></scena>")
            .arg(guid, attribute)
            .toUtf8();
    }
};

}  // namespace

TEST_F(GalleryThumbnailsTest, TheStampRidesInTheJpegHeaderAndReadsBack)
{
    const QByteArray plain = jpegOf(qRgb(200, 30, 30));
    const QByteArray stamped = Code::SceneDigest::stamp(plain, kD1);
    EXPECT_EQ(Code::SceneDigest::ofThumbnail(plain), QString());
    EXPECT_EQ(Code::SceneDigest::ofThumbnail(stamped), kD1);
    // The start marker takes 2 bytes, a JFIF header without a thumbnail 18, and the stamp 4 for
    // marker and length, 21 for its label and 16 for the digest: 61 in all, so 64 bytes hold it.
    EXPECT_EQ(Code::SceneDigest::ofThumbnail(stamped.left(64)), kD1) << "the stamp comes within the first bytes";
    EXPECT_EQ(QImage::fromData(stamped, "JPEG"), QImage::fromData(plain, "JPEG")) << "the picture is untouched";
    EXPECT_EQ(stamped.mid(2, 2), QByteArray("\xFF\xE0", 2)) << "the JFIF header still comes first";

    const QByteArray restamped = Code::SceneDigest::stamp(stamped, kD2);
    EXPECT_EQ(Code::SceneDigest::ofThumbnail(restamped), kD2);
    EXPECT_EQ(restamped.size(), stamped.size()) << "the earlier stamp is replaced, not kept";

    // None of these may yield a digest. In the length case the segment claims 0xFFF0, or 65520,
    // bytes while only 43 are there, so the reader has to check the length against the data even
    // though label and digest look right.
    struct Case {
        const char* what;
        QByteArray head;
    } const notStamps[] = {
        {"no bytes", {}},
        {"a PNG", jpegOf(qRgb(1, 2, 3), "PNG")},
        {"cut inside the stamp", stamped.left(20)},
        {"a segment length past the end",
         QByteArray("\xFF\xD8\xFF\xFE\xFF\xF0vorlani-scene-digest:", 27) + kD1.toLatin1()},
        {"a digest of another form", Code::SceneDigest::stamp(plain, QStringLiteral("0123"))},
        {"a digest in small letters", Code::SceneDigest::stamp(plain, kD1.toLower())},
    };
    for (const Case& c : notStamps) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Code::SceneDigest::ofThumbnail(c.head), QString());
    }
    // Bytes that are no JPEG come back unchanged, with no stamp added.
    EXPECT_EQ(Code::SceneDigest::stamp("not a jpeg", kD1), QByteArray("not a jpeg"));
}

TEST_F(GalleryThumbnailsTest, TheListingDropsEveryThumbnailOfAnotherVersionAndKeepsTheRest)
{
    const QByteArray jpeg = jpegOf(qRgb(30, 30, 200));
    // A thumbnail stays when its digest equals that of the scene file, and two missing digests
    // count as equal. If only one side is stamped, or the two differ, it goes. Without a scene
    // file there is nothing to compare with, and it stays.
    struct Case {
        const char* what;
        QString fileDigest;  // none: no scene file
        bool hasFile;
        QString thumbnailDigest;  // empty: not stamped
        bool kept;
    } const cases[] = {
        {"a pair of one save", kD1, true, kD1, true},
        {"a save cut short after the scene file", kD2, true, kD1, false},
        {"a sample, or a pair of an older version", {}, true, {}, true},
        {"a stamped file beside an old unstamped thumbnail", kD1, true, {}, false},
        {"a stamped thumbnail beside an unstamped file", {}, true, kD1, false},
        {"a thumbnail without its scene file", {}, false, kD1, true},
    };
    int n = 1;
    std::vector<std::pair<const Case*, QString>> written;
    // Iterating by reference matters: `written` keeps the address of each row, which has to point
    // into `cases` and not at a loop copy.
    for (const Case& c : cases) {
        const QString guid = guidN(n++);
        if (c.hasFile) writeStorage("scene/" + guid + ".xml", sceneWithDigest(guid, c.fileDigest));
        writeStorage("scene/" + guid + "_icon.jpg",
                     c.thumbnailDigest.isEmpty() ? jpeg : Code::SceneDigest::stamp(jpeg, c.thumbnailDigest));
        written.emplace_back(&c, guid);
    }
    Code::Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    // Six rows less the one without a scene file. The three scenes that lose their thumbnail are
    // still listed.
    EXPECT_EQ(lib.scene.size(), 5u) << "every scene stays in the gallery";
    for (const auto& [c, guid] : written) {
        SCOPED_TRACE(c->what);
        EXPECT_EQ(QFileInfo::exists(platform::AppPaths::inStorage("scene/" + guid + "_icon.jpg")), c->kept);
    }
    // One log line for each row with `kept` false: the second, fourth and fifth.
    EXPECT_EQ(logCount("Removed the thumbnail"), 3) << logLines.join('\n').toStdString();
}
