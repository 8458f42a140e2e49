#pragma once

#include <string>
#include <vector>

#include "data/records/Building.h"
#include "engine/widgets/ScrollView.h"
#include "ui/dialog/BaseDialog.h"

/// One level of the table: its number and what it gives, on its stripe.
class LevelDetailItem : public GameWidget {
public:
    LevelDetailItem() : GameWidget("KarthaneUI/building_level_detail_item.json") {}

    void prepareShow(int background, int row, const std::string& text);
    float getTotalHeight() const { return size().height; }
};

/// What each level of a building kind or a technology gives, with the current level marked. The tower's table has a
/// title of its own and the short texts.
class LevelDetailDialog : public BaseDialog {
public:
    enum class Of { Building, Technology, Tower };

    LevelDetailDialog();

    void prepareShow(int id, int level, Of of);
    const std::vector<MemBuildingLevel>& levels() const { return levels_; }

    void onShowDidEnd() override;

protected:
    void bind() override;

private:
    void freshPanel();

    int id_ = 0;
    int level_ = 0;
    Of of_ = Of::Building;
    std::vector<MemBuildingLevel> levels_;
    engine::ScrollView* rows_ = nullptr;
};
