/*
 * Shows a building's running upgrade or demolition and offers to hasten or stop it. `prepareShow`
 * takes a copy of the building and starts the updates, which redraw the time, the bar and the main
 * button. That button has two roles, asking the alliance for help or opening the speed-up, and
 * `checkHelpState` decides between them for both its look and its tap. Queue events renew the copy
 * or close the window, so the copy has to be matched by building id.
 */
#include "features/city/windows/BuildingBoostDialog.h"

#include "app/events/Queues.h"
#include "app/events/Shop.h"
#include "data/QueueProgress.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "features/city/windows/BuildingRules.h"
#include "features/city/windows/WindowSupport.h"
#include "protocol/Building.h"
#include "protocol/Union.h"
#include "routes/Hud.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/City.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Building = VTProtocol::Building;

namespace {

/// The goods that rent a further building queue.
constexpr int kExtraBuildingQueueGoods = 56;

}  // namespace

BuildingBoostDialog::BuildingBoostDialog()
    : BaseDialog(DialogType::BuildingBoostDialog, "KarthaneUI/city_common_upgrade_boost_dlg.json",
                 DialogMotion::slide()) {}

void BuildingBoostDialog::bind() {
    boost_ = child<Button>("img_back/btn_boost");
    boostTitle_ = child<Label>("img_back/btn_boost/lbl_boost_title");
    bar_ = child<LoadingBar>("img_back/img_bar_back/bar_bar");
    barTime_ = child<Label>("img_back/img_bar_back/lbl_bar_time");
    addQueue_ = child("img_back/pnl_add_queue");
    face_ = child<BuildingFace>("img_back/pnl_face");
    addQueue_->setTouchEnabled(true);
    // Hidden from use until `prepareShow` knows whether the rented queue has run out.
    addQueue_->setEnabled(false);

    closeOn("img_back/btn_close");
    onTap("img_back/btn_boost", [this] { boost(); });
    onTap("img_back/btn_stop", [this] { stop(); });
    // The panel and the button on it lead to the same place, so a tap beside the button counts
    // too.
    onTap("img_back/pnl_add_queue", routes::showMoreBuildingQueue);
    onTap("img_back/pnl_add_queue/btn_add_queue", routes::showMoreBuildingQueue);

    listen<BuildingQueueChanged>([this](const MemBuilding& changed) {
        if (changed.id != building_.id) return;
        // A help id already held outlives the new record. With 7 held and a record that carries 0,
        // the copy keeps 7; otherwise `checkHelpState` would judge as if no help had been asked.
        const int helpId = building_.helpId;
        building_ = changed;
        if (helpId > 0) building_.helpId = helpId;
    });
    listen<BuildingQueueRemoved>([this](int buildingId) {
        if (buildingId == building_.id) hideDialog();
    });
    // The event may carry null. Once the goods for a further queue are used, the offer here is met
    // and the window closes.
    listen<GoodsUsed>([this](const MemGood* goods) {
        if (goods && goods->gid == kExtraBuildingQueueGoods) hideDialog();
    });
    listen<UnionHelpAsked>([this](UnionHelpType type, int queueId, int helpId) {
        // The queue id of a help request is the building's id, as `boost` sends it, so other
        // buildings' requests are passed over here.
        if (!isBuildingHelp(type) || queueId != building_.id) return;
        if (helpId > 0) building_.helpId = helpId;
        helpAsked_ = false;
        // Undoes the lock that `boost` put on the button, whether or not a help id came along.
        boost_->setTouchEnabled(true);
        boost_->setBright(true);
        showHelpState();
    });
}

