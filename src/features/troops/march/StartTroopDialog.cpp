/*
 * Works out a march from a city and sends it. When the dialog has opened, two requests go out, and
 * the panels are filled only once both replies are in, whichever comes first. Changes of soldiers,
 * resources or hero set a short timer, recompute_, after which marchRules turns the choice into
 * time, food, load, limit and a list of errors. A tap on start first settles a waiting
 * recomputation, then stops at the first error, asks for confirmation where a shield or a strong
 * field calls for it, and sends one of two requests depending on the order.
 */
#include "features/troops/march/StartTroopDialog.h"

#include <algorithm>

#include "app/GameController.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/TilePosition.h"
#include "data/VipUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "features/troops/march/MarchExtras.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Troops.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using marchUi::nowSeconds;
using marchUi::placeRightOf;
namespace School = VTProtocol::School;
using marchRules::MarchError;

namespace {

constexpr float kRecomputeSeconds = 0.3f;
// The height that the resource panel takes up below the soldiers, which they gain when an order
// carries no resources.
constexpr float kOrderShift = 180;
/// Over the top of the soldiers, where the arrows reach the three figures and the lists.
constexpr Vec2 kErrorPlace{0, 560};
constexpr int kErrorZ = 4;
constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseUp = 1.1f;
constexpr float kPulseDown = 0.95f;
constexpr float kButtonGap = 20;
constexpr float kFadeSeconds = 0.5f;
// Between two fades of 0.5 s each, so the panel is up for 2 s in all.
constexpr float kErrorShownSeconds = 1;
constexpr Color3 kShort{255, 0, 0};
constexpr Color3 kBonus{54, 255, 0};
/// Refusals after which the target no longer holds its monster.
constexpr int kMonsterGone[] = {1047, 1050};

const char* const kTopPicture = "KarthaneUI/troop_ui/troop_ui_top_img.jpg";
const char* const kScoutTopPicture = "KarthaneUI/troop_ui/troop_ui_top_img_partrol.jpg";

// Passed to marchRules as its SoldierKinds lookup, which keeps the rules free of the store.
const MemSoldierInfo* soldierKind(int sid) {
    return kindStore().getSoldierInfo(sid);
}

}  // namespace

// ---- The error panel

void StartTroopErrorPanel::refresh(MarchError error) {
    constexpr std::pair<marchRules::ErrorArrow, const char*> kArrows[] = {
        {marchRules::ErrorArrow::Left, "img_back/img_left"},
        {marchRules::ErrorArrow::Centre, "img_back/img_center"},
        {marchRules::ErrorArrow::Right, "img_back/img_right"}};
    const marchRules::ErrorArrow arrow = marchRules::arrowOf(error);
    // At most one arrow stays visible; for None no path matches and all three are hidden.
    for (const auto& [kind, path] : kArrows) setShown(path, kind == arrow);
    setText("img_back/lbl_msg", tr(marchRules::messageKey(error)));
    // Call this after onShow: in the other order onShow would switch the panel on again for an
    // error without an arrow.
    if (arrow == marchRules::ErrorArrow::None) setEnabled(false);
}

void StartTroopErrorPanel::onShow() {
    setEnabled(true);
    // A tap during an earlier showing restarts it. Were the old sequence left running, its closing
    // call would switch the panel off in the middle of the new one.
    stopAllActions();
    setOpacity(0);
    runAction(sequence(easeExponentialOut(fadeIn(kFadeSeconds)), delay(kErrorShownSeconds), fadeOut(kFadeSeconds),
                       call([this] { setEnabled(false); })));
}

// ---- The dialog

StartTroopDialog::StartTroopDialog()
    : BaseDialog(DialogType::StartTroopDialog, "KarthaneUI/city_ground_dlg_army_pnl_starttroop_dlg.json",
                 DialogMotion::slide()) {}

