/*
 * Shows one kind of soldier or wall defence in a panel that slides in from the right: its
 * attributes with technology bonuses, its drafting time, and either the draft options or the
 * conditions still to be met. bind() fills everything from army_, and wall_ picks the texts,
 * tables and stores throughout. Attribute rows come from tables that pair a widget with a record
 * field and a technology, so most changes to them are table edits. Texts are set before labels are
 * placed, because the placing measures them. The buttons open the dialogs that train or dissolve.
 */
#include "features/troops/ArmyDetailDialog.h"

#include <map>

#include <fmt/format.h>

#include "data/ConfigManager.h"
#include "data/VipUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/troops/ArmyItem.h"
#include "features/troops/DissolveArmyDialog.h"
#include "features/troops/DraftArmyDialog.h"
#include "features/troops/DraftRules.h"
#include "features/troops/VipDraftDialog.h"
#include "routes/Toast.h"
#include "ui/DraftingWindow.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
// The panel's travel when it slides; half of it also serves as the centre for the conditions when
// their list has no parent.
constexpr float kSlideWidth = 720;
constexpr auto kAttributes = "pnl_container/img_attr_back/";
constexpr auto kTimes = "pnl_container/img_buf_v/";
// The base value stays in the label's own colour and the bonus follows in green: 100 and 20 give
// 100+20.
constexpr auto kBonus = "{}<font color='#18ff00'>+{}</font>";
constexpr int kBatchPrivilege = 24;
constexpr float kWallDissolveX = 218;
constexpr float kWallBuildX = 502;
constexpr int kDraftSpeedPrivilege = 8;
constexpr int kWallSpeedPrivilege = 10;
constexpr int kPercentPerLevel = 10;
constexpr int kFirstSiegeSoldier = 9;
constexpr int kFastestFoot = 6;
constexpr float kConditionFontSize = 20;
constexpr Color3 kConditionMet{0, 255, 0};
constexpr Color3 kConditionUnmet{255, 0, 0};
// A title and its value side by side in an attribute's box, smaller when they are wide, else the value below.
constexpr float kAttributeFontSize = 20;
constexpr float kAttributeSmallFontSize = 18;
constexpr float kAttributeRoom = 175;
constexpr float kValueGap = 3;
constexpr float kValueIndent = 30;
constexpr float kTimeGap = 5;

// The numbers are the ids by which the city's researched levels and the technology records are
// looked up, so they have to match the data. The gaps are ids that this panel does not use.
enum class Technic {
    SiegeDrill = 5,
    FootDrill = 8,
    Attack = 9,
    Defence = 10,
    Load = 11,
    FootSpeed = 12,
    HorseSpeed = 13,
    Range = 14,
    Health = 16,
    WallDrill = 17,
    WallHealth = 18,
};

// A technology that the city has no record of counts as level 0.
int levelOf(Technic technic) {
    const MemSysTechnic* researched = cityStore().getSysTechnisById(static_cast<int>(technic));
    return researched ? researched->level : 0;
}

/// An attribute's icon, its value, and the technology that raises it for the kinds it applies to.
struct Attribute {
    const char* icon;
    const char* value;
    // A pointer to a member lets one loop read a different number of the army record for each row.
    int MemBarrackArmy::*field;
    Technic technic;
    float factor;
    bool (*applies)(int id);
    /// One of two rows of an attribute, each for its own kinds: only the one that applies shows.
    bool shared = false;
};

bool always(int) {
    return true;
}
bool never(int) {
    return false;
}
// Together with horseSpeed this splits all the ids without overlap: 6 is still on foot and 7 is
// the first on horse. Exactly one of the two speed rows therefore shows.
bool footSpeed(int sid) {
    return sid <= kFastestFoot;
}
bool horseSpeed(int sid) {
    return sid > kFastestFoot;
}
// Decides only whether the range bonus is added. Other soldiers still show their plain range.
bool shootsFar(int sid) {
    return sid == 6 || sid == 10 || sid == 12;
}
bool towerOrBarricade(int did) {
    return did == 2 || did == 3;
}
bool tower(int did) {
    return did == 3;
}