void BuildingBoostDialog::prepareShow(const MemBuilding& building, const std::string& name, BuildingState state) {
    // Copied first, because the help state below is worked out from this copy.
    building_ = building;
    showHelpState();
    // Offered once the rented queue's end is reached: with an end of 1000 it is off at second 999
    // and on at 1000.
    addQueue_->setEnabled(queueStore().buildingQueueEndtime <= serverSeconds());
    setText("img_back/lbl_name", name);
    setText("img_back/lbl_level_now", tr("wild_txt_level") + " " + std::to_string(building.level));
    if (state == BuildingState::Upgrading) {
        setText("img_back/lbl_level_next", tr("wild_txt_level") + " " + std::to_string(building.level + 1));
    } else {
        // A demolition counts down, so level 5 is shown with 4 as the next. The upgrade keeps the
        // title that the layout brings.
        setText("img_back/lbl_level_next", tr("wild_txt_level") + " " + std::to_string(building.level - 1));
        setText("img_back/lbl_title", tr("city_upgrade_txt_destroy_title"));
    }
    face_->refresh(building.bid, building.level);
    scheduleUpdate();
}

bool BuildingBoostDialog::checkHelpState() const {
    return offersUnionHelp(building_.stateEndtime, serverSeconds(), playerStore().user.unionId, building_.helpId);
}

// Both the text and the picture come from one answer, so they cannot disagree. It is called again
// on each update and after a help reply.
void BuildingBoostDialog::showHelpState() {
    const bool help = checkHelpState();
    boostTitle_->setText(tr(help ? "progress_btn_help" : "college_txt_speedup"));
    boost_->loadTextureNormal(help ? "KarthaneUI/common_ui/common_ui_button_scale9_purple.png"
                                   : "KarthaneUI/common_ui/common_ui_button_scale9_green.png");
}

void BuildingBoostDialog::update(float) {
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    // The seconds left, truncated: the last fraction of a second still reads 0.
    const auto left = static_cast<std::int64_t>(static_cast<double>(building_.stateEndtime) - now);
    barTime_->setText(TimeUtil::getDurationFullStringSeconds(left));
    bar_->setPercent(
        buildingRules::barPercent(building_.stateStarttime, building_.originalEndtime, building_.stateEndtime, now));
    // The offer depends on the time left as well, so it can change with no event to tell of it.
    showHelpState();
}

void BuildingBoostDialog::boost() {
    // Asked afresh at the tap, not read from the button's look. Without an offer of help, the tap
    // opens the speed-up and nothing is sent.
    if (!checkHelpState()) return routes::showBuildingSpeedUp(building_);
    // Any state but upgrading is sent as a demolition.
    sendRequest(VTProtocol::Union::AskUnionHelpRequest{
        .helpType = building_.state == BuildingState::Upgrading ? UnionHelpType::Building : UnionHelpType::Demolition,
        .queueId = building_.id,
        .cityId = cityStore().getCurrentCityId()});
    helpAsked_ = true;
    // Locked until `UnionHelpAsked` comes for this building, so that a second tap cannot send the
    // request twice.
    boost_->setTouchEnabled(false);
    boost_->setBright(false);
}

void BuildingBoostDialog::stop() {
    const bool building = building_.state == BuildingState::Upgrading;
    showWarning(*this, {.title = tr(building ? "building_queue_construct_title" : "building_queue_destroy_title"),
                        .content = tr(building ? "building_queue_construct_content" : "building_queue_destroy_content"),
                        .plainText = true,
                        .onConfirm = [this] {
                            // The state is read when the player confirms, not when the warning
                            // opened, since a queue event may have renewed the copy in between.
                            // The texts above keep the state of the opening.
                            const MemBuilding& at = building_;
                            const auto stopped = [this](const auto&) {
                                unscheduleUpdate();
                                hideDialog();
                            };
                            // Each kind of work has its own stop request. If the building is in
                            // neither state by now, none is sent.
                            if (at.state == BuildingState::Upgrading) {
                                request(windows::requestFor<Building::StopUpgradeRequest>(at), stopped);
                            } else if (at.state == BuildingState::Demolishing) {
                                request(windows::requestFor<Building::StopDestroyRequest>(at), stopped);
                            }
                            // The window closes on confirming and does not wait for the reply.
                            hideDialog();
                        }});
}
