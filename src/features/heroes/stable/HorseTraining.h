#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "data/records/Equipment.h"
#include "features/heroes/HeroBuildingWindow.h"
#include "features/heroes/stable/HorseRules.h"
#include "ui/AskAgain.h"
#include "ui/GameWidget.h"

class StableHorseItem;
class StableDialogTrainPanel;

/// One training slot: locked below its stable level, empty with a way to add a horse, or holding a horse with its
/// growth and a way to take it out again.
class StableDialogTrainSelectItem : public GameWidget {
public:
    /// Told when the player puts a horse in or takes it out.
    using Changed = std::function<void(StableDialogTrainSelectItem& item)>;

    explicit StableDialogTrainSelectItem(StableDialogTrainPanel& panel);

    void setChangedCallback(Changed changed) { onChanged_ = std::move(changed); }
    void resetView(bool unlocked);
    void setUnlockLevel(int level);
    void setClickEnabled(bool enabled);
    /// Shows the horse without telling the panel.
    void prepareShow(const MemUserArmorInfo& horse);
    /// The horse the player chose.
    void onHorseSelected(const MemUserArmorInfo& horse);
    void showImmediateTrainAnimation();
    const MemUserArmorInfo& horse() const { return horse_; }
    bool isUnlocked();

protected:
    void bind() override;

private:
    void refreshDetail();
    void showSelectDialog();
    void selectOrRemove();

    StableDialogTrainPanel& panel_;
    MemUserArmorInfo horse_;
    StableHorseItem* icon_ = nullptr;
    Changed onChanged_;
    bool selected_ = false;
    bool clickEnabled_ = false;
};

/// The stable's tab of training: two slots opened by the stable's level, a timed training a few times a day, or
/// training at once for premium gold. The horses in the slots are remembered for each city.
class StableDialogTrainPanel : public HeroTabPanel {
public:
    StableDialogTrainPanel() : HeroTabPanel("KarthaneUI/stable_dialog_horse_train_panel.json") {}

    void prepareShow(int buildingId) override;
    /// The horses in the slots, to be left out of a choice.
    std::set<int> getHorseAids() const;
    const std::array<StableDialogTrainSelectItem*, horseRules::kSlots>& slots() const { return items_; }
    const std::vector<int>& trainable() const { return trainable_; }

protected:
    void bind() override;

private:
    void resetTrainSelectItems();
    void refreshAll();
    void refresh();
    void fillSlots(bool clickable);
    void refreshTrainBtns();
    void saveLocalTrainItemAids();
    horseRules::SlotAids getLocalTrainAids() const;
    /// The first look at a training counts from the clock's whole second, each tick after it from the exact time.
    void showQueue(bool tick);
    void onTrainItemDataChanged(StableDialogTrainSelectItem& item);
    void startTraining();
    void trainAtOnce();
    int slotOf(const StableDialogTrainSelectItem& item) const;

    int cityId_ = 0;
    int stableLevel_ = 0;
    std::array<StableDialogTrainSelectItem*, horseRules::kSlots> items_{};
    horseRules::SlotAids aids_{-1, -1};
    int unlocked_ = 0;
    int trainTimes_ = 0;
    int maxTrainTimes_ = 0;
    std::vector<MemHorseQueue> queues_;
    std::vector<int> trainable_;
    AskAgain askAgain_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
