/*
 * Takes two typed numbers and sends the world map to that tile. bind() makes both inputs, which
 * prepareShow() and search() then use without a check, so it has to run first. The numbers are
 * held in range while typing, and search() relies on that.
 */
#include "features/world/places/WorldSearchDialog.h"

#include "app/events/World.h"
#include "data/TilePosition.h"
#include "features/world/places/PlaceRules.h"
#include "ui/dialog/types/World.h"
#include "ui/widgets/input/EditText.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr int kDigits = 3;
constexpr float kFontSize = 22;

}  // namespace

WorldSearchDialog::WorldSearchDialog()
    : BaseDialog(DialogType::WorldSearchDialog, "KarthaneUI/game_main_ui_world_search_dialog.json",
                 DialogMotion::slide()) {}

void WorldSearchDialog::bind() {
    inputX_ = makeInput("panel_location_x", "edit_x");
    inputY_ = makeInput("panel_location_y", "edit_y");
    closeOn("btn_close");
    onTap("btn_search", [this] { search(); });
}

EditText* WorldSearchDialog::makeInput(std::string_view place, std::string_view name) {
    auto* input = require<EditText>();
    input->setName(name);
    // The input is made in code and laid over the layout's placeholder, which gives it its place
    // and size.
    input->setParentRect(child(place));
    input->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kDigits, EditTextFilterType::Digits,
                   EditTextIMEOption::Plain);
    input->setFontSize(kFontSize);
    input->addTextChangedEvent([input](EditTextEventType kind) {
        if (kind != EditTextEventType::Changed) return;
        const std::string held = place_rules::restrainCoordinate(input->getStringValue());
        // Written back only when the text really differs; otherwise a change made here could call
        // this handler again without end.
        if (held != input->getStringValue()) input->setText(held);
    });
    return input;
}

void WorldSearchDialog::prepareShow(int x, int y) {
    inputX_->setText(std::to_string(x));
    inputY_->setText(std::to_string(y));
}

void WorldSearchDialog::search() {
    const TilePosition tile{StringUtil::toInt(inputX_->getStringValue()), StringUtil::toInt(inputY_->getStringValue())};
    // The move goes out as an event with the tile's id, so this dialog needs no hold on the map.
    trigger<LogicTriggerEvent::WorldMovedToTile>(tile.tileId());
    hideDialog();
}
