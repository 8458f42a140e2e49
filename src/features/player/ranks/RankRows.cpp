/*
 * Turns one ranking record into one row of the list, with a row class for each kind of board. bind
 * runs first: it sets up the tap and whatever later calls rely on, such as the flag, the face or a
 * label's starting place. prepareShow then copies the record into row_ and writes texts and
 * pictures, and it can run again with another record. The tap reads row_ when it happens, so it
 * opens the card of the record shown last.
 */
#include "features/player/ranks/RankRows.h"

#include <algorithm>
#include <array>

#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "features/player/cards/CityRankInfoDialog.h"
#include "features/player/cards/HeroRankInfoDialog.h"
#include "features/player/cards/UnionDetailManager.h"
#include "features/player/cards/UserRankInfoDialog.h"
#include "features/player/ranks/RankRules.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

// Between a title and its value; it also counts towards the width that decides whether a lord's
// second value wraps.
constexpr float kGap = 5;
/// Between one pair of a line and the next.
constexpr float kPairSpace = 16;
/// Past this width the second value of a lord's row goes right-aligned onto the line below its title.
constexpr float kOneLine = 250;
// The x of the wrapped value's right edge, as that label is then anchored on its right side.
constexpr float kBelowRightEdge = 463;
constexpr float kLineGap = 2;
constexpr float kTypeIconScale = 0.6f;
// The order matters: the entry at index i is shown for place i + 1.
constexpr std::array<const char*, 3> kPlaces{"ImageViewBack/ImageView_first", "ImageViewBack/ImageView_second",
                                             "ImageViewBack/ImageView_third"};
constexpr const char* kPlaceNumber = "ImageViewBack/lbl_rank_num";

std::string withComma(std::int64_t value) {
    return StringUtil::formatIntWithComma(value);
}

/// Medals for the first three places, the number for the others.
void showPlace(GameWidget& row, int rank) {
    // Place 2 shows the entry at index 1 and hides the other two. A place of 0 or below matches
    // none of them and falls through to the number.
    for (std::size_t i = 0; i < kPlaces.size(); ++i) row.setShown(kPlaces[i], rank == static_cast<int>(i) + 1);
    const bool medal = rank >= 1 && rank <= static_cast<int>(kPlaces.size());
    row.setShown(kPlaceNumber, !medal);
    row.setText(kPlaceNumber, withComma(rank));
}

/// Sets a title and its value, and puts the value after the title.
void showPair(GameWidget& row, std::string_view titlePath, const std::string& title, std::string_view valuePath,
              const std::string& value) {
    // Both texts go in before the layout call, so that the value is placed against the new title
    // and not the one of an earlier record.
    row.setText(titlePath, title);
    row.setText(valuePath, value);
    auto* titleLabel = row.find<Label>(titlePath);
    auto* valueLabel = row.find<Label>(valuePath);
    if (titleLabel && valueLabel) LayoutUtil::layoutBeside(*valueLabel, *titleLabel, LayoutUtil::kRight, {kGap, 0});
}

std::string unionText(const std::string& tag, const std::string& name) {
    // An alliance without a name gives "--", whatever its tag; tag "ABC" and name "Wolves" give
    // "[ABC] Wolves".
    return name.empty() ? "--" : "[" + tag + "] " + name;
}

}  // namespace

// ---- Lords

void UserRankItem::bind() {
    for (const char* path : kPlaces) child(path);
    child(kPlaceNumber);
    child("pnl_avator");
    child("ImageViewBack/img_border");
    for (const char* path : {"lbl_name", "lbl_uniontag", "lbl_pres_title", "lbl_pres", "lbl_pos_title", "lbl_pos"})
        child<Label>(std::string("ImageViewBack/pnl_content/") + path);
    setTouchEnabled(true);
    setTapListener([this] { openDialog<UserRankInfoDialog>(row_.uid); });
}

