/*
 * Declares the calls around talents and skill books: listing books, putting them on a hero or
 * taking them off, and upgrading them. The hero is named by a 64-bit `hid`, and talents and books
 * by int ids. A usual path reads a book's next level with GetTalentUpgradeInfoRequest, then sends
 * UpgradeTalentBookRequest, whose reply brings a NextUpgrade again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Hero.h"
#include "protocol/Message.h"

/// Heroes' talents and skill books.
namespace VTProtocol::Hero {

struct GetActiveTalentBookListRespons : Response<"Hero", "getActiveTalentBookList"> {
    // Bare ids, whereas `userBookList` holds full records; the lists differ in type and need not
    // run in step.
    std::vector<int> activeBookIdList;
    std::vector<MemUserSkillBook> userBookList;
    VT_FIELDS(activeBookIdList, userBookList);
};
struct GetActiveTalentBookListRequest : RequestFor<GetActiveTalentBookListRespons> {
    int talentId = 0;
    VT_FIELDS(talentId);
};

struct PutOnTalentBookRespons : Response<"Hero", "putOnTalentBook"> {
    MemHeroTalent heroTalent;
    VT_FIELDS(heroTalent);
};
struct PutOnTalentBookRequest : RequestFor<PutOnTalentBookRespons> {
    std::int64_t hid = 0;
    int talentId = 0;
    int bookSysId = 0;
    VT_FIELDS(hid, talentId, bookSysId);
};

// Has no members, unlike PutOnTalentBookRespons with its updated `heroTalent`. The handler has to
// clear the slot from the `hid` and `bookSysId` that it sent.
struct TakeOffTalentBookRespons : Response<"Hero", "takeOffTalentBook"> {};
struct TakeOffTalentBookRequest : RequestFor<TakeOffTalentBookRespons> {
    std::int64_t hid = 0;
    int bookSysId = 0;
    VT_FIELDS(hid, bookSysId);
};

struct GetUserTalentBookListRespons : Response<"Hero", "getUserTalentBookList"> {
    std::vector<MemUserSkillBook> userBookList;
    int talentStuff = 0;
    VT_FIELDS(userBookList, talentStuff);
};
struct GetUserTalentBookListRequest : RequestFor<GetUserTalentBookListRespons> {};

/// What the next level of a skill book costs and gives.
struct NextUpgrade {
    int nextLevelStuffNeed = 0;
    int nextLevelTimeNeed = 0;
    std::string description;
    int id = 0;
    VT_FIELDS(nextLevelStuffNeed, nextLevelTimeNeed, description, id);
};

struct GetTalentUpgradeInfoRespons : Response<"Hero", "getTalentUpgradeInfo"> {
    NextUpgrade nextUpgrade;
    int talentStuff = 0;
    VT_FIELDS(nextUpgrade, talentStuff);
};
struct GetTalentUpgradeInfoRequest : RequestFor<GetTalentUpgradeInfoRespons> {
    int bookId = 0;
    // The caller states the level it asks about. UpgradeTalentBookRequest carries no level, so the
    // server works from the book's own.
    int nextLevel = 0;
    VT_FIELDS(bookId, nextLevel);
};

/// Without a `talentInfo` from the server, its `talentId` is 0.
struct UpgradeTalentBookRespons : Response<"Hero", "upgradeTalentBook"> {
    NextUpgrade nextUpgrade;
    int talentStuff = 0;
    std::string bookName;
    // Test its `talentId` against 0 before use, as a default record looks like any other.
    MemHeroTalent talentInfo;
    VT_FIELDS(nextUpgrade, talentStuff, bookName, talentInfo);
};
struct UpgradeTalentBookRequest : RequestFor<UpgradeTalentBookRespons> {
    int bookSysId = 0;
    // An int switch that starts at 0, so paying money for missing stuff has to be asked for
    // explicitly.
    int useMoneyWhenLackStuff = 0;
    VT_FIELDS(bookSysId, useMoneyWhenLackStuff);
};

struct GetTalentLevelInfoListRespons : Response<"Hero", "getTalentLevelInfoList"> {
    std::vector<MemTalentLevelInfo> levelList;
    VT_FIELDS(levelList);
};
struct GetTalentLevelInfoListRequest : RequestFor<GetTalentLevelInfoListRespons> {
    int talentId = 0;
    VT_FIELDS(talentId);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetActiveTalentBookListRespons, PutOnTalentBookRespons, TakeOffTalentBookRespons,
                          GetUserTalentBookListRespons, GetTalentUpgradeInfoRespons, UpgradeTalentBookRespons,
                          GetTalentLevelInfoListRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Hero
