/*
 * Shows one artifact, fetched from the server by its id, and lets its owner open or discard it.
 * prepareShowGoods sends the request; the reply replaces goods_, and refreshDetail lays out the
 * dialog from that copy and starts a half-second tick. The tick runs updateTime, which counts down
 * to the end of the current state and asks for the artifact again once a lock has run out. Opening
 * changes the local copy and redraws, while discarding closes this dialog and those that may still
 * list the artifact.
 */
#include "features/events/artifact/ArtifactDetailDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Events.h"
#include "ui/dialog/types/Shop.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace VTProtocol::Goods;

namespace {

constexpr int kSummoners[] = {60011, 60006};
// The background is 200 units taller for the player's own artifact, whose block with the buttons
// is shown only then.
constexpr Size kOwnBack{610, 740};
constexpr Size kOtherBack{610, 540};
constexpr float kTick = 0.5f;
/// A locked artifact whose time is up is asked for again, once at a time and then after a pause.
constexpr float kAskAgainPause = 3;
constexpr int kLocked = 0;
constexpr auto kCountDown = "lbl_count_down";
constexpr auto kBlock = "panel_artifact";
constexpr auto kOpen = "panel_artifact/btn_open";
constexpr auto kDiscard = "panel_artifact/btn_discard";
constexpr auto kTime = "panel_artifact/lbl_time";
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kHoursPerDay = 24;

}  // namespace

std::string artifact::getCDString(std::int64_t seconds) {
    // Whole days are dropped from the hours: 90061 seconds are 25 hours, 1 minute and 1 second,
    // and give 01:01:01.
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour % kHoursPerDay, left % kSecondsPerHour / 60,
                       left % 60);
}

bool artifact::summons(int gid) {
    return std::find(std::begin(kSummoners), std::end(kSummoners), gid) != std::end(kSummoners);
}

ArtifactDetailDialog::ArtifactDetailDialog()
    : BaseDialog(DialogType::ArtifactDetailDialog, "KarthaneUI/artifact_war_artifact_detail_dialog.json",
                 DialogMotion::popUp()) {}

void ArtifactDetailDialog::bind() {
    child<ImageView>("img_icon");
    for (const char* path : {"img_border", "lbl_name", kCountDown, "lbl_special", "lbl_description", "img_bg", kTime})
        child(path);
    // The artifact's widgets stay hidden and its buttons unusable until a reply has filled goods_,
    // so the layout's placeholder texts are not seen.
    for (const char* path : {"img_icon", "img_icon/lbl_count", "img_border", "lbl_name", kCountDown, "lbl_special",
                             "lbl_description", kBlock})
        setShown(path, false);
    setUsable(kOpen, false);
    setUsable(kDiscard, false);
    closeOn("btn_close");
    onTap(kOpen, [this] { open(); });
    onTap(kDiscard, [this] {
        // The discard request is sent only from the confirmation, not from the tap itself.
        showWarning(*this, {.title = tr("artifact_war_confirm_discard_title"),
                            .content = tr("artifact_war_confirm_discard_content"),
                            .alignment = HorizontalAlignment::Center,
                            .onConfirm = [this] { discard(); }});
    });
}

void ArtifactDetailDialog::prepareShowGoods(int gid) {
    // Only the id is known before the reply. It is kept at once so that a later request from
    // updateTime asks for the same artifact.
    goods_.gid = gid;
    asking_ = true;
    // Runs on success and on failure alike. If a failure left asking_ set, updateTime would never
    // ask again.
    const auto answered = [this] {
        asking_ = false;
        askAgainAt_ = ServerClock::getInstance().getCurrentTimeSeconds() + kAskAgainPause;
    };
    request(GetSingleGoodsRequest{.gid = gid},
            [this, answered](const GetSingleGoodsResponse& reply) {
                // Must come before refreshDetail, which calls updateTime at once: the new pause
                // then holds back another request if the server still reports the old lock.
                answered();
                goods_ = reply.goods;
                refreshDetail();
            },
            {.onFailure = answered});
}

