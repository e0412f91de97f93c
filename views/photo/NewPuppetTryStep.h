#pragma once
// Step 6 of the custom-puppet editor: the test puppet fitted to the box in
// pose mode, so the user tries its limbs; the pose it had on entry (kept by
// Next from step 5, given back by Back); and the save, which writes the
// puppet's files and leaves its record ready for the editor screen.
#include <memory>
#include <optional>
#include <vector>

namespace views {

class NewPuppetView;

class NewPuppetTryStep {
public:
    explicit NewPuppetTryStep(NewPuppetView& view);

    void enter();
    // Next from step 5 keeps the pose; Back from this step puts it back.
    void rememberPose();
    void restorePose();
    // Writes the puppet's files; false, with a message to the user and
    // nothing left behind, when they could not be written.
    bool save();

    const std::optional<std::vector<double>>& savedPuppetPosition() const { return savedPuppetPosition_; }

private:
    NewPuppetView& view_;
    std::optional<std::vector<double>> savedPuppetPosition_;
};

}  // namespace views
