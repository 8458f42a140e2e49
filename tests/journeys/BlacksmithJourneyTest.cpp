/*
 * Works the smithy and a hero's equipment by touch: combining materials, forging a piece, breaking
 * one down and putting one on. What the player owns is read from the sandbox's armory before and
 * after each action, while the lit slots and the hero's bonuses are read from the open page. Each
 * test starts from the city with openWindowOf, then waits for the panel it needs.
 */
#include <algorithm>

#include "features/heroes/HeroPage.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using journeys::placeOf;
using journeys::tapPlace;

namespace {

// Four of the plain iron make one of the fine, as the first test counts.
constexpr int kPlainIron = 2011;
constexpr int kFineIron = 2012;

class BlacksmithJourneyTest : public CityJourneyTest {
protected:
    // Waits a moment but for no window, because each kind of building opens a different one. The
    // caller waits for its own panel.
    void openWindowOf(BuildingKind kind) {
        tapPlace(game, placeOf(game, kind));
        game.sleep(0.8);
    }

    // A copy of the armory as it stands at the call. Call it again after an action, since an
    // earlier copy does not change.
    sandbox::parts::heroes::Armory armory() {
        sandbox::parts::heroes::Armory found;
        game.sandbox().withPlayer([&](sandbox::Player& player) { found = player.parts.heroes.armory; });
        return found;
    }

