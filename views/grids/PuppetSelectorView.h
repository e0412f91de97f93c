#pragma once
// The puppet picker: the puppet grid (Components::PuppetSelector) in the
// frame of the pickers, with Select, New puppet and Delete. A chosen puppet
// goes back as {infoPuppet}, New puppet as {createNewPuppet: true}; Close
// and the back key return nothing. Delete asks first (message 125) and is
// active only while a custom puppet is selected.
#include "Components/PuppetSelector.h"
#include "views/grids/PickerScreen.h"

namespace views {

class PuppetSelectorView : public PickerScreen {
public:
    static inline const QString BACKGROUND = QStringLiteral("flSfondoMarionette");
    static inline const QString FACE_SELECT = QStringLiteral("flButtonGridSelect");
    static inline const QString FACE_NEW_PUPPET = QStringLiteral("flButtonGridNewPuppet");
    static inline const QString FACE_DELETE = QStringLiteral("flButtonGridDelete");

    // The grid's scroll position at the last removal of the picker (0 = none).
    static double oldScrollPosition;

    explicit PuppetSelectorView(ScreenData data = {});
    ~PuppetSelectorView() override;

    Components::PuppetSelector& puppetSelector() { return *puppetSelector_; }
    bool DeleteAttivo() const { return deleteAttivo_; }
    const std::shared_ptr<Code::TastoManager>& btSelect() const { return btSelect_; }
    const std::shared_ptr<Code::TastoManager>& btNewPuppet() const { return btNewPuppet_; }
    const std::shared_ptr<Code::TastoManager>& btDelete() const { return btDelete_; }

    void Select();
    void NewPuppet();
    void Delete();

protected:
    void onActivate() override;
    void onRemoved() override;
    void layoutContent(const QSizeF& area) override;

private:
    void onSelectionChanged();
    void onLoadComplete();
    void deleteConfirmed(int answer);

    std::shared_ptr<Components::PuppetSelector> puppetSelector_;
    std::shared_ptr<Code::TastoManager> btSelect_, btNewPuppet_, btDelete_;
    bool deleteAttivo_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace views
