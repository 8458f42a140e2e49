#pragma once

#include <functional>
#include <set>
#include <vector>

#include "data/records/Equipment.h"
#include "ui/dialog/BaseDialog.h"

class StableHorseItem;
namespace engine {
class ScrollView;
}

/// The player's free horses in a grid, and the one the player picks, handed to the caller: a horse for a training
/// slot, or the horse that another of its colour is to be fed with.
class StableSelectHorseDialog : public BaseDialog {
public:
    using Chosen = std::function<void(const MemUserArmorInfo& horse)>;

    StableSelectHorseDialog();

    void setHorseSelectedCallback(Chosen callback) { onChosen_ = std::move(callback); }
    /// Leaves those horses out; `reverse` lists the newest first.
    void prepareShow(std::set<int> leftOut, bool reverse);
    /// Only horses of the colour `colour`, the horse `aid` itself left out, the newest first.
    void prepareShowEvolveStuff(int aid, int colour);
    const std::vector<StableHorseItem*>& cells() const { return cells_; }
    const std::vector<MemUserArmorInfo>& horses() const { return horses_; }

protected:
    void bind() override;

private:
    void show(const std::vector<MemUserArmorInfo>& horses);
    void clickOnHorse(StableHorseItem& item);
    void choose();

    std::vector<MemUserArmorInfo> horses_;
    std::set<int> leftOut_;
    int filterAid_ = -1;
    int filterColour_ = -1;
    bool reverse_ = false;
    engine::ScrollView* grid_ = nullptr;
    std::vector<StableHorseItem*> cells_;
    StableHorseItem* selected_ = nullptr;
    Chosen onChosen_;
};

/// What the choice of a horse to feed to another means; all of it is in its layout.
class StableSelectHorseInfoDialog : public BaseDialog {
public:
    StableSelectHorseInfoDialog();

    void prepareShow() {}

protected:
    void bind() override;
};

/// Evolves a horse grown to its cap by feeding it another of its colour: the horse, the one to feed it, and the names
/// before and after.
class StableEvolveHorseDialog : public BaseDialog {
public:
    StableEvolveHorseDialog();

    void prepareShow(const MemUserArmorInfo& horse);
    /// The horse to feed it with, as the choice hands it over.
    void onHorseSelected(const MemUserArmorInfo& horse);

protected:
    void bind() override;

private:
    void refreshLabel();
    void showSelectHorseDialog();
    void confirm();

    MemUserArmorInfo origin_;
    MemUserArmorInfo material_;
    StableHorseItem* originItem_ = nullptr;
    StableHorseItem* materialItem_ = nullptr;
};
