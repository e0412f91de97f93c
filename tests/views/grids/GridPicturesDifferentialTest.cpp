// The grids against the truth: seeded random walks through the pickers and
// the gallery of the real app (opening each from the main menu, scrolling by
// drag and wheel, selecting, deleting own photos, custom puppets and scenes,
// choosing, opening scenes and making new ones in either orientation, saving
// again, leaving by the close button or the back key), and after every step
// each cell in view shows its thumbnail exactly as a fresh decode of the
// file for the cell's size now gives it, and its frame as its frame clip
// drawn afresh for that size (harness::checkShownCells: the same pixels,
// drawn one to one inside the card, and the frame showing them).
//
// The only tolerance: where a cell's whole-unit place falls between screen
// pixels, the frame's picture is matched at the nearest whole pixel (within
// one); its pixels must then be exact.
//
// Fixed seeds run in CI. VORLANI_GRID_WALK_SEED (a number, or "random") and
// VORLANI_GRID_WALK_STEPS run another walk (scripts/walk-grids.sh runs
// random ones for a while), VORLANI_GRID_WALK_TRACE prints each step; a
// failing walk prints its seed and the shortest sequence of its steps found
// to fail too.
#include "GridWalkTestEnv.h"
#include "harness/GridCellReference.h"

#include <QRandomGenerator>
#include <QStringList>
#include <iostream>
#include <typeinfo>

namespace {

enum class Act {
    OpenPuppets,
    OpenBackgrounds,
    OpenObjects,
    OpenGallery,
    Scroll,
    Wheel,
    Select,
    Delete,
    Choose,
    NewScene,
    Close
};

// One user action; `a` and `b` (0 to 1) choose among what the screen offers
// when it is taken, so a walk with steps left out still makes sense.
struct Step {
    Act act;
    double a, b;
};

const char* nameOf(Act act)
{
    static const char* names[] = {"open puppets", "open backgrounds", "open objects", "open gallery", "scroll", "wheel",
                                  "select",       "delete",           "choose",       "new scene",    "close"};
    return names[static_cast<int>(act)];
}

QString describe(const std::vector<Step>& steps)
{
    QStringList lines;
    for (std::size_t i = 0; i < steps.size(); ++i)
        lines << QStringLiteral("  %1. %2 (%3, %4)")
                     .arg(i + 1)
                     .arg(QString::fromLatin1(nameOf(steps[i].act)))
                     .arg(steps[i].a, 0, 'f', 3)
                     .arg(steps[i].b, 0, 'f', 3);
    return lines.join(QLatin1Char('\n'));
}

quint64 seedFromEnvironment(quint64 fallback)
{
    const QByteArray given = qgetenv("VORLANI_GRID_WALK_SEED");
    if (given.isEmpty()) return fallback;
    if (given == "random") return QRandomGenerator::system()->generate64();
    return given.toULongLong();
}

int stepsFromEnvironment(int fallback)
{
    const int given = qEnvironmentVariableIntValue("VORLANI_GRID_WALK_STEPS");
    return given > 0 ? given : fallback;
}

}  // namespace

class GridPicturesDifferentialTest : public GridWalkTestEnv {
protected:
    // What a user may do where the walk stands now.
    Step pick(QRandomGenerator& random) const
    {
        const double a = random.generateDouble(), b = random.generateDouble();
        if (!topGrid()) {
            static const Act opens[] = {Act::OpenPuppets, Act::OpenBackgrounds, Act::OpenObjects, Act::OpenGallery,
                                        Act::OpenGallery};
            return {opens[random.bounded(5)], a, b};
        }
        const int r = static_cast<int>(random.bounded(100));
        const Act act = r < 30   ? Act::Scroll
                        : r < 38 ? Act::Wheel
                        : r < 48 ? Act::Select
                        : r < 63 ? Act::Delete
                        : r < 78 ? Act::Choose
                        : r < 84 ? Act::NewScene
                                 : Act::Close;
        return {act, a, b};
    }

