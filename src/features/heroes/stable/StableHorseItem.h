#pragma once

#include <functional>

#include "data/records/Equipment.h"
#include "ui/GameWidget.h"

namespace engine {
class SkeletonNode;
}

/// A horse wherever the stable draws one: its picture and colour frame, the mark of a hero riding it and, once the
/// stable's extended form is on, its quality, growth, training and evolve marks and the mark of a new horse.
class StableHorseItem : public GameWidget {
public:
    using ClickCallback = std::function<void(StableHorseItem& item, const MemUserArmorInfo& horse)>;

    StableHorseItem();

    void prepareShow(const MemUserArmorInfo& horse, bool owned);
    /// An empty slot that invites a horse.
    void setStatePreForAdd();
    /// An empty cell of a grid.
    void setCommonBackGround();
    void removeIcon();
    void setBorderColor(int colour);
    void setEquipIconEnable(bool enabled);
    void removeEquipIcon() { setEquipIconEnable(false); }
    void setItemSize(float size);
    void showNewIcon();
    void setClickCallback(ClickCallback callback) { onClick_ = std::move(callback); }
    const MemUserArmorInfo& getHorseInfo() const { return horse_; }
    bool hasClickCallback() const { return static_cast<bool>(onClick_); }
    /// The short flourish of a horse trained at once.
    void showImmediateTrainAnimation();

    /// Opens the horse's detail, with the take-off button when the horse is the player's and a hero rides it.
    static void defaultClickCallback(StableHorseItem& item, const MemUserArmorInfo& horse);

protected:
    void bind() override;

private:
    void refreshNewUI();
    void hideNewUI();
    void tapped();

    MemUserArmorInfo horse_;
    ClickCallback onClick_;
    engine::SkeletonNode* flourish_ = nullptr;
    bool extended_ = false;
    bool owned_ = false;
    bool markEnabled_ = true;
};
