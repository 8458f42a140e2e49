/*
 * Checks the task dialog, its detail dialog and the rows, groups and recommended task they are
 * built from. The dialog asks for the task list once it has slid in, and the reply is sorted into
 * groups under the recommended task. Collecting from a row goes through the task's detail request
 * before the reward request, and the reward reply credits the player, raises a toast and may bring
 * the new list. Further tests cover the donation tab, with its lock and badge, and build the group
 * widgets directly from task data.
 */
#include <algorithm>

#include "app/events/Events.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "features/events/tasks/TaskDialog.h"
#include "features/events/tasks/TaskRows.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Events.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

/// Two groups: a house to build (reached, with its reward waiting) and a farm not yet begun.
constexpr auto kList = R"({"taskInfos": [
    {"taskGroup": {"id": 0, "name": "City"}, "taskDetailList": [
        {"tid": 11, "name": "Build a house", "score": 5, "state": 1,
         "rewardList": [{"sort": 1, "type": 19, "name": "gold", "count": 20}]},
        {"tid": 12, "name": "Build a farm", "score": 3, "state": 0}]},
    {"taskGroup": {"id": 1, "name": "Army"}, "taskDetailList": []}]})";

class TaskDialogTest : public HandlerTest {
protected:
    TaskDialog* openTasks() {
        auto* dialog = openDialog<TaskDialog>();
        advance(0.6f);
        return dialog;
    }
    // Null when another panel is current, such as the donation one, so tests check the result
    // before they use it.
    static TaskMajorLinePanel* panelOf(TaskDialog* dialog) {
        return dynamic_cast<TaskMajorLinePanel*>(dialog->getCurrentPanel());
    }
    // Collects the ids from top to bottom, group by group, so a comparison covers the order on
    // screen as well as the content.
    static std::vector<int> shownTids(TaskMajorLinePanel* panel) {
        std::vector<int> tids;
        for (const TaskGroup* group : panel->groups()) {
            for (const TaskItemBase* row : group->rows()) tids.push_back(row->task().tid);
        }
        return tids;
    }
};

TEST_F(TaskDialogTest, TheListShowsReachedTasksFirstAndCollectsTheirReward) {
    TaskDialog* dialog = openTasks();
    EXPECT_THAT(requests, ElementsAre("Task/getTaskInfoList"));
    receive("Task/getTaskInfoList", kList);
    TaskMajorLinePanel* panel = panelOf(dialog);
    ASSERT_TRUE(panel);
    // The reply's groups are not shown one to one. Task 11 is reached and moves to a group of its
    // own at the top, task 12 stays under City, and Army has no tasks and is left out.
    ASSERT_EQ(panel->groups().size(), 2u) << "the empty group goes, the completed one comes";
    EXPECT_THAT(shownTids(panel), ElementsAre(11, 12));

    forget();
    tapOn(panel->groups()[0]->rows()[0], "img_back/btn_reward");
    EXPECT_THAT(requests, ElementsAre("Task/getTaskDetail"));
    // The tap asks for the detail first, and this reply sends the reward request. Its one goal is
    // reached and takes nothing from the player, so no warning comes between.
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 11}, "goalList": [{"state": 1}]}})");
    EXPECT_THAT(requests, ElementsAre("Task/getTaskDetail", "Task/getReward"));
    EXPECT_EQ(lastRequest["tid"].asInt(), 11);
    // Read before the reply, which adds the 20 gold to the player's money.
    const int gold = writablePlayer().user.money;
    receive("Task/getReward", R"({"rewardList": [{"sort": 1, "type": 19, "name": "gold", "count": 20}],
        "taskInfos": [{"taskGroup": {"id": 0, "name": "City"}, "taskDetailList": [{"tid": 12, "score": 3}]}]})");
    EXPECT_EQ(writablePlayer().user.money, gold + 20);
    // The list in the reward reply replaces the one shown, so the collected task 11 is gone.
    EXPECT_THAT(shownTids(panel), ElementsAre(12));
    EXPECT_THAT(toasts(), Contains(HasSubstr("gold x 20")));
}

