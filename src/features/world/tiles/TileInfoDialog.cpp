/*
 * Shows one tile of the world map and offers the orders that can be given on it. create() picks
 * the dialog by the tile's kind and the city's type, and prepareShow() copies both records into
 * grid_ and city_, which the drawing and the tap handlers read. bind() must have run before that,
 * because it makes the effects and the region button that the drawing uses. The rules for commands
 * lie in tile_rules, and the code here lays out their answer. A declared war passes through
 * followWar(), which updates the copied relation before the dialog redraws.
 */
#include "features/world/tiles/TileInfoDialog.h"

#include <array>

#include <fmt/format.h>

#include "app/events/City.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/Kinds.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/world/WorldPictures.h"
#include "features/world/tiles/CityCommandDialog.h"
#include "features/world/tiles/FieldTileInfoDialog.h"
#include "features/world/tiles/TileRules.h"
#include "protocol/World.h"
#include "routes/Chat.h"
#include "routes/CityAdmin.h"
#include "routes/Goods.h"
#include "routes/Player.h"
#include "routes/Troops.h"
#include "routes/World.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/World.h"
#include "ui/widgets/world/GovernRegionButton.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using tile_rules::CityCommand;

namespace {

// Owners for whom prestige and alliance are shown as dashes. This is a list and not a range, so it
// is a different question from the comparison with kLastSystemUid in prepareShow().
constexpr int kNoPrestigeUids[] = {world_pictures::kBarbarianUid, 895, 710};
constexpr const char* kNone = "--";
constexpr const char* kPlayerCityGround = "KarthaneUI/world_ui/world_ui_city_low_bg.png";

/// The command buttons, in the order of `CityCommand`.
constexpr std::array<const char*, 9> kCommandButtons{"btn_tactic", "btn_war",      "btn_decree",
                                                     "btn_scout",  "btn_pillage",  "btn_occupy",
                                                     "btn_enter",  "btn_transfer", "btn_dispatch"};
constexpr const char* kCommands = "pnl_commands/";
// The places of the command buttons: three columns in two rows. CommandPlace::slot indexes this
// array directly, so it must lie between 0 and 2.
constexpr std::array<float, 3> kSlotX{140, 337, 535};
constexpr float kUpperY = 172;
constexpr float kLowerY = 81;

// The command's number is used as an index without a check: 0 gives pnl_commands/btn_tactic. A
// command added to the enum therefore needs its button's name at the same place in
// kCommandButtons.
std::string commandPath(CityCommand command) {
    return std::string(kCommands) + kCommandButtons[static_cast<std::size_t>(command)];
}

/// The city type's picture above the city, and its name on the badge.
struct CityTypeLook {
    const char* top;
    const char* name;
};
// Indexed by the number of the city's type. The empty first entry lets types 1 to 4 be used
// without a shift.
constexpr std::array<CityTypeLook, 5> kCityTypes{{
    {nullptr, nullptr},
    {"KarthaneUI/world_ui/world_ui_city_top_county.png", "city_type_countycity"},
    {"KarthaneUI/world_ui/world_ui_city_top_shire.png", "city_type_chow"},
    {"KarthaneUI/world_ui/world_ui_city_top_province.png", "city_type_provincialcity"},
    {"KarthaneUI/world_ui/world_ui_city_top_capital.png", "city_type_capitalcity"},
}};

const CityTypeLook* cityTypeLook(int type) {
    // With five entries, types 1 to 4 have a look, while 0, 5 or a negative number give null,
    // which the caller must test before reading a picture or a name.
    if (type < 1 || type >= static_cast<int>(kCityTypes.size())) return nullptr;
    return &kCityTypes[static_cast<std::size_t>(type)];
}

/// What a system city governs, by its type.
struct GovernedRegion {
    const char* description;
    const char* region;
};

std::string unionLine(const MemWorldCityInfo& city) {
    // An alliance id of 0 means that the owner has no alliance. Otherwise the tag ABC and the name
    // Wolves give "[ABC] Wolves".
    if (city.unionId == 0) return kNone;
    return "[" + city.unionTag + "] " + city.unionName;
}

/// A line of a title and its value: the title's text ends with whatever stands between them.
std::string withTitle(const char* key, std::string_view text) {
    return tr(key) + std::string(text);
}

/// Where a ground's description stands, alone of the yield lines: on their middle line, beside the new city's button.
/// Our pop-up's layout spans the whole screen, so the place is that line's in it rather than one from the dialog's
/// own corner.
constexpr engine::Vec2 kGroundDescriptionAt{510, 840};
/// The gap between the new city's button and the description after it.
constexpr float kNewCityGap = 5;

constexpr const char* kGlow = "Images/Particles/mingcheng.plist";
constexpr const char* kRing = "Animation/chengshi_di.json";
constexpr const char* kRingAtlas = "Animation/chengshi_di.atlas";
constexpr engine::Vec2 kGlowAt{85, 55};
constexpr engine::Vec2 kRingAt{110, 50};

bool playerGoverns() {
    // Rests on the order of CityType: County and the types after it count as governing.
    return cityStore().city.type >= CityType::County;
}

}  // namespace