// Wires the child panels to the dialog once. The panels never call each other: each reports a
// change to its listener here, and the dialog reads their state back when it recomputes.
void StartTroopDialog::bind() {
    closeOn("btn_close");
    resourcePlace_ = child("pml_resource");
    soldierPlace_ = child("pnl_soldiers");
    resources_ = require<StartTroopChooseResourcePanel>();
    resourcePlace_->addChild(resources_);
    soldiers_ = require<StartTroopChooseSoldierPanel>();
    soldiers_->setPanelSize(soldierPlace_->contentSize());
    soldierPlace_->addChild(soldiers_);
    heroes_ = require<StartTroopChooseHeroPanel>();
    child("pnl_choose_hero")->addChild(heroes_);
    chosenHero_ = require<StartTroopChoosedHeroPanel>();
    child("pnl_hero_attr")->addChild(chosenHero_);
    error_ = require<StartTroopErrorPanel>();
    error_->setPosition(kErrorPlace);
    addChild(error_, kErrorZ);
    child("btn_start_troop/img_time_back/lbl_time");

    // Other soldiers mean another speed and so another march time and food. The resource panel is
    // told of the food at once, while the dialog's own figures wait for the timer.
    soldiers_->setChangeListener([this] {
        setNeedFood();
        refreshTroopData();
    });
    resources_->setChangeListener([this] { refreshTroopData(); });
    heroes_->setChangeListener([this] { refreshTroopData(); });
    chosenHero_->setTouchEnabled(true);
    chosenHero_->setTapListener([this] { heroes_->toggle(); });

    onTap("btn_start_troop", [this] { tapStart(); });
    onTap("img_buf_back/btn_add_buf", [this] { openBuffs(); });
    for (const char* path : {"img_data_back/btn_add_ppl", "img_data_back/btn_add_ppl/pnl_add_ppl"})
        onTap(path, [this] { openBuffs(); });
    for (const char* path : {"img_data_back/btn_add_food", "img_data_back/btn_add_food/pnl_add_food"})
        onTap(path, [this] { openFood(); });
    onTap("btn_info", [this] { openDialog<StartTroopsTipsDialog>(*this); });
    // Off until there is a reason for them: the two add buttons are switched by
    // refreshTroopDataReal, the info button by dealInfoBtn below, which therefore has to come
    // after this loop.
    for (const char* path : {"btn_info", "img_data_back/btn_add_food", "img_data_back/btn_add_ppl"})
        setUsable(path, false);
    // Neither the buff lines nor the note that there are none is shown before refreshBufUI knows
    // which applies.
    setShown("img_buf_back/pnl_buf", false);
    setShown("img_buf_back/lbl_nobuf", false);

    // A first value from the store, so that the recomputation started on the next line has the
    // city's food before the reply replaces it.
    city_ = cityStore().cityResource;
    recompute_ = 0;
    // Runs on every frame and costs a comparison while nothing is waiting.
    schedule("recompute", 0, [this](float dt) { updateRefresh(dt); });
    schedule("buff", 1, [this] { updateSoldierEndTime(); });
    dealInfoBtn();
    child("btn_info")
        ->runAction(repeatForever(sequence(scaleTo(kPulseSeconds, kPulseUp), scaleTo(kPulseSeconds, kPulseDown))));
}

// Needs bind to have run, as the layout moves widgets that bind looks up. It also has to precede
// onShowDidEnd, which builds its requests from these ids.
void StartTroopDialog::prepareShow(int cityId, StartTroopOrder order, int targetTileId) {
    cityId_ = cityId;
    order_ = order;
    targetTileId_ = targetTileId;
    layOutOrder();
}

// Can be called again when the order changes. The sizes derive from the content size of
// soldierPlace_, which is never altered here, so the 180 is not added twice.
void StartTroopDialog::layOutOrder() {
    const bool monster = marchRules::isAttackOnMonster(order_);
    const Size place = soldierPlace_->contentSize();
    // A scale of 0 takes the resources out of sight without removing them, so their panel can
    // still be filled and asked for its amounts.
    resourcePlace_->setScale(monster ? 0 : 1);
    if (monster) {
        soldierPlace_->setPosition({soldierPlace_->position().x, 0});
        soldiers_->setPanelSize({place.width, place.height + kOrderShift});
    } else {
        soldierPlace_->setPosition({soldierPlace_->position().x, kOrderShift});
        soldiers_->setPanelSize(place);
    }
    setImage("img_troop_img", order_ == StartTroopOrder::Scout ? kScoutTopPicture : kTopPicture);
}

