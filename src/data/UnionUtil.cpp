/*
 * Answers what an alliance position may do and supplies the icons, names and colours for rights,
 * positions, flags and relations. The lookups go through constant tables indexed by enumerator
 * value or plain number, and indexOr replaces an index outside a table before it is used. Pictures
 * and names fall back to a default entry, whereas permission checks refuse an unknown position or
 * right. The methods keep no state, so they can be called in any order.
 */
#include "data/UnionUtil.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/text/Markup.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int kPositionCount = 5;
constexpr int kColorCount = UnionUtil::UNION_FLAG_COLORS.size();
constexpr int kNeutral = 1;

// A row that leaves out the title or icon keeps the null default, which the getters turn into an
// empty string.
struct Right {
    /// By position: member, leader, vice leader, elder, officer.
    std::array<bool, kPositionCount> heldBy{};
    const char* titleKey = nullptr;
    const char* icon = nullptr;
};

/// By `UnionRight`.
constexpr Right UNION_POSITION_PROVICY[] = {
    {{0, 1, 1, 1, 0}, "union_info_txt_dealapply", "union_ui_option_apply.png"},
    {{0, 1, 1, 1, 0}, "union_info_txt_dealinvitation", "union_ui_option_invite.png"},
    {{1, 1, 1, 1, 1}, "union_info_txt_check_gift", "union_ui_option_gift.png"},
    {{1, 1, 1, 1, 1}, "union_info_txt_check_help", "union_ui_option_help.png"},
    {{1, 1, 1, 1, 1}, "union_tab_txt_event", "union_ui_option_event.png"},
    {{0, 1, 1, 0, 0}, "union_info_txt_change_relation", "union_ui_option_relation.png"},
    {{0, 1, 1, 0, 0}, "union_info_txt_sendmail", "union_ui_option_mail.png"},
    {{1, 1, 1, 1, 1}, "union_info_txt_share", "union_ui_option_share.png"},
    {{0, 1, 1, 0, 0}, "union_info_txt_change_flag", "union_ui_option_change_flag.png"},
    {{0, 1, 1, 0, 0}, "union_info_txt_change_intro", "union_ui_option_intro.png"},
    {{0, 0, 1, 1, 1}, "union_info_txt_demission", "union_ui_option_change_position.png"},
    {{0, 1, 0, 0, 0}, "union_info_txt_changeleader", "union_ui_option_change_leader.png"},
    {{1, 1, 1, 1, 1}, "union_info_txt_leave", "union_ui_option_exit.png"},
    {{0, 1, 1, 0, 0}, "union_info_txt_change_announce", "union_ui_option_announce.png"},
    {{0, 1, 1, 1, 0}},
    {{0, 1, 1, 0, 0}},
    {{0, 1, 1, 1, 0}, "union_info_txt_set_provicy"},
    {{0, 1, 0, 0, 0}, "union_info_txt_dissolve_union"},
    {{0, 1, 1, 0, 0}},
    {{0, 1, 1, 0, 0}},
    {{0, 1, 1, 1, 0}, "union_info_txt_stock_union_good"},
    {{0, 1, 1, 1, 1}, "union_info_txt_buy_union_good"},
    {{0, 1, 1, 1, 0}},
};

struct Relation {
    const char* icon;
    engine::Color3 color;
};

constexpr Relation kRelations[] = {
    {"KarthaneUI/union_ui/union_ui_relation_icon_friend.png", {34, 118, 6}},
    {"KarthaneUI/union_ui/union_ui_relation_icon_neutral.png", {130, 86, 1}},
    {"KarthaneUI/union_ui/union_ui_relation_icon_jostile.png", {198, 24, 1}},
};

// The count is exclusive: with 5 entries, 4 is kept, while 5 and -1 give the fallback.
int indexOr(int index, std::ptrdiff_t count, int fallback) {
    return index >= 0 && index < count ? index : fallback;
}

// Rows are found by the right's number, so the table must keep its order. Rows 14 and 15 have no
// enumerator, yet removing them would shift SetPositions, which is 16, and the rights after it. An
// unknown right gets an empty row that no position holds.
Right rowOf(UnionRight right) {
    const int index = indexOr(static_cast<int>(right), std::ssize(UNION_POSITION_PROVICY), -1);
    return index < 0 ? Right{} : UNION_POSITION_PROVICY[index];
}

/// The position's row in the tables; an unknown position is a member's.
int knownPosition(UnionPosition position) {
    return indexOr(static_cast<int>(position), kPositionCount, static_cast<int>(UnionPosition::Member));
}

