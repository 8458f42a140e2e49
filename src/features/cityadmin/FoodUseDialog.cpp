/*
 * Shows how much food the player's cities gain or lose in an hour, and lets the player switch the
 * task button's setting. The server's reply fills entries_, which refresh pads with placeholder
 * places and turns into rows. A tap on a row goes back to the dialog's addDetailPanel, which marks
 * the row and slides in a panel with that city's split and marches; closing the panel undoes both.
 * Rows and panel reach the dialog through an Owner that they check at the tap. The second dialog
 * sends the flipped setting and draws what the server answers.
 */
#include "features/cityadmin/FoodUseDialog.h"

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/City.h"
#include "protocol/Event.h"
#include "routes/Toast.h"
#include "ui/CityPlaces.h"
#include "ui/Owner.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr int kSlots = 8;
constexpr float kRowPitch = 145;
constexpr float kListWidth = 720;
// The list's inner area is at least this high, so a few rows still start at its top.
constexpr float kLeastListHeight = 1143;
constexpr float kTroopPitch = 44;
constexpr float kTroopWidth = 520;
constexpr float kSlideSeconds = 0.2f;
constexpr float kEaseRate = 0.2f;
constexpr Color3 kGaining{54, 255, 0};
constexpr Color3 kLosing{255, 0, 0};
/// The nobility below which the task button cannot be changed.
constexpr int kLeastRankForIcon = 2;
constexpr auto kSlideSound = "music/dialog_slide_in.ogg";
/// The switch's label stands beside its knob, which moves: 10 points either way from the middle of the box, where our
/// layout puts it, rather than 10 either side of the box's corner, which would put it at the edge of our wider box.
constexpr float kLabelShift = 10;

/// The server's rates may be any number: they are cut toward zero and stop at the ends of what the text can hold.
std::string perHour(float value) {
    return StringUtil::formatIntWithComma(saturatedInt64(value)) + tr("per_hour_postfix");
}

std::string perHour(const std::string& key, float value) {
    return tr(key) + " " + perHour(value);
}

std::string tileText(int tileId) {
    // The leading :: picks the global function of the same name; without it this one would call
    // itself without end. The tags underline the place as a link and need markup enabled on the
    // label.
    return fmt::format("<u>{}</u>", ::tileText(tileId));
}

/// One march and what it eats; its two places lead to the map.
class FoodUseTroopItem : public GameWidget {
public:
    FoodUseTroopItem() : GameWidget("KarthaneUI/game_food_use_troop_item_panel.json") {}

    void prepareShow(const MemTroop& troop, int index) {
        // Odd and even rows take different backgrounds, so neighbours can be told apart.
        setImage("img_back", index % 2 == 1 ? "KarthaneUI/nobility_ui/nobility_ui_need_back_2.png"
                                            : "KarthaneUI/nobility_ui/nobility_ui_need_back_1.png");
        setText("lbl_origin", tileText(troop.cid));
        setText("lbl_coor", tileText(troop.targetcid));
        setText("lbl_use", StringUtil::formatIntWithComma(troop.fooduse) + tr("per_hour_postfix"));
        // The handlers copy the tile ids, because the troop is a reference that may be gone by the
        // time of a tap.
        onTap("lbl_origin", [cid = troop.cid] { cityPlaces::jumpToTile(cid); });
        onTap("lbl_coor", [target = troop.targetcid] { cityPlaces::jumpToTile(target); });
    }

protected:
    // Both settings are needed for the places to work as links: markup for the underline tags,
    // touch for the taps that prepareShow attaches.
    void bind() override {
        for (const char* link : {"lbl_origin", "lbl_coor"}) {
            auto* label = child<Label>(link);
            label->setMarkupEnabled(true);
            label->setTouchEnabled(true);
        }
    }
};

/// What one city eats, split by who eats it.
class FoodUseCityItemDetailPanel : public GameWidget {
public:
    FoodUseCityItemDetailPanel() : GameWidget("KarthaneUI/game_food_use_city_detail_panel.json") {}

