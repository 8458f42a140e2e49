/*
 * Shows one setting as a tile and keeps it current by reading the shared records again on a timer.
 * A tap hands the tile itself to a new editor, which takes the records, the battle type and the
 * kind from it; what the editor saves there appears at the tile's next refresh. Until
 * prepareShow() supplies the records, refresh() does nothing.
 */
#include "ui/tactic/TacticSoldierItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/ViewController.h"
#include "ui/tactic/SoldierTacticDialog.h"

using namespace engine;
using namespace tacticRules;

namespace {

constexpr float kRefreshSeconds = 1;
constexpr Color3 kGrey{110, 110, 110};

std::string targetPicture(int target) {
    if (target >= 1 && target <= kSoldierTypeCount)
        return fmt::format("KarthaneUI/battlecontrol_ui/soldier_gold_icon_big_{}.png", target);
    if (target == kTargetDefence) return "KarthaneUI/battlecontrol_ui/defence_gold_icon_big_3.png";
    if (target == kTargetWall) return "KarthaneUI/battlecontrol_ui/defence_gold_icon_big_wall.png";
    return {};
}

}  // namespace

std::string tacticActionPicture(int action) {
    switch (action) {
        case kAdvance: return "KarthaneUI/school_ui/school_ui_tantic_action_forward_small.png";
        case kHold: return "KarthaneUI/school_ui/school_ui_tantic_action_defence_small.png";
        case kFallBack: return "KarthaneUI/school_ui/school_ui_tantic_action_back_small.png";
        default: return {};
    }
}

// A tile.

void TacticSoldierItem::bind() {
    avatar_ = require<ArmyAvatar>();
    Widget* holder = child("pnl_avatar");
    // Fits the avatar to the holder's width: 120 wide in a holder of 90 gives 0.75. The lower
    // bound of 1 keeps an avatar without width from dividing by zero.
    avatar_->setScale(holder->size().width / std::max(1.0f, avatar_->size().width));
    holder->addChild(avatar_);
    setShown("img_prop_back/img_jion_back", false);
    setTapListener([this] {
        if (auto* editor = engine::create<SoldierTacticDialog>()) {
            editor->setItem(*this);
            ViewController::getInstance().showDialog(editor);
        }
    });
    schedule("refresh", kRefreshSeconds, [this] { refresh(); });
}

void TacticSoldierItem::prepareShow(std::shared_ptr<Records> records, BattleType type, int sid) {
    records_ = std::move(records);
    type_ = type;
    sid_ = sid;
    avatar_->prepareShow(sid, false, type == BattleType::Defence);
    refresh();
}

void TacticSoldierItem::refresh() {
    if (!records_) return;
    // With no entry for the kind the tile keeps its last pictures.
    if (const std::optional<Setting> setting = settingOf(*records_, type_, sid_)) show(*setting);
}

void TacticSoldierItem::show(const Setting& setting) {
    if (const std::string picture = tacticActionPicture(setting.action); !picture.empty())
        setImage("img_prop_back/img_action_back/img_action", picture);
    if (const std::string picture = targetPicture(setting.target); !picture.empty())
        setImage("img_prop_back/img_target_back/img_target", picture);
    // An empty join equals neither number, so a setting without one leaves the colour as it is.
    if (setting.join == 0 || setting.join == 1) {
        grey_ = setting.join == 0;
        avatar_->setColor(grey_ ? kGrey : kWhite);
    }
}
