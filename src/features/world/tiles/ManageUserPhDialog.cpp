/*
 * Shows the player's stamina as a bar with a countdown and a refill price, and keeps the figures
 * moving between server replies. The reply to prepareShow() fills the fields, and refresh() draws
 * from them. A one-second timer calls refresh() again, which also advances the local count when a
 * point falls due, so the server is not asked for each point.
 */
#include "features/world/tiles/ManageUserPhDialog.h"

#include "data/VipUtil.h"
#include "engine/widgets/LoadingBar.h"
#include "features/world/tiles/TileRules.h"
#include "protocol/User.h"
#include "ui/dialog/types/World.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

constexpr const char* kBuy = "img_back/btn_buy";
constexpr const char* kBar = "img_back/img_loading_back/loading_bar";
constexpr const char* kProcess = "img_back/img_loading_back/loading_bar/lbl_process";
constexpr const char* kTime = "img_back/lbl_time";
/// The privilege that quickens the recovery.
constexpr int kVipStaminaRecovery = 18;

}  // namespace

ManageUserPhDialog::ManageUserPhDialog()
    : BaseDialog(DialogType::ManageUserPhDialog, "KarthaneUI/world_manage_user_ph_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void ManageUserPhDialog::bind() {
    child<LoadingBar>(kBar)->setPercent(0);
    child("img_back/lbl_description");
    setUsable(kBuy, false);
    setShown(kTime, false);
    closeOn("img_back/panel_header/btn_close");
    onTap(kBuy, [this] {
        request(User::recoverUserPhFullRequest{},
                [this](const User::recoverUserPhFullRespons& reply) {
                    current_ = reply.userPh;
                    bought_ = reply.buyPh;
                },
                {.busy = false, .hold = &buying_});
    });
    schedule("stamina", 1.0f, [this](float) { updatePerSecond(); });
}

void ManageUserPhDialog::prepareShow() {
    request(User::getUserPhRequest{},
            [this](const User::getUserPhRespons& reply) {
                current_ = reply.userPh;
                maximum_ = reply.maxUserPh;
                nextPoint_ = reply.recoverTime;
                bought_ = reply.buyPh;
                windowStart_ = reply.starttime;
                windowEnd_ = reply.endtime;
                // quickNow() reads windowStart_ and windowEnd_, so both must be stored before this
                // text is built.
                setText("img_back/lbl_description",
                        tr("monster_user_ph_lbl_description", tile_rules::recoveryMinutes(quickNow())));
                refresh();
            },
            {.busy = false});
}

bool ManageUserPhDialog::quickNow() const {
    return tile_rules::inQuickWindow(serverSeconds(), windowStart_, windowEnd_);
}

void ManageUserPhDialog::updatePerSecond() {
    // Zero means that no recovery time is known, as before the first reply, so there is no
    // countdown to redraw.
    if (nextPoint_ != 0) refresh();
}

void ManageUserPhDialog::refresh() {
    setText(std::string(kBuy) + "/imageview_cost/lbl_cost",
            StringUtil::formatIntWithComma(tile_rules::staminaRefillPrice(bought_, current_, maximum_)));
    const bool missing = current_ < maximum_;
    setUsable(kBuy, missing);
    setShown(kTime, missing);
    if (nextPoint_ != 0) {
        const std::int64_t left = nextPoint_ - serverSeconds();
        setText(kTime, TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(left, 0)));
        // At most one point returns per call. With nextPoint_ 10 seconds past and a step of 300,
        // current_ rises by one and the next point is due in 290 seconds: the step is added to the
        // old due time and not to the clock, so lateness is not lost.
        if (left < 1 && current_ != maximum_) {
            ++current_;
            nextPoint_ += tile_rules::recoverySeconds(quickNow(), VipUtil::getVipValueByType(kVipStaminaRecovery));
        }
    }
    // Without a percent the bar keeps its last value.
    if (const auto percent = tile_rules::barPercent(current_, maximum_)) find<LoadingBar>(kBar)->setPercent(*percent);
    setText(kProcess, StringUtil::formatIntWithComma(current_) + " / " + StringUtil::formatIntWithComma(maximum_));
}