    // Also called on a panel that is already open, to change it to another city, so all that
    // depends on the city is set here and not in bind.
    void prepareShow(const MemFoodInfo& entry, FoodUseDetailDialog& owner) {
        owner_ = &owner;
        setText("img_back/img_total/lbl_total_use", perHour("fooduse_total_output", entry.foodAdd));
        setText("img_back/lbl_incity_use", perHour("fooduse_incity_army_use", entry.cityArmyFoodUse));
        setText("img_back/lbl_outcity_use", perHour("fooduse_outcity_army_use", entry.myTroopFoodUse));
        setText("img_back/lbl_union_use", perHour("fooduse_union_army_use", entry.unionTroopFoodUse));
        // The food icon follows the width of the text, so this must come after the total is set.
        // With the label at x 300, text 200 wide and an icon 40 wide, the icon goes to 300 - 100 -
        // 20 - 15 = 165.
        if (auto* total = find<Label>("img_back/img_total/lbl_total_use")) {
            if (auto* food = find<Widget>("img_back/img_total/img_food"))
                food->setPositionX(total->position().x - total->textSize().width / 2 - food->size().width / 2 - 15);
        }
        // The player's own marches fill the first list and the allies' the second; the last
        // argument is the least inner height of that list.
        fill("img_back/img_incity_troop_back", "pnl_incity_troop", entry.myTroops, 300);
        fill("img_back/img_outcity_troop_back", "pnl_outcity_troop", entry.unionTroops, 205);
    }

protected:
    void bind() override {
        // The owner is looked up at the tap and not while binding, so prepareShow can set it
        // afterwards, and a tap with no dialog behind it does nothing.
        const auto close = [this] {
            if (FoodUseDetailDialog* dialog = owner_.get()) dialog->removeDetailPanel();
        };
        onTap("btn_close", close);
        onTap("pnl_close", close);
        setShown("img_back/img_incity_troop_back/lbl_no_troops", false);
        setShown("img_back/img_outcity_troop_back/lbl_no_troops", false);
    }

private:
    void fill(const std::string& back, const char* list, const std::vector<MemTroop>& troops, float least) {
        auto* scroll = find<ScrollView>(back + "/" + list);
        if (!scroll) return;
        // The list is emptied first, or a second city's marches would be added to those of the
        // first.
        scroll->removeAllChildren();
        // Positions count up from the bottom, so the first row gets the highest one. With a least
        // height of 300, three marches keep 300 and the first row sits at 256; eight marches need
        // 352, with the first row at 308 and the last at 0.
        const float height = std::max(least, static_cast<float>(troops.size()) * kTroopPitch);
        scroll->setInnerSize({kTroopWidth, height});
        for (std::size_t i = 0; i < troops.size(); ++i) {
            auto* row = create<FoodUseTroopItem>();
            if (!row) continue;
            row->prepareShow(troops[i], static_cast<int>(i));
            row->setPosition({0, height - static_cast<float>(i + 1) * kTroopPitch});
            scroll->addChild(row);
        }
        setShown(back + "/lbl_no_troops", troops.empty());
    }

    Owner<FoodUseDetailDialog> owner_;
};

/// A city with its balance, or a place for a city, empty or locked.
class FoodUseCityItem : public GameWidget {
public:
    FoodUseCityItem() : GameWidget("KarthaneUI/game_food_use_city_item.json") {}

    void prepareShow(const MemFoodInfo& entry, FoodUseDetailDialog& owner) {
        entry_ = entry;
        owner_ = &owner;
        // A place shows a different set of parts for a city, an empty place and a locked one, so
        // all of them are hidden before the chosen branch shows its own.
        for (const char* part : {"img_number_back", "imageview_city_icon", "img_emptycity", "img_nocity_back",
                                 "img_lock", "img_select_back"})
            setShown(part, false);
        if (entry.cid == FoodUseDetailDialog::kEmptyCity) {
            setShown("img_emptycity", true);
            setShown("img_number_back", true);
            // An empty place shows a balance of zero but has no city to open, so its detail button
            // goes.
            setShown("img_number_back/btn_detail", false);
            setText("img_number_back/lbl_use_count", "0" + tr("per_hour_postfix"));
            return;
        }
        if (entry.cid == FoodUseDetailDialog::kLockedCity) {
            setShown("img_nocity_back", true);
            setShown("img_lock", true);
            return;
        }
        setShown("imageview_city_icon", true);
        setShown("img_number_back", true);
        const std::string icon =
            cityPlaces::cityIcon(static_cast<int>(entry.type), entry.govermentLevel, playerStore().user.uid);
        // With no icon found, the picture from the layout stays.
        if (!icon.empty()) setImage("imageview_city_icon", icon);
        setText("imageview_city_icon/lbl_cityname", entry.cityName);
        setText("img_number_back/lbl_use_count", perHour(entry.foodAdd));
        // A balance of exactly zero is neither gain nor loss and keeps the label's present colour.
        if (entry.foodAdd != 0) setTextColor("img_number_back/lbl_use_count", entry.foodAdd > 0 ? kGaining : kLosing);
    }

