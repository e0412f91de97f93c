/*
 * Turns the JSON text of one rig file into RigData, stopping with a platform::Error at the first
 * fault. Reading a file hands its bytes and path to the parser, which checks the top-level fields,
 * then walks the joint list and fills the definition and the parallel info list together. Typed
 * access goes through a small reader that knows the file's name and the place being read, so
 * messages can point at both. Checks on single values happen during the walk; the joint tree as a
 * whole is validated last.
 */
#include "rigs/RigData.h"

#include "platform/Diagnostics.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace rigs {

namespace {

using platform::ik::JointDefinition;
using platform::ik::RotationMode;

// The longest pivot or offset a rig may give, in units (the drawn parts
// measure a few hundred).
constexpr double kMaxLength = 100000;

// Fetches typed fields from JSON objects. Its getters go through field() first, so a missing key
// and a wrong type give different messages. The `where` argument is the text that names the object
// being read, such as joint "head".
class Reader {
public:
    explicit Reader(const QString& origin) : origin_(origin) {}

    // Being [[noreturn]], it lets callers go on after a failed check as if the value were good,
    // and lets rotationMode() end without a return.
    [[noreturn]] void fail(const QString& what) const
    {
        throw platform::Error(QStringLiteral("rig file %1: %2").arg(origin_, what),
                              QStringLiteral("rigs::parseRigData"));
    }
    QJsonValue field(const QJsonObject& o, const char* key, const QString& where) const
    {
        // Undefined means the key is absent. A JSON null is a present value and passes here, which
        // is what lets text() treat it separately.
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) fail(QStringLiteral("%1 has no \"%2\"").arg(where, QLatin1String(key)));
        return v;
    }
    QString text(const QJsonObject& o, const char* key, const QString& where, bool nullable = false) const
    {
        const QJsonValue v = field(o, key, where);
        // With `nullable`, null becomes an empty string, but the key must still be written out.
        if (nullable && v.isNull()) return {};
        if (!v.isString()) fail(QStringLiteral("%1: \"%2\" is not a text").arg(where, QLatin1String(key)));
        return v.toString();
    }
    double number(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QJsonValue v = field(o, key, where);
        if (!v.isDouble()) fail(QStringLiteral("%1: \"%2\" is not a number").arg(where, QLatin1String(key)));
        return v.toDouble();
    }
    std::pair<double, double> pair(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QJsonValue v = field(o, key, where);
        // toArray() gives an empty array for a non-array. The size is tested before the elements,
        // so a[0] and a[1] are read only when both exist: [3, 4] passes, while [3] and [3, "4"]
        // are refused.
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
            fail(QStringLiteral("%1: \"%2\" is not a pair of numbers").arg(where, QLatin1String(key)));
        return {a[0].toDouble(), a[1].toDouble()};
    }
    bool boolean(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QJsonValue v = field(o, key, where);
        if (!v.isBool()) fail(QStringLiteral("%1: \"%2\" is not true or false").arg(where, QLatin1String(key)));
        return v.toBool();
    }
    QStringList texts(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QJsonValue v = field(o, key, where);
        if (!v.isArray()) fail(QStringLiteral("%1: \"%2\" is not a list").arg(where, QLatin1String(key)));
        QStringList out;
        for (const QJsonValue& e : v.toArray()) {
            if (!e.isString()) fail(QStringLiteral("%1: \"%2\" holds a non-text").arg(where, QLatin1String(key)));
            out << e.toString();
        }
        return out;
    }

private:
    QString origin_;
};

// The match is exact and case-sensitive: "Free" is refused, not read as "free".
RotationMode rotationMode(const Reader& r, const QString& text, const QString& where)
{
    if (text == QLatin1String("off")) return RotationMode::Off;
    if (text == QLatin1String("free")) return RotationMode::Free;
    if (text == QLatin1String("limited")) return RotationMode::Limited;
    r.fail(QStringLiteral("%1: rotation \"%2\" is none of off, free, limited").arg(where, text));
}

}  // namespace

