#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Building.h"
#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Nobility.h"
#include "data/records/Shop.h"
#include "data/records/Troop.h"
#include "data/records/User.h"
#include "protocol/Message.h"
#include "protocol/PurchaseResult.h"

/// Logging in, the account and its purchases, a city's whole state, and the player's own profile.
namespace VTProtocol::User {

/// The server's client version, and where to fetch it.
struct ServerVersion {
    int version = 0;
    std::string marketApkUrl;
    VT_FIELDS(version, marketApkUrl);
};

/// The version check before logging in.
struct GetCnServerVersionResponse : Response<"User", "getCnServerVersion">, ServerVersion {};
struct GetCnServerVersionRequest : RequestFor<GetCnServerVersionResponse> {
    std::string phoneOs;
    std::string packageChannel;
    int marketId = 0;
    VT_FIELDS(phoneOs, packageChannel, marketId);
};

struct GetServerVersionResponse : Response<"User", "getServerVersion">, ServerVersion {};
struct GetServerVersionRequest : RequestFor<GetServerVersionResponse> {
    std::string phoneOs;
    std::string packageChannel;
    int marketId = 0;
    VT_FIELDS(phoneOs, packageChannel, marketId);
};

struct DoLoginResponse : WholeResponse<"User", "doLogin"> {};
struct DoLoginRequest : RequestFor<DoLoginResponse> {
    std::string passport;
    std::string password;
    std::string locale;
    int version = 0;
    std::string phoneOs;
    std::string serverId;
    VT_FIELDS(passport, password, locale, version, phoneOs, serverId);
};

struct DoLogin2Response : WholeResponse<"User", "doLogin2"> {};
struct DoLogin2Request : RequestFor<DoLogin2Response> {
    std::string locale;
    int version = 0;
    VT_FIELDS(locale, version);
};

struct LoginByEmailResponse : WholeResponse<"User", "loginByEmail"> {};
struct LoginByEmailRequest : RequestFor<LoginByEmailResponse> {
    std::string email;
    std::string password;
    std::string passport;
    std::string locale;
    int version = 0;
    std::string phoneOs;
    std::string serverId;
    VT_FIELDS(email, password, passport, locale, version, phoneOs, serverId);
};

struct LoginByFacebookResponse : WholeResponse<"User", "loginByFacebook"> {};
struct LoginByFacebookRequest : RequestFor<LoginByFacebookResponse> {
    std::string username;
    std::string passport;
    std::string locale;
    int version = 0;
    std::string phoneOs;
    std::string serverId;
    VT_FIELDS(username, passport, locale, version, phoneOs, serverId);
};

struct LoginByGooglePlayResponse : WholeResponse<"User", "loginByGoogleService"> {};
struct LoginByGooglePlayRequest : RequestFor<LoginByGooglePlayResponse> {
    std::string username;
    std::string passport;
    std::string locale;
    int version = 0;
    std::string phoneOs;
    std::string serverId;
    VT_FIELDS(username, passport, locale, version, phoneOs, serverId);
};

struct LoginByZKAccountResponse : WholeResponse<"User", "loginByZKAccount"> {};
struct LoginByZKAccountRequest : RequestFor<LoginByZKAccountResponse> {
    std::string username;
    std::string passport;
    std::string locale;
    int version = 0;
    std::string phoneOs;
    std::string serverId;
    VT_FIELDS(username, passport, locale, version, phoneOs, serverId);
};

struct CreateRoleResponse : WholeResponse<"User", "createRole"> {};
struct CreateRoleRequest : RequestFor<CreateRoleResponse> {
    std::string flagChar;
    std::string userName;
    std::string cityName;
    int province = 0;
    int sex = 0;
    int face = 0;
    VT_FIELDS(flagChar, userName, cityName, province, sex, face);
};

struct SetUserPhoneInfoRequest : Request<"User", "setUserPhoneInfo"> {
    std::string country;
    std::string phoneOs;
    std::string phoneModel;
    VT_FIELDS(country, phoneOs, phoneModel);
};

struct SetGameToBackgroundRequest : Request<"User", "setGameToBackground"> {};

struct SetGameToForegroundRequest : Request<"User", "setGameToForeground"> {};

struct SyncGame2LongWaitResponse : WholeResponse<"User", "syncGame2LongWait"> {};
struct SyncGame2LongWaitRequest : RequestFor<SyncGame2LongWaitResponse> {};

/// Comes unasked when the account logs in elsewhere.
struct DuplicateLoginResponse : Response<"User", "duplicateLogin"> {};

struct GetCityInfoResponse : WholeResponse<"User", "getCityInfo"> {};
struct GetCityInfoRequest : RequestFor<GetCityInfoResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetAllQueueResponse : WholeResponse<"User", "getAllQueue"> {};
struct GetAllQueueRequest : RequestFor<GetAllQueueResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetAllTroopQueueResponse : Response<"User", "getAllTroopQueue"> {
    std::vector<MemReportTroop> troopQueue;
    VT_FIELDS(troopQueue);
};
struct GetAllTroopQueueRequest : RequestFor<GetAllTroopQueueResponse> {};

/// Asks whether a queue whose time is up has really ended.
struct CompleteQueueResponse : Response<"User", "checkAQueue"> {
    int queueType = 0;
    int queueId = 0;
    bool needTry = false;
    std::optional<MemReportTroop> troopQueue;
    std::optional<MemBuilding> building;
    VT_FIELDS(queueType, queueId, needTry, troopQueue, building);
};
struct CompleteQueueRequest : RequestFor<CompleteQueueResponse> {
    int cityId = 0;
    int queueId = 0;
    int queueType = 0;
    VT_FIELDS(cityId, queueId, queueType);
};

struct LoadUserGoodsByTypeResponse : Response<"User", "loadUserGoodsByType"> {
    std::vector<MemGood> goodList;
    VT_FIELDS(goodList);
};
struct LoadUserGoodsByTypeRequest : RequestFor<LoadUserGoodsByTypeResponse> {
    int goodsType = 0;
    VT_FIELDS(goodsType);
};

struct LoadUserTaskGoodsResponse : Response<"User", "loadUserTaskGoods"> {
    std::vector<MemThing> thingList;
    VT_FIELDS(thingList);
};
struct LoadUserTaskGoodsRequest : RequestFor<LoadUserTaskGoodsResponse> {};

struct LoadUserDetailRespons : Response<"User", "loadUserDetail"> {
    MemUserDetail user;
    VT_FIELDS(user);
};
struct LoadUserDetailRequest : RequestFor<LoadUserDetailRespons> {
    int uid = 0;
    VT_FIELDS(uid);
};

struct LoadUserDetailByNameRespons : Response<"User", "loadUserDetailByName"> {
    MemUserDetail user;
    VT_FIELDS(user);
};
struct LoadUserDetailByNameRequest : RequestFor<LoadUserDetailByNameRespons> {
    std::string userName;
    VT_FIELDS(userName);
};

struct LoadHeroDetailRespons : Response<"User", "loadHeroDetail"> {
    MemHeroDetail heroDetail;
    VT_FIELDS(json::whole(heroDetail));
};
struct LoadHeroDetailRequest : RequestFor<LoadHeroDetailRespons> {
    std::int64_t hid = 0;
    VT_FIELDS(hid);
};

struct GetPayInfoResponse : Response<"User", "getPayInfo"> {
    std::vector<CfgMoneyShop> moneyShopList;
    std::optional<MemNextReward> nextReward;
    std::string payssionCountry;
    int alipay = 0;
    VT_FIELDS(moneyShopList, nextReward, payssionCountry, alipay);
};
struct GetPayInfoRequest : RequestFor<GetPayInfoResponse> {};

struct UserPayMoneyResponse : Response<"User", "userPayMoney"> {
    MemUser user;
    VT_FIELDS(user);
};
struct UserPayMoneyRequest : RequestFor<UserPayMoneyResponse> {
    int moneyId = 0;
    VT_FIELDS(moneyId);
};

struct UserPaymoneyVerifyByMeRespons : Response<"User", "userPayMoneyVerifyByMe">, PurchaseResult {
    std::string signedData;
    VT_FIELDS(json::base<PurchaseResult>(*this), signedData);
};
struct UserPaymoneyVerifyByMeRequest : RequestFor<UserPaymoneyVerifyByMeRespons> {
    std::string signedData;
    std::string signature;
    std::string timeCheck;
    int cityId = 0;
    std::string fromWhere;
    VT_FIELDS(signedData, signature, timeCheck, cityId, fromWhere);
};

struct UserPayMoneyVerifyAppleRespons : Response<"User", "userPayMoneyVerifyByApple">, PurchaseResult {
    std::string receipt;
    VT_FIELDS(json::base<PurchaseResult>(*this), receipt);
};
struct UserPayMoneyVerifyAppleRequest : RequestFor<UserPayMoneyVerifyAppleRespons> {
    std::string receipt;
    std::string timeCheck;
    std::string verifyState = "sandbox";
    std::string productId;
    int cityId = 0;
    VT_FIELDS(receipt, timeCheck, verifyState, productId, cityId);
};

/// A balance or return code that the publisher's answer does not give.
inline constexpr int kMidasUnknown = -1;

struct MidasBalanceRespons : Response<"User", "midasBalance"> {
    int balance = kMidasUnknown;

