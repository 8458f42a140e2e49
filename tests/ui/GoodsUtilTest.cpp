/*
 * Checks how codes for goods, resources and ranks turn into pictures, names and list texts, and
 * how gains are shown to the player in toasts and rising labels. The lookups are plain calls with
 * an answer to compare, while the toasts, the labels and the shake run in a test scene whose time
 * is advanced by hand. One sweep runs a wide range of codes through the picture lookups to catch a
 * path to a picture that does not exist.
 */
#include "app/TaskUtil.h"
#include "data/EquipmentUtil.h"
#include "data/EventUtil.h"
#include "data/UnionUtil.h"
#include "data/VipUtil.h"
#include "engine/widgets/ImageView.h"
#include "support/game/UiTest.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/effects/AcquireScrollEffectManager.h"
#include "ui/effects/ScrollToUp.h"
#include "ui/effects/ShakeAction.h"
#include "ui/scene/GameScene.h"
#include "util/LocalizationManager.h"
#include "util/PicturePath.h"
#include "util/StringUtil.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using GoodsUtilTest = UiTest;

TEST_F(GoodsUtilTest, LevelledGoodsShareAPictureAndGetABadge) {
    addPicture("KarthaneUI/goods_ui/goodicon/good_icon_40101.jpg", 130, 130);
    // Gids of one family share a picture and differ by badge: 40105 uses the picture of 40101 with
    // badge 5. The badge stays within 1 to 10, so 40100 gets 1 and 40199 gets 10. Gid 10003 has
    // its badge even when no level is asked for, and 9876 falls back to the general picture.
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
    // One icon serves all cases, so a badge left from the case before would be counted: 40105
    // without a level comes right after 40199 with one.
    auto* icon = addWidget<ImageView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gid);
        GoodsUtil::loadGoodsIcon(icon, c.gid, c.withLevel);
        EXPECT_THAT(icon->pictureName(), EndsWith(c.picture));
        const std::vector<Widget*> badges = icon->widgetChildren();
        // Stops the test on a wrong count, because the loop below compares each badge with a name
        // that is null when none is expected.
        ASSERT_EQ(badges.size(), c.badge ? 1u : 0u);
        for (Widget* badge : badges) EXPECT_THAT(static_cast<ImageView*>(badge)->pictureName(), EndsWith(c.badge));
    }
}

TEST_F(GoodsUtilTest, RangesIncludeTheirEnds) {
    for (int gid : {200, 517, 19000, 1'000'000}) EXPECT_TRUE(GoodsUtil::isNeedOpenGoods(gid)) << gid;
    for (int gid : {500, 505, 19001}) EXPECT_FALSE(GoodsUtil::isNeedOpenGoods(gid)) << gid;
    // The ends lie on different sides: 2000 still belongs to the smallest heap, while 10000
    // already starts the largest one here.
    const std::pair<int, const char*> heaps[] = {{2000, "0.png"}, {2001, "1.png"}, {9999, "3.png"}, {10000, "4.png"}};
    for (const auto& [gold, picture] : heaps) EXPECT_THAT(GoodsUtil::getShopImgByCount(gold), EndsWith(picture));
    // Soldier 24 shows picture 12, so several codes share one. Code 0 is no soldier and gives an
    // empty path.
    EXPECT_THAT(ResourceUtil::getSoldierIconSmall(24), EndsWith("_12.png"));
    EXPECT_EQ(ResourceUtil::getSoldierIconSmall(0), "");
}

