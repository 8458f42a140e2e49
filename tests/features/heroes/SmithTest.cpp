/*
 * Checks the smith's rules as plain functions, then the dialogs and panels built on them. Two
 * groups call the rule and suit functions directly; the remaining tests open a widget on the
 * fixture, feed it server answers as JSON through receive(), move the clock with advance(), tap by
 * node path, and read back widgets, requests and events. The order inside a test matters: a panel
 * asks first and fills on the answer, and later steps reuse the state that earlier ones left.
 * Material stock lives in a singleton shared by the tests, so the fixture empties it on
 * construction.
 */
#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/EquipmentSuit.h"
#include "data/EquipmentSynthStuffDataManager.h"
#include "data/EquipmentUtil.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/smith/CellGrid.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/smith/Forge.h"
#include "features/heroes/smith/Materials.h"
#include "features/heroes/smith/SmithRules.h"
#include "features/heroes/smith/Suits.h"
#include "features/heroes/stable/HorseDetail.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds one entry of a stuffList answer as JSON text. The colour travels in the field "type", and
// tab 0 is the normal tab while 1 is the special one. Doubled braces are fmt's escape for literal
// ones.
std::string stuff(int cfgId, int count, int colour, int group, int tab = 0) {
    return fmt::format(R"({{"cfgId": {}, "count": {}, "name": "M{}", "type": {}, "group": {}, "tab": {}}})", cfgId,
                       count, cfgId, colour, group, tab);
}

/// A piece of suit 2 in `colour`, whose suit gives +7 affairs at three pieces and +11 command at five, of that colour.
std::string piece(int aid, int part, int colour, std::int64_t hid, int group = 2) {
    // The id packs group, colour and part as decimal digits: group 2, colour 4, part 1 gives 241.
    // The suit tests rely on this layout, so a part above 9 would spill into the colour digit.
    const int cfgId = group * 100 + colour * 10 + part;
    std::string names;
    // The five suit members share the piece's group and colour and differ in the last digit, so
    // 241 lists 241 to 245. The comma goes before every entry but the first, to keep the array
    // valid JSON.
    for (int each = 1; each <= 5; ++each)
        names += fmt::format(R"({}{{"cfgId": {}, "name": "P{}"}})", each > 1 ? "," : "",
                             group * 100 + colour * 10 + each, each);
    // Attributes are "kind,value" pairs: "2,3" is 3 affairs and "1,11" is 11 command. The first
    // two effects take the piece's own colour; the third is fixed to colour 1, so that for other
    // colours it serves as an effect that must not be counted.
    return fmt::format(
        R"({{"aid": {}, "cfgId": {}, "name": "Piece{}", "part": {}, "type": {}, "hid": {}, "attribute": "2,3",
             "suitName": "Lion", "suitArmorNameList": [{}],
             "suitEffectList": [{{"trigCount": 3, "type": {}, "attribute": "2,7"}},
                                {{"trigCount": 5, "type": {}, "attribute": "1,11"}},
                                {{"trigCount": 3, "type": 1, "attribute": "4,100"}}]}})",
        aid, cfgId, aid, part, colour, hid, names, colour, colour);
}

// Goes through the JSON reader instead of filling the struct by hand, so that the rule tests work
// on records read the same way as the lists that the panels receive.
MemUserArmorInfo pieceRecord(int aid, int part, int colour, std::int64_t hid, int group = 2) {
    return json::read<MemUserArmorInfo>(*json::parse(piece(aid, part, colour, hid, group)));
}

class SmithTest : public HandlerTest {
protected:
    // The manager is a singleton that outlives a test. Without this reset, materials left by one
    // test would count as stock in the next and change which ones a row picks.
    SmithTest() { EquipmentSynthStuffDataManager::getInstance().setData({}); }

