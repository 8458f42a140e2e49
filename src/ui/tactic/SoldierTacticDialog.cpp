/*
 * Runs an editor for one tile's setting: drop-downs for the action, the target and the join, and a
 * button that saves them. setItem() takes the records, battle type and kind from the tile, fills
 * the combos with prepareShow() and then picks the stored values with choose(). A pick travels
 * from an entry's tap through TacticCombo::choose() to onComboChanged(), which collects it in
 * chosen_; the shared records stay as they are until save() writes them. Opening and closing a
 * list only flips a flag, and update() moves the list towards that state frame by frame.
 */
#include "ui/tactic/SoldierTacticDialog.h"

#include <fmt/format.h>

#include "app/Subscriber.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "engine/widgets/Button.h"
#include "protocol/School.h"
#include "ui/dialog/types/Troops.h"
#include "ui/tactic/TacticSoldierItem.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace tacticRules;
namespace School = VTProtocol::School;

namespace {

constexpr float kMostTargetsShown = 250;
constexpr float kLongestTargetList = 400;
/// How much of what is left the list unrolls each frame, and how near the end it stops.
constexpr float kUnrollShare = 3;
// The snap ends a motion that would otherwise only creep nearer its end. A list with 250 to go has
// about 167, 111, 74, 49, 33, 22 and 15 left after successive frames, so the seventh frame
// finishes it.
constexpr float kUnrollSnap = 20;
constexpr float kFaceActionScale = 0.8f;
constexpr float kTargetRise = 60;
constexpr float kActionRise = 40;
constexpr int kWallName = 19;
constexpr int kFaceZ = 1;
constexpr int kComboZ = 10;
constexpr auto kArrowUp = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";
constexpr auto kArrowDown = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";

// Listed in the order of ChooseType, since combo() and setItem() use the enum's value as the
// index.
const char* const kComboPlaces[] = {"img_dlg_container/action_combo_pos", "img_dlg_container/target_combo_pos",
                                    "img_dlg_container/join_combo_pos"};

// Looks only at the value, not at the battle, so the wall and the defence pass here even for
// battles whose list from choices() leaves them out.
bool isOffered(ChooseType choose, int value) {
    switch (choose) {
        case ChooseType::Action: return value >= kAdvance && value <= kFallBack;
        case ChooseType::Join: return value == 0 || value == 1;
        case ChooseType::Target:
            return (value >= 1 && value <= kSoldierTypeCount) || value == kTargetDefence || value == kTargetWall;
    }
    return false;
}

/// Empty for a value that no list offers, such as one that the server sent amiss.
std::string entryIcon(ChooseType choose, int value) {
    if (!isOffered(choose, value)) return {};
    switch (choose) {
        case ChooseType::Action: return tacticActionPicture(value);
        case ChooseType::Join:
            return value == 0 ? "KarthaneUI/school_ui/school_ui_tantic_order_stay_small.png"
                              : "KarthaneUI/school_ui/school_ui_tantic_order_forward_small.png";
        case ChooseType::Target:
            if (value == kTargetDefence) return "KarthaneUI/battlecontrol_ui/defence_gold_icon_small_3.png";
            if (value == kTargetWall) return "KarthaneUI/battlecontrol_ui/defence_gold_icon_small_wall.png";
            return fmt::format("KarthaneUI/battlecontrol_ui/soldier_gold_icon_small_{}.png", value);
    }
    return {};
}

// Only the action has pictures of its own for the face; a join or a target shows the same one as
// in the list.
std::string faceIcon(ChooseType choose, int value) {
    if (choose != ChooseType::Action || !isOffered(choose, value)) return entryIcon(choose, value);
    switch (value) {
        case kAdvance: return "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_action_icon_forward.png";
        case kHold: return "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_action_icon_defense.png";
        case kFallBack: return "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_action_icon_backward.png";
        default: return {};
    }
}

// Falls back on the name by type number when the store has no record of the kind.
std::string soldierName(int sid) {
    const MemSoldierInfo* soldier = kindStore().getSoldierInfo(sid);
    return soldier ? soldier->name : StringUtil::getSoldierTypeString(sid);
}

std::string defenceName(int kind) {
    const MemDefenceInfo* defence = kindStore().getDefenceInfo(kind);
    return defence ? defence->name : std::string();
}

std::string entryText(ChooseType choose, int value) {
    if (!isOffered(choose, value)) return {};
    switch (choose) {
        // Actions count from 1 and the texts from 0, so kHold (2) reads index 1; the join values 0
        // and 1 serve as indexes as they are.
        case ChooseType::Action: return trAt("army_tactic_action", value - 1);
        case ChooseType::Join: return trAt("army_tactic_jion", value);
        case ChooseType::Target:
            if (value == kTargetDefence) return defenceName(static_cast<int>(DefenceType::Tower));
            if (value == kTargetWall) return trAt("common_building_name", kWallName);
            return soldierName(value);
    }
    return {};
}

}  // namespace

