// The running editor against the truth: seeded random sequences of user
// actions through the window's input (support/EditorActions.h), checked
// after every step (support/DifferentialRun.h): the presented frame against
// the scene and stage drawn from scratch, presses against what is drawn,
// every save's thumbnail and its scene opened in the app started again.
//
// - FixedSeeds: 2 000 steps in all, half on a 768 x 1024 tablet, half on a
//   1536 x 2048 one (a tenth of that in the sanitizer build, whose code runs
//   many times slower).
// - RandomSeeds: runs only with VORLANI_EDITOR_FUZZ_SECONDS set
//   (scripts/fuzz-editor.sh): fresh random seeds for that long, both tablets
//   in turn; a failure is shrunk and printed as a line that Replay takes.
// - Replay: runs only with VORLANI_EDITOR_REPLAY set to such a line (and
//   VORLANI_EDITOR_SCREEN=768 or 1536).
#include "harness/DifferentialRun.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

namespace {

using harness::DifferentialOptions;
using harness::EditorActions;

struct Tablet {
    QSize screen;
    int density;
};
constexpr Tablet kSmall{{768, 1024}, 160};
constexpr Tablet kLarge{{1536, 2048}, 320};

#if defined(__SANITIZE_ADDRESS__)
constexpr int kStepsPerSeed = 25;
#else
constexpr int kStepsPerSeed = 250;
#endif

DifferentialOptions optionsFor(const Tablet& t)
{
    DifferentialOptions o;
    o.screen = t.screen;
    o.density = t.density;
    o.pictures = QStringLiteral(VORLANI_TEST_OUTPUT_DIR "/editor-differential");
    return o;
}

std::string report(const harness::StepFailure& f, const std::vector<harness::EditorAction>& actions)
{
    const int upTo = f.step < 0 ? 0 : f.step + 1;
    const std::vector<harness::EditorAction> run(actions.begin(), actions.begin() + upTo);
    return (f.describe() + QStringLiteral("\nthe steps up to it: ") + harness::describeSequence(run)).toStdString();
}

struct Seeded {
    Tablet tablet;
    std::uint64_t seed;
};
void PrintTo(const Seeded& s, std::ostream* os)
{
    *os << s.tablet.screen.width() << "x" << s.tablet.screen.height() << ", seed " << s.seed;
}

class EditorDifferentialFixedSeeds : public ::testing::TestWithParam<Seeded> {};

}  // namespace

TEST_P(EditorDifferentialFixedSeeds, EveryStepShowsSavesAndPicksWhatTheSceneHolds)
{
    const auto actions = EditorActions::sequence(GetParam().seed, kStepsPerSeed);
    const auto failure = harness::runDifferential(actions, optionsFor(GetParam().tablet));
    if (failure) FAIL() << "seed " << GetParam().seed << ", " << report(*failure, actions);
}

INSTANTIATE_TEST_SUITE_P(Tablets, EditorDifferentialFixedSeeds,
                         ::testing::Values(Seeded{kSmall, 101}, Seeded{kSmall, 102}, Seeded{kSmall, 103},
                                           Seeded{kSmall, 104}, Seeded{kLarge, 201}, Seeded{kLarge, 202},
                                           Seeded{kLarge, 203}, Seeded{kLarge, 204}),
                         [](const ::testing::TestParamInfo<Seeded>& info) {
                             return std::to_string(info.param.tablet.screen.width()) + "_seed" +
                                    std::to_string(info.param.seed);
                         });

TEST(EditorDifferential, RandomSeeds)
{
    const int seconds = qEnvironmentVariableIntValue("VORLANI_EDITOR_FUZZ_SECONDS");
    if (seconds <= 0) GTEST_SKIP() << "set VORLANI_EDITOR_FUZZ_SECONDS (scripts/fuzz-editor.sh)";
    const int steps = qEnvironmentVariableIsSet("VORLANI_EDITOR_FUZZ_STEPS")
                          ? qEnvironmentVariableIntValue("VORLANI_EDITOR_FUZZ_STEPS")
                          : 300;
    std::random_device entropy;
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; clock.elapsed() < seconds * 1000LL; ++run) {
        const Tablet& tablet = run % 2 == 0 ? kSmall : kLarge;
        const std::uint64_t seed = (std::uint64_t(entropy()) << 32) | entropy();
        std::printf("run %d: seed %llu on %dx%d, %d steps\n", run, static_cast<unsigned long long>(seed),
                    tablet.screen.width(), tablet.screen.height(), steps);
        std::fflush(stdout);
        const auto actions = EditorActions::sequence(seed, steps);
        const auto options = optionsFor(tablet);
        const auto failure = harness::runDifferential(actions, options);
        if (!failure) continue;
        std::printf("seed %llu fails: %s\nshrinking...\n", static_cast<unsigned long long>(seed),
                    qPrintable(failure->describe()));
        std::fflush(stdout);
        const auto shortest = harness::shrinkFailing(actions, options);
        const auto again = harness::runDifferential(shortest, options);
        FAIL() << "seed " << seed << " on " << tablet.screen.width() << "x" << tablet.screen.height()
               << "\nshortest failing sequence (" << shortest.size()
               << " steps): " << (again ? again->describe() : QStringLiteral("(passes when run alone)")).toStdString()
               << "\nVORLANI_EDITOR_SCREEN=" << tablet.screen.width() << " VORLANI_EDITOR_REPLAY=\""
               << harness::describeSequence(shortest).toStdString() << "\"";
    }
}

TEST(EditorDifferential, Replay)
{
    // A printed sequence, or a printed seed's whole session.
    const QString line = qEnvironmentVariable("VORLANI_EDITOR_REPLAY");
    const QString seed = qEnvironmentVariable("VORLANI_EDITOR_SEED");
    if (line.isEmpty() && seed.isEmpty())
        GTEST_SKIP() << "set VORLANI_EDITOR_REPLAY to a printed sequence or VORLANI_EDITOR_SEED to a printed seed";
    const int steps = qEnvironmentVariableIsSet("VORLANI_EDITOR_FUZZ_STEPS")
                          ? qEnvironmentVariableIntValue("VORLANI_EDITOR_FUZZ_STEPS")
                          : 300;
    const auto actions = line.isEmpty() ? std::optional(EditorActions::sequence(seed.toULongLong(), steps))
                                        : harness::parseSequence(line);
    ASSERT_TRUE(actions) << "not a sequence of actions: " << line.toStdString();
    const Tablet& tablet = qEnvironmentVariableIntValue("VORLANI_EDITOR_SCREEN") == 1536 ? kLarge : kSmall;
    DifferentialOptions options = optionsFor(tablet);
    options.onStep = [](int i, const harness::EditorAction& a, const harness::ActionOutcome& out) {
        std::printf("%d %s%s %s\n", i, qPrintable(a.describe()), out.applied ? "" : " (did not apply)",
                    qPrintable(out.note));
    };
    const auto failure = harness::runDifferential(*actions, options);
    if (failure) FAIL() << report(*failure, *actions);
}