    void select(bool selected) { setShown("img_select_back", selected); }

protected:
    void bind() override {
        setTouchEnabled(true);
        // The whole row and its detail button do the same thing, so either opens the city.
        setTapListener([this] { choose(); });
        onTap("img_number_back/btn_detail", [this] { choose(); });
    }

private:
    void choose() const {
        // Both placeholder ids, -1 and -2, are negative, which makes this one test enough to
        // ignore taps on places without a city.
        if (entry_.cid < 0) return;
        if (FoodUseDetailDialog* dialog = owner_.get()) dialog->addDetailPanel(entry_.cid);
    }

    MemFoodInfo entry_;
    Owner<FoodUseDetailDialog> owner_;
};

// Collects the city rows in the order of the list's children and passes over children of other
// types. addDetailPanel relies on that order to match rows with entries_.
std::vector<FoodUseCityItem*> rowsOf(Widget& list) {
    std::vector<FoodUseCityItem*> rows;
    for (const auto& child : list.children()) {
        if (auto* row = dynamic_cast<FoodUseCityItem*>(child.get())) rows.push_back(row);
    }
    return rows;
}

}  // namespace

// ---- The cities

FoodUseDetailDialog::FoodUseDetailDialog()
    : BaseDialog(DialogType::FoodUseDetailDialog, "KarthaneUI/game_food_use_total_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void FoodUseDetailDialog::bind() {
    // The negative order puts the backdrop behind the rest of the dialog.
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", 1280), -1);
    closeOn("img_title_back/btn_close");
    onTap("img_title_back/btn_change_icon", [] { openDialog<FoodUseChangeTaskIconDialog>(); });
    holder_ = child("pnl_detail");
    // The holder is enabled only from the opening of a detail panel to the end of its closing
    // slide.
    holder_->setEnabled(false);
    child<ScrollView>("pnl_city_item");
}

// The rows are built when the reply arrives, so until then the list has none from this request.
void FoodUseDetailDialog::prepareShow() {
    request(VTProtocol::City::GetCityFoodInfoRequest{}, [this](const VTProtocol::City::GetCityFoodInfoRespons& reply) {
        entries_ = reply.foodInfoList;
        refresh();
    });
}

void FoodUseDetailDialog::refresh() {
    // The padding depends on the nobility: with three cities and five allowed, two empty places
    // and then three locked ones make eight. Without nobility data the allowance is 0 and all the
    // padding is locked. Cities beyond the allowance are kept.
    const auto& nobility = playerStore().realNobilityInfo;
    // However many the server allows, the list has room for eight.
    const int allowed = std::clamp(nobility ? nobility->cityCount : 0, 0, kSlots);
    while (static_cast<int>(entries_.size()) < allowed) entries_.push_back({.cid = kEmptyCity});
    while (static_cast<int>(entries_.size()) < kSlots) entries_.push_back({.cid = kLockedCity});
    auto* list = find<ScrollView>("pnl_city_item");
    list->removeAllChildren();
    // Eight places need 8 * 145 = 1160, more than the least height of 1143, so the list scrolls a
    // little; the first row then sits at 1160 - 145 = 1015.
    const float height = std::max(kLeastListHeight, static_cast<float>(entries_.size()) * kRowPitch);
    list->setInnerSize({kListWidth, height});
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        auto* row = create<FoodUseCityItem>();
        if (!row) continue;
        row->prepareShow(entries_[k], *this);
        row->setPosition({0, height - static_cast<float>(k + 1) * kRowPitch});
        list->addChild(row);
    }
}

