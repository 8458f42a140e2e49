/*
 * Runs the training tab: the panel holds an aid for each slot, and the slot items show the horses
 * and report changes back through a callback. Opening the tab locks or opens the slots by level,
 * then asks the server for the city's training. The reply fills the slots, from a running training
 * or else from the aids saved for the city, and sets the buttons and the countdown. Horses are
 * looked up by aid in the shared HorseDataManager, so it must know a horse before its slot is
 * saved or redrawn. Both ways of training end by asking the server again.
 */
#include "features/heroes/stable/HorseTraining.h"

#include <fmt/format.h>

#include "app/settings/LocalStoreManager.h"
#include "app/settings/Settings.h"
#include "data/HorseDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "features/heroes/stable/HorseChoice.h"
#include "features/heroes/stable/StableHorseItem.h"
#include "handlers/asks/City.h"
#include "handlers/asks/Player.h"
#include "protocol/Armor.h"
#include "ui/ViewController.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

constexpr auto kDarkBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr float kBackHeight = 870;
constexpr auto kStatus = "img_back/lbl_train_count";
constexpr auto kTrain = "img_back/img_bottom_back/btn_train";
constexpr auto kAtOnce = "img_back/img_bottom_back/btn_train_immediately";
constexpr auto kCost = "img_back/img_bottom_back/btn_train_immediately/lbl_count";
constexpr auto kProgress = "img_back/progress_bar";
constexpr auto kButton = "pnl_train/btn_select_remove";
constexpr auto kRemoveImage = "KarthaneUI/common_ui/common_ui_button_small_red.png";
constexpr auto kSelectImage = "KarthaneUI/common_ui/common_ui_button_small_green.png";
constexpr float kTickSeconds = 0.5f;

// The key is the prefix followed by the city's id, so each city keeps its own slots. The caller
// owns the key string, which therefore outlives the setting built from it.
Setting<std::string> slotsSetting(int cityId, std::string& key) {
    key = fmt::format("{}{}", Settings::kLastTrainHorsePrefix, cityId);
    return {key};
}

/// A horse the cache knows and that is no empty placeholder.
const MemUserArmorInfo* knownHorse(int aid) {
    // An aid below 1 means an empty slot and is not looked up. Callers use the pointer at once and
    // don't keep it, as later replies overwrite or replace cached horses.
    const MemUserArmorInfo* horse = aid > 0 ? HorseDataManager::getInstance().getHorseDataByAid(aid) : nullptr;
    return horse && horse->state >= 0 ? horse : nullptr;
}

std::string growthLine(const MemUserArmorInfo& horse) {
    return tr("stable_dialog_horse_detail_growth") +
           fmt::format("  {} / {}", horse.growthValue, horseRules::growthCap(horse));
}

}  // namespace

// ---- A slot

StableDialogTrainSelectItem::StableDialogTrainSelectItem(StableDialogTrainPanel& panel)
    : GameWidget("KarthaneUI/stable_dialog_horse_train_item.json"), panel_(panel) {
    // Minus one in both fields stands for no horse; selectOrRemove returns to the same values.
    horse_.aid = horse_.state = -1;
}

void StableDialogTrainSelectItem::bind() {
    child("pnl_train/pnl_detail/lbl_name");
    child("pnl_train/pnl_detail/lbl_growth");
    child("pnl_train/pnl_detail/lbl_warning");
    child("pnl_train/lbl_description");
    child("pnl_disable/lbl_description");
    icon_ = require<StableHorseItem>();
    Widget* place = child("pnl_train/pnl_icon");
    icon_->setItemSize(place->size().height);
    place->addChild(icon_);
    setShown("pnl_train/pnl_detail", false);
    onTap(kButton, [this] { selectOrRemove(); });
}

// The lock has no field of its own: it is read back from the panel that resetView shows or hides.
// A missing panel counts as locked.
bool StableDialogTrainSelectItem::isUnlocked() {
    const auto* train = find<Widget>("pnl_train");
    return train && train->isEnabled();
}