// Shared by the dialog's requests. An error code from kMonsterGone reports the monster as killed
// even when it answers one of the two opening requests, so the event does not depend on a start.
ReplyOptions StartTroopDialog::watchOptions(bool start) {
    ReplyOptions options;
    options.onError = [this](const VTProtocol::ErrorResponse& error) {
        if (std::ranges::count(kMonsterGone, error.getRetCode()) > 0)
            trigger<LogicTriggerEvent::MonsterKilled>(tileIdToWid(targetTileId_));
    };
    // A refusal, a silence or a new connection gives the start back to the player.
    if (start) options.onFailure = [this] { setUsable("btn_start_troop", true); };
    return options;
}

void StartTroopDialog::onShowDidEnd() {
    // The city's id doubles as its tile id here. The distance is fixed for the showing, while the
    // time also depends on the speed.
    distance_ = marchRules::distance(cityId_, targetTileId_);
    // Cleared before the requests go out, so that isReady holds the start back until both new
    // replies have come.
    infoReceived_ = false;
    targetReceived_ = false;
    const TilePosition target = TilePosition::fromTileId(targetTileId_);
    request(
        School::GetStartTroopInfoRequest{.cityId = cityId_},
        [this](const School::GetStartTroopInfoRespons& reply) { onInfo(reply); }, watchOptions(false));
    request(
        School::GetStartTroopIndoByXYRequest{.posx = target.x, .posy = target.y},
        [this](const School::GetStartTroopIndoByXYRespons& reply) { onTarget(reply); }, watchOptions(false));
}

void StartTroopDialog::onInfo(const School::GetStartTroopInfoRespons& info) {
    soldierList_ = info.soldierList;
    goods_ = info.goodsList;
    heroList_ = info.heroList;
    // emplace keeps an existing entry, so without the clear the levels of an earlier reply would
    // outlive the new ones. If a technology is listed twice, its first level counts.
    technics_.clear();
    for (const MemStartTroopTechnic& technic : info.technics) technics_.emplace(technic.tid, technic.level);
    buffList_ = info.bufferList;
    // May run before the target is known and then uses the default city type; onTarget calls it
    // again with the real one. A recomputation it asks for is only scheduled, so the fields set
    // below are in place by then.
    refreshBufUI();
    city_ = info.cityRes;
    schoolLevel_ = info.groundBuildLevel;
    postLevel_ = info.dakBuildLevel;
    infoReceived_ = true;
    if (targetReceived_) refresh();
}

void StartTroopDialog::onTarget(const School::GetStartTroopIndoByXYRespons& target) {
    // A reply without a grid record falls back to an empty one, so nothing of an earlier target
    // remains.
    target_ = target.gridInfo.value_or(MemWorldCityInfo{});
    gridType_ = target.gridType;
    gridLevel_ = target.gridLevel;
    targetReceived_ = true;
    // The order turns before the panels are filled, so that they are filled for the monster.
    if (target.hasMonster && order_ != StartTroopOrder::Monster) {
        // From here on the monster order decides speed, errors, layout and the kind of request,
        // whatever order the dialog was opened with.
        order_ = StartTroopOrder::Monster;
        layOutOrder();
    }
    if (infoReceived_) refresh();
    refreshBufUI();
}

// Runs when the second of the two replies arrives, since the panels need the city's lists as well
// as the final order.
void StartTroopDialog::refresh() {
    resources_->prepareShow(city_);
    std::vector<MemSoldierOwned> offered = soldierList_;
    // A scouting march offers the scouts alone. A city without any gets an empty list, not the
    // full one.
    if (order_ == StartTroopOrder::Scout) {
        const auto scout = std::ranges::find(soldierList_, static_cast<int>(SoldierType::Scout), &MemSoldierOwned::sid);
        offered = scout == soldierList_.end() ? std::vector<MemSoldierOwned>{} : std::vector{*scout};
    }
    soldiers_->prepareShow(offered, technics_, order_);
    heroes_->prepareShow(heroList_, order_, chosenHero_);
    refreshTroopData();
}

