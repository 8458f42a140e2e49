#include <fmt/format.h>

#include "engine/widgets/Label.h"
#include "features/cityadmin/CityTrickDetailDialog.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

namespace {

using CityTrickDetailTest = HandlerTest;

engine::Label& label(CityTrickDetailDialog& dialog, const char* name) {
    return *dialog.find<engine::Label>(name);
}

TEST_F(CityTrickDetailTest, AStratagemInEffectSaysWhatItDoesInTheColourOfItsSideAndCountsDown) {
    routes::showCityTrickDetail(MemTrickInfo{.cost = 2, .id = 3, .name = "Harvest"});
    auto* type = view().getDialog<CityTrickDetailDialog>();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(label(*type, "text_paper_need").text(), "Parchment X 2");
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
        routes::showCityTrickDetail(
            MemBuffer{.name = "Trick", .buftype = c.kind, .bufparam = 20, .endtime = serverSeconds() + 3725});
        auto& dialog = *view().getDialog<CityTrickDetailDialog>();
        EXPECT_EQ(label(dialog, "lbl_trick_description").text(), c.text);
        EXPECT_EQ(label(dialog, "lbl_trick_description").color(), c.colour);
        EXPECT_EQ(dialog.find<engine::Widget>("lbl_comment")->isEnabled(), c.comment) << c.kind;
        EXPECT_EQ(label(dialog, "lbl_lefttime").text(), "Time left: " + TimeUtil::getDurationFullStringSeconds(3725));
    }
}

}  // namespace
