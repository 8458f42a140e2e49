/*
 * Lets the player pick a monster level and moves the map to a monster of that level near the
 * current city. Opening it builds the level buttons, then asks the server how far the player has
 * got to preselect a level. That reply and the buttons both go through setMonsterLevel, which
 * keeps the stored level, the picture and the marked button in step. The search sends the stored
 * level with the city's position.
 */
#include "features/world/tiles/FindMonsterDialog.h"

#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/world/tiles/MonsterPicture.h"
#include "features/world/tiles/TileRules.h"
#include "protocol/City.h"
#include "protocol/World.h"
#include "routes/Toast.h"
#include "ui/dialog/types/World.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr const char* kButton = "KarthaneUI/world_ui/world_ui_find_monster_button.png";
constexpr const char* kButtonSelected = "KarthaneUI/world_ui/world_ui_find_monster_button_select.png";
constexpr Color3 kTitle{232, 211, 181};
constexpr Color3 kTitleSelected{255, 233, 46};
/// The level buttons stand in rows of seven, from the top of their panel down.
constexpr int kPerRow = 7;
constexpr float kColumnWidth = 92;
constexpr float kRowHeight = 70;
constexpr float kTop = 210;

}  // namespace

// ---- A level

FindMonsterLevelItem::FindMonsterLevelItem()
    : GameWidget("KarthaneUI/game_main_ui_world_find_monster_button_pnl.json") {}

void FindMonsterLevelItem::bind() {
    button_ = child<Button>("btn_confirm");
}

// Needs the button that bind looked up. Each button starts unmarked until setMonsterLevel marks
// the chosen one.
void FindMonsterLevelItem::prepareShow(int level) {
    level_ = level;
    button_->setTitleText("Lv." + std::to_string(level));
    setButtonSelect(false);
}

void FindMonsterLevelItem::setButtonSelect(bool selected) {
    button_->loadTextureNormal(selected ? kButtonSelected : kButton);
    button_->setTitleColor(selected ? kTitleSelected : kTitle);
}

// ---- The search

FindMonsterDialog::FindMonsterDialog()
    : BaseDialog(DialogType::FindMonsterDialog, "KarthaneUI/game_main_ui_world_find_monster_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void FindMonsterDialog::bind() {
    // No level is chosen yet, so the picture stays hidden until setMonsterLevel loads one.
    child<ImageView>("img_monster")->setVisible(false);
    child("pnl_level");
    closeOn("btn_close");
    onTap("btn_search", [this] { search(); });
}

void FindMonsterDialog::prepareShow() {
    auto* holder = find<Widget>("pnl_level");
    for (int i = 0; i < kLevels; ++i) {
        auto* item = create<FindMonsterLevelItem>();
        if (!item || !holder) continue;
        const int level = i + 1;
        item->prepareShow(level);
        // Columns run left to right and rows downward. Level 1 (i = 0) lands at x 0, y 140; level
        // 8 starts the second row at x 0, y 70; level 20 lands at x 460, y 0.
        item->setPosition(
            {kColumnWidth * static_cast<float>(i % kPerRow), kTop - kRowHeight * static_cast<float>(i / kPerRow + 1)});
        // Captures the level by value, because the handler runs long after the loop has ended.
        item->onTap("btn_confirm", [this, level] { setMonsterLevel(level); });
        holder->addChild(item);
        items_.push_back(item);
    }
    // Sent after the buttons exist, so that the level chosen by the reply finds its button in
    // items_ to mark.
    request(VTProtocol::City::GetMonsterInfoRequest{.sid = 0, .level = 1},
            [this](const VTProtocol::City::GetMonsterInfoRespons& reply) {
                setMonsterLevel(tile_rules::nextMonsterLevel(reply.userAttackLevel));
            },
            {.busy = false});
}

void FindMonsterDialog::setMonsterLevel(int level) {
    level_ = level;
    const MonsterLook look = MonsterLook::ofLevel(level);
    if (auto* picture = find<ImageView>("img_monster")) {
        picture->loadTexture(look.picture());
        picture->setScale(look.display.scale);
        picture->setVisible(true);
    }
    // Goes through all buttons, which clears the former mark and sets the new one in a single
    // pass.
    for (FindMonsterLevelItem* item : items_) item->setButtonSelect(item->getLevel() == level);
}

void FindMonsterDialog::search() {
    const TilePosition home = TilePosition::fromTileId(cityStore().getCurrentCityId());
    request(VTProtocol::World::FindAdjacentMonsterRequest{.x = home.x, .y = home.y, .level = level_},
            [this](const VTProtocol::World::FindAdjacentMonsterResponse& reply) {
                // A wid of 0 means that no monster was found. The dialog then stays open, so the
                // player can try another level.
                if (reply.wid == 0) {
                    showToast(ToastType::Fail, tr("toast_find_monster_no_monster"));
                    return;
                }
                hideDialog();
                // The reply names a grid id, while the event takes a tile id, hence the
                // conversion.
                trigger<LogicTriggerEvent::WorldMovedToTile>(widToTileId(reply.wid));
            },
            {.busy = false});
}