void StartTroopDialog::refreshTroopData() {
    // A clock already running is left alone. Setting it back to 0 each time would postpone the
    // figures for as long as the player keeps dragging.
    if (recompute_ < 0) recompute_ = 0;
}

void StartTroopDialog::updateRefresh(float dt) {
    // Negative means that nothing is waiting; 0 or more is the time since the first change.
    if (recompute_ < 0) return;
    if (recompute_ < kRecomputeSeconds) {
        recompute_ += dt;
        if (recompute_ < kRecomputeSeconds) return;
    }
    refreshTroopDataReal();
    recompute_ = -1;
}

int StartTroopDialog::troopSpeed(const MemHero& hero) const {
    const marchRules::SpeedTerms terms =
        marchRules::speedTerms(order_, hero, postLevel_, VipUtil::getVipValueByType(VipPrivilege::MonsterMarchSpeed),
                               VipUtil::getVipValueByType(VipPrivilege::MarchSpeed));
    const int speed = marchRules::troopSpeed(soldiers_->choice(), soldierKind, soldiers_->technics(), terms);
    // Multiplied as a double and then clamped, so a large speed times the factor ends at the limit
    // of int and does not overflow.
    return saturatedInt(static_cast<double>(speed) * marchRules::speedFactor(order_));
}

void StartTroopDialog::setNeedFood() {
    // Without a chosen hero an empty one stands in; its id of 0 yields no bonuses.
    const MemHero hero = heroes_->getSelectHero() ? *heroes_->getSelectHero() : MemHero{};
    const int seconds = marchRules::marchSeconds(distance_, troopSpeed(hero));
    const int food = marchRules::marchFood(soldiers_->choice(), soldierKind, seconds,
                                           marchRules::talentBonus(marchRules::HeroTroopSkillType::Food, hero));
    resources_->setSoldierNeedFood(food);
}

// Derives every figure from the panels' present state, then the errors from the figures, then the
// texts and colours from both. tapStart relies on errors_ being the result of this.
void StartTroopDialog::refreshTroopDataReal() {
    using marchRules::HeroTroopSkillType;
    const MemHero hero = heroes_->getSelectHero() ? *heroes_->getSelectHero() : MemHero{};
    seconds_ = marchRules::marchSeconds(distance_, troopSpeed(hero));
    food_ = marchRules::marchFood(soldiers_->choice(), soldierKind, seconds_,
                                  marchRules::talentBonus(HeroTroopSkillType::Food, hero));
    const int load = marchRules::troopLoad(soldiers_->choice(), soldierKind, soldiers_->technics(),
                                           marchRules::talentBonus(HeroTroopSkillType::Load, hero),
                                           marchRules::equipmentBonus(marchRules::HeroEquipmentBufType::Load, hero),
                                           hero.hid > 0 ? hero.suitEffectList : std::vector<MemSuitEffectInfo>{});
    const int count = marchRules::chosenCount(soldiers_->choice());
    limit_ =
        marchRules::troopLimit(schoolLevel_, summary_.capacity, VipUtil::getVipValueByType(VipPrivilege::TroopSize),
                               marchRules::talentValue(HeroTroopSkillType::TroopSize, hero));
    const marchRules::Figures figures{.order = order_,
                                      .hasHero = hero.hid > 0,
                                      .food = food_,
                                      .load = load,
                                      .carried = resources_->getTakeResource(),
                                      .soldiers = count,
                                      .limit = limit_,
                                      .cityFood = city_.food};
    errors_ = marchRules::marchErrors(soldiers_->choice(), figures);
    const auto has = [this](MarchError error) { return std::ranges::count(errors_, error) > 0; };

    setText("btn_start_troop/img_time_back/lbl_time", TimeUtil::formatTimeSecondsToHMS(seconds_));
    // The march food is shown as part of the load: 500 of goods and 120 of food read as 620.
    const std::int64_t carried = figures.carried + food_;
    setText("img_data_back/lbl_load",
            StringUtil::formatIntWithComma(carried) + "/" + StringUtil::formatIntWithComma(load));
    setTextColor("img_data_back/lbl_load", has(MarchError::Overload) ? kShort : kWhite);
    setText("img_data_back/lbl_soldier",
            StringUtil::formatIntWithComma(count) + "/" + StringUtil::formatIntWithComma(limit_));
    const bool over = has(MarchError::OverLimit);
    // Offered only while no buff for a larger troop is running; with one active, the player has to
    // send fewer soldiers.
    setUsable("img_data_back/btn_add_ppl", over && summary_.capacity == 0);
    setTextColor("img_data_back/lbl_soldier", over ? kShort : kWhite);
    setText("img_data_back/lbl_food", StringUtil::formatIntWithComma(food_));
    placeRightOf(find<Widget>("img_data_back/lbl_food"), find<Widget>("img_data_back/btn_add_food"), kButtonGap);
    placeRightOf(find<Widget>("img_data_back/lbl_soldier"), find<Widget>("img_data_back/btn_add_ppl"), kButtonGap);
    const bool hungry = has(MarchError::ShortOfFood);
    setUsable("img_data_back/btn_add_food", hungry);
    setTextColor("img_data_back/lbl_food", hungry ? kShort : kWhite);
    // The brightness answers to a missing hero at the head of the list and to nothing else. Other
    // reasons leave the button bright and are told by tapStart.
    if (auto* start = find<Widget>("btn_start_troop"))
        start->setBright(errors_.empty() || errors_.front() != MarchError::NoHero);
}

