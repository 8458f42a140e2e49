#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/UnionUtil.h"
#include "data/records/Battle.h"
#include "data/records/Union.h"
#include "engine/base/Geometry.h"

/// What the alliance's screens decide, as plain functions of what they show.
namespace alliance {

/// The tabs of the alliance window.
enum class UnionTabIndex { Information = 0, Members = 1, Relations = 2, Shop = 3 };
inline constexpr int kUnionTabCount = 4;

/// The groups of the member tab.
enum class UnionMemberPanelType { Leaders = 0, Elders = 1, Officers = 2, Members = 3 };

/// The information tab's entries that `position` holds, in their order.
std::vector<UnionRight> entriesOf(UnionPosition position);
/// The rights that the rights sheet lists.
inline constexpr std::array<UnionRight, 12> kSheetRights{
    UnionRight::Applications, UnionRight::Invitations, UnionRight::SetPositions,       UnionRight::Share,
    UnionRight::Relations,    UnionRight::MailAll,     UnionRight::ChangeAnnouncement, UnionRight::ChangeFlag,
    UnionRight::ChangeIntro,  UnionRight::StockGoods,  UnionRight::BuyGoods,           UnionRight::Dissolve};

/// The entries' column: never shorter than its least, so that a few entries sit at its top.
float entriesHeight(int entries, float entryHeight);
/// The help badge shows at most this.
int helpBadgeCount(int waiting);

/// The members of one alliance, in the server's order within each group.
struct MemberGroups {
    std::optional<MemUnionMemberInfo> leader;
    std::vector<MemUnionMemberInfo> viceLeaders;
    std::vector<MemUnionMemberInfo> elders;
    std::vector<MemUnionMemberInfo> officers;
    std::vector<MemUnionMemberInfo> members;

    const std::vector<MemUnionMemberInfo>& of(UnionMemberPanelType type) const;
};
/// With two leaders the last one counts; an unknown position is in no group.
MemberGroups groupMembers(const std::vector<MemUnionMemberInfo>& list);
/// The position whose members a list group shows.
UnionPosition positionOf(UnionMemberPanelType type);

/// Row `index` of a two-column grid whose top is at `top`: its lower left corner.
engine::Vec2 gridCell(int index, engine::Size cell, float left, float top);
/// Rows of two, never lower than the view.
float gridHeight(int count, float rowHeight, float viewHeight);

/// One of the member card's position changes.
struct PositionChange {
    UnionPosition target = UnionPosition::Member;
    bool promotion = false;
    /// Whether the player's own position may make it.
    bool usable = false;
};
/// The three changes for a member at `position`, as the player at `mine` may make them; none for the leader or an
/// unknown position.
std::optional<std::array<PositionChange, 3>> positionChanges(UnionPosition position, UnionPosition mine);
/// Whether the player may remove at all: only one who ranks above the member.
bool mayActOn(UnionPosition position, UnionPosition mine);

/// "Online", or how long ago the member was last about.
std::string lastSeenText(int lastUpdate, long long now);

/// The warning that stops a founding, as an index of "union_create_worning", or none.
std::optional<int> creationWarning(std::string_view name, std::string_view tag, bool nameUsed, bool tagUsed);
inline constexpr int kNameLength = 20;
inline constexpr int kTagLength = 3;
/// How many characters are left of `longest`.
int lettersLeft(std::string_view text, int longest);

/// The badge's text: the count, or "99+"; empty at 0.
std::string badgeText(int count);

/// The languages that an alliance can speak, in the chooser's order.
inline constexpr std::array<int, 13> kAllianceLanguages{2, 0, 6, 7, 8, 12, 5, 3, 9, 4, 1, 10, 11};

/// Reads a typed number as its leading digits; 0 without any.
int leadingNumber(std::string_view text);

/// Whether the next page is due when row `index` of `count` comes into view, `before` rows before the end.
bool nextPageDue(int index, int count, int page, int pageCount, int before);

/// A bar's fill in percent, between 0 and 100. With nothing to fill towards, `whenNone`.
float barPercent(long long value, long long whole, float whenNone);

/// A call for help's title: what is worked on, and the level that it goes from and to.
std::string helpTitle(const MemUnionHelpListItem& call);
/// Today's score after earning `added`, never above the day's cap.
int todayScoreAfter(int today, int added, int cap);

/// What the player can do with a gift.
enum class UnionGiftState { Closed = 0, Expired = 1, Opened = 2 };
bool isOpened(const MemUnionGift& gift);
UnionGiftState giftStateOf(const MemUnionGift& gift, long long now);
/// Where the gift list stands: the server's index of the last gift loaded, and whether more may follow.
struct GiftPaging {
    int loaded = 0;
    bool more = true;

    /// A page of `count` gifts came in, the server saying that its last is `lastItemIndex` (-1 once none follow).
    void received(int lastItemIndex, int count);
};
/// "You received: Food x 500, Herald's Quill x 1.", or that nothing came.
std::string receivedText(const std::vector<MemUnionGift>& opened);

/// The relation that the alliance's own waiting request asks of `unionId` (the last one), or -1.
int askedRelation(const std::vector<MemUnionRelationApplyItem>& own, int unionId);
/// The first request of `list` about `unionId`, or none.
const MemUnionRelationApplyItem* requestAbout(const std::vector<MemUnionRelationApplyItem>& list, int unionId);
/// A row's drop-down opens downward from this world height up, so that it stays on the screen.
inline constexpr float kDropDownwardFrom = 300;

/// The event log's lines: those about relations with other alliances, and the members' others.
inline constexpr int kRelationEventType = 5;
enum class UnionEventFilter { Members, Relations, All };
bool passes(const MemUnionEventListItem& line, UnionEventFilter filter);

/// What a battle report row says it was.
struct UnionReportKind {
    const char* name;
    const char* tag;
    /// The title that the report's detail takes.
    int title;
};
std::optional<UnionReportKind> reportKindOf(int type);
/// "Harwick(45, 123)": a city and its tile's place.
std::string placeText(std::string_view city, int tileId);
/// The report that a line of the alliance's reports opens: its content's id, its places, kind, result and time.
MemReport reportOfLine(const MemUnionReportListItem& line);

/// The shop's goods tabs; 0 is none chosen yet.
enum class UnionShopGoodType { None = 0, Speedups = 1, Resources = 2, War = 3, Treasures = 4, Heroes = 5 };
/// Why a buy may not be sent, as a text key, or none.
std::optional<std::string_view> buyRefusal(UnionPosition position, int stock, long long myScore, int price);
/// What stocking `count` pieces costs the alliance.
long long stockCost(int count, int price);

}  // namespace alliance