void UserRankItem::prepareShow(const MemRankUserItem& row, int ranking) {
    row_ = row;
    showPlace(*this, row.rank);
    const std::string content = "ImageViewBack/pnl_content/";
    setText(content + "lbl_name", row.name);
    setText(content + "lbl_uniontag", unionText(row.unionTag, row.unionName));
    if (auto* face = find<Widget>("pnl_avator")) ResourceUtil::setUserFacePanel(face, row.face);
    // Marks the player's own row, which is told by the name and not by the uid.
    setShown("ImageViewBack/img_border", row.name == playerStore().user.name);
    struct Values {
        const char* firstTitle;
        std::string first;
        const char* secondTitle;
        std::string second;
    };
    // The numbers are those of UserRankTabIndex: 1 is soldiers, 2 is kills, and anything else
    // shows prestige. rankValue holds what the chosen ranking counts, so it is read only in the
    // first two cases.
    const Values values =
        ranking == 1
            ? Values{"rank_user_item_hero", withComma(row.hero), "rank_user_item_soldier", withComma(row.rankValue)}
        : ranking == 2
            ? Values{"rank_user_item_win",
                     std::to_string(ranks::winRate(row.winCount, row.loseCount, row.drawCount)) + "%",
                     "rank_user_item_kill", withComma(row.rankValue)}
            : Values{"rank_user_txt_prestige", withComma(row.prestige), "rank_user_txt_position", row.nobilityName};
    showPair(*this, content + "lbl_pres_title", tr(values.firstTitle), content + "lbl_pres", values.first);
    showPair(*this, content + "lbl_pos_title", tr(values.secondTitle), content + "lbl_pos", values.second);
    auto* title = find<Label>(content + "lbl_pos_title");
    auto* value = find<Label>(content + "lbl_pos");
    // Runs after showPair, because it overrides the place set there. Widths of 120 and 125 with
    // the gap of 5 make 250 and wrap; 120 and 124 make 249 and stay on the line.
    if (title && value && title->textSize().width + value->textSize().width + kGap >= kOneLine) {
        value->setAnchorPoint({1, 0.5f});
        // With the title at y 40 and 20 high, the value goes to 40 - 20 - 2 = 18, one line lower.
        value->setPosition({kBelowRightEdge, title->position().y - title->size().height - kLineGap});
    }
}

// ---- Alliances

void UnionRankItem::bind() {
    child(kPlaceNumber);
    child("ImageViewBack/img_border");
    for (const char* path : {"lbl_tag", "lbl_leader_title", "lbl_leader", "lbl_value_title", "lbl_value"})
        child<Label>(std::string("ImageViewBack/") + path);
    flag_ = UnionFlagNode::placeIn(*child("ImageViewBack/pnl_avatar"));
    setTouchEnabled(true);
    setTapListener([this] { UnionDetailManager::getInstance().showUnion(row_.uid); });
}

void UnionRankItem::prepareShow(const MemRankUnionItem& row, int ranking) {
    row_ = row;
    setText(kPlaceNumber, withComma(row.rank));
    setText("ImageViewBack/lbl_tag", "[" + row.unionTag + "] " + row.name);
    showPair(*this, "ImageViewBack/lbl_leader_title", tr("rank_item_lbl_leader"), "ImageViewBack/lbl_leader",
             row.leader);
    if (flag_) flag_->setFlagId(row.unionFlag);
    // The check for an empty name keeps a nameless record from matching a player whose own
    // alliance name is empty too.
    setShown("ImageViewBack/img_border", !row.name.empty() && row.name == allianceStore().unionInfo.name);
    // The order differs from the lords' rows: here 1 is kills and 2 is power, as in
    // UnionRankTabIndex. Only the kill ranking reads rankValue; power and prestige have fields of
    // their own.
    const auto [title, value] = ranking == 1   ? std::pair{tr("rank_user_item_kill"), withComma(row.rankValue)}
                                : ranking == 2 ? std::pair{tr("rank_union_tab_power") + ":", withComma(row.powers)}
                                               : std::pair{tr("rank_union_txt_prestige"), withComma(row.prestige)};
    showPair(*this, "ImageViewBack/lbl_value_title", title, "ImageViewBack/lbl_value", value);
}

// ---- Heroes

void HeroRankItem::bind() {
    for (const char* path : kPlaces) child(path);
    child(kPlaceNumber);
    child("ImageViewBack/img_skill");
    auto* place = child("ImageViewBack/pnl_face");
    face_ = require<HeroFace>();
    place->addChild(face_);
    face_->setFaceSize(place->size());
    setTouchEnabled(true);
    // Prepares the card and shows it in two steps, so that the starting point of its entrance can
    // be set in between. Without a card nothing opens; without the face's place the card opens
    // with no starting point set here.
    setTapListener([this] {
        auto* card = prepareDialog<HeroRankInfoDialog>(row_);
        if (!card) return;
        if (auto* place = find<Widget>("ImageViewBack/pnl_face")) {
            // The middle of the face in world coordinates: a place of 80 by 80 converts its local
            // point (40, 40).
            card->setEnterAnimateOriginPosition(
                place->convertToWorldSpace({place->size().width / 2, place->size().height / 2}));
        }
        ViewController::getInstance().showDialog(card);
    });
}