const Attribute kSoldierAttributes[] = {
    {"img_attr_icon_hp", "lbl_attr_hp", &MemBarrackArmy::hp, Technic::Health, 0.05f, always},
    {"img_attr_icon_def", "lbl_attr_def", &MemBarrackArmy::dp, Technic::Defence, 0.05f, always},
    {"img_attr_icon_spd", "lbl_attr_spd", &MemBarrackArmy::speed, Technic::FootSpeed, 0.1f, footSpeed, true},
    {"img_attr_icon_spd", "lbl_attr_spd", &MemBarrackArmy::speed, Technic::HorseSpeed, 0.05f, horseSpeed, true},
    {"img_attr_icon_load", "lbl_attr_load", &MemBarrackArmy::carry, Technic::Load, 0.1f, always},
    {"img_attr_icon_atk", "lbl_attr_atk", &MemBarrackArmy::ap, Technic::Attack, 0.05f, always},
    {"img_attr_icon_rng", "lbl_attr_rng", &MemBarrackArmy::range, Technic::Range, 0.05f, shootsFar},
    {"img_attr_icon_people", "lbl_attr_people", &MemBarrackArmy::peopleNeed, Technic::Health, 0, never},
    {"img_attr_icon_food", "lbl_attr_food", &MemBarrackArmy::foodUse, Technic::Health, 0, never},
};

// The people needed by a defence are shown under the area icon, unlike the soldiers' table, which
// has a people icon for the same field. Rows with never show the plain value, so their technology
// and factor have no effect.
const Attribute kDefenceAttributes[] = {
    {"img_attr_icon_hp", "lbl_attr_hp", &MemBarrackArmy::hp, Technic::WallHealth, 0.1f, towerOrBarricade},
    {"img_attr_icon_rng", "lbl_attr_rng", &MemBarrackArmy::range, Technic::Range, 0.05f, tower},
    {"img_attr_icon_def", "lbl_attr_def", &MemBarrackArmy::dp, Technic::Defence, 0, never},
    {"img_attr_icon_atk", "lbl_attr_atk", &MemBarrackArmy::ap, Technic::Attack, 0, never},
    {"img_attr_icon_area", "lbl_attr_area", &MemBarrackArmy::peopleNeed, Technic::Attack, 0, never},
};

// Holds the icons of both tables, because all are hidden before the fitting ones are shown. An
// icon added to a table belongs here too, or it could stay visible for the other kind.
constexpr const char* kAllIcons[] = {"img_attr_icon_hp",  "img_attr_icon_area",   "img_attr_icon_def",
                                     "img_attr_icon_spd", "img_attr_icon_load",   "img_attr_icon_atk",
                                     "img_attr_icon_rng", "img_attr_icon_people", "img_attr_icon_food"};

/// The labels of one attribute, within its icon.
struct AttributeLabels {
    const char* icon;
    const char* title;
    const char* value;
};
constexpr AttributeLabels kAttributeLabels[] = {
    {"img_attr_icon_hp", "lbl_hp_title", "lbl_attr_hp"},
    {"img_attr_icon_area", "lbl_area_title", "lbl_attr_area"},
    {"img_attr_icon_def", "lbl_def_title", "lbl_attr_def"},
    {"img_attr_icon_spd", "lbl_spd_title", "lbl_attr_spd"},
    {"img_attr_icon_load", "lbl_load_title", "lbl_attr_load"},
    {"img_attr_icon_atk", "lbl_atk_title", "lbl_attr_atk"},
    {"img_attr_icon_rng", "lbl_rng_title", "lbl_attr_rng"},
    {"img_attr_icon_people", "lbl_people_title", "lbl_attr_people"},
    {"img_attr_icon_food", "lbl_food_title", "lbl_attr_food"},
};
constexpr std::pair<const char*, const char*> kTimeBesideTitle[] = {{"lbl_base_title", "lbl_base"},
                                                                    {"lbl_tech_title", "lbl_tech_level"},
                                                                    {"lbl_hero_title", "lbl_hero_affair"},
                                                                    {"lbl_now_title", "lbl_now"}};

