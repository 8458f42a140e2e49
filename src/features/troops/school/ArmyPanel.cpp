/*
 * Shows the city's soldiers in a grid and starts marches to a tile whose coordinates are typed or
 * come from a favourite. bind sets up the inputs and buttons; prepareShow then requests the
 * soldiers, and the reply fills the cells from the city store. Both ways of choosing a target pass
 * through the two inputs, whose change handler keeps targetX_ and targetY_, and startMarch reads
 * these when an order button is tapped.
 */
#include "features/troops/school/ArmyPanel.h"

#include <charconv>
#include <string>

#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/City.h"
#include "routes/Troops.h"
#include "routes/World.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/troops/SchoolFliedArmyItem.h"

using namespace engine;
namespace City = VTProtocol::City;

namespace {

constexpr int kInputDigits = 3;
constexpr float kFontX = 34;
constexpr float kFontY = 32;
constexpr float kScrollSeconds = 0.2F;
/// Scrolled further up than this, the inputs lie under the keyboard.
constexpr float kScrolledUp = -10;
constexpr int kColumns = 4;
constexpr Vec2 kCellGap{41, 17};
constexpr int kTopCellZ = 19;

// startMarch casts order to StartTroopOrder, so these numbers have to agree with that enum's
// values.
constexpr struct {
    const char* button;
    int order;
} kOrders[] = {
    {"scr_back/img_troop_back/btn_transport", 0}, {"scr_back/img_troop_back/btn_dispatch", 1},
    {"scr_back/img_troop_back/btn_scout", 2},     {"scr_back/img_troop_back/btn_pillage", 3},
    {"scr_back/img_troop_back/btn_occupy", 4},
};

/// What is not a number reads as 0.
int numberIn(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and a number too big for an int both give an error and so 0. Leading digits do
    // count: 12a would read as 12.
    return error == std::errc{} ? value : 0;
}

}  // namespace

void ArmyPanel::bind() {
    scroll_ = child<ScrollView>("scr_back");
    inputX_ = addInput("scr_back/img_troop_back/img_x_back/pnl_target_x_size", kFontX, targetX_);
    inputY_ = addInput("scr_back/img_troop_back/img_y_back/pnl_target_y_size", kFontY, targetY_);
    onTap("scr_back/img_troop_back/pnl_x_touch", [this] { openKeyboard(inputX_); });
    onTap("scr_back/img_troop_back/pnl_y_touch", [this] { openKeyboard(inputY_); });
    onTap("scr_back/img_troop_back/btn_favor", [this] {
        scroll_->jumpToBottom();
        routes::chooseFavorite();
    });
    for (const auto& row : kOrders) onTap(row.button, [this, order = row.order] { startMarch(order); });
    listen<LogicTriggerEvent::FavoriteTargetChosen>([this](int tileId) { setTarget(tileId); });
}

// The handler keeps target by reference, so the variable has to live as long as the input; bind
// passes members of the panel.
EditText* ArmyPanel::addInput(const char* holder, float fontSize, int& target) {
    Widget* place = child(holder);
    auto* input = require<EditText>();
    input->setParentRect(place);
    input->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kInputDigits,
                   EditTextFilterType::Digits, EditTextIMEOption::Done);
    input->setFontSize(fontSize);
    place->addChild(input);
    input->addTextChangedEvent([this, input, &target](EditTextEventType event) {
        if (event == EditTextEventType::Changed) target = numberIn(input->getStringValue());
        if (event == EditTextEventType::Ended) scroll_->scrollToBottom(kScrollSeconds);
    });
    return input;
}

void ArmyPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    // The reply's argument goes unused because refresh reads the counts from the store. Until it
    // arrives the cells stay as they were.
    request(City::GetCitySoldierRequest{.cityId = cityStore().getCurrentCityId()},
            [this](const City::GetCitySoldierRespons&) { refresh(); });
}

void ArmyPanel::refresh() {
    const Widget* origin = scroll_->find<Widget>("army_pos");
    if (!origin) return;
    const CityStore& data = cityStore();
    for (int i = 0; i < SchoolFliedArmyItem::kSoldierKinds; ++i) {
        // A cell is made the first time its index comes up and reused afterwards, so a second
        // refresh adds no second grid. Cell 5 has column 1 and row 1: one cell width plus 41 to
        // the right of army_pos, one cell height plus 17 below it.
        if (i == static_cast<int>(cells_.size())) {
            auto* cell = require<SchoolFliedArmyItem>();
            const Size size = cell->size();
            cell->setPosition(origin->position() + Vec2{(i % kColumns) * (size.width + kCellGap.x),
                                                        -(i / kColumns) * (size.height + kCellGap.y)});
            scroll_->addChild(cell, kTopCellZ - i);
            cells_.push_back(cell);
        }
        // Types count from 1, cells from 0. A type without a record in the store still gets its
        // cell, with a count of 0.
        const int type = i + 1;
        if (const MemSoldierOwned* owned = data.getSoldierOwned(type))
            cells_[i]->prepareShow(*owned);
        else
            cells_[i]->prepareShow(type, 0);
    }
}

// Writes just the texts. The target members are set in the handler from addInput, so text and
// target have one path to stay equal.
void ArmyPanel::setTarget(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    inputX_->setText(std::to_string(tile.x), true);
    inputY_->setText(std::to_string(tile.y), true);
}

int ArmyPanel::targetTile() const {
    return TilePosition{targetX_, targetY_}.tileId();
}

void ArmyPanel::openKeyboard(EditText* input) {
    if (scroll_->innerContainer()->position().y >= kScrolledUp) return input->showEdit();
    scroll_->scrollToBottom(kScrollSeconds);
    // The wait equals the scroll's duration, so the keyboard opens once the input has reached its
    // place.
    runAction(sequence(delay(kScrollSeconds), call([input] { input->showEdit(); })));
}

void ArmyPanel::startMarch(int order) {
    // If the store has no building with this id, the march starts from the current city.
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    routes::startTroop(building ? building->cid : cityStore().getCurrentCityId(), static_cast<StartTroopOrder>(order),
                       targetTile());
}