    void onDecode(const Json::Value& object);
};
struct MidasBalanceRequest : RequestFor<MidasBalanceRespons> {
    std::string openId;
    std::string openKey;
    std::string pf;
    std::string pfKey;
    std::string appID;
    std::string zoneId;
    int mType = 0;
    VT_FIELDS(openId, openKey, pf, pfKey, appID, zoneId, mType);
};

struct MidasPayRespons : Response<"User", "midasPay">, PurchaseResult {
    int balance = kMidasUnknown;
    /// The publisher's own return code.
    int retCode = kMidasUnknown;
    int price = 0;
    std::string productId;
    VT_FIELDS(json::base<PurchaseResult>(*this), price, productId);

    void onDecode(const Json::Value& object);
};
struct MidasPayRequest : RequestFor<MidasPayRespons> {
    std::string openId;
    std::string openKey;
    std::string pf;
    std::string pfKey;
    std::string appID;
    std::string zoneId;
    int mType = 0;
    std::string productId;
    VT_FIELDS(openId, openKey, pf, pfKey, appID, zoneId, mType, productId);
};

struct CheckNameExistRespons : Response<"User", "checkNameExist"> {
    int duplicate = 0;
    int checkType = 0;
    VT_FIELDS(duplicate, checkType);
};
struct CheckNameExistRequest : RequestFor<CheckNameExistRespons> {
    int checkType = 0;
    std::string checkName;
    VT_FIELDS(checkType, checkName);
};

struct ChangeUserNameResponse : Response<"User", "changeUserName"> {
    std::string newName;
    VT_FIELDS(newName);
};
struct ChangeUserNameRequest : RequestFor<ChangeUserNameResponse> {
    std::string newName;
    VT_FIELDS(newName);
};

struct ChangeUserFaceResponse : Response<"User", "changeUserFace"> {
    int money = 0;
    int face = 0;
    VT_FIELDS(money, face);
};
struct ChangeUserFaceRequest : RequestFor<ChangeUserFaceResponse> {
    int face = 0;
    VT_FIELDS(face);
};

struct GetUserDynamicFaceResponse : Response<"User", "getUserDynamicFace"> {
    int money = 0;
    int needFinalBlow = 0;
    int hasFinalBlow = 0;
    std::vector<MemUserFaceGood> userGoodsList;
    std::vector<MemUserFaceThing> userThingsList;
    std::vector<MemDynamicFace> dynamicFaces;
    VT_FIELDS(money, needFinalBlow, hasFinalBlow, userGoodsList, userThingsList, dynamicFaces);
};
struct GetUserDynamicFaceRequest : RequestFor<GetUserDynamicFaceResponse> {};

struct UnlockUserDynamicFaceResponse : Response<"User", "unlockUserDynamicFace"> {
    int money = 0;
    int face = 0;
    std::vector<MemUserFaceGood> userGoodsList;
    std::vector<MemUserFaceThing> userThingsList;
    VT_FIELDS(money, face, userGoodsList, userThingsList);
};
struct UnlockUserDynamicFaceRequest : RequestFor<UnlockUserDynamicFaceResponse> {
    int face = 0;
    VT_FIELDS(face);
};

struct GetNobilityInfoRespons : Response<"User", "getNobilityInfo"> {
    MemNobilityInfo nobilityInfo;
    MemNobilityInfo realNobilityInfo;
    /// At the highest rank, the same as `nobilityInfo`.
    MemNobilityInfo nextNobility;
    std::vector<MemNobilityRewardInfo> rewardList;
    std::vector<MemNobilityRewardInfo> nextRewardList;
    std::vector<MemNobilityRewardInfo> kingRewardList;
    std::vector<MemNobilityRequireInfo> requireList;
    bool couldGetReward = false;
    bool hasNobilityBuffer = false;
    /// When there is none, its end time and goods id are `kNoBuffer`.
    MemBuffer nobilityBuffer;
    static constexpr int kNoBuffer = -1;
    VT_FIELDS(nobilityInfo, realNobilityInfo, nextNobility, rewardList, nextRewardList, kingRewardList, requireList,
              couldGetReward, nobilityBuffer);