// The entries and the face.

void TacticComboItem::bind() {
    // The tap reads value_ and chosen_ when it happens, so the listener can be set before
    // prepareShow() fills them.
    onTap("img_back", [this] {
        if (chosen_) chosen_(value_);
    });
}

void TacticComboItem::prepareShow(ChooseType choose, int value, std::function<void(int)> chosen) {
    value_ = value;
    chosen_ = std::move(chosen);
    setShown("img_back/img_icon_back", choose != ChooseType::Action);
    setText("img_back/lbl_name", entryText(choose, value));
    // A value without a picture leaves the image as it was.
    if (const std::string icon = entryIcon(choose, value); !icon.empty()) setImage("img_back/img_icon", icon);
}

void TacticComboItem::setSelected(bool selected) {
    setImage("img_back", selected ? "KarthaneUI/school_ui/school_ui_combo_list_item_back_select.png"
                                  : "KarthaneUI/school_ui/school_ui_combo_list_item_back.png");
}

void TacticComboItemSelect::prepareShow(ChooseType choose, int value) {
    setShown("img_back_icon", choose != ChooseType::Action);
    if (auto* icon = find<Widget>("img_icon")) icon->setScale(choose == ChooseType::Action ? kFaceActionScale : 1);
    setText("lbl_name", entryText(choose, value));
    if (const std::string icon = faceIcon(choose, value); !icon.empty()) setImage("img_icon", icon);
}

// A choice.

void TacticCombo::bind() {
    // list_ is the part whose height changes, while holder_ keeps the full height of the entries
    // and slides inside it.
    list_ = child("pnl_combo");
    holder_ = require<Widget>();
    holder_->setAnchorPoint({0, 0});
    holder_->setPosition({0, 0});
    list_->addChild(holder_);
    // The face lies over its ground and lets the touches through to it.
    face_ = require<TacticComboItemSelect>();
    face_->setAnchorPoint({0, 0});
    face_->setPosition({0, 0});
    addChild(face_, kFaceZ);
    onTap("btn_show_combo", [this] { toggle(); });
    onTap("img_back", [this] { toggle(); });
    // Starts rolled up and disabled, the same state in which update() leaves a closed list.
    list_->setSize({list_->size().width, 0});
    list_->setEnabled(false);
    setShown("pnl_shadow", false);
    scheduleUpdate();
}

// Rebuilds the entries for a choice but picks none: choose() has to follow, or the face is not
// filled and no entry is marked.
void TacticCombo::prepareShow(ChooseType choose, BattleType type, int sid, std::function<void(int)> changed,
                              std::function<void()> opening) {
    choose_ = choose;
    changed_ = std::move(changed);
    opening_ = std::move(opening);
    for (TacticComboItem* item : items_) item->removeFromParent();
    items_.clear();
    const std::vector<int> values = choices(choose, type, sid);
    for (int value : values) {
        auto* item = engine::create<TacticComboItem>();
        if (!item) continue;
        // Closes the list before reporting the pick. The parameter choose hides the method of that
        // name, hence the explicit this.
        item->prepareShow(choose, value, [this](int chosen) {
            hideList();
            this->choose(chosen);
        });
        items_.push_back(item);
    }
    // The first entry's height stands for them all, so the entries must be equally tall; an empty
    // list gets height 0.
    itemHeight_ = items_.empty() ? 0 : items_.front()->size().height;
    const float inner = itemHeight_ * static_cast<float>(items_.size());
    holder_->setSize({list_->size().width, inner});
    // Coordinates grow upwards, so the first entry goes to the top: three entries of height 40
    // make 120 and sit at 80, 40 and 0.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setPosition({0, inner - static_cast<float>(i + 1) * itemHeight_});
        holder_->addChild(items_[i]);
    }
    // Only the target list is capped: entries adding up to 480 open to 250, while actions and
    // joins open to their full height.
    openHeight_ = choose == ChooseType::Target ? std::min(inner, kMostTargetsShown) : inner;
    list_->setPositionY(-std::min(inner, kLongestTargetList));
}

