#pragma once

#include <vector>

#include "ui/widgets/tabs/BuildingTabPanel.h"

class EditText;
class SchoolFliedArmyItem;
namespace engine {
class ScrollView;
}

/// The school window's tab of soldiers: how many of each of the twelve kinds the city has, and a march from the city
/// to the typed coordinates or a favourite.
class ArmyPanel : public BuildingTabPanel {
public:
    ArmyPanel() : BuildingTabPanel("KarthaneUI/city_ground_dlg_army_pnl.json") {}

    void prepareShow(int buildingId) override;
    /// Fills the two inputs with the tile's coordinates, which become the target.
    void setTarget(int tileId);
    int targetTile() const;
    const std::vector<SchoolFliedArmyItem*>& cells() const { return cells_; }

protected:
    void bind() override;

private:
    void refresh();
    EditText* addInput(const char* holder, float fontSize, int& target);
    /// Opens the input's keyboard, once the inputs have scrolled into view.
    void openKeyboard(EditText* input);
    void startMarch(int order);

    int buildingId_ = 0;
    int targetX_ = 0;
    int targetY_ = 0;
    engine::ScrollView* scroll_ = nullptr;
    EditText* inputX_ = nullptr;
    EditText* inputY_ = nullptr;
    std::vector<SchoolFliedArmyItem*> cells_;
};