    // Throws with the path in the message, so a renamed or missing node ends the test by name
    // instead of through a null dereference. The reference is valid only as long as the widget
    // tree under root keeps that node.
    static Widget& at(Widget& root, std::string_view path) {
        Widget* found = root.childByPath(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
};

TEST(SmithRulesTest, GridsKeepWholeRowsAndCombiningAndForgingSpeakTheirTexts) {
    // Pairs of materials and expected cells. The samples fit (materials / 5 + 2) * 5 in whole
    // numbers with a floor of 20: 14 gives (2 + 2) * 5 = 20, 15 gives 25 and 23 gives 30. The step
    // therefore comes at a full row, not one after it.
    constexpr std::pair<int, int> kStuffCells[] = {{0, 20}, {14, 20}, {15, 25}, {19, 25}, {23, 30}};
    for (const auto& [materials, cells] : kStuffCells)
        EXPECT_EQ(smithRules::stuffCellsFor(materials), cells) << materials;
    // Triples of pieces, cells present now and cells expected, for four columns and at least 20
    // cells. 21 pieces need six rows, so 24 cells; 3 pieces bring a grid of 24 back to 20, which
    // shows that the grid shrinks as well as grows.
    constexpr std::tuple<int, int, int> kBagCells[] = {
        {0, 20, 20}, {20, 20, 20}, {21, 20, 24}, {3, 24, 20}, {30, 20, 32}};
    for (const auto& [pieces, now, cells] : kBagCells)
        EXPECT_EQ(cellGrid::cellsFor(pieces, now, 4, 20), cells) << pieces;

    // Combining takes four units of one material and a colour below 5. The two refusals break one
    // condition each: enough units but the last colour, then a low colour but three units.
    EXPECT_TRUE(smithRules::canCombine({.count = 4, .type = 4}));
    EXPECT_FALSE(smithRules::canCombine({.count = 4, .type = 5}));
    EXPECT_FALSE(smithRules::canCombine({.count = 3, .type = 2}));
    // Going up a colour raises both the id and the type by one, which works because the last digit
    // of a material's id follows its colour. At colour 5 the id must stay put, or it would run out
    // of its group.
    const MemStuff next = smithRules::combineTarget({.cfgId = 2013, .type = 3});
    EXPECT_EQ(next.cfgId, 2014);
    EXPECT_EQ(next.type, 4);
    EXPECT_EQ(smithRules::combineTarget({.cfgId = 2015, .type = 5}).cfgId, 2015) << "orange stays itself";

    // The text is a flat list of id and count, one pair per slot with count 1. An id of 0 is still
    // written, as "0,1", so this function does not filter empty slots; a caller that wants them
    // left out has to do so beforehand.
    EXPECT_EQ(smithRules::forgeStuffIds({2011, 0, 2023}), "2011,1,0,1,2023,1");
    // Reads the same flat format back. An odd number of fields leaves an id without a count, and
    // the whole text is then refused with an empty result instead of returning the pairs read so
    // far.
    EXPECT_THAT(*smithRules::spentPairs("2011,1,2023,2"), ElementsAre(std::pair{2011, 1}, std::pair{2023, 2}));
    EXPECT_FALSE(smithRules::spentPairs("2011,1,2023"));
    EXPECT_EQ(smithRules::chanceText(0.375f), "37.50%");

    // Two of three units are chosen already: one is left to offer; two of two leave none.
    const auto left = smithRules::freeMaterials(
        {{.cfgId = 1, .count = 3, .type = 2}, {.cfgId = 2, .count = 2, .type = 4}}, {1, 1, 2, 2});
    // An assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].cfgId, 1);
    EXPECT_EQ(left[0].count, 1);

    // The arguments are the row's height on the screen and the bubble's own height. The dialog
    // test below uses the same sum: 900 + 75 - 300 is not negative, so the arrow points down,
    // while 100 + 75 - 300 is -125 and flips the bubble, which then stands at 100 + 200 = 300.
    EXPECT_TRUE(smithRules::bubbleAt(900, 300).arrowDown) << "room above the row";
    const smithRules::Bubble below = smithRules::bubbleAt(100, 300);
    EXPECT_FALSE(below.arrowDown);
    EXPECT_EQ(below.y, 300);
    EXPECT_EQ(below.buyY, 125);

    // The arguments are a goods id and the number owned. Goods that are not sold are still listed
    // once some are owned, so being listed and being sold are two separate questions; the shop
    // test further down depends on both.
    EXPECT_TRUE(smithRules::listsStuffGoods(50050, 0));
    EXPECT_FALSE(smithRules::listsStuffGoods(50150, 0));
    EXPECT_TRUE(smithRules::listsStuffGoods(50150, 2));
    EXPECT_FALSE(smithRules::sellsStuffGoods(50150));
}

// Runs three, five and two worn pieces through wornBy, findSuit and wornAdds in turn. wornBy picks
// one hero's pieces by slot, and the other two work on that selection alone, so a piece on another
// hero can never complete a suit.
TEST(EquipmentSuitTest, ThreePiecesOfASuitLightTheirPartsAndAddTheSuitsPoints) {
    const std::vector<MemUserArmorInfo> three = {pieceRecord(1, 1, 4, 9), pieceRecord(2, 2, 4, 9),
                                                 pieceRecord(3, 4, 4, 9)};
    const equipment::WornPieces worn = equipment::wornBy(three, 9);
    const equipment::SuitFound suit = equipment::findSuit(worn);
    EXPECT_THAT(suit.parts, ElementsAre(1, 2, 4));
    EXPECT_EQ(suit.color, 4);
    // Each piece gives 3 affairs, the suit's three pieces 7 more; the effect of another colour counts for nothing.
    EXPECT_EQ(equipment::wornAdds(worn), (equipment::ArmorAdds{0, 16, 0, 0}));

    std::vector<MemUserArmorInfo> five = three;
    five.push_back(pieceRecord(4, 3, 4, 9));
    five.push_back(pieceRecord(5, 5, 4, 9));
    // Five pieces reach both thresholds, and the effects add up instead of the higher replacing
    // the lower: 5 * 3 + 7 = 22 affairs, plus 11 command.
    EXPECT_EQ(equipment::wornAdds(equipment::wornBy(five, 9)), (equipment::ArmorAdds{11, 22, 0, 0}));

    // The third piece belongs to hero 8, so hero 9 wears two. That is below the first threshold,
    // which leaves the pieces' own points, 2 * 3 = 6, and an empty list of parts.
    const std::vector<MemUserArmorInfo> two = {pieceRecord(1, 1, 4, 9), pieceRecord(2, 2, 4, 9),
                                               pieceRecord(3, 4, 4, 8)};
    EXPECT_TRUE(equipment::findSuit(equipment::wornBy(two, 9)).parts.empty());
    EXPECT_EQ(equipment::wornAdds(equipment::wornBy(two, 9)), (equipment::ArmorAdds{0, 6, 0, 0}));

    // A part that no slot has is passed over, and a free piece is nobody's.
    MemUserArmorInfo stray = pieceRecord(7, 3, 4, 9);
    // The part is changed after reading, so the id still ends in 3 while the field says 9. The
    // piece must be dropped by its part field, with no slot filled from the id.
    stray.part = 9;
    EXPECT_EQ(equipment::wornBy({stray, pieceRecord(8, 2, 4, 0)}, 9), equipment::WornPieces{});
    // These read the digits of an id: the last one is the part, everything above the last two is
    // the group, and the white template has the tens digit set to 1. For 2543 that gives part 3,
    // group 25 and template 2513.
    EXPECT_EQ(equipment::whiteTemplateOf(2543), 2513);
    EXPECT_EQ(equipment::partOf(2513), 3);
    EXPECT_EQ(equipment::groupOf(2513), 25);
}

// Follows one forge row from automatic choice to payment. The row draws on the shared stock, so
// the weights and the materials must be in the manager before prepareShow runs.
TEST_F(SmithTest, AForgeRowPicksTheBestFreeMaterialsReckonsTheOddsAndSpendsWhatTheForgeTook) {
    auto& cache = EquipmentSynthStuffDataManager::getInstance();
    MemArmorSynthPropParam weights;
    // Equal weights make the odds easy to check by hand: whatever colours are within reach share
    // evenly, so three get 33.33% each and four get 25.00%.
    weights.values = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    cache.setArmotSynthProp(weights);
    // Group 1 has two units of colour 3 and one of colour 2. A row that picks the best free unit
    // for two slots must take 2013 twice, and must count the units already placed to know that
    // there is no third.
    cache.setData({{.cfgId = 2013, .count = 2, .type = 3, .group = 1},
                   {.cfgId = 2012, .count = 1, .type = 2, .group = 1},
                   {.cfgId = 2023, .count = 1, .type = 3, .group = 2}});
    // The needs are deliberately out of order: group 2, the special 100001, then group 1 twice.
    // The slots come out as 100001, 1, 1, 2, and the indices used below refer to that order, not
    // to the one in the JSON.
    const auto design = json::read<MemArmorInfo>(*json::parse(R"({"cfgId": 311, "name": "Helm", "part": 1, "type": 1,
        "needStuffList": [{"stuffGroup": 2, "stuffCount": 1, "name": "Hide"}, {"stuffGroup": 100001, "stuffCount": 2,
        "name": "Star"}, {"stuffGroup": 1, "stuffCount": 1, "name": "Iron"}, {"stuffGroup": 1, "stuffCount": 1,
        "name": "Iron"}]})"));
    auto* row = addWidget<EquipmentSynthListItem>();
    row->prepareShow(0, design, {design});

    ASSERT_EQ(row->slots().size(), 4u);
    EXPECT_EQ(row->slots()[0]->getStuffGroup(), 100001) << "the special material takes the first slot";
    // The special slot shows the amount needed, its stuffCount of 2, and not the material's name.
    EXPECT_EQ(text(*row->slots()[0], "lbl_name"), "2");
    EXPECT_EQ(row->slots()[1]->getStuffInfo().cfgId, 2013);
    EXPECT_EQ(row->slots()[2]->getStuffInfo().cfgId, 2013) << "two blue units for the two iron slots";
    EXPECT_EQ(row->slots()[3]->getStuffInfo().cfgId, 2023);
    EXPECT_FALSE(row->lacksStuff()) << "the special slot is never the player's to fill";
    EXPECT_FALSE(shown(*row, "pnl_need/lbl_lack"));
    EXPECT_THAT(row->chances(), ElementsAre("0.00%", "0.00%", "33.33%", "33.33%", "33.33%"));
    // Three pairs for four slots: the special material is left out of what the row sends, and two
    // units of one id are written as two pairs of 1 rather than one pair of 2.
    EXPECT_EQ(row->gatherStuffData(), "2013,1,2013,1,2023,1");

    // The event carries the design's id, the slot's index and the chosen material. The lowest
    // colour among the materials falls from 3 to 2, so a fourth colour comes within reach and the
    // odds go from thirds to quarters; slot 2 keeps its unit of 2013.
    trigger<LogicTriggerEvent::CraftStuffChosen>(311, 1, 2012);
    EXPECT_EQ(row->slots()[1]->getStuffInfo().cfgId, 2012);
    EXPECT_THAT(row->chances(), ElementsAre("0.00%", "25.00%", "25.00%", "25.00%", "25.00%"));
    // Every slot filled: new materials change nothing that the player chose.
    trigger<LogicTriggerEvent::StuffGoodsChanged>();
    EXPECT_EQ(row->slots()[1]->getStuffInfo().cfgId, 2012);

    // Forging asks for confirmation first; the request leaves after the warning dialog's own
    // button is tapped.
    tapOn(row, "img_top/btn_craft");
    advance(0.6f);
    tapOn(ViewController::getInstance().getDialog<CommonWarningDialog>(), "img_back/btn_ok");
    EXPECT_EQ(lastRequest["stuffIds"].asString(), "2012,1,2013,1,2023,1");
    EXPECT_EQ(lastRequest["armorId"].asInt(), 311);
    // The answer names other materials than the request did, leaving out 2012. The stock must
    // follow the answer: 2013 goes from 2 to 1, and 2023 goes from 1 to nothing, at which point
    // its entry disappears and the lookup returns null.
    receive("Armor/synthArmor", R"({"armor": {"cfgId": 331, "name": "Helm", "type": 3}, "stuffIds": "2013,1,2023,1"})");
    EXPECT_EQ(cache.getStuffsByCfgId(2013)->count, 1);
    EXPECT_EQ(cache.getStuffsByCfgId(2023), nullptr) << "the last unit spent";
    EXPECT_NE(ViewController::getInstance().getDialog<EquipmentCraftLoadingDialog>(), nullptr);
}

// Fills one row three times, with two, six and then one attribute. Using the same widget
// throughout is the point: a row that grew must find its way back to the laid-out height when it
// is filled again.
TEST_F(SmithTest, AForgeRowMakesRoomForMoreAttributesThanItsWellHoldsAndShrinksForFewer) {
    const auto design = [](std::string_view attributes) {
        return json::read<MemArmorInfo>(*json::parse(fmt::format(
            R"({{"cfgId": 351, "name": "Helm", "part": 1, "type": 5, "attribute": "{}", "soldiers": "1,2,3"}})",
            attributes)));
    };
    auto* row = addWidget<EquipmentSynthListItem>();
    // Takes the last child of pnl_attr as the last attribute, so it depends on the row adding its
    // lines after the well and nothing after them. The well's position is its middle, hence half
    // its height to reach the bottom edge.
    const auto bottomOfLastAttribute = [&] {
        const Widget& well = at(*row, "pnl_attr/img_attr_back");
        const Node& last = *at(*row, "pnl_attr").children().back();
        const auto wellBottom = well.position().y - well.size().height / 2;
        return std::pair{last.position().y, wellBottom};
    };
    row->prepareShow(0, design("1,5,2,3"), {design("1,5,2,3")});
    // The height with two attributes serves as the baseline. The final check expects the same
    // height for a single attribute, so this is the least height and not one fitted to the lines.
    const float laidOut = row->size().height;
    // Four lines of attributes and three soldiers' lines of each of two more.
    const MemArmorInfo tall = design("1,5,2,3,3,4,4,6,5,10,6,12");
    row->prepareShow(0, tall, {tall});
    EXPECT_GT(row->size().height, laidOut);
    const auto [lastY, wellBottom] = bottomOfLastAttribute();
    EXPECT_GE(lastY, wellBottom) << "the last attribute lies inside the well";
    EXPECT_FLOAT_EQ(at(*row, "img_border").size().height - row->size().height, 0) << "the frame follows the row";

    row->prepareShow(0, design("1,5"), {design("1,5")});
    EXPECT_FLOAT_EQ(row->size().height, laidOut);
}

// Walks the combining dialog through an early colour choice, a refusal, a success and a purchase.
// The counts run by colour from 1 to 5, and the stock left by each step is the starting point of
// the next.
TEST_F(SmithTest, CombiningWaitsForTheColoursIdsAndLiftsItsBlockerWhateverTheAnswer) {
    const std::vector<MemStuff> owned = {{.cfgId = 2014, .count = 9, .type = 4, .group = 1},
                                         {.cfgId = 2012, .count = 2, .type = 2, .group = 1}};
    // The target is colour 5, so the sources are colour 4. Nine units are owned but four slots
    // exist, which is why four sources show.
    auto* combining = openDialog<BlackSmithSynthStuffDialog>(MemStuff{.cfgId = 2015, .type = 5, .group = 1}, owned);
    EXPECT_THAT(combining->counts(), ElementsAre(0, 2, 0, 9, 0));
    EXPECT_EQ(combining->sourcesShown(), 4);
    // The ids of the other colours arrive with groupList, so a choice made before that has nothing
    // to point at and must leave the target alone.
    combining->chooseColor(3);
    EXPECT_EQ(combining->target().type, 5) << "no colour is known before the answer";
    receive("Armor/getStuffUpgradeInfo", R"({"groupList": [2011, 2012, 2013, 2014, 2015]})");

    advance(0.6f);
    tapOn(combining, "btn_combine");
    EXPECT_TRUE(shown(*combining, "pnl_click"));
    // A non-zero ret stands for a refusal. The blocker that covers the dialog during the request
    // has to go here too, or the player could not try again; the stock stays as it was.
    receive("Armor/synthStuff", R"({"ret": 104, "msg": "Not enough."})");
    EXPECT_FALSE(shown(*combining, "pnl_click")) << "a refusal lifts the blocker";
    EXPECT_THAT(combining->counts(), ElementsAre(0, 2, 0, 9, 0));

    tapOn(combining, "btn_combine");
    // Without a body the answer counts as a success. Four units of colour 4 become one of colour
    // 5: 9 - 4 = 5 and 0 + 1 = 1. The counts are read after 1.6 seconds have run.
    receive("Armor/synthStuff");
    advance(1.6f);
    EXPECT_THAT(combining->counts(), ElementsAre(0, 2, 0, 5, 1));
    EXPECT_FALSE(shown(*combining, "pnl_click"));

    combining->chooseColor(3);
    EXPECT_EQ(combining->target().cfgId, 2013);
    EXPECT_EQ(combining->sourcesShown(), 2) << "two greens for the two first slots";
    // Takes the bought material into the open dialog without reopening it. The two sources shown
    // become four, enough to fill the slots.
    combining->buyStuffRefresh({{.cfgId = 2012, .count = 4}});
    EXPECT_EQ(combining->sourcesShown(), 4);
}

TEST_F(SmithTest, TheMaterialsTabLeavesOutTheSpecialOneAndMarksWhatCombines) {
    auto* tab = addWidget<BlackSmithStuffPanel>();
    tab->prepareShow(0);
    // Five kinds of entry in one list: the special 100001, which no cell may show; 2014, which can
    // combine; 2015, which has four units but the last colour; 2061 on the special tab; and 20
    // fillers. That leaves 2 + 20 = 22 for the normal tab, and (22 / 5 + 2) * 5 = 30 cells.
    std::string list = stuff(100001, 3, 1, 100001) + "," + stuff(2014, 4, 4, 1) + "," + stuff(2015, 4, 5, 1) + "," +
                       stuff(2061, 2, 1, 6, 1);
    for (int i = 0; i < 20; ++i) list += "," + stuff(3000 + i, 1, 1, 7);
    receive("Armor/getArmorStuffList", fmt::format(R"({{"stuffList": [{}]}})", list));
    EXPECT_EQ(tab->cells().size(), 30u) << "22 materials of the normal tab";
    EXPECT_EQ(tab->cells()[0]->stuff().cfgId, 2014);
    EXPECT_TRUE(shown(*tab->cells()[0], "img_upgrade"));
    EXPECT_FALSE(shown(*tab->cells()[1], "img_upgrade")) << "orange combines no further";
    // Switching tabs fills from the list already received, with no further answer. One material
    // still gets the least grid of 20 cells, and those behind it are emptied, so their id reads 0
    // rather than that of a material from the other tab.
    tapOn(tab, "pnl_tab/btn_special");
    EXPECT_EQ(tab->cells().size(), 20u);
    EXPECT_EQ(tab->cells()[0]->stuff().cfgId, 2061);
    EXPECT_EQ(tab->cells()[1]->stuff().cfgId, 0);
}

// The grid hides cells outside the view, so their visibility has to be worked out again after a
// scroll and after a change of tab. The test computes the overlap on its own and compares it with
// every cell.
TEST_F(SmithTest, OnlyTheMaterialsCellsThatOverlapTheViewAreShownWhereverTheGridScrolls) {
    auto* tab = addWidget<BlackSmithStuffPanel>();
    tab->prepareShow(0);
    std::string list = stuff(2061, 2, 1, 6, 1);
    for (int i = 0; i < 100; ++i) list += "," + stuff(3000 + i, 1, 1, 7);
    receive("Armor/getArmorStuffList", fmt::format(R"({{"stuffList": [{}]}})", list));
    auto* scroll = tab->find<ScrollView>("pnl_item");
    ASSERT_NE(scroll, nullptr);
    // Runs one short step first, so that the panel can react to the new offset. The pointer passed
    // in has to live only for the call, which is why the c_str() of a temporary string is enough
    // below.
    const auto expectInView = [&](const char* where) {
        advance(0.02f);
        const float offset = scroll->innerOffset().y;
        int inView = 0;
        for (std::size_t i = 0; i < tab->cells().size(); ++i) {
            const Widget& cell = *tab->cells()[i];
            // Cell positions are relative to the scrolled content, so adding the content's offset
            // gives the bottom edge within the view. A cell that just touches an edge counts as
            // overlapping; the panel must use the same inclusive bounds.
            const float y = offset + cell.position().y;
            const bool overlaps = y <= scroll->size().height && y + cell.size().height >= 0;
            EXPECT_EQ(cell.isVisible(), overlaps) << where << ", cell " << i;
            inView += overlaps;
        }
        // Without this, a grid scrolled to where no cell lies would pass, since every hidden cell
        // would match.
        EXPECT_GT(inView, 0) << where;
    };
    // Goes down, then back up by way of an uneven position, so cells must be shown again as well
    // as hidden.
    for (const float percent : {0.f, 50.f, 100.f, 37.f, 0.f}) {
        scroll->jumpToPercentVertical(percent);
        expectInView(fmt::format("at {}%", percent).c_str());
    }
    // Starts the tab change from the bottom of a long grid. The special tab holds a single
    // material and a much shorter content, so an offset or visibility carried over from the long
    // grid would leave the wrong cells showing.
    scroll->jumpToPercentVertical(100);
    advance(0.02f);
    tapOn(tab, "pnl_tab/btn_special");
    expectInView("the special tab, from the bottom of the normal one");
    tapOn(tab, "pnl_tab/btn_normal");
    scroll->jumpToPercentVertical(60);
    expectInView("back on the normal tab");
}

// The bag opens on part 5. It sorts by colour, highest first, and rounds its cells up to rows of
// four: 22 pieces of that part give 24 cells, and the single helmet gives the least grid of 20.
TEST_F(SmithTest, TheBagShowsAPartsPiecesBestFirstAndForgetsAPieceTakenOffItsHero) {
    auto* bag = addWidget<BlackSmithMyEquipPanel>();
    bag->prepareShow(0);
    // Piece 3 has the highest colour but is a helmet, so the first weapon cell must skip it and
    // show piece 2, which hero 3 wears.
    std::string list = piece(1, 5, 2, 0) + "," + piece(2, 5, 4, 3) + "," + piece(3, 1, 5, 0);
    for (int i = 0; i < 20; ++i) list += "," + piece(10 + i, 5, 1, 0);
    receive("Armor/getUserArmorList", fmt::format(R"({{"armorList": [{}]}})", list));
    EXPECT_EQ(bag->cells().size(), 24u) << "22 weapons";
    EXPECT_EQ(bag->cells()[0]->getArmorInfo().aid, 2) << "purple before green";
    EXPECT_TRUE(shown(*bag->cells()[0], "img_equip"));
    tapOn(bag, "pnl_tab/btn_type_1");
    EXPECT_EQ(bag->cells().size(), 20u);

    tapOn(bag, "pnl_tab/btn_type_5");
    // ElementsAre compares the whole list of requests, so the earlier ones have to be dropped
    // before the step under test.
    forget();
    tapOn(bag->cells()[0]);
    auto* detail = ViewController::getInstance().getDialog<EquipmentDetailDialog>();
    ASSERT_NE(detail, nullptr);
    advance(0.6f);
    tapOn(detail, "pnl_takeoff/btn_takeoff");
    EXPECT_THAT(requests, ElementsAre("Armor/takeOff"));
    receive("Armor/takeOff", R"({"aid": 2, "hid": 3})");
    EXPECT_FALSE(shown(*bag->cells()[0], "img_equip"));

    // Breaking down removes the piece from the bag itself, so the next best one, the green piece
    // 1, moves into the first cell. Taking off, just above, changed the mark and left the piece in
    // place.
    trigger<LogicTriggerEvent::EquipmentBrokenDown>(2);
    EXPECT_EQ(bag->cells()[0]->getArmorInfo().aid, 1);
}

// Takes the hero page from two worn pieces to a complete set of three and back. The hero's totals
// and the slot markers are worked out again on each change: 2 * 3 = 6 affairs at first, then 3 * 3
// + 7 = 16.
TEST_F(SmithTest, TheHeroPageFillsItsSlotsLightsASuitAndPutsOnAPiece) {
    const MemHero hero = json::read<MemHero>(*json::parse(R"({"hid": 9, "name": "Rowan", "cid": 120034, "level": 3})"));
    auto* page = openDialog<ManageHeroDetailPanel>(hero);
    record<LogicTriggerEvent::HeroEquipmentChanged>();
    receive("Buffer/getHeroBuffer", R"({"heroOtherInfo": {"largessCdTime": 0}})");
    // Pieces 1 and 2 are worn, 3 is free, and the last record claims part 9, for which there is no
    // slot. It must be ignored, without disturbing the others or the total of 6.
    receive("Armor/getUserArmorList",
            fmt::format(R"({{"armorList": [{}, {}, {}, {}]}})", piece(1, 1, 4, 9), piece(2, 2, 4, 9), piece(3, 4, 4, 0),
                        R"({"aid": 4, "cfgId": 249, "part": 9, "type": 4, "hid": 9})"));
    // Held by reference across the following answers, so the page has to update its slots in place
    // instead of replacing the object.
    const HeroEquipmentSlots& slots = page->equipmentSlots();
    EXPECT_NE(slots.pieceAt(1), nullptr);
    EXPECT_EQ(slots.pieceAt(4), nullptr);
    EXPECT_FALSE(slots.marker(1)->isVisible()) << "two pieces make no suit";
    EXPECT_TRUE(shown(*page, "panel_hero_info/pnl_equip_4/img_valid_icon")) << "a free accessory waits";
    EXPECT_FALSE(shown(*page, "panel_hero_info/pnl_equip_3/img_valid_icon"));
    EXPECT_EQ(page->hero().affairsArmorAdd, 6);
    EXPECT_THAT(events, Are<LogicTriggerEvent::HeroEquipmentChanged>());

    advance(0.6f);
    tapOn(page, "panel_hero_info/pnl_equip_4");
    auto* choice = ViewController::getInstance().getDialog<RecruithallArmorDialog>();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->candidates().size(), 1u);
    forget();
    // The argument is the piece's id, not its part. The third suit piece takes effect when the
    // answer arrives, which lights slots 1, 2 and 4 and leaves slot 3 dark.
    choice->putOnArmor(3);
    EXPECT_THAT(requests, ElementsAre("Armor/putOn"));
    receive("Armor/putOn", R"({"aid": 3, "hid": 9})");
    EXPECT_NE(slots.pieceAt(4), nullptr);
    EXPECT_TRUE(slots.marker(4)->isVisible());
    // Colour 4 plays this clip; the test with five orange pieces expects a different one for
    // colour 5.
    EXPECT_EQ(slots.marker(4)->clip(), "animation");
    ASSERT_EQ(slots.marker(4)->sparks().size(), 2u);
    EXPECT_GT(slots.marker(4)->sparks()[0]->particleCount(), 0u) << "the sparks run round a lit slot";
    EXPECT_FALSE(slots.marker(3)->isVisible());
    EXPECT_EQ(page->hero().affairsArmorAdd, 16);

    forget();
    // The arguments are the piece and the hero wearing it. Losing one of three pieces breaks the
    // suit, so the marker of slot 2 goes out although its piece is still on.
    page->takeOffArmor(1, 9);
    receive("Armor/takeOff", R"({"aid": 1, "hid": 9})");
    EXPECT_EQ(slots.pieceAt(1), nullptr);
    EXPECT_FALSE(slots.marker(2)->isVisible());
    // Another hero's piece asks for that hero instead.
    forget();
    page->takeOffArmor(3, 5);
    receive("Armor/takeOff", R"({"aid": 3, "hid": 5})");
    EXPECT_THAT(requests, ElementsAre("Armor/takeOff", "Office/getHeroDetail"));
}

// Part 6 is the horse, and horses have a card of their own. Both ways in are covered, a worn
// piece's slot and a row in the choice dialog, and each time the other dialog must stay closed.
TEST_F(SmithTest, TheHorseSlotAndAHorsesRowOpenTheHorsesCardAndOtherSlotsThePiecesDetail) {
    const MemHero hero = json::read<MemHero>(*json::parse(R"({"hid": 9, "name": "Rowan", "cid": 120034, "level": 3})"));
    auto* page = openDialog<ManageHeroDetailPanel>(hero);
    receive("Buffer/getHeroBuffer", R"({"heroOtherInfo": {"largessCdTime": 0}})");
    receive("Armor/getUserArmorList",
            fmt::format(R"({{"armorList": [{}, {}, {}]}})", piece(1, 1, 4, 9),
                        R"({"aid": 6, "cfgId": 336, "name": "Dun", "part": 6, "type": 3, "hid": 9})",
                        R"({"aid": 7, "cfgId": 346, "name": "Bay", "part": 6, "type": 4, "hid": 0})"));
    advance(0.6f);
    ViewController& view = ViewController::getInstance();
    struct Case {
        const char* slot;
        bool horse;
    };
    // Each case checks both dialogs, so opening the two together would fail. The dialog is hidden
    // again before the next slot is tapped, or it would still be found there.
    for (const auto& [slot, horse] :
         {Case{"panel_hero_info/pnl_equip_6", true}, Case{"panel_hero_info/pnl_equip_1", false}}) {
        tapOn(page, slot);
        advance(0.6f);
        EXPECT_EQ(view.getDialog<StableHorseDetailDialog>() != nullptr, horse) << slot;
        EXPECT_EQ(view.getDialog<EquipmentDetailDialog>() != nullptr, !horse) << slot;
        view.hideDialog(horse ? DialogType::StableHorseDetailDialog : DialogType::EquipmentDetailDialog);
        advance(0.6f);
    }
    // The choice of a horse for an empty slot: a horse's row opens its card too.
    auto* choice = openDialog<RecruithallArmorDialog>(
        EquipmentPartType::Horse,
        std::vector{pieceRecord(1, 1, 4, 9), json::read<MemUserArmorInfo>(*json::parse(
                                                 R"({"aid": 7, "cfgId": 346, "name": "Bay", "part": 6, "type": 4})"))},
        9, 0);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->candidates().size(), 1u) << "only horses";
    advance(0.6f);
    // One candidate and two rows, because the dialog adds a closing row after the pieces.
    ASSERT_EQ(choice->rows().size(), 2u);
    tapOn(choice->rows()[0], "img_top/pnl_icon/btn_detail");
    advance(0.6f);
    auto* opened = view.getDialog<StableHorseDetailDialog>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->horse().aid, 7);
    EXPECT_EQ(view.getDialog<EquipmentDetailDialog>(), nullptr);
}