void StableDialogTrainSelectItem::resetView(bool unlocked) {
    setShown("pnl_train", unlocked);
    setShown("pnl_disable", !unlocked);
    // A locked slot shows just its disabled panel, so the icon, the button and selected_ are left
    // as they were.
    if (!unlocked) return;
    icon_->setStatePreForAdd();
    icon_->setClickCallback([this](StableHorseItem&, const MemUserArmorInfo&) {
        // The flag is read when the icon is tapped, so a later setClickEnabled takes effect
        // without setting the callback again.
        if (clickEnabled_) showSelectDialog();
    });
    setShown("pnl_train/pnl_detail", false);
    setShown("pnl_train/lbl_description", true);
    selected_ = false;
    if (auto* button = find<Button>(kButton)) {
        button->loadTextureNormal(kSelectImage);
        button->setTitleText(tr("stable_dialog_train_item_select"));
    }
}

void StableDialogTrainSelectItem::setUnlockLevel(int level) {
    setText("pnl_disable/lbl_description", trPrintf("stable_dialog_train_disable_des", level));
}

void StableDialogTrainSelectItem::setClickEnabled(bool enabled) {
    clickEnabled_ = enabled;
    setUsable(kButton, enabled);
}

void StableDialogTrainSelectItem::showSelectDialog() {
    auto* choice = engine::create<StableSelectHorseDialog>();
    if (!choice) return;
    // The aids come from the whole panel, so the same horse can't be picked for both slots.
    choice->prepareShow(panel_.getHorseAids(), false);
    choice->setHorseSelectedCallback([this](const MemUserArmorInfo& horse) { onHorseSelected(horse); });
    ViewController::getInstance().showDialog(choice);
}

void StableDialogTrainSelectItem::onHorseSelected(const MemUserArmorInfo& horse) {
    // horse_ must be set before the callback runs, because the panel reads the new aid through
    // horse().
    prepareShow(horse);
    if (onChanged_) onChanged_(*this);
}

void StableDialogTrainSelectItem::prepareShow(const MemUserArmorInfo& horse) {
    horse_ = horse;
    icon_->prepareShow(horse, false);
    icon_->setClickCallback([this](StableHorseItem&, const MemUserArmorInfo&) {
        if (clickEnabled_) showSelectDialog();
    });
    if (auto* button = find<Button>(kButton)) {
        button->loadTextureNormal(kRemoveImage);
        button->setTitleText(tr("stable_dialog_train_item_remove"));
    }
    // From here on the button removes the horse instead of opening the choice.
    selected_ = true;
    refreshDetail();
}

void StableDialogTrainSelectItem::refreshDetail() {
    setShown("pnl_train/pnl_detail", true);
    setShown("pnl_train/lbl_description", false);
    setText("pnl_train/pnl_detail/lbl_name", horse_.name);
    setText("pnl_train/pnl_detail/lbl_growth", growthLine(horse_));
    // The cap depends on quality: growth 10 shows the warning at quality 2, but not at quality 3,
    // where the cap is 11.
    const bool grown = horse_.growthValue >= horseRules::growthCap(horse_);
    setShown("pnl_train/pnl_detail/lbl_warning", grown);
    if (grown) setText("pnl_train/pnl_detail/lbl_warning", "Max");
}

void StableDialogTrainSelectItem::selectOrRemove() {
    if (!selected_) return showSelectDialog();
    setShown("pnl_train/pnl_detail/lbl_warning", false);
    // Cleared here because resetView leaves horse_ alone, and the panel takes the -1 from it to
    // empty its slot.
    horse_.state = horse_.aid = -1;
    resetView(true);
    if (onChanged_) onChanged_(*this);
}

void StableDialogTrainSelectItem::showImmediateTrainAnimation() {
    if (isUnlocked() && horse_.aid > 0 && horse_.state >= 0) icon_->showImmediateTrainAnimation();
}

