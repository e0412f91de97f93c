#pragma once
// Random user actions on the running app (LiveEditor), sent through the
// window's real input: what a user does with the editor, its menus, the
// pickers and the gallery. Reusable by any test that drives the editor for
// long (the differential test, soak tests).
//
// An action is a kind and a few numbers in [0, 1) that it reads against the
// app as it stands when it runs (which item, which cell, how far, how long),
// so any part of a sequence is itself a sequence: that is what lets a
// failing sequence be shrunk. An action that cannot apply now (no item to
// tap, no puppet to pose) does what it can to become possible first (selects
// an item, opens pose mode) and otherwise sends nothing.
#include <QImage>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace harness {

class LiveEditor;

struct EditorAction {
    enum class Kind {
        AddPuppet,
        AddObject,
        AddBalloon,
        TapItem,
        TapEmpty,
        DragItem,
        PoseLimb,
        Flip,
        Turn,
        Zoom,
        Raise,
        Lower,
        ChangeVariant,
        TypeText,
        DragTail,
        DeleteByBin,
        DeleteByDrag,
        EditOn,
        EditOff,
        ChangeBackground,
        NewPortrait,
        NewLandscape,
        OpenFromGallery,
        Save,
        kCount
    };
    Kind kind = Kind::TapEmpty;
    std::array<double, 4> u{};

    // "Kind(u0, u1, u2, u3)"; `parse` reads it back (none for anything else).
    QString describe() const;
    static std::optional<EditorAction> parse(const QString& text);
    // Goes through the gallery (which saves a changed scene first).
    bool visitsGallery() const;
    static QString name(Kind kind);
};

// A sequence as one line of descriptions joined by "; ", and back (none when
// any part does not read).
QString describeSequence(const std::vector<EditorAction>& actions);
std::optional<std::vector<EditorAction>> parseSequence(const QString& text);

// What one action did.
struct ActionOutcome {
    bool applied = false;  // input was sent
    QString note;          // what it did, for the log of a sequence
    QString opened;        // the GUID of the saved scene it opened from the gallery
};

class EditorActions {
public:
    explicit EditorActions(LiveEditor& app) : app_(app) {}

    // Runs right before the click that opens the gallery, when the scene
    // stands as it will be saved.
    std::function<void()> beforeGallery;

    // A random action, kinds weighted as a user's session mixes them.
    static EditorAction random(std::mt19937_64& rng);
    // `count` actions from `seed`, the same for the same seed.
    static std::vector<EditorAction> sequence(std::uint64_t seed, int count);

    // Performs the action through the window's input and lets the app settle.
    ActionOutcome perform(const EditorAction& action);

    // Opens the saved scene `guid` from the gallery (the gallery's own way:
    // a double click on its cell); false when it is not listed or did not load.
    bool openSavedScene(const QString& guid);

    // Where things are (stage pixels) -------------------------------------
    // A point of the item's drawn shape where no item above it and no menu
    // covers it, nearest its middle; none when no such point is found.
    std::optional<QPointF> visiblePointOn(const platform::DisplayObject& item) const;
    // A point of the scene on no item and under no menu.
    std::optional<QPointF> emptyPoint(double u, double v) const;

private:
    ActionOutcome addFromMainMenu(const QString& item, const EditorAction& a);
    ActionOutcome goToGallery(const EditorAction& a);
    bool openMainMenuAndClick(const QString& item);
    bool answerMessageBox(int button);
    bool ensureSelection(double u, bool allowEdit = false);
    bool ensureEditOf(bool puppet, double u);
    bool clickItemMenuButton(int bottone);
    bool holdItemMenuButton(int bottone, int frames);
    std::optional<QPointF> itemMenuButtonCentre(int bottone) const;
    std::vector<std::shared_ptr<platform::DisplayObject>> items() const;
    std::shared_ptr<platform::DisplayObject> pick(const std::vector<std::shared_ptr<platform::DisplayObject>>& from,
                                                  double u) const;
    bool settle();
    bool inScene(QPointF p) const;

    LiveEditor& app_;
};

}  // namespace harness
