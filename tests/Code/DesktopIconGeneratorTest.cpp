/*
 * Writes small backgrounds and objects into the app folder and checks the files that icon
 * generation leaves in storage: a copy of the source and a scaled icon, under `_background` or
 * `_objects`. The first test covers the naming and size rules by themselves. The others load a
 * Libreria with the app's hooks, except the last, which calls `CreaIcona` directly. Loading
 * generates icons only on a desktop run, so the tests that look for them call
 * `setDesktopRun(true)` before `loadCatalogue`.
 */
#include "Code/AppLibreriaHooks.h"
#include "Code/DesktopIconGenerator.h"
#include "Code/DesktopIconRules.h"
#include "LibreriaTestEnv.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/PixelBuffer.h"
#include "platform/pictures/PictureEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

// A missing file and an empty one both give no bytes, so comparing with a source that has content
// fails for either.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body goes in unescaped, so it has to be well-formed markup already.
QByteArray svg(const char* viewBox, const char* body)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + viewBox + "\">" + body + "</svg>";
}

// JPEG is lossy, so the colour read back may differ slightly from `colour`; a test that needs the
// exact value decodes the bytes again.
QByteArray solidJpeg(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 95);
    return bytes;
}

}  // namespace

TEST(DesktopIconRulesTest, NamesKindsAndSizes)
{
    using namespace Code::DesktopIconRules;
    struct NameCase {
        const char* file;
        const char* base;
        const char* extension;
    };
    // The prefixes are tried once each, "o_" and then "p_": "o_p_torta" loses both, while
    // "p_o_torta" loses only "p_". The extension starts at the last dot and keeps its case, and a
    // name without a dot has an empty one.
    const NameCase names[] = {
        {"assets/objects/cibo/torta.svg", "torta", ".svg"},
        {"assets/objects/cibo/o_torta.svg", "torta", ".svg"},
        {"assets/objects/cibo/o_p_torta.svg", "torta", ".svg"},
        {"assets/objects/cibo/p_o_torta.svg", "o_torta", ".svg"},  // "o_" is dropped first only
        {"assets/objects/torta.old.svg", "torta.old", ".svg"},
        {"assets/background/Parco.JPG", "Parco", ".JPG"},
        {"assets/objects/senza", "senza", ""},
    };
    for (const NameCase& c : names) {
        EXPECT_EQ(baseName(QString::fromLatin1(c.file)), QString::fromLatin1(c.base)) << c.file;
        EXPECT_EQ(extension(QString::fromLatin1(c.file)), QString::fromLatin1(c.extension)) << c.file;
    }

    const Kind background = kindFor(QStringLiteral("assets/background/parco.jpg"));
    EXPECT_EQ(background.folder, QStringLiteral("_background"));
    EXPECT_TRUE(background.jpeg);
    EXPECT_EQ(background.size, 160);
    EXPECT_EQ(iconFileName(QStringLiteral("parco"), background), QStringLiteral("parco_icon.jpg"));
    const Kind object = kindFor(QStringLiteral("assets/objects/cibo/torta.svg"));
    EXPECT_EQ(object.folder, QStringLiteral("_objects"));
    EXPECT_FALSE(object.jpeg);
    EXPECT_EQ(object.size, 120);
    EXPECT_EQ(iconFileName(QStringLiteral("torta"), object), QStringLiteral("torta_icon.png"));

    struct SizeCase {
        double w, h;
        int size;
        QSize icon;
    };
    // The factor is the smallest of 1, size / w and size / h, and the products are cut to whole
    // pixels. 1600 x 1200 in 160 gives 0.1 and so 160 x 120; 1000 x 2 in 120 gives 0.12, and a
    // height of 0.24 becomes 0. A source without width gives a default QSize, which is invalid and
    // not equal to 120 x 0.
    const SizeCase sizes[] = {
        {1600, 1200, 160, {160, 120}},
        {60, 40, 120, {60, 40}},  // never enlarged
        {700, 350, 120, {120, 60}},
        {350, 700, 120, {60, 120}},
        {101.7, 50.9, 120, {101, 50}},  // fractions dropped
        {1000, 2, 120, {120, 0}},       // too thin: no icon
        {0, 40, 120, {}},
    };
    for (const SizeCase& c : sizes) EXPECT_EQ(iconSize(c.w, c.h, c.size), c.icon) << c.w << " x " << c.h;
}

class DesktopIconGeneratorTest : public LibreriaTestEnv {
protected:
    // The clip library is one instance for the whole process, so a clip cached by an earlier test
    // could be served in place of the file this test writes.
    void SetUp() override
    {
        LibreriaTestEnv::SetUp();
        platform::ClipLibrary::instance().clearCache();
    }

