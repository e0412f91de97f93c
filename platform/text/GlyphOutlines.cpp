/*
 * Turns the glyph runs of a text layout into one painter path, using faces built from the bytes of
 * the shipped font files. Each run's font is matched to a shipped file, and this thread's own face
 * at the run's pixel size then gives the shapes, which are moved to the run's positions. The file
 * bytes are read once and shared by all threads, while the faces are kept per thread. One run
 * without a match empties the whole result, so a caller never gets part of a text.
 */
#include "platform/text/GlyphOutlines.h"

#include "platform/text/FontLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace platform::GlyphOutlines {

namespace {

// Qt's own limit (QT_MAX_CACHED_GLYPH_SIZE) on the glyphs it keeps as pictures.
double cachedGlyphLimit()
{
    static const double limit = [] {
        const int env = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        // An unset, zero, negative or non-numeric variable falls back to 64.
        return env > 0 ? double(env) : 64.0;
    }();
    return limit;
}

struct ShippedFont {
    QByteArray data;
    QString family, style;
    int weight = 0;
    QFont::Style slant = QFont::StyleNormal;
};

// The shipped font files, read once.
const std::vector<ShippedFont>& shippedFonts()
{
    static const std::vector<ShippedFont> fonts = [] {
        std::vector<ShippedFont> out;
        for (const QString& path : FontLibrary::fontFiles()) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            ShippedFont s;
            s.data = f.readAll();
            // Size 12 is arbitrary: the probe only checks the data and reads the names, weight and
            // slant used for matching.
            const QRawFont probe(s.data, 12);
            if (!probe.isValid()) continue;
            s.family = probe.familyName();
            s.style = probe.styleName();
            s.weight = probe.weight();
            s.slant = probe.style();
            out.push_back(std::move(s));
        }
        return out;
    }();
    return fonts;
}

// The pointer stays valid and unique per font because the vector never changes once built, so the
// face map can use it as a key.
const ShippedFont* shippedFontOf(const QRawFont& used)
{
    for (const ShippedFont& s : shippedFonts())
        if (s.family == used.familyName() && s.style == used.styleName() && s.weight == used.weight() &&
            s.slant == used.style())
            return &s;
    return nullptr;
}

using Faces = std::map<std::tuple<const ShippedFont*, double>, QRawFont>;

Faces& threadFaces()
{
    thread_local Faces faces;
    return faces;
}

// The application thread's faces go with the application, before Qt's font
// data does; the drawing workers end before it.
bool g_appThreadFacesForgotten = true;
void forgetAppThreadFaces()
{
    threadFaces().clear();
    g_appThreadFacesForgotten = true;
}

// This thread's own face of `font` at `pixelSize`. Few sizes are in use at
// once; the set starts again when it grows past them.
const QRawFont& ownFace(const ShippedFont& font, double pixelSize)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // The flag starts true so that the first use registers the clean-up, and the clean-up sets it
    // again for an application created later. The thread test comes first, so other threads never
    // touch the flag.
    if (app && QThread::currentThread() == app->thread() && g_appThreadFacesForgotten) {
        g_appThreadFacesForgotten = false;
        qAddPostRoutine(forgetAppThreadFaces);
    }
    Faces& faces = threadFaces();
    constexpr std::size_t kMaxFaces = 48;
    const auto key = std::make_tuple(&font, pixelSize);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    // This ends every reference handed out earlier on this thread, so a caller must not keep one
    // across another call.
    if (faces.size() >= kMaxFaces) faces.clear();
    return faces.emplace(key, QRawFont(font.data, pixelSize)).first->second;
}

}  // namespace

bool filledAsOutlines(double pixelSize, const QTransform& device)
{
    if (device.type() == QTransform::TxProject) return true;
    // The determinant scales areas, so squares are compared. With the limit at 64 (4096 squared),
    // size 20 at scale 3 gives 3600 and stays cached, while scale 4 gives 6400 and is filled. A
    // mirrored device has a negative determinant, hence abs.
    return pixelSize * pixelSize * std::abs(device.determinant()) > cachedGlyphLimit() * cachedGlyphLimit();
}

std::optional<QPainterPath> of(const QTextLayout& layout)
{
    QPainterPath out;
    // With the default odd-even rule, overlapping contours would leave holes.
    out.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont used = run.rawFont();
        const ShippedFont* shipped = shippedFontOf(used);
        if (!shipped) return std::nullopt;
        const QRawFont& face = ownFace(*shipped, used.pixelSize());
        if (!face.isValid()) return std::nullopt;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            out.addPath(face.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return out;
}

}  // namespace platform::GlyphOutlines