void StartTroopDialog::refreshBufUI() {
    const marchRules::Vip vip{.attack = VipUtil::getVipValueByType(VipPrivilege::Attack),
                              .defence = VipUtil::getVipValueByType(VipPrivilege::Defence),
                              .wounded = VipUtil::getVipValueByType(VipPrivilege::Wounded),
                              .attackCity = VipUtil::getVipValueByType(VipPrivilege::CountyAttack),
                              .attackField = VipUtil::getVipValueByType(VipPrivilege::ProvinceAttack)};
    // Kept from before the summary is replaced, because only a changed capacity affects the troop
    // limit and calls for a recomputation.
    const int capacity = summary_.capacity;
    summary_ = marchRules::buffSummary(buffList_, nowSeconds(), vip, target_.type);
    // A line without a bonus is hidden. Attack 10, defence 0 and wounded 5 give "+10%", no defence
    // line and "+5%"; three zeros bring up the note instead.
    const std::pair<const char*, int> lines[] = {{"img_buf_back/pnl_buf/lbl_atk", summary_.attack},
                                                 {"img_buf_back/pnl_buf/lbl_def", summary_.defence},
                                                 {"img_buf_back/pnl_buf/lbl_wound", summary_.wounded}};
    bool any = false;
    for (const auto& [path, value] : lines) {
        setShown(path, value > 0);
        if (value > 0) setText(path, fmt::format("+{}%", value));
        setTextColor(path, kBonus);
        any = any || value > 0;
    }
    setShown("img_buf_back/lbl_nobuf", !any);
    setShown("img_buf_back/pnl_buf", any);
    if (capacity != summary_.capacity) refreshTroopData();
}

// Counts the buff down locally, once a second, without asking the server. From 2 the first call
// leaves 1, the second reaches 0, removes the capacity and has the limit recomputed; later calls
// return at once.
void StartTroopDialog::updateSoldierEndTime() {
    if (summary_.capacitySeconds <= 0) return;
    if (--summary_.capacitySeconds > 0) return;
    summary_.capacity = 0;
    refreshTroopData();
}

// The new goods are kept for the next opening of the buff panel. The recomputation is requested
// even if the capacity stayed the same.
void StartTroopDialog::refreshDoubleList(std::vector<MemBuffer> buffs, std::vector<MemGood> goods) {
    buffList_ = std::move(buffs);
    goods_ = std::move(goods);
    refreshBufUI();
    refreshTroopData();
}

void StartTroopDialog::setCityFood(float food) {
    city_.food = food;
    setNeedFood();
    // Recomputed at once and not by the timer, so a shortage of food that has just been covered
    // disappears from errors_ straight away.
    refreshTroopDataReal();
}