// ---- Every tile

TileInfoDialog::TileInfoDialog(std::string layoutFile)
    : BaseDialog(DialogType::TileInfoDialog, std::move(layoutFile), DialogMotion::popUp()) {}

TileInfoDialog* TileInfoDialog::create(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    // The tile's kind is asked first, because a wild tile may also come with a city, that of its
    // holder. A city tile without city data gets the dialog for a player's city.
    if (grid.type != TileKind::City) return engine::create<WildTileInfoDialog>();
    if (city && city->type != CityType::Player) return engine::create<AdvanceCityTileInfoDialog>();
    return engine::create<CityTileInfoDialog>();
}

// Keeps copies, so neither argument has to outlive the call.
void TileInfoDialog::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    grid_ = grid;
    if (city) {
        city_ = *city;
    } else {
        // A dialog prepared again for a tile without a city must not keep the city of the tile
        // before it.
        city_.reset();
    }
}

bool TileInfoDialog::isSystemOwner(int uid) {
    return std::ranges::find(kNoPrestigeUids, uid) != std::end(kNoPrestigeUids);
}

std::string TileInfoDialog::location() const {
    const TilePosition tile = TilePosition::fromGridId(grid_.wid);
    return fmt::format("({}, {})", tile.x, tile.y);
}

std::string TileInfoDialog::provinceText() const {
    return withTitle("world_city_txt_province", trAtOrUnknown("common_province_names", grid_.province, 1));
}

// Applies a declared war to the copied city. It returns true only after storing a new relation, so
// a caller that gets true may read city_ and should redraw. With no city, a war between others, or
// a state that gives no relation, nothing changes and the result is false.
bool TileInfoDialog::followWar(int declarer, int target, int state) {
    if (!city_ || !tile_rules::warConcerns(declarer, target, playerStore().user.uid, city_->uid)) {
        return false;
    }
    const auto relation = tile_rules::relationAfterWar(state);
    if (!relation) return false;
    city_->flag = *relation;
    return true;
}

void TileInfoDialog::editFavorite() {
    // Comes before the hiding, since the call is given grid_ and a pointer into city_, which
    // belong to this dialog.
    routes::showFavoriteEdit(grid_, city_ ? &*city_ : nullptr);
    instantHideDialog();
}

// The order is a StartTroopOrder carried as an int and cast back without a check, so callers must
// pass one of its values. The troop leaves from the player's current city, and this tile is its
// target.
void TileInfoDialog::startTroop(int order) {
    routes::startTroop(cityStore().getCurrentCityId(), static_cast<StartTroopOrder>(order), widToTileId(grid_.wid));
    instantHideDialog();
}

// ---- A player's city

CityTileInfoDialog::CityTileInfoDialog() : CityTileInfoDialog("KarthaneUI/world_city_dlg.json") {}

CityTileInfoDialog::CityTileInfoDialog(std::string layoutFile) : TileInfoDialog(std::move(layoutFile)) {}