// Joins the parts without adding a slash, so one of them has to bring it: kAttributes ends in one,
// while the list of conditions is asked for as "/list_contion".
std::string path(const char* section, std::string_view rest) {
    return std::string(section) + std::string(rest);
}

}  // namespace

ArmyDetailDialog::ArmyDetailDialog(int buildingId, const MemBarrackArmy& army, bool wall)
    : GameWidget("KarthaneUI/barrack_dlg_draft_panel_army_item_info_dlg.json"),
      buildingId_(buildingId),
      army_(army),
      wall_(wall) {}

void ArmyDetailDialog::bind() {
    container_ = child("pnl_container");
    avatar_ = require<ArmyAvatar>();
    child("pnl_container/img_intro_back/pnl_avatar")->addChild(avatar_);
    onTap("pnl_container/img_intro_back/btn_close", [this] { slideOut(); });
    onTap("pnl_container/img_option_back/pnl_option/btn_dissolve", [this] { dissolve(); });
    onTap("pnl_container/img_option_back/pnl_option/btn_train", [this] { train(); });
    onTap("pnl_container/img_option_back/pnl_option/btn_train_vip", [this] { trainInBatch(); });

    constexpr auto kOption = "pnl_container/img_option_back/pnl_option/";
    setText(path(kOption, "btn_train"), tr(wall_ ? "wall_draft_btn_build" : "barrack_draft_btn_train"));
    setText(path(kOption, "btn_dissolve"), tr(wall_ ? "defence_destroy" : "army_destroy"));
    setText(path(kAttributes, "img_attr_icon_hp/lbl_hp_title"),
            tr(wall_ ? "army_attribute_value_hp_wall" : "army_attribute_value_hp"));
    avatar_->prepareShow(army_, wall_);
    setText("pnl_container/img_intro_back/lbl_name", armyName(army_, wall_));
    setText("pnl_container/img_intro_back/lbl_intro", army_.description);
    refreshCount(army_);
    fillAttributes();
    fillConditions();
    fillTimes();
    // After the options are shown, which shows all of them.
    setShown(path(kOption, "btn_train_vip"), !wall_);
    setUsable(path(kOption, "btn_train_vip"), !wall_);
    if (Widget* batch = find<Widget>(path(kOption, "btn_train_vip")))
        batch->setBright(VipUtil::getVipValueByType(kBatchPrivilege) >= 1);
    // Without the batch button the wall's two stand closer.
    if (wall_) {
        if (Widget* dissolve = find<Widget>(path(kOption, "btn_dissolve"))) dissolve->setPositionX(kWallDissolveX);
        if (Widget* build = find<Widget>(path(kOption, "btn_train"))) build->setPositionX(kWallBuildX);
    }
}

// Replaces the whole record but rewrites only the owned count; attributes, conditions and times
// stay as bind() drew them.
void ArmyDetailDialog::refreshCount(const MemBarrackArmy& army) {
    army_ = army;
    setText("pnl_container/img_intro_back/lbl_count_owned_title/lbl_count_owned", std::to_string(army.count));
}

// Hides all the icons and then shows those of the fitting table. The technology's bonus is added
// where it applies to this kind, and a bonus below 1 leaves the plain number.
void ArmyDetailDialog::fillAttributes() {
    for (const char* icon : kAllIcons) setShown(path(kAttributes, icon), false);
    const auto attributes = wall_ ? std::span<const Attribute>(kDefenceAttributes) : kSoldierAttributes;
    for (const Attribute& attribute : attributes) {
        // A row that is not shared stays even when its technology does not apply, only without a
        // bonus. A shared one has to be skipped, or the second speed row would overwrite the text
        // of the first in the same label.
        if (attribute.shared && !attribute.applies(army_.sid)) continue;
        const int value = army_.*attribute.field;
        const int bonus = attribute.applies(army_.sid)
                              ? draftRules::technicBonus(value, levelOf(attribute.technic), attribute.factor)
                              : 0;
        setShown(path(kAttributes, attribute.icon), true);
        const std::string text = bonus >= 1 ? fmt::format(kBonus, value, bonus) : std::to_string(value);
        setText(path(kAttributes, std::string(attribute.icon) + "/" + attribute.value), text);
    }
    // The range takes the place of the attack for soldiers, and of the hit points for defences.
    Widget* range = find<Widget>(path(kAttributes, "img_attr_icon_rng"));
    const Widget* beside = find<Widget>(path(kAttributes, wall_ ? "img_attr_icon_hp" : "img_attr_icon_atk"));
    if (range && beside) range->setPositionY(beside->position().y);
    // Comes last, as the widths depend on the texts just written.
    dealAllAttrPosition();
}

