// Benchmarks run with a QApplication on the offscreen platform. The
// peak-memory mode (MemoryMode.h) and the fresh-process child
// (FreshProcess.h) run instead when asked for.
#include "FreshProcess.h"
#include "MemoryMode.h"

#include "platform/MemoryPolicy.h"

#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv)
{
    platform::useMemoryPolicyForPictures();  // as the app does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto code = bench::runMemoryMode(argc, argv)) return *code;
    if (const auto code = bench::runFreshProcessMode(argc, argv)) return *code;
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
