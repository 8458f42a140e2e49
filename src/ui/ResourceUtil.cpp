/*
 * Turns the small numeric codes of the game data into picture paths and localized names. Codes
 * with irregular file names are looked up in constant tables, while numbered pictures get their
 * path by formatting the id once it has passed a range check. Faces instead go through a fallback
 * picture. Nothing is kept between calls, and only the avatar panel method touches the node tree.
 */
#include "ui/ResourceUtil.h"

#include <fmt/format.h>

#include "data/RecruitUtil.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"
#include "util/LookUp.h"
#include "util/PicturePath.h"

namespace {

// Holds the full path, "KarthaneUI/" included, because it goes straight to pictureOr and not
// through uiPicture.
constexpr std::string_view kNoFace = "KarthaneUI/troop_ui/troop_ui_no_hero_avatar.png";
constexpr IdRange kTechnics{1, 20};
constexpr IdRange kDefences{1, 5};
constexpr IdRange kPrestigeRanks{0, 11};
/// Food to silver, which all lists of rewards number alike.
constexpr IdRange kCommonRewards{1, 5};
// A union gift type that stands for no resource. Both gift methods test it before they ask
// giftResource.
constexpr int kGiftPoints = 10;
// Lies just past kCommonRewards, so getRewardIcon tests it by itself. The union gift methods give
// 6 no such meaning.
constexpr int kRewardBoundGold = 6;

// A member left null means that the resource has no such picture or name. The paths lack their
// "KarthaneUI/" root, which uiPicture adds, and nameKey is a localization key, not a text to show.
struct ResourceLook {
    const char* icon = nullptr;
    const char* rewardIcon = nullptr;
    const char* nameKey = nullptr;
};

// Gold and CityGold share the small icon but not the reward picture or the name, so keep their
// rows apart: "resource_name_gold" belongs to CityGold, while Gold uses "goods_txt_gold".
constexpr std::pair<ResourceType, ResourceLook> kResources[] = {
    {ResourceType::Gold,
     {"common_ui/common_resource_gold.png", "world_ui/world_ui_pve_reward_gold.jpg", "goods_txt_gold"}},
    {ResourceType::Food,
     {"common_ui/common_resource_food.png", "resource_ui/resource_dlg_food_icon.png", "resource_name_food"}},
    {ResourceType::Wood,
     {"common_ui/common_resource_wood.png", "resource_ui/resource_dlg_wood_icon.png", "resource_name_wood"}},
    {ResourceType::Stone,
     {"common_ui/common_resource_rock.png", "resource_ui/resource_dlg_stone_icon.png", "resource_name_stone"}},
    {ResourceType::Iron,
     {"common_ui/common_resource_iron.png", "resource_ui/resource_dlg_iron_icon.png", "resource_name_iron"}},
    {ResourceType::CityGold,
     {"common_ui/common_resource_gold.png", "resource_ui/resource_dlg_silver_icon.png", "resource_name_gold"}},
    {ResourceType::People,
     {"resource_ui/resource_ui_icon_population_curr.png", "resource_ui/resource_ui_icon_population_curr.png",
      "resource_name_people"}},
    {ResourceType::Prestige,
     {"main_ui/main_ui_upgrade_prestige.png", "main_ui/main_ui_upgrade_prestige.png", "item_title_prestige"}},
    {ResourceType::Spin, {nullptr, "resource_ui/resource_dlg_iron_spin.jpg", "resource_name_spin"}},
};

// Needs have a table of their own because they also cover conditions that are no resource, such as
// a building or wall space. The pictures may differ too: People has another icon here than in
// kResources.
constexpr std::pair<NeedKind, const char*> kNeedIcons[] = {
    {NeedKind::Gold, "common_ui/common_resource_gold.png"},
    {NeedKind::Food, "common_ui/common_resource_food.png"},
    {NeedKind::Wood, "common_ui/common_resource_wood.png"},
    {NeedKind::Stone, "common_ui/common_resource_rock.png"},
    {NeedKind::Iron, "common_ui/common_resource_iron.png"},
    {NeedKind::People, "common_ui/common_resource_people.png"},
    {NeedKind::Building, "common_ui/common_resource_need_building.png"},
    {NeedKind::Technology, "common_ui/common_resource_need_tech.png"},
    {NeedKind::Paper, "common_ui/common_resource_need_paper.png"},
    {NeedKind::FreePeople, "resource_ui/resource_ui_icon_population_free.png"},
    {NeedKind::WallSpace, "common_ui/common_resource_wall_space.png"},
    {NeedKind::BuyNow, "common_ui/common_icon_buy_now.png"},
};

// Null becomes an empty string here, so that it never reaches fmt, which cannot format a null
// string.
std::string uiPicture(const char* path) {
    return path ? fmt::format("KarthaneUI/{}", path) : "";
}

/// From 1 to 12, or 0 for what is no soldier id.
int soldierKind(int sid) {
    // Shifting to a zero base and back keeps the last kind of a tier from becoming 0: 12 gives 11
    // % 12 + 1 = 12, and 13 gives 12 % 12 + 1 = 1. Ids below 1 are stopped first, since the
    // remainder of a negative number is not positive in C++.
    return sid < 1 ? 0 : (sid - 1) % kSoldierTypeCount + 1;
}

// Only the common rewards and Spin pass. Any other number becomes None, even if kResources has a
// row for it, so a gift cannot show a resource that this list does not use.
ResourceType giftResource(int type) {
    const ResourceType resource{type};
    return kCommonRewards.contains(type) || resource == ResourceType::Spin ? resource : ResourceType::None;
}

}  // namespace