// Covers a row that grows after being laid out: its contents must keep their distance from the
// top, and the row below must move with it, both when growing and when refilled with a short text.
TEST_F(SmithTest, APieceRowGrowsWithALongDescriptionKeepingItsNameAtTheTopAndShrinksWhenFilledAgain) {
    const auto record = [](std::string_view attributes) {
        return json::read<MemUserArmorInfo>(*json::parse(fmt::format(
            R"({{"aid": 3, "cfgId": 241, "name": "Helm", "part": 1, "type": 4, "attribute": "{}", "soldiers": "1,2,3"}})",
            attributes)));
    };
    auto* choice = openDialog<RecruithallArmorDialog>(EquipmentPartType::Helmet,
                                                      std::vector{record("1,5,2,3,3,4,4,6,5,10,6,12")}, 9, 0);
    ASSERT_NE(choice, nullptr);
    advance(0.6f);
    ASSERT_EQ(choice->rows().size(), 2u);
    RecruithallArmorItemPanel& row = *choice->rows()[0];
    // Children of img_top are placed from its middle, so a position alone shifts as the box grows.
    // Half the height minus the position gives the distance from the top edge, which can be
    // compared between two heights.
    const auto fromTop = [&](std::string_view path) {
        const Widget& top = at(row, "img_top");
        const Widget& widget = at(row, path);
        return top.size().height / 2 - widget.position().y;
    };
    const float tall = row.size().height;
    EXPECT_GT(tall, 236) << "ten lines need more than the row's box";
    // The inner box follows the row at a fixed 8 less, so the two must be resized together.
    EXPECT_FLOAT_EQ(at(row, "img_top").size().height, tall - 8);
    const float nameFromTop = fromTop("img_top/lbl_name");
    // The next row's top edge must equal this row's bottom edge exactly, with neither gap nor
    // overlap. The row is fetched anew on each call, while the first one is the reference taken
    // above.
    const auto stacked = [&] {
        const Widget& next = *choice->rows()[1];
        return next.position().y + next.size().height == row.position().y;
    };
    EXPECT_TRUE(stacked()) << "the next row starts below the grown one";

    // The new record carries the same id, 3, and the same row reference is read afterwards, so the
    // refresh has to refill that row rather than build another. 236 is the height of a plain row.
    choice->refreshOneItem(record("2,3"));
    EXPECT_FLOAT_EQ(row.size().height, 236);
    EXPECT_FLOAT_EQ(fromTop("img_top/lbl_name"), nameFromTop);
    EXPECT_TRUE(stacked());
}

