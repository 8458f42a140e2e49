/*
 * Turns alliance records into what the screens show or allow: lists of entries, grid places,
 * texts, badge counts, and whether an action may be taken. Results depend on the arguments, with
 * the current time passed in as well, while wording and rights come from the shared utilities.
 * Some rules rest on others: positionChanges asks mayActOn, and giftStateOf asks isOpened first.
 * GiftPaging is the one piece that carries state from call to call, and its pages must be reported
 * in the order they arrive.
 */
#include "features/alliance/AllianceRules.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "data/kinds/Alliance.h"
#include "ui/ResourceUtil.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace alliance {
namespace {

constexpr float kLeastEntriesHeight = 300;
constexpr int kMostHelpShown = 10;
constexpr int kMostBadge = 99;
/// The information tab's entries are the rights up to the leaving, in this order.
constexpr int kLastEntry = static_cast<int>(UnionRight::Leave);

using enum UnionPosition;

/// The three changes offered for each position, by target; positive is a promotion.
struct Offer {
    UnionPosition position;
    std::array<UnionPosition, 3> targets;
    std::array<bool, 3> promotions;
};
// Each row lists the other three positions below leader, and its flags follow the order vice
// leader, elder, officer, member from the top. The leader has no row, which is how positionChanges
// comes to offer nothing for one.
constexpr std::array<Offer, 4> kOffers{{
    {Member, {ViceLeader, Elder, Officer}, {true, true, true}},
    {ViceLeader, {Elder, Officer, Member}, {false, false, false}},
    {Elder, {ViceLeader, Officer, Member}, {true, false, false}},
    {Officer, {ViceLeader, Elder, Member}, {true, true, false}},
}};

}  // namespace

std::vector<UnionRight> entriesOf(UnionPosition position) {
    std::vector<UnionRight> entries;
    // Walks the rights by number, so the entries' order on screen is the order of the enum's
    // values from 0 to Leave. Inserting or moving a right there changes the tab.
    for (int right = 0; right <= kLastEntry; ++right) {
        if (UnionUtil::isMeetRight(position, static_cast<UnionRight>(right)))
            entries.push_back(static_cast<UnionRight>(right));
    }
    return entries;
}

float entriesHeight(int entries, float entryHeight) {
    // With entries 100 high, two need 200 and get the least height of 300, while four get 400. A
    // negative count is taken as 0.
    return std::max(static_cast<float>(std::max(entries, 0)) * entryHeight, kLeastEntriesHeight);
}

int helpBadgeCount(int waiting) {
    return std::clamp(waiting, 0, kMostHelpShown);
}

const std::vector<MemUnionMemberInfo>& MemberGroups::of(UnionMemberPanelType type) const {
    switch (type) {
        case UnionMemberPanelType::Elders: return elders;
        case UnionMemberPanelType::Officers: return officers;
        case UnionMemberPanelType::Members: return members;
        // The leaders' group lists the vice leaders; the leader is kept apart in `leader` and is
        // in none of the lists. positionOf makes the same match, so the two must change together.
        case UnionMemberPanelType::Leaders: break;
    }
    return viceLeaders;
}

MemberGroups groupMembers(const std::vector<MemUnionMemberInfo>& list) {
    MemberGroups groups;
    for (const MemUnionMemberInfo& member : list) {
        switch (member.union_pos) {
            case Member: groups.members.push_back(member); break;
            case Leader: groups.leader = member; break;
            case ViceLeader: groups.viceLeaders.push_back(member); break;
            case Elder: groups.elders.push_back(member); break;
            case Officer: groups.officers.push_back(member); break;
            default: break;
        }
    }
    return groups;
}

UnionPosition positionOf(UnionMemberPanelType type) {
    switch (type) {
        case UnionMemberPanelType::Leaders: return ViceLeader;
        case UnionMemberPanelType::Elders: return Elder;
        case UnionMemberPanelType::Officers: return Officer;
        case UnionMemberPanelType::Members: break;
    }
    return Member;
}

engine::Vec2 gridCell(int index, engine::Size cell, float left, float top) {
    // The lower edge of a row is one cell height further down than its top, hence the + 1. Index 3
    // falls in column 1, row 1: one cell width right of `left` and two cell heights below `top`.
    return {left + static_cast<float>(index % 2) * cell.width, top - static_cast<float>(index / 2 + 1) * cell.height};
}

float gridHeight(int count, float rowHeight, float viewHeight) {
    // Adding 1 before halving gives an odd last item a row of its own: five items take three rows.
    return std::max(static_cast<float>((std::max(count, 0) + 1) / 2) * rowHeight, viewHeight);
}