// ---- The tab

void StableDialogTrainPanel::bind() {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kDarkBack, kBackHeight)) addChild(back, -1);
    child(kStatus);
    child<LoadingBar>(kProgress);
    child(kCost);
    for (int slot = 0; slot < horseRules::kSlots; ++slot) {
        auto* item = require<StableDialogTrainSelectItem>(*this);
        // Slots stay closed to taps until the server's reply reaches fillSlots, which opens them
        // only when no training runs.
        item->setClickEnabled(false);
        item->setChangedCallback([this](StableDialogTrainSelectItem& changed) { onTrainItemDataChanged(changed); });
        child(fmt::format("img_back/pnl_train_item{}", slot + 1))->addChild(item);
        items_[static_cast<std::size_t>(slot)] = item;
    }
    onTap(kTrain, [this] { startTraining(); });
    onTap(kAtOnce, [this] { trainAtOnce(); });
}

void StableDialogTrainPanel::prepareShow(int buildingId) {
    const MemBuilding* stable = cityStore().getBuilding(buildingId);
    // Without such a building the current city is used at level 0, which is below both slot
    // levels, so both slots are locked.
    cityId_ = stable ? stable->cid : cityStore().getCurrentCityId();
    stableLevel_ = stable ? stable->level : 0;
    resetTrainSelectItems();
}

// Empties every slot before asking the server again. At level 7 the first slot opens (5) and the
// second stays locked (10), so unlocked_ is 1. Other methods treat slots with an index below
// unlocked_ as open, which holds as long as kSlotLevels rises.
void StableDialogTrainPanel::resetTrainSelectItems() {
    unlocked_ = 0;
    for (int slot = 0; slot < horseRules::kSlots; ++slot) {
        StableDialogTrainSelectItem& item = *items_[static_cast<std::size_t>(slot)];
        const int level = horseRules::kSlotLevels[static_cast<std::size_t>(slot)];
        aids_[static_cast<std::size_t>(slot)] = -1;
        if (stableLevel_ < level) {
            item.resetView(false);
            item.setUnlockLevel(level);
        } else {
            item.resetView(true);
            ++unlocked_;
        }
    }
    refreshAll();
}

void StableDialogTrainPanel::refreshAll() {
    // Both buttons stay off until the reply arrives, when refreshTrainBtns decides them from fresh
    // data.
    setUsable(kTrain, false);
    setUsable(kAtOnce, false);
    if (auto* bar = find<LoadingBar>(kProgress)) bar->setPercent(0);
    request(Armor::GetHorseTrainInfoRequest{.cityId = cityId_}, [this](const Armor::GetHorseTrainInfoRespons& reply) {
        queues_ = reply.queueList;
        trainTimes_ = reply.trainTimes;
        maxTrainTimes_ = reply.maxTrainTimes;
        refresh();
    });
}

