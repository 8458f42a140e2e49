#include <gmock/gmock.h>

#include "app/events/Player.h"
#include "data/DataManager.h"
#include "engine/widgets/Label.h"
#include "features/player/profile/MainInfoDialog.h"
#include "features/player/profile/ProfileRules.h"
#include "features/player/profile/RenameDialogs.h"
#include "routes/Player.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using testing::ElementsAre;

namespace {

class ProfileTest : public HandlerTest {
protected:
    static std::string text(engine::Widget& root, std::string_view path) {
        auto* label = root.find<engine::Label>(path);
        return label ? std::string(label->text()) : "(none)";
    }
    static bool usable(engine::Widget& root, std::string_view path) {
        auto* widget = root.find<engine::Widget>(path);
        return widget && widget->isEnabled() && widget->isTouchEnabled() && widget->isBright();
    }
    static std::int64_t now() { return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds()); }
};

TEST(ProfileRules, StatesShowTheirLabelHelpAndEnd) {
    const auto normal = profile::stateView(0, 1000);
    ASSERT_TRUE(normal);
    EXPECT_TRUE(normal->shieldUsable);
    EXPECT_EQ(normal->help, profile::StateHelp::Normal);
    const auto newcomer = profile::stateView(1, 1000);
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(newcomer->shieldUsable);
    EXPECT_EQ(newcomer->endsAt, 1000 + 7 * 24 * 3600);
    for (const int shield : {2, 7}) EXPECT_TRUE(profile::stateView(shield, 0)->asksForShield);
    const auto war = profile::stateView(8, 0);
    ASSERT_TRUE(war);
    EXPECT_FALSE(war->endsAt);
    EXPECT_EQ(war->help, profile::StateHelp::NationalWar);
    EXPECT_FALSE(profile::stateView(5, 0));

    EXPECT_EQ(profile::allianceLine("", ""), "--");
    EXPECT_EQ(profile::allianceLine("TWR", "Order"), "[TWR] Order");
    EXPECT_FALSE(profile::vipTimeLeft(0, 100));
    EXPECT_FALSE(profile::vipTimeLeft(100, 100));
    EXPECT_EQ(profile::vipTimeLeft(160, 100), 60);
}

TEST(ProfileRules, ANameNeedsThreeLettersInAnyScriptAndToDiffer) {
    EXPECT_FALSE(profile::isNameAcceptable("Edmund", "Edmund"));
    EXPECT_FALSE(profile::isNameAcceptable("Ed", "Edmund"));
    EXPECT_FALSE(profile::isNameAcceptable("\xE7\x8E\x8B\xE5\xB0\x8F", "Edmund"));  // two letters, six bytes
    EXPECT_TRUE(profile::isNameAcceptable("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", "Edmund"));
    EXPECT_TRUE(profile::isNameAcceptable("Eda", "Edmund"));
}

TEST_F(ProfileTest, TheProfileFillsItsHeaderAndNumbersAndFollowsRenamesAndState) {
    data().user.name = "Edmund";
    data().user.rank = 0;
    data().user.state = 1;
    data().user.regtime = now();
    data().unionInfo.name.clear();
    routes::showMainInfo();
    auto* dialog = view().getDialog<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("User/getUserRankValue", "Goods/getGoodsByGids"));
    EXPECT_EQ(text(*dialog, "text_union_name"), "--");
    auto* panel = dynamic_cast<MainInfoUserInfoPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(*panel, "text_rank"), "--");
    EXPECT_FALSE(usable(*panel, "btn_nowar"));
    EXPECT_EQ(panel->helpKind(), profile::StateHelp::Protect);

    receive("User/getUserRankValue", R"({"soldierRankValue": 12345, "pvpKillRankValue": 7})");
    receive("Goods/getGoodsByGids",
            R"({"goodsList": [{"gid": 150, "count": 2, "name": "Leave", "description": "Rest"}]})");
    EXPECT_EQ(text(*panel, "text_power"), "12,345");
    EXPECT_EQ(text(*panel, "img_vacation_back/lbl_name"), "Leave");
    EXPECT_EQ(panel->vacationItem().count, 2);
    advance(1.1f);
    EXPECT_THAT(text(*panel, "text_state_left_time"), testing::StartsWith("6"));

    data().user.name = "Aldric";
    trigger<LogicTriggerEvent::UserRenamed>(false);
    EXPECT_EQ(text(*dialog, "imageview_name_bg/text_user_name"), "Aldric");

    forget();
    data().user.state = 2;
    trigger<LogicTriggerEvent::UserStateChanged>(2);
    EXPECT_THAT(requests, ElementsAre("Buffer/getMianzhanpaiBuffer"));
    EXPECT_TRUE(usable(*panel, "btn_nowar"));
    EXPECT_EQ(text(*panel, "text_state_left_time"), "--");
    receive("Buffer/getMianzhanpaiBuffer", "{\"mianzhanBuffer\": {\"endtime\": " + std::to_string(now() + 3600) + "}}");
    advance(1.1f);
    EXPECT_NE(text(*panel, "text_state_left_time"), "--");
}

