#include "platform/clips/SvgPathData.h"

#include <QtMath>
#include <cmath>

namespace platform::svg {

namespace {

class Scanner {
public:
    explicit Scanner(const QString& s) : s_(s) {}

    void skipSeparators()
    {
        while (i_ < s_.size() && (s_[i_].isSpace() || s_[i_] == u',')) ++i_;
    }
    bool atEnd()
    {
        skipSeparators();
        return i_ >= s_.size();
    }
    bool nextIsNumber()
    {
        skipSeparators();
        if (i_ >= s_.size()) return false;
        const QChar c = s_[i_];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    QChar takeCommand()
    {
        skipSeparators();
        return i_ < s_.size() ? s_[i_++] : QChar();
    }
    bool number(double& out)
    {
        skipSeparators();
        const int start = i_;
        if (i_ < s_.size() && (s_[i_] == u'-' || s_[i_] == u'+')) ++i_;
        bool digits = false;
        while (i_ < s_.size() && s_[i_].isDigit()) ++i_, digits = true;
        if (i_ < s_.size() && s_[i_] == u'.') {
            ++i_;
            while (i_ < s_.size() && s_[i_].isDigit()) ++i_, digits = true;
        }
        if (!digits) {
            i_ = start;
            return false;
        }
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            int j = i_ + 1;
            if (j < s_.size() && (s_[j] == u'-' || s_[j] == u'+')) ++j;
            if (j < s_.size() && s_[j].isDigit()) {
                i_ = j;
                while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
            }
        }
        bool ok = false;
        out = QStringView(s_).mid(start, i_ - start).toDouble(&ok);
        return ok && std::isfinite(out);
    }
    // Arc flags may be written without separators ("a1 1 0 00 1 1").
    bool flag(bool& out)
    {
        skipSeparators();
        if (i_ < s_.size() && (s_[i_] == u'0' || s_[i_] == u'1')) {
            out = s_[i_++] == u'1';
            return true;
        }
        return false;
    }
    int position() const { return i_; }

private:
    const QString& s_;
    int i_ = 0;
};

// Endpoint arc parameters to cubic segments (SVG implementation notes F.6).
void arcTo(QPainterPath& path, QPointF from, double rx, double ry, double phiDeg, bool largeArc, bool sweep, QPointF to)
{
    if (from == to) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    const double phi = qDegreesToRadians(phiDeg);
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (from.x() - to.x()) / 2, dy = (from.y() - to.y()) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    if (largeArc == sweep) coef = -coef;
    const double cxp = coef * rx * y1 / ry;
    const double cyp = -coef * ry * x1 / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x() + to.x()) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y() + to.y()) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double delta = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    if (!sweep && delta > 0) delta -= 2 * M_PI;
    if (sweep && delta < 0) delta += 2 * M_PI;

    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (M_PI / 2) - 1e-9)));
    const double step = delta / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto point = [&](double t, double ox, double oy) {
        const double px = rx * ox, py = ry * oy;
        (void)t;
        return QPointF(cosPhi * px - sinPhi * py + cx, sinPhi * px + cosPhi * py + cy);
    };
    double t = theta1;
    for (int s = 0; s < segments; ++s) {
        const double t2 = t + step;
        const double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(t2), s2 = std::sin(t2);
        const QPointF p1 = point(t, c1 - k * s1, s1 + k * c1);
        const QPointF p2 = point(t2, c2 + k * s2, s2 - k * c2);
        const QPointF p3 = s == segments - 1 ? to : point(t2, c2, s2);
        path.cubicTo(p1, p2, p3);
        t = t2;
    }
}

}  // namespace