    static bool deletable(const Components::IconCell& cell)
    {
        if (auto* p = dynamic_cast<const Components::IconPuppet*>(&cell)) return p->infoPuppet()->custom();
        if (auto* b = dynamic_cast<const Components::IconBackground*>(&cell)) return b->infoBackground()->custom;
        return dynamic_cast<const Components::IconScena*>(&cell) != nullptr;
    }
    Components::IconCellPtr cellAt(const TopGrid& top, double a, bool onlyDeletable = false) const
    {
        std::vector<Components::IconCellPtr> cells = cellsInView(top);
        if (onlyDeletable) std::erase_if(cells, [](const auto& c) { return !deletable(*c); });
        if (cells.empty()) return nullptr;
        return cells[std::min(cells.size() - 1, static_cast<std::size_t>(a * cells.size()))];
    }

    // Takes the step as a user would; false when the screen offers nothing for it.
    bool take(const Step& s)
    {
        pause();
        const TopGrid top = topGrid();
        switch (s.act) {
        case Act::OpenPuppets: return !top && useMainMenu(Components::MenuMain::BT_ADD_PUPPET);
        case Act::OpenBackgrounds: return !top && useMainMenu(Components::MenuMain::BT_CHANGE_BACKGROUND);
        case Act::OpenObjects: return !top && useMainMenu(Components::MenuMain::BT_ADD_OBJECT);
        case Act::OpenGallery: {
            if (top || !useMainMenu(Components::MenuMain::BT_SAVE)) return false;
            rt().advanceFrames(1);
            // A changed scene already in the gallery asks first: yes saves it
            // again, duplicate saves a copy, no leaves the file as it is.
            if (openBox()) {
                const int button = s.b < 0.5 ? 0 : s.b < 0.8 ? 2 : 1;
                if (answer(button) && button == 0) ++seen.resaves;
            }
            return true;
        }
        case Act::Scroll: {
            if (!top) return false;
            const QRectF box = viewBox(top);
            const QPointF from(box.left() + box.width() * (0.1 + 0.8 * s.b), box.center().y());
            mouse->drag(from, from + QPointF(0, (s.a - 0.5) * box.height() * 1.6), 8, 16);
            return true;
        }
        case Act::Wheel: {
            if (!top) return false;
            mouse->wheel(viewBox(top).center(), static_cast<int>((s.a - 0.5) * 8) * 120);
            return true;
        }
        case Act::Select: {
            const auto cell = top ? cellAt(top, s.a) : nullptr;
            if (!cell) return false;
            tap(centre(*cell));
            return true;
        }
        case Act::Delete: {
            const auto cell = top ? cellAt(top, s.a, true) : nullptr;
            if (!cell) return false;
            tap(centre(*cell));
            pause();
            const platform::DisplayObject* button = nullptr;
            if (auto* v = dynamic_cast<views::PuppetSelectorView*>(top.screen)) button = v->btDelete().get();
            if (auto* v = dynamic_cast<views::BackgroundSelectorView*>(top.screen)) button = v->btDelete().get();
            if (auto* v = dynamic_cast<views::SceneManagerView*>(top.screen)) button = v->btDelete().get();
            if (!button) return false;
            tap(centre(*button));
            if (!answer(0)) return false;
            ++seen.deletes;
            return true;
        }
        case Act::Choose: {
            const auto cell = top ? cellAt(top, s.a) : nullptr;
            if (!cell) return false;
            if (dynamic_cast<views::ObjectSelectorView*>(top.screen)) tap(centre(*cell));
            else doubleTap(centre(*cell));
            return true;
        }
        case Act::NewScene: {
            auto* gallery = dynamic_cast<views::SceneManagerView*>(top.screen);
            if (!gallery) return false;
            tap(centre(s.a < 0.5 ? *gallery->btNewSceneVertical() : *gallery->btNewSceneHoriz()));
            return true;
        }
        case Act::Close:
            if (!top) return false;
            if (s.b < 0.5) tap(centre(*top.screen->btClose()));
            else mouse->backKey();
            return true;
        }
        return false;
    }

    // The grid on top against the truth; empty when it holds.
    QString check()
    {
        const TopGrid top = topGrid();
        if (!top) return {};
        const auto result = harness::checkShownCells(*top.grid, top.screen->scrollerBox(), *stage);
        if (!top.grid->cells().empty() && result.shownCells == 0)
            return QStringLiteral("a grid of %1 cells shows none").arg(top.grid->cells().size());
        return result.failures;
    }

