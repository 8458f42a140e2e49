#include "app/TaskUtil.h"
#include "data/EquipmentUtil.h"
#include "data/EventUtil.h"
#include "data/UnionUtil.h"
#include "data/VipUtil.h"
#include "engine/widgets/ImageView.h"
#include "support/game/UiTest.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "util/LocalizationManager.h"
#include "util/PicturePath.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using GoodsUtilTest = UiTest;

TEST_F(GoodsUtilTest, LevelledGoodsShareAPictureAndGetABadge) {
    addPicture("KarthaneUI/goods_ui/goodicon/good_icon_40101.jpg", 130, 130);
    const struct {
        int gid;
        bool withLevel;
        const char* picture;
        const char* badge;
    } cases[] = {
        {10003, false, "_10001.jpg", "_3.png"},    {56, true, "_56.jpg", nullptr},
        {40105, true, "_40101.jpg", "_5.png"},     {40100, true, "_40101.jpg", "_1.png"},
        {40199, true, "_40101.jpg", "_10.png"},    {40105, false, "_40101.jpg", nullptr},
        {9876, true, "promote_icon.png", nullptr},
    };
    auto* icon = addWidget<ImageView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gid);
        GoodsUtil::loadGoodsIcon(icon, c.gid, c.withLevel);
        EXPECT_THAT(icon->pictureName(), EndsWith(c.picture));
        const std::vector<Widget*> badges = icon->widgetChildren();
        ASSERT_EQ(badges.size(), c.badge ? 1u : 0u);
        for (Widget* badge : badges) EXPECT_THAT(static_cast<ImageView*>(badge)->pictureName(), EndsWith(c.badge));
    }
}

TEST_F(GoodsUtilTest, RangesIncludeTheirEnds) {
    for (int gid : {200, 517, 19000, 1'000'000}) EXPECT_TRUE(GoodsUtil::isNeedOpenGoods(gid)) << gid;
    for (int gid : {500, 505, 19001}) EXPECT_FALSE(GoodsUtil::isNeedOpenGoods(gid)) << gid;
    const std::pair<int, const char*> heaps[] = {{2000, "0.png"}, {2001, "1.png"}, {9999, "3.png"}, {10000, "4.png"}};
    for (const auto& [gold, picture] : heaps) EXPECT_THAT(GoodsUtil::getShopImgByCount(gold), EndsWith(picture));
    EXPECT_THAT(ResourceUtil::getSoldierIconSmall(24), EndsWith("_12.png"));
    EXPECT_EQ(ResourceUtil::getSoldierIconSmall(0), "");
}

TEST_F(GoodsUtilTest, ToastsListTheGains) {
    GoodsUtil::toastResourcesGoods({{ResourceType::Food, 100}}, {{.name = "Pearl", .gid = 30, .count = 2}});
    advance(0.5f);
    GoodsUtil::toastGoodsAndArmor({{.count = 5}}, {{.name = "Oak Bow"}});
    advance(0.5f);
    EXPECT_THAT(toasts(), ElementsAre("You received: Food x 100,Pearl x 2.",
                                      "You received: Oak Bow x 1," + tr("goods_txt_gold") + " x 5."));
}

TEST_F(GoodsUtilTest, MaterialsOfOneKindAreMerged) {
    std::vector<std::pair<int, int>> counts;
    for (const MemStuff& stuff : GoodsUtil::mergeStuff({{5, 2}, {7, 1}, {5, 3}}))
        counts.emplace_back(stuff.cfgId, stuff.count);
    EXPECT_THAT(counts, ElementsAre(std::pair{5, 5}, std::pair{7, 1}));
}

TEST_F(GoodsUtilTest, EveryCodeGivesAPictureThatExistsOrNone) {
    for (int code = -1; code <= 1200; ++code) {
        const std::string paths[] = {
            GoodsUtil::getUnionGiftIcon(code),
            GoodsUtil::getShopImgByCount(code * 10),
            ResourceUtil::getResourceIcon(ResourceType{code}),
            ResourceUtil::getGoalResourceIcon(ResourceType{code}),
            ResourceUtil::getResourceNeedIcon(NeedKind{code}),
            ResourceUtil::getUnionGiftIcon(code),
            ResourceUtil::getRewardIcon(code),
            ResourceUtil::getTechnicIcon(code),
            ResourceUtil::getSoldierIconSmall(code),
            ResourceUtil::getSoldierIconBig(code),
            ResourceUtil::getDefenceIconBig(code),
            ResourceUtil::getPrestigeRankIcon(code),
            ResourceUtil::getHeroStateIcon(code),
            ResourceUtil::getAvatarIcon(code),
            TaskUtil::getTaskSmallIcon(code % 11, code / 11),
            EquipmentUtil::getEquipmentImageByCfgId(code),
            EquipmentUtil::getStuffImageByGroup(code),
            EquipmentUtil::getBorderImageByColor(code),
            EquipmentUtil::getBorderSmallImageByColor(code),
            EventUtil::getItemTopImage(EventType{code}),
            EventUtil::getItemEventIcon(EventType{code}, EventEntranceType::EventList),
            EventUtil::getItemEventIcon(EventType{code}, EventEntranceType::AnniversaryList),
            EventUtil::getEventScoreRewardIcon(code),
            UnionUtil::getUnionRightIcon(UnionRight{code}),
            UnionUtil::getUnionPositionIcon(UnionPosition{code}),
            UnionUtil::getUnionFlagIcon(code),
            UnionUtil::getUnionRelationIcon(code),
            VipUtil::getBigVipLevelImage(code),
            VipUtil::getSmallVipLevelImage(code),
            VipUtil::getCityTopVipLevelImage(code),
        };
        for (const std::string& path : paths) EXPECT_TRUE(path.empty() || pictureExists(path)) << path;
    }
}

}  // namespace