void StableDialogTrainPanel::refresh() {
    // Stops the countdown of the previous reply first; it is scheduled again below if a training
    // still runs.
    unschedule("queue");
    if (!queues_.empty()) {
        // The training's horses, the first two of them, take the slots; the cache learns them as they are now.
        const std::vector<MemUserArmorInfo>& horses = queues_.front().horseList;
        for (std::size_t slot = 0; slot < horses.size() && slot < aids_.size(); ++slot) {
            HorseDataManager::getInstance().putHorse(horses[slot]);
            aids_[slot] = horses[slot].aid;
        }
        fillSlots(false);
    } else {
        // A remembered horse comes back only if it is cached, idle and has hid below 1. Otherwise
        // the slot keeps the aid it had, and fillSlots clears that if the cache doesn't know it.
        const horseRules::SlotAids remembered = getLocalTrainAids();
        for (std::size_t slot = 0; slot < aids_.size(); ++slot) {
            const MemUserArmorInfo* horse = knownHorse(remembered[slot]);
            if (horse && horse->hid < 1 && horse->state == 0) aids_[slot] = remembered[slot];
        }
        fillSlots(true);
    }
    // Comes after fillSlots, which has dropped unknown aids by now. Horses of a running training
    // are saved too, so they are candidates for the slots once it is over.
    saveLocalTrainItemAids();
    refreshTrainBtns();
    if (queues_.empty()) {
        // Shows the times left, then the times used: 5 allowed and 2 used give 3 and 2.
        // Subtracting as double keeps extreme values from overflowing int before they are clamped.
        setText(kStatus, trPrintf("stable_dialog_train_times",
                                  saturatedInt(static_cast<double>(maxTrainTimes_) - trainTimes_), trainTimes_));
        return;
    }
    // Draws once now rather than half a second later. If this call finds the training over, it
    // empties queues_, and the ticks scheduled next return early until refresh unschedules them.
    showQueue(false);
    schedule("queue", kTickSeconds, [this](float) { showQueue(true); });
}

// Draws the open slots from aids_ and clears aids the cache doesn't know. Items are filled through
// prepareShow, which doesn't call the changed callback, so this never leads back into
// onTrainItemDataChanged.
void StableDialogTrainPanel::fillSlots(bool clickable) {
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
        StableDialogTrainSelectItem& item = *items_[slot];
        if (static_cast<int>(slot) >= unlocked_) continue;
        item.setClickEnabled(clickable);
        if (const MemUserArmorInfo* horse = knownHorse(aids_[slot])) {
            item.prepareShow(*horse);
        } else {
            aids_[slot] = -1;
            item.resetView(true);
        }
    }
}

void StableDialogTrainPanel::showQueue(bool tick) {
    if (queues_.empty()) return;
    const MemHorseQueue& queue = queues_.front();
    const std::int64_t now = serverSeconds();
    const double exactNow = ServerClock::getInstance().getCurrentTimeSeconds();
    // Truncated towards zero: the last fraction of a second still reads 0.
    const std::int64_t left = tick ? static_cast<std::int64_t>(static_cast<double>(queue.endtime) - exactNow)
                                   : std::int64_t{queue.endtime} - now;
    if (left < 0) {
        // Once for each end; a reply that still names an end gone by asks again only after a pause.
        if (!askAgain_.shouldAsk(queue.endtime, now)) return;
        unschedule("queue");
        // `queue` refers into queues_ and must not be read after this. Emptying it also makes a
        // further tick return at the top.
        queues_.clear();
        return resetTrainSelectItems();
    }
    // The time is worked back from `left`, so bar and text agree: start 900, end 1000 and 25
    // seconds left give 975, which is 75 percent.
    if (auto* bar = find<LoadingBar>(kProgress))
        bar->setPercent(horseRules::progressPercent(queue.starttime, queue.endtime, queue.endtime - left));
    setText(kStatus, tr("stable_dialog_training") + "    " + TimeUtil::formatTimeSecondsToHMS(left));
}

// trainable_ collects the slots' horses below their cap, whether idle or not, and is what both
// requests send. Price and buttons count idle ones only: two idle horses cost 500, and none turns
// both buttons off.
void StableDialogTrainPanel::refreshTrainBtns() {
    trainable_.clear();
    int idle = 0;
    for (int aid : aids_) {
        const MemUserArmorInfo* horse = knownHorse(aid);
        if (!horse || horse->growthValue >= horseRules::growthCap(*horse)) continue;
        trainable_.push_back(aid);
        if (horse->state == 0) ++idle;
    }
    setText(kCost, StringUtil::formatIntWithComma(horseRules::kMoneyPerHorse * idle));
    setUsable(kAtOnce, idle > 0);
    // Used-up times stop the timed training alone; training at once stays open.
    setUsable(kTrain, idle > 0 && trainTimes_ < maxTrainTimes_);
}