void ArmyDetailDialog::dealAllAttrPosition() {
    for (const AttributeLabels& pair : kAttributeLabels) {
        auto* title = find<Label>(path(kAttributes, std::string(pair.icon) + "/" + pair.title));
        auto* value = find<Label>(path(kAttributes, std::string(pair.icon) + "/" + pair.value));
        if (title && value) dealAttrPosition(*title, *value);
    }
}

// Tries the larger font, then the smaller one, and at last puts the value on a line below. Widths
// of 100 and 80 make 180 at size 20, which is over the 175 allowed; if size 18 brings them to 162,
// the value stays beside its title with a gap of 3. A sum of exactly 175 counts as too wide.
void ArmyDetailDialog::dealAttrPosition(Label& title, Label& value) {
    const auto setSize = [&](float size) {
        title.setFontSize(size);
        value.setFontSize(size);
    };
    const auto tooWide = [&] { return title.textSize().width + value.textSize().width >= kAttributeRoom; };
    setSize(kAttributeFontSize);
    if (tooWide()) setSize(kAttributeSmallFontSize);
    const Vec2 at = title.position();
    if (tooWide()) {
        // With a line of its own the value no longer has to share the room, so both go back to the
        // larger font.
        setSize(kAttributeFontSize);
        value.setPosition({at.x + kValueIndent, at.y - title.contentSize().height});
    } else {
        value.setPosition({at.x + title.textSize().width + kValueGap, at.y});
    }
}

void ArmyDetailDialog::fillConditions() {
    constexpr auto kConditions = "pnl_container/img_option_back/pnl_contion";
    // The conditions and the options take turns: one panel shows exactly when the other is hidden.
    setShown(kConditions, !army_.canDraft);
    setShown("pnl_container/img_option_back/pnl_option", army_.canDraft);
    if (army_.canDraft) return;
    // Equal conditions make one line.
    std::map<std::string, bool> lines;
    for (const MemBarrackArmyCondition& condition : army_.conditions) {
        // The text is the key, so a repeated condition is ignored and the first one decides the
        // colour. The map also sorts the lines as text, which puts Lv.10 before Lv.9 for the same
        // name.
        lines.emplace(
            fmt::format("{} {} Lv.{}", tr("army_tab_need"), condition.upgradeNeedName, condition.upgradeNeedLevel),
            condition.canUpgrade);
    }
    auto* list = child<ListView>(path(kConditions, "/list_contion"));
    while (list->itemCount() > static_cast<int>(lines.size())) list->removeLastItem();
    float widest = 0;
    int index = 0;
    for (const auto& [line, met] : lines) {
        // Rows from an earlier call are reused in place and missing ones are made. The surplus has
        // already been taken off the end, so no old line remains below the new ones.
        auto* row = index < list->itemCount() ? dynamic_cast<Label*>(list->items()[index]) : nullptr;
        if (!row) {
            row = engine::create<Label>("", kConditionFontSize);
            // The index is not advanced here, so a row that could not be made leaves no hole in
            // the list.
            if (!row) continue;
            row->setAnchorPoint({0, 0.5f});
            row->setAlignment(HorizontalAlignment::Left, VerticalAlignment::Center);
            list->insertItem(row, index);
        }
        row->setText(line);
        row->setColor(met ? kConditionMet : kConditionUnmet);
        widest = std::max(widest, row->textSize().width);
        ++index;
    }
    // Needs the width of the widest line, which is known only after all the texts are set.
    placeConditions(*list, widest);
}

