/*
 * Edits one favourite_ in two modes and sends it to the server. Each prepareShow overload sets the
 * mode and hands the place to show(), which fills the fields. From then on a label tap writes
 * straight into favourite_, while the name stays in its input until save() reads it. save() picks
 * the request by mode, and the dialog closes in the reply.
 */
#include "features/world/places/FavoriteEditDialog.h"

#include "data/TilePosition.h"
#include "engine/widgets/Label.h"
#include "features/world/WorldPictures.h"
#include "features/world/places/FavoriteDialog.h"
#include "features/world/places/PlaceRules.h"
#include "protocol/World.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/World.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace World = VTProtocol::World;

namespace {

constexpr float kFontSize = 20;
constexpr float kOrnamentGap = 10;
constexpr const char* kLabelNormal = "KarthaneUI/world_ui/world_ui_favorite_item_label_bg_normal.jpg";
constexpr const char* kLabelSelected = "KarthaneUI/world_ui/world_ui_favorite_item_label_bg_select.jpg";

}  // namespace

FavoriteEditDialog::FavoriteEditDialog()
    : BaseDialog(DialogType::FavoriteEditDialog, "KarthaneUI/world_edit_favorite_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void FavoriteEditDialog::bind() {
    name_ = require<EditText>();
    name_->setName("edit_name");
    name_->setParentRect(child("panel_input_name"));
    name_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Center, false, kLongestName);
    name_->setFontSize(kFontSize);
    name_->setDefaultText(tr("world_favorite_edit_hint"));
    child("img_back/label_title");
    child("text_location");
    labels_ = child<TabGroup>("imageview_labels_bg");
    if (labels_) {
        labels_->setNormalTexture(kLabelNormal);
        labels_->setSelectTexture(kLabelSelected);
        // Tabs count from 0 and labels from 1; labelTab() in show() does the reverse.
        labels_->addSwitchTabEventLisntener([this](int, int index) { favourite_.favourType = index + 1; });
    }
    if (auto* caption = child<Label>("imageview_labels_bg/label_choose")) {
        // The ornaments are placed from the measured text, so they fit a caption of any length.
        // This counts on the caption being centred on its position: one 80 wide at x 200 puts the
        // left ornament's right edge at 150 and the right one's left edge at 250.
        const float half = caption->textSize().width / 2;
        if (auto* left = child<Widget>("imageview_labels_bg/omg_left")) {
            left->setAnchorPoint({1, 0.5f});
            left->setPositionX(caption->position().x - half - kOrnamentGap);
        }
        if (auto* right = child<Widget>("imageview_labels_bg/img_right")) {
            right->setAnchorPoint({0, 0.5f});
            right->setPositionX(caption->position().x + half + kOrnamentGap);
        }
    }
    closeOn("btn_close");
    onTap("btn_clear_input", [this] { name_->setText(""); });
    onTap("btn_save", [this] { save(); });
}

void FavoriteEditDialog::show(int tileId, const std::string& name, int label) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    setText("text_location", tr("world_favorite_lbl_location", tile.x, tile.y));
    name_->setText(name);
    favourite_.cid = tileId;
    favourite_.name = name;
    favourite_.favourType = label;
    // A label outside the known range selects the first tab, and save() brings the number into
    // range for the request: label 0 goes out as "1".
    labels_->selectButton(place_rules::labelTab(label));
}

void FavoriteEditDialog::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    mode_ = Mode::Add;
    // The city may be null, so it is tested before its name is read. A new favourite starts with
    // label 1.
    const bool playerCity = grid.type == TileKind::City && city;
    show(widToTileId(grid.wid), playerCity ? city->cityName : StringUtil::getTileTypeString(grid.type), 1);
}

void FavoriteEditDialog::prepareShow(const MemWildFavour& favourite) {
    mode_ = Mode::Rename;
    // The whole record is copied first because show() sets only the cid, name and label, and the
    // rename request needs the id.
    favourite_ = favourite;
    show(favourite.cid, favourite.name, favourite.favourType);
}

void FavoriteEditDialog::save() {
    favourite_.name = name_->getStringValue();
    const std::string label = place_rules::labelText(favourite_.favourType);
    if (mode_ == Mode::Add) {
        request(World::AddFavouritesRequest{.targetCid = favourite_.cid, .name = favourite_.name, .comments = label},
                [this](const World::AddFavouritesResponse&) {
                    showToast(ToastType::Success, tr("world_favorite_add_successfully"));
                    hideDialog();
                    // A list already open reloads itself on FavoriteAdded, so one is opened only
                    // when there is none.
                    if (!ViewController::getInstance().getDialog<FavoriteDialog>()) openDialog<FavoriteDialog>(false);
                });
        return;
    }
    request(World::SetFavouritesNameRequest{.favourId = favourite_.id, .name = favourite_.name, .comments = label},
            [this](const World::SetFavouritesNameResponse&) {
                showToast(ToastType::Success, tr("world_favorite_change_successfully"));
                hideDialog();
            });
}