TEST_F(SmithTest, TheMaterialsGridStandsInCellsOf134FromTheTopAndNeverLowerThan554) {
    struct Case {
        int materials, cells;
        float height;
    };
    // The heights are rows times 134 with a floor of 554: 20 cells make four rows, 536, which is
    // raised to 554; 25 cells make 670 and 30 make 804.
    constexpr Case kCases[] = {{0, 20, 554}, {14, 20, 554}, {15, 25, 670}, {23, 30, 804}};
    for (const Case& sample : kCases) {
        auto* tab = addWidget<BlackSmithStuffPanel>();
        forget();
        tab->prepareShow(0);
        EXPECT_THAT(requests, ElementsAre("Armor/getArmorStuffList"));
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
        // The special material is sent on top of the counted ones and must not add to the cells.
        std::string list = stuff(100001, 3, 1, 100001);
        for (int i = 0; i < sample.materials; ++i) list += "," + stuff(3000 + i, 1, 1, 7);
        receive("Armor/getArmorStuffList", fmt::format(R"({{"stuffList": [{}]}})", list));
        ASSERT_EQ(tab->cells().size(), static_cast<std::size_t>(sample.cells)) << sample.materials;
        // Our layout's view is taller than the least height, and the grid fills at least the view.
        const auto* grid = tab->find<ScrollView>("pnl_item");
        const float height = std::max(sample.height, grid->size().height);
        EXPECT_EQ(grid->innerSize(), (Size{670, height})) << sample.materials;
        // Index 7 is the third cell of the second row in a grid of five columns: two cell widths
        // across, and its bottom edge two cell heights below the top.
        EXPECT_EQ(tab->cells()[7]->position(), (Vec2{2 * 134, height - 2 * 134})) << sample.materials;
        // Takes this sample's panel out before the next one is added, so that one grid at a time
        // stands in the scene.
        tab->removeFromParent();
    }
}