TEST_F(TaskDialogTest, ARewardReplyWithoutTheListKeepsTheTasksAndAsksAgain) {
    TaskDialog* dialog = openTasks();
    receive("Task/getTaskInfoList", kList);
    TaskMajorLinePanel* panel = panelOf(dialog);
    ASSERT_TRUE(panel);
    forget();
    // Called directly, which skips the detail request that a tap on the row makes.
    panel->getReward(11);
    receive("Task/getReward", R"({"rewardList": [{"sort": 1, "type": 19, "name": "gold", "count": 20}]})");
    // Without a new list the old tasks stay on screen, the collected one included, until the
    // answer to the fresh list request arrives.
    EXPECT_THAT(shownTids(panel), ElementsAre(11, 12));
    EXPECT_THAT(requests, AllOf(Contains("Task/getReward"), Contains("Task/getTaskInfoList")));
    EXPECT_THAT(toasts(), Contains(HasSubstr("gold x 20")));
}

TEST_F(TaskDialogTest, AnEmptyListSaysSoAndRecommendsNothing) {
    TaskDialog* dialog = openTasks();
    receive("Task/getTaskInfoList", R"({"taskInfos": [{"taskGroup": {"id": 0}, "taskDetailList": []}]})");
    TaskMajorLinePanel* panel = panelOf(dialog);
    ASSERT_TRUE(panel);
    EXPECT_THAT(panel->groups(), IsEmpty());
    EXPECT_FALSE(panel->recommended()->isEnabled());
    EXPECT_TRUE(panel->showsEmpty());
}

TEST_F(TaskDialogTest, DonationsStayLockedBelowALevelThreeGovernment) {
    // A count other than 0 would show the badge if the tab were open, so a hidden badge here is
    // down to the lock.
    writablePlayer().donationTaskCount = 3;
    TaskDialog* dialog = openTasks();
    ASSERT_TRUE(dialog);
    // The test city has one city and no Government of level 3.
    EXPECT_FALSE(dialog->find<engine::Widget>("img_task_count")->isEnabled());
    EXPECT_EQ(dialog->getCurrentIndex(), TaskPanelIndex::MajorLine);
}

TEST_F(TaskDialogTest, TheDetailTitlesItsButtonByGroupAndSetsSevenRewardsInRowsOfFive) {
    // Kind 4 titles the button as a donation and kind 0 as a prize. Requests are forgotten at the
    // top of each pass, because the second would otherwise still see the first one's.
    for (const auto& [kind, title] : {std::pair{4, "task_donate_txt"}, std::pair{0, "task_prize_btn_prize"}}) {
        forget();
        auto* detail = openDialog<TaskDetailDialog>(MemTaskItemInfo{.tid = 31}, kind);
        EXPECT_THAT(requests, ElementsAre("Task/getTaskDetail"));
        EXPECT_EQ(lastRequest["tid"], 31);
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
        EXPECT_FALSE(usable(detail, "btn_reward")) << "nothing to collect before the detail comes";
        std::string rewards;
        for (int i = 0; i < 7; ++i) rewards += std::string(i ? "," : "") + R"({"sort": 1, "type": 19, "count": 5})";
        receive(
            "Task/getTaskDetail",
            R"({"taskDetail": {"cfgTask": {"id": 31, "name": "Give", "content": "For the poor.", "todo": "Hand in."},
                    "goalList": [{"state": 1, "content": "Grain"}], "rewardList": [)" +
                rewards + "]}}");
        EXPECT_EQ(text(detail, "img_name_back/lbl_task_name"), "Give");
        EXPECT_EQ(text(detail, "lbl_intro"), "For the poor.");
        EXPECT_EQ(text(detail, "lbl_todo"), "Hand in.");
        EXPECT_TRUE(usable(detail, "btn_reward"));
        EXPECT_EQ(text(detail, "btn_reward"), tr(title));
        const auto& cells = detail->rewardCells();
        ASSERT_EQ(cells.size(), 7u);
        const engine::Size cell = cells[0]->size();
        // Cells fill rows of five downwards, and the first row already stands one cell height
        // below 0. The sixth cell, i = 5, starts the second row at x 0 and y -2 heights.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->position(), (engine::Vec2{static_cast<float>(i % 5) * cell.width,
                                                          -static_cast<float>(i / 5 + 1) * cell.height}))
                << i;
        }
        // Hidden at once, so the next pass opens its own detail dialog.
        detail->instantHideDialog();
    }
}

