#pragma once
// For the scene benchmarks: a started Core on the 1536 x 2048 pixel tablet
// (1152 x 1536 units), a fresh storage folder, the shipped assets, an empty
// catalogue and an empty scene without item factories.
#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "harness/FixedScreenHost.h"
#include "harness/GlobalStateReset.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"

#include <QTemporaryDir>
#include <memory>

struct BenchTablet {
    BenchTablet()
    {
        platform::Runtime::instance().reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(storage.filePath(QStringLiteral("storage")));
        harness::resetCoreRunState();
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        core = std::make_unique<Code::Core>(host, hooks);
        platform::Runtime::instance().advanceFrames(1);
        scena = std::make_shared<Code::Scena>();
    }
    ~BenchTablet()
    {
        scena.reset();
        core.reset();
        harness::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
    BenchTablet(const BenchTablet&) = delete;
    BenchTablet& operator=(const BenchTablet&) = delete;

    QTemporaryDir storage;
    Code::FixedScreenHost host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<Code::Scena> scena;
};