// The ranking is ignored, as the row shows the level and all four abilities whichever of them the
// board is sorted by.
void HeroRankItem::prepareShow(const MemRankHeroItem& row, int) {
    row_ = row;
    showPlace(*this, row.rank);
    const std::string content = "ImageViewBack/pnl_content/";
    setText(content + "lbl_name", row.name);
    if (auto* name = find<Label>(content + "lbl_name"); name && find<Label>(content + "lbl_lvl")) {
        setText(content + "lbl_lvl", " (Lv." + std::to_string(row.level) + ")");
        // The level follows the name, so it is placed only after the name's new text is in.
        LayoutUtil::layoutBeside(*find<Label>(content + "lbl_lvl"), *name, LayoutUtil::kRight, {kGap, 0});
    }
    showPair(*this, content + "lbl_leader_title", tr("rank_item_lbl_lord"), content + "lbl_leader", row.userName);
    setText(content + "lbl_affair", withComma(row.affairs));
    setText(content + "lbl_brave", withComma(row.bravery));
    setText(content + "lbl_wisdom", withComma(row.wisdom));
    setText(content + "lbl_command", withComma(row.command));
    // One test drives both the face and the skill picture, so the two can't disagree.
    const bool talented = !row.icTalentList.empty();
    if (face_) face_->refresh(row.face, row.star, talented ? 1 : 0);
    setShown("ImageViewBack/img_skill", talented);
}

// ---- Cities

void CityRankItem::bind() {
    for (const char* path : kPlaces) child(path);
    child(kPlaceNumber);
    child("ImageViewBack/img_type");
    child("ImageViewBack/img_city_icon");
    child<Label>("ImageViewBack/lbl_type_title");
    const auto* alliance = child<Label>("ImageViewBack/pnl_content/lbl_union_title");
    // The left edge of the title as the layout has it: x 300, anchor 0.5 and width 80 give 260. It
    // is taken once in bind because prepareShow moves the label, and reading it there would carry
    // one record's shift over to the next.
    unionTitleX_ = alliance->position().x - alliance->anchorPoint().x * alliance->size().width;
    setTouchEnabled(true);
    setTapListener([this] { openDialog<CityRankInfoDialog>(row_.people, row_.user, row_.name, row_.type); });
}

void CityRankItem::prepareShow(const MemRankCityItem& row, int) {
    row_ = row;
    showPlace(*this, row.rank);
    const std::string content = "ImageViewBack/pnl_content/";
    setText(content + "lbl_name", row.name);
    showPair(*this, content + "lbl_leader_title", tr("rank_item_lbl_lord"), content + "lbl_leader", row.user);
    // A long title and name, as in French, push the alliance along the line instead of running into it.
    if (auto* leader = find<Label>(content + "lbl_leader"), *alliance = find<Label>(content + "lbl_union_title");
        leader && alliance) {
        // Where the lord's name really ends: the label's left edge plus the width of its text. It
        // relies on the showPair call above, which sets and places the name.
        const float nameEnd =
            leader->position().x - leader->anchorPoint().x * leader->size().width + leader->textSize().width;
        // Never left of the layout's own place. With that at 260, a name ending at 230 leaves the
        // title there, while one ending at 270 moves it to 286.
        const float left = std::max(unionTitleX_, nameEnd + kPairSpace);
        // Turns the left edge back into a position for the label's anchor: 286 with anchor 0.5 and
        // width 80 gives 326. The showPair call below must come after this, as it puts the
        // alliance's tag beside the title.
        alliance->setPosition({left + alliance->anchorPoint().x * alliance->size().width, alliance->position().y});
    }
    showPair(*this, content + "lbl_union_title", tr("rank_item_lbl_alliance"), content + "lbl_union_tag",
             unionText(row.unionTag, row.unionName));
    showPair(*this, content + "lbl_population_title", tr("rank_item_lbl_people"), content + "lbl_population",
             withComma(row.people));
    setImage("ImageViewBack/img_type", ranks::cityTypeIcon(row.type));
    auto* type = find<Widget>("ImageViewBack/img_type");
    auto* title = find<Label>("ImageViewBack/lbl_type_title");
    if (type && title) {
        type->setScale(kTypeIconScale);
        LayoutUtil::layoutBeside(*type, *title, LayoutUtil::kRight);
    }
    setImage("ImageViewBack/img_city_icon", "KarthaneUI/world_ui/" + ranks::cityTileFrame(row.type, row.level));
}