TEST_F(TaskDialogTest, AHandInRewardWarnsFirstAndTheDetailWaitsForEveryGoal) {
    auto* detail = openDialog<TaskDetailDialog>(21);
    advance(0.6f);
    // The second goal is reached but carries reduce 1, a hand-in of 500. That matters further
    // down, where such a goal brings up a warning.
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 21, "name": "Feed the watch"},
        "goalList": [{"state": 0, "content": "Build a farm"}, {"state": 1, "reduce": 1, "sort": 1, "type": 1, "count": 500}],
        "rewardList": [{"sort": 1, "type": 19, "count": 5}]}})");
    EXPECT_FALSE(detail->find<engine::Widget>("btn_reward")->isTouchEnabled()) << "one goal of two is not reached";
    // Two goals at (10, -50 i) from the list's top, and the list moved down by half of the room that they leave.
    auto* list = detail->find<engine::ScrollView>("img_need_back/list_back");
    // Taken with two goals shown, as the reference for the single goal below.
    const float listY = list->position().y;
    // Row positions are relative to their parent, so tops are compared in world coordinates to
    // show that the rows really start at the list's upper edge.
    const auto top = [](const engine::Widget& widget) { return widget.toWorld().bounds(widget.localBounds()).maxY(); };
    const float listTop = top(*list);
    std::vector<engine::Vec2> places;
    std::vector<float> below;
    for (const TaskNeedItem* row : detail->goalRows()) {
        places.push_back(row->position());
        below.push_back(listTop - top(*row));
    }
    EXPECT_THAT(places, ElementsAre(engine::Vec2{10, 0}, engine::Vec2{10, -50}));
    EXPECT_THAT(below, ElementsAre(FloatNear(0, 0.01f), FloatNear(50, 0.01f))) << "each row's top under the list's";
    EXPECT_TRUE(shown(detail->goalRows()[0], "img_sep")) << "two goals keep their separators";
    detail->prepareShow(21);
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 21}, "goalList": [{"state": 0}]}})");
    // The list moves down by half of its free room. One goal less frees another 50, so it stands
    // 25 lower than with two. If the shift were added to the last place instead, it would grow
    // with each reply.
    EXPECT_FLOAT_EQ(list->position().y, listY - 25) << "from the layout's place, not from the last";
    ASSERT_EQ(detail->goalRows().size(), 1u);
    EXPECT_FALSE(shown(detail->goalRows()[0], "img_sep")) << "a single goal has no separator";

    // The open dialog is shown again for the same task. Now both goals are reached, so the button
    // works and the hand-in goal decides what the tap does.
    detail->prepareShow(21);
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 21},
        "goalList": [{"state": 1}, {"state": 1, "reduce": 1, "sort": 1, "type": 1, "count": 500}]}})");
    forget();
    // The tap sends nothing yet: the warning has to be confirmed with its own button before the
    // reward is asked for.
    tapOn(detail, "btn_reward");
    EXPECT_THAT(requests, IsEmpty());
    auto* warning = view().getDialog<TaskRewardWorningDialog>();
    ASSERT_TRUE(warning);
    advance(0.6f);
    tapOn(warning, "img_back/btn_reward");
    EXPECT_THAT(requests, ElementsAre("Task/getReward"));
    // An empty reward list still counts as taken and closes the detail.
    receive("Task/getReward", R"({"rewardList": []})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::TaskDetailDialog)) << "the detail goes once the reward is taken";
}