TEST_F(GoodsUtilTest, ToastsListTheGains) {
    GoodsUtil::toastResourcesGoods({{ResourceType::Food, 100}}, {{.name = "Pearl", .gid = 30, .count = 2}});
    // The waits keep the toasts apart, yet all four are read within 1.2 s, before the first has
    // gone.
    advance(0.3f);
    // A hero that comes with the goods has no kind of goods, and keeps its name.
    GoodsUtil::Goods withArmor{{.count = 5}, {.name = "Aldric", .count = 1}};
    // Armor comes before the goods in the text and counts as one piece, though the entry gives no
    // count.
    GoodsUtil::toastGoodsAndArmor(withArmor, {{.name = "Oak Bow"}});
    advance(0.3f);
    GoodsUtil::Goods bought{{.name = "Pearl", .gid = 30, .count = 2}, {.count = 1200}};
    GoodsUtil::toastGoods(bought);
    advance(0.3f);
    GoodsUtil::Goods none;
    // An empty list still brings a toast, with a message of its own.
    GoodsUtil::toastGoods(none);
    advance(0.3f);
    const std::string gold = tr("goods_txt_gold");
    EXPECT_THAT(toasts(), ElementsAre("You received: Food x 100,Pearl x 2.",
                                      "You received: Oak Bow x 1," + gold + " x 5,Aldric x 1.",
                                      "You received: Pearl x 2," + gold + " x 1,200.", tr("toast_get_goods_none")));
    // The caller's lists name the gold too.
    EXPECT_EQ(withArmor[0].name, gold);
    EXPECT_EQ(bought[1].name, gold);
}

TEST_F(GoodsUtilTest, ListTextsPrintPlainCounts) {
    const GoodsUtil::Goods goods{{.name = "Pearl", .gid = 30, .count = 12000}, {.name = "Rope", .gid = 31, .count = 1}};
    // These texts print 12000 without a separator, unlike the toasts, which write 1,200.
    EXPECT_EQ(GoodsUtil::getGoodsListStr(goods), "Pearl x 12000,Rope x 1");
    EXPECT_EQ(GoodsUtil::getGoodsListStrWithoutCount(goods), "Pearl,Rope");
    EXPECT_EQ(GoodsUtil::getResourceListStr({{ResourceType::Food, 25000}, {ResourceType::Wood, 50}}),
              StringUtil::getResourceTypeString(ResourceType::Food) + " x 25000," +
                  StringUtil::getResourceTypeString(ResourceType::Wood) + " x 50");
    const std::pair<int, const char*> names[] = {
        {0, "goods_txt_gold"},          {1, "resource_name_food"},
        {4, "resource_name_iron"},      {5, "resource_name_gold"},
        {6, "resource_name_people"},    {8, "item_title_prestige"},
        {999900, "resource_name_spin"}, {1000001, "resource_name_halloween_spin"},
    };
    for (const auto& [type, key] : names) EXPECT_EQ(GoodsUtil::getResourceGoodsName(ResourceType{type}), tr(key));
    // A type without a name of its own falls back to a fixed prefix and its number, so the result
    // is never empty here.
    EXPECT_EQ(GoodsUtil::getResourceGoodsName(ResourceType{7}), "ICResource7");
}

TEST_F(GoodsUtilTest, MaterialsOfOneKindAreMerged) {
    std::vector<std::pair<int, int>> counts;
    for (const MemStuff& stuff : GoodsUtil::mergeStuff({{5, 2}, {7, 1}, {5, 3}}))
        counts.emplace_back(stuff.cfgId, stuff.count);
    // The two entries of kind 5 become one with 2 + 3 = 5 pieces. The matcher checks the order of
    // the kinds as well.
    EXPECT_THAT(counts, ElementsAre(std::pair{5, 5}, std::pair{7, 1}));
}

TEST_F(GoodsUtilTest, EveryCodeGivesAPictureThatExistsOrNone) {
    // Starts below zero and runs far past the small code ranges, so gaps and both ends are
    // covered. Times ten, the codes reach 12,000 gold, beyond the last heap limit; split by
    // eleven, they give task pictures many pairs of numbers.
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
        // An empty path is a valid answer, meaning no picture; any other path must lead to one.
        for (const std::string& path : paths) EXPECT_TRUE(path.empty() || pictureExists(path)) << path;
    }
}

}  // namespace

