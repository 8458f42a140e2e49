#pragma once

/// The flags, counters and times of `PlayerStore`, in two groups by how long they last. Handlers write them and
/// screens read them. Times are server seconds.

#include <cstdint>
#include <string>

/// What every login sets back to the values given here.
struct LoginStatus {
    // Work that the main screen does once after a login.
    bool showLoginPending = true;
    bool payInfoPending = true;
    bool shopPromotePending = false;
    bool oneYearEventDialogShown = false;
    /// The event list was opened, so its entry on the top bar stops calling for attention.
    bool eventListOpened = false;
    /// Today's login information has not arrived yet.
    bool loginShowInfoPending = true;

    // Things done at least once.
    bool userRenamed = false;
    bool faceChanged = false;
    bool cityRenamed = false;
    bool hasUnionOnce = false;
    int draftSoldier = 0;
    int draftDefence = 0;

    /// A war is declared on the player: `handlers::setAtWar`, which announces `WarStateChanged`.
    bool isWar = false;
    /// The player has looked at the alarm of a war.
    bool warAlertDismissed = false;
    int enemyAlarm = 0;
    /// Through `handlers::setVip`, which announces `VipChanged`.
    int vipLevel = 0;
    int vipEndTime = 0;

    // Stamina.
    int userPh = 0;
    int maxUserPh = 100;
    int userPhRecoverTime = 0;

    // Rewards.
    bool isSignToday = true;
    bool turnPlayFree = false;
    int turnTableType = 0;
    int onlineStep = 0;
    int nextOnlineRewardTime = -1;
    bool couldGetNobilityReward = false;
    bool isAllTargetFinish = false;

    // The server's switches for entries of the main screen.
    int vipUI = 0;
    int taskIcon = 0;
    int targetStep = 0;
    int horseUI = 0;
    int giftCodeSwitch = 0;

    // Heroes on sale.
    int heroSaleId = 0;
    int heroSaleEndTime = 0;
    int heroSaleVersionReq = 100000;
    int heroSaleIconShow = 0;
    bool heroSaleBought = true;
    int hasOldHeroSale = 0;
    int oldHeroSaleEndTime = 0;

    // Events.
    bool oneYearEventIsShow = false;
    int oneYearEventType = 0;
    int bossEventStartTime = 0;
    int bossEventEndTime = 0;
    int artifactEventStartTime = 0;
    int artifactEventEndTime = 0;
};

/// What stays until a reply overwrites it.
struct LastingStatus {
    std::string gameUUID;
    std::string helpUrl;
    std::string translatorUrl;
    // `translatorUrl` up to its last slash, and from that slash on.
    std::string translateTargetUrl;
    std::string translateRequestPath;

    int totalHeroCount = 0;
    /// Tasks whose reward waits.
    int taskCompleteCount = 0;
    /// The city top bar has to choose its recommended task again.
    bool recommendTaskDirty = false;
    int unionTroopCount = 0;
    bool markScoreMode = false;
    /// The troop overview has been opened since the game started.
    bool troopOverviewSeen = false;

    // The fewest soldiers of an enemy march that raise an alert.
    int invadeAlertThreshold = 0;
    int plunderAlertThreshold = 0;
    int patrolAlertThreshold = 0;

    // The shops.
    bool isBuyMonthCard = false;
    bool isGetMonthReward = false;
    bool monthCardOnSale = false;
    bool shopDiscount = false;
    bool hasNewShopDiscount = false;
    int goldShopExpireTime = 0;
    int goldShopIcon = 0;

    int donationTaskCount = 0;
    /// -1 once it has been reached.
    int donationRefreshTime = 0;
    /// What a new set of donation tasks costs in gold, as the last list told.
    int donationAdvancedRefreshPrice = 0;
    int crossBattleStartTime = 0;
    int crossBattleEndTime = 0;
};
