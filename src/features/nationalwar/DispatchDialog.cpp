/*
 * Lets a player pick soldiers and send them either to the convening camp or as reinforcement, with
 * one dialog serving both. prepareShow() sets the kind, which decides the layout, the totals shown
 * and the request sent. Once open, the dialog loads the war's status and then, if the player may
 * take part and a support city is set, the soldiers of that city. Each row reports its slider to
 * setSelect(), which keeps selection_ and calls refresh(); startTroop() sends that same map.
 * showDispatchOrReinforceDialog() is the way in and picks the kind by the phase.
 */
#include "features/nationalwar/DispatchDialog.h"

#include <algorithm>

#include "data/NationalWarDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/Label.h"
#include "features/nationalwar/ConveneDialogs.h"
#include "protocol/NationalWar.h"
#include "protocol/School.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace War = VTProtocol::NationalWar;

namespace {

constexpr int kSpeedTechnic = 12;
constexpr float kBonusPerLevel = 0.05f;
constexpr int kFieldLength = 7;
constexpr float kTitleGap = 5;
constexpr float kTotalGap = 10;
constexpr float kInfoGap = 100;
constexpr Color3 kOverRoom{255, 0, 0};
constexpr Color3 kWithinRoom{255, 255, 255};

const ChoiceRow::Paths kChoice{.slider = "img_seek_bar_back/sld_choose_count",
                               .least = "img_seek_bar_back/btn_count_min",
                               .most = "img_seek_bar_back/btn_count_max",
                               .field = "img_seek_bar_back/img_current_back/pnl_input_size",
                               .fieldLength = kFieldLength};

// Does nothing when either widget is absent from the layout.
void placeBeside(GameWidget& dialog, std::string_view title, std::string_view value, float gap) {
    Widget* left = dialog.find<Widget>(title);
    Widget* right = dialog.find<Widget>(value);
    if (left && right) LayoutUtil::layoutBeside(*right, *left, LayoutUtil::kRight, {gap, 0});
}

}  // namespace

// Adds 0.05 for each level of the one technic that counts here, so level 4 gives 0.2. Without that
// technic the bonus is 0. The camp dialog uses it for its march time as well.
float nationalWar::speedBonus(const std::vector<MemStartTroopTechnic>& technics) {
    const auto speed = std::find_if(technics.begin(), technics.end(),
                                    [](const MemStartTroopTechnic& technic) { return technic.tid == kSpeedTechnic; });
    return speed == technics.end() ? 0 : kBonusPerLevel * static_cast<float>(speed->level);
}

// ---- A soldier kind

void NationalWarStartConveneSoldierItem::bind() {
    auto* avatar = require<ArmyAvatar>();
    Widget* place = child("pnl_avatar");
    avatar->setScale(place->contentSize().width / std::max(1.0f, avatar->contentSize().width));
    // prepareShow() looks the avatar up by this name.
    avatar->setName("avatar");
    place->addChild(avatar);
    placeBeside(*this, "lvl_count_title", "lbl_count", kTitleGap);
    choice_.bind(*this, kChoice, [this](int chosen) {
        // The label shows how many can be sent at most, not how many are chosen; the chosen number
        // goes to the dialog through chose_, which is empty until prepareShow() has run.
        setText("lbl_count", StringUtil::formatIntWithComma(choice_.maximum()));
        if (chose_) chose_(sid_, chosen);
    });
}

void NationalWarStartConveneSoldierItem::prepareShow(const MemSoldierOwned& soldier, int chosen,
                                                     std::function<void(int sid, int count)> chose) {
    // The kind and the callback are set before the slider is reset, so a choice reported from then
    // on is counted for this kind and not for one the row showed earlier.
    sid_ = soldier.sid;
    chose_ = std::move(chose);
    const MemSoldierInfo* kind = kindStore().getSoldierInfo(soldier.sid);
    // A kind that is not in the store gets an empty name, and the row still works.
    setText("img_seek_bar_back/lbl_soldier_name", kind ? kind->name : "");
    setText("lbl_count", StringUtil::formatIntWithComma(soldier.count));
    if (auto* avatar = find<ArmyAvatar>("pnl_avatar/avatar")) avatar->prepareShow(soldier.sid, false, false);
    // An earlier choice is cut to what the city has now: 80 chosen with 50 left gives 50. Raising
    // a negative count to 0 also keeps the upper bound of clamp from falling below the lower one,
    // which the standard does not allow.
    choice_.reset(std::clamp(chosen, 0, std::max(soldier.count, 0)), std::max(soldier.count, 0), false);
}

// ---- The dialog

NationalWarStartConveneDispatchDialog::NationalWarStartConveneDispatchDialog()
    : BaseDialog(DialogType::NationalWarStartConveneDispatchDialog,
                 "KarthaneUI/national_war_send_start_convene_dispatch_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarStartConveneDispatchDialog::bind() {
    list_ = child<DynamicVListView>("pnl_soldier/list");
    closeOn("btn_back");
    onTap("btn_start_troop", [this] { startTroop(); });
    onTap("img_sep/btn_reinforce_info", [this] { showReinforceLimit(); });
    schedule("countdown", 0.5f, [this](float) { tick(); });
}