void ArtifactDetailDialog::refreshDetail() {
    GoodsUtil::loadGoodsIcon(child<ImageView>("img_icon"), goods_.gid);
    setShown("img_icon", true);
    setShown("lbl_name", true);
    setText("lbl_name", goods_.name);
    setShown("lbl_description", true);
    setText("lbl_description", goods_.description);
    setShown(kCountDown, true);
    setShown("lbl_special", !goods_.special.empty());
    setText("lbl_special", goods_.special);

    // Ownership is taken from the fetched record, so the buttons follow the server's answer about
    // the holder.
    const bool own = goods_.uid == playerStore().user.uid;
    setShown(kBlock, own);
    child("img_bg")->setContentSize(own ? kOwnBack : kOtherBack);
    if (!own) {
        setUsable(kOpen, false);
        setUsable(kDiscard, false);
    } else if (goods_.state != kLocked) {
        // Outside the lock the artifact can be opened but not discarded; the locked branch below
        // is the reverse. Both set each button, since a refresh may follow a change of state.
        setShown(kOpen, true);
        setShown(kDiscard, false);
        setUsable(kDiscard, false);
        auto* open = child<Button>(kOpen);
        open->setTouchEnabled(goods_.canOpen);
        open->setBright(goods_.canOpen);
        if (artifact::summons(goods_.gid)) {
            open->setTitleText(
                tr(goods_.canOpen ? "artifact_war_event_btn_summon" : "artifact_war_event_btn_summoned"));
        }
        // The wait until the next opening is shown only while opening is not possible, and not for
        // a summoning artifact, whose button already says that it has been used.
        setShown(kTime, !goods_.canOpen && !artifact::summons(goods_.gid));
    } else {
        setShown(kOpen, false);
        setUsable(kOpen, false);
        setShown(kDiscard, true);
        setUsable(kDiscard, true);
        setShown(kTime, false);
    }
    updateTime();
    schedule("lock", kTick, [this](float) { updateTime(); });
}

void ArtifactDetailDialog::updateTime() {
    // An end time of 0 means that the state has no end, so there is nothing to count.
    if (goods_.stateEndtime == 0) {
        setShown(kCountDown, false);
        return;
    }
    setShown(kCountDown, true);
    const std::int64_t left = goods_.stateEndtime - serverSeconds();
    if (goods_.state != kLocked) {
        setText(kCountDown, tr("artifact_war_event_next_lock") + " " + TimeUtil::getDurationFullStringSeconds(left));
        setText(kTime, tr("goods_special_nowar_txt_cd") + ": " + artifact::getCDString(left));
    } else if (left < 0) {
        // The lock is over on our clock but not yet in our copy: ask, one request at a time and after a pause.
        if (asking_ || ServerClock::getInstance().getCurrentTimeSeconds() < askAgainAt_) return;
        // The labels keep their last text until the reply comes. With the lock ending at 1000, the
        // first request goes out when the server's seconds reach 1001, since a time left of 0 is
        // still shown as a countdown.
        prepareShowGoods(goods_.gid);
    } else {
        setText(kCountDown, tr("artifact_war_event_unlock") + " " + TimeUtil::getDurationFullStringSeconds(left));
        setText(kTime, "");
    }
}

void ArtifactDetailDialog::open() {
    request(UseGoodsRequest{.gid = goods_.gid, .cityId = 0}, [this](const UseGoodsResponse& reply) {
        // The rewards come in separate lists and are joined for one toast. Each hero counts as
        // one, only the goods carry an id, and armor is handed over apart.
        GoodsUtil::Goods gains;
        for (const MemOneYearHero& hero : reply.heroList) gains.push_back({.name = hero.name, .count = 1});
        for (const MemStuff& stuff : reply.armorStuffList) gains.push_back({.name = stuff.name, .count = stuff.count});
        for (const MemGood& goods : reply.goodsList) {
            gains.push_back({.name = goods.name, .gid = goods.gid, .count = goods.count});
        }
        GoodsUtil::toastGoodsAndArmor(gains, reply.armorList);
        // Marked on the local copy, so that the button goes dead at once without fetching the
        // artifact again.
        goods_.canOpen = false;
        refreshDetail();
    });
}

void ArtifactDetailDialog::discard() {
    request(ThrowArtifactRequest{.gid = goods_.gid}, [this](const ThrowArtifactResponse& reply) {
        // A reply about another artifact must not close the dialog.
        if (reply.gid != goods_.gid) return;
        ViewController& view = ViewController::getInstance();
        // The event dialog and the bag may be open beneath this one and still show the discarded
        // artifact, so they are closed too, the bag without its animation.
        if (BaseDialog* event = view.getDialog(DialogType::ArtifactEventDialog)) event->hideDialog();
        if (BaseDialog* bag = view.getDialog(DialogType::MainGoodsDialog)) bag->instantHideDialog();
        hideDialog();
    });
}
