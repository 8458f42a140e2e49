#include "app/events/World.h"
#include "engine/widgets/Label.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/troops/SchoolWindowTest.h"
#include "features/troops/school/ArmyPanel.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/troops/SchoolFliedArmyItem.h"

using namespace engine;

namespace {

constexpr int kCatapult = 12;

class SchoolArmyTest : public SchoolWindowTest {
protected:
    ArmyPanel* open() {
        FeatureTabsDialog* window = openSchool(kSoldiersTab);
        return window ? dynamic_cast<ArmyPanel*>(window->featureTab()) : nullptr;
    }

    static std::string count(const ArmyPanel& tab, int type) {
        const auto* label = tab.cells().at(static_cast<std::size_t>(type - 1))->find<Label>("lbl_army_amount");
        return label ? label->text() : "(none)";
    }

    static std::string typed(ArmyPanel& tab, const char* holder) {
        const auto* place = tab.find<Widget>(std::string("scr_back/img_troop_back/") + holder);
        if (!place) return "(none)";
        for (const auto& node : place->children()) {
            if (const auto* input = dynamic_cast<const EditText*>(node.get())) return input->getStringValue();
        }
        return "(none)";
    }
};

TEST_F(SchoolArmyTest, TheTwelveKindsShowTheCitysSoldiersAndTheKindsItLacksAsNone) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr) << "the school opens on its soldiers";
    EXPECT_EQ(requests.back(), "City/getCitySoldier");
    EXPECT_TRUE(tab->cells().empty()) << "no cells before the reply";

    receive("City/getCitySoldier", fmt::format(R"({{"soliderList": [{{"cid": {0}, "sid": 1, "count": 1500}},
                                                                   {{"cid": {0}, "sid": 4, "count": 3}}]}})",
                                               kCityId));
    ASSERT_EQ(tab->cells().size(), 12U);
    EXPECT_EQ(count(*tab, 1), "1.5k");
    EXPECT_EQ(count(*tab, 4), "3");
    EXPECT_EQ(count(*tab, kCatapult), "0");
    // Four columns, three rows, the first row on top.
    EXPECT_EQ(tab->cells()[4]->position().x, tab->cells()[0]->position().x);
    EXPECT_LT(tab->cells()[4]->position().y, tab->cells()[0]->position().y);
    EXPECT_GT(tab->cells()[3]->position().x, tab->cells()[2]->position().x);

    // Shown again, the tab refills the same cells.
    const SchoolFliedArmyItem* first = tab->cells()[0];
    tab->prepareShow(kSchool);
    receive("City/getCitySoldier", fmt::format(R"({{"soliderList": [{{"cid": {}, "sid": 1, "count": 0}}]}})", kCityId));
    EXPECT_EQ(tab->cells()[0], first);
    EXPECT_EQ(count(*tab, 1), "0");
}

TEST_F(SchoolArmyTest, AChosenFavouriteFillsTheInputsAndBecomesTheTarget) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("City/getCitySoldier", R"({"soliderList": []})");
    EXPECT_EQ(tab->targetTile(), 0) << "nothing typed is (0, 0)";

    trigger<LogicTriggerEvent::FavoriteTargetChosen>(45123);
    EXPECT_EQ(typed(*tab, "img_x_back/pnl_target_x_size"), "123");
    EXPECT_EQ(typed(*tab, "img_y_back/pnl_target_y_size"), "45");
    EXPECT_EQ(tab->targetTile(), 45123);
}

}  // namespace