// Arranges the dialog for one kind. Dispatch shows the camp's city, the countdown and the march
// time; Reinforce shows the reinforcement line and the limit button instead.
void NationalWarStartConveneDispatchDialog::prepareShow(NationalWarStartTroopType kind) {
    kind_ = kind;
    const bool dispatch = kind == NationalWarStartTroopType::Dispatch;
    setShown("lbl_time", dispatch);
    setShown("lbl_city_title", dispatch);
    setShown("lbl_city", dispatch);
    setShown("lbl_reinforce_title", !dispatch);
    setShown("lbl_reinforce", !dispatch);
    setShown("btn_start_troop/img_time_back", dispatch);
    setShown("img_sep/btn_reinforce_info", !dispatch);
    const float commanderY = child("lbl_commander_title")->position().y;
    const float cityY = child("lbl_city_title")->position().y;
    // Mirroring the commander's line across the city's gives the next line at equal spacing: 300
    // and 260 give 220. When reinforcing, the city line is hidden, so the soldier count moves up
    // into it and the reinforcement takes the third line. The two titles measured here never move,
    // so repeated calls give the same result.
    child("lbl_count_title")->setPositionY(dispatch ? 2 * cityY - commanderY : cityY);
    child("lbl_reinforce_title")->setPositionY(2 * cityY - commanderY);
    setText("lbl_title", tr(dispatch ? "nationalwar_convene_dispatch_title_convene"
                                     : "nationalwar_convene_dispatch_title_dispatch"));
    setText("btn_start_troop", dispatch ? "" : tr("nationalwar_btn_reinforce"));
    setText("img_sep/lbl_soldier_count_title",
            tr(dispatch ? "nationalwar_convene_count_title" : "nationalwar_reinforce_count_title"));
    for (const auto& [title, value] : {std::pair{"lbl_commander_title", "lbl_commander"},
                                       {"lbl_city_title", "lbl_city"},
                                       {"lbl_count_title", "lbl_count"},
                                       {"lbl_reinforce_title", "lbl_reinforce"}}) {
        // Done after the titles have moved, because the values are placed relative to them.
        placeBeside(*this, title, value, kTitleGap);
    }
    placeBeside(*this, "img_sep/lbl_soldier_count_title", "img_sep/lbl_soldier_count", kTotalGap);
    refresh();
}

void NationalWarStartConveneDispatchDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    request(War::getNationalWarInfoRequest{}, [this](const War::getNationalWarInfoResponse& reply) {
        // The city and status are stored before the checks, since refresh(), the countdown and the
        // limit message read them whichever branch is taken.
        cityId_ = reply.supportCid;
        status_ = reply.nationalWarInfo;
        if (reply.hasJoin <= 0) {
            showToast(ToastType::Fail, tr("national_war_start_troop_error_not_join"));
        } else if (cityId_ > 0) {
            setText("lbl_city", nationalWar::placeText(status_.conveneCid));
            setText("lbl_commander", status_.commanderName);
            setText("lbl_count", StringUtil::formatIntWithComma(nationalWar::totalSoldiers(status_.campSoldiers)) +
                                     "/" + StringUtil::formatIntWithComma(status_.limitCount));
            setText("lbl_reinforce",
                    StringUtil::formatIntWithComma(nationalWar::totalSoldiers(status_.reinforceSoldiers)));
            // Soldiers are requested only here, so a player who has not joined, or whose side has
            // no support city yet, gets a toast and an empty list.
            getSoldierInfo();
        } else {
            showToast(ToastType::Fail, tr("national_war_start_troop_error_not_choose_city"));
        }
        refresh();
    });
}

void NationalWarStartConveneDispatchDialog::getSoldierInfo() {
    request(VTProtocol::School::GetStartTroopInfoRequest{.cityId = cityId_},
            [this](const VTProtocol::School::GetStartTroopInfoRespons& reply) {
                // Stored before refresh(), which needs it for the march time.
                speedBonus_ = nationalWar::speedBonus(reply.technics);
                soldiers_ = reply.soldierList;
                list_->setRows<NationalWarStartConveneSoldierItem>(
                    soldiers_.size(), [this](NationalWarStartConveneSoldierItem& row, int index) {
                        const MemSoldierOwned& soldier = soldiers_[static_cast<std::size_t>(index)];
                        // A row takes its count from selection_ whenever it is built, so choices
                        // outlast the reuse of rows and a new load of the list.
                        const auto chosen = selection_.find(soldier.sid);
                        row.prepareShow(soldier, chosen == selection_.end() ? 0 : chosen->second,
                                        [this](int sid, int count) { setSelect(sid, count); });
                    });
                refresh();
            });
}

// Keeps only kinds with a positive count, so a slider drawn back to 0 removes its entry, and the
// map sent to the server lists just the soldiers chosen.
void NationalWarStartConveneDispatchDialog::setSelect(int sid, int count) {
    if (count > 0) {
        selection_[sid] = count;
    } else {
        selection_.erase(sid);
    }
    refresh();
}