int knownRelation(int relation) {
    return indexOr(relation, std::ssize(kRelations), kNeutral);
}

}  // namespace

bool UnionUtil::isMeetRight(UnionPosition position, UnionRight right) {
    const int row = knownPosition(position);
    // An unknown position is mapped to the member's row, so it no longer equals its own number and
    // is refused instead of gaining a member's rights.
    return row == static_cast<int>(position) && rowOf(right).heldBy[row];
}

int UnionUtil::waitingCount(const UnionWaiting& waiting) {
    if (!waiting.inUnion) return waiting.unionInvitedCount;
    // Requests that the position may not answer are left out. With 2 relation requests and 3
    // applications, an elder counts 3, because elders lack the Relations right, and a leader
    // counts 5.
    const auto may = [&](UnionRight right) { return isMeetRight(waiting.unionPos, right); };
    return (may(UnionRight::Relations) ? waiting.applyRelationCount : 0) +
           (may(UnionRight::Applications) ? waiting.applyMemberCount : 0);
}

std::string UnionUtil::getUnionRightIcon(UnionRight right) {
    const char* icon = rowOf(right).icon;
    return icon ? fmt::format("KarthaneUI/union_ui/{}", icon) : "";
}

std::string UnionUtil::getUnionRightTitle(UnionRight right) {
    const char* key = rowOf(right).titleKey;
    return key ? tr(key) : "";
}

int UnionUtil::compareUnionPosition(UnionPosition a, UnionPosition b) {
    if (a == b) return 0;
    // Apart from Member, a smaller number is a higher rank: leader 1 stands above elder 3. Member
    // is 0, so it has to be settled before the numeric comparison, which would place it above the
    // leader.
    if (a == UnionPosition::Member) return -1;
    if (b == UnionPosition::Member) return 1;
    return a > b ? -1 : 1;
}

std::string UnionUtil::getUnionPositionIcon(UnionPosition position) {
    return fmt::format("KarthaneUI/union_ui/union_ui_position_icon_{}.png", knownPosition(position));
}

std::string UnionUtil::getUnionPositionName(UnionPosition position) {
    return trAt("union_info_txt_position", knownPosition(position));
}

std::string UnionUtil::getUnionFlagIcon(int icon) {
    return fmt::format("KarthaneUI/union_ui/flagicon/union_io_flag_icon_{}.png", indexOr(icon, kFlagIconCount, 0));
}

engine::Color3 UnionUtil::getUnionFlagColor(int index) {
    return UNION_FLAG_COLORS[indexOr(index, kColorCount, 0)];
}

// Each round shifts the id by two decimal digits and adds the next part, so no list of choices may
// exceed 100. Style 3, colours 12 and 5, icon 40 and colour 0 give 312054000. The largest id,
// 519194119, still fits an int, and a style of 0 leaves no leading digits.
int UnionUtil::randomFlagId() {
    int id = 0;
    for (int choices : {kFlagStyleCount, kColorCount, kColorCount, kFlagIconCount, kColorCount}) {
        // The factor 2^-31 brings a number between 0 and 2^31 into the range 0 to 1, so the draw
        // runs from 0 to 10000. The remainder then keeps it below the number of choices, even if
        // rounding to float yields the full 10000.
        const auto draw = static_cast<int>(static_cast<float>(engine::randomNumber()) * 0x1p-31f * 10000);
        id = id * 100 + draw % choices;
    }
    return id;
}

std::string UnionUtil::getUnionRelationIcon(int relation) {
    return kRelations[knownRelation(relation)].icon;
}

engine::Color3 UnionUtil::getUnionRelationColor(int relation) {
    return kRelations[knownRelation(relation)].color;
}

std::string UnionUtil::getUnionRelationName(int relation) {
    return trAt("union_relation_type", knownRelation(relation));
}

std::string UnionUtil::getUnionLanguageByZoneName(std::string_view zone) {
    const std::string key = fmt::format("setting_language_{}", zone);
    // The key is built from the zone's name, so its presence is checked first and a zone without a
    // text reads as unknown.
    return tr(LocalizationManager::getInstance().hasString(key) ? key : "common_text_unknown");
}

std::string UnionUtil::getTaggedNameMarkup(std::string_view tag, std::string_view name) {
    // Escaping the joined text covers the brackets as well as the tag and the name, so none of
    // them is read as markup.
    return engine::escapeMarkup("[" + std::string(tag) + "] " + std::string(name));
}