TEST_F(TaskDialogTest, TheTasksAreAskedForOnceTheDialogIsInAndARewardToastSetsTwoRewardsALine) {
    // Opened without openTasks, which would run the full 0.6 seconds and miss the moment before
    // the request.
    auto* dialog = openDialog<TaskDialog>();
    advance(0.3f);
    EXPECT_THAT(requests, IsEmpty()) << "still sliding in";
    advance(0.3f);
    EXPECT_THAT(requests, ElementsAre("Task/getTaskInfoList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Task/getTaskInfoList", kList);
    TaskMajorLinePanel* panel = panelOf(dialog);
    ASSERT_TRUE(panel);

    // The recommended task on top of the content, every group right under the one before.
    auto* scroll = panel->find<engine::ScrollView>("scr_back");
    auto* inner = panel->find<engine::Widget>("scr_back/pnl_back");
    float total = panel->recommended()->contentSize().height;
    for (const TaskGroup* group : panel->groups()) total += group->contentSize().height;
    // The inner area is never smaller than the view. When the content is shorter, its panel is
    // raised by the difference, so that it hangs from the top and leaves the gap below.
    const float innerHeight = std::max(total, scroll->contentSize().height);
    EXPECT_EQ(scroll->innerSize().height, innerHeight);
    EXPECT_EQ(inner->position().y, innerHeight - total);
    // Places are counted from the bottom, so the layout walks down from the total. With a
    // recommended task of 100 and groups of 80 and 60, the total is 240 and the places are 140, 60
    // and 0.
    float y = total - panel->recommended()->contentSize().height;
    EXPECT_EQ(panel->recommended()->position(), (engine::Vec2{0, y}));
    for (const TaskGroup* group : panel->groups()) {
        y -= group->contentSize().height;
        EXPECT_EQ(group->position(), (engine::Vec2{0, y}));
    }

    // Recording starts before the collection, so that the event raised by its reply is caught.
    record<LogicTriggerEvent::TaskCountsChanged>();
    forget();
    panel->getReward(11);
    EXPECT_THAT(requests, ElementsAre("Task/getReward"));
    EXPECT_EQ(lastRequest["tid"].asInt(), 11);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // Five rewards make two full lines and a half one. The first of a pair is followed by four
    // spaces and the second by none, so the odd fifth keeps its trailing spaces. The names come
    // from the reply and not from the type: type 1 appears both as Food and as Grain.
    receive("Task/getReward", R"({"rewardList": [
        {"sort": 2, "type": 1, "name": "Food", "count": 12000}, {"sort": 2, "type": 2, "name": "Wood", "count": 2},
        {"sort": 2, "type": 3, "name": "Stone", "count": 3}, {"sort": 2, "type": 4, "name": "Iron", "count": 4},
        {"sort": 2, "type": 1, "name": "Grain", "count": 5}],
        "taskInfos": [{"taskGroup": {"id": 0, "name": "City"}, "taskDetailList": [{"tid": 12, "score": 3},
            {"tid": 13, "score": 1, "state": 1}]}]})");
    EXPECT_THAT(toasts(), Contains(tr("toast_message_task_reward_success") +
                                   "\nFood x 12,000    Wood x 2\nStone x 3    Iron x 4\nGrain x 5    "));
    EXPECT_THAT(events, Are<LogicTriggerEvent::TaskCountsChanged>());
}

