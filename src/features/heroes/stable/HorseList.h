#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "features/heroes/HeroBuildingWindow.h"
#include "ui/GameWidget.h"

class StableHorseItem;
namespace engine {
class ScrollView;
class SkeletonNode;
}  // namespace engine

/// The flourish over the whole screen when a horse evolves: its picture before and after, in their frames.
class StableEvolveAnimationPanel : public GameWidget {
public:
    void setHorse(int colour, const std::string& imageBefore, const std::string& imageAfter);
    void showAnimation();

protected:
    void bind() override;

private:
    engine::Layout* veil_ = nullptr;
    engine::SkeletonNode* flourish_ = nullptr;
};

/// The stable's tab of horses: every horse of the player in a grid of four columns, the new ones marked.
class StableHorseInfoPanel : public HeroTabPanel {
public:
    StableHorseInfoPanel() : HeroTabPanel("KarthaneUI/stable_dialog_horse_info_panel.json") {}

    void prepareShow(int buildingId) override;
    const std::vector<StableHorseItem*>& cells() const { return cells_; }

protected:
    void bind() override;

private:
    void show(const std::vector<MemUserArmorInfo>& horses);
    void markNew(std::set<int> aids);

    engine::ScrollView* grid_ = nullptr;
    std::vector<StableHorseItem*> cells_;
    std::set<int> newAids_;
    bool marking_ = false;
    StableEvolveAnimationPanel* evolving_ = nullptr;
};