    void onDecode(const Json::Value& object);
};
struct GetNobilityInfoRequest : RequestFor<GetNobilityInfoRespons> {};

struct GetNobilityRewardRespons : Response<"User", "getNobilityReward"> {};
struct GetNobilityRewardRequest : RequestFor<GetNobilityRewardRespons> {};

struct LevelUpNobilityRespons : Response<"User", "levelUpNobility"> {
    MemNobilityInfo nobilityInfo;
    MemNobilityInfo realNobilityInfo;
    VT_FIELDS(nobilityInfo, realNobilityInfo);
};
struct LevelUpNobilityRequest : RequestFor<LevelUpNobilityRespons> {};

struct BindEmailResponse : Response<"User", "bindEmail"> {
    MemAccountBinding mailBinding;
    VT_FIELDS(mailBinding);
};
struct BindEmailRequest : RequestFor<BindEmailResponse> {
    std::string email;
    std::string password;
    std::string serverId;
    VT_FIELDS(email, password, serverId);
};

struct BindFacebookResponse : Response<"User", "bindFacebook"> {
    std::string username;
    VT_FIELDS(username);
};
struct BindFacebookRequest : RequestFor<BindFacebookResponse> {
    std::string username;
    std::string serverId;
    VT_FIELDS(username, serverId);
};

struct BindGooglePlayResponse : Response<"User", "bindGoogle"> {
    std::string username;
    VT_FIELDS(username);
};
struct BindGooglePlayRequest : RequestFor<BindGooglePlayResponse> {
    std::string username;
    std::string serverId;
    VT_FIELDS(username, serverId);
};

/// "Ph" is stamina.
struct getUserPhRespons : Response<"User", "getUserPh"> {
    int userPh = 0;
    int maxUserPh = 0;
    int recoverTime = 0;
    int buyPh = 0;
    /// The event that shortens the recovery; both are 0 when there is none.
    int starttime = 0;
    int endtime = 0;
    VT_FIELDS(userPh, maxUserPh, recoverTime, buyPh, json::key("eventTimeShort/starttime", starttime),
              json::key("eventTimeShort/endtime", endtime));
};
struct getUserPhRequest : RequestFor<getUserPhRespons> {};

struct recoverUserPhFullRespons : Response<"User", "recoverUserPhFull"> {
    int userPh = 0;
    int money = 0;
    int buyPh = 0;
    VT_FIELDS(userPh, money, buyPh);
};
struct recoverUserPhFullRequest : RequestFor<recoverUserPhFullRespons> {};

struct getUserVipInfoRespons : Response<"User", "getUserVipInfo"> {
    int vipLevel = 0;
    int vipPoint = 0;
    std::vector<MemLevelPoint> levelPointList;
    VT_FIELDS(vipLevel, vipPoint, levelPointList);
};
struct getUserVipInfoRequest : RequestFor<getUserVipInfoRespons> {};

struct GetUserRankValueRespons : Response<"User", "getUserRankValue"> {
    int soldierRankValue = 0;
    int pvpKillRankValue = 0;
    VT_FIELDS(soldierRankValue, pvpKillRankValue);
};
struct GetUserRankValueRequest : RequestFor<GetUserRankValueRespons> {};

struct StartVacationRespons : Response<"User", "startVacation"> {
    int endtime = 0;
    VT_FIELDS(endtime);
};
struct StartVacationRequest : RequestFor<StartVacationRespons> {
    int vacationCount = 0;
    VT_FIELDS(vacationCount);
};

struct EndVacationRespons : Response<"User", "endVacation"> {};
struct EndVacationRequest : RequestFor<EndVacationRespons> {};

struct GetUnionTroopCountWithMeResponse : Response<"User", "getUnionTroopCountWithMe"> {
    int totalUnionTroopCount = 0;
    VT_FIELDS(totalUnionTroopCount);
};
struct GetUnionTroopCountWithMeRequest : RequestFor<GetUnionTroopCountWithMeResponse> {
    int uid = 0;
    VT_FIELDS(uid);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<GetCnServerVersionResponse, GetServerVersionResponse, DoLoginResponse, DoLogin2Response,
              LoginByEmailResponse, LoginByFacebookResponse, LoginByGooglePlayResponse, LoginByZKAccountResponse,
              CreateRoleResponse, SyncGame2LongWaitResponse, DuplicateLoginResponse, GetCityInfoResponse,
              GetAllQueueResponse, GetAllTroopQueueResponse, CompleteQueueResponse, LoadUserGoodsByTypeResponse,
              LoadUserTaskGoodsResponse, LoadUserDetailRespons, LoadUserDetailByNameRespons, LoadHeroDetailRespons,
              GetPayInfoResponse, UserPayMoneyResponse, UserPaymoneyVerifyByMeRespons, UserPayMoneyVerifyAppleRespons,
              MidasBalanceRespons, MidasPayRespons, CheckNameExistRespons, ChangeUserNameResponse,
              ChangeUserFaceResponse, GetUserDynamicFaceResponse, UnlockUserDynamicFaceResponse, GetNobilityInfoRespons,
              GetNobilityRewardRespons, LevelUpNobilityRespons, BindEmailResponse, BindFacebookResponse,
              BindGooglePlayResponse, getUserPhRespons, recoverUserPhFullRespons, getUserVipInfoRespons,
              GetUserRankValueRespons, StartVacationRespons, EndVacationRespons, GetUnionTroopCountWithMeResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::User