    int units(int stuffId) {
        const auto materials = armory().materials;
        const auto found = materials.find(stuffId);
        // A material with no entry counts as 0, so the sums hold when the first unit is made or
        // the last one used up.
        return found == materials.end() ? 0 : found->second;
    }
};

TEST_F(BlacksmithJourneyTest, FourMaterialsCombineIntoOneAndAPieceIsForgedFromTheChosenMaterials) {
    openWindowOf(BuildingKind::BlackSmith);
    game.wait("BlackSmithStuffPanel/BlackSmithStuffItemPanel");
    game.sleep(0.5);
    game.tap("BlackSmithStuffItemPanel");
    game.wait("BlackSmithStuffDetailDialog/btn_combine");
    game.sleep(0.6);
    game.tap("BlackSmithStuffDetailDialog/btn_combine");
    game.wait("BlackSmithSynthStuffDialog/btn_combine");
    game.sleep(0.8);
    // Both counts are taken before the tap. With 9 plain and no fine iron, the combination must
    // leave 5 and 1.
    const int plain = units(kPlainIron);
    const int fine = units(kFineIron);
    game.tap("BlackSmithSynthStuffDialog/btn_combine");
    game.sleep(2);
    EXPECT_EQ(units(kPlainIron), plain - 4);
    EXPECT_EQ(units(kFineIron), fine + 1);
    game.tap("BlackSmithSynthStuffDialog/img_title_back/btn_close");
    game.sleep(0.8);

    // The helmets' forge: the first design, with the best materials chosen for it.
    const std::size_t pieces = armory().pieces.size();
    game.tap("btn_tab_3");
    game.wait("text=Helmets");
    game.sleep(0.5);
    game.tap("text=Helmets");
    game.wait("EquipmentSynthListItem/img_top/btn_craft");
    game.sleep(0.8);
    // Read before the forge's confirmation, as the chosen material is spent with the craft: 3
    // units must become 2 while the pieces grow by one.
    const int noble = units(2014);
    game.tap("EquipmentSynthListItem/img_top/btn_craft");
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.sleep(0.6);
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.wait("EquipmentCraftLoadingDialog/pnl_content");
    // The loading dialog is left to run before the armory is read, and a tap on it then closes it.
    game.sleep(3.6);
    EXPECT_EQ(armory().pieces.size(), pieces + 1);
    EXPECT_EQ(units(2014), noble - 1) << "the noble iron was the best for the iron slot";
    game.tap("EquipmentCraftLoadingDialog/pnl_content");
    game.waitGone("EquipmentCraftLoadingDialog");
}

TEST_F(BlacksmithJourneyTest, APieceIsBrokenDownFromTheBagOnceDeleteIsTyped) {
    openWindowOf(BuildingKind::BlackSmith);
    game.wait("btn_tab_3");
    game.tap("btn_tab_3");
    game.wait("text=My equipment");
    game.sleep(0.5);
    game.tap("text=My equipment");
    game.wait("BlackSmithMyEquipPanel/scr_books/BlackSmithMyEquipItem/img_color");
    game.sleep(0.5);
    const std::size_t pieces = armory().pieces.size();
    game.tap("BlackSmithMyEquipPanel/scr_books/BlackSmithMyEquipItem");
    game.wait("EquipmentDetailDialog/btn_destroy");
    game.sleep(0.6);
    game.tap("EquipmentDetailDialog/btn_destroy");
    game.wait("DiscardCityWarningDialog/img_back/btn_ok");
    game.sleep(0.6);
    game.tap("DiscardCityWarningDialog/img_back/btn_ok");
    game.sleep(0.5);
    // The first confirmation comes with the field still empty, and must neither remove the piece
    // nor close the warning, whose field is filled next.
    EXPECT_EQ(armory().pieces.size(), pieces) << "not without the word";
    game.fill("DiscardCityWarningDialog/img_back/img_edit_back/pnl_edit/EditText", "delete");
    game.tap("DiscardCityWarningDialog/img_back/btn_ok");
    game.sleep(1);
    EXPECT_EQ(armory().pieces.size(), pieces - 1);
    game.waitGone("EquipmentDetailDialog");
}

TEST_F(BlacksmithJourneyTest, AHeroPutsOnThePieceThatCompletesThreeOfASuitAndItsSlotsLightUp) {
    openWindowOf(BuildingKind::Office);
    game.wait("ManageHeroPanel/ManageHeroItem");
    game.tap("text=Rowan(Lv.24)");
    game.wait("ManageHeroDetailPanel/panel_hero_info/pnl_equip_4/img_valid_icon");
    game.sleep(0.8);
    // The hero's page stays open beneath the armor and detail dialogs, so this one pointer serves
    // to read its slots and hero up to the end of the test.
    const auto* page = ViewController::getInstance().getDialog<ManageHeroDetailPanel>();
    ASSERT_NE(page, nullptr);
    // Slot 1 must be dark first, or its light after the change would prove nothing.
    EXPECT_FALSE(page->equipmentSlots().marker(1)->isVisible());
    const int affairs = page->hero().affairsArmorAdd;

    game.tap("ManageHeroDetailPanel/panel_hero_info/pnl_equip_4");
    game.wait("RecruithallArmorDialog/pnl_item/RecruithallArmorItemPanel/img_top/btn_craft");
    game.sleep(0.6);
    game.tap("RecruithallArmorDialog/pnl_item/RecruithallArmorItemPanel/img_top/btn_craft");
    game.waitGone("RecruithallArmorDialog");
    game.sleep(0.5);
    // The piece goes into slot 4, yet slot 1 lights up with it, as both belong to the suit now
    // complete. Slot 3 stays dark, so it is not simply every slot that lights.
    EXPECT_TRUE(page->equipmentSlots().marker(1)->isVisible());
    EXPECT_TRUE(page->equipmentSlots().marker(4)->isVisible());
    EXPECT_FALSE(page->equipmentSlots().marker(3)->isVisible());
    EXPECT_GT(page->hero().affairsArmorAdd + page->hero().wisdomArmorAdd, affairs) << "the piece and its suit";
    // Counted in the sandbox by the hero's hid, so the change is known to have reached the stored
    // pieces and not just the page. Three with the new one means two before it.
    const auto worn =
        std::ranges::count_if(armory().pieces, [&](const auto& piece) { return piece.hid == page->hero().hid; });
    EXPECT_EQ(worn, 3);

    // Its detail from the slot takes it off again.
    game.tap("ManageHeroDetailPanel/panel_hero_info/pnl_equip_4");
    game.wait("EquipmentDetailDialog/pnl_takeoff/btn_takeoff");
    game.sleep(0.6);
    game.tap("EquipmentDetailDialog/pnl_takeoff/btn_takeoff");
    game.waitGone("EquipmentDetailDialog");
    // Two pieces of the suit are left, one short of the three, so the light on slot 1 goes out
    // though its own piece was not touched.
    EXPECT_FALSE(page->equipmentSlots().marker(1)->isVisible());
}

}  // namespace
