#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "features/events/tasks/TaskDialog.h"
#include "features/events/tasks/TaskRows.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Events.h"
#include "ui/overlay/GlobalMaskLayer.h"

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
    static TaskMajorLinePanel* panelOf(TaskDialog* dialog) {
        return dynamic_cast<TaskMajorLinePanel*>(dialog->getCurrentPanel());
    }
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
    ASSERT_EQ(panel->groups().size(), 2u) << "the empty group goes, the completed one comes";
    EXPECT_THAT(shownTids(panel), ElementsAre(11, 12));

    forget();
    tapOn(panel->groups()[0]->rows()[0], "img_back/btn_reward");
    EXPECT_THAT(requests, ElementsAre("Task/getTaskDetail"));
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 11}, "goalList": [{"state": 1}]}})");
    EXPECT_THAT(requests, ElementsAre("Task/getTaskDetail", "Task/getReward"));
    EXPECT_EQ(lastRequest["tid"].asInt(), 11);
    const int gold = writablePlayer().user.money;
    receive("Task/getReward", R"({"rewardList": [{"sort": 1, "type": 19, "name": "gold", "count": 20}],
        "taskInfos": [{"taskGroup": {"id": 0, "name": "City"}, "taskDetailList": [{"tid": 12, "score": 3}]}]})");
    EXPECT_EQ(writablePlayer().user.money, gold + 20);
    EXPECT_THAT(shownTids(panel), ElementsAre(12));
    EXPECT_THAT(toasts(), Contains(HasSubstr("gold x 20")));
}

TEST_F(TaskDialogTest, ARewardReplyWithoutTheListKeepsTheTasksAndAsksAgain) {
    TaskDialog* dialog = openTasks();
    receive("Task/getTaskInfoList", kList);
    TaskMajorLinePanel* panel = panelOf(dialog);
    ASSERT_TRUE(panel);
    forget();
    panel->getReward(11);
    receive("Task/getReward", R"({"rewardList": [{"sort": 1, "type": 19, "name": "gold", "count": 20}]})");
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
    writablePlayer().donationTaskCount = 3;
    TaskDialog* dialog = openTasks();
    ASSERT_TRUE(dialog);
    // The test city has one city and no Government of level 3.
    EXPECT_FALSE(dialog->find<engine::Widget>("img_task_count")->isEnabled());
    EXPECT_EQ(dialog->getCurrentIndex(), TaskPanelIndex::MajorLine);
}

TEST_F(TaskDialogTest, TheDetailTitlesItsButtonByGroupAndSetsSevenRewardsInRowsOfFive) {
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
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->position(), (engine::Vec2{static_cast<float>(i % 5) * cell.width,
                                                          -static_cast<float>(i / 5 + 1) * cell.height}))
                << i;
        }
        detail->instantHideDialog();
    }
}

TEST_F(TaskDialogTest, AHandInRewardWarnsFirstAndTheDetailWaitsForEveryGoal) {
    auto* detail = openDialog<TaskDetailDialog>(21);
    advance(0.6f);
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 21, "name": "Feed the watch"},
        "goalList": [{"state": 0, "content": "Build a farm"}, {"state": 1, "reduce": 1, "sort": 1, "type": 1, "count": 500}],
        "rewardList": [{"sort": 1, "type": 19, "count": 5}]}})");
    EXPECT_FALSE(detail->find<engine::Widget>("btn_reward")->isTouchEnabled()) << "one goal of two is not reached";
    // Two goals at (10, -50 i) from the list's top, and the list moved down by half of the room that they leave.
    auto* list = detail->find<engine::ScrollView>("img_need_back/list_back");
    const float listY = list->position().y;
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
    EXPECT_FLOAT_EQ(list->position().y, listY - 25) << "from the layout's place, not from the last";
    ASSERT_EQ(detail->goalRows().size(), 1u);
    EXPECT_FALSE(shown(detail->goalRows()[0], "img_sep")) << "a single goal has no separator";

    detail->prepareShow(21);
    receive("Task/getTaskDetail", R"({"taskDetail": {"cfgTask": {"id": 21},
        "goalList": [{"state": 1}, {"state": 1, "reduce": 1, "sort": 1, "type": 1, "count": 500}]}})");
    forget();
    tapOn(detail, "btn_reward");
    EXPECT_THAT(requests, IsEmpty());
    auto* warning = view().getDialog<TaskRewardWorningDialog>();
    ASSERT_TRUE(warning);
    advance(0.6f);
    tapOn(warning, "img_back/btn_reward");
    EXPECT_THAT(requests, ElementsAre("Task/getReward"));
    receive("Task/getReward", R"({"rewardList": []})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::TaskDetailDialog)) << "the detail goes once the reward is taken";
}

}  // namespace
