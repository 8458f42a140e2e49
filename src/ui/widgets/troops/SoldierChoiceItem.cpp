/*
 * Joins an avatar, some labels and a `ChoiceRow` into one row for a soldier kind. `bind` builds
 * the avatar and wires the row once; `prepareShow` then fills them for a kind, and may do so again
 * for another. A chosen count travels from the `ChoiceRow` through the lambda set in `bind`, which
 * adds the current `sid_`.
 */
#include "ui/widgets/troops/SoldierChoiceItem.h"

#include <algorithm>

#include "data/stores/KindStore.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kLabelGap = 5;

}  // namespace

SoldierChoiceItem::SoldierChoiceItem(std::string layout, int fieldLength)
    : GameWidget(std::move(layout)), fieldLength_(fieldLength) {}

void SoldierChoiceItem::bind() {
    avatar_ = require<ArmyAvatar>();
    Widget* place = child("pnl_avatar");
    // Fits the avatar to the width of its place: 60 over 120 scales it by 0.5. The lower bound of
    // 1 avoids a division by zero.
    avatar_->setScale(place->contentSize().width / std::max(1.0f, avatar_->contentSize().width));
    place->addChild(avatar_);
    child("img_seek_bar_back/lbl_soldier_name");
    child("lvl_count_title");
    child("lbl_count");
    choice_.bind(*this,
                 {.slider = "img_seek_bar_back/sld_choose_count",
                  .least = "img_seek_bar_back/btn_count_min",
                  .most = "img_seek_bar_back/btn_count_max",
                  .field = "img_seek_bar_back/img_current_back/pnl_input_size",
                  .fieldLength = fieldLength_},
                 [this](int chosen) {
                     // Reads `sid_` and `chose_` at the time of the call, so one binding serves
                     // each later `prepareShow`.
                     if (chose_) chose_(sid_, chosen);
                 });
}

void SoldierChoiceItem::prepareShow(const MemSoldierOwned& soldier, int chosen,
                                    std::function<void(int sid, int count)> chose) {
    sid_ = soldier.sid;
    chose_ = std::move(chose);
    const MemSoldierInfo* kind = kindStore().getSoldierInfo(soldier.sid);
    setText("img_seek_bar_back/lbl_soldier_name", kind ? kind->name : "");
    setText("lbl_count", StringUtil::formatIntWithComma(soldier.count));
    auto* title = find<Widget>("lvl_count_title");
    auto* count = find<Widget>("lbl_count");
    if (title && count) LayoutUtil::layoutBeside(*count, *title, LayoutUtil::kRight, {kLabelGap, 0});
    avatar_->prepareShow(soldier.sid, false, false);
    // Comes after `sid_` and `chose_` are set, because it reports at once: 80 chosen out of 50
    // owned is heard as 50.
    choice_.reset(chosen, soldier.count, true);
}