// Reads the setting when called, so it has to be called again after the setting changes.
void StartTroopDialog::dealInfoBtn() {
    setUsable("btn_info", !Settings::kHideStartTroopTips.get());
}

// The checks run from the hard ones to those the player may override. The two warnings exclude
// each other: the first needs a city or a dispatch, the second a plunder or occupation outside a
// city. Confirming either can therefore go straight to startTroop.
void StartTroopDialog::tapStart() {
    if (!isReady()) return;
    // A change of the last moment counts before anything is sent.
    if (recompute_ >= 0) {
        refreshTroopDataReal();
        recompute_ = -1;
    }
    if (!errors_.empty()) {
        error_->onShow();
        // Only the first reason is told, so the order in which marchErrors lists them decides what
        // the player reads.
        error_->refresh(errors_.front());
        return;
    }
    const MemUser& user = playerStore().user;
    // Depends on the numbering of StartTroopOrder: Scout and all values above it count as attacks.
    const bool attacks = order_ >= StartTroopOrder::Scout;
    if (underShield(user.state) && ((gridType_ == TileKind::City && attacks) ||
                                    (target_.flag != CityRelation::Own && order_ == StartTroopOrder::Dispatch))) {
        showWarning(*this, {.title = tr("start_troop_under_protect_good_title"),
                            .content = tr("start_troop_under_protect_good_content"),
                            .plainText = true,
                            .onConfirm = [this] { startTroop(); }});
        return;
    }
    const bool fieldAttack = order_ == StartTroopOrder::Plunder || order_ == StartTroopOrder::Occupy;
    if (fieldAttack && user.state == UserState::NewcomerProtection && gridType_ != TileKind::City &&
        marchRules::isTooStrong(marchRules::troopPower(soldiers_->choice()), gridLevel_)) {
        showWarning(*this, {.title = tr("starttroop_wild_strong_title"),
                            .content = tr("starttroop_wild_strong_content"),
                            .plainText = true,
                            .onConfirm = [this] { startTroop(); }});
        return;
    }
    startTroop();
}

void StartTroopDialog::startTroop() {
    IntMap soldiers;
    for (const auto& [sid, count] : soldiers_->choice()) {
        // Kinds set to 0 stay in the choice but are left out of the request.
        if (count > 0) soldiers[sid] = count;
    }
    const MemHero* hero = heroes_->getSelectHero();
    const std::int64_t hid = hero ? hero->hid : 0;
    // Prevents a second march from a double tap while the reply is pending. The failure handler
    // from watchOptions(true) switches it on again; success closes the dialog.
    setUsable("btn_start_troop", false);
    const auto started = [this] {
        showToast(ToastType::Success, tr("toast_message_start_troop_success"));
        hideDialog();
    };
    if (marchRules::isAttackOnMonster(order_)) {
        // This request has no field for resources, which matches the hidden resource panel.
        request(
            School::StartAttackMonsterRequest{
                .cityId = cityId_, .targetCid = targetTileId_, .hid = hid, .takeSoldiers = soldiers, .task = order_},
            [started](const School::StartAttackMonsterRespons&) { started(); }, watchOptions(true));
        return;
    }
    IntMap resources;
    for (const auto& [type, amount] : resources_->getMapChoosedResource()) resources[type] = amount;
    request(
        School::StartTroopRequest{.cityId = cityId_,
                                  .targetCid = targetTileId_,
                                  .hid = hid,
                                  .task = order_,
                                  .takeSoldiers = soldiers,
                                  .takeResouces = resources,
                                  .secondAdd = 0},
        [started](const School::StartTroopRespons&) { started(); }, watchOptions(true));
}

void StartTroopDialog::openBuffs() {
    openChildDialog<StartTroopAddBufferPanel>(this, *this, buffList_, goods_, target_.type);
}

void StartTroopDialog::openFood() {
    // Takes the food from city_, which setCityFood updates, so a second opening starts from the
    // current amount.
    openChildDialog<StartTroopAddFoodDialog>(this, *this, city_.cid, city_.food);
}