void CityTileInfoDialog::bind() {
    Director::get().spriteFrames().loadSheet(world_pictures::kTileSheet);
    for (const char* path : {"text_hero_name", "text_prestige", "text_union_name", "text_province", "label_tile_type",
                             "text_tile_location", "pnl_city/img_city", "pnl_commands/text_friend_union"}) {
        child(path);
    }
    for (const char* path : {"imageview_userface", "pnl_userface", "img_type_back"}) setShown(path, false);
    // The backing of the city's picture pulses without end, one second down to an opacity of 150
    // and one second back to 255.
    child("pnl_city/img_city_back")->runAction(repeatForever(sequence(fadeTo(1.0f, 150), fadeTo(1.0f, 255))));
    auto* picture = child("pnl_city");
    // The glow and the ring are made once and kept, because showCityPicture() changes both for
    // each city and uses them without a test for null.
    glow_ = require<ParticleEmitter>(kGlow);
    glow_->settings().rate = 10;
    glow_->settings().positionType = ParticlePositionType::Grouped;
    glow_->setPosition(kGlowAt);
    picture->addNode(glow_, 1);
    ring_ = require<SkeletonNode>(kRing, kRingAtlas);
    ring_->setPosition(kRingAt);
    picture->addNode(ring_, 0);

    closeOn("btn_close");
    // The handlers read grid_ and city_ when tapped, so they follow the latest prepareShow() and
    // are bound only once.
    onTap("btn_favorite", [this] { editFavorite(); });
    onTap(commandPath(CityCommand::Tactic),
          [this] { routes::showStratagems(city_->uid == playerStore().user.uid, city_->cid); });
    onTap(commandPath(CityCommand::War), [this] { declareWar(); });
    onTap(commandPath(CityCommand::Scout), [this] { startTroop(static_cast<int>(StartTroopOrder::Scout)); });
    onTap(commandPath(CityCommand::Pillage), [this] { startTroop(static_cast<int>(StartTroopOrder::Plunder)); });
    onTap(commandPath(CityCommand::Occupy), [this] { startTroop(static_cast<int>(StartTroopOrder::Occupy)); });
    onTap(commandPath(CityCommand::Transfer), [this] { startTroop(static_cast<int>(StartTroopOrder::Transport)); });
    onTap(commandPath(CityCommand::Dispatch), [this] { startTroop(static_cast<int>(StartTroopOrder::Dispatch)); });
    onTap(commandPath(CityCommand::Enter),
          [this] { trigger<LogicTriggerEvent::CitySwitched>(CitySwitch{.cityId = widToTileId(grid_.wid)}); });
    onTap(commandPath(CityCommand::Decree), [this] {
        const TilePosition tile = TilePosition::fromGridId(grid_.wid);
        // The command dialog is prepared, given this tile's coordinates and only then shown, so it
        // opens with the place filled in.
        if (auto* command = prepareDialog<CityCommandDialog>()) {
            command->setEditBoxContent(tile.x, tile.y);
            ViewController::getInstance().showDialog(command);
        }
    });
    onTap("btn_share", [this] {
        const TilePosition tile = TilePosition::fromGridId(grid_.wid);
        routes::sharePlace(widToTileId(grid_.wid), tr("share_dialog_des_city", city_->cityName, tile.x, tile.y));
    });
    onTap("btn_view", [this] { routes::showUserCard(city_->uid); });
    onTap("btn_mail", [this] { routes::writeMail(city_->userName); });

    // Only the commands depend on the relation, so the rest of the dialog is not drawn again.
    // followWar() has stored the new relation by the time prepareShowButtons() reads it.
    listen<LogicTriggerEvent::WarDeclared>([this](int declarer, int target, int state) {
        if (followWar(declarer, target, state)) prepareShowButtons();
    });
}