    // Loads the catalogue with the app's hooks and lets every icon load report.
    void loadCatalogue()
    {
        lib = std::make_unique<Code::Libreria>(Code::appLibreriaHooks());
        lib->load();
        // A failed ASSERT leaves only this helper; the calling test carries on and its own checks
        // then fail as well.
        ASSERT_TRUE(settle(*lib));
        rt().advanceFrames(2);
    }
    static QString out(const QString& relative) { return platform::AppPaths::inStorage(relative); }
    static QImage picture(const QString& relative) { return QImage(out(relative)); }

    std::unique_ptr<Code::Libreria> lib;
};

TEST_F(DesktopIconGeneratorTest, OnADeviceNoIconIsMadeAndTheFoldersNeverAppear)
{
    writeApp(QStringLiteral("assets/background/parco.jpg"), solidJpeg(320, 240, qRgb(40, 160, 60)));
    writeApp(QStringLiteral("assets/objects/cose/o_stella.svg"),
             svg("0 0 20 20", "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/>"));

    loadCatalogue();

    // Both sources were listed, so the missing folders below come from the device run and not from
    // an empty catalogue.
    ASSERT_EQ(lib->backgrounds.size(), 1u);
    ASSERT_EQ(lib->oggetti.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_objects"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_background"))));
}

TEST_F(DesktopIconGeneratorTest, ABackgroundGetsItsCopyAndAnOpaqueJpegIconOfQuality80)
{
    setDesktopRun(true);
    const QByteArray source = solidJpeg(1600, 1200, qRgb(40, 160, 60));
    writeApp(QStringLiteral("assets/background/parco.jpg"), source);

    loadCatalogue();

    // Equal byte for byte: the source is copied as it is, not decoded and encoded again.
    EXPECT_EQ(readBytes(out(QStringLiteral("_background/parco.jpg"))), source);
    const QByteArray iconBytes = readBytes(out(QStringLiteral("_background/parco_icon.jpg")));
    // Read through a buffer, which has no file name, so the format is recognised from the content
    // and not from the extension.
    QBuffer iconBuffer;
    iconBuffer.setData(iconBytes);
    QImageReader reader(&iconBuffer);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage icon = reader.read();
    ASSERT_EQ(icon.size(), QSize(160, 120));

    // One colour in, one colour out: the icon is that colour, encoded at 80.
    const QImage decoded = QImage::fromData(source);
    // The expected colour is taken from the decoded source because encoding may have shifted it.
    // The opposite corner is compared too, as the expected icon below is filled with this one
    // colour.
    const QRgb colour = decoded.pixel(0, 0);
    ASSERT_EQ(decoded.pixel(1599, 1199), colour);
    const auto expected = platform::PixelBuffer::create(160, 120, false, colour | 0xFF000000u);
    // Comparing the encoded bytes also pins the quality: the same pixels encoded at another
    // setting would not match.
    EXPECT_EQ(iconBytes, platform::PictureEncoder::jpeg(*expected, 80));
}