namespace {

TEST_F(GoodsUtilTest, AGainRisesAfterThoseBeforeItAndGoesByItselfOnEitherScreen) {
    const struct {
        const char* name;
        ScreenType screen;
        Vec2 start, rest;
        // The flight is the sum of its stages: 1.045 s upright and 1.88 s sideways. The second
        // label sets off apart seconds after the first.
        float rotation, apart, flight;
    } cases[] = {
        {"upright", ScreenType::Normal, {220, 600}, {140, 760}, 0, 0.195f, 0.1f + 0.1f + 0.325f + 0.52f},
        {"sideways", ScreenType::Battle, {470, 360}, {294, 360}, -90, 0.25f, 0.15f + 0.15f + 0.5f + 0.08f + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view().setScreenType(c.screen);
        auto& gains = AcquireScrollEffectManager::getInstance();
        gains.addScrollElement("Ore", 5);
        gains.addScrollElement("Ice", -5);
        std::vector<Label*> labels;
        // A std::function, because the search calls itself for each child. It finds the labels in
        // tree order, which here is the order they were added.
        const std::function<void(Node&)> collect = [&](Node& node) {
            if (auto* label = dynamic_cast<ScrollToUp*>(&node)) labels.push_back(label);
            for (Node* child : node.children()) collect(*child);
        };
        collect(*view().getRunningScene());
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0]->text(), "Ore +5");
        EXPECT_EQ(labels[0]->color(), Color3(42, 235, 46));
        EXPECT_EQ(labels[1]->text(), "Ice -5");
        EXPECT_EQ(labels[1]->color(), Color3(255, 0, 0));
        for (Label* label : labels) {
            // Both labels are in the scene from the start but unseen, waiting at the same place
            // for their turn.
            EXPECT_FALSE(label->isVisible());
            EXPECT_EQ(label->position(), c.start);
            EXPECT_EQ(label->rotation(), c.rotation);
        }
        // The labels leave the scene by themselves, so their plain pointers go bad. The watches
        // can still be asked afterwards.
        const Lifetime::Watch first = labels[0]->stageLifetime().watch(), second = labels[1]->stageLifetime().watch();
        step();
        EXPECT_TRUE(labels[0]->isVisible());
        // Looks 0.05 s before the second label is due and again 0.05 s after: upright, at about
        // 0.145 s and 0.245 s.
        advance(c.apart - 0.05f);
        EXPECT_FALSE(labels[1]->isVisible()) << "the second waits for the first";
        advance(0.1f);
        EXPECT_TRUE(labels[1]->isVisible());
        // Brings the time to 0.1 s before the end of the first flight, since the two earlier waits
        // add up to apart + 0.05. The label must be alive here, as its opacity is read next.
        advance(c.flight - c.apart - 0.15f);
        ASSERT_TRUE(first.alive());
        EXPECT_NEAR(labels[0]->opacity(), 0, 60) << "fading at the end of its flight";
        advance(0.1f);
        EXPECT_FALSE(first.alive());
        EXPECT_TRUE(second.alive());
        // The second label set off later by apart, so it also lands later by that much.
        advance(c.apart + 0.1f);
        EXPECT_FALSE(second.alive());
    }
    // Puts back the upright screen that the last case changed.
    view().setScreenType(ScreenType::Normal);
}

TEST_F(GoodsUtilTest, AShakeStaysWithinItsStrengthDiesAwayAndLeavesTheNodeWhereItWas) {
    for (const bool dampening : {false, true}) {
        SCOPED_TRACE(dampening ? "dampened" : "steady");
        auto* node = addWidget<Widget>();
        node->setPosition({300, 400});
        // Lasts one second and may move the node by up to 10 points across and 4 up or down.
        node->runAction(create<ShakeAction>(1.f, Vec2(10, 4), dampening, 20));
        float largest = 0, late = 0;
        // At 60 frames a second, 58 steps make 0.97 s, so each one still falls within the shake.
        for (int frame = 0; frame < 58; ++frame) {
            step();
            const Vec2 away = node->position() - Vec2(300, 400);
            EXPECT_LE(std::abs(away.x), 10.f);
            EXPECT_LE(std::abs(away.y), 4.f);
            largest = std::max(largest, std::abs(away.x));
            // The last four steps show whether the shake has faded; a steady one may still be at
            // full strength there.
            if (frame >= 54) late = std::max(late, std::abs(away.x));
        }
        EXPECT_GT(largest, 0) << "it shakes";
        if (dampening) EXPECT_LT(late, 2.f) << "dying away";
        // Runs past the end of the action, after which the node must be back on its exact starting
        // point, not just near it.
        advance(0.2f);
        EXPECT_EQ(node->position(), Vec2(300, 400));
    }
}

}  // namespace
