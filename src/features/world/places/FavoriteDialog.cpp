/*
 * Lists the player's saved places and own cities, and turns taps on them into events or server
 * requests. Opening the dialog sends a request; its reply is stored whole, then filtered by the
 * current tab into shown_, from which the list fills its rows. A row keeps a copy of its place and
 * acts on that copy. The stored lists are not edited in place: the added, deleted and renamed
 * events ask the server for the list again. So the order is request, load, switchToTab,
 * refreshItems, and a tab switch repeats just the last two.
 */
#include "features/world/places/FavoriteDialog.h"

#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "features/world/WorldPictures.h"
#include "features/world/places/FavoriteEditDialog.h"
#include "protocol/World.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/World.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace place_rules;
namespace World = VTProtocol::World;

namespace {

// Indexed by favourType - 1, so the order must follow the label numbers: 1 favourite, 2 friend, 3
// enemy. kLabels must not exceed the number of entries.
constexpr const char* kLabelPictures[] = {
    "KarthaneUI/world_ui/world_ui_favorite_item_label_favorite.png",
    "KarthaneUI/world_ui/world_ui_favorite_item_label_friend.png",
    "KarthaneUI/world_ui/world_ui_favorite_item_label_enemy.png",
};
/// The heights of a row's three lines: a city shows its name and place, other places their level between.
constexpr float kCityNameY = 104;
constexpr float kOwnCityNameY = 102;
constexpr float kCityPlaceY = 62;
constexpr float kNameY = 126;
constexpr float kPlaceY = 42;
/// The tabs stand below the title bar.
constexpr float kTabsBelowTop = 196;

std::string placeOf(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return tr("world_favorite_lbl_location", tile.x, tile.y);
}

void moveY(Widget* widget, float y) {
    if (widget) widget->setPositionY(y);
}

}  // namespace

// ---- A row

BaseFavoriteItem::BaseFavoriteItem() : GameWidget("KarthaneUI/world_favorite_dlg_content_pnl_favorite_item.json") {}

void BaseFavoriteItem::bind() {
    Director::get().spriteFrames().loadSheet(world_pictures::kTileSheet);
    for (const char* path :
         {"img_city_icon", "text_name", "text_level", "text_location", "label_my_city", "imageview_label"}) {
        child(path);
    }
    onTap("btn_rename", [this] { rename(); });
    onTap("btn_delete", [this] { remove(); });
    onTap("btn_select", [this] { choose(); });
    setTapListener([this] { jump(); });
    showButtons(false, false);
}

// Rename and delete go together. Visibility and usability are set as a pair, so that a hidden
// button is not left usable.
void BaseFavoriteItem::showButtons(bool rename, bool select) {
    for (const auto& [path, shown] :
         {std::pair{"btn_rename", rename}, {"btn_delete", rename}, {"btn_select", select}}) {
        setShown(path, shown);
        setUsable(path, shown);
    }
}

// Both overloads set the visibility of the parts that differ between them, so a row can be filled
// again with the other kind of place and show nothing of the former one.
void BaseFavoriteItem::prepareShow(const MemWildFavour& favourite, bool chooseMode) {
    shown_ = favourite;
    setText("text_name", favourite.name);
    setText("text_level", tr("world_favorite_lbl_level", favourite.level));
    setText("text_location", placeOf(favourite.cid));
    showButtons(!chooseMode, chooseMode);
    // In choose mode the row itself takes no tap, so jump() does not run and the select button is
    // the way to pick a saved place.
    setTouchEnabled(!chooseMode);
    setShown("label_my_city", false);
    // A favourType outside 1 to kLabels shows no label, and the test also guards the index below.
    // Type 2 reads entry 1, the friend picture.
    const bool marked = favourite.favourType >= 1 && favourite.favourType <= kLabels;
    setShown("imageview_label", marked);
    if (marked) setImage("imageview_label", kLabelPictures[favourite.favourType - 1]);
    setImage("img_city_icon", favoritePicture(favourite));
    const bool level = showsLevel(favourite);
    setShown("text_level", level);
    moveY(find<Widget>("text_name"), level ? kNameY : kCityNameY);
    moveY(find<Widget>("text_location"), level ? kPlaceY : kCityPlaceY);
}

// The mode is left unnamed because it changes nothing here: a city has no buttons in either mode,
// and a tap on its row runs jump(), which moves the map and also sends FavoriteTargetChosen.
void BaseFavoriteItem::prepareShow(const MemMyCityFavour& city, bool) {
    shown_ = city;
    setText("text_name", city.name);
    setText("text_location", placeOf(city.cid));
    setShown("text_level", false);
    moveY(find<Widget>("text_name"), kOwnCityNameY);
    moveY(find<Widget>("text_location"), kCityPlaceY);
    showButtons(false, false);
    setTouchEnabled(true);
    setShown("label_my_city", true);
    setShown("imageview_label", false);
    setImage("img_city_icon", world_pictures::cityImageName(playerStore().user.uid, city.cityType, city.level));
}

// Works for both kinds of place because each has a cid, which here is the tile id.
int BaseFavoriteItem::tileId() const {
    return std::visit([](const auto& place) { return place.cid; }, shown_);
}

