#pragma once
// Fixture for the thumbnail grids: a started Core over a real stage of
// 600 x 800 pixels (unless a fixture asks for another size) at density 240
// (a pixel is a unit), an empty catalogue
// the test fills, the cell caches emptied, and thumbnail files of every
// kind of health in storage.
#include "../../Code/CoreTestEnv.h"
#include "Code/Libreria.h"
#include "Code/StageScreenHost.h"
#include "Components/grid/IconCells.h"
#include "harness/InputInjector.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <memory>

class GridTestEnv : public CoreTestEnv {
protected:
    static constexpr int kStageW = 600, kStageH = 800;
    // The stage's size in pixels (= units).
    virtual QSize stagePixels() const { return {kStageW, kStageH}; }

    void SetUp() override
    {
        CoreTestEnv::SetUp();
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.densityClass = 240;
        platform::DeviceProfile::setCurrent(p);
        clearCaches();
        stage = platform::Stage::create(stagePixels().width(), stagePixels().height());
        injector = std::make_unique<platform::InputInjector>(*stage, platform::InputInjector::Source::Mouse);
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        lib = Code::Core::libreria();
        ASSERT_NE(lib, nullptr);
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("puppets")));
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("scene")));
    }
    void TearDown() override
    {
        stage->removeChildren();
        clearCaches();
        core.reset();
        CoreTestEnv::TearDown();
    }
    static void clearCaches()
    {
        Components::IconPuppet::cacheIcone().clear();
        Components::IconScena::cacheIcone().clear();
        Components::IconObject::cacheIcone().clear();
        Components::IconBackground::cacheIcone().clear();
    }

    // A built-in puppet whose icon is one of the shipped ones.
    static std::shared_ptr<Code::InfoPuppet> builtInPuppet(const QString& name = QStringLiteral("boy"))
    {
        auto p = std::make_shared<Code::InfoPuppet>();
        p->nome = name;
        p->className = QStringLiteral("puppet_") + name;
        p->fileMiniatura = QStringLiteral("assets/puppets/%1_icon.png").arg(name);
        return p;
    }
    // A custom puppet whose icon file in storage "puppets" is `icon`.
    static std::shared_ptr<Code::InfoPuppet> customPuppet(const QString& icon)
    {
        auto p = builtInPuppet();
        p->setCustom(true);
        p->guid = Code::Core::CreateGuid();
        p->fileMiniatura = icon;
        return p;
    }

    enum class FileKind { Picture, Missing, Truncated, NotAPicture };
    // Writes a storage file of that kind (nothing for Missing).
    static void writeThumbnail(const QString& storageRelative, FileKind kind, QRgb colour = 0xFF3366CC,
                               QSize size = {40, 30}, const char* format = "PNG")
    {
        const QString path = platform::AppPaths::inStorage(storageRelative);
        QFile::remove(path);
        if (kind == FileKind::Missing) return;
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        if (kind == FileKind::NotAPicture) {
            bytes = "this is not a picture";
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format);
            if (kind == FileKind::Truncated) bytes.truncate(bytes.size() / 3);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A gallery record with its thumbnail in storage "scene".
    std::shared_ptr<Code::InfoScena> savedScene(int n, FileKind kind = FileKind::Picture, QRgb colour = 0xFF3366CC)
    {
        auto s = std::make_shared<Code::InfoScena>();
        s->custom = true;
        s->guid = QStringLiteral("5CE7E000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0'));
        s->file = s->guid + QStringLiteral(".xml");
        s->fileMiniatura = s->guid + QStringLiteral("_icon.jpg");
        writeThumbnail(QStringLiteral("scene/") + s->fileMiniatura, kind, colour, {60, 45}, "JPG");
        return s;
    }

    // Runs frames until `done` holds (bounded); false when it never did.
    template <class Pred>
    bool runUntil(Pred done, int maxFrames = 400)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt().advanceFrames(1);
        }
        return done();
    }

    // The centre of a node on the stage.
    static QPointF centreOf(const platform::DisplayObject& node) { return node.getRect(nullptr).center(); }
    void doubleTap(QPointF p)
    {
        injector->tap(p, 30);
        rt().advanceTime(60);
        injector->tap(p, 30);
    }

    platform::StagePtr stage;
    std::unique_ptr<platform::InputInjector> injector;
    std::unique_ptr<Code::StageScreenHost> stageHost;
    Code::Libreria* lib = nullptr;
};
