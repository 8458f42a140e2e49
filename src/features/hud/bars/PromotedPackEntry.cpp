/*
 * Chooses the pack to promote from the server's pay information and shows it on the top bar with a
 * skeleton and a countdown. requestPayInfo() sends the request, and onPayInfo() makes the choice
 * from the reply, writes it to Settings and has the entry redrawn from there. Settings thus carry
 * the promotion between calls, and each countdown tick reads them afresh. showWhenPaid_ is set
 * before a request and tells the reply whether to open the pop-up too. build() has to run first,
 * since requests and redraws use the widgets it finds.
 */
#include "features/hud/bars/PromotedPackEntry.h"

#include "app/CountryUtil.h"
#include "app/settings/Settings.h"
#include "data/PromotedPack.h"
#include "data/stores/PlayerStore.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "features/hud/bars/BarParts.h"
#include "features/hud/bars/PromoteSpineManager.h"
#include "handlers/asks/Player.h"
#include "protocol/User.h"
#include "routes/Player.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/ScoreLayer.h"
#include "util/PicturePath.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr const char* kEntry = "pnl_shop_scale_pnl";
constexpr const char* kHolder = "pnl_shop_scale_pnl/pnl_shop";
constexpr const char* kTime = "pnl_shop_scale_pnl/pnl_shop/lbl_time";
constexpr int kSpineZ = 500;
// A day in seconds. A countdown above it is written by TimeUtil, one of exactly a day or less by
// bars::countdown().
constexpr std::int64_t kLongCountdown = 86'400;
/// The pop-up comes by itself at most once in six hours.
constexpr std::int64_t kPopUpAfter = 21'599;
/// The player is asked to rename once the tutorial is past this step.
constexpr int kRenameAfterGuideStep = 15;
/// The skeleton drawn when the promoted pack's own is missing, at the place of configuration 1.
constexpr const char* kFallbackSkeleton = "huodong";
constexpr int kFallbackConfig = 1;

/// A tutorial or a rating prompt holds the screen: the promotion waits.
bool isInGuideOrScoreState() {
    return GuideManager::getInstance().isGuideState() || isAnyScoreLayerExist();
}

/// Its picture may be a file of its own or kept in a sheet.
bool hasSkeletonFiles(const std::string& name) {
    const Files& files = Director::get().files();
    return files.exists(fmt::format("Animation/{}.json", name)) &&
           files.exists(fmt::format("Animation/{}.atlas", name)) &&
           pictureExists(fmt::format("Animation/{}.png", name));
}

PromotionState loadPromotion() {
    return {.cycleStart = Settings::kShopPromoteTime.get(),
            .topCyclePrice = Settings::kShopPromotePrice.get(),
            .chosenIds = Settings::kShopPromoteIds.get(),
            .ownExpiry = Settings::kPromotedOfferEnd.get(),
            .promotedId = Settings::kGoldOfferId.get()};
}

// promotedId is loaded with the rest but not written here: onPayInfo() sets it together with the
// icon, and only when a pack was chosen.
void savePromotion(const PromotionState& state) {
    Settings::kShopPromoteTime.set(static_cast<int>(state.cycleStart));
    Settings::kShopPromotePrice.set(state.topCyclePrice);
    Settings::kShopPromoteIds.set(state.chosenIds);
    Settings::kPromotedOfferEnd.set(static_cast<int>(state.ownExpiry));
}

const PromotionDice kGameDice{[](int low, int high) { return randomInt(low, high); }};

}  // namespace

void PromotedPackEntry::build(GameWidget& bar) {
    bar_ = &bar;
    entry_ = bar.child(kEntry);
    holder_ = bar.child(kHolder);
    time_ = bar.child<Label>(kTime);
    entry_->setEnabled(false);
}

void PromotedPackEntry::offerPayInfoAndRename() {
    const PlayerStore& state = playerStore();
    const std::int64_t now = serverSeconds();
    if (Settings::kRenameOffered.get()) {
        const std::int64_t last = Settings::kGoldOfferTime.get();
        // With -1 stored, the time is set to now, but `last` keeps its -1, so the six-hour test
        // below still passes on this same call.
        if (last == -1 && !isInGuideOrScoreState()) Settings::kGoldOfferTime.set(static_cast<int>(now));
        // The comparison is strict: after a pop-up at 1000, the sum 1000 + 21599 is below `now`
        // from 22600 on, six full hours later.
        if (last + kPopUpAfter < now && state.showLoginPending && !isInGuideOrScoreState()) {
            Settings::kGoldOfferTime.set(static_cast<int>(now));
            showWhenPaid_ = Opening::Offered;
            asks::notePayInfoAsked();
            requestPayInfo(true);
        } else if (state.payInfoPending) {
            asks::notePayInfoAsked();
            requestPayInfo(true);
        } else {
            secondsLeft_ = promotionSecondsLeft(loadPromotion(), now);
            refreshPromoteItem();
        }
        return;
    }
    // offerChangeUserName() stands last so that it is called only when the other conditions hold.
    // The setting is written only if it answers true; otherwise the prompt is tried again at the
    // next call.
    if (!GuideManager::getInstance().isGuideState() &&
        GuideManager::getInstance().getSavedStep() > kRenameAfterGuideStep && !state.userRenamed &&
        ViewController::getInstance().getDialogCount() == 0 && routes::offerChangeUserName()) {
        Settings::kRenameOffered.set(true);
    }
    requestPayInfo(false);
}

