#pragma once

#include <memory>
#include <vector>

#include "features/troops/school/TacticRules.h"
#include "ui/ArmyAvatar.h"
#include "ui/GameWidget.h"

class TacticPanel;

/// The small picture of an action, or empty for a value that is none.
std::string tacticActionPicture(int action);

/// A section's heading in an overview.
class TacticDialogTitleItem : public GameWidget {
public:
    TacticDialogTitleItem() : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_title_item.json") {}

    void prepareShow(const std::string& text) { setText("img_back/lbl_title", text); }
};

/// One kind's setting in one kind of battle: its picture, greyed while it stays out, its action and its target. It
/// reads the tab's records again every second, and a tap opens its editor.
class TacticSoldierItem : public GameWidget {
public:
    TacticSoldierItem() : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_item.json") {}

    void prepareShow(std::shared_ptr<tacticRules::Records> records, tacticRules::BattleType type, int sid);
    void refresh();
    tacticRules::BattleType battleType() const { return type_; }
    int sid() const { return sid_; }
    bool isGrey() const { return grey_; }
    const std::shared_ptr<tacticRules::Records>& records() const { return records_; }

protected:
    void bind() override;

private:
    void show(const tacticRules::Setting& setting);

    std::shared_ptr<tacticRules::Records> records_;
    tacticRules::BattleType type_ = tacticRules::BattleType::Deplunder;
    int sid_ = 0;
    bool grey_ = false;
    ArmyAvatar* avatar_ = nullptr;
};

/// The overview of one kind of battle, slid over the tactics tab: its switches and a tile per kind in sections.
class TacticDialog : public GameWidget {
public:
    TacticDialog() : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg.json") {}

    void prepareShow(TacticPanel& tab, tacticRules::TacticType type);
    const std::vector<TacticSoldierItem*>& tiles() const { return tiles_; }
    void slideOut();

protected:
    void bind() override;

private:
    void addSwitches(TacticPanel& tab, tacticRules::TacticType type);
    void addSections(tacticRules::TacticType type);
    void addTitle(const char* key, float y);
    void addTile(tacticRules::BattleType type, int sid, int index, float firstRowY);
    void cull();

    std::shared_ptr<tacticRules::Records> records_;
    engine::Widget* tabBack_ = nullptr;
    std::vector<engine::Widget*> scrolled_;
    std::vector<TacticSoldierItem*> tiles_;
};
