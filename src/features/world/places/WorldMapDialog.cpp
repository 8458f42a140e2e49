/*
 * Ties the six check boxes to the layers of the overview and keeps their state between openings.
 * bind() makes the map and wires the boxes, prepareShow() places the map in its panel and puts the
 * stored switches back, and onExit() stores them. One index serves the box, the layer and the
 * place in the setting.
 */
#include "features/world/places/WorldMapDialog.h"

#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "engine/widgets/CheckBox.h"
#include "features/world/places/MapSprite.h"
#include "features/world/places/PlaceRules.h"
#include "ui/dialog/types/World.h"

using namespace engine;
using Layer = PowerMapSprite::Layer;

namespace {

/// The switches in the order of the layers and of the setting.
constexpr const char* kSwitches[] = {"checkbox_my_union_pos",        "checkbox_my_union_power",
                                     "checkbox_friend_union_power",  "checkbox_npc_power",
                                     "checkbox_neutral_union_power", "checkbox_enemy_union_power"};
// Has to match kSwitches entry by entry: index 3 is the NPC box, the NPC layer and the fourth
// value of the setting. A change of order would also misread settings already stored.
constexpr Layer kLayersInOrder[] = {Layer::MyUnionPosition, Layer::MyUnionPower,      Layer::FriendUnionPower,
                                    Layer::NpcPower,        Layer::NeutralUnionPower, Layer::EnemyUnionPower};
constexpr const char* kDecor = "imageview_down_decor/";

}  // namespace

WorldMapDialog::WorldMapDialog()
    : BaseDialog(DialogType::WorldMapDialog, "KarthaneUI/game_main_ui_world_map_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void WorldMapDialog::bind() {
    child("pnl_map");
    closeOn("btn_close");
    map_ = require<MapSprite>();
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        CheckBox* box = child<CheckBox>(std::string(kDecor) + kSwitches[i]);
        switches_[i] = box;
        // A box that the layout lacks stays null; the code that loads and saves the setting allows
        // for that.
        if (!box) continue;
        box->setToggleListener([this, i](bool on) { map_->powers().toggle(kLayersInOrder[i], on); });
    }
    listen<LogicTriggerEvent::OverviewMapTapped>([this] {
        // Touch goes off before the dialog slides out, so that a further tap on the way does not
        // jump again.
        map_->setTouchable(false);
        hideDialog();
    });
}

void WorldMapDialog::prepareShow(int, int, int viewX, int viewY) {
    auto* panel = find<Widget>("pnl_map");
    if (!panel || !map_) return;
    map_->prepareShow(panel->size(), viewX, viewY);
    // Order -1 puts the map beneath the panel's other children.
    panel->addChild(map_, -1);
    map_->setPosition({0, 0});
    loadLastSettings();
}

void WorldMapDialog::loadLastSettings() {
    const std::vector<bool> layers = place_rules::layersOfSetting(Settings::kPowerMapLayers.get());
    // A setting that cannot be read comes back empty; boxes and layers then stay as they are.
    if (layers.size() != switches_.size()) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (switches_[i]) switches_[i]->setSelected(layers[i]);
        // Called for the layer itself and not left to the box, so a layer without a box is set
        // too.
        map_->powers().toggle(kLayersInOrder[i], layers[i]);
    }
}

void WorldMapDialog::saveSetting() const {
    std::vector<bool> layers;
    // A missing box is stored as off, which keeps the list at six values.
    for (const CheckBox* box : switches_) layers.push_back(box && box->isSelected());
    Settings::kPowerMapLayers.set(place_rules::settingOfLayers(layers));
}

void WorldMapDialog::onExit() {
    // Saved before the base class's exit, while the boxes can still be read; without a map, bind()
    // has not run and there is nothing to save.
    if (map_) saveSetting();
    BaseDialog::onExit();
}