void PromotedPackEntry::requestPayInfo(bool busy) {
    // A failure has to free requestPending_ as a reply does, or updateTime() would not ask again.
    bar_->request(VTProtocol::User::GetPayInfoRequest{},
                  [this](const VTProtocol::User::GetPayInfoResponse& reply) { onPayInfo(reply.moneyShopList); },
                  {.busy = busy, .onFailure = [this] { requestPending_ = false; }});
}

void PromotedPackEntry::onPayInfo(const std::vector<CfgMoneyShop>& packs) {
    PromotionState promotion = loadPromotion();
    const PromotionChoice choice =
        choosePromotedPack(CountryUtil::getCountryMoneyItems(packs), serverSeconds(), promotion, kGameDice);
    savePromotion(promotion);
    if (choice.hasOwnExpiry) asks::noteShopPromotePending(true);
    if (choice.pack) {
        if (showWhenPaid_ != Opening::None) {
            const Vec2 origin = entry_->convertToWorldSpace({});
            // std::exchange clears the wish as it is read, so one tap or offer opens one pop-up
            // and later background replies open none. When no pack is chosen, the wish stays for
            // the next reply.
            std::exchange(showWhenPaid_, Opening::None) == Opening::Tapped
                ? routes::showPromotedPack(*choice.pack, origin)
                : routes::offerPromotedPack(*choice.pack, origin);
        }
        Settings::kGoldOfferIcon.set(choice.pack->icon);
        Settings::kGoldOfferId.set(choice.pack->id);
    } else {
        asks::noteGoldShopExpired();
    }
    refreshPromoteItem();
    requestPending_ = false;
}

void PromotedPackEntry::refreshPromoteItem() {
    const std::int64_t now = serverSeconds();
    secondsLeft_ = promotionSecondsLeft(loadPromotion(), now);
    // Two limits count here, the store's expiry and the promotion's own seconds. An expiry equal
    // to `now` leaves 0, which is below 1, and hides the entry.
    if (playerStore().goldShopExpireTime - now < 1 || secondsLeft_ < 1) secondsLeft_ = 0;
    refreshShown();
    if (secondsLeft_ == 0) return;

    // Each refresh adds a new skeleton, so the old one goes first, or they would pile up on the
    // holder.
    if (spine_) spine_->removeFromParent();
    time_->setEnabled(false);
    PromoteSpineManager& spines = PromoteSpineManager::getInstance();
    MemPromoteSpineConfig config =
        spines.getConfigBySpineId(Settings::kGoldOfferIcon.getOr(playerStore().goldShopIcon));
    if (!hasSkeletonFiles(config.name)) {
        const MemPromoteSpineConfig fallback = spines.getConfigBySpineId(kFallbackConfig);
        config = {.name = kFallbackSkeleton,
                  .positionX = fallback.positionX,
                  .positionY = fallback.positionY,
                  .width = fallback.width,
                  .height = fallback.height};
    }
    spine_ = bars::addSpine(*holder_, config.name, 1, {config.positionX, config.positionY}, kSpineZ);
    spine_->setWidgetsize({config.width, config.height});
    spine_->setAnchorPoint({0.5f, 0.5f});
    spine_->setTapListener([this] { onTap(); });
    bars::loop(spine_);
    time_->setEnabled(true);
}

void PromotedPackEntry::refreshShown() {
    entry_->setEnabled(secondsLeft_ > 0);
}

void PromotedPackEntry::updateTime() {
    const std::int64_t now = serverSeconds();
    const PromotionState promotion = loadPromotion();
    secondsLeft_ = promotionSecondsLeft(promotion, now);
    if (secondsLeft_ > kLongCountdown) {
        time_->setText(TimeUtil::getDurationStringSeconds(secondsLeft_));
    } else if (secondsLeft_ < 1) {
        secondsLeft_ = 0;
    } else {
        time_->setText(bars::countdown(secondsLeft_));
    }
    refreshShown();
    // The cycle is counted apart from the countdown, and its length depends on the top price. One
    // of 600 seconds started at 1000 has 0 left at 1600, and a new choice is asked for.
    const std::int64_t cycleLeft = promotionCycleSeconds(promotion.topCyclePrice) + promotion.cycleStart - now;
    if (cycleLeft <= 0 && !requestPending_ && !isInGuideOrScoreState()) {
        // Set before the request, or this method, run every second, would send another one each
        // time until the reply.
        requestPending_ = true;
        requestPayInfo(false);
    }
}

void PromotedPackEntry::onTap() {
    showWhenPaid_ = Opening::Tapped;
    requestPayInfo(true);
}