void ArmyDetailDialog::placeConditions(ListView& list, float widest) {
    // The lines are centred on their widest one in the panel that holds them, which in our layout is narrower than
    // the screen and does not stand at its bottom, so the centre and the height are the panel's.
    if (!conditionsHome_) conditionsHome_ = list.position();
    // The first row's height stands for all of them, which holds because the rows share one font
    // size.
    const float rowsHeight =
        list.itemCount() > 0 ? static_cast<float>(list.itemCount()) * list.items().front()->contentSize().height : 0;
    const float room = list.contentSize().height;
    const float centre = list.parent() ? list.parent()->contentSize().width / 2 : kSlideWidth / 2;
    // Works from the remembered position, so repeated calls do not add up. Three rows of 30 in a
    // room of 150 leave 60, and the list moves down by half of that, 30. Rows that fill the room
    // or exceed it stay at the home height. Across, a widest line of 200 in a panel of 600 starts
    // at 200.
    list.setPosition({centre - widest / 2, conditionsHome_->y - (rowsHeight < room ? (room - rowsHeight) / 2 : 0)});
}

// Lists what goes into the drafting time: the base time, the technology, the chief and the VIP
// level. The final time is not worked out from these lines but taken from army_.draftTime.
void ArmyDetailDialog::fillTimes() {
    const Technic drill =
        wall_ ? Technic::WallDrill : (army_.sid >= kFirstSiegeSoldier ? Technic::SiegeDrill : Technic::FootDrill);
    const char* bufKey = wall_ ? "wall_buf_title" : "barrack_buf_title";
    // Stays 0 when the store has no record of this kind, and the base time is then shown as zero.
    int baseSeconds = 0;
    if (wall_) {
        if (const MemDefenceInfo* defence = kindStore().getDefenceInfo(army_.sid)) baseSeconds = defence->timeNeed;
    } else if (const MemSoldierInfo* soldier = kindStore().getSoldierInfo(army_.sid)) {
        baseSeconds = soldier->timeNeed;
    }
    setText(path(kTimes, "lbl_base_title"), tr(wall_ ? "wall_buf_base_title" : "barrack_buf_base_title"));
    setText(path(kTimes, "lbl_base"), TimeUtil::formatTimeSecondsToHMS(baseSeconds));

    const MemTechnicInfo* technic = kindStore().getTechnicInfo(static_cast<int>(drill));
    const int level = levelOf(drill);
    setText(path(kTimes, "lbl_tech_title"), (technic ? technic->name : std::string()) + ": ");
    setText(path(kTimes, "lbl_tech_level"), fmt::format("Lv.{}", level));
    // Each level counts for 10 percent, so level 3 is shown as 30.
    setText(path(kTimes, "lbl_tech_buf"), tr(bufKey, level * kPercentPerLevel));

    const DraftingWindow* window = draftingWindow(wall_);
    // Covers both a missing window and a window without a chief; the title then says that there is
    // none.
    if (const MemChiefHero* chief = window ? window->chief() : nullptr) {
        // Walls count the chief's affairs and soldiers his bravery, each as the sum of its added,
        // base and armour parts. The percentage from goods is kept apart, because it raises that
        // whole sum.
        const int total = wall_ ? chief->affairsAdd + chief->affairsBase + chief->affairsArmorAdd
                                : chief->braveryAdd + chief->braveryBase + chief->braveryArmorAdd;
        const int percent = wall_ ? chief->affairsGoodsAddPercent : chief->braveryGoodsAddPercent;
        setText(path(kTimes, "lbl_hero_title"), tr(wall_ ? "wall_buf_hero_title" : "barrack_buf_hero_title"));
        setText(path(kTimes, "lbl_hero_affair"),
                percent >= 1 ? fmt::format("{} +{}%", total, percent) : std::to_string(total));
        // The fraction is cut off: a total of 55 with 10 percent makes 60.5 and is shown as 60,
        // while the label before it reads 55 +10%.
        setText(path(kTimes, "lbl_hero_buf"),
                tr(bufKey, static_cast<int>(static_cast<float>(total) * (static_cast<float>(percent) / 100 + 1))));
    } else {
        setText(path(kTimes, "lbl_hero_title"), tr("recruithall_hero_no_chief"));
        // A blank replaces the layout's text, since there is no number to show without a chief.
        setText(path(kTimes, "lbl_hero_affair"), " ");
        setText(path(kTimes, "lbl_hero_buf"), " ");
    }

    setText(path(kTimes, "lbl_vip_title"), "VIP");
    if (VipUtil::isVipActivated()) {
        setText(path(kTimes, "lbl_vip_level"), fmt::format("Lv.{}", playerStore().vipLevel));
        setText(path(kTimes, "lbl_vip_buf"),
                tr(bufKey, VipUtil::getVipValueByType(wall_ ? kWallSpeedPrivilege : kDraftSpeedPrivilege)));
    } else {
        setText(path(kTimes, "lbl_vip_level"), tr("barrack_vip_buf_not_active"));
        setText(path(kTimes, "lbl_vip_buf"), " ");
    }
    setText(path(kTimes, "lbl_now_title"), tr(wall_ ? "wall_buf_now" : "barrack_buf_now"));
    setText(path(kTimes, "lbl_now"), TimeUtil::formatTimeSecondsToHMS(static_cast<int>(army_.draftTime)));
    // Puts each value 5 behind the measured end of its title, as the titles differ in length by
    // language and kind. A title at 20 that is 80 wide puts its value at 105. This has to follow
    // all the texts above.
    for (const auto& [title, value] : kTimeBesideTitle) {
        const auto* titleLabel = find<Label>(path(kTimes, title));
        if (Widget* valueLabel = find<Widget>(path(kTimes, value)); titleLabel && valueLabel) {
            valueLabel->setPositionX(titleLabel->position().x + titleLabel->textSize().width + kTimeGap);
        }
    }
}

