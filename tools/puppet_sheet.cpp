// Contact sheets of every built-in puppet, drawn with the app's own renderer
// from the clips the app creates (rigs::createPuppet), to look at the art:
//   <out>/puppets_rest.png     every puppet in its rest pose
//   <out>/puppets_lively.png   every puppet in one lively pose, reached by
//                              driving a few handles with Rig::moveJointTo
//
//   puppet_sheet [--out DIR] [--cell PX] [--cols N] [--frame N] [--handles]
//
// DIR defaults to the folder of this executable (the build tree). --frame N
// shows variant frame N of every variant part (clamped to its frame count);
// --handles shows the drag markers.
#include "rigs/PuppetClip.h"
#include "rigs/PuppetPicture.h"
#include "rigs/RigCatalogue.h"
#include "tools/ToolArgs.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <QtMath>
#include <functional>

namespace {

void showFrame(platform::DisplayContainer& node, int frame)
{
    for (const platform::DisplayObjectPtr& child : node.children()) {
        auto* clip = dynamic_cast<platform::Clip*>(child.get());
        if (!clip) continue;
        if (clip->totalFrames() > 1) clip->gotoAndStop(std::clamp(frame, 1, clip->totalFrames()));
        showFrame(*clip, frame);
    }
}

// Right hand waving up, left hand out to the side, right foot stepping
// forward, head tilted: every limb kind leaves its rest angle.
void poseLively(platform::ik::Rig& rig, const rigs::RigData& data)
{
    for (std::size_t i = 0; i < data.definition.joints.size(); ++i) {
        const rigs::JointInfo& info = data.info[i];
        platform::ik::Joint* j = rig.joint(data.definition.joints[i].part);
        if (!j || !j->isHandle()) continue;
        const bool right = info.side == QLatin1String("right");
        if (info.kind == QLatin1String("headHandle")) {
            const QPointF neck = j->parent()->position(), d = j->position() - neck;
            const double a = qDegreesToRadians(12.0);
            rig.moveJointTo(*j, neck + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a),
                                               d.x() * std::sin(a) + d.y() * std::cos(a)));
        } else if (info.kind == QLatin1String("handHandle") || info.kind == QLatin1String("forearmHandle")) {
            if (right) rigs::reachOut(rig, *j, 0.55, -0.85);
            else rigs::reachOut(rig, *j, -0.95, 0.15);
        } else if (right) {
            rigs::reachOut(rig, *j, 0.45, 0.9);
        }
    }
}

QImage sheet(const QStringList& classes, int cell, int cols, int frame, bool handles,
             const std::function<void(rigs::PuppetClip&, const QString&)>& pose)
{
    const int label = 22, rows = (int(classes.size()) + cols - 1) / cols;
    QImage image(cols * cell, rows * (cell + label), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xef, 0xe6));
    QPainter p(&image);
    for (int i = 0; i < classes.size(); ++i) {
        const QRect cellRect((i % cols) * cell, (i / cols) * (cell + label), cell, cell);
        try {
            rigs::PuppetClipPtr clip = rigs::createPuppet(classes[i]);
            showFrame(*clip, frame);
            rigs::setHandlesVisible(*clip, handles);
            if (pose) pose(*clip, classes[i]);
            if (auto picture = rigs::renderFitted(*clip, cell, 6)) p.drawImage(cellRect.topLeft(), picture->image());
        } catch (const platform::Error& e) {
            QTextStream(stderr) << e.message() << "\n";
        }
        p.setPen(QColor(0x2b, 0x21, 0x18));
        p.drawText(QRect(cellRect.left(), cellRect.bottom(), cell, label), Qt::AlignCenter, classes[i].mid(7));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::prepareHeadlessTool();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto [outDir, cell, cols] = tools::sheetOptions(args, 220, 40);
    const int frame = tools::argValue(args, QStringLiteral("--frame"), QStringLiteral("1")).toInt();
    const bool handles = args.contains(QStringLiteral("--handles"));
    const QStringList classes = rigs::RigCatalogue::builtIn().classNames();
    QDir().mkpath(outDir);

    const QString rest = QDir(outDir).filePath(QStringLiteral("puppets_rest.png"));
    const QString lively = QDir(outDir).filePath(QStringLiteral("puppets_lively.png"));
    const bool ok = sheet(classes, cell, cols, frame, handles, {}).save(rest) &&
                    sheet(classes, cell, cols, frame, handles, [](rigs::PuppetClip& clip, const QString& className) {
                        if (clip.rig()) poseLively(*clip.rig(), rigs::RigCatalogue::builtIn().require(className));
                    }).save(lively);
    if (!ok) {
        QTextStream(stderr) << "cannot write the sheets in " << outDir << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << rest << " and " << lively << " (" << classes.size() << " puppets)\n";
    return 0;
}