void CityTileInfoDialog::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    TileInfoDialog::prepareShow(grid, city);
    // Without city data an empty record stands in, so the lines below need no test of their own.
    const MemWorldCityInfo shown = city_.value_or(MemWorldCityInfo{});
    setText("text_union_name_title", tr("world_city_txt_alliance"));
    // Measures the title's text, so the title must have been set by the line above.
    placeAfterTitle("text_union_name_title", "text_union_name");
    setText("text_hero_name", withTitle("world_city_txt_user", shown.userName));
    if (isSystemOwner(shown.uid)) {
        setText("text_prestige", withTitle("world_city_txt_prestige", kNone));
        setText("text_union_name", kNone);
    } else {
        setText("text_prestige", withTitle("world_city_txt_prestige", StringUtil::formatIntWithComma(shown.prestige)));
        // Escaped so that a character such as < in a tag or a name is shown as text and not read
        // as markup.
        setText("text_union_name", StringUtil::xmlEscape(unionLine(shown)));
    }
    setText("text_province", provinceText());
    // Uids above kLastSystemUid belong to players. A player's face goes into the panel and a
    // system owner's into the plain picture, and exactly one of the two is shown. The user card
    // and the mail are offered for players only.
    const bool player = shown.uid > world_pictures::kLastSystemUid;
    setShown("pnl_userface", player);
    setShown("imageview_userface", !player);
    if (player) {
        ResourceUtil::setUserFacePanel(find<Widget>("pnl_userface"), shown.userFace);
    } else {
        setImage("imageview_userface", ResourceUtil::getHeroFaceIcon(shown.userFace));
    }
    setShown("btn_view", player);
    setShown("btn_mail", player);
    setText("label_tile_type", shown.cityName);
    setText("text_tile_location", location());
    showCityPicture(shown);
    prepareShowButtons();
}

void CityTileInfoDialog::placeAfterTitle(std::string_view titlePath, std::string_view valuePath) {
    // The alliance's name follows its title, whatever the title's length in the player's language.
    constexpr float kGap = 6;
    auto* title = find<Label>(titlePath);
    auto* value = find<Label>(valuePath);
    if (!title || !value) return;
    // The anchors turn positions into left edges and back. A title at 100, 80 wide and anchored at
    // its middle, begins at 60; with 50 of text and the gap, the value begins at 116. A value 40
    // wide with the same anchor is then placed at 136.
    const float titleLeft = title->position().x - title->anchorPoint().x * title->size().width;
    const float left = titleLeft + title->textSize().width + kGap;
    value->setPositionX(left + value->anchorPoint().x * value->size().width);
}

void CityTileInfoDialog::showCityPicture(const MemWorldCityInfo& city) {
    // Each of the two layouts places the picture where it fits its own lines, so it is not moved by the city's type.
    setShown("pnl_city", city.uid != world_pictures::kBarbarianUid);
    if (city.type == CityType::Player) setImage("pnl_city/img_city_ground", kPlayerCityGround);
    const bool great = city.type >= CityType::Shire;
    // The skin tells a player's city from the system's, and the animation tells the greater types
    // from the rest: a county has skin rank2 with animation rank1, a shire skin rank2 with
    // animation rank3.
    ring_->setSkin(city.type == CityType::Player ? "rank1" : "rank2");
    ring_->setAnimation(0, great ? "rank3" : "rank1", true);
    // Only a province and the capital glow.
    glow_->setVisible(great && city.type != CityType::Shire);
    setImage("pnl_city/img_city", world_pictures::cityImageName(city.uid, city.type, city.cityLevel));
    const CityTypeLook* look = cityTypeLook(static_cast<int>(city.type));
    setShown("pnl_city/img_city_back", look != nullptr);
    setShown("img_type_back", look != nullptr);
    // A type without a look has just had its picture and badge hidden, and there is no entry to
    // fill them from.
    if (!look) return;
    setImage("pnl_city/img_city_back", look->top);
    setText("img_type_back/lbl_city_type", tr(look->name));
}

void CityTileInfoDialog::prepareShowButtons() {
    if (!city_) return;
    // The answer depends on the relation to the city, on whether the player governs, on whether
    // this is the city he is in now, and on the owner. A change in one of these calls for a new
    // layout.
    const tile_rules::CityCommands commands = tile_rules::cityCommands(
        city_->flag, playerGoverns(), widToTileId(grid_.wid) == cityStore().getCurrentCityId(), city_->uid);
    // Hides every command first, since a changed relation may offer fewer than before and an old
    // button would otherwise stay in its place.
    for (std::size_t i = 0; i < kCommandButtons.size(); ++i) setShown(commandPath(static_cast<CityCommand>(i)), false);
    for (const tile_rules::CommandPlace& place : commands.shown) {
        auto* button = find<Widget>(commandPath(place.command));
        if (!button) continue;
        button->setEnabled(true);
        // Slot 1 stands at 337, 172 in the upper row and at 337, 81 in the lower.
        button->setPosition({kSlotX[static_cast<std::size_t>(place.slot)], place.upper ? kUpperY : kLowerY});
    }
    setShown("pnl_commands/text_friend_union", commands.friendNotice);
}