// Serves both a tap and the first filling by setItem(). It reports even a value equal to the last
// one, and a value outside the list marks no entry but still reaches the face and changed_.
void TacticCombo::choose(int value) {
    value_ = value;
    for (TacticComboItem* item : items_) item->setSelected(item->value() == value);
    face_->prepareShow(choose_, value);
    if (changed_) changed_(value);
}

void TacticCombo::toggle() {
    if (open_) {
        hideList();
    } else {
        showList();
    }
}

void TacticCombo::showList() {
    if (!canOpen()) return;
    // Has to run before open_ is set: the dialog's callback closes all three lists, this one
    // included, and would undo the opening.
    if (opening_) opening_();
    open_ = true;
    list_->setEnabled(true);
    showArrow(kArrowUp);
}

// Leaves the list enabled and at its height; update() rolls it up and then disables it.
void TacticCombo::hideList() {
    open_ = false;
    showArrow(kArrowDown);
}

void TacticCombo::showArrow(const char* picture) {
    if (auto* arrow = find<Button>("btn_show_combo")) arrow->loadTextureNormal(picture);
}

// A step covers a share of the distance left, whatever time has passed, so the speed follows the
// frame rate.
void TacticCombo::update(float /*dt*/) {
    float height = list_->size().height;
    if (open_ && height < openHeight_) {
        height += (openHeight_ - height) / kUnrollShare;
        if (height >= openHeight_ - kUnrollSnap) height = openHeight_;
    } else if (open_) {
        // Follows openHeight_ when prepareShow() makes it smaller while the list is open.
        height = openHeight_;
    } else if (height > 0) {
        height -= height / kUnrollShare;
        if (height <= kUnrollSnap) height = 0;
    }
    // Disabled only once fully rolled up; showList() enables it again.
    if (!open_ && height <= 0 && list_->isEnabled()) list_->setEnabled(false);
    list_->setSize({list_->size().width, height});
    // The list moves down by as much as it grows. With 100 unrolled of 300, the holder goes to
    // -200, which puts its top at 100, level with the top of the list.
    list_->setPositionY(-height);
    // The entries hang from the top of what is unrolled.
    holder_->setPositionY(height - holder_->size().height);
}

// Independent of setComboBright(): canOpen() needs both flags, so brightening a combo does not
// unlock one whose value is fixed.
void TacticCombo::setChangeable(bool changeable) {
    changeable_ = changeable;
    applyTouchable();
}

void TacticCombo::setComboBright(bool bright) {
    bright_ = bright;
    applyTouchable();
    setShown("pnl_shadow", !bright);
    // canOpen() only stops new openings, so a list that is already unrolled has to be closed here.
    if (!bright) hideList();
}

void TacticCombo::applyTouchable() {
    setUsable("btn_show_combo", canOpen());
    if (auto* back = find<Widget>("img_back")) back->setTouchEnabled(canOpen());
}

// The editor.

SoldierTacticDialog::SoldierTacticDialog()
    : BaseDialog(DialogType::SoldierTacticDialog, "KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_item_set_dlg.json",
                 DialogMotion::slide()) {}

void SoldierTacticDialog::bind() {
    // Each list unrolls over the rows below it and the confirm button.
    for (int i = 0; i < 3; ++i) {
        combos_[i] = require<TacticCombo>();
        Widget* place = child(kComboPlaces[i]);
        // Gives 10, 9 and 8, so the action's list lies over the target's row and that one over the
        // join's.
        place->setZOrder(kComboZ - i);
        place->addChild(combos_[i]);
    }
    closeOn("img_dlg_container/btn_close");
    onTap("img_dlg_container/btn_sure", [this] { save(); });
    setTouchEnabled(true);
    // A touch that begins on the dialog itself rolls up whichever list is open.
    setTouchListener([this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Began) hideAllComboList();
    });
}