void BaseFavoriteItem::jump() {
    const int tile = tileId();
    trigger<LogicTriggerEvent::WorldMovedToTile>(tile);
    trigger<LogicTriggerEvent::FavoriteTargetChosen>(tile);
    ViewController::getInstance().hideDialog(DialogType::FavoriteDialog);
}

void BaseFavoriteItem::choose() {
    trigger<LogicTriggerEvent::FavoriteTargetChosen>(tileId());
    ViewController::getInstance().hideDialog(DialogType::FavoriteDialog);
}

void BaseFavoriteItem::rename() {
    // An own city is no MemWildFavour, so get_if gives null and nothing opens.
    if (const auto* favourite = std::get_if<MemWildFavour>(&shown_)) openDialog<FavoriteEditDialog>(*favourite);
}

void BaseFavoriteItem::remove() {
    const auto* favourite = std::get_if<MemWildFavour>(&shown_);
    if (!favourite) return;
    // The reply only brings the toast. The row goes when the dialog reloads on FavoriteDeleted.
    request(World::DeleteFavouritesRequest{.favourId = favourite->id}, [](const World::DeleteFavouritesResponse&) {
        showToast(ToastType::Success, tr("world_favorite_delete_successfully"));
    });
}

// ---- The list

FavoriteDialog::FavoriteDialog()
    : BaseDialog(DialogType::FavoriteDialog, "KarthaneUI/world_favorite_dlg_content_pnl.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void FavoriteDialog::bind() {
    auto* title = child<GeneralTitleBar>("pnl_title");
    if (title) {
        title->setText(tr("world_favorite_txt_title"));
        title->getButtonBack()->setTapListener([this] { hideDialog(); });
    }
    child("imageview_percent_bg/text_percent");
    list_ = child<DynamicAnimateVListView>("panel_content/list_favorite");
    tabs_ = require<General4TabGroup>();
    tabs_->setName("pnl_tabs");
    // The order matters twice: a tab's index is cast to FavoriteTabIndex, and rowsOfTab() compares
    // that number with favourType. Index 2 thus lists the favourites of type 2, the friends.
    tabs_->setText({tr("world_favorite_txt_all"), tr("world_favorite_txt_favorite"), tr("world_favorite_txt_friend"),
                    tr("world_favorite_txt_enemy")});
    tabs_->setPositionY(size().height - kTabsBelowTop);
    tabs_->addSwitchTabEventLisntener([this](int, int index) { switchToTab(static_cast<FavoriteTabIndex>(index)); });
    addChild(tabs_);
    if (list_) {
        list_->getEmptyPanel()->setStyle(EmptyListViewPanelStyle::Light);
        list_->getEmptyPanel()->setContentOnly(tr("world_favorite_txt_empty"));
    }
    listen<LogicTriggerEvent::FavoriteDeleted>([this] { prepareShow(false); });
    listen<LogicTriggerEvent::FavoriteAdded>([this] { prepareShow(false); });
    listen<LogicTriggerEvent::FavoriteRenamed>([this] { prepareShow(false); });
}

void FavoriteDialog::prepareShow(bool chooseMode) {
    chooseMode_ = chooseMode;
    // The empty panel is off while the request runs, so that an unanswered list is not taken for
    // an empty one. load() turns it on again.
    list_->setEmptyPanelEnabled(false);
    request(World::GetFavouritesListRequest{}, [this](const World::GetFavouritesListResponse& reply) {
        load(reply.cityList, reply.favourList, reply.maxCount);
    });
}

void FavoriteDialog::load(const std::vector<MemMyCityFavour>& cities, const std::vector<MemWildFavour>& favourites,
                          int most) {
    cities_ = cities;
    favourites_ = favourites;
    // Only saved places count against the limit, not the cities: 3 cities and 12 places of at most
    // 50 give 12/50.
    setText("imageview_percent_bg/text_percent", StringUtil::formatIntWithComma(static_cast<int>(favourites_.size())) +
                                                     "/" + StringUtil::formatIntWithComma(most));
    // Uses the remembered tab, so a reload after a rename or a deletion leaves the player on the
    // same one.
    switchToTab(tab_);
    list_->setEmptyPanelEnabled(true);
}

void FavoriteDialog::switchToTab(FavoriteTabIndex tab) {
    tab_ = tab;
    // Must be replaced before refreshItems(), whose row callback reads from it.
    shown_ = rowsOfTab(tab, cities_, favourites_, cityStore().getCurrentCityId());
    refreshItems();
    tabs_->selectButton(static_cast<int>(tab));
}

void FavoriteDialog::refreshItems() {
    const std::size_t cities = shown_.cities.size();
    // Cities come first and favourites follow, so a favourite's index is its row less the number
    // of cities: with 2 cities and 3 favourites, row 3 shows favourites[1]. The city count is
    // captured by value but shown_ is read through this, so a change to shown_ must be followed by
    // this method.
    list_->setRows<BaseFavoriteItem>(cities + shown_.favourites.size(), [this, cities](BaseFavoriteItem& row, int i) {
        const auto index = static_cast<std::size_t>(i);
        if (index < cities) return row.prepareShow(shown_.cities[index], chooseMode_);
        row.prepareShow(shown_.favourites[index - cities], chooseMode_);
    });
}