std::optional<std::array<PositionChange, 3>> positionChanges(UnionPosition position, UnionPosition mine) {
    const auto offer = std::find_if(kOffers.begin(), kOffers.end(),
                                    [position](const Offer& each) { return each.position == position; });
    if (offer == kOffers.end()) return std::nullopt;
    const bool above = mayActOn(position, mine);
    std::array<PositionChange, 3> changes;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const UnionPosition target = offer->targets[i];
        // A change needs the player to rank above both the member and the position offered, so
        // nobody can raise a member to their own position or beyond.
        changes[i] = {target, offer->promotions[i], above && UnionUtil::compareUnionPosition(mine, target) > 0};
    }
    return changes;
}

bool mayActOn(UnionPosition position, UnionPosition mine) {
    return UnionUtil::compareUnionPosition(mine, position) > 0;
}

std::string lastSeenText(int lastUpdate, long long now) {
    if (lastUpdate < 1) return tr("union_ui_memer_state_online");
    // A stamp slightly ahead of `now`, as when clocks differ, counts as just now instead of giving
    // a negative age.
    return TimeUtil::getTimeAgoString(std::max<long long>(now - lastUpdate, 0));
}

std::optional<int> creationWarning(std::string_view name, std::string_view tag, bool nameUsed, bool tagUsed) {
    const int nameLength = StringUtil::countUTF8(name);
    const int tagLength = StringUtil::countUTF8(tag);
    // The order is the contract: the position of the first failure is the index of the warning
    // text. An empty name with a tag of four characters fails at 0 and 3, and 0 is returned.
    // Lengths count characters, not bytes.
    const std::array<bool, 6> failing{
        nameLength == 0, nameLength > kNameLength, tagLength == 0, tagLength > kTagLength, nameUsed, tagUsed};
    const auto first = std::find(failing.begin(), failing.end(), true);
    if (first == failing.end()) return std::nullopt;
    return static_cast<int>(first - failing.begin());
}

int lettersLeft(std::string_view text, int longest) {
    return std::max(0, longest - StringUtil::countUTF8(text));
}

std::string badgeText(int count) {
    if (count <= 0) return {};
    // The text repeats the limit, so it must change along with kMostBadge: 99 reads "99" and 100
    // reads "99+".
    return count > kMostBadge ? "99+" : std::to_string(count);
}