void SoldierTacticDialog::hideAllComboList() {
    for (TacticCombo* combo : combos_) combo->hideList();
}

// Meant for a freshly made dialog, as the tile makes one for each tap: without a join row it adds
// to the rows' positions, and a second call would raise them again.
void SoldierTacticDialog::setItem(const TacticSoldierItem& tile) {
    records_ = tile.records();
    type_ = tile.battleType();
    sid_ = tile.sid();
    setText("img_dlg_container/lbl_title", type_ == BattleType::Defence ? defenceName(sid_) : soldierName(sid_));
    const std::optional<Setting> setting = records_ ? settingOf(*records_, type_, sid_) : std::nullopt;
    // With no records or no entry for the kind, the action and the target start from 0, which
    // their lists do not offer.
    chosen_ = setting.value_or(Setting{});
    // choose() below writes into chosen_ through onComboChanged(), so the values to show come from
    // a copy that those calls cannot touch.
    const Setting shown = chosen_;
    for (int i = 0; i < 3; ++i) {
        const auto choose = static_cast<ChooseType>(i);
        combos_[i]->prepareShow(
            choose, type_, sid_, [this, choose](int value) { onComboChanged(choose, value); },
            [this] { hideAllComboList(); });
    }
    combo(ChooseType::Action)->choose(shown.action);
    combo(ChooseType::Target)->choose(shown.target);
    // settingOf() gives the scout as the target of both patrol types and write() stores no target
    // for them, so there is nothing to choose.
    const bool fixedTarget = type_ == BattleType::Depatrol || type_ == BattleType::Patrol;
    combo(ChooseType::Action)->setChangeable(type_ != BattleType::Defence);
    combo(ChooseType::Target)->setChangeable(!fixedTarget);
    if (hasJoin(type_)) {
        // Picking 0 here darkens the other two combos through onComboChanged(); a missing join
        // counts as 1.
        combo(ChooseType::Join)->choose(shown.join.value_or(1));
        return;
    }
    // Without a join row the two rows above move up.
    combo(ChooseType::Join)->setVisible(false);
    combo(ChooseType::Join)->setEnabled(false);
    setShown("img_dlg_container/lbl_jion", false);
    for (const auto& [path, rise] : {std::pair{"img_dlg_container/target_combo_pos", kTargetRise},
                                     {"img_dlg_container/lbl_target", kTargetRise},
                                     {"img_dlg_container/action_combo_pos", kActionRise},
                                     {"img_dlg_container/lbl_action", kActionRise}}) {
        if (auto* widget = find<Widget>(path)) widget->setPositionY(widget->position().y + rise);
    }
}

void SoldierTacticDialog::onComboChanged(ChooseType choose, int value) {
    switch (choose) {
        case ChooseType::Action: chosen_.action = value; break;
        case ChooseType::Target: chosen_.target = value; break;
        case ChooseType::Join:
            chosen_.join = value;
            // With 0 the other two go dark and cannot be opened, yet chosen_ keeps their values
            // and save() still writes them.
            if (value == 0 || value == 1) {
                combo(ChooseType::Action)->setComboBright(value == 1);
                combo(ChooseType::Target)->setComboBright(value == 1);
            }
            break;
    }
}

void SoldierTacticDialog::save() {
    hideDialog();
    if (!records_) return;
    // Taken before write(), because store is handed the records as they were.
    const Records before = *records_;
    // Nothing is sent when the values are the same as before or the kind has no entry.
    if (!write(*records_, type_, sid_, chosen_)) return;
    if (records_->store) return records_->store(before);
    const int city = cityStore().getCurrentCityId();
    // The request carries the whole tactic of the side that the battle belongs to, not just the
    // changed entry.
    if (isAttack(type_)) {
        sendRequest(School::SetAttackTacticsRequest{.cityId = city, .tactic = records_->attack});
    } else {
        sendRequest(School::SetResistTacticsRequest{.cityId = city, .tactic = records_->resist});
    }
}