// Starts from just outside on the right, wherever the panel was. Stopping the running actions also
// cancels a slide out together with the removal at its end. bind() must have set container_
// before.
void ArmyDetailDialog::slideIn() {
    container_->stopAllActions();
    container_->setPosition({kSlideWidth, 0});
    container_->runAction(easeExponentialOut(moveTo(kSlideSeconds, {0, 0})));
}

void ArmyDetailDialog::slideOut() {
    container_->stopAllActions();
    // The removal is the last step of the sequence, so the panel stays until it has slid out of
    // view.
    container_->runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, {kSlideWidth, 0})), removeSelf()));
}

namespace {

// Looks the level up at each call, so a dialog opened after an upgrade gets the new limit. A
// building that is not found counts as level 0.
int limitOf(int buildingId) {
    const MemBuilding* building = cityStore().getBuilding(buildingId);
    return ConfigManager::getInstance().getBarracksLimitByLevel(building ? building->level : 0);
}

}  // namespace

// Soldiers get the draft dialog with the add function and walls the plain one; the last argument
// tells the dialog which of the two it drafts.
void ArmyDetailDialog::train() {
    if (wall_) {
        openDialog<DraftArmyDialog>(buildingId_, army_, limitOf(buildingId_), true);
    } else {
        openDialog<DraftArmyDialogWithAdd>(buildingId_, army_, limitOf(buildingId_), false);
    }
}

void ArmyDetailDialog::trainInBatch() {
    if (wall_) return;
    // Checked again on the tap, as the button is only dimmed without the privilege. The toast
    // names the lowest VIP level that grants it.
    if (VipUtil::getVipValueByType(kBatchPrivilege) <= 0) {
        const int level =
            draftRules::lowestVipLevelWith(kBatchPrivilege, ConfigManager::getInstance().getVipPrivilegeList());
        return showToast(ToastType::Fail, tr("barrack_draft_batch_invalid_toast", level));
    }
    openDialog<VipDraftDialog>(buildingId_, army_, limitOf(buildingId_), false);
}

void ArmyDetailDialog::dissolve() {
    // With none left there is nothing to dissolve, so a toast takes the place of the dialog.
    if (army_.count < 1) return showToast(ToastType::Fail, tr("army_toast_info_no_left"));
    openDialog<DissolveArmyDialog>(buildingId_, army_, wall_);
}
