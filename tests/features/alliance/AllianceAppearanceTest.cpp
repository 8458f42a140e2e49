/*
 * Tests how an alliance's flag is composed, paid for and previewed, and how the alliance is shared
 * in the chat. A flag is one number of decimal fields: the style, then two digits each for the
 * back colour, second colour, icon and icon colour, so 312050709 reads 3, 12, 05, 07, 09. The
 * chooser either hands that number back to the founding panel or sends it to the server, and the
 * tests play the server through receive(). They advance the clock after opening or closing a
 * dialog and before looking at the result.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/settings/Settings.h"
#include "data/UnionUtil.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/alliance/AllianceTest.h"
#include "features/alliance/ChooseFlagDialog.h"
#include "features/alliance/UnionDialog.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionTextDialogs.h"
#include "features/chat/ChatRules.h"
#include "routes/Alliance.h"
#include "ui/widgets/flags/UnionFlagParts.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicCycleListView.h"
#include "ui/widgets/world/WorldUnionFlag.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Style 3, colours 12 and 5, icon 7 in colour 9.
constexpr int kFlag = 312050709;
// Whether this node is shown tells the paid chooser from the one used for founding.
constexpr auto kCost = "img_btn_back/btn_ok/img_cost_back";

class AllianceAppearanceTest : public AllianceTest {
protected:
    // Opens the alliance window as its leader and answers its request with an alliance that bears
    // kFlag. Gives null if the window is missing or shows another panel, so callers that use the
    // result check it first. The doubled braces are fmt's escape for single ones.
    UnionInfoPanel* openHall() {
        writablePlayer().user.unionPos = UnionPosition::Leader;
        routes::showUnion();
        receive("Union/loadUnionInfo", fmt::format(R"({{"union": {{"id": 3, "name": "Wolves", "tag": "WLF",
                                                      "flag": {}, "member": 12, "maxMember": 50}}, "unionPos": 1}})",
                                                   kFlag));
        advance(0.6f);
        auto* window = view().getDialog<UnionDialog>();
        return window ? dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel()) : nullptr;
    }
    // Looks at the panel's direct children and no deeper, and wants the whole text to match.
    static bool showsText(engine::Widget& panel, std::string_view shown) {
        for (engine::Widget* widget : panel.widgetChildren()) {
            auto* label = dynamic_cast<engine::Label*>(widget);
            if (label && label->text() == shown) return true;
        }
        return false;
    }
    ChooseFlagDialog* chooser() { return view().getDialog<ChooseFlagDialog>(); }

    /// Brings `choice` to the middle of the open tab's strip for `part`, as a swipe would.
    void choose(FlagPart part, int choice) {
        // Choices count from 0, while the label beside the strip counts from 1: choice 3 of 20
        // reads "4/20".
        chooser()->getCurrentPanel()->strip(part)->setChooseIndex(choice);
        advance(0.5f);
    }
};

TEST_F(AllianceAppearanceTest, FoundingTakesTheComposedFlagBackAndSendsNothing) {
    routes::showUnionJoin();
    auto* found = dynamic_cast<CreateUnionPanel*>(view().getDialog<UnionJionDialog>()->getCurrentPanel());
    ASSERT_NE(found, nullptr);
    // The chooser must start from the panel's flag, not from a default, because the parts left
    // alone here are expected back unchanged.
    found->setFlag(kFlag);
    tapOn(found, "pnl_step_flag/btn_chooseflag");
    ASSERT_NE(chooser(), nullptr);
    advance(0.6f);
    EXPECT_FALSE(shown(*chooser(), kCost));
    EXPECT_EQ(chooser()->getCurrentPanel()->step(), ChooseFlagStep::Style);

    tapOn(chooser(), "img_choose/btn_choose_icon_color");
    choose(FlagPart::IconColor, 3);
    EXPECT_TRUE(showsText(*chooser()->getCurrentPanel(), "4/20"));
    tapOn(chooser(), "img_choose/btn_choose_icon");
    // The colour was picked on another tab, and the icons offered here are already tinted with it.
    for (engine::Widget* item : chooser()->getCurrentPanel()->strip(FlagPart::Icon)->getAllItems()) {
        EXPECT_EQ(item->find<engine::ImageView>("face/img_face")->color(), UnionUtil::getUnionFlagColor(3));
    }
    choose(FlagPart::Icon, 20);

    // Forgetting comes just before the tap, so that the empty list speaks for the OK button alone.
    forget();
    tapOn(chooser(), "img_btn_back/btn_ok");
    EXPECT_THAT(requests, IsEmpty());
    advance(0.6f);
    EXPECT_EQ(chooser(), nullptr);
    // Style 3 and colours 12 and 05 are kept from kFlag; the icon is now 20 and its colour 03.
    EXPECT_EQ(found->flagId(), 312052003);
}

// Three rounds with the chooser: an unchanged flag closes it without a request, a refused change
// keeps it open, and an accepted one closes it. The hall's flag is read after the refusal and
// after the acceptance, to show that it follows the server's answer and not the tap.
TEST_F(AllianceAppearanceTest, TheAlliancesFlagCostsGoldAndChangesOnlyOnceTheServerAgrees) {
    UnionInfoPanel* hall = openHall();
    ASSERT_NE(hall, nullptr);
    routes::showUnionFlagChooser();
    advance(0.6f);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(shown(*chooser(), kCost));
    EXPECT_EQ(text(*chooser(), "img_btn_back/btn_ok/img_cost_back/lbl_cost"), "1000") << "the price as it stands";
    EXPECT_TRUE(chooser()->isNeedMask());
    forget();
    tapOn(chooser(), "img_btn_back/btn_ok");
    EXPECT_THAT(requests, IsEmpty()) << "an unchanged flag is not sent";
    advance(0.6f);
    EXPECT_EQ(chooser(), nullptr);

    routes::showUnionFlagChooser();
    advance(0.6f);
    tapOn(chooser(), "img_choose/btn_choose_back_color");
    choose(FlagPart::SecondColor, 4);
    const int chosen = chooser()->flagId();
    // The second colour's field alone differs from kFlag, 04 in place of 05.
    EXPECT_EQ(chosen, 312040709);
    tapOn(chooser(), "img_btn_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Union/modifyFlag"));
    EXPECT_EQ(lastRequest["unionFlag"].asInt(), chosen);
    receive("Union/modifyFlag", R"({"ret": 900001})");
    advance(0.6f);
    ASSERT_NE(chooser(), nullptr) << "a refusal leaves the choice open for another try";
    EXPECT_EQ(hall->shown().flag, kFlag);

    // The alliance window, the chooser and the dialog about gold. The last lies on top and has to
    // go before the chooser can be tapped again.
    EXPECT_EQ(view().getDialogCount(), 3) << "the gold dialog";
    view().removeDialog(view().getTopDialog());
    advance(0.6f);
    forget();
    tapOn(chooser(), "img_btn_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Union/modifyFlag"));
    // The flag in the answer is what the hall takes over, and the choice survived the refusal, so
    // the same number is sent and confirmed.
    receive("Union/modifyFlag", fmt::format(R"({{"userMoney": 4000, "unionId": 3, "unionFlag": {}}})", chosen));
    advance(0.6f);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(hall->shown().flag, chosen);
}

TEST_F(AllianceAppearanceTest, ARandomFlagRecentresTheOpenTabOnItsParts) {
    auto* dialog = openDialog<ChooseFlagDialog>(kFlag, false);
    advance(0.6f);
    dialog->switchToPanel(ChooseFlagStep::Colors);
    ChooseFlagPanel* colors = dialog->getCurrentPanel();
    // Choosing the tab that is already open must not rebuild it, or the pointer held in `colors`
    // would be stale for the rest of the test.
    dialog->switchToPanel(ChooseFlagStep::Colors);
    EXPECT_EQ(dialog->getCurrentPanel(), colors) << "the open tab's button keeps its panel";
    for (int draw = 0; draw < 3; ++draw) {
        dialog->randomFlag();
        advance(0.5f);
        // The draw cannot be foretold, so the expected positions are read from the flag that the
        // dialog reports. Three draws make it unlikely that strips left unmoved would pass by
        // chance.
        const UnionFlagParts parts = UnionFlagParts::of(dialog->flagId());
        EXPECT_EQ(colors->strip(FlagPart::BackColor)->selectedIndex(), parts.backColor);
        EXPECT_EQ(colors->strip(FlagPart::SecondColor)->selectedIndex(), parts.secondColor);
        EXPECT_EQ(dialog->getFlagSubId(3), parts.icon);
    }
    // A flag has five parts, so 7 is beyond the last and gives 0 instead of failing.
    EXPECT_EQ(dialog->getFlagSubId(7), 0);
}

TEST_F(AllianceAppearanceTest, TheMapPreviewBearsEachEmblemAsTheBannerDoes) {
    auto* dialog = openDialog<ChooseFlagDialog>(kFlag, false);
    advance(0.6f);
    const engine::SpriteFrameCache& frames = engine::Director::get().spriteFrames();
    // 0 and 41 are the first and last of the 42 icons. The number goes into the frame's name as it
    // is, with no offset.
    for (const int icon : {0, 1, 7, 41}) {
        dialog->setIcon(icon);
        const engine::SpriteFrame* shown = dialog->worldPreview().icon()->frame();
        // Without this check a picture missing from the cache would pass, since null would equal
        // null below.
        EXPECT_NE(shown, nullptr);
        EXPECT_EQ(shown, frames.frame(fmt::format("world_union_flag_icon_{}.png", icon))) << icon;
    }
}

TEST_F(AllianceAppearanceTest, TheShareOffersTheLastWordsAndSendsThemEscapedToTheWorld) {
    // The words are kept in a setting that outlives the dialog, so an earlier test's text would
    // otherwise fill the input.
    Settings::kLastUnionShareText.set("");
    openHall();
    routes::showUnionShare();
    advance(0.6f);
    auto* share = view().getDialog<ShareUnionDialog>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->input()->getStringValue(), "");
    EXPECT_TRUE(shown(*share, "btn_save"));
    EXPECT_FALSE(shown(*share, "btn_edit"));
    EXPECT_EQ(share->find<engine::Button>("btn_save")->titleText(), tr("union_change_btn_send"));

    // The ampersand and both angle brackets must travel as entities, while the chat's comment and
    // the reopened dialog give back the text as typed. Escaping the stored words would show
    // entities in the input and escape them again on the next share.
    share->input()->setText("Fish & <chips>");
    forget();
    tapOn(share, "btn_save");
    EXPECT_THAT(requests, ElementsAre("Chat/ShareSth"));
    EXPECT_EQ(lastRequest["shareType"], 3);
    EXPECT_EQ(lastRequest["shareId"], 3);
    EXPECT_EQ(lastRequest["channel"], 0);
    EXPECT_EQ(lastRequest["inviteContent"], "Fish &amp; &lt;chips&gt;");
    forget();
    receive("Chat/ShareSth", R"({"shareType": 3, "channel": 0, "userName": "Aldric", "id": "77",
                                 "inviteContent": "Fish &amp; &lt;chips&gt;", "data": {"id": 3, "name": "Wolves"}})");
    EXPECT_THAT(toasts(), ElementsAre(tr("union_info_share_success")));
    EXPECT_THAT(requests, ElementsAre("Union/loadUnionInfo")) << "the hall reloads to show the lock";
    ASSERT_FALSE(writableChat().globalChat.messages.empty());
    EXPECT_EQ(chat::shareComment(writableChat().globalChat.messages.back()), "Fish & <chips>");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ShareUnionDialog>(), nullptr);

    routes::showUnionShare();
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ShareUnionDialog>()->input()->getStringValue(), "Fish & <chips>");
}

// Checks the layout by numbers. The title is lowered and smaller when the cost is shown with it,
// and centred at size 25 without it. Each tab's strip is then compared with a table of sizes,
// positions and counts.
TEST_F(AllianceAppearanceTest, TheCostTitleMovesAndTheTabsLayTheirStripsAndCountsWhereTheyBelong) {
    struct CostCase {
        bool showCost;
        engine::Vec2 titleAt;
        float fontSize;
    };
    for (const CostCase& row : {CostCase{true, {0, -15}, 22}, CostCase{false, {0, 0}, 25}}) {
        SCOPED_TRACE(row.showCost);
        auto* dialog = openDialog<ChooseFlagDialog>(kFlag, row.showCost);
        advance(0.6f);
        EXPECT_EQ(shown(*dialog, kCost), row.showCost);
        auto* title = dialog->find<engine::Label>("img_btn_back/btn_ok/lbl_cost_title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->position(), row.titleAt);
        EXPECT_EQ(title->fontSize(), row.fontSize);
        // The dialog is closed before the next case, so that two of them are not open at once.
        view().removeDialog(dialog);
        advance(0.6f);
    }

    auto* dialog = openDialog<ChooseFlagDialog>(kFlag, false);
    advance(0.6f);
    auto* preview = dialog->find<engine::Widget>("pnl_flag_pos");
    ASSERT_NE(preview, nullptr);
    ASSERT_FALSE(preview->widgetChildren().empty());
    EXPECT_FLOAT_EQ(preview->widgetChildren().front()->scale(), 2.0f);
    EXPECT_EQ(dialog->worldPreview().position(), (engine::Vec2{-29, -23}));

    // A strip is 600 wide and starts at 60, which leaves 60 on the right of the 720 point panel
    // and puts its count at the middle, 360. Items 150 wide fit four to a strip, and items 100
    // wide fit six.
    struct StripCase {
        FlagPart part;
        engine::Size size;
        engine::Vec2 at;
        engine::Vec2 labelAt;
        // The chosen index plus one, over the number of choices: style 3 of kFlag gives "4/6" and
        // icon 7 gives "8/42".
        std::string count;
        engine::Size itemSize;
    };
    struct TabCase {
        ChooseFlagStep step;
        std::vector<StripCase> strips;
    };
    // kFlag: style 3, colours 12 and 5, icon 7 in colour 9.
    const TabCase tabs[] = {
        {ChooseFlagStep::Style, {{FlagPart::Style, {600, 144}, {60, 123}, {360, 80}, "4/6", {150, 144}}}},
        {ChooseFlagStep::Colors,
         {{FlagPart::BackColor, {600, 100}, {60, 240}, {360, 210}, "13/20", {100, 100}},
          {FlagPart::SecondColor, {600, 100}, {60, 55}, {360, 25}, "6/20", {100, 100}}}},
        {ChooseFlagStep::Icon, {{FlagPart::Icon, {600, 150}, {60, 120}, {360, 80}, "8/42", {150, 150}}}},
        {ChooseFlagStep::IconColor, {{FlagPart::IconColor, {600, 100}, {60, 145}, {360, 80}, "10/20", {100, 100}}}},
    };
    for (const TabCase& tab : tabs) {
        SCOPED_TRACE(static_cast<int>(tab.step));
        dialog->switchToPanel(tab.step);
        advance(0.6f);
        ChooseFlagPanel* panel = dialog->getCurrentPanel();
        ASSERT_NE(panel, nullptr);
        if (tab.step == ChooseFlagStep::Style) EXPECT_EQ(panel->contentSize(), (engine::Size{720, 375}));
        for (const StripCase& strip : tab.strips) {
            SCOPED_TRACE(static_cast<int>(strip.part));
            DynamicCycleListView* list = panel->strip(strip.part);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->contentSize(), strip.size);
            EXPECT_EQ(list->position(), strip.at);
            ASSERT_FALSE(list->getAllItems().empty());
            EXPECT_EQ(list->getAllItems().front()->contentSize(), strip.itemSize);
            engine::Label* count = nullptr;
            for (engine::Widget* widget : panel->widgetChildren()) {
                auto* label = dynamic_cast<engine::Label*>(widget);
                // The count is found by its place, compared exactly, so a label that is off by a
                // point shows up as missing at the check below.
                if (label && label->position() == strip.labelAt) count = label;
            }
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->text(), strip.count);
            EXPECT_EQ(count->fontSize(), 25);
            EXPECT_EQ(count->color(), engine::kWhite);
        }
    }
}

}  // namespace