int leadingNumber(std::string_view text) {
    long long value = 0;
    for (const char c : text) {
        // The cast matters because isdigit is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Capping at every digit keeps the next multiplication far inside long long, however many
        // digits are typed. "12a3" gives 12, and a number too long for an int gives the largest
        // int.
        value = std::min<long long>(value * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(value);
}

bool nextPageDue(int index, int count, int page, int pageCount, int before) {
    // Pages count from 0, so the last one is pageCount - 1 and asks for no more. Testing for one
    // exact row avoids asking again at each later row: with 20 rows and `before` 5, row 15 is the
    // trigger.
    return index == count - before && page < pageCount - 1;
}

float barPercent(long long value, long long whole, float whenNone) {
    if (whole <= 0) return whenNone;
    // Converting to double before multiplying keeps a large value from overflowing. 3 of 8 gives
    // 37.5, and a value past the whole stays at 100.
    return static_cast<float>(std::clamp(static_cast<double>(value) * 100 / static_cast<double>(whole), 0.0, 100.0));
}

std::string helpTitle(const MemUnionHelpListItem& call) {
    const bool down = static_cast<UnionHelpType>(call.type) == UnionHelpType::Demolition;
    // Demolition takes a level away, so level 7 reads "Lv.7 -> Lv.6"; other work reads "Lv.7 ->
    // Lv.8". The wider type keeps the step from overflowing.
    const long long next = static_cast<long long>(call.level) + (down ? -1 : 1);
    return fmt::format("{} (Lv.{} -> Lv.{})", call.helpName, call.level, next);
}

int todayScoreAfter(int today, int added, int cap) {
    // The sum saturates before the cap is applied, so a huge gain ends at the cap instead of
    // wrapping negative: 90 and 20 under a cap of 100 give 100.
    return std::min(saturatedSum(today, added), cap);
}

bool isOpened(const MemUnionGift& gift) {
    // An unopened gift has neither a resource type nor a goods id; -1 marks no goods.
    return gift.res.type != ResourceType::None || gift.goods.gid != -1;
}

UnionGiftState giftStateOf(const MemUnionGift& gift, long long now) {
    // Opened is tested first, so a gift already taken never turns expired. One whose expiry equals
    // `now` can still be opened.
    if (isOpened(gift)) return UnionGiftState::Opened;
    return gift.expireTime < now ? UnionGiftState::Expired : UnionGiftState::Closed;
}

void GiftPaging::received(int lastItemIndex, int count) {
    // -1 read as unsigned is beyond any index: the last page.
    const auto last = static_cast<unsigned int>(lastItemIndex);
    const long long reach = static_cast<long long>(loaded) + count;
    // A last index beyond what has been loaded ends the paging. From 20 loaded, a page of 10
    // reaches 30: a reported 30 keeps `more` true, while -1 ends it with `loaded` at 30.
    if (last > reach) {
        more = false;
        loaded = saturatedInt(static_cast<double>(reach));
    } else {
        loaded = lastItemIndex;
        more = true;
    }
}

std::string receivedText(const std::vector<MemUnionGift>& opened) {
    std::vector<std::string> entries;
    // Two passes put resources before goods, whatever order the gifts came in. Each pass takes
    // gifts that carry its own kind alone.
    for (const MemUnionGift& gift : opened) {
        if (gift.res.type != ResourceType::None && gift.goods.gid == -1) {
            entries.push_back(fmt::format("{} x {}", ResourceUtil::getUnionGiftName(static_cast<int>(gift.res.type)),
                                          StringUtil::formatIntWithComma(gift.res.count)));
        }
    }
    for (const MemUnionGift& gift : opened) {
        if (gift.res.type == ResourceType::None && gift.goods.gid != -1)
            entries.push_back(
                fmt::format("{} x {}", gift.goods.name, StringUtil::formatIntWithComma(gift.goods.count)));
    }
    if (entries.empty()) return tr("toast_get_goods_none");
    std::string text = tr("toast_get_goods_start");
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + ".";
}

int askedRelation(const std::vector<MemUnionRelationApplyItem>& own, int unionId) {
    int asked = -1;
    for (const MemUnionRelationApplyItem& request : own) {
        // No break here: a later request about the same alliance replaces an earlier one.
        if (request.unionid == unionId) asked = request.toRelation;
    }
    return asked;
}

const MemUnionRelationApplyItem* requestAbout(const std::vector<MemUnionRelationApplyItem>& list, int unionId) {
    const auto found =
        std::find_if(list.begin(), list.end(), [unionId](const auto& each) { return each.unionid == unionId; });
    // Points into the caller's list, so it is valid only until that list is changed or destroyed.
    return found == list.end() ? nullptr : &*found;
}

bool passes(const MemUnionEventListItem& line, UnionEventFilter filter) {
    const bool relation = line.type == kRelationEventType;
    switch (filter) {
        case UnionEventFilter::Members: return !relation;
        case UnionEventFilter::Relations: return relation;
        case UnionEventFilter::All: return true;
    }
    // Reached only by a value outside the enum; the line is then let through.
    return true;
}

std::optional<UnionReportKind> reportKindOf(int type) {
    constexpr auto kOurs = "KarthaneUI/union_ui/union_ui_event_item_tag_2.png";
    constexpr auto kTheirs = "KarthaneUI/union_ui/union_ui_event_item_tag_1.png";
    // reportOfLine uses the same two title numbers for the detail view, so keep both pairs equal.
    constexpr int kPlunderTitle = 7;
    constexpr int kOccupyTitle = 9;
    switch (type) {
        case 1001: return UnionReportKind{"union_event_report_type_plunder", kOurs, kPlunderTitle};
        case 1002: return UnionReportKind{"union_event_report_type_occupy", kOurs, kOccupyTitle};
        case 2001: return UnionReportKind{"union_event_report_type_plundered", kTheirs, kPlunderTitle};
        case 2002: return UnionReportKind{"union_event_report_type_occipied", kTheirs, kOccupyTitle};
        default: return std::nullopt;
    }
}

std::string placeText(std::string_view city, int tileId) {
    return fmt::format("{}{}", city, tileText(tileId));
}

MemReport reportOfLine(const MemUnionReportListItem& line) {
    // Plundering titles 7, occupying 9, whichever side the member was on.
    constexpr int kPlunderTitle = 7, kOccupyTitle = 9;
    // The last three digits tell the kind: 1002 and 2002 both leave 2, an occupation. Other types
    // are titled as plundering.
    const bool occupied = line.type % 1000 == 2;
    return {.id = line.contentId,
            .uid = 0,
            .origincid = line.origincid,
            .origincity = line.origincity,
            .happencid = line.happencid,
            .happencity = line.happencity,
            .title = occupied ? kOccupyTitle : kPlunderTitle,
            .actionResult = line.actionResult,
            .time = line.time,
            .read = 1,
            .battleid = 0};
}

// The first reason found is the one given: the right to buy, then stock, then score. A score equal
// to the price is enough. The returned keys are literals, so the view stays valid.
std::optional<std::string_view> buyRefusal(UnionPosition position, int stock, long long myScore, int price) {
    if (!UnionUtil::isMeetRight(position, UnionRight::BuyGoods)) return "union_ui_shop_buy_right_limit";
    if (stock <= 0) return "union_ui_shop_stocks_limit";
    if (myScore < price) return "union_ui_shop_my_score_limit";
    return std::nullopt;
}

long long stockCost(int count, int price) {
    // Widened before multiplying, since the product of two ints can exceed an int.
    return static_cast<long long>(count) * price;
}

}  // namespace alliance