int NationalWarStartConveneDispatchDialog::getTotalCount() const {
    return nationalWar::totalSoldiers(selection_);
}

void NationalWarStartConveneDispatchDialog::refresh() {
    const int total = getTotalCount();
    const bool dispatch = kind_ == NationalWarStartTroopType::Dispatch;
    int seconds = 0;
    // The time stays 0 until soldiers are chosen and the camp's city is known. It is worked out
    // only for a dispatch, whose button is the one that shows it.
    if (total >= 1 && status_.conveneCid >= 1 && dispatch) {
        const int supported = worldStore().nationalWar().showInfo.supportCid;
        seconds = nationalWar::troopTime(selection_, nationalWar::tileOf(supported),
                                         nationalWar::tileOf(status_.conveneCid), speedBonus_);
    }
    setText("btn_start_troop/img_time_back/lbl_time", TimeUtil::formatTimeSecondsToHMS(seconds));
    if (dispatch) {
        setText("img_sep/lbl_soldier_count", StringUtil::formatIntWithComma(total));
        return;
    }
    // What may still be sent as reinforcement. A limit of 1000 with 400 sent leaves 600: choosing
    // 700 shows 700/600 in red, while exactly 600 stays white.
    const int room = status_.maxReinforcement - status_.reinforcement;
    setText("img_sep/lbl_soldier_count",
            StringUtil::formatIntWithComma(total) + "/" + StringUtil::formatIntWithComma(room));
    setTextColor("img_sep/lbl_soldier_count", room < total ? kOverRoom : kWithinRoom);
    if (auto* count = find<Label>("img_sep/lbl_soldier_count")) {
        const Rect box = count->boundingBox();
        if (Widget* info = find<Widget>("img_sep/btn_reinforce_info")) {
            // The button follows the end of the drawn text, not the label's box, so it moves as
            // the number grows. With the box at 200 and text 90 wide it stands at 390. The text
            // has to be set before it is measured.
            info->setPositionX(box.x + count->textSize().width + kInfoGap);
        }
    }
}

void NationalWarStartConveneDispatchDialog::tick() {
    if (kind_ != NationalWarStartTroopType::Dispatch) return;
    const std::int64_t left = std::int64_t{status_.endtime} - serverSeconds();
    // Once the end has passed the label keeps its last text; the second at which 0 is left is
    // still shown.
    if (left < 0) return;
    setText("lbl_time",
            tr("national_war_start_troop_convene_count_down") + " " + TimeUtil::getDurationFullStringSeconds(left));
}

void NationalWarStartConveneDispatchDialog::startTroop() {
    // Shared by both requests. Each reply handler takes a copy, because this local is gone by the
    // time the server answers.
    const auto done = [this] {
        // The camp dialog may be open underneath, and loads again to show the soldiers just sent.
        nationalWar::reloadConvening();
        if (kind_ == NationalWarStartTroopType::Reinforce) {
            showToast(ToastType::Success, tr("national_war_send_reinforce_troop_success"));
        }
        hideDialog();
    };
    if (kind_ == NationalWarStartTroopType::Dispatch) {
        request(War::StartConveneDispatchRequest{.cityId = cityId_, .reqSoldiers = selection_},
                [done](const War::StartConveneDispatchRespons&) { done(); });
    } else {
        request(War::ReinforceRequest{.cityId = cityId_, .reqSoldiers = selection_},
                [done](const War::ReinforceRespons&) { done(); });
    }
}

void NationalWarStartConveneDispatchDialog::showReinforceLimit() {
    // The message gives the limit, what has been sent and the difference, for example 1000, 400
    // and 600, matching the room that refresh() shows.
    const int most = status_.maxReinforcement;
    const int sent = status_.reinforcement;
    showWarning(*this, {.title = tr("nationalwar_reinforce_limit_title"),
                        .content = tr("nationalwar_reinforce_limit_content", StringUtil::intToString(most),
                                      StringUtil::intToString(sent), StringUtil::intToString(most - sent)),
                        .plainText = true,
                        .showCancel = false,
                        .plainQuestion = true});
}

// Opens the dialog only while the player is in the support city; in another city a toast names the
// right place, and without a support city a different toast says so. Convene leads to a dispatch
// and every other phase to a reinforcement. The camp's add button checks for Convene first, so
// from there it is a dispatch.
void nationalWar::showDispatchOrReinforceDialog() {
    const MemNationalWarShowInfo& show = worldStore().nationalWar().showInfo;
    if (show.supportCid > 0 && show.supportCid == cityStore().getCurrentCityId()) {
        openDialog<NationalWarStartConveneDispatchDialog>(show.state == NationalWarState::Convene
                                                              ? NationalWarStartTroopType::Dispatch
                                                              : NationalWarStartTroopType::Reinforce);
    } else if (show.supportCid > 0) {
        showToast(ToastType::Fail, tr("national_war_toast_diapatch_in_support_city", placeText(show.supportCid)));
    } else {
        showToast(ToastType::Fail, tr("national_war_choose_city_none_toast"));
    }
}