void CityTileInfoDialog::declareWar() {
    // Under a shield the player is asked first, and the declaration goes out only if he confirms.
    // Without one it is sent at once.
    if (!underShield(playerStore().user.state)) return doDeclareWar();
    showWarning(*this, {.title = tr("start_troop_under_protect_good_title"),
                        .content = tr("declarewar_under_protect_good_content"),
                        .plainText = true,
                        .onConfirm = [this] { doDeclareWar(); }});
}

void CityTileInfoDialog::doDeclareWar() {
    // Tested here because the confirmation comes some time after the question. Nothing is redrawn
    // after sending: the buttons change when the WarDeclared event arrives.
    if (!city_) return;
    sendRequest(VTProtocol::World::StartWarRequest{.targetUid = city_->uid, .targetCid = city_->cid});
}

// ---- A city of the system

AdvanceCityTileInfoDialog::AdvanceCityTileInfoDialog() : CityTileInfoDialog("KarthaneUI/world_npc_city_dlg.json") {}

void AdvanceCityTileInfoDialog::bind() {
    // Makes the ring and the glow and binds the commands shared with a player's city. The layout
    // of this dialog must therefore have those widgets too.
    CityTileInfoDialog::bind();
    for (const char* path :
         {"pnl_description/text_description", "pnl_description/text_title_region", "pnl_description/text_region"}) {
        child(path);
    }
    auto* holder = child("pnl_description/pnl_btn_region");
    region_ = require<GovernRegionButton>();
    region_->setName("btn_region");
    region_->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
    holder->addChild(region_);
    region_->setTapListener([this] {
        if (!city_) return;
        // Sent before the dialog hides, while city_ is still at hand.
        trigger<LogicTriggerEvent::GovernedRegionShown>(city_->cid, city_->type);
        hideDialog();
    });
}

void AdvanceCityTileInfoDialog::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    // Must come first: it stores the city in city_, from which the next line takes its record.
    CityTileInfoDialog::prepareShow(grid, city);
    const MemWorldCityInfo shown = city_.value_or(MemWorldCityInfo{});
    std::string description;
    std::string region;
    // A county and a shire govern squares of a fixed size, a province is named after its city, and
    // the capital has a text of its own. Any other type leaves both lines empty.
    switch (shown.type) {
        case CityType::County:
            description = tr("world_city_txt_county_description");
            region = "10*10";
            break;
        case CityType::Shire:
            description = tr("world_city_txt_shire_description");
            region = "50*50";
            break;
        case CityType::Province:
            description = tr("world_city_txt_province_description");
            region = shown.cityName;
            break;
        case CityType::Capital:
            description = tr("world_city_txt_capital_description");
            region = tr("world_city_txt_capital_govern_region");
            break;
        default: break;
    }
    setText("pnl_description/text_description", description);
    setText("pnl_description/text_region", region);
    // Only the square regions of a county or a shire can be opened from here. For the other types
    // the button is both dimmed and closed to touch, as its look alone would not stop a tap.
    const bool regional = shown.type == CityType::County || shown.type == CityType::Shire;
    region_->setBright(regional);
    region_->setTouchEnabled(regional);
}

// ---- A wild tile

WildTileInfoDialog::WildTileInfoDialog() : TileInfoDialog("KarthaneUI/world_wild_dlg.json") {}