// Marks the chosen city's row, clears the mark on the others, and shows the city's figures. The
// entry is copied out of entries_, and an id that matches none leaves it at its defaults.
void FoodUseDetailDialog::addDetailPanel(int cid) {
    auto* list = find<ScrollView>("pnl_city_item");
    const std::vector<FoodUseCityItem*> rows = rowsOf(*list->innerContainer());
    MemFoodInfo entry;
    for (std::size_t k = 0; k < entries_.size() && k < rows.size(); ++k) {
        rows[k]->select(entries_[k].cid == cid);
        if (entries_[k].cid == cid) entry = entries_[k];
    }
    holder_->setEnabled(true);
    // A panel that is already open is refilled where it stands, with no second slide or sound.
    if (auto* shown = dynamic_cast<FoodUseCityItemDetailPanel*>(detail_)) return shown->prepareShow(entry, *this);
    auto* panel = create<FoodUseCityItemDetailPanel>();
    if (!panel) return;
    detail_ = panel;
    panel->prepareShow(entry, *this);
    // The panel starts one holder's width to the right, out of its place, and the action below
    // brings it to 0.
    panel->setPosition({holder_->size().width, 0});
    holder_->addChild(panel);
    playEffect(kSlideSound);
    panel->runAction(easeOut(moveTo(kSlideSeconds, {0, 0}), kEaseRate));
}

void FoodUseDetailDialog::removeDetailPanel() {
    if (!detail_) return;
    playEffect(kSlideSound);
    Widget* panel = detail_;
    // Cleared before the slide starts, so a second tap on close finds nothing to remove and does
    // not start another slide; the local pointer carries the panel through its last action.
    detail_ = nullptr;
    panel->runAction(
        sequence(easeOut(moveTo(kSlideSeconds, {holder_->size().width, 0}), kEaseRate), removeSelf(), call([this] {
                     // Runs after the slide, so the row keeps its mark while the panel is still
                     // leaving.
                     holder_->setEnabled(false);
                     for (FoodUseCityItem* row : rowsOf(*find<ScrollView>("pnl_city_item")->innerContainer()))
                         row->select(false);
                 })));
}

// ---- The task button's setting

FoodUseChangeTaskIconDialog::FoodUseChangeTaskIconDialog()
    : BaseDialog(DialogType::FoodUseChangeTaskIconDialog, "KarthaneUI/game_food_use_change_task_icon_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void FoodUseChangeTaskIconDialog::bind() {
    closeOn("panel_header/btn_close");
    child("img_back/btn_change/lbl_change");
    // Starts from the setting in the player's store, so that value_ is right before the first tap
    // flips it.
    show(playerStore().taskIcon);
    onTap("img_back/btn_change", [this] {
        // The nobility is read at the tap, so a rise in rank while the dialog is open counts.
        // Missing data is treated like too low a rank.
        const auto& nobility = playerStore().realNobilityInfo;
        if (!nobility || nobility->id < kLeastRankForIcon)
            return showToast(ToastType::Fail, tr("toast_fooduse_change_cannot_use"));
        // Turns 0 into 1 and 1 into 0. The box does not change until the server has answered.
        request(VTProtocol::Event::SetTaskIconRequest{.taskIcon = 1 - value_},
                [this](const VTProtocol::Event::SetTaskIconResponse& reply) {
                    // Must come before the toast, whose text is chosen by the value_ that this
                    // call sets from the reply.
                    show(reply.taskIcon);
                    showToast(ToastType::Success, tr(value_ == 1 ? "toast_fooduse_change_icon_success"
                                                                 : "toast_fooduse_cancel_icon_success"));
                });
    });
}

// Draws the box and its label for a setting, where 1 is on and any other value is off.
void FoodUseChangeTaskIconDialog::show(int value) {
    value_ = value;
    const bool on = value == 1;
    if (auto* box = find<Button>("img_back/btn_change"))
        box->loadTextureNormal(on ? "KarthaneUI/common_ui/common_ui_check_on.png"
                                  : "KarthaneUI/common_ui/common_ui_check_off.png");
    setText("img_back/btn_change/lbl_change", tr(on ? "fooduse_change_task_icon_on" : "fooduse_change_task_icon_off"));
    if (auto* label = find<Widget>("img_back/btn_change/lbl_change")) {
        // The layout's position is remembered once and both shifts are taken from it. With the
        // label at 100, on gives 90 and off 110; starting from the current position instead would
        // let it wander with repeated changes.
        if (!labelX_) labelX_ = label->position().x;
        label->setPositionX(*labelX_ + (on ? -kLabelShift : kLabelShift));
    }
}