TEST_F(DesktopIconGeneratorTest, AnObjectIconIsATransparentPngWithTheBoundsTopLeftAtTheOrigin)
{
    setDesktopRun(true);
    // Drawn content from (30, 20) to (90, 60): 60 x 40, never enlarged.
    const QByteArray clip = svg("0 0 100 100",
                                "<rect x=\"30\" y=\"20\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                                "<rect x=\"80\" y=\"50\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>");
    writeApp(QStringLiteral("assets/objects/cose/dado.svg"), clip);

    loadCatalogue();

    EXPECT_EQ(readBytes(out(QStringLiteral("_objects/dado.svg"))), clip);
    EXPECT_EQ(QImageReader(out(QStringLiteral("_objects/dado_icon.png"))).format(), QByteArray("png"));
    const QImage icon = picture(QStringLiteral("_objects/dado_icon.png"));
    ASSERT_EQ(icon.size(), QSize(60, 40));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Icon pixel (0, 0) is clip point (30, 20), where the red square begins, and (59, 39) is (89,
    // 59), inside the blue one. Pixel (30, 20) is (60, 40), in the gap between the two, and stays
    // transparent.
    EXPECT_EQ(icon.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(icon.pixel(59, 39), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(icon.pixel(30, 20)), 0);
}

TEST_F(DesktopIconGeneratorTest, AnObjectMarkedNewGetsItsIconUnderTheShortNameEvenWithAnIconBesideIt)
{
    setDesktopRun(true);
    // 240 x 120 in a box of 120 gives a factor of 0.5, so the icon is 120 x 60 and the colour edge
    // at x = 120 falls between the pixels 59 and 60.
    const QByteArray clip = svg("0 0 240 120",
                                "<rect x=\"0\" y=\"0\" width=\"120\" height=\"120\" fill=\"#ff0000\"/>"
                                "<rect x=\"120\" y=\"0\" width=\"120\" height=\"120\" fill=\"#0000ff\"/>");
    writeApp(QStringLiteral("assets/objects/cose/o_cartello.svg"), clip);
    // For an object without the "o_" prefix this file would be enough to prevent an icon; the
    // prefix overrides that.
    writeApp(QStringLiteral("assets/objects/cose/cartello_icon.png"), "an older icon");

    loadCatalogue();

    EXPECT_EQ(readBytes(out(QStringLiteral("_objects/cartello.svg"))), clip);
    // The prefix is dropped from the copy as well, so copy and icon share one base name.
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_objects/o_cartello.svg"))));
    const QImage icon = picture(QStringLiteral("_objects/cartello_icon.png"));
    ASSERT_EQ(icon.size(), QSize(120, 60));
    // Halved without smoothing: the colours meet in a sharp edge.
    EXPECT_EQ(icon.pixel(59, 30), qRgba(255, 0, 0, 255));
    EXPECT_EQ(icon.pixel(60, 30), qRgba(0, 0, 255, 255));
}

TEST_F(DesktopIconGeneratorTest, AnObjectWithItsIconBesideItGetsNone)
{
    setDesktopRun(true);
    writeApp(QStringLiteral("assets/objects/cose/sedia.svg"),
             svg("0 0 20 20", "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/>"));
    // The text is no picture: the presence of the file is enough to prevent generation.
    writeApp(QStringLiteral("assets/objects/cose/sedia_icon.png"), "shipped icon");

    loadCatalogue();

    ASSERT_EQ(lib->oggetti.size(), 1u);
    // Not even the folder exists, as it appears only when something is written to it.
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_objects"))));
}

TEST_F(DesktopIconGeneratorTest, ASourceThatCannotBeLoadedGivesNeitherCopyNorIcon)
{
    setDesktopRun(true);
    writeApp(QStringLiteral("assets/objects/cose/rotto.svg"), "<svg this is not");
    writeApp(QStringLiteral("assets/background/finto.jpg"), "not a picture");

    loadCatalogue();

    // The copy is missing too, so it must not be written before the source has proved loadable.
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_objects/rotto.svg"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_objects/rotto_icon.png"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_background/finto.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_background/finto_icon.jpg"))));
}

TEST_F(DesktopIconGeneratorTest, ContentThinnerThanAPixelGetsItsCopyButNoIcon)
{
    setDesktopRun(true);
    // 1000 x 2 scales by 0.12, which leaves a height of 0.24 and so 0 whole pixels. That rules out
    // the icon only; the source itself loads and is copied.
    writeApp(QStringLiteral("assets/objects/cose/filo.svg"),
             svg("0 0 1000 2", "<rect x=\"0\" y=\"0\" width=\"1000\" height=\"2\" fill=\"#000000\"/>"));

    loadCatalogue();

    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("_objects/filo.svg"))));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("_objects/filo_icon.png"))));
}

TEST_F(DesktopIconGeneratorTest, AnIconMadeAgainReplacesTheEarlierFiles)
{
    // Neither a desktop run nor a catalogue is set up: `CreaIcona` does its work when called
    // directly, so the decision whether to make an icon lies with its caller.
    writeApp(QStringLiteral("assets/background/parco.jpg"), solidJpeg(200, 100, qRgb(200, 30, 30)));
    writeStorage(QStringLiteral("_background/parco.jpg"), "stale copy");
    writeStorage(QStringLiteral("_background/parco_icon.jpg"), "stale icon");

    Code::CreaIcona(QStringLiteral("assets/background/parco.jpg"), QStringLiteral("assets/background/parco_icon.jpg"));
    // The files are looked at only after these frames, since the source reports its load later
    // than the call.
    rt().advanceFrames(2);

    EXPECT_EQ(readBytes(out(QStringLiteral("_background/parco.jpg"))),
              readBytes(appDir + QStringLiteral("/assets/background/parco.jpg")));
    // 160 / 200 is 0.8, so 200 x 100 becomes 160 x 80. That the file decodes at all shows the
    // stale text is gone.
    EXPECT_EQ(picture(QStringLiteral("_background/parco_icon.jpg")).size(), QSize(160, 80));
}