TEST_F(SmithTest, TheBagLaysFourColumnsFromTheTopOverAtLeastTheViewsHeight) {
    auto* bag = addWidget<BlackSmithMyEquipPanel>();
    bag->prepareShow(0);
    EXPECT_THAT(requests, ElementsAre("Armor/getUserArmorList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    std::string list = piece(1, 5, 2, 0);
    for (int i = 0; i < 24; ++i) list += "," + piece(10 + i, 5, 1, 0);
    receive("Armor/getUserArmorList", fmt::format(R"({{"armorList": [{}]}})", list));
    ASSERT_EQ(bag->cells().size(), 28u) << "25 weapons";
    const auto* scroll = bag->find<ScrollView>("scr_books");
    const Size cell = bag->cells()[0]->size();
    // 25 pieces in four columns need seven rows, hence 28 cells. The content is as tall as those
    // rows or the view, whichever is more, so a short list still starts at the top.
    const float height = std::max(scroll->size().height, 7 * cell.height);
    EXPECT_FLOAT_EQ(scroll->innerSize().height, height);
    EXPECT_EQ(bag->cells()[6]->position(), (Vec2{2 * cell.width, height - 2 * cell.height}));
}

// Opens the bubble once with room for it and once without. Its arrow moves 115 per slot from a
// base of 34, so slot 2 has it at 2 * 115 + 34 = 264 and slot 0 at 34.
TEST_F(SmithTest, TheMaterialBubbleOpensBelowOrAboveTheRowAndPointsAtTheSlot) {
    const std::vector<MemStuff> materials{{.cfgId = 7, .count = 3, .type = 4, .group = 3},
                                          {.cfgId = 8, .count = 2, .type = 5, .group = 3}};
    // The last argument lists the units already chosen in the row. Both units of material 8 are in
    // it, so it drops out, while material 7 keeps its three.
    auto* choice = openDialog<ChooseCraftStuffDialog>(2, 1001, 3, materials, 900.0f, std::vector<int>{8, 8});
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->offered().size(), 1u) << "both units of the orange one are chosen";
    EXPECT_EQ(choice->offered()[0].count, 3);
    const Widget& bubble = at(*choice, "pnl_list");
    const float height = bubble.size().height;
    // Guards the premise: with a bubble taller than 975 the dialog would take the other placement,
    // and the numbers below would describe the wrong case.
    ASSERT_GE(900 + 75 - height, 0);
    EXPECT_FLOAT_EQ(bubble.position().y, 900 + 75 - height);
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list/img_arrow").position().y, 195);
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list/img_arrow").position().x, 2 * 115 + 34);
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list/pnl_back/pnl_empty/btn_buy").position().y, 15);
    EXPECT_FALSE(shown(*choice, "pnl_list/pnl_back/pnl_empty/lbl_no_more"));
    std::vector<EquipmentSynthChooseStuffItem*> items;
    // pnl_back also holds children that are not offers, such as pnl_empty, so the cast picks out
    // the item widgets.
    for (const auto& child : at(*choice, "pnl_list/pnl_back").children()) {
        if (auto* item = dynamic_cast<EquipmentSynthChooseStuffItem*>(child.get())) items.push_back(item);
    }
    ASSERT_EQ(items.size(), 1u);
    const Rect back = at(*choice, "pnl_list/pnl_back").localBounds();
    EXPECT_FLOAT_EQ(items[0]->boundingBox().minX() - back.minX(), 72);
    EXPECT_FLOAT_EQ(items[0]->boundingBox().minY() - back.minY(), 70);
    EXPECT_EQ(text(*items[0], "lbl_count"), "3") << "the units left";
    // Closes the first bubble before the second opens. References into it must not be read from
    // here on; the height was copied into a float and can still be used.
    view().removeAllDialogs();
    advance(0.6f);

    // Too near the bottom for the bubble above: it opens over the row, and with nothing to offer it says so.
    choice = openDialog<ChooseCraftStuffDialog>(0, 1001, 3, std::vector<MemStuff>{}, 10.0f, std::vector<int>{});
    ASSERT_NE(choice, nullptr);
    ASSERT_LT(10 + 75 - height, 0);
    // The flipped bubble stands 200 above the row's height, 10 + 200 = 210, the same offset that
    // gave 300 for a row at 100 in the rule test.
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list").position().y, 210);
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list/img_arrow").position().y, -5);
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list/img_arrow").position().x, 34);
    EXPECT_TRUE(shown(*choice, "pnl_list/pnl_back/pnl_empty/lbl_no_more"));
    EXPECT_FLOAT_EQ(at(*choice, "pnl_list/pnl_back/pnl_empty/btn_buy").position().y, 15);
}

TEST_F(SmithTest, TheSuitInformationCapsItsScrollAt670AndCentresItself) {
    const auto suit = json::read<MemEquipmentSuitItemInfo>(*json::parse(R"({"name": "Lion", "id": 2, "group": 2,
        "suitEffectList": [{"trigCount": 3, "type": 4, "attribute": "2,7"}, {"trigCount": 3, "type": 5,
        "attribute": "2,9"}, {"trigCount": 5, "type": 5, "attribute": "1,11"}]})"));
    auto* info = openDialog<BlackSmithSuitInfoDialog>(suit, std::vector<MemArmorInfo>{});
    ASSERT_NE(info, nullptr);
    // The header and the scroll view stand in a box of their height and 30, in the middle of the screen.
    const Widget& scroll = at(*info, "pnl_scroll");
    const Widget& header = at(*info, "pnl_info");
    // The box is the header, the scroll view and 30 in all, which leaves 15 at the bottom and 15
    // at the top. Checking both outer edges against 640 shows that the box is centred as a whole,
    // not its parts.
    const float height = header.size().height + scroll.size().height + 30;
    EXPECT_FLOAT_EQ(scroll.boundingBox().minY(), 640 - height / 2 + 15);
    EXPECT_FLOAT_EQ(header.boundingBox().maxY(), 640 + height / 2 - 15);
    EXPECT_LE(scroll.size().height, 670);

    const auto bare = json::read<MemEquipmentSuitItemInfo>(*json::parse(R"({"name": "Bare", "id": 3, "group": 3})"));
    // Refills the open dialog with a suit that has no effects and no designs. The scroll view must
    // fall back to its least height of 350 instead of keeping the earlier one.
    info->prepareShow(bare, {});
    EXPECT_FLOAT_EQ(at(*info, "pnl_scroll").size().height, 350);
}

TEST_F(SmithTest, ThePiecesDetailCountsTheSuitPiecesOwnedAndIsCentredAtItsHeight) {
    MemUserArmorInfo worn = pieceRecord(4, 1, 4, 9);
    std::vector<MemEquipmentSuitInfoItem> members = suitMembers(worn);
    ASSERT_EQ(members.size(), 5u);
    // Marks two of the five members as owned. The count on the dialog comes from these flags, so
    // it reads 2 although a single piece was passed in.
    members[0].highlighted = members[1].highlighted = true;
    auto* detail = openDialog<EquipmentDetailDialog>(worn, members, true, true, false);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text(*detail, "pnl_high/lbl_suit_name_have"), "(2/5)");
    // The count follows the suit's name, whose box is wider than its text.
    const auto* name = detail->find<Label>("pnl_high/lbl_suit_name");
    ASSERT_NE(name, nullptr);
    // The next check tells text width from box width only when the two differ; were they equal, a
    // count placed after the box would pass as well.
    ASSERT_LT(name->textSize().width, name->size().width);
    EXPECT_FLOAT_EQ(at(*detail, "pnl_high/lbl_suit_name_have").boundingBox().minX(),
                    name->boundingBox().minX() + name->textSize().width + 5);
    // The panels stand in a box of the dialog's height, in the middle of the screen.
    const float tall = detail->height();
    EXPECT_FLOAT_EQ(at(*detail, "pnl_normal").boundingBox().maxY(), 640 + tall / 2);

    // Just the first flag changes. The dialog gives up 120 of its height and must be centred
    // again, so its top edge comes down by half of that, 60.
    detail->prepareShow(worn, members, false, true, false);
    EXPECT_FLOAT_EQ(detail->height(), tall - 120) << "without take-off or break-down";
    EXPECT_FLOAT_EQ(at(*detail, "pnl_normal").boundingBox().maxY(), 640 + (tall - 120) / 2);
}