bool parsePathData(const QString& d, QPainterPath& path, QString* error)
{
    Scanner sc(d);
    QPointF cur, start, lastControl;
    QChar cmd, prevCmd;
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("path data: %1 at character %2").arg(why).arg(sc.position());
        return false;
    };
    while (!sc.atEnd()) {
        if (sc.nextIsNumber()) {
            if (cmd.isNull()) return fail(QStringLiteral("a number before any command"));
            // Repeated arguments repeat the command; after a move they are lines.
            if (cmd == u'M') cmd = u'L';
            else if (cmd == u'm') cmd = u'l';
            else if (cmd == u'Z' || cmd == u'z') return fail(QStringLiteral("numbers after close"));
        } else {
            cmd = sc.takeCommand();
        }
        const bool rel = cmd.isLower();
        const QPointF base = rel ? cur : QPointF();
        double a[7];
        auto need = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!sc.number(a[i])) return false;
            return true;
        };
        switch (cmd.toUpper().unicode()) {
        case 'M':
            if (!need(2)) return fail(QStringLiteral("bad move"));
            cur = base + QPointF(a[0], a[1]);
            start = cur;
            path.moveTo(cur);
            break;
        case 'L':
            if (!need(2)) return fail(QStringLiteral("bad line"));
            cur = base + QPointF(a[0], a[1]);
            path.lineTo(cur);
            break;
        case 'H':
            if (!need(1)) return fail(QStringLiteral("bad horizontal line"));
            cur.setX((rel ? cur.x() : 0) + a[0]);
            path.lineTo(cur);
            break;
        case 'V':
            if (!need(1)) return fail(QStringLiteral("bad vertical line"));
            cur.setY((rel ? cur.y() : 0) + a[0]);
            path.lineTo(cur);
            break;
        case 'C': {
            if (!need(6)) return fail(QStringLiteral("bad curve"));
            const QPointF c1 = base + QPointF(a[0], a[1]), c2 = base + QPointF(a[2], a[3]);
            cur = base + QPointF(a[4], a[5]);
            path.cubicTo(c1, c2, cur);
            lastControl = c2;
            break;
        }
        case 'S': {
            if (!need(4)) return fail(QStringLiteral("bad smooth curve"));
            const QChar p = prevCmd.toUpper();
            const QPointF c1 = (p == u'C' || p == u'S') ? 2 * cur - lastControl : cur;
            const QPointF c2 = base + QPointF(a[0], a[1]);
            cur = base + QPointF(a[2], a[3]);
            path.cubicTo(c1, c2, cur);
            lastControl = c2;
            break;
        }
        case 'Q': {
            if (!need(4)) return fail(QStringLiteral("bad quadratic curve"));
            const QPointF c = base + QPointF(a[0], a[1]);
            cur = base + QPointF(a[2], a[3]);
            path.quadTo(c, cur);
            lastControl = c;
            break;
        }
        case 'T': {
            if (!need(2)) return fail(QStringLiteral("bad smooth quadratic curve"));
            const QChar p = prevCmd.toUpper();
            const QPointF c = (p == u'Q' || p == u'T') ? 2 * cur - lastControl : cur;
            cur = base + QPointF(a[0], a[1]);
            path.quadTo(c, cur);
            lastControl = c;
            break;
        }
        case 'A': {
            bool large = false, sweep = false;
            if (!sc.number(a[0]) || !sc.number(a[1]) || !sc.number(a[2]) || !sc.flag(large) || !sc.flag(sweep) ||
                !sc.number(a[3]) || !sc.number(a[4]))
                return fail(QStringLiteral("bad arc"));
            const QPointF to = base + QPointF(a[3], a[4]);
            arcTo(path, cur, a[0], a[1], a[2], large, sweep, to);
            cur = to;
            break;
        }
        case 'Z':
            path.closeSubpath();
            cur = start;
            break;
        default: return fail(QStringLiteral("unknown command '%1'").arg(cmd));
        }
        prevCmd = cmd;
    }
    return true;
}

bool parseNumberList(const QString& text, QList<double>& out)
{
    Scanner sc(text);
    while (!sc.atEnd()) {
        double v = 0;
        if (!sc.number(v)) return false;
        out.push_back(v);
    }
    return true;
}

}  // namespace platform::svg
