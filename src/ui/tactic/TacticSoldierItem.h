#pragma once

#include <memory>
#include <string>

#include "ui/GameWidget.h"
#include "ui/tactic/TacticRules.h"
#include "ui/widgets/troops/ArmyAvatar.h"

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
