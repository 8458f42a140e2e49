/*
 * Checks the settings pages, the VIP panels and the server lists, first as rules with plain values
 * and then as widgets. Widget tests open a page, give the replies it waits for, tap or call it,
 * and compare the texts, the events and the requests sent. The server lists take another path:
 * their answers are built from JSON and dispatched as messages, since their service has no hosts
 * in these tests. Settings, the locale and the file search paths are shared by the process, so
 * tests that depend on them set them before opening a page.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "app/GameController.h"
#include "app/events/App.h"
#include "app/events/Player.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "features/player/profile/VipPanels.h"
#include "features/player/profile/VipRules.h"
#include "features/player/settings/BindDialogs.h"
#include "features/player/settings/GroupedServerDialogs.h"
#include "features/player/settings/ServerDialogs.h"
#include "features/player/settings/SettingDialogs.h"
#include "features/player/settings/SettingPages.h"
#include "features/player/settings/SettingRules.h"
#include "net/NetHttpManager.h"
#include "net/NetMessageController.h"
#include "net/transport/NetSettings.h"
#include "platform/shell/EditBoxShell.h"
#include "protocol/Http.h"
#include "protocol/ReplyClass.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Player.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/json/Parse.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using settings::NotificationStates;

// A text must hold at least six parts to be read; with fewer there is no result, so a caller can
// tell "nothing known" from six zeros.
TEST(SettingRules, NotificationTextsGiveSixStatesOrNone) {
    const NotificationStates zero{};
    struct Case {
        const char* text;
        std::optional<NotificationStates> states;
    };
    // States run from 0 to 2. In "0,-1,2,1,0,9,2" the -1 and the 9 come out as 0, the other parts
    // keep their places, and the seventh is dropped.
    const Case cases[] = {
        {"2,2,2,2,2,2", NotificationStates{2, 2, 2, 2, 2, 2}},
        {"1,2,0", std::nullopt},
        {"", std::nullopt},
        {"1,5,1,1,1,1", NotificationStates{1, 0, 1, 1, 1, 1}},
        {"0,-1,2,1,0,9,2", NotificationStates{0, 0, 2, 1, 0, 0}},
    };
    for (const Case& each : cases) EXPECT_EQ(settings::unpackNotifications(each.text, zero), each.states) << each.text;
    EXPECT_EQ(settings::packNotifications({0, 2, 1, 0, 0, 0}), "0,2,1,0,0,0");
}

// Calling next hands out a page and marks it as awaited, so a second call gives nothing until
// received or failed is told. Here 30 rows make a full page and promise another; 12 do not.
TEST(SettingRules, ServerPagesAreAskedOneAtATimeUntilOneIsShort) {
    settings::ServerPaging paging;
    EXPECT_EQ(paging.next(), 0);
    EXPECT_EQ(paging.next(), std::nullopt) << "the first page is still awaited";
    paging.received(30);
    EXPECT_EQ(paging.next(), 1);
    // A failure frees the question but does not move on, which is why page 1 is handed out again
    // and not page 2.
    paging.failed();
    EXPECT_EQ(paging.next(), 1) << "a page that never came may be asked again";
    paging.received(12);
    EXPECT_EQ(paging.next(), std::nullopt);
    EXPECT_FALSE(paging.hasMore());

    // Starting over must also clear the mark that the list has ended, or page 0 would never be
    // given.
    paging.reset();
    EXPECT_EQ(paging.next(), 0);
    paging.received(30);
    EXPECT_EQ(paging.next(), 1);
    paging.received(0);
    EXPECT_EQ(paging.next(), std::nullopt) << "an empty page ends the list";
}

TEST(SettingRules, TheGroupGridAndTheSeasonPictures) {
    // Four groups stand in a row, so five need two rows of 74, which is 148. The list below gives
    // up that room: 574 - 148 = 426.
    const settings::GroupGrid five = settings::groupGrid(5);
    EXPECT_EQ(five.rows, 2);
    EXPECT_EQ(five.height, 148);
    EXPECT_EQ(five.listHeight, 426);
    EXPECT_EQ(settings::groupGrid(0).listHeight, 574);
    // A thousand groups take 250 rows, or 18,500 in height, far more than the 574 there are, so
    // the difference has to stop at 0.
    EXPECT_EQ(settings::groupGrid(1000).listHeight, 0) << "a hostile count leaves no negative height";
    EXPECT_EQ(settings::seasonSmallIcon(3), "KarthaneUI/select_server_ui/select_server_season_small_3.png");
    // Seasons without a picture, whether too high or negative, borrow that of season 1, so the
    // path names a picture that exists for the list.
    EXPECT_EQ(settings::seasonSmallIcon(7), settings::seasonSmallIcon(1));
    EXPECT_EQ(settings::seasonSmallIcon(-2), settings::seasonSmallIcon(1));

    // Bindings are added one by one to the same record to show which one wins: Google is passed
    // over, Facebook is taken when there is no mail address, and the mail address goes before
    // both.
    MemAccountBinding binding;
    binding.google = "g";
    binding.googleBound = true;
    EXPECT_TRUE(settings::listBindingOf(binding).name.empty()) << "Google alone names no account";
    binding.facebook = "fb";
    binding.facebookBound = true;
    EXPECT_EQ(settings::listBindingOf(binding).passType, 1);
    binding.email = "a@b.cd";
    binding.emailBound = true;
    EXPECT_EQ(settings::listBindingOf(binding).name, "a@b.cd");
}

// A table of ten levels, each reached 500 points after the one before. Level n has the total (n -
// 1) x 500, so level 1 starts at 0 and level 10 at 4500.
std::vector<MemLevelPoint> vipLevels() {
    std::vector<MemLevelPoint> levels;
    for (int level = 1; level <= 10; ++level) levels.push_back({level, level == 1 ? 0 : 500, (level - 1) * 500});
    return levels;
}

TEST(VipRules, ReachingALevelsTotalIsThatLevelAndTheBarIsAlwaysAShare) {
    const auto levels = vipLevels();
    EXPECT_EQ(vip::levelFor(0, levels), 1);
    // A total belongs to the level it opens: 499 is still level 1, and 500 is already level 2.
    EXPECT_EQ(vip::levelFor(499, levels), 1);
    EXPECT_EQ(vip::levelFor(500, levels), 2);
    EXPECT_EQ(vip::levelFor(4500, levels), 10) << "a level's total is that level";
    EXPECT_EQ(vip::levelFor(99'999, levels), 10);
    // Without a table there is no level to be on, and the answer is 0 and not 1.
    EXPECT_EQ(vip::levelFor(100, {}), 0);
    // Points beyond the last total are cut to it, so the shown count does not run past the end of
    // the bar.
    EXPECT_EQ(vip::capPoints(99'999, levels), 4500);

    EXPECT_EQ(vip::barFor(3, levels).low, 1000);
    EXPECT_EQ(vip::barFor(3, levels).high, 1500);
    // There is no level 11 to take the upper end from, so the last level keeps its own total
    // there.
    EXPECT_EQ(vip::barFor(10, levels).high, 4500) << "level 10 shows the way to 10";
    // The bar of level 3 runs from 1000 to 1500; 1250 is 250 of its 500 points, hence 50 per cent.
    EXPECT_EQ(vip::percentOf(1250, vip::barFor(3, levels)), 50);
    EXPECT_EQ(vip::percentOf(0, vip::barFor(0, levels)), 100) << "equal ends are a full bar, not a division by zero";
    EXPECT_EQ(vip::percentOf(-5000, {0, 10}), 0);
    // Multiplying the largest int by 100 would overflow, so the points must be limited or widened
    // before the share is worked out.
    EXPECT_EQ(vip::percentOf(std::numeric_limits<int>::max(), {0, 10}), 100);

    // Pages are counted from 1 to 10, and numbers outside are moved to the nearest end.
    EXPECT_EQ(vip::clampPage(0), 1);
    EXPECT_EQ(vip::clampPage(15), 10);
    EXPECT_EQ(vip::pageContentHeight(15), 420);
    EXPECT_EQ(vip::pageContentHeight(3), 329);
}

class SettingsTest : public HandlerTest {
protected:
    // Asks for four things together: the widget exists, is enabled, takes touches and is drawn
    // bright. A path that leads nowhere also gives false, so a check for false is best kept beside
    // one for true on the same page.
    static bool touchable(engine::Widget& root, std::string_view path) {
        auto* widget = root.find<engine::Widget>(path);
        return widget && widget->isEnabled() && widget->isTouchEnabled() && widget->isBright();
    }
    /// The first row of a VIP goods list, in the order of the tree.
    static BuyVipItemListItem* firstRow(engine::Node& node) {
        // Each child is tried before its own children, so the first hit is the topmost row of the
        // list. A tree without rows gives nullptr, which the caller must check.
        for (const auto& child : node.children()) {
            if (auto* row = dynamic_cast<BuyVipItemListItem*>(child.get())) return row;
            if (auto* row = firstRow(*child)) return row;
        }
        return nullptr;
    }
};

// Saving happens on leaving the page, and just when the server's text has been read; otherwise the
// page would overwrite the stored choices with its own starting values.
TEST_F(SettingsTest, NotificationGroupsTakeTheServersTextAndSaveThemOnLeaving) {
    auto* page = openDialog<PersonalizeDialog>();
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(requests, ElementsAre("Event/getGcmRegSetting"));
    receive("Event/getGcmRegSetting", R"({"setting": "0,2,1,0,0,0"})");
    EXPECT_EQ(page->states(), (NotificationStates{0, 2, 1, 0, 0, 0}));
    // Group 3 takes the new state 2. Group 4 is given 7, which is no state, and keeps its 0, so
    // "0,2,1,0,0,0" is saved as "0,2,1,2,0,0".
    page->items()[3]->setSettingState(2);
    page->items()[4]->setSettingState(7);
    forget();
    page->instantHideDialog();
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Event/settingGcmReg"));
    EXPECT_EQ(lastRequest["gcmValue"], "0,2,1,2,0,0");

    // The second page gets an error in place of its text. Leaving it must send nothing, though the
    // page has been opened and closed in the same way.
    page = openDialog<PersonalizeDialog>();
    ASSERT_NE(page, nullptr);
    receive("Event/getGcmRegSetting", R"({"ret": 1, "msg": "No"})");
    forget();
    page->instantHideDialog();
    advance(0.1f);
    EXPECT_THAT(requests, IsEmpty()) << "nothing read, nothing saved";
}

TEST_F(SettingsTest, ADisplayTagIsKeptAndToldAtOnce) {
    // Both settings are given known values before the page opens: item 4 then has a true setting
    // to show, and the tap on item 3 is sure to turn its own from off to on.
    Settings::kHideFlags.set(false);
    Settings::kLowFrameRate.set(true);
    auto* page = openDialog<SetTagDialog>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->items().size(), 6u);
    EXPECT_TRUE(page->items()[4]->isSelected()) << "each box starts from its setting";
    std::vector<std::pair<int, bool>> told;
    // Writes down the events in order. The tag in the event is the index of the tapped item, 3
    // here, and comes with the new value.
    listener.listen<LogicTriggerEvent::DisplaySettingSwitched>([&](int tag, bool on) { told.emplace_back(tag, on); });
    advance(0.6f);
    tapOn(page->items()[3], "set_tag_checkbox");
    EXPECT_THAT(told, ElementsAre(std::pair{3, true}));
    EXPECT_TRUE(Settings::kHideFlags.get());
    Settings::kLowFrameRate.set(false);
}

TEST_F(SettingsTest, TheLanguagePageOffersWhatHasAllItsWordsMarksTheCurrentOneAndConfirmsTheChosen) {
    auto& texts = LocalizationManager::getInstance();
    // The locale in force is remembered, because the manager is shared and the test switches it
    // twice.
    const LanguageZoneType before = texts.getLocale();
    std::vector<LanguageZoneType> chosen;
    listener.listen<LogicTriggerEvent::LanguageChosen>([&](LanguageZoneType language) { chosen.push_back(language); });

    // A whole German table beside the English one, and a French one that has only its own name.
    engine::Files& files = engine::Director::get().files();
    const std::vector<std::string> searched = files.searchPaths();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "language-tables";
    std::filesystem::create_directories(folder / "Strings/de");
    std::filesystem::create_directories(folder / "Strings/fr");
    // The German table is a copy of the English one. What counts is that it holds the same words,
    // not that they are translated.
    std::ofstream(folder / "Strings/de/local.json") << files.read("Strings/en_us/local.json").value_or("");
    std::ofstream(folder / "Strings/fr/local.json") << R"({"setting_language_fr": "Francais"})";
    // Put in front, the folder is searched before the others, so its two tables are the ones that
    // are found.
    files.addSearchPathInFront(folder.string());

    texts.setLocale(LanguageZoneType::German);
    auto* page = openDialog<SettingLanguageDialog>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rows().size(), 2u) << "English and German; French lacks words and the rest have no table";
    EXPECT_TRUE(page->rows().back()->isSelected());
    page->instantHideDialog();

    // French is now the current language although the page does not offer it. No row may be marked
    // then, and confirming without a choice must not report a language.
    texts.setLocale(LanguageZoneType::French);
    page = openDialog<SettingLanguageDialog>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selectedLanguage(), std::nullopt);
    advance(0.6f);
    tapOn(page, "btn_confirm");
    EXPECT_THAT(chosen, IsEmpty());
    // Row 1 is German, as the first page showed, and confirming it sends the event once.
    tapOn(page->rows()[1]);
    tapOn(page, "btn_confirm");
    EXPECT_THAT(chosen, ElementsAre(LanguageZoneType::German));
    texts.setLocale(before);
    // The search paths are set back before the folder is removed, so that they do not lead to a
    // place that is gone.
    files.setSearchPaths(searched);
    std::filesystem::remove_all(folder);
}

// The first subject is chosen from the start, so confirming works at once and there is no state
// without a subject to deal with.
TEST_F(SettingsTest, TheFeedbackChooserStartsAtTheFirstSubject) {
    auto* page = openDialog<FeedbackDialog>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->choices().selected(), 0u);
    EXPECT_EQ(page->subject(), tr("setting_feedback_item_inapp"));
    advance(0.6f);
    tapOn(page, "btn_confirm");
    auto* contact = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(contact, nullptr) << "confirming at once writes about the first subject";
    EXPECT_EQ(text(*contact, "img_back/lbl_title"), tr("setting_feedback_item_inapp"));
    contact->instantHideDialog();
    // Choosing another row must move the index and the subject together, for both are read
    // separately.
    tapOn(page->choices().rows()[2]);
    EXPECT_EQ(page->subject(), tr("setting_feedback_item_bug"));
    EXPECT_EQ(page->choices().selected(), 2u);
}

// Both ways out close the confirmation; only the second opens the binding choice in its place. The
// page is opened anew for it, since the first tap has closed the earlier one.
TEST_F(SettingsTest, TheLogoutConfirmationClosesOrLeadsToTheBindingChoice) {
    auto* page = openDialog<LogoutConfirmDialog>();
    ASSERT_NE(page, nullptr);
    advance(0.6f);
    tapOn(page, "img_back/btn_close");
    advance(0.6f);
    EXPECT_EQ(view().getDialog(DialogType::LogoutConfirmDialog), nullptr);

    page = openDialog<LogoutConfirmDialog>();
    advance(0.6f);
    tapOn(page, "img_back/btn_bind");
    advance(0.6f);
    EXPECT_EQ(view().getDialog(DialogType::LogoutConfirmDialog), nullptr);
    EXPECT_NE(view().getDialog<BindChooseDialog>(), nullptr);
}

TEST_F(SettingsTest, TheBindingChoiceGreysWhatIsBoundAndTheMailFormChecksFirst) {
    // The bindings are emptied first, so that the two set on the next line are the only ones and
    // the third button is free.
    writablePlayer().accountBinding = {};
    writablePlayer().accountBinding.emailBound = writablePlayer().accountBinding.facebookBound = true;
    auto* choice = openDialog<BindChooseDialog>();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(touchable(*choice, "img_back/btn_bind_mail"));
    EXPECT_FALSE(touchable(*choice, "img_back/btn_bind_facebook"));
    EXPECT_TRUE(touchable(*choice, "img_back/btn_bind_platformgame"));
    choice->instantHideDialog();

    // The prompt is opened beneath the form to see that a successful binding closes both. Its
    // pointer is compared at the end and not followed, since the dialog is gone by then.
    auto* prompt = openDialog<MainBindBenefitDialog>();
    auto* form = openDialog<BindMailDialog>();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* email;
        const char* password;
        const char* again;
        const char* toast;
    };
    // The first case has two faults, an address whose host has no dot and passwords that differ,
    // yet one toast appears: the address is judged before the passwords.
    for (const Case& each : {Case{"ann@nodot", "a", "b", "toast_message_invalid_emailpassword"},
                             Case{"ann@keep.org", "one", "two", "toast_message_password_mismatch"}}) {
        forget();
        // The three fields are filled by path, and the column called password goes to the field
        // named confirm, with its repetition in the other. The check compares the two, so the
        // order does not change its result.
        form->child<EditText>("img_back/panel_input_mail")->setText(each.email);
        form->child<EditText>("img_back/panel_input_password_confirm")->setText(each.password);
        form->child<EditText>("img_back/panel_input_password")->setText(each.again);
        form->submit();
        EXPECT_THAT(toasts(), ElementsAre(tr(each.toast))) << each.email;
        EXPECT_THAT(requests, IsEmpty());
    }
    forget();
    // Just this field is corrected. The address and the other password are still those of the last
    // case, so the two now agree on "one" and the form may be sent.
    form->child<EditText>("img_back/panel_input_password")->setText("one");
    form->submit();
    EXPECT_THAT(requests, ElementsAre("User/bindEmail"));
    EXPECT_EQ(lastRequest["email"], "ann@keep.org");
    receive("User/bindEmail", R"({"mailBinding": {"email": "ann@keep.org"}})");
    advance(0.8f);
    EXPECT_EQ(view().getDialog<BindMailDialog>(), nullptr);
    EXPECT_EQ(view().getDialog<MainBindBenefitDialog>(), nullptr) << "the prompt goes with the form";
    EXPECT_NE(prompt, nullptr);
}

// The reply that both tests of the VIP panel share: a player on level 2 with 700 points, and the
// same ten steps of 500 points that vipLevels builds.
constexpr auto kVipInfo = R"({"vipLevel": 2, "vipPoint": 700, "levelPointList": [
    {"level": 1, "upgradePoint": 0, "totalPoint": 0}, {"level": 2, "upgradePoint": 500, "totalPoint": 500},
    {"level": 3, "upgradePoint": 500, "totalPoint": 1000}, {"level": 4, "upgradePoint": 500, "totalPoint": 1500},
    {"level": 5, "upgradePoint": 500, "totalPoint": 2000}, {"level": 6, "upgradePoint": 500, "totalPoint": 2500},
    {"level": 7, "upgradePoint": 500, "totalPoint": 3000}, {"level": 8, "upgradePoint": 500, "totalPoint": 3500},
    {"level": 9, "upgradePoint": 500, "totalPoint": 4000}, {"level": 10, "upgradePoint": 500, "totalPoint": 4500}]})";

TEST_F(SettingsTest, TheVipPanelOpensOnTheLevelsPageAndFollowsPointsGained) {
    writablePlayer().vipLevel = 0;
    auto* panel = addWidget<VipInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(requests, ElementsAre("User/getUserVipInfo"));
    EXPECT_EQ(panel->currentPage(), 1) << "level 0 opens on the first page";
    // The panel gets twelve short frames before its pages are counted, so the test does not expect
    // the ten of them to stand there at once.
    for (int frame = 0; frame < 12; ++frame) advance(0.02f);
    ASSERT_EQ(panel->pages().size(), 10u);
    std::vector<bool> visible;
    for (const auto* page : panel->pages()) visible.push_back(page->isVisible());
    // On page 1 just that page and its neighbour are visible; the other eight are hidden.
    EXPECT_THAT(visible, ElementsAre(true, true, false, false, false, false, false, false, false, false));

    receive("User/getUserVipInfo", kVipInfo);
    EXPECT_EQ(text(*panel, "loading_bar_back/lbl_now_score"), "700");
    EXPECT_EQ(text(*panel, "loading_bar_back/lbl_high_score"), "(1,000)");
    // 700 and 300 make 1,000, which is exactly the total of level 3. The store is changed at once,
    // while the page gets half a second to follow.
    trigger<LogicTriggerEvent::VipPointsGained>(300);
    EXPECT_EQ(writablePlayer().vipLevel, 3) << "1,000 points are level 3";
    advance(0.5f);
    EXPECT_EQ(panel->currentPage(), 3);
    trigger<LogicTriggerEvent::VipPointsGained>(1'000'000);
    EXPECT_EQ(writablePlayer().vipLevel, 10);
    // A million points more are cut to the total of level 10, so the count reads 4,500.
    EXPECT_EQ(text(*panel, "loading_bar_back/lbl_now_score"), "4,500");
    // The panel was added as a plain widget and not opened as a dialog, so the test takes it out
    // itself.
    panel->removeFromParent();
}

TEST_F(SettingsTest, TheVipBarsArrowThePagesAndTheirRowsStandWhereTheirNumbersPutThem) {
    writablePlayer().vipLevel = 2;
    auto* panel = addWidget<VipInfoPanel>();
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 12; ++frame) advance(0.02f);
    ASSERT_EQ(panel->pages().size(), 10u);
    for (std::size_t n = 0; n < 10; ++n) {
        // Pages are 600 wide and stand side by side from 0, so page 10 starts at 5,400 and the
        // strip measures 6,000.
        EXPECT_EQ(panel->pages()[n]->position(), (engine::Vec2{600.0f * static_cast<float>(n), 0})) << n + 1;
    }
    auto* holder = panel->find<engine::Widget>("pnl_level_item");
    ASSERT_NE(holder, nullptr);
    const engine::Node* strip = panel->pages()[0]->parent();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->parent(), holder);
    EXPECT_EQ(strip->contentSize().width, 6000) << "ten pages; its height is that of our pages";
    // The strip is moved and not the pages: page p stands in place when the strip is at 640 - 600
    // x p, which is -560 for page 2.
    EXPECT_FLOAT_EQ(strip->position().x, 640 - 2 * 600) << "the player's level's page";

    // 700 points between 500 and 1,000: 40 %, and the arrow and the count stand at 40 × 4.5 − 225.
    receive("User/getUserVipInfo", kVipInfo);
    EXPECT_FLOAT_EQ(panel->find<engine::Widget>("loading_bar_back/img_now_arrow")->position().x, -45);
    EXPECT_FLOAT_EQ(panel->find<engine::Widget>("loading_bar_back/lbl_now_score")->position().x, -45);
    EXPECT_EQ(text(*panel, "loading_bar_back/lbl_low_score"), "(500)");

    panel->jumpToPage(7);
    // Read with no time in between, so jumping sets the place directly and does not scroll there:
    // 640 - 4,200 = -3,560.
    EXPECT_FLOAT_EQ(strip->position().x, 640 - 7 * 600);

    panel->removeFromParent();
}

TEST_F(SettingsTest, TheVipListShowsWhatIsOwnedOrOfferedAndBuysTimeAtItsPrice) {
    auto* list = openDialog<BuyVipItemListDialog>(BuyVipItemListDialog::Kind::Time);
    ASSERT_NE(list, nullptr);
    // Gid 160 is not among the goods of this kind, so nothing is left to ask the shop about and
    // the list stays empty, though three of them are owned.
    receive("Goods/getVipGoodsList", R"({"goodsList": [{"gid": 160, "count": 3}]})");
    EXPECT_THAT(requests, ElementsAre("Goods/getVipGoodsList")) << "no activation goods: no shop question";
    EXPECT_THAT(list->shown(), IsEmpty());
    list->instantHideDialog();

    forget();
    list = openDialog<BuyVipItemListDialog>(BuyVipItemListDialog::Kind::Time);
    receive("Goods/getVipGoodsList", R"({"goodsList": [{"gid": 170, "count": 0}, {"gid": 171, "count": 0},
                                                        {"gid": 175, "count": 2}, {"gid": 160, "count": 1}]})");
    // The shop is asked about the goods of this kind, owned or not, and 160 is left out again.
    EXPECT_EQ(lastRequest["gids"], "170,171,175");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 8, "gid": 170, "price": 40, "oriPrice": 1500},
                                                         {"id": 9, "gid": 160, "price": 50, "oriPrice": 50}]})");
    // Of the three, 171 is neither owned nor offered and is dropped. 170 stays because the shop
    // offers it, 175 because two are owned, and the offer for 160 adds no row.
    ASSERT_EQ(list->shown().size(), 2u);
    EXPECT_EQ(list->shown()[0].gid, 170);
    EXPECT_EQ(list->shown()[1].gid, 175);
    // The row not owned offers itself at its full price, its buy button saying so beside the cost.
    advance(0.6f);
    BuyVipItemListItem* row = firstRow(*list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "btn_buy/lbl_buy"), tr("goods_btn_buy"));
    // The offer carries two prices, 40 and 1500, and the button takes oriPrice.
    EXPECT_EQ(text(*row, "btn_buy/imageview_cost/text_cost"), "1,500");
}

TEST_F(SettingsTest, TheSettingsPageCentresItsLogoutAndNamesTheLanguageWithoutWaitingOnTheServersName) {
    auto* page = openDialog<MainSettingDialog>();
    ASSERT_NE(page, nullptr);
    const std::string account = "scrollview_content/panel_account/";
    // With the binding button hidden, the logout button has the row to itself, which is why its
    // place is worked out anew.
    EXPECT_FALSE(shown(*page, account + "btn_bind"));
    EXPECT_TRUE(usable(*page, account + "btn_logout_mail"));
    // Halfway between its own place and the binding button's, which stand evenly about the panel's middle.
    const auto* panel = page->find<engine::Widget>("scrollview_content/panel_account");
    const auto* logout = page->find<engine::Widget>(account + "btn_logout_mail");
    // The middle of the bounding box is compared and not the position, which would depend on the
    // anchor of the button.
    EXPECT_FLOAT_EQ((logout->boundingBox().minX() + logout->boundingBox().maxX()) / 2, panel->contentSize().width / 2);
    EXPECT_EQ(text(*page, "scrollview_content/panel_language/text_current_language"),
              tr("setting_language_" + LocalizationManager::getInstance().getCurrentLocaleString()));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the server's name is not awaited";
}

TEST_F(SettingsTest, TheNotificationPageWaitsBusyForItsGroups) {
    auto* page = openDialog<PersonalizeDialog>();
    ASSERT_NE(page, nullptr);
    // The mask goes up with the request and comes down with the reply, so the groups cannot be
    // touched while their states are still unknown.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Event/getGcmRegSetting", R"({"setting": "2,5,1,0,0,1"})");
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(page->states(), (NotificationStates{2, 0, 1, 0, 0, 1})) << "a state beyond the three is passed over";
}

TEST_F(SettingsTest, TheMailFormsFieldsTakeTheirLengthsAndColours) {
    auto* form = openDialog<BindMailDialog>();
    ASSERT_NE(form, nullptr);
    // The mail field is written in red and both password fields in blue, given as 0xRRGGBB; the
    // password fields also share a filter of their own.
    const struct {
        const char* path;
        int colour, filter;
    } fields[] = {{"img_back/panel_input_mail", 0xff0000, 0},
                  {"img_back/panel_input_password_confirm", 0x0000ff, 4},
                  {"img_back/panel_input_password", 0x0000ff, 4}};
    for (const auto& c : fields) {
        const auto style = form->child<EditText>(c.path)->editStyle();
        EXPECT_EQ(style.maxLength, 50) << c.path;
        EXPECT_EQ(style.fontSize, 24) << c.path;
        EXPECT_EQ(style.fontColor, c.colour) << c.path;
        EXPECT_EQ(style.filter, c.filter) << c.path;
        EXPECT_FALSE(style.multiLine) << c.path;
        // The two flags are joined bit by bit, so the text is centred both across and up and down.
        EXPECT_EQ(style.alignment, EditGravity::kCenterHorizontal | EditGravity::kCenterVertical) << c.path;
    }
}

/// The server lists over a service without hosts, which answers nothing: the tests deliver its answers.
class ServerPagesTest : public HandlerTest {
protected:
    // The base class is set up first; then the network manager is started again with an empty list
    // of server hosts. Its callbacks drop messages, name no channel and return the text to be
    // signed unchanged, so what the pages see comes through answer.
    void SetUp() override {
        HandlerTest::SetUp();
        NetSettings settings;
        settings.serverListHosts.clear();
        NetHttpManager::getInstance().init(settings,
                                           {.onMessage = [](AppMessagePtr) {},
                                            .packageChannel = [] { return std::string(); },
                                            .sign = [](const std::string& text) { return text; },
                                            .translatorUrl = [] { return std::string("http://127.0.0.1:9/"); }});
    }
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }
    /// Delivers an answer of the service as the game's queue would.
    template <class Reply>
    static void answer(std::string_view body) {
        // The body is turned into a message by the class registered for the reply type. Text that
        // cannot be parsed becomes a null value, and the check below covers a build that gives
        // nothing.
        const AppMessagePtr message =
            VTProtocol::replyClassOf<Reply>().build(json::parse(body).value_or(Json::Value()));
        // A failed ASSERT leaves this helper and not the test that called it, and it needs a
        // function returning void.
        ASSERT_NE(message, nullptr);
        GameController::getInstance().messages().dispatch(*message);
    }
};

TEST_F(ServerPagesTest, TheServerLastPlayedOnStandsApartWithItsLanguageDateAndFullnessInRed) {
    auto* page = openDialog<SelectServerDialog>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(busy()) << "the page of servers is awaited";
    answer<VTProtocol::Http::GetServerByIdResponse>(
        R"({"ip": "10.0.0.7", "port": 8000, "name": "Thornfield", "language": "English",
        "dateString": "2026-05-01", "serverId": "7", "fullness": 2, "status": 1, "hasRecord": true})");
    const auto* panel = page->find<engine::Widget>("pnl_current_server");
    // The row is looked up by type among the children of the panel, since it is built when the
    // answer comes and has no path to be found by.
    ServerSelectItem* row = nullptr;
    for (const auto& child : panel->children())
        if (auto* found = dynamic_cast<ServerSelectItem*>(child.get())) row = found;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tag(), 99999);
    EXPECT_EQ(text(*row, "imageview_bg/text_server_name"), "Thornfield");
    EXPECT_EQ(text(*row, "imageview_bg/text_language"), tr("setting_server_item_header_language") + " English");
    EXPECT_EQ(text(*row, "imageview_bg/text_create_time"), tr("setting_server_item_header_createtime") + " 2026-05-01");
    // A fullness of 2 picks the text for that state, and the red is part of the text itself as a
    // font tag. Changing the markup would break the comparison though the colour stayed the same.
    EXPECT_EQ(text(*row, "imageview_bg/text_burden"),
              tr("setting_server_item_header_burden") + "<font color='#ff0000'>" +
                  LocalizationManager::getInstance().getString("setting_server_item_header_burden_states", 2) +
                  "</font>");
    EXPECT_TRUE(shown(*row, "imageview_bg/imageview_new_server"));
    EXPECT_TRUE(shown(*row, "imageview_bg/panel_with_account"));
    EXPECT_FALSE(row->isTouchEnabled()) << "the server on which one plays is not chosen again";

    // A second answer replaces the row.
    answer<VTProtocol::Http::GetServerByIdResponse>(R"({"name": "Thornfield", "serverId": "7"})");
    // Gives the row of the first answer time to leave the panel. The count then shows that the
    // second answer replaced it and did not add to it.
    advance(0.1f);
    int rows = 0;
    for (const auto& child : panel->children())
        if (dynamic_cast<ServerSelectItem*>(child.get())) ++rows;
    EXPECT_EQ(rows, 1);
}

TEST_F(ServerPagesTest, TheGroupsOfASeasonStandFourARowAboveAListThatGivesUpTheirRoom) {
    auto* page = openDialog<SelectServerDialogNew>();
    ASSERT_NE(page, nullptr);
    advance(0.6f);
    const auto* grid = page->find<engine::Widget>("pnl_season_item");
    const auto* host = page->find<engine::Widget>("panel_listview");
    // Before a season is chosen the grid takes no room and the list has the full 574.
    EXPECT_EQ(grid->contentSize().height, 0);
    EXPECT_EQ(host->contentSize().height, 574);
    answer<VTProtocol::Http::GetServerListResponse>(R"({"curServer": {"name": "Thornfield"}, "list": []})");
    tapOn(page, "img_season_back/btn_2");
    EXPECT_TRUE(busy());
    answer<VTProtocol::Http::GetSeasonListResponse>(R"({"season": 2, "group": 12, "list": [], "groupList": [
        {"group": 11, "groupName": "North"}, {"group": 12, "groupName": "South"}, {"group": 13, "groupName": "East"},
        {"group": 14, "groupName": "West"}, {"group": 15, "groupName": "Isles"}]})");
    // Five groups fill two rows of 74. What the grid gains the list must lose, or the two would
    // overlap: 148 + 426 = 574.
    EXPECT_EQ(grid->contentSize().height, 148);
    EXPECT_EQ(host->contentSize().height, 426);
    std::vector<engine::Vec2> places;
    for (const auto& child : grid->children())
        if (auto* group = dynamic_cast<ServerGroupItem*>(child.get())) places.push_back(group->position());
    // Columns are 180 apart and heights are measured from the bottom. The first four groups
    // therefore stand at 74, and the fifth starts the lower row at 0, 0.
    EXPECT_THAT(places, testing::ElementsAre(engine::Vec2{0, 74}, engine::Vec2{180, 74}, engine::Vec2{360, 74},
                                             engine::Vec2{540, 74}, engine::Vec2{0, 0}));
    // The group marked is the one the reply names as its own, 12, and not the first in the list,
    // which is 11.
    EXPECT_EQ(page->selectedGroup(), 12);
}

}  // namespace