void WildTileInfoDialog::bind() {
    // showPicture() looks up the tile's sprite by its frame name, so the sheet has to be loaded
    // before the first drawing.
    Director::get().spriteFrames().loadSheet(world_pictures::kTileSheet);
    for (const char* path :
         {"text_hero_name", "text_prestige", "text_union_name", "text_city", "text_province", "lbl_resource_add",
          "lbl_gather_add", "lbl_plunder_get", "label_tile_type", "text_tile_location", "imageview_tile"}) {
        child(path);
    }
    setShown("btn_new_city", false);
    closeOn("btn_close");
    onTap("btn_favorite", [this] { editFavorite(); });
    onTap("btn_scout", [this] { startTroop(static_cast<int>(StartTroopOrder::Scout)); });
    onTap("btn_pillage", [this] { startTroop(static_cast<int>(StartTroopOrder::Plunder)); });
    onTap("btn_occupy", [this] { startTroop(static_cast<int>(StartTroopOrder::Occupy)); });
    onTap("btn_enter", [this] {
        // This dialog hides only once the field's dialog has opened, so a failure leaves the
        // player where he was.
        if (!openDialog<FieldTileInfoDialog>(grid_, city_ ? &*city_ : nullptr)) return;
        instantHideDialog();
    });
    onTap("btn_change_city_pos", [this] {
        const TilePosition tile = TilePosition::fromGridId(grid_.wid);
        routes::showMoveCityToTile(tile.x, tile.y);
    });
    onTap("btn_new_city", [this] {
        if (auto* button = find<Widget>("btn_new_city")) {
            // Gives the introduction the middle of the button's left edge, in world coordinates,
            // because a place within the button means nothing outside it.
            routes::showEmptyCityIntroduction(button->convertToWorldSpace({0, button->contentSize().height / 2}));
        }
    });
    onTap("btn_share", [this] {
        const TilePosition tile = TilePosition::fromGridId(grid_.wid);
        routes::sharePlace(widToTileId(grid_.wid),
                           tr("share_dialog_des_city", StringUtil::getTileTypeString(grid_.type), tile.x, tile.y));
    });
    listen<LogicTriggerEvent::WarDeclared>([this](int declarer, int target, int state) {
        if (!followWar(declarer, target, state)) return;
        // prepareShow() assigns to city_ from the pointer it is given, so it gets a copy rather
        // than a pointer into city_ itself. A true result from followWar() means that city_ holds
        // a value.
        const MemWorldCityInfo holder = *city_;
        prepareShow(grid_, &holder);
    });
}

void WildTileInfoDialog::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    TileInfoDialog::prepareShow(grid, city);
    showHolder(city);
    // The city can be moved only to bare ground that nobody holds. The owner's id is tested as
    // well as the pointer, so an owned tile that came without its holder's data is refused.
    const bool movable = !city && grid.ownercid == 0 && grid.type == TileKind::Ground;
    setShown("btn_change_city_pos", movable);
    setText("text_province", provinceText());
    setText("text_tile_location", location());
    setText("label_tile_type", StringUtil::getTileTypeString(grid.type) + fmt::format(" (Lv.{})", grid.level));
    showPicture();
    showYield();
}

void WildTileInfoDialog::showHolder(const MemWorldCityInfo* holder) {
    const PlayerStore& data = playerStore();
    const AllianceStore& alliance = allianceStore();
    // Stays false without a holder, so an unowned tile offers occupying, scouting and pillaging,
    // never entering.
    bool friendly = false;
    if (holder) {
        setText("text_hero_name", withTitle("world_wild_txt_user", holder->userName));
        setText("text_prestige",
                withTitle("world_wild_txt_prestige", StringUtil::formatIntWithComma(holder->prestige)));
        setText("text_union_name", withTitle("world_wild_txt_alliance", unionLine(*holder)));
        setText("text_city", withTitle("world_wild_txt_city", holder->cityName));
        friendly = tile_rules::isFriendlyField(grid_.ownercid, holder->uid, holder->unionId, data.user.uid,
                                               alliance.unionInfo.id);
    } else {
        setText("text_hero_name", withTitle("world_wild_txt_user", kNone));
        setText("text_prestige", withTitle("world_wild_txt_prestige", kNone));
        setText("text_union_name", withTitle("world_wild_txt_alliance", kNone));
        setText("text_city", withTitle("world_wild_txt_city", kNone));
    }
    // The two sets exclude each other: a friendly field can be entered, and any other can be
    // scouted, pillaged or occupied.
    for (const char* path : {"btn_occupy", "btn_scout", "btn_pillage"}) setShown(path, !friendly);
    setShown("btn_enter", friendly);
}