    // Takes the `given` steps, then (with `random`) new ones, `count` in all,
    // and returns the first failure, with `taken` holding the steps up to it.
    QString walk(const std::vector<Step>& given, QRandomGenerator* random, int count, std::vector<Step>& taken)
    {
        taken.clear();
        for (int i = 0; i < count; ++i) {
            if (i >= static_cast<int>(given.size()) && !random) break;
            const Step s = i < static_cast<int>(given.size()) ? given[i] : pick(*random);
            taken.push_back(s);
            const bool landscape = stage->stageWidth() > stage->stageHeight();
            const bool did = take(s);
            const bool rested = rest();
            seen.turns += landscape != (stage->stageWidth() > stage->stageHeight()) ? 1 : 0;
            seen.scrolls += did && (s.act == Act::Scroll || s.act == Act::Wheel) ? 1 : 0;
            if (tracing)
                std::cerr << i + 1 << ". " << nameOf(s.act) << (did ? "" : " (nothing to do)") << ", then "
                          << typeid(*navigator->activeView()).name() << std::endl;
            if (!rested) return QStringLiteral("the app never came to rest");
            if (QString why = check(); !why.isEmpty()) return why;
            if (topGrid()) ++checks;
        }
        return {};
    }

    // Leaves out runs of steps, halving their length, while the walk still
    // fails (each try a fresh run of the app, at most `budget` of them).
    std::vector<Step> shorten(std::vector<Step> failing, int budget = 40)
    {
        for (std::size_t run = std::max<std::size_t>(1, failing.size() / 2); budget > 0;
             run = std::max<std::size_t>(1, run / 2)) {
            for (std::size_t start = 0; start < failing.size() && budget > 0; --budget) {
                std::vector<Step> candidate = failing;
                const auto from = candidate.begin() + static_cast<std::ptrdiff_t>(start);
                candidate.erase(from, from + static_cast<std::ptrdiff_t>(std::min(run, candidate.size() - start)));
                restart();
                std::vector<Step> taken;
                if (!walk(candidate, nullptr, static_cast<int>(candidate.size()), taken).isEmpty()) failing = taken;
                else start += run;
            }
            if (run == 1) break;
        }
        return failing;
    }

    void walkFromSeed(quint64 fixedSeed, int fixedSteps)
    {
        const quint64 seed = seedFromEnvironment(fixedSeed);
        const int count = stepsFromEnvironment(fixedSteps);
        if (seed != fixedSeed) std::cout << "grid walk seed " << seed << ", " << count << " steps" << std::endl;
        QRandomGenerator random(seed);
        std::vector<Step> taken;
        const QString why = walk({}, &random, count, taken);
        if (why.isEmpty()) {
            EXPECT_GE(checks, count / 2) << "most steps end on a grid screen";
            if (seed != fixedSeed) return;
            // What the fixed walks are for: each of these happened, each followed by a check.
            EXPECT_GT(seen.scrolls, 0);
            EXPECT_GT(seen.turns, 0);
            EXPECT_GT(seen.deletes, 0);
            EXPECT_GT(seen.resaves, 0);
            return;
        }
        const std::vector<Step> shortest = shorten(taken);
        ADD_FAILURE() << "seed " << seed << ", step " << taken.size() << ": " << why.toStdString()
                      << "\nshortest failing walk found:\n"
                      << describe(shortest).toStdString();
    }

    int checks = 0;  // steps that ended on a grid screen and were checked
    struct {
        int scrolls = 0, turns = 0, deletes = 0, resaves = 0;
    } seen;
    const bool tracing = qEnvironmentVariableIsSet("VORLANI_GRID_WALK_TRACE");
};

TEST_P(GridPicturesDifferentialTest, EveryCellInViewShowsAFreshDecodeOfItsThumbnailAfterEachStep)
{
    walkFromSeed(GetParam().pixels.width() == 768 ? 26001 : 26002, 120);
}

INSTANTIATE_TEST_SUITE_P(Screens, GridPicturesDifferentialTest,
                         ::testing::Values(WalkScreen{{768, 1024}, 160}, WalkScreen{{1536, 2048}, 320}),
                         [](const auto& info) { return info.param.pixels.width() == 768 ? "Tablet" : "LargeTablet"; });