// The shop fills in two steps: the first answer tells which goods exist and how many are owned,
// and the second brings the offers for those on sale. The list is complete after both.
TEST_F(SmithTest, TheMaterialShopListsWhatCanBeBoughtOrIsOwnedAndWritesTheGoldWithSeparators) {
    auto* shop = openDialog<BuyArmorStuffDialog>(std::vector<int>{});
    ASSERT_NE(shop, nullptr);
    EXPECT_THAT(requests, ElementsAre("Goods/getArmorStuffGoods"));
    EXPECT_EQ(lastRequest["stuffIds"].asString(), "");
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // Four goods for four outcomes: 50010 is sold and gets an offer, 50030 is sold but gets none,
    // 50150 is neither sold nor owned, and 50160 is listed because two are owned. Prices are asked
    // for the first two alone.
    receive("Goods/getArmorStuffGoods", R"({"goodsList": [{"gid": 50010, "count": 0}, {"gid": 50150, "count": 0},
        {"gid": 50160, "count": 2}, {"gid": 50030, "count": 0}]})");
    EXPECT_EQ(lastRequest["gids"].asString(), "50010,50030");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 1, "gid": 50010, "oriPrice": 5}]})");
    std::vector<int> listed;
    for (const MemGood& goods : shop->shownGoods()) listed.push_back(goods.gid);
    EXPECT_THAT(listed, ElementsAre(50010, 50160)) << "50030 has no offer, 50150 none owned";
    advance(1.1f);
    EXPECT_EQ(text(*shop, "imageview_detail/imageview_money_count_bg/text_gold_count"),
              StringUtil::formatIntWithComma(kMoney));
}