RigData parseRigData(const QByteArray& json, const QString& origin)
{
    const Reader r(origin);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        r.fail(QStringLiteral("is not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject()) r.fail(QStringLiteral("does not hold an object"));
    const QJsonObject top = doc.object();
    const QString here = QStringLiteral("the file");

    RigData data;
    data.className = r.text(top, "className", here);
    data.name = r.text(top, "name", here);
    const QString numbers = r.text(top, "numbers", here);
    // Refusing other words here matters because the line that sets completeTable would quietly
    // turn a misspelt "complete" into false.
    if (numbers != QLatin1String("complete") && numbers != QLatin1String("ours"))
        r.fail(QStringLiteral("\"numbers\" is \"%1\", neither complete nor ours").arg(numbers));
    data.completeTable = numbers == QLatin1String("complete");
    // The two names must agree: the name "fox" requires the class name "puppet_fox".
    if (data.className != QLatin1String("puppet_") + data.name)
        r.fail(QStringLiteral("class name \"%1\" is not \"puppet_\" + \"%2\"").arg(data.className, data.name));

    const QJsonValue joints = r.field(top, "joints", here);
    // An empty list passes this check and leaves the verdict to validate().
    if (!joints.isArray()) r.fail(QStringLiteral("\"joints\" is not a list"));
    data.definition.name = data.className;
    int n = 0;
    for (const QJsonValue& v : joints.toArray()) {
        // Counts from 1 and serves until the part name is known; after that, messages name the
        // joint by its part.
        const QString where = QStringLiteral("joint %1").arg(++n);
        if (!v.isObject()) r.fail(where + QStringLiteral(" is not an object"));
        const QJsonObject o = v.toObject();
        JointDefinition j;
        j.part = r.text(o, "part", where);
        const QString named = QStringLiteral("joint \"%1\"").arg(j.part);
        // The one field read as nullable: null means no parent and is stored as an empty string.
        j.parent = r.text(o, "parent", named, true);
        j.children = r.texts(o, "children", named);
        std::tie(j.pivotX, j.pivotY) = r.pair(o, "pivot", named);
        std::tie(j.restX, j.restY) = r.pair(o, "restOffset", named);
        j.restAngle = r.number(o, "restAngle", named);
        j.rotation = rotationMode(r, r.text(o, "rotation", named), named);
        j.limits.min = r.number(o, "min", named);
        j.limits.max = r.number(o, "max", named);
        j.handle = r.boolean(o, "handle", named);
        // Parts lie within a few hundred units of their pivots; a length far
        // beyond any drawing would overflow the posed positions to infinity.
        for (double length : {j.pivotX, j.pivotY, j.restX, j.restY})
            if (!(std::abs(length) <= kMaxLength))
                r.fail(QStringLiteral("%1: %2 lies outside ±%3 units").arg(named).arg(length).arg(kMaxLength));
        // Angles are in radians, so 90 meant as degrees is refused. Negating the comparison also
        // refuses NaN, which a plain "greater than" test would let through.
        if (!(std::abs(j.restAngle) <= platform::ik::kTwoPi))
            r.fail(QStringLiteral("%1: rest angle %2 lies outside ±2π").arg(named).arg(j.restAngle));
        // Zero is allowed but a full turn is not: 6.28 passes and 6.3 fails. A negative bound is
        // refused too, so a caller cannot write -0.5 for a limit on the other side of zero.
        for (double bound : {j.limits.min, j.limits.max})
            if (!(bound >= 0 && bound < platform::ik::kTwoPi))
                r.fail(QStringLiteral("%1: bound %2 lies outside [0, 2π)").arg(named).arg(bound));
        // Joint and info are appended in the same pass, which keeps index i of both lists on the
        // same joint. If reading the info throws, the half-filled data is discarded with the local
        // variable.
        data.definition.joints.push_back(j);
        data.info.push_back({r.text(o, "kind", named), r.text(o, "role", named), r.text(o, "side", named)});
    }
    // Links between joints can be checked only once the whole list is in place.
    data.definition.validate();
    return data;
}

RigData readRigFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("rig file %1 cannot be read: %2").arg(path, file.errorString()),
                              QStringLiteral("rigs::readRigFile"));
    // The path doubles as the origin, so parse errors name the file.
    return parseRigData(file.readAll(), path);
}

}  // namespace rigs
