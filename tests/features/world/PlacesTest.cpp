// The player's saved places, the search by coordinates and the overview of the world: their rules as values, and each
// dialog against replies sent through the real handlers.

#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/world/places/FavoriteDialog.h"
#include "features/world/places/FavoriteEditDialog.h"
#include "features/world/places/MapSprite.h"
#include "features/world/places/PlaceRules.h"
#include "features/world/places/WorldMapDialog.h"
#include "features/world/places/WorldSearchDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace place_rules;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// ---- The rules

TEST(PlaceRules, TheSearchHoldsEachCoordinateToTheMap) {
    // Coordinates run from 1 to 500 and stay text. Empty input counts as too small and becomes 1,
    // so the field never hands on a blank.
    const std::pair<const char*, const char*> cases[] = {{"0", "1"},     {"", "1"},  {"-4", "1"},    {"999", "500"},
                                                         {"501", "500"}, {"1", "1"}, {"500", "500"}, {"250", "250"}};
    for (const auto& [typed, kept] : cases) EXPECT_EQ(restrainCoordinate(typed), kept) << '"' << typed << '"';
}

TEST(PlaceRules, TheFirstTabAddsTheOtherOwnCitiesAndTheOthersFilterByLabel) {
    const std::vector<MemMyCityFavour> cities{{.cid = 204'200, .name = "Highgarth"},
                                              {.cid = 90'080, .name = "Lowmoor"}};
    std::vector<MemWildFavour> favourites;
    // Ids follow the order of insertion, from 1, so the two enemies (label 3) get ids 2 and 4.
    // Their cids are equal, which is why the checks below go by id.
    for (const int label : {1, 3, 2, 3, 1}) {
        favourites.push_back({.id = static_cast<int>(favourites.size()) + 1, .cid = 1000 + label, .favourType = label});
    }
    // The last argument is the current city. Highgarth has that id and drops out, leaving Lowmoor
    // beside all five favourites.
    const FavoriteRows all = rowsOfTab(FavoriteTabIndex::All, cities, favourites, 204'200);
    ASSERT_EQ(all.cities.size(), 1u) << "the current city is left out";
    EXPECT_EQ(all.cities[0].name, "Lowmoor");
    EXPECT_EQ(all.favourites.size(), 5u);
    // A label tab lists no own cities, since they carry no label, and keeps the favourites in
    // their given order.
    const FavoriteRows enemies = rowsOfTab(FavoriteTabIndex::Enemy, cities, favourites, 204'200);
    EXPECT_THAT(enemies.cities, IsEmpty());
    ASSERT_EQ(enemies.favourites.size(), 2u);
    EXPECT_EQ(enemies.favourites[0].id, 2);
    EXPECT_EQ(enemies.favourites[1].id, 4);
    // Labels count from 1 and these tabs from 0, so label 3 is tab 2. Label 0 would fall to -1 and
    // is held at 0.
    EXPECT_EQ(labelTab(3), 2);
    EXPECT_EQ(labelTab(0), 0) << "an unmarked place opens on the first label";
}

TEST(PlaceRules, TheOverviewsPictureAndItsTouches) {
    // 500 tiles over 1000 points make two points a tile. The picture's y grows upward while rows
    // grow downward, so (7, 480) lies at x = 14 and y = 1000 - 960 = 40.
    constexpr Size kPicture{1000, 1000};
    EXPECT_THAT(pictureOfTile(TilePosition{250, 250}.tileId(), kPicture), IsNear({500, 500}));
    EXPECT_THAT(pictureOfTile(TilePosition{7, 480}.tileId(), kPicture), IsNear({14, 40}));
    // A 660 by 660 panel at (30, 432) fits the picture at 0.66: a tap at (360, 762) lies on the world's middle.
    constexpr float kFitted = 660.0f / 1000;
    // The panel's corner is taken off first and the scale divided out after: 330 / 0.66 = 500 on
    // the picture, which is 250 in the world. The other order would scale the corner too.
    EXPECT_THAT(worldOfPicture(Vec2{360 - 30, 762 - 432} / kFitted, kPicture), IsNear({250, 250}, 0.01f));
    // Fractions are cut, not rounded: column 250.6 gives 250 and row 249.9 gives 249.
    EXPECT_EQ(tileOfWorld({250.6f, 249.9f}), 249'250);
    EXPECT_EQ(tileOfWorld({-3, 600}), (TilePosition{1, 500}.tileId())) << "held to the map";

    constexpr Size kPanel{660, 660};
    // An offset may run from panel minus picture up to zero, here from -340 to 0 on each axis by
    // itself: 40 is pulled back to 0 while -20 stays. When picture and panel are the same size the
    // range shrinks to 0 alone.
    EXPECT_THAT(clampOffset({40, -20}, kPanel, {1000, 1000}), IsNear({0, -20})) << "the left edge stays in";
    EXPECT_THAT(clampOffset({-500, -500}, kPanel, {1000, 1000}), IsNear({-340, -340})) << "the right edge stays in";
    EXPECT_THAT(clampOffset({-5, 5}, kPanel, {660, 660}), IsNear({0, 0})) << "the fitted picture does not move";

    // The second tap must come in less than 300 milliseconds. The distance is held on each axis,
    // not along the straight line: (48, 40) is about 62 points away and passes, while 49.5 along x
    // alone fails.
    EXPECT_TRUE(isDoubleTap(299, {100, 100}, {148, 60}));
    EXPECT_FALSE(isDoubleTap(300, {100, 100}, {100, 100}));
    EXPECT_FALSE(isDoubleTap(100, {100, 100}, {149.5f, 100}));
    // A pan begins at 10 points on one axis. The move (9, -9) is nearly 13 points long and still
    // counts as a tap.
    EXPECT_TRUE(isPan({0, 0}, {10, 0}));
    EXPECT_FALSE(isPan({0, 0}, {9, -9}));
}

TEST(PlaceRules, TheLayersAreKeptAsSixDigitsAndTheProvincesAreTheLandsRegions) {
    EXPECT_EQ(layersOfSetting("1,1,1,0,1,1"), (std::vector<bool>{true, true, true, false, true, true}));
    // A setting without exactly six values gives an empty list rather than a partly filled one, so
    // a reader has to expect no layers at all.
    EXPECT_THAT(layersOfSetting("1,0,1"), IsEmpty());
    EXPECT_EQ(settingOfLayers({true, false, false, true, false, true}), "1,0,0,1,0,1");
    EXPECT_EQ(provincesWithArt().size(), 77u);
    EXPECT_TRUE(hasProvinceArt(25'025));
    EXPECT_FALSE(hasProvinceArt(25'075)) << "(75, 25) is sea";
    EXPECT_FALSE(hasProvinceArt(250'250)) << "not a region's middle";
    // A province is named by the tile in its middle and placed by the same rule as other tiles:
    // (25, 25) gives x = 50 and y = 1000 - 50 = 950.
    EXPECT_THAT(provincePosition(25'025), IsNear({50, 950}));
}

// ---- The dialogs

class PlacesTest : public HandlerTest {
protected:
    // Keeps the tile of each move and each choice, so a test can tell the two events apart and see
    // their number and order.
    PlacesTest() {
        listener.listen<LogicTriggerEvent::WorldMovedToTile>([this](int tile) { moved.push_back(tile); });
        listener.listen<LogicTriggerEvent::FavoriteTargetChosen>([this](int tile) { chosen.push_back(tile); });
    }

    // The label travels as text in "comments", from "1" to "3". Roma, Wyndhold and Camp share type
    // 0, so their rows can differ only through the other fields.
    static constexpr const char* kList = R"({"maxCount": 30,
        "cityList": [{"cid": %CURRENT%, "name": "Highgarth", "cityType": 0, "level": 20},
                     {"cid": 90080, "name": "Lowmoor", "cityType": 0, "level": 7}],
        "favourList": [
          {"id": 11, "uid": 895, "cid": 250250, "name": "Roma", "comments": "1", "type": 0, "level": 10, "cityType": 4},
          {"id": 12, "uid": 0, "cid": 208200, "name": "Iron hills", "comments": "3", "type": 5, "level": 6},
          {"id": 13, "uid": 1200, "cid": 248262, "name": "Wyndhold", "comments": "2", "type": 0, "level": 14},
          {"id": 14, "uid": 894, "cid": 187212, "name": "Camp", "comments": "3", "type": 0, "level": 4},
          {"id": 15, "uid": 0, "cid": 204203, "name": "Wood", "comments": "1", "type": 3, "level": 2}]})";

    // Opens the dialog and answers its request, with the player's real current city put in for the
    // marker so that the dialog can leave it out. The marker must stay in kList, since replace
    // throws when find has no match.
    FavoriteDialog* openFavorites(bool chooseMode) {
        auto* dialog = openDialog<FavoriteDialog>(chooseMode);
        std::string body = kList;
        body.replace(body.find("%CURRENT%"), 9, std::to_string(writableCity().getCurrentCityId()));
        receive("World/getFavouritesList", body);
        // Lets the dialog finish opening before a test taps its rows.
        advance(0.6f);
        return dialog;
    }

    // Rows count the other own cities first and the favourites after them. With kList row 0 is
    // Lowmoor, 1 Roma, 2 Iron hills, 3 Wyndhold, 4 Camp and 5 Wood.
    static Widget* row(FavoriteDialog& dialog, int index) {
        return dialog.find<RecyclingListView>("panel_content/list_favorite")->getCreatedWidgetAt(index);
    }

    std::vector<int> moved;
    std::vector<int> chosen;
};

TEST_F(PlacesTest, TheSearchJumpsToTheTypedTileHeldToTheMap) {
    auto* dialog = openDialog<WorldSearchDialog>(250, 250);
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    // Nothing is typed here: the coordinates given to the dialog are already in its fields and are
    // searched as they stand.
    tapOn(dialog, "btn_search");
    advance(0.6f);
    EXPECT_THAT(moved, ElementsAre(250'250));
    EXPECT_EQ(view().getDialog<WorldSearchDialog>(), nullptr);

    dialog = openDialog<WorldSearchDialog>(1, 1);
    advance(0.6f);
    const auto input = [&](std::string_view place) {
        // The input is the last child of its panel, added after what the layout holds.
        return dynamic_cast<EditText*>(dialog->find<Widget>(place)->children().back().get());
    };
    EditText* x = input("panel_location_x");
    EditText* y = input("panel_location_y");
    ASSERT_TRUE(x && y);
    // Each call stands for the whole text of the field, so the corrected value of one does not run
    // into the next.
    x->onTyped("999");
    EXPECT_EQ(x->getStringValue(), "500");
    x->onTyped("0");
    EXPECT_EQ(x->getStringValue(), "1");
    x->onTyped("7");
    y->onTyped("480");
    tapOn(dialog, "btn_search");
    // The list still holds the first jump. Column 7 and row 480 make 480007.
    EXPECT_THAT(moved, ElementsAre(250'250, 480'007));
}

TEST_F(PlacesTest, TheFavouritesCountTheirOwnAndFilterByLabel) {
    FavoriteDialog* dialog = openFavorites(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "imageview_percent_bg/text_percent"), "5/30") << "own cities are not counted";
    // Highgarth is the current city and is left out, so Lowmoor is the one own city shown.
    ASSERT_EQ(dialog->shownRows().cities.size(), 1u);
    EXPECT_EQ(dialog->shownRows().favourites.size(), 5u);
    Widget* city = row(*dialog, 0);
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(city->find<Widget>("label_my_city")->isEnabled());
    // An own city is not a saved place, so its row offers no deletion.
    EXPECT_FALSE(city->find<Widget>("btn_delete")->isEnabled());
    Widget* roma = row(*dialog, 1);
    EXPECT_EQ(text(*roma, "text_name"), "Roma");
    EXPECT_FALSE(roma->find<Widget>("text_level")->isEnabled()) << "a city shows no level";
    EXPECT_EQ(text(*roma, "text_location"), "(250, 250)");
    // Camp has type 0 like Roma, so the type alone does not decide whether a level is shown.
    EXPECT_TRUE(row(*dialog, 4)->find<Widget>("text_level")->isEnabled()) << "the barbarians' camp does";

    // The fourth tab is label 3, the enemies. Rows 12 and 14 remain in the order of the reply.
    tapOn(dialog, "pnl_tabs/btn_tab_4");
    EXPECT_THAT(dialog->shownRows().cities, IsEmpty());
    ASSERT_EQ(dialog->shownRows().favourites.size(), 2u);
    EXPECT_EQ(dialog->shownRows().favourites[0].name, "Iron hills");
    EXPECT_EQ(dialog->shownRows().favourites[1].name, "Camp");
}

TEST_F(PlacesTest, ARowMovesTheMapInNormalModeAndOnlyItsButtonChoosesInChooseMode) {
    FavoriteDialog* dialog = openFavorites(false);
    tapOn(row(*dialog, 1));
    advance(0.6f);
    EXPECT_THAT(moved, ElementsAre(250'250));
    // In normal mode a tap on a row sends both events: the map moves and whoever waits for a
    // target gets the tile too.
    EXPECT_THAT(chosen, ElementsAre(250'250));
    EXPECT_EQ(view().getDialog<FavoriteDialog>(), nullptr);

    moved.clear();
    chosen.clear();
    dialog = openFavorites(true);
    Widget* roma = row(*dialog, 1);
    // In choose mode the row of a favourite is dead to touch, so that a stray tap cannot pick it,
    // and its button sends the choice without moving the map.
    EXPECT_FALSE(roma->isTouchEnabled());
    EXPECT_FALSE(roma->find<Widget>("btn_rename")->isEnabled());
    tapOn(roma, "btn_select");
    advance(0.6f);
    EXPECT_THAT(moved, IsEmpty());
    EXPECT_THAT(chosen, ElementsAre(250'250));
    EXPECT_EQ(view().getDialog<FavoriteDialog>(), nullptr);

    chosen.clear();
    dialog = openFavorites(true);
    tapOn(row(*dialog, 0));
    EXPECT_THAT(moved, ElementsAre(90'080)) << "an own city is picked by its row in either mode";
    EXPECT_THAT(chosen, ElementsAre(90'080));
}

// Deletes by the favourite's id, not by its place in the list or its tile, and then asks for the
// whole list again instead of removing the row by itself.
TEST_F(PlacesTest, DeletingAFavouriteReloadsTheList) {
    FavoriteDialog* dialog = openFavorites(false);
    forget();
    tapOn(row(*dialog, 2), "btn_delete");
    EXPECT_THAT(requests, ElementsAre("World/deleteFavourites"));
    EXPECT_EQ(lastRequest["favourId"].asInt(), 12);
    // The empty lists of this reply are not the new state: the dialog still sends for the
    // favourites afterwards.
    receive("World/deleteFavourites", R"({"cityList": [], "favourList": []})");
    EXPECT_THAT(toasts(), ElementsAre(tr("world_favorite_delete_successfully")));
    EXPECT_THAT(requests, ElementsAre("World/deleteFavourites", "World/getFavouritesList"));
}

TEST_F(PlacesTest, AddingKeepsTheCitysNameAndLabelAndOpensTheFavourites) {
    // The grid names its city by ownercid and the record beside it brings the name, so the dialog
    // can propose "Wyndhold" without asking the server.
    const MemWorldGridInfo grid{
        .wid = TilePosition{262, 248}.gridId(), .type = TileKind::City, .ownercid = 248'262, .level = 1};
    const MemWorldCityInfo city{.cid = 248'262, .cityName = "Wyndhold", .uid = 1200};
    auto* dialog = openDialog<FavoriteEditDialog>(grid, &city);
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    EXPECT_EQ(dialog->favourite().name, "Wyndhold");
    EXPECT_EQ(text(*dialog, "text_location"), "(262, 248)");
    tapOn(dialog, "imageview_labels_bg/btn_label_enemy");
    // Requests sent while the dialog opened are dropped, so that the next check sees the save
    // alone.
    forget();
    tapOn(dialog, "btn_save");
    EXPECT_THAT(requests, ElementsAre("World/addFavourites"));
    EXPECT_EQ(lastRequest["targetCid"].asInt(), 248'262);
    EXPECT_EQ(lastRequest["name"].asString(), "Wyndhold");
    EXPECT_EQ(lastRequest["comments"].asString(), "3");

    // A reply with "ret" and "msg" is a refusal. The dialog stays open with its name and label,
    // and the same button can send them again.
    receive("World/addFavourites", R"({"ret": 105, "msg": "No more places can be kept."})");
    EXPECT_EQ(view().getDialog<FavoriteEditDialog>(), dialog) << "a refusal keeps what was typed";
    tapOn(dialog, "btn_save");
    receive("World/addFavourites", R"({"favour": {"id": 31, "cid": 248262, "name": "Wyndhold", "comments": "3"}})");
    // Contains leaves room for a message from the refusal before it.
    EXPECT_THAT(toasts(), testing::Contains(tr("world_favorite_add_successfully")));
    EXPECT_NE(view().getDialog<FavoriteDialog>(), nullptr);
    // The favourites opened after the save ask for their list afresh, so the new place comes from
    // the server.
    EXPECT_EQ(requests.back(), "World/getFavouritesList");
}

// An existing favourite is addressed by its id, where a new one is sent by its tile. The label
// goes along as text even when nothing was touched.
TEST_F(PlacesTest, RenamingSendsTheNameAndLabelEvenUnchanged) {
    const MemWildFavour favourite{
        .id = 12, .cid = 208'200, .name = "Iron hills", .type = TileKind::IronPeak, .favourType = 2};
    auto* dialog = openDialog<FavoriteEditDialog>(favourite);
    advance(0.6f);
    forget();
    tapOn(dialog, "btn_save");
    EXPECT_THAT(requests, ElementsAre("World/setFavouritesName"));
    EXPECT_EQ(lastRequest["favourId"].asInt(), 12);
    EXPECT_EQ(lastRequest["name"].asString(), "Iron hills");
    EXPECT_EQ(lastRequest["comments"].asString(), "2");
    receive("World/setFavouritesName", R"({"favour": {"id": 12}})");
    EXPECT_THAT(toasts(), ElementsAre(tr("world_favorite_change_successfully")));
}

// ---- The overview

constexpr const char* kOverview = R"({"myCityList": [204200],
    "capitalCityList": [
      {"cid": 250250, "uid": 895, "cityName": "Roma", "userName": "", "unionId": 0, "unionRelation": 0},
      {"cid": 150150, "uid": 896, "cityName": "Corvenshire", "userName": "Keeper", "unionRelation": 2},
      {"cid": 350150, "uid": 897, "cityName": "Elsbyshire", "userName": "Brand", "unionId": 12, "unionRelation": 2,
       "unionFlag": 305040712}]})";
// The tags are one string: a count, then pairs of province id and tag. 25025 comes last with an
// empty tag. 275325 is listed as an enemy's but has no picture, which lets the tests check that
// such ids are skipped.
constexpr const char* kPowers = R"({"myUnionPositionList": "204200,210205", "npcPowerList": "25025",
    "myUnionPowerList": "225175", "noramlUnionPowerList": "", "friendUnionPowerList": "",
    "enemyUnionPowerList": "275275,275325", "cid2UnionTag": "3,275275,RVN,225175,TWR,25025,"})";

class OverviewTest : public PlacesTest {
protected:
    // Opens the overview and answers both of its requests, as the capitals come in one reply and
    // the powers in the other. A test that sets the stored layers must do so before this call.
    WorldMapDialog* openOverview() {
        auto* dialog = openDialog<WorldMapDialog>(204, 200, 204, 200);
        receive("World/getWorldMapOverview", kOverview);
        receive("World/getUnionPowers", kPowers);
        advance(0.6f);
        return dialog;
    }
};

TEST_F(OverviewTest, TheProvincesFollowTheirLayersWithTheirTags) {
    // The fourth value is the NPC layer and the sixth the enemies', which are switches 3 and 5
    // counted from 0.
    Settings::kPowerMapLayers.set("1,1,1,0,1,1");
    WorldMapDialog* dialog = openOverview();
    ASSERT_NE(dialog, nullptr);
    const PowerMapSprite& powers = dialog->map().powers();
    const PowerSprite* enemy = powers.province(275'275);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->isVisible());
    EXPECT_EQ(enemy->color(), (Color3{223, 29, 29}));
    ASSERT_NE(powers.tagLabel(275'275), nullptr);
    EXPECT_EQ(powers.tagLabel(275'275)->text(), "RVN");
    EXPECT_EQ(powers.province(275'325), nullptr) << "a province without a picture is skipped";
    EXPECT_FALSE(powers.province(25'025)->isVisible()) << "the NPC layer starts off";
    EXPECT_EQ(powers.tagLabel(25'025), nullptr);
    EXPECT_EQ(powers.pinCount(), 2u);

    // The province's node outlives its layer and is only hidden, so the pointer taken above can
    // still be asked. Its tag is removed and has to be looked up again each time.
    tapOn(&dialog->layerSwitch(5));
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_EQ(powers.tagLabel(275'275), nullptr) << "its tag goes with it";
    tapOn(&dialog->layerSwitch(3));
    EXPECT_TRUE(powers.province(25'025)->isVisible());
    EXPECT_EQ(powers.tagLabel(25'025), nullptr) << "an empty tag gets no label";

    dialog->instantHideDialog();
    advance(0.1f);
    // Switch 3 was turned on and switch 5 off, so 1,1,1,0,1,1 has become 1,1,1,1,1,0.
    EXPECT_EQ(Settings::kPowerMapLayers.get(), "1,1,1,1,1,0");
}

// Three values give no layers, and the map then starts with all six off. The provinces are still
// built, but hidden.
TEST_F(OverviewTest, AStoredSettingOfThreeLayersIsIgnored) {
    Settings::kPowerMapLayers.set("1,0,1");
    WorldMapDialog* dialog = openOverview();
    for (int layer = 0; layer < 6; ++layer) {
        EXPECT_FALSE(dialog->map().powers().isOn(static_cast<PowerMapSprite::Layer>(layer))) << layer;
    }
    EXPECT_FALSE(dialog->map().powers().province(275'275)->isVisible());
}

TEST_F(OverviewTest, OnlyAPlayersCapitalIsLabelledWithItsOwner) {
    WorldMapDialog* dialog = openOverview();
    std::vector<std::string> owners;
    // The names are direct children of the picture, so one level is enough to search. Roma comes
    // without a user and Corvenshire with a user but no unionId; neither gets a label.
    for (const auto& node : dialog->map().picture().children()) {
        if (const auto* label = dynamic_cast<const Label*>(node.get())) owners.push_back(label->text());
    }
    EXPECT_THAT(owners, ElementsAre("Brand"));
    // A capital without a label still has its entry and marker.
    EXPECT_EQ(dialog->map().capitals().size(), 3u);
}

TEST_F(OverviewTest, ATapJumpsThereAPanDoesNotAndADoubleTapZooms) {
    // With all layers off no province lies under the finger, so a tap means the bare tile.
    Settings::kPowerMapLayers.set("0,0,0,0,0,0");
    WorldMapDialog* dialog = openOverview();
    MapSprite& map = dialog->map();
    // Taken from the map as laid out, so the points below are offsets within its 660 point panel.
    const Vec2 origin = map.convertToWorldSpace({0, 0});
    const Vec2 middle = origin + Vec2{330, 330};
    drag(middle, middle + Vec2{10, 0});
    advance(0.3f);
    EXPECT_THAT(moved, IsEmpty()) << "a pan of 10 points";

    tap(middle);
    // 0.1 seconds is well inside the 300 milliseconds of a double tap, and (20, 20) inside its
    // reach. The first tap must not have jumped yet, so a single tap is held until that time is
    // over.
    advance(0.1f);
    tap(middle + Vec2{20, 20});
    advance(0.3f);
    EXPECT_THAT(moved, IsEmpty()) << "a double tap only zooms";
    EXPECT_FLOAT_EQ(map.picture().scaleX(), 1);

    // Keeps the next tap from being paired with the last one.
    advance(0.5f);
    tap(origin + Vec2{100, 600});
    // Covers both the wait for a second tap and the closing of the dialog.
    advance(0.8f);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(view().getDialog<WorldMapDialog>(), nullptr) << "the overview closes after its jump";
}

// ---- Figures, places and requests, each as its dialog sets them

bool awaited() {
    return ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown();
}

// Looks through the direct children of the holder and takes the first input. Null means that the
// holder or its input is missing, so callers check before they use it.
EditText* inputIn(Widget& dialog, std::string_view place) {
    Widget* holder = dialog.find<Widget>(place);
    if (!holder) return nullptr;
    for (const auto& node : holder->children()) {
        if (auto* input = dynamic_cast<EditText*>(node.get())) return input;
    }
    return nullptr;
}

TEST_F(PlacesTest, TheListIsAwaitedAndEachKindOfRowPlacesItsLinesAtItsOwnHeights) {
    forget();
    auto* dialog = openDialog<FavoriteDialog>(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("World/getFavouritesList"));
    // No reply has been given yet, unlike in openFavorites, so the mask must still be up.
    EXPECT_TRUE(awaited());
    dialog->instantHideDialog();
    advance(0.1f);

    dialog = openFavorites(false);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int row;
        const char* name;
        float nameY;
        float locationY;
        const char* level;  // null: hidden
    };
    // A row with a level has three lines and spreads them, with the name at 126 and the place at
    // 42. A row without one draws the two closer, and an own city's name stands 2 points lower
    // than another city's.
    const Case cases[] = {{0, "Lowmoor", 102, 62, nullptr},
                          {1, "Roma", 104, 62, nullptr},
                          {2, "Iron hills", 126, 42, "Lv. 6"},
                          {4, "Camp", 126, 42, "Lv. 4"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Widget* line = row(*dialog, one.row);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(text(*line, "text_name"), one.name);
        EXPECT_FLOAT_EQ(line->find<Widget>("text_name")->position().y, one.nameY);
        EXPECT_FLOAT_EQ(line->find<Widget>("text_location")->position().y, one.locationY);
        if (one.level) {
            EXPECT_TRUE(line->find<Widget>("text_level")->isEnabled());
            EXPECT_EQ(text(*line, "text_level"), one.level);
        } else {
            EXPECT_FALSE(line->find<Widget>("text_level")->isEnabled());
        }
    }
    // The id 208200 is row 208 and column 200, and the text puts the column first.
    EXPECT_EQ(text(*row(*dialog, 2), "text_location"), "(200, 208)");

    forget();
    tapOn(row(*dialog, 2), "btn_delete");
    EXPECT_TRUE(awaited()) << "the deletion is awaited";
}

TEST_F(PlacesTest, TheInputsOfTheSearchAndOfANameTakeWhatTheirFieldsHold) {
    auto* search = openDialog<WorldSearchDialog>(250, 7);
    ASSERT_NE(search, nullptr);
    for (const char* place : {"panel_location_x", "panel_location_y"}) {
        EditText* input = inputIn(*search, place);
        ASSERT_NE(input, nullptr) << place;
        // Three characters are just enough for the largest coordinate, 500.
        EXPECT_EQ(input->editStyle().maxLength, 3);
        EXPECT_EQ(input->editStyle().filter, 2);
        EXPECT_EQ(input->editStyle().option, 1);
        EXPECT_EQ(input->editStyle().fontSize, 22);
    }
    EXPECT_EQ(inputIn(*search, "panel_location_x")->getStringValue(), "250");
    EXPECT_EQ(inputIn(*search, "panel_location_y")->getStringValue(), "7");
    search->instantHideDialog();

    const MemWildFavour favourite{.id = 12, .cid = 208'200, .name = "Iron hills", .favourType = 2};
    auto* edit = openDialog<FavoriteEditDialog>(favourite);
    ASSERT_NE(edit, nullptr);
    advance(0.6f);
    EditText* name = inputIn(*edit, "panel_input_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->editStyle().maxLength, 20);
    EXPECT_EQ(name->editStyle().filter, 0);
    EXPECT_EQ(name->editStyle().option, 1);
    EXPECT_EQ(name->editStyle().fontSize, 20);
    EXPECT_FALSE(name->editStyle().multiLine);
    // The ornaments keep 10 points from either end of the caption's text.
    const auto* caption = edit->find<Label>("imageview_labels_bg/label_choose");
    ASSERT_NE(caption, nullptr);
    // The caption is placed by its middle, so half the width of its text reaches either end. The
    // width is measured, because it changes with the language.
    const float half = caption->textSize().width / 2;
    EXPECT_FLOAT_EQ(edit->find<Widget>("imageview_labels_bg/omg_left")->position().x,
                    caption->position().x - half - 10);
    EXPECT_FLOAT_EQ(edit->find<Widget>("imageview_labels_bg/img_right")->position().x,
                    caption->position().x + half + 10);

    forget();
    tapOn(edit, "btn_save");
    EXPECT_TRUE(awaited());
}

TEST_F(OverviewTest, TheOverviewIsAwaitedAndATapAtAPointJumpsToItsTile) {
    Settings::kPowerMapLayers.set("0,0,0,0,0,0");
    forget();
    auto* dialog = openDialog<WorldMapDialog>(204, 200, 204, 200);
    ASSERT_NE(dialog, nullptr);
    // The order of the two requests is left open.
    EXPECT_THAT(requests, testing::UnorderedElementsAre("World/getWorldMapOverview", "World/getUnionPowers"));
    EXPECT_TRUE(awaited());
    receive("World/getWorldMapOverview", kOverview);
    receive("World/getUnionPowers", kPowers);
    advance(0.6f);
    MapSprite& map = dialog->map();
    // The marker uses the picture's own points: column 204 gives 408, row 200 gives 1000 - 400 =
    // 600. The scale of 0.66 does not enter, since it belongs to the picture.
    EXPECT_THAT(map.viewMarkerPosition(), IsNear({408, 600})) << "where the world map stands";
    EXPECT_THAT(map.convertToWorldSpace({0, 0}), IsNear({30, 432}));
    EXPECT_FLOAT_EQ(map.picture().scaleX(), 0.66f);

    // The tap lies (100, 100) inside the panel. Divided by 0.66 that is 151.5 on the picture, so
    // column 75.7 and row 500 - 75.7 = 424.2, both cut to whole tiles.
    tap(Vec2{130, 532});
    // Longer than the 300 milliseconds in which a second tap could still come.
    advance(0.5f);
    EXPECT_THAT(moved, ElementsAre(424'075)) << "(75.7, 424.2) of the world";
}

TEST_F(OverviewTest, APlayersCapitalNamesItsOwnerInItsRelationsColourOverABackground) {
    WorldMapDialog* dialog = openOverview();
    ASSERT_NE(dialog, nullptr);
    const Label* owner = nullptr;
    for (const auto& node : dialog->map().picture().children()) {
        if (const auto* label = dynamic_cast<const Label*>(node.get()); label && label->text() == "Brand")
            owner = label;
    }
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->color(), (Color3{255, 0, 0})) << "an enemy's";
    EXPECT_FLOAT_EQ(owner->fontSize(), 25);
    // Capitals keep the order of the reply, so index 2 is Elsbyshire at row 350 and column 150.
    const MapSprite::CityInfo& capital = dialog->map().capitals().at(2);
    EXPECT_THAT(capital.at, IsNear({300, 300})) << "(150, 350) of the world";
    const float markerHeight = capital.marker->contentSize().height;
    const Size name = owner->textSize();
    // The name stands above the marker: half the marker and half the name's height bring the two
    // edge to edge, then 13 points are taken back so that they overlap.
    EXPECT_THAT(owner->position(), IsNear({300 + 15, 300 + markerHeight / 2 + name.height / 2 - 13}));
    bool background = false;
    for (const auto& node : dialog->map().picture().children()) {
        // Only children before the name count, since a background added after it would be drawn
        // over the text. It is known by sharing the name's position, and is 12 points wider and 6
        // higher.
        if (node.get() == owner) break;
        if (dynamic_cast<const ImageView*>(node.get()) && node->position() == owner->position())
            background = node->contentSize() == Size{name.width + 12, name.height + 6};
    }
    EXPECT_TRUE(background) << "the name's background, a little larger, below it";

    // The alliance's flag, two and a half names high, stands left of the name with its top a name's height above it.
    const UnionFlagNode* flag = nullptr;
    for (const auto& node : dialog->map().picture().children()) {
        if (const auto* found = dynamic_cast<const UnionFlagNode*>(node.get())) flag = found;
    }
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->parts(), UnionFlagParts::of(305040712));
    const Size size = UnionFlagNode::kSize;
    const float scale = name.height * 2.5f / size.height;
    EXPECT_FLOAT_EQ(flag->scale(), scale);
    // The position is the flag's lower left corner, so its scaled width and height are taken off
    // the right and top edges.
    EXPECT_THAT(flag->position(), IsNear({300 + 8 - name.width / 2 - size.width * scale,
                                          owner->position().y + name.height - size.height * scale}));
}

TEST_F(OverviewTest, PinsProvincesAndTheFarLandsStandWhereTheirTilesAre) {
    Settings::kPowerMapLayers.set("1,1,1,0,1,1");
    WorldMapDialog* dialog = openOverview();
    ASSERT_NE(dialog, nullptr);
    const PowerMapSprite& powers = dialog->map().powers();
    // Walks the whole tree under the powers with a stack of its own, so nodes at any depth are
    // found.
    std::vector<const Node*> all{&powers};
    std::vector<const Node*> nodes;
    while (!all.empty()) {
        const Node* node = all.back();
        all.pop_back();
        nodes.push_back(node);
        for (const auto& child : node->children()) all.push_back(child.get());
    }
    // Compares positions within each node's own parent and leaves out the root. The callers want
    // exactly one match, so a pin drawn twice fails as well.
    const auto at = [&](Vec2 place) {
        std::vector<const Node*> found;
        for (const Node* node : nodes) {
            if (node != &powers && std::abs(node->position().x - place.x) < 0.01f &&
                std::abs(node->position().y - place.y) < 0.01f)
                found.push_back(node);
        }
        return found;
    };
    // Row 204 and column 200 give x = 400 and y = 1000 - 408 = 592; the next pin is row 210 and
    // column 205, at 410 and 580.
    EXPECT_EQ(at({400, 592}).size(), 1u) << "the pin of 204200";
    EXPECT_EQ(at({410, 580}).size(), 1u) << "the pin of 210205";
    const PowerSprite* npc = powers.province(25'025);
    ASSERT_NE(npc, nullptr);
    EXPECT_FLOAT_EQ(npc->scaleX(), 2);
    // These two pieces of land have no province id, so they are found by place alone. They are
    // grey, doubled in size like the provinces, and shown or hidden with the NPC layer.
    for (const Vec2 place : {Vec2{160, 938}, Vec2{868, 56}}) {
        const auto found = at(place);
        ASSERT_EQ(found.size(), 1u) << place.x;
        EXPECT_EQ(found[0]->color(), (Color3{106, 106, 106}));
        EXPECT_FALSE(found[0]->isVisible()) << "with the NPC layer off";
        EXPECT_FLOAT_EQ(found[0]->scaleX(), 2);
    }
    const Label* tag = powers.tagLabel(275'275);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->position(), powers.province(275'275)->position());
    EXPECT_FLOAT_EQ(tag->fontSize(), 18);
    EXPECT_EQ(tag->color(), (Color3{255, 255, 255}));
}

TEST_F(OverviewTest, ASecondDoubleTapReturnsToTheFittedView) {
    Settings::kPowerMapLayers.set("0,0,0,0,0,0");
    WorldMapDialog* dialog = openOverview();
    MapSprite& map = dialog->map();
    const Vec2 middle = map.convertToWorldSpace({0, 0}) + Vec2{200, 200};
    tap(middle);
    advance(0.1f);
    tap(middle);
    advance(0.3f);
    ASSERT_FLOAT_EQ(map.picture().scaleX(), 1);
    EXPECT_NE(map.picture().position(), (Vec2{0, 0})) << "zoomed about the tap";
    // Without this pause the third tap could pair with the second and the zoom would turn back too
    // early.
    advance(0.5f);
    tap(middle);
    advance(0.1f);
    tap(middle);
    advance(0.3f);
    EXPECT_FLOAT_EQ(map.picture().scaleX(), 0.66f);
    // Fitted means both the scale and the offset are back, as a leftover offset would show the
    // small picture out of its panel.
    EXPECT_EQ(map.picture().position(), (Vec2{0, 0}));
    EXPECT_THAT(moved, IsEmpty());
}

TEST_F(OverviewTest, AHeldProvinceFlashesUnderTheFingerAndTheMapWaitsForItsOverview) {
    Settings::kPowerMapLayers.set("1,1,1,1,1,1");
    // The same alliance as Elsbyshire's in kOverview. Belonging to it outweighs the relation 2 in
    // that reply, which otherwise colours the name red.
    writableAlliance().unionInfo.id = 12;
    auto* dialog = openDialog<WorldMapDialog>(204, 200, 204, 200);
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    MapSprite& map = dialog->map();
    const Vec2 origin = map.convertToWorldSpace({0, 0});
    // Touches are ignored while the replies are out. The half second would have been enough for a
    // single tap to jump.
    tap(origin + Vec2{100, 100});
    advance(0.5f);
    EXPECT_THAT(moved, IsEmpty()) << "no touch before the overview";

    receive("World/getWorldMapOverview", kOverview);
    receive("World/getUnionPowers", kPowers);
    advance(0.1f);
    // The own alliance's capital is named in its colour.
    const Label* owner = nullptr;
    for (const auto& node : map.picture().children()) {
        if (const auto* label = dynamic_cast<const Label*>(node.get()); label && label->text() == "Brand")
            owner = label;
    }
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->color(), (Color3{30, 231, 255}));

    const PowerMapSprite& powers = map.powers();
    const PowerSprite* province = powers.province(225'175);
    ASSERT_NE(province, nullptr);
    ASSERT_TRUE(province->isVisible());
    // The middle of the picture is turned into a screen point, and the check below makes sure that
    // this point hits the province before the touch relies on it.
    const Vec2 at =
        province->convertToWorldSpace({province->contentSize().width / 2, province->contentSize().height / 2});
    ASSERT_EQ(powers.getTouchedPowerCityId(at), 225'175);
    touchDown(at);
    // The fading shows after a step, while the release restores full opacity at once.
    step();
    EXPECT_EQ(province->opacity(), 64) << "held";
    touchUp(at);
    EXPECT_EQ(province->opacity(), 255);
    // The jump goes to the province's middle tile, (175, 225), whatever point of it was touched,
    // and waits out the time of a second tap first.
    advance(0.4f);
    EXPECT_THAT(moved, ElementsAre(225'175)) << "the province's own id";
}

// Without a city's record the name falls back to that of the tile's kind, for a city just as for a
// field. The tile comes from the grid's wid, turned back into row 480 and column 7, and a new
// place starts with label 1.
TEST_F(PlacesTest, AFieldIsProposedUnderItsKindsNameAndACityWithoutItsRecordToo) {
    const MemWorldGridInfo forest{.wid = TilePosition{7, 480}.gridId(), .type = TileKind::Forest, .level = 3};
    auto* dialog = openDialog<FavoriteEditDialog>(forest, nullptr);
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    EXPECT_EQ(dialog->favourite().name, StringUtil::getTileTypeString(TileKind::Forest));
    EXPECT_EQ(dialog->favourite().cid, 480'007);
    EXPECT_EQ(dialog->favourite().favourType, 1);
    EXPECT_EQ(text(*dialog, "text_location"), "(7, 480)");
    dialog->instantHideDialog();
    advance(0.1f);

    const MemWorldGridInfo city{.wid = TilePosition{7, 480}.gridId(), .type = TileKind::City, .level = 3};
    dialog = openDialog<FavoriteEditDialog>(city, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->favourite().name, StringUtil::getTileTypeString(TileKind::City));
}

TEST_F(PlacesTest, TheFavouritesSayTheyAreEmptyOnlyOnceTheListHasCome) {
    auto* dialog = openDialog<FavoriteDialog>(false);
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->find<RecyclingListView>("panel_content/list_favorite");
    ASSERT_NE(list, nullptr);
    // An empty list before the reply is only unknown, so the panel must not yet claim that there
    // are no favourites.
    EXPECT_FALSE(list->isEmptyPanelEnabled());
    receive("World/getFavouritesList", R"({"maxCount": 30, "cityList": [], "favourList": []})");
    EXPECT_TRUE(list->isEmptyPanelEnabled());
    // The second figure is the maxCount of the reply, shown even when nothing is kept.
    EXPECT_EQ(text(*dialog, "imageview_percent_bg/text_percent"), "0/30");
}

}  // namespace