TEST_F(ProfileTest, TheVipTabWithVipSwitchedOffOnlyWarns) {
    data().vipUI = 0;
    data().vipEndTime = 0;
    routes::showMainInfo();
    auto* dialog = view().getDialog<MainInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    tapOn(dialog, "img_button_back/btn_vip");
    EXPECT_EQ(dialog->currentTab(), MainInfoDialog::UserInfo);
    EXPECT_EQ(text(*dialog, "vip_ui_unactive_back/lbl_time"), tr("recruit_hero_skill_icon_no_equip"));
}

TEST_F(ProfileTest, TheFirstNamingChecksAChangedNameAtMostOnceASecondAndRenames) {
    data().user.name = "Edmund";
    data().userRenamed = false;
    auto* dialog = openDialog<ChangeUserNameDialog>(false, false);
    ASSERT_NE(dialog, nullptr);
    const char* confirm = "panel_content/panel_confirm/btn_confirm";
    dialog->updateCheckName();
    EXPECT_FALSE(usable(*dialog, confirm));
    dialog->typeName("  Ed  ");
    EXPECT_EQ(dialog->typedName(), "Ed");
    dialog->updateCheckName();
    EXPECT_FALSE(usable(*dialog, confirm));
    forget();
    dialog->typeName("Osric");
    dialog->updateCheckName();
    dialog->typeName("Osrica");
    dialog->updateCheckName();
    EXPECT_THAT(requests, ElementsAre("User/checkNameExist"));
    receive("User/checkNameExist", R"({"duplicate": 1, "checkType": 1})");
    EXPECT_EQ(text(*dialog, "panel_content/panel_input/text_notification"),
              tr("main_info_change_name_name_notqualify"));
    EXPECT_TRUE(usable(*dialog, confirm));

    advance(0.6f);
    forget();
    tapOn(dialog, confirm);
    EXPECT_THAT(requests, ElementsAre("User/changeUserName"));
}

TEST_F(ProfileTest, TheLaterRenamingOffersToBuyTheSealUntilOneIsOwned) {
    data().user.name = "Edmund";
    routes::showChangeUserName(true);
    auto* dialog = view().getDialog<ChangeAfterUserNameDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 63, "count": 0, "name": "Seal"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 9, "gid": 63, "oriPrice": 300}]})");
    EXPECT_TRUE(usable(*dialog, "btn_buy"));
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_confirm")->isEnabled());
    EXPECT_EQ(text(*dialog, "btn_buy/imageview_cost/lbl_cost"), "300");
    advance(0.6f);
    forget();
    tapOn(dialog, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    receive("Shop/buyGoods", "{}");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 63, "count": 1, "name": "Seal"}})");
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_buy")->isEnabled());
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_confirm")->isEnabled());
    EXPECT_EQ(text(*dialog, "imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " Seal x 1");
}

}  // namespace