TEST_F(SmithTest, TheSuitListPutsTheHighestIdFirstAndTheDetailShowsTheOrangeTierAlone) {
    auto* list = openDialog<EquipmentSuitListDialog>();
    ASSERT_NE(list, nullptr);
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Armor/getSuitInfoList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Armor/getSuitInfoList", R"({"suitInfoList": [{"id": 2, "name": "Lion", "group": 2},
        {"id": 5, "name": "Bear", "group": 5}, {"id": 3, "name": "Wolf", "group": 3}]})");
    std::vector<int> ids;
    for (const auto& suit : list->suits()) ids.push_back(suit.id);
    EXPECT_THAT(ids, ElementsAre(5, 3, 2));

    // Two effects with the same threshold, for colours 4 and 5. The description must be built from
    // the second alone, and the title takes the colour of that tier.
    const auto suit = json::read<MemEquipmentSuitItemInfo>(*json::parse(R"({"name": "Lion", "id": 2, "group": 2,
        "description": "Old.", "suitEffectList": [{"trigCount": 3, "type": 4, "attribute": "2,7"},
        {"trigCount": 3, "type": 5, "attribute": "2,9"}]})"));
    forget();
    auto* detail = openDialog<EquipmentSuitDetailDialog>(suit);
    ASSERT_NE(detail, nullptr);
    advance(0.6f);
    EXPECT_THAT(requests,
                ElementsAre("Armor/getSuitArmorsByGroup", "Armor/getArmorStuffList", "Armor/getArmorSynthProbability"));
    EXPECT_EQ(text(*detail, "pnl_suit_info/lbl_des"), suits::effectLines({suit.suitEffectList[1]}));
    EXPECT_TRUE(shown(*detail, "pnl_suit_info/lbl_buf_title"));
    EXPECT_EQ(detail->find<Label>("pnl_suit_info/lbl_buf_title")->color(), EquipmentUtil::getColorByColorType(5));
}

// Parts 1 to 5 in colour 5 reach both thresholds. The horse is the sixth piece and adds its own 3
// affairs, but it is no member of the suit, so the bonus stays that of five pieces.
TEST_F(SmithTest, FiveOrangePiecesLightFiveSlotsInTheirOwnAnimationAndAddBothEffectsAndTheHorsesPoints) {
    const MemHero hero = json::read<MemHero>(*json::parse(R"({"hid": 9, "name": "Rowan", "cid": 120034, "level": 3})"));
    auto* page = openDialog<ManageHeroDetailPanel>(hero);
    ASSERT_NE(page, nullptr);
    receive("Buffer/getHeroBuffer", R"({"heroOtherInfo": {"largessCdTime": 0}})");
    std::vector<std::string> worn;
    for (int part = 1; part <= 5; ++part) worn.push_back(piece(part, part, 5, 9));
    worn.push_back(piece(6, 6, 3, 9));
    receive("Armor/getUserArmorList", fmt::format(R"({{"armorList": [{}]}})", fmt::join(worn, ",")));
    const HeroEquipmentSlots& slots = page->equipmentSlots();
    for (int part = 1; part <= 5; ++part) {
        ASSERT_NE(slots.marker(part), nullptr) << part;
        EXPECT_TRUE(slots.marker(part)->isVisible()) << part;
        EXPECT_EQ(slots.marker(part)->clip(), "animation1") << part;
    }
    EXPECT_NE(slots.pieceAt(6), nullptr);
    // Six pieces of 3 affairs, the three pieces' 7 and the five pieces' 11 command.
    EXPECT_EQ(page->hero().affairsArmorAdd, 6 * 3 + 7);
    EXPECT_EQ(page->hero().commandArmorAdd, 11);
}

TEST_F(SmithTest, TheSlotChoiceListsFreeAndWornPiecesOfItsPartThenALastRowOnAContentOfAtLeast1182) {
    MemUserArmorInfo training = pieceRecord(3, 1, 2, 0);
    training.state = 1;
    // Four pieces for four cases: a free helmet, one worn by hero 5, one in training, and one for
    // another part. The first two remain as candidates and the closing row makes three.
    const std::vector<MemUserArmorInfo> owned{pieceRecord(1, 1, 3, 0), pieceRecord(2, 1, 4, 5), training,
                                              pieceRecord(4, 2, 4, 0)};
    auto* choice = openDialog<RecruithallArmorDialog>(EquipmentPartType::Helmet, owned, 9, 0);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->candidates().size(), 2u) << "helmets not in training";
    ASSERT_EQ(choice->rows().size(), 3u);
    EXPECT_EQ(choice->rows()[0]->size(), (Size{720, 236}));
    EXPECT_EQ(choice->rows()[2]->size(), (Size{720, 180})) << "the last row";
    EXPECT_FALSE(shown(*choice->rows()[2], "img_top"));
    EXPECT_TRUE(shown(*choice->rows()[2], "img_bottom"));
    EXPECT_TRUE(usable(*choice->rows()[0], "img_top/btn_craft"));
    EXPECT_FALSE(usable(*choice->rows()[1], "img_top/btn_craft")) << "worn by another hero";
    EXPECT_TRUE(shown(*choice->rows()[1], "img_top/pnl_takeoff"));
    const auto* scroll = choice->find<ScrollView>("pnl_item");
    ASSERT_NE(scroll, nullptr);
    // The rows take 2 * 236 + 180 = 652, well under the least content height of 1182, so the
    // content keeps that height or the view's and the first row hangs from its top.
    EXPECT_EQ(scroll->innerSize(), (Size{720, std::max(1182.0f, scroll->size().height)}));
    EXPECT_FLOAT_EQ(choice->rows()[0]->boundingBox().maxY(), scroll->innerSize().height) << "from the top";

    advance(0.6f);
    forget();
    tapOn(choice->rows()[0], "img_top/btn_craft");
    EXPECT_THAT(requests, ElementsAre("Armor/putOn"));
    EXPECT_EQ(lastRequest["aid"].asInt(), 1);
    EXPECT_EQ(lastRequest["hid"].asInt(), 9);

    // Without a blacksmith the last row says so and leaves the choice open.
    tapOn(choice->rows()[2], "img_bottom/btn_make");
    EXPECT_THAT(toasts(), ElementsAre(tr("bottom_toast_no_blacksmith")));
    EXPECT_EQ(view().getDialog<RecruithallArmorDialog>(), choice);
}

// With nothing to offer, the closing row is the whole list. For a horse it explains itself with
// its own text and hides the button that the helmet choice shows.
TEST_F(SmithTest, AHorseSlotWithoutFreeHorsesOffersOnlyTheLastRowSayingSo) {
    auto* choice = openDialog<RecruithallArmorDialog>(EquipmentPartType::Horse, std::vector<MemUserArmorInfo>{}, 9, 0);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->rows().size(), 1u);
    EXPECT_EQ(text(*choice->rows()[0], "img_bottom/lbl_description"), tr("recruithall_hero_armor_item_nohorse"));
    EXPECT_FALSE(shown(*choice->rows()[0], "img_bottom/btn_make"));
}

TEST_F(SmithTest, TheEquipmentTabListsTheBagTheSuitsAndTheFivePartsEachWithItsPicture) {
    auto* tab = addWidget<BlackSmithEquipPanel>();
    tab->prepareShow(0);
    constexpr std::pair<BlackSmithEquipListItemType, const char*> kPictures[] = {
        {BlackSmithEquipListItemType::Bag, "blacksmith_equip_icon_wupinlan.png"},
        {BlackSmithEquipListItemType::Suits, "blacksmith_equip_icon_taozhuang.png"},
        {BlackSmithEquipListItemType::Weapon, "blacksmith_equip_icon_wuqi.png"},
        {BlackSmithEquipListItemType::Helmet, "blacksmith_equip_icon_tou.png"},
        {BlackSmithEquipListItemType::Armour, "blacksmith_equip_icon_xiongjia.png"},
        {BlackSmithEquipListItemType::Shoes, "blacksmith_equip_icon_xiezi.png"},
        {BlackSmithEquipListItemType::Accessory, "blacksmith_equip_icon_shipin.png"}};
    for (const auto& [type, picture] : kPictures)
        EXPECT_EQ(BlackSmithEquipListItem::getEquipListItemImage(type),
                  std::string("KarthaneUI/blacksmith_ui/") + picture)
            << static_cast<int>(type);
    std::vector<BlackSmithEquipListItem*> rows;
    // The rows sit at some depth inside the panel, so the search goes through the whole tree. It
    // is a std::function because a lambda cannot name itself, and it visits a parent before its
    // children, which keeps the rows in display order.
    std::function<void(Node&)> collect = [&](Node& node) {
        for (const auto& child : node.children()) {
            if (auto* row = dynamic_cast<BlackSmithEquipListItem*>(child.get())) rows.push_back(row);
            collect(*child);
        }
    };
    collect(*tab);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The enum's value is also the row's position and the index of its localized name.
        // Inserting a value in the middle would therefore shift both the rows and the texts.
        EXPECT_EQ(static_cast<int>(rows[i]->type()), static_cast<int>(i));
        EXPECT_EQ(text(*rows[i], "img_back/lbl_name"), LocalizationManager::getInstance().getString(
                                                           "blacksmith_tab_equip_list_item_name", static_cast<int>(i)));
    }
}