std::string ResourceUtil::getResourceIcon(ResourceType type) {
    return uiPicture(lookUp(kResources, type).icon);
}

std::string ResourceUtil::getResourceNeedIcon(NeedKind kind) {
    return uiPicture(lookUp(kNeedIcons, kind));
}

std::string ResourceUtil::getGoalResourceIcon(ResourceType type) {
    return uiPicture(lookUp(kResources, type).rewardIcon);
}

std::string ResourceUtil::getGoalResourceName(ResourceType type) {
    const char* key = lookUp(kResources, type).nameKey;
    return key ? tr(key) : "";
}

std::string ResourceUtil::getUnionGiftIcon(int type) {
    if (type == kGiftPoints) return uiPicture("union_ui/union_gift_item_point.jpg");
    return getGoalResourceIcon(giftResource(type));
}

std::string ResourceUtil::getUnionGiftName(int type) {
    return type == kGiftPoints ? tr("union_gift_item_point") : getGoalResourceName(giftResource(type));
}

std::string ResourceUtil::getRewardIcon(int type) {
    if (type == kRewardBoundGold) return uiPicture("setting_ui/setting_ui_bind_gold.png");
    return kCommonRewards.contains(type) ? getGoalResourceIcon(ResourceType{type}) : "";
}

std::string ResourceUtil::getTechnicIcon(int tid) {
    return kTechnics.contains(tid) ? fmt::format("KarthaneUI/college_ui/college_ui_icon_{}.jpg", tid) : "";
}

// An id of 14 folds to kind 2 and gives "soldier_icon_small_2.png".
std::string ResourceUtil::getSoldierIconSmall(int sid) {
    const int kind = soldierKind(sid);
    return kind ? fmt::format("KarthaneUI/school_ui/soldier_icon_small_{}.png", kind) : "";
}

std::string ResourceUtil::getSoldierIconBig(int sid) {
    const int kind = soldierKind(sid);
    return kind ? fmt::format("KarthaneUI/barrack_ui/army_{}_big.png", kind) : "";
}

// Defence ids do not fold as soldier ids do: 6 gives an empty string, not the picture of 1.
std::string ResourceUtil::getDefenceIconBig(int did) {
    return kDefences.contains(did) ? fmt::format("KarthaneUI/barrack_ui/defence_{}_big.jpg", did) : "";
}

// The rank is replaced before the path is built, so 12 and -1 both give "prestige_rank_icon_0.png"
// and the result is never empty.
std::string ResourceUtil::getPrestigeRankIcon(int rank) {
    return fmt::format("KarthaneUI/main_ui/prestige_rank_icon_{}.png", kPrestigeRanks.contains(rank) ? rank : 0);
}

std::string ResourceUtil::getHeroStateIcon(int state) {
    constexpr std::pair<int, const char*> kIcons[] = {
        {RecruitUtil::kStateChief, "recruit_ui/recruithall_ui_hero_state_chief.png"},
        {RecruitUtil::kStateCaptured, "recruit_ui/recruithall_ui_hero_state_capture.png"},
    };
    return uiPicture(lookUp(kIcons, state));
}

// The id is not checked against a range; an unknown one is left to pictureOr, with kNoFace as the
// fallback.
std::string ResourceUtil::getAvatarIcon(int id) {
    return pictureOr(fmt::format("KarthaneUI/userinfo_ui/userinfo_user_avatar_{}.jpg", id), kNoFace);
}

std::string ResourceUtil::getHeroFaceIcon(int face) {
    return pictureOr(fmt::format("Images/heroface/{}.jpg", face), kNoFace);
}

// The old children go first, so repeated calls do not pile up faces; whatever else the panel held
// goes with them. The panel must not be null, and its size must be final, as the face copies it
// once.
void ResourceUtil::setUserFacePanel(engine::Widget* panel, int avatarId) {
    panel->removeAllChildren();
    auto* face = engine::create<UserFace>();
    face->setFaceSize(panel->size());
    face->refresh(avatarId);
    face->setPosition(panel->localBounds().origin());
    panel->addChild(face);
}