TEST_F(TaskDialogTest, TheDonationTabOpensWhenAskedJustAfterShowingAndItsBadgeReadsFourOnceTheRefreshIsDue) {
    // With two cities listed the donation tab is open, although no Government is set up here.
    writablePlayer().addCityListInfo({.cid = kCityId});
    writablePlayer().addCityListInfo({.cid = kCityId + 1});
    writablePlayer().donationTaskCount = 2;
    // A refresh time 10 seconds past makes the badge read 4 instead of the stored count of 2.
    writablePlayer().donationRefreshTime = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds()) - 10;
    auto* dialog = openDialog<TaskDialog>();
    EXPECT_EQ(text(dialog, "img_task_count/lbl_task_count"), "4");
    // Asked for before the dialog has slid in, so the donation panel is the first to open and the
    // task list is never requested.
    dialog->setPreferIndex(TaskPanelIndex::Donation);
    advance(0.6f);
    EXPECT_EQ(dialog->getCurrentIndex(), TaskPanelIndex::Donation);
    EXPECT_THAT(requests, Not(Contains("Task/getTaskInfoList")));
    writablePlayer().donationTaskCount = 3;
    // After this event the badge reads the stored count again, even though the test leaves the
    // refresh time as it was.
    trigger<LogicTriggerEvent::DonationTasksRefreshed>();
    EXPECT_TRUE(shown(dialog, "img_task_count"));
    EXPECT_EQ(text(dialog, "img_task_count/lbl_task_count"), "3");
    // A count of 0 hides the badge rather than showing a zero.
    writablePlayer().donationTaskCount = 0;
    trigger<LogicTriggerEvent::DonationTasksRefreshed>();
    EXPECT_FALSE(shown(dialog, "img_task_count"));
}

/// The picture at z-order 4 beside a row's reward button, or null.
const engine::ImageView* previewOf(TaskItemBase* row) {
    engine::Widget* button = row->find<engine::Widget>("img_back/btn_reward");
    for (const auto& child : button->parent()->children()) {
        // A sibling at this z-order that is not a picture is passed over and the search goes on.
        if (child->zOrder() == 4) {
            if (const auto* image = dynamic_cast<const engine::ImageView*>(child.get())) return image;
        }
    }
    return nullptr;
}

TEST_F(TaskDialogTest, AGroupStandsItsTitleOverItsRowsAndEachRowHintsAtItsBestRewardBesideItsButton) {
    const MemTaskDetailRewardInfo gold{.count = 5, .sort = 1, .type = 19};
    const MemTaskDetailRewardInfo box{.count = 1, .sort = 2, .type = 41};
    MemTaskGroupInfo group;
    group.id = 4;
    group.name = "Hand in";
    // A is reached and has both rewards, B is not reached and has gold, C has nothing to preview.
    group.taskDetailList = {{.name = "A", .score = 5, .state = 1, .tid = 1, .rewardList = {gold, box}},
                            {.name = "B", .score = 9, .tid = 2, .rewardList = {gold}},
                            {.name = "C", .score = 9, .tid = 3}};
    auto* shown = addWidget<TaskGroup>();
    shown->prepareShow(group);
    ASSERT_EQ(shown->rows().size(), 3u);
    std::vector<int> tids;
    for (TaskItemBase* row : shown->rows()) tids.push_back(row->task().tid);
    // Neither the score nor the reached state alone gives this order: A, reached with 5, stands
    // after B and before C, both unreached with 9.
    EXPECT_THAT(tids, ElementsAre(2, 1, 3));
    float total = 0;
    const engine::Widget* title = nullptr;
    for (const auto& child : shown->children()) {
        // The group gives access to its rows but not, here, to its title, so the title is found
        // among the children by type.
        if (const auto* each = dynamic_cast<const TaskGroupTitle*>(child.get())) title = each;
    }
    ASSERT_NE(title, nullptr);
    total += title->contentSize().height;
    for (TaskItemBase* row : shown->rows()) total += row->contentSize().height;
    EXPECT_EQ(shown->contentSize(), (engine::Size{720, total}));
    // The title takes the top of the group and the rows follow downwards without gaps, the last
    // one ending at 0.
    float y = total - title->contentSize().height;
    EXPECT_EQ(title->position(), (engine::Vec2{0, y}));
    for (TaskItemBase* row : shown->rows()) {
        y -= row->contentSize().height;
        EXPECT_EQ(row->position(), (engine::Vec2{0, y}));
    }

    struct Case {
        // kind 4 takes the row from the first group and 0 from the second. row is the place after
        // sorting, so 0 is B, 1 is A and 2 is C. A null picture means that no preview is expected,
        // and dx is the preview's distance from the button.
        int kind;
        std::size_t row;
        const char* picture;
        float dx;
    };
    // The same tasks under another group id, so that differences in the previews come from the id
    // alone.
    group.id = 0;
    auto* other = addWidget<TaskGroup>();
    other->prepareShow(group);
    // Where a task has both rewards, the box wins over the gold. In group 4 the reached A keeps
    // its preview, in group 0 it has none, and B's preview stands at -130 in one and -50 in the
    // other.
    const Case cases[] = {
        {4, 1, "KarthaneUI/task_ui/task_ui_reward_preview_box.png", -130},  // reached, and kept in this group
        {4, 0, "KarthaneUI/task_ui/task_ui_reward_preview_gold.png", -130},
        {4, 2, nullptr, 0},
        {0, 1, nullptr, 0},  // reached
        {0, 0, "KarthaneUI/task_ui/task_ui_reward_preview_gold.png", -50},
    };
    for (const Case& each : cases) {
        TaskItemBase* row = (each.kind == 4 ? shown : other)->rows()[each.row];
        const engine::ImageView* preview = previewOf(row);
        EXPECT_EQ(preview != nullptr, each.picture != nullptr) << each.kind << " " << each.row;
        // A mismatch has been reported by the line above; this keeps a missing preview or picture
        // from being read.
        if (!preview || !each.picture) continue;
        EXPECT_EQ(preview->pictureName(), each.picture) << each.kind << " " << each.row;
        const engine::Vec2 button = row->find<engine::Widget>("img_back/btn_reward")->position();
        EXPECT_EQ(preview->position(), (engine::Vec2{button.x + each.dx, button.y - 2}))
            << each.kind << " " << each.row;
    }
}