void WildTileInfoDialog::showPicture() {
    auto* holder = find<Widget>("imageview_tile");
    if (!holder) return;
    // Each call adds a new sprite, so the one before it has to go. If no frame has the name, the
    // place stays empty.
    holder->removeAllNodes();
    Sprite* picture = Sprite::withFrameName(world_pictures::tileImageName(grid_.type, grid_.level));
    if (!picture) return;
    // The tile's picture without the edges of its diamond.
    constexpr float kEdge = 40.625f;
    // Cuts kEdge from the left and the right: a frame 200 wide that starts at 10 becomes one of
    // 118.75 that starts at 50.625. The floor of 1 keeps a narrow frame from getting a width of
    // zero or less.
    Rect rect = picture->textureRect();
    rect.x += kEdge;
    rect.width = std::max(rect.width - 2 * kEdge, 1.0f);
    picture->setTextureRect(rect);
    constexpr engine::Vec2 kPicturePlace{0, 30};
    picture->setPosition(kPicturePlace);
    picture->setScale(0.64f);
    holder->addNode(picture);
}

void WildTileInfoDialog::placeNewCityButton() {
    auto* description = find<Widget>("lbl_gather_add");
    auto* button = find<Widget>("btn_new_city");
    if (!description || !button) return;
    description->setPosition(kGroundDescriptionAt);
    // Our labels stand by their middle, so the description's line begins half its width left of its place.
    const float lineStart = description->position().x - description->anchorPoint().x * description->size().width;
    // Puts the button's right edge kNewCityGap before the line, given an anchor at its middle:
    // with the line starting at 300 and a width of 60, it stands at 265 and ends at 295.
    button->setPosition({lineStart - button->size().width / 2 - kNewCityGap, description->position().y});
}

void WildTileInfoDialog::showYield() {
    const auto* descriptions = LocalizationManager::getInstance().getStringArray("wild_tile_description");
    // An array no longer than the kind has nothing to say of it.
    const int kind = static_cast<int>(grid_.type);
    // Returns with the yield lines as they were, so a missing array does not blank them.
    if (!descriptions || kind < 0 || kind >= static_cast<int>(descriptions->size())) return;
    const std::string& description = (*descriptions)[static_cast<std::size_t>(kind)];
    // Rests on the order of TileKind: Ground and the kinds before it have no yield. Their
    // description takes the middle line alone, and the button for a new city joins it.
    if (grid_.type <= TileKind::Ground) {
        setText("lbl_resource_add", "");
        setText("lbl_plunder_get", "");
        setText("lbl_gather_add", description);
        // Works from the description's position and width, so it follows the setting of its text.
        placeNewCityButton();
        setShown("btn_new_city", true);
        return;
    }
    // A tile above level 0 needs at least one figure, because figures[0] is read without a test.
    const std::vector<int> figures = tile_rules::fieldYield(grid_.type, grid_.level);
    const bool productive = grid_.level > 0;
    // The text always gets two numbers. Figures of 120 and 30 give both, a single 120 gives 120
    // and 0, and at level 0 both are 0 whatever the figures.
    const std::string resource =
        figures.size() > 1 && productive
            ? tr(fmt::format("wild_tile_description_item_{}", static_cast<int>(grid_.type)), figures[0], figures[1])
            : tr(fmt::format("wild_tile_description_item_{}", static_cast<int>(grid_.type)),
                 productive ? figures[0] : 0, 0);
    setText("lbl_resource_add", resource);
    // At level 0 nothing can be gathered, so the text for "no condition" takes the place of the
    // kind's description.
    setText("lbl_gather_add", tr("wild_gather_item", productive ? description : tr("rank_unioninfo_txt_nocondition")));
    setText("lbl_plunder_get", trAtOrUnknown("wild_plunder_item", static_cast<int>(grid_.type)));
}