void StableDialogTrainPanel::saveLocalTrainItemAids() {
    horseRules::SlotAids kept{-1, -1};
    for (std::size_t slot = 0; slot < aids_.size(); ++slot) {
        // Unknown aids stay -1, which encodeSlots leaves out of the text.
        if (knownHorse(aids_[slot])) kept[slot] = aids_[slot];
    }
    std::string key;
    slotsSetting(cityId_, key).set(horseRules::encodeSlots(kept));
}

horseRules::SlotAids StableDialogTrainPanel::getLocalTrainAids() const {
    std::string key;
    return horseRules::decodeSlots(slotsSetting(cityId_, key).get());
}

// Compares addresses, since two slots may look alike when empty. The caller ignores a result of
// -1.
int StableDialogTrainPanel::slotOf(const StableDialogTrainSelectItem& item) const {
    for (std::size_t slot = 0; slot < items_.size(); ++slot) {
        if (items_[slot] == &item) return static_cast<int>(slot);
    }
    return -1;
}

void StableDialogTrainPanel::onTrainItemDataChanged(StableDialogTrainSelectItem& item) {
    const int slot = slotOf(item);
    if (slot < 0) return;
    aids_[static_cast<std::size_t>(slot)] = item.horse().aid;
    // A horse chosen now may be one the cache has not seen, as a choice lists free horses afresh.
    if (item.horse().aid > 0 && !knownHorse(item.horse().aid)) HorseDataManager::getInstance().putHorse(item.horse());
    // Must follow putHorse: both calls below skip horses the cache doesn't know, so a newly chosen
    // one would be neither saved nor counted.
    saveLocalTrainItemAids();
    refreshTrainBtns();
}

std::set<int> StableDialogTrainPanel::getHorseAids() const {
    std::set<int> aids;
    for (int aid : aids_) {
        if (aid > 0) aids.insert(aid);
    }
    return aids;
}

void StableDialogTrainPanel::startTraining() {
    // Keeps the slots from changing while the request is on its way; fillSlots sets their taps
    // again after the refresh.
    for (StableDialogTrainSelectItem* item : items_) item->setClickEnabled(false);
    setUsable(kTrain, false);
    request(Armor::StartTrainHorseQueueRequest{.cityId = cityId_, .aids = trainable_},
            [this](const Armor::StartTrainHorseQueueRespons& reply) {
                asks::takeHorseTrainingEnd(reply.horseQueue.endtime);
                // The server's horses fill the slots from the first one, so old aids must go. With
                // a full-grown 12 and a trainable 34, only 34 is sent and it lands in slot 0;
                // without this line slot 1 would still hold 34 as well.
                aids_ = {-1, -1};
                refreshAll();
            });
}

void StableDialogTrainPanel::trainAtOnce() {
    request(Armor::TrainHorseImmediatelyRequest{.cityId = cityId_, .aids = trainable_},
            [this](const Armor::TrainHorseImmediatelyRespons& reply) {
                asks::takeMoney(reply.money);
                for (const MemUserArmorInfo& horse : reply.armorList) {
                    MemUserArmorInfo* cached = HorseDataManager::getInstance().getHorseDataByAid(horse.aid);
                    // Updates the cached record in place, so the refresh below draws the raised
                    // growth. Horses the cache lacks or holds as placeholders are not written.
                    if (cached && cached->state >= 0) *cached = horse;
                    for (std::size_t slot = 0; slot < aids_.size(); ++slot) {
                        // The first open slot with this aid plays the animation, then the search
                        // ends.
                        if (static_cast<int>(slot) < unlocked_ && aids_[slot] == horse.aid) {
                            items_[slot]->showImmediateTrainAnimation();
                            break;
                        }
                    }
                }
                // aids_ is kept here, unlike after a timed training, so the same horses can stay
                // in their slots.
                refreshAll();
            },
            {.hold = &buying_});
}
