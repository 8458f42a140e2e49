/*
 * Turns the reply to a used medal into a success toast and, with `keep`, first hands the rank on;
 * a reply whose rank cannot be read ends it silently.
 */
#include "features/shop/NobilityToast.h"

#include "data/stores/PlayerStore.h"
#include "handlers/asks/Player.h"
#include "routes/Toast.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/TryRead.h"

namespace shop {

void announceNobility(const Json::Value& reply, const MemGood& goods, bool keep) {
    if (!reply.isObject() || !reply.isMember("nobilityInfo")) return;
    const auto nobility = json::tryRead<MemNobilityInfo>(reply["nobilityInfo"], "the rank of a medal");
    if (!nobility) return;
    if (keep) asks::takeRealNobility(*nobility);
    // The medal's end is a point in server time: an end of 5000 at server second 1400 gives 3600
    // seconds.
    showToast(ToastType::Success, tr("nobility_ui_use_good_success", goods.name, nobility->name,
                                     TimeUtil::getDurationStringSeconds(goods.endtime - serverSeconds())));
}

}  // namespace shop
