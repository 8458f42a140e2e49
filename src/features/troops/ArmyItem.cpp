/*
 * Fills one row of the draft tab and passes a tap on it to the draft panel, which shows the kind's
 * detail. The tap handler reads the kind id and the wall flag when it runs, so a row that
 * prepareShow has filled anew opens its new kind.
 */
#include "features/troops/ArmyItem.h"

#include "data/stores/KindStore.h"
#include "features/troops/DraftPanel.h"
#include "ui/DraftingWindow.h"
#include "ui/ResourceUtil.h"

using namespace engine;

namespace {

constexpr Vec2 kAvatarPlace{5, 6};
constexpr int kAvatarZ = 2;

}  // namespace

std::string armyName(const MemBarrackArmy& army, bool wall) {
    if (!wall) return army.sname;
    const MemDefenceInfo* defence = kindStore().getDefenceInfo(army.sid);
    // A defence id that the tables lack falls back to the name in the record.
    return defence ? defence->name : army.sname;
}

void ArmyItem::bind() {
    avatar_ = require<ArmyAvatar>();
    avatar_->setPosition(kAvatarPlace);
    child("pnl_avatar")->addChild(avatar_, kAvatarZ);
    const auto showDetail = [this] {
        if (DraftingWindow* window = draftingWindow(wall_)) {
            // With another tab in front the cast gives null and the tap does nothing.
            if (auto* panel = dynamic_cast<DraftPanel*>(window->currentTab())) panel->showArmyDetail(sid_);
        }
    };
    setTouchEnabled(true);
    setTapListener(showDetail);
    onTap("img_check_lock", showDetail);
}

void ArmyItem::prepareShow(const MemBarrackArmy& army, bool wall) {
    sid_ = army.sid;
    wall_ = wall;
    setText("lbl_name", armyName(army, wall));
    setText("img_count_back/lbl_own_count", std::to_string(army.count));
    setText("txt_intro", army.description);
    avatar_->prepareShow(army, wall);
}
