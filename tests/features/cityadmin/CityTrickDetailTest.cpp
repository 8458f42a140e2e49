/*
 * Checks what the city trick dialog shows when routes::showCityTrickDetail opens it. A
 * MemTrickInfo fills in the parchment need, name and description, while a MemBuffer adds the line
 * for its effect, the colour of its side and the time left. Both tests show a MemTrickInfo first
 * and then one MemBuffer after another, looking the dialog up again after each call. The second
 * test then lets time pass to follow the countdown below zero.
 */
#include <fmt/format.h>

#include "engine/widgets/Label.h"
#include "features/cityadmin/CityTrickDetailDialog.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

namespace {

using CityTrickDetailTest = HandlerTest;

// Dereferences the found widget without a check, so name must belong to a label in the dialog's
// layout.
engine::Label& label(CityTrickDetailDialog& dialog, const char* name) {
    return *dialog.find<engine::Label>(name);
}

TEST_F(CityTrickDetailTest, AStratagemInEffectSaysWhatItDoesInTheColourOfItsSideAndCountsDown) {
    routes::showCityTrickDetail(MemTrickInfo{.cost = 2, .id = 3, .name = "Harvest"});
    auto* type = view().getDialog<CityTrickDetailDialog>();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(label(*type, "text_paper_need").text(), "Parchment X 2");
    // A MemTrickInfo carries no running effect, so the widgets for its line, its time and the
    // comment stay disabled until a MemBuffer is shown.
    for (const char* hidden : {"lbl_trick_description", "lbl_lefttime", "lbl_comment"})
        EXPECT_FALSE(type->find<engine::Widget>(hidden)->isEnabled()) << hidden;

    const struct {
        int kind;
        const char* text;
        engine::Color3 colour;
        bool comment;
    } cases[] = {
        {2, "Your troops grow stronger by 20%.", {54, 255, 0}, true},
        {8, "No troop may march out of the city.", {255, 0, 0}, false},
    };
    for (const auto& c : cases) {
        // The end is set from the server's clock in the call itself and no time is advanced before
        // the checks, so the full 3725 seconds (1 h 2 min 5 s) are still left.
        routes::showCityTrickDetail(
            MemBuffer{.name = "Trick", .buftype = c.kind, .bufparam = 20, .endtime = serverSeconds() + 3725});
        auto& dialog = *view().getDialog<CityTrickDetailDialog>();
        EXPECT_EQ(label(dialog, "lbl_trick_description").text(), c.text);
        EXPECT_EQ(label(dialog, "lbl_trick_description").color(), c.colour);
        EXPECT_EQ(dialog.find<engine::Widget>("lbl_comment")->isEnabled(), c.comment) << c.kind;
        EXPECT_EQ(label(dialog, "lbl_lefttime").text(), "Time left: " + TimeUtil::getDurationFullStringSeconds(3725));
    }
}

// Each kind of effect has its own line, its strength written as a bare integer; the kinds without one keep the
// layout's line. The duration counts down by whole seconds from the exact time.
TEST_F(CityTrickDetailTest, EachKindOfEffectHasItsLineAndTheDurationCountsDownEachSecond) {
    routes::showCityTrickDetail(MemTrickInfo{.cost = 1500, .description = "Reap", .id = 3, .name = "Harvest"});
    auto& type = *view().getDialog<CityTrickDetailDialog>();
    EXPECT_EQ(label(type, "text_paper_need").text(), "Parchment X 1500");
    EXPECT_EQ(label(type, "text_trick_name").text(), "Harvest");
    EXPECT_EQ(label(type, "text_description").text(), "Reap");
    // Copied while the dialog has no effect to describe, so this is the layout's own text. Kinds
    // 6, 7 and 0 are expected to leave it untouched.
    const std::string layoutLine = label(type, "lbl_trick_description").text();

    const engine::Color3 green{54, 255, 0}, red{255, 0, 0};
    const struct {
        int kind;
        std::string text;
        // Decides the colour of both labels and whether the comment is enabled. It doesn't follow
        // from the text: kind 0 keeps the layout's line like 6 and 7, yet counts as favourable.
        bool favourable;
    } cases[] = {
        {1, "Your troops march 12345 times as fast.", true},
        {2, "Your troops grow stronger by 12345%.", true},
        {3, "The city produces 12345 times as much.", true},
        {4, "The city produces 12345% more.", true},
        {5, "Your troops may march out.", true},
        {6, layoutLine, false},
        {7, layoutLine, false},
        {8, "No troop may march out of the city.", false},
        {9, "War is upon the city at once.", false},
        {0, layoutLine, true},
    };
    for (const auto& c : cases) {
        // Five digits show that no grouping sign is put in: 12345 must not turn into 12,345.
        routes::showCityTrickDetail(MemBuffer{.name = "Trick",
                                              .cost = 1500,
                                              .description = "What it does",
                                              .buftype = c.kind,
                                              .bufparam = 12345,
                                              .endtime = serverSeconds() + 90});
        auto& dialog = *view().getDialog<CityTrickDetailDialog>();
        EXPECT_EQ(label(dialog, "text_paper_need").text(), "Parchment X 1500");
        EXPECT_EQ(label(dialog, "text_trick_name").text(), "Trick");
        EXPECT_EQ(label(dialog, "text_description").text(), "What it does");
        EXPECT_EQ(label(dialog, "lbl_trick_description").text(), c.text) << c.kind;
        EXPECT_EQ(label(dialog, "lbl_trick_description").color(), c.favourable ? green : red) << c.kind;
        EXPECT_EQ(label(dialog, "lbl_lefttime").color(), c.favourable ? green : red) << c.kind;
        EXPECT_TRUE(dialog.find<engine::Widget>("lbl_lefttime")->isEnabled()) << c.kind;
        EXPECT_TRUE(dialog.find<engine::Widget>("lbl_trick_description")->isEnabled()) << c.kind;
        EXPECT_EQ(dialog.find<engine::Widget>("lbl_comment")->isEnabled(), c.favourable) << c.kind;
        EXPECT_EQ(label(dialog, "lbl_lefttime").text(), "Time left: " + TimeUtil::getDurationFullStringSeconds(90));
    }

    // Each second takes one off.
    auto& last = *view().getDialog<CityTrickDetailDialog>();
    advance(1.0f);
    EXPECT_EQ(label(last, "lbl_lefttime").text(), "Time left: " + TimeUtil::getDurationFullStringSeconds(89));
    // With the second already gone this makes 91 against an end 90 seconds ahead, so the label
    // reads the duration of -1.
    advance(90.0f);
    EXPECT_EQ(label(last, "lbl_lefttime").text(), "Time left: " + TimeUtil::getDurationFullStringSeconds(-1))
        << "nothing closes it when the time is out";
    EXPECT_NE(view().getDialog<CityTrickDetailDialog>(), nullptr);
}

}  // namespace