TEST_F(TaskDialogTest, TheRecommendedTaskShowsAtMostThreeRewardCellsFrom200LeftAndNothingWithoutATask) {
    auto* recommended = addWidget<RecommendTaskGroup>();
    MemTaskItemInfo task{.name = "Train", .tid = 5};
    // Five rewards, two more than the row shows.
    for (int i = 0; i < 5; ++i) task.rewardList.push_back({.count = 12'500, .sort = 1, .type = 19});
    recommended->prepareShow(&task);
    TaskItemRecommend* row = recommended->row();
    ASSERT_EQ(row->cells().size(), 3u);
    const float width = row->cells()[0]->contentSize().width;
    for (std::size_t i = 0; i < 3; ++i) {
        // The first cell starts at -200 and each next one follows a cell width later, all at y
        // -72.
        EXPECT_EQ(row->cells()[i]->position(), (engine::Vec2{static_cast<float>(i) * width - 200, -72})) << i;
    }
    std::vector<std::string> counts;
    for (const auto& child : row->cells()[0]->children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) counts.push_back(label->text());
    }
    EXPECT_THAT(counts, Contains("12,500"));
    EXPECT_EQ(row->position(), (engine::Vec2{0, 0}));
    for (const auto& child : recommended->children()) {
        if (const auto* title = dynamic_cast<const TaskGroupTitle*>(child.get())) {
            // The row stands at the bottom and the title on top of it, so the group is as high as
            // both together.
            EXPECT_EQ(title->position(), (engine::Vec2{0, row->contentSize().height}));
            EXPECT_EQ(
                recommended->contentSize(),
                (engine::Size{title->contentSize().width, title->contentSize().height + row->contentSize().height}));
        }
    }
    recommended->prepareShow(nullptr);
    EXPECT_FALSE(recommended->isEnabled());
    // The height has to drop to 0 as well, because the panel adds it to the content's total; a
    // hidden block with a height would leave a gap.
    EXPECT_EQ(recommended->contentSize().height, 0);
}

TEST_F(TaskDialogTest, ALockedDonationTabSaysWhatItWaitsFor) {
    TaskDialog* dialog = openTasks();
    receive("Task/getTaskInfoList", kList);
    // The button at 1 is the donation tab. The tap explains the lock in a toast and leaves the
    // current panel as it was.
    tapOn(dialog->find<TabGroup>("tabs")->getButtonAt(1));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_donation_need_level_three")));
    EXPECT_EQ(dialog->getCurrentIndex(), TaskPanelIndex::MajorLine);
}

}  // namespace