// Steps the clock around the three-second mark: 2.8 and 2.9 are too early, 3.2 is past it. A touch
// before the end must be ignored, and not remembered and carried out later.
TEST_F(SmithTest, TheForgingResultRunsItsBarForThreeSecondsAndOnlyThenClosesOnATouch) {
    const auto forged = json::read<MemArmorInfo>(*json::parse(R"({"cfgId": 331, "name": "Helm", "type": 3})"));
    record<LogicTriggerEvent::EquipmentCrafted>();
    auto* result = openDialog<EquipmentCraftLoadingDialog>(forged);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(text(*result, "pnl_content/img_loading_back/lbl_bar_title"), tr("blacksmith_ui_craft_success_loanding"));
    EXPECT_EQ(text(*result, "pnl_content/pnl_end/lbl_equipment_name"), "Helm");
    EXPECT_FALSE(shown(*result, "pnl_content/pnl_end"));
    advance(2.8f);
    EXPECT_FALSE(result->ended());
    tapOn(result, "pnl_content");
    advance(0.1f);
    EXPECT_EQ(view().getDialog<EquipmentCraftLoadingDialog>(), result) << "no closing before the bar is full";
    advance(0.3f);
    EXPECT_TRUE(result->ended());
    EXPECT_EQ(text(*result, "pnl_content/img_loading_back/lbl_bar_title"),
              tr("blacksmith_ui_craft_success_loanding_end"));
    EXPECT_THAT(toasts(), ElementsAre(tr("blacksmith_ui_synth_equip_success")));
    // The end of the bar shows the toast but does not announce the piece yet; the event comes with
    // the closing touch, so listeners react after the dialog has gone.
    EXPECT_THAT(events, IsEmpty());
    advance(0.6f);
    tapOn(result, "pnl_content");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<EquipmentCraftLoadingDialog>(), nullptr);
    EXPECT_THAT(events, Are<LogicTriggerEvent::EquipmentCrafted>());
}

TEST_F(SmithTest, AColourTierGrowsWithItsEffectsMovingItsTitleAndPiecesUpByAsMuch) {
    auto* tier = addWidget<BlackSmithSuitInfoBuf>();
    const auto effectsOf = [](std::vector<const char*> attributes) {
        std::vector<MemSuitEffectInfo> effects;
        for (const char* each : attributes) {
            effects.push_back(json::read<MemSuitEffectInfo>(
                *json::parse(fmt::format(R"({{"trigCount": 3, "type": 5, "attribute": "{}"}})", each))));
        }
        return effects;
    };
    const auto designs = json::read<std::vector<MemArmorInfo>>(
        *json::parse(R"([{"cfgId": 211, "part": 1, "type": 1}, {"cfgId": 215, "part": 5, "type": 1}])"));
    const auto& lines = static_cast<const Label&>(at(*tier, "lbl_buf"));
    const Widget& title = at(*tier, "lbl_buf_title");
    const Widget& pieces = at(*tier, "pnl_equips");

    tier->prepareShow(5, effectsOf({"2,4"}), designs);
    EXPECT_FLOAT_EQ(tier->getHeight(), 320) << "one line fits";
    // Copied by value, because the label and the other widgets are live references that move on
    // the second prepareShow.
    const Rect shortLines = lines.boundingBox();
    const float titleY = title.position().y;
    const float piecesY = pieces.position().y;

    tier->prepareShow(5, effectsOf({"1,3,2,4,3,5,4,6", "1,7,2,8,3,9,4,10", "2,11,3,12", "1,13,4,14", "3,15,4,16"}),
                      designs);
    // The layout leaves 110 for the effects within a tier of 320. Whatever the text needs beyond
    // that is added to the tier's height, and the title and the pieces above the text move up by
    // the same amount.
    const float extra = lines.textSize().height - 110;
    ASSERT_GT(extra, 0) << "enough effects to grow the tier";
    EXPECT_EQ(tier->size(), (Size{680, 320 + extra}));
    EXPECT_FLOAT_EQ(lines.boundingBox().minY(), shortLines.minY()) << "the effects grow downwards from their top";
    EXPECT_FLOAT_EQ(lines.boundingBox().maxY(), shortLines.maxY() + extra);
    EXPECT_FLOAT_EQ(title.position().y, titleY + extra);
    EXPECT_FLOAT_EQ(pieces.position().y, piecesY + extra);
    EXPECT_FLOAT_EQ(pieces.children().front()->position().x, 20);
}

TEST_F(SmithTest, ThePiecesDetailWritesItsLinesItsSuitsMembersAndWhichEffectsTheWornPiecesReach) {
    MemUserArmorInfo worn = pieceRecord(4, 1, 4, 9);
    std::vector<MemEquipmentSuitInfoItem> members = suitMembers(worn);
    ASSERT_EQ(members.size(), 5u);
    // Three highlighted members match the lower threshold exactly, so the two effects at three
    // pieces are expected in the reached wording and the one at five in the other.
    for (int i = 0; i < 3; ++i) members[static_cast<std::size_t>(i)].highlighted = true;
    auto* detail = openDialog<EquipmentDetailDialog>(worn, members, true, false, false);
    ASSERT_NE(detail, nullptr);
    std::vector<std::string> lines;
    for (const MemEquipmentAttrDataItem& line : EquipmentUtil::getEquipmentAttrData(worn))
        lines.push_back(line.description + ":  " + line.getValueString());
    EXPECT_EQ(text(*detail, "pnl_normal/lbl_buf_detail"), fmt::format("{}", fmt::join(lines, "\n")));
    std::string names;
    // Each member is a coloured line of its own, bright when highlighted and grey otherwise, and
    // the last one ends with a line break too. The comparison is exact, so that trailing break
    // matters.
    for (std::size_t i = 0; i < members.size(); ++i)
        names += fmt::format("<font color='{}'>{}</font>\n", i < 3 ? "#fff6c1" : "#808080", members[i].name);
    EXPECT_EQ(text(*detail, "pnl_high/lbl_suit_detail"), names);
    EXPECT_EQ(text(*detail, "pnl_high/lbl_suit_name_have"), "(3/5)");
    std::string effects;
    // Lists all three effects in their given order, including the one for another colour, whereas
    // adding up the points leaves that one out. The wording depends on the threshold and the
    // highlighted count alone.
    for (const MemSuitEffectInfo& effect : worn.suitEffectList) {
        effects +=
            tr(effect.trigCount <= 3 ? "blacksmith_ui_suit_attr_title_3_have" : "blacksmith_ui_suit_attr_title_3",
               effect.trigCount, EquipmentUtil::getSuitAttrDes(effect)) +
            "\n";
    }
    EXPECT_EQ(text(*detail, "pnl_suit_buf/lbl_three_des"), effects);
    EXPECT_FALSE(shown(*detail, "pnl_normal/btn_share"));
    EXPECT_FALSE(shown(*detail, "btn_destroy"));
    EXPECT_TRUE(shown(*detail, "pnl_takeoff"));

    // Without a suit's name neither suit panel shows, even with members given.
    worn.suitName.clear();
    detail->prepareShow(worn, members, false, true, true);
    EXPECT_FALSE(at(*detail, "pnl_high").isVisible());
    EXPECT_FALSE(at(*detail, "pnl_suit_buf").isVisible());
}

// The count is looked up in the full list passed as the second argument. Combining opens for the
// material that results, so both the dialog's target and the request carry 2014 and not the 2013
// being looked at.
TEST_F(SmithTest, AMaterialsDetailCountsWhatIsOwnedAndCombinesIntoTheNextColourUnlessOrange) {
    const std::vector<MemStuff> all{{.cfgId = 2013, .count = 7, .type = 3, .group = 1}};
    auto* detail = openDialog<BlackSmithStuffDetailDialog>(all[0], all);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text(*detail, "lbl_count"), tr("goods_btn_have") + " 7");
    advance(0.6f);
    tapOn(detail, "btn_combine");
    auto* combining = view().getDialog<BlackSmithSynthStuffDialog>();
    ASSERT_NE(combining, nullptr);
    EXPECT_EQ(combining->target().cfgId, 2014);
    EXPECT_EQ(combining->target().type, 4);
    EXPECT_THAT(requests, testing::Contains("Armor/getStuffUpgradeInfo"));
    EXPECT_EQ(lastRequest["stuffId"].asInt(), 2014);
}

}  // namespace
