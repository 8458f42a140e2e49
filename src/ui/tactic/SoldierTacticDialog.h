#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/tactic/TacticRules.h"

class TacticSoldierItem;

/// One entry of a choice's list.
class TacticComboItem : public GameWidget {
public:
    TacticComboItem()
        : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg_combobox_item.json") {}

    void prepareShow(tacticRules::ChooseType choose, int value, std::function<void(int)> chosen);
    void setSelected(bool selected);
    int value() const { return value_; }

protected:
    void bind() override;

private:
    int value_ = 0;
    std::function<void(int)> chosen_;
};

/// The closed face of a choice: what is chosen.
class TacticComboItemSelect : public GameWidget {
public:
    TacticComboItemSelect()
        : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg_combobox_select_item.json") {}

    void prepareShow(tacticRules::ChooseType choose, int value);
};

/// A drop-down of actions, targets or joining, whose list unrolls below its face.
class TacticCombo : public GameWidget {
public:
    TacticCombo() : GameWidget("KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg_combobox.json") {}

    /// `changed` hears every value that is chosen; `opening` closes the other lists first.
    void prepareShow(tacticRules::ChooseType choose, tacticRules::BattleType type, int sid,
                     std::function<void(int)> changed, std::function<void()> opening);
    void choose(int value);
    int value() const { return value_; }
    void showList();
    void hideList();
    bool isOpen() const { return open_; }
    void setChangeable(bool changeable);
    void setComboBright(bool bright);
    bool canOpen() const { return changeable_ && bright_; }
    const std::vector<TacticComboItem*>& items() const { return items_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    void toggle();
    void showArrow(const char* picture);
    void applyTouchable();

    tacticRules::ChooseType choose_ = tacticRules::ChooseType::Action;
    int value_ = 0;
    bool changeable_ = true;
    bool bright_ = true;
    bool open_ = false;
    float openHeight_ = 0;
    float itemHeight_ = 0;
    std::function<void(int)> changed_;
    std::function<void()> opening_;
    engine::Widget* list_ = nullptr;
    engine::Widget* holder_ = nullptr;
    TacticComboItemSelect* face_ = nullptr;
    std::vector<TacticComboItem*> items_;
};

/// Edits one kind's setting in one kind of battle. Confirming writes it into the tab's records and, when something
/// changed, stores the whole tactic on the server.
class SoldierTacticDialog : public BaseDialog {
public:
    SoldierTacticDialog();

    void setItem(const TacticSoldierItem& tile);
    TacticCombo* combo(tacticRules::ChooseType choose) const { return combos_[static_cast<int>(choose)]; }
    void hideAllComboList();

protected:
    void bind() override;

private:
    void onComboChanged(tacticRules::ChooseType choose, int value);
    void save();

    std::shared_ptr<tacticRules::Records> records_;
    tacticRules::BattleType type_ = tacticRules::BattleType::Deplunder;
    int sid_ = 0;
    tacticRules::Setting chosen_;
    TacticCombo* combos_[3] = {};
};
