/*
 * Builds the equipment side of the smithy and the choice of a piece for a hero's slot. The tab's
 * entries open the bag, the list of suits or the forging of one part. The bag keeps its own copy
 * of the player's pieces from a server reply, shows one part at a time in reused cells, and
 * changes that copy when a piece is taken off or broken down. The detail dialog serves both the
 * bag, through a callback, and the hero's page, through a page handle set by whoever opens it. The
 * slot's choice keeps one row per candidate plus a last row, and stacks them by their own heights
 * after they are filled.
 */
#include "features/heroes/smith/Equipment.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/EquipmentSuit.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/smith/CellGrid.h"
#include "features/heroes/smith/Forge.h"
#include "features/heroes/smith/SmithRules.h"
#include "features/heroes/smith/Suits.h"
#include "features/heroes/stable/HorseDetail.h"
#include "protocol/Armor.h"
#include "routes/Chat.h"
#include "routes/Heroes.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/DiscardCityWarningDialog.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

constexpr auto kPictures = "KarthaneUI/blacksmith_ui/";
// Indexed by the value of BlackSmithEquipListItemType, so the order here must follow the enum.
constexpr const char* kEntryPictures[] = {"blacksmith_equip_icon_wupinlan.png", "blacksmith_equip_icon_taozhuang.png",
                                          "blacksmith_equip_icon_wuqi.png",     "blacksmith_equip_icon_tou.png",
                                          "blacksmith_equip_icon_xiongjia.png", "blacksmith_equip_icon_xiezi.png",
                                          "blacksmith_equip_icon_shipin.png"};
/// The part that each forging entry opens, after the bag and the suits.
constexpr int kEntryParts[] = {0, 0, 5, 1, 2, 3, 4};
constexpr auto kTab = "KarthaneUI/workshop_ui/workshop_hero_book_type_tab.png";
constexpr auto kTabOn = "KarthaneUI/workshop_ui/workshop_hero_book_type_tab_on.png";
// Tabs are numbered from 1, and a tab's number is also the `part` of the pieces it shows.
constexpr int kBagTabs = 5;
constexpr auto kWeaponTab = BlackSmithMyEquipTabType::Weapon;
constexpr int kBagZ = 100;
// Pieces in this state are left out of the choice for a slot.
constexpr int kWornState = 1;
constexpr float kScreenMiddle = 640;
constexpr float kButtonsHeight = 120;
constexpr float kRowWidth = 720;
constexpr float kRowHeight = 236;
constexpr float kLastRowHeight = 180;

// A row whose description outgrows its box grows by as much: what hangs from the top moves up with the top, what
// stands on the bottom stays, and the middle moves by half.
constexpr RowGrowth::Share kRowFollowers[] = {
    {"img_top", 0.5f}, {"img_top/lbl_name", 0.5f}, {"img_top/btn_craft", 0.5f}, {"img_top/pnl_takeoff", -0.5f}};
// The scroll view's inner height never falls below this, so that a few rows hang from the top
// rather than stand at the bottom.
constexpr float kLeastContent = 1182;

std::string bagTab(int part) {
    return "pnl_tab/btn_type_" + std::to_string(part);
}

// One line for each attribute, with `between` separating description and value. The join puts
// breaks only between lines, so the text does not end in an empty line that would add to a
// measured height.
std::string attributeLines(const MemUserArmorInfo& piece, std::string_view between) {
    std::vector<std::string> lines;
    for (const MemEquipmentAttrDataItem& line : EquipmentUtil::getEquipmentAttrData(piece))
        lines.push_back(line.description + std::string(between) + line.getValueString());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

// ---- The entries of the tab

void BlackSmithEquipListItem::bind() {
    onTap("img_back", [this] { open(); });
    onTap("img_back/btn_check", [this] { open(); });
}

std::string BlackSmithEquipListItem::getEquipListItemImage(BlackSmithEquipListItemType type) {
    // The cast to an unsigned type turns a negative value into a huge one, so the single
    // comparison below catches values out of range on both sides. They get the bag's picture.
    const auto index = static_cast<std::size_t>(type);
    return std::string(kPictures) + (index < std::size(kEntryPictures) ? kEntryPictures[index] : kEntryPictures[0]);
}

void BlackSmithEquipListItem::prepareShow(BlackSmithEquipListItemType type) {
    type_ = type;
    setImage("img_back/img_icon", getEquipListItemImage(type));
    setText("img_back/lbl_name", LocalizationManager::getInstance().getString("blacksmith_tab_equip_list_item_name",
                                                                              static_cast<int>(type)));
}

// The bag opens inside the tab, as a child of it, while the suits and the forging lists are
// dialogs of their own.
void BlackSmithEquipListItem::open() const {
    switch (type_) {
        case BlackSmithEquipListItemType::Bag:
            // The entry holds no pointer to its tab, so it climbs its ancestors until it meets
            // one, however many list layers lie between. Outside such a tab the tap does nothing.
            for (Node* up = parent(); up; up = up->parent()) {
                if (auto* tab = dynamic_cast<BlackSmithEquipPanel*>(up)) return tab->showMyEquipment();
            }
            return;
        case BlackSmithEquipListItemType::Suits: openDialog<EquipmentSuitListDialog>(); return;
        // The entries' order differs from the numbers of the parts, hence the table: Weapon is
        // entry 2 and opens part 5, Helmet is entry 3 and opens part 1.
        default: openDialog<EquipmentSynthListDialog>(kEntryParts[static_cast<int>(type_)]);
    }
}

// ---- The tab

void BlackSmithEquipPanel::bind() {
    list_ = child<ListView>("list_back");
    listen<LogicTriggerEvent::EquipmentCrafted>(
        [this] { request(Armor::GetUserSpecialStuffRequest{}, [](const Armor::GetUserSpecialStuffRespons&) {}); });
}

// Brings the list to exactly kEntries rows and then fills them all, so it can be called again on a
// tab already filled: rows that are there are reused.
void BlackSmithEquipPanel::prepareShow(int) {
    while (list_->itemCount() > kEntries) list_->removeLastItem();
    while (list_->itemCount() < kEntries) {
        auto* row = engine::create<BlackSmithEquipListItem>();
        if (!row) return;
        list_->pushBackItem(row);
    }
    // The position in the list is the enum value, so reordering the enum reorders the tab.
    for (int index = 0; index < kEntries; ++index) {
        if (auto* row = dynamic_cast<BlackSmithEquipListItem*>(list_->itemAt(index)))
            row->prepareShow(static_cast<BlackSmithEquipListItemType>(index));
    }
    list_->refreshView();
}

// Each call makes a new bag and lays it over the tab. The bag's close button removes it from its
// parent, so the tab keeps no pointer to it.
void BlackSmithEquipPanel::showMyEquipment() {
    auto* bag = engine::create<BlackSmithMyEquipPanel>();
    if (!bag) return;
    addChild(bag, kBagZ);
    bag->prepareShow(0);
}

// ---- The bag

void BlackSmithMyEquipPanel::bind() {
    scroll_ = child<ScrollView>("scr_books");
    for (int part = 1; part <= kBagTabs; ++part) {
        onTap(bagTab(part), [this, part] { switchToPanel(static_cast<BlackSmithMyEquipTabType>(part)); });
    }
    onTap("btn_close", [this] { removeFromParent(); });
    // The piece is dropped from the bag's own copy, without asking for the list again. An id that
    // the bag does not hold erases nothing.
    listen<LogicTriggerEvent::EquipmentBrokenDown>([this](int aid) {
        std::erase_if(pieces_, [aid](const MemUserArmorInfo& piece) { return piece.aid == aid; });
        switchToPanel(kWeaponTab);
    });
    // Without this `update` would not run, and cells scrolled into view would not be shown.
    scheduleUpdate();
}

// Relies on the reply coming after this method has returned: the lines below remove every cell,
// and would empty a grid that the reply had already filled.
void BlackSmithMyEquipPanel::prepareShow(int) {
    request(Armor::GetUserArmorListRequest{}, [this](const Armor::GetUserArmorListRespons& reply) {
        pieces_ = reply.armorList;
        switchToPanel(kWeaponTab);
    });
    // The cells are raw pointers to widgets owned by the scroll view, so they must leave `cells_`
    // together with their parent.
    for (BlackSmithMyEquipItem* cell : cells_) cell->removeFromParent();
    cells_.clear();
    dealItemCount(0);
    refreshView();
}

// Brings the number of cells to what `count` pieces need. Cells are added and dropped at the back,
// so those that stay keep their index and place. With four columns, nine pieces need three rows,
// so at least twelve cells.
void BlackSmithMyEquipPanel::dealItemCount(int count) {
    const int wanted =
        cellGrid::cellsFor(count, static_cast<int>(cells_.size()), smithRules::kBagColumns, smithRules::kBagLeast);
    while (static_cast<int>(cells_.size()) > wanted) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
    while (static_cast<int>(cells_.size()) < wanted) {
        auto* cell = engine::create<BlackSmithMyEquipItem>();
        // The grid may then be shorter than wanted. Callers loop over `cells_`, not over the count
        // they asked for, and so stay within it.
        if (!cell) return;
        scroll_->addChild(cell);
        cell->setTouchEnabled(true);
        // Set once for the life of the cell. It captures the cell and not a piece, because the
        // cell is refilled as tabs change, and a tap must open what it holds at that moment.
        cell->setTapListener([this, cell] { open(*cell); });
        cells_.push_back(cell);
    }
}

void BlackSmithMyEquipPanel::switchToPanel(BlackSmithMyEquipTabType tab) {
    // A refresh of the tab already shown keeps the scroll position, while a change of tab starts
    // at the top. `tab_` begins as Weapon, so `shown_` is needed to tell the first show of that
    // tab from a refresh.
    if (!shown_ || tab != tab_) scroll_->jumpToTop();
    shown_ = true;
    tab_ = tab;
    const int part = static_cast<int>(tab);
    for (int each = 1; each <= kBagTabs; ++each) {
        if (auto* button = find<Button>(bagTab(each))) button->loadTextureNormal(each == part ? kTabOn : kTab);
    }
    std::vector<MemUserArmorInfo> shown;
    std::ranges::copy_if(pieces_, std::back_inserter(shown),
                         [part](const MemUserArmorInfo& piece) { return piece.part == part; });
    // Highest type first. The sort is stable, so pieces of one type keep their order from
    // `pieces_`: types 2, 4, 2 become 4, 2, 2 with the two 2s as they were.
    std::ranges::stable_sort(shown, std::ranges::greater{}, &MemUserArmorInfo::type);
    dealItemCount(static_cast<int>(shown.size()));
    // Cells past the last piece must be emptied, since they may still hold pieces of the tab shown
    // before.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (i < shown.size()) {
            cells_[i]->prepareShow(shown[i]);
        } else {
            cells_[i]->removeIcon();
        }
    }
    refreshView();
}

void BlackSmithMyEquipPanel::refreshView() {
    cellGrid::place({cells_.begin(), cells_.end()}, *scroll_, smithRules::kBagColumns);
    // Back to the range that stands for every cell. With the old range, the next cull would leave
    // cells outside it as they are, among them ones just added.
    inView_ = {};
}

void BlackSmithMyEquipPanel::update(float) {
    cellGrid::cull(cells_, *scroll_, inView_);
}

// The pointer leads into `pieces_` and holds only until that vector changes, so use it at once.
// Null when no piece has the id.
MemUserArmorInfo* BlackSmithMyEquipPanel::pieceOf(int aid) {
    const auto found = std::ranges::find(pieces_, aid, &MemUserArmorInfo::aid);
    return found == pieces_.end() ? nullptr : &*found;
}

// A worn piece can be taken off but not broken down, and an unworn one the other way round, so the
// detail shows just one of the two buttons.
void BlackSmithMyEquipPanel::open(const BlackSmithMyEquipItem& cell) {
    if (cell.isBlank()) return;
    const MemUserArmorInfo& piece = cell.getArmorInfo();
    const bool worn = piece.hid >= 1;
    auto* detail = openDialog<EquipmentDetailDialog>(piece, suitMembers(piece), worn, true, !worn);
    if (!detail || !worn) return;
    // The bag has no hero's page to hand to the detail, so it sends the request itself. The piece
    // is looked up again by the reply's id, as `pieces_` may have been replaced or shortened since
    // the request went out.
    detail->setTakeOffCallback([this](const MemUserArmorInfo& taken) {
        request(Armor::takeOffArmorRequest{.aid = taken.aid, .hid = taken.hid},
                [this](const Armor::takeOffArmorResponse& reply) {
                    if (MemUserArmorInfo* kept = pieceOf(reply.aid)) {
                        kept->hid = 0;
                        kept->equipHeroName.clear();
                    }
                    switchToPanel(kWeaponTab);
                });
    });
}

// ---- Tips

BlackSmithTipsDialog::BlackSmithTipsDialog()
    : BaseDialog(DialogType::BlackSmithTipsDialog, "KarthaneUI/blacksmith_equip_tips_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void BlackSmithTipsDialog::bind() {
    closeOn("btn_close");
}

// ---- A piece's detail

std::vector<MemEquipmentSuitInfoItem> suitMembers(const MemUserArmorInfo& piece,
                                                  const std::function<bool(int)>& highlighted) {
    // An empty `highlighted` is tested before it is called, and then no member is lit. That is how
    // the bag and the slot's rows use it.
    std::vector<MemEquipmentSuitInfoItem> members;
    for (const auto& [cfgId, name] : piece.suitArmorNames)
        members.push_back({.cfgId = cfgId, .name = name, .highlighted = highlighted && highlighted(cfgId)});
    return members;
}

EquipmentDetailDialog::EquipmentDetailDialog()
    : BaseDialog(DialogType::EquipmentDetailDialog, "KarthaneUI/blacksmith_equip_detail_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void EquipmentDetailDialog::bind() {
    icon_ = require<BlackSmithMyEquipItem>();
    Widget* place = child("pnl_normal/pnl_icon");
    place->addChild(icon_);
    icon_->setItemSize(place->size().height);
    icon_->setTouchEnabled(false);
    icon_->removeEquipIcon();
    closeOn("pnl_normal/btn_close");
    // The handlers read `piece_` when tapped, so they can be set here before any piece is known.
    onTap("pnl_normal/btn_share",
          [this] { routes::shareEquipment(piece_.aid, tr("share_dialog_des_equipment", piece_.name)); });
    onTap("pnl_takeoff/btn_takeoff", [this] { takeOff(); });
    onTap("btn_destroy", [this] { breakDown(); });
}

void EquipmentDetailDialog::prepareShow(const MemUserArmorInfo& piece,
                                        const std::vector<MemEquipmentSuitInfoItem>& suit, bool showTakeOff,
                                        bool showShare, bool showBreakDown) {
    // The buttons act on this copy long after the caller's piece may have gone.
    piece_ = piece;
    setText("pnl_normal/lbl_name", EquipmentUtil::getArmorNameByColorType(piece.name, piece.type));
    setTextColor("pnl_normal/lbl_name", EquipmentUtil::getColorByColorType(piece.type));
    setText("pnl_takeoff/lbl_equipped_hero", piece.equipHeroName);
    icon_->prepareShow(piece);
    setText("pnl_normal/lbl_buf_detail", attributeLines(piece, ":  "));

    // Counts the lit members while writing their lines. The count feeds both the "(2/5)" label and
    // the choice of text for each effect.
    int owned = 0;
    std::string members;
    for (const MemEquipmentSuitInfoItem& member : suit) {
        owned += member.highlighted ? 1 : 0;
        // The label reads markup, so the name is escaped lest a character such as "<" in it be
        // taken for a tag.
        members += fmt::format("<font color='{}'>{}</font>\n", member.highlighted ? "#fff6c1" : "#808080",
                               escapeMarkup(member.name));
    }
    setText("pnl_high/lbl_suit_detail", members);
    setText("pnl_high/lbl_suit_name", piece.suitName);
    setText("pnl_high/lbl_suit_name_have", fmt::format("({}/5)", owned));
    if (auto* name = find<Label>("pnl_high/lbl_suit_name"); name && childByPath("pnl_high/lbl_suit_name_have")) {
        // 5 right of the end of the name's text, which is set at the left of a wider box.
        Widget* have = childByPath("pnl_high/lbl_suit_name_have");
        // Text wider than its box counts only up to the box's edge. With the box from x 100, 200
        // wide, and text 80 wide, the name ends at 180 and the count's left edge goes to 185. If
        // the count is 40 wide with its anchor in the middle, its position is 205.
        const float nameEnd = name->boundingBox().minX() + std::min(name->textSize().width, name->size().width);
        have->setPositionX(nameEnd + 5 + have->size().width * have->anchorPoint().x);
    }
    std::string effects;
    for (const MemSuitEffectInfo& effect : piece.suitEffectList) {
        // With three members lit, effects that need two or three take the "have" text, and one
        // that needs five takes the other.
        const std::string key =
            owned < effect.trigCount ? "blacksmith_ui_suit_attr_title_3" : "blacksmith_ui_suit_attr_title_3_have";
        effects += tr(key, effect.trigCount, EquipmentUtil::getSuitAttrDes(effect)) + "\n";
    }
    setText("pnl_suit_buf/lbl_three_des", effects);
    // Needs both members and a suit name; otherwise the two suit panels are hidden and take no
    // room.
    const bool suitShown = !suit.empty() && !piece.suitName.empty();
    refreshView(suitShown, showShare, showTakeOff, showBreakDown);
}

void EquipmentDetailDialog::refreshView(bool suitPanel, bool showShare, bool showTakeOff, bool showBreakDown) {
    Widget* normal = child("pnl_normal");
    Widget* high = child("pnl_high");
    Widget* bonus = child("pnl_suit_buf");
    high->setVisible(suitPanel);
    bonus->setVisible(suitPanel);
    setShown("pnl_takeoff", showTakeOff);
    setShown("btn_destroy", showBreakDown);
    setShown("pnl_normal/btn_share", showShare);
    // Panels of 400, 200 and 100 with a button make 820, so the top is 640 + 410 = 1050. The
    // panels then end at 650, 450 and 350, and the button's strip at 230, which is 640 - 410.
    height_ = normal->size().height + (suitPanel ? high->size().height + bonus->size().height : 0) +
              (showTakeOff || showBreakDown ? kButtonsHeight : 0);
    // Stacked from the top of a box of that height, standing in the middle of the screen.
    float top = kScreenMiddle + height_ / 2;
    for (Widget* panel : {normal, suitPanel ? high : nullptr, suitPanel ? bonus : nullptr}) {
        if (!panel) continue;
        top -= panel->size().height;
        panel->setPositionY(top + panel->size().height * panel->anchorPoint().y);
    }
    // Both buttons get the same strip under the last panel, so its height is counted once above.
    for (const char* button : {"pnl_takeoff", "btn_destroy"}) {
        if (Widget* found = childByPath(button))
            found->setPositionY(top - kButtonsHeight + (found->size().height * found->anchorPoint().y));
    }
}

// A callback goes before the hero's page, and the dialog closes without waiting for an answer.
// With the page, closing is not done here. With neither, the tap does nothing.
void EquipmentDetailDialog::takeOff() {
    if (takeOff_) {
        takeOff_(piece_);
        return hideDialog();
    }
    if (ManageHeroDetailPanel* page = page_.get()) page->takeOffArmor(piece_.aid, piece_.hid);
}

// The request goes out only after the player confirms, and the dialog closes on the reply. The
// bag's list is not touched here: the bag drops the piece when it hears EquipmentBrokenDown.
void EquipmentDetailDialog::breakDown() {
    showTypedWarning(*this, {.title = tr("blacksmith_ui_destroy_equip_warning_title"),
                             .content = tr("blacksmith_ui_destroy_equip_warning_content"),
                             .onConfirm = [this] {
                                 request(Armor::BrokenDownRequest{.aid = piece_.aid},
                                         [this](const Armor::BrokenDownRespons&) { hideDialog(); });
                             }});
}

// ---- Choosing a piece for a slot

RecruithallArmorItemPanel::RecruithallArmorItemPanel(bool horseLayout)
    : GameWidget(horseLayout ? "KarthaneUI/blacksmith_recruithall_hero_armor_item_new.json"
                             : "KarthaneUI/blacksmith_recruithall_hero_armor_item.json"),
      horseLayout_(horseLayout) {}

void RecruithallArmorItemPanel::bind() {
    description_ = child<Label>("img_top/lbl_des");
    // The size from the layout, taken before any text has stretched the label. `fitDescription`
    // measures growth against it each time.
    descriptionSize_ = description_->contentSize();
    growth_.stretch(*this, "img_top");
    growth_.stretch(*this, "img_top/lbl_des");
    growth_.follow(*this, kRowFollowers);
    icon_ = require<BlackSmithMyEquipItem>();
    Widget* place = child("img_top/pnl_icon");
    place->addChild(icon_);
    icon_->setItemSize(place->size().height);
    icon_->setTouchEnabled(false);
    icon_->removeEquipIcon();
    // The icon takes no touch, so its place does, and a tap on the picture opens the detail just
    // as the button does.
    place->setTouchEnabled(true);
    place->setTapListener([this] { openDetail(); });
    onTap("img_top/pnl_icon/btn_detail", [this] { openDetail(); });
    onTap("img_top/btn_craft", [this] {
        if (onPutOn_) onPutOn_(piece_.aid);
    });
    onTap("img_top/pnl_takeoff/btn_takeoff", [this] {
        if (ManageHeroDetailPanel* page = page_.get()) page->takeOffArmor(piece_.aid, piece_.hid);
    });
    onTap("img_bottom/btn_make", [] {
        // Without a smithy of at least level 1 the player gets a toast and the dialogs stay open.
        const MemBuilding* smithy = cityStore().getFirstBuildingInCity(BuildingKind::BlackSmith);
        if (!smithy || smithy->level < 1) return showToast(ToastType::Fail, tr("bottom_toast_no_blacksmith"));
        // The open dialogs are cleared first. The smithy is then opened only if its dialog is not
        // still there.
        ViewController::getInstance().removeAllDialogs();
        if (!ViewController::getInstance().getDialog(DialogType::BlackSmithDialog))
            routes::showBlacksmithCraft(smithy->id);
    });
}

void RecruithallArmorItemPanel::prepareShow(const MemUserArmorInfo& piece, bool lastRow) {
    piece_ = piece;
    setShown("img_top", !lastRow);
    setShown("img_bottom", lastRow);
    // The last row has a fixed height and ignores the piece, so it returns before the icon and the
    // description are touched.
    if (lastRow) {
        setText("img_bottom/lbl_description", tr("recruithall_hero_armor_item_description"));
        return setContentSize({kRowWidth, kLastRowHeight});
    }
    icon_->prepareShow(piece);
    icon_->removeEquipIcon();
    setText("img_top/lbl_name", EquipmentUtil::getArmorNameByColorType(piece.name, piece.type));
    setTextColor("img_top/lbl_name", EquipmentUtil::getColorByColorType(piece.type));
    setText("img_top/lbl_des", attributeLines(piece, "   "));
    // Must follow the setting of the description, whose text is measured here. A description 30
    // taller than its box makes the row 236 + 30 = 266 high.
    setContentSize({kRowWidth, kRowHeight + fitDescription()});
    if (horseLayout_) {
        // Only horses of a type above 1 show a quality. It is clamped to the pictures 1 to 5, so 0
        // uses the first and 7 the last.
        const bool quality = equipment::isHorse(piece) && piece.type > 1;
        setShown("img_top/pnl_icon/img_quality", quality);
        if (quality)
            setImage("img_top/pnl_icon/img_quality",
                     fmt::format("KarthaneUI/stable_ui/stable_ui_quality_{}.png", std::clamp(piece.quality, 1, 5)));
    }
    const bool worn = piece.hid > 0;
    setUsable("img_top/btn_craft", !worn);
    setShown("img_top/pnl_takeoff", worn);
    setText("img_top/pnl_takeoff/lbl_equipped_hero", piece.equipHeroName);
}

float RecruithallArmorItemPanel::fitDescription() {
    // A height of 0 leaves the text free to wrap at the label's width and take the height it
    // needs. In a box 60 high, text of 85 gives 25, and text of 40 gives 0, as a row never shrinks
    // below its layout.
    description_->setContentSize({descriptionSize_.width, 0});
    const float grown = std::max(0.f, description_->textSize().height - descriptionSize_.height);
    growth_.grow(grown);
    return grown;
}

// Call it after `prepareShow` for the last row, which writes the blacksmith's text into the same
// label.
void RecruithallArmorItemPanel::setNoneHorse() {
    setText("img_bottom/lbl_description", tr("recruithall_hero_armor_item_nohorse"));
    setShown("img_bottom/btn_make", false);
}

// Both dialogs are prepared, given the hero's page and only then shown, so that their buttons have
// a page to ask from the start. Breaking down is not offered from here.
void RecruithallArmorItemPanel::openDetail() const {
    ViewController& view = ViewController::getInstance();
    if (equipment::isHorse(piece_)) {
        auto* horse = prepareDialog<StableHorseDetailDialog>(piece_, true, false);
        if (!horse) return;
        horse->setHeroPage(page_);
        return view.showDialog(horse);
    }
    auto* detail = prepareDialog<EquipmentDetailDialog>(piece_, suitMembers(piece_), piece_.hid > 0, true, false);
    if (!detail) return;
    detail->setHeroPage(page_);
    view.showDialog(detail);
}

RecruithallArmorDialog::RecruithallArmorDialog()
    : BaseDialog(DialogType::RecruithallArmorDialog, "KarthaneUI/recruithall_armor_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void RecruithallArmorDialog::bind() {
    auto* bar = child<GeneralTitleBar>("pnl_title");
    bar->setText(tr("recruithall_hero_armor_item_equip"));
    bar->getButtonBack()->setTapListener([this] { hideDialog(); });
    scroll_ = child<ScrollView>("pnl_item");
}

void RecruithallArmorDialog::prepareShow(EquipmentPartType part, const std::vector<MemUserArmorInfo>& pieces,
                                         std::int64_t heroId, int) {
    part_ = part;
    heroId_ = heroId;
    candidates_.clear();
    std::ranges::copy_if(pieces, std::back_inserter(candidates_), [part](const MemUserArmorInfo& piece) {
        return piece.part == static_cast<int>(part) && piece.state != kWornState;
    });
    refreshItem();
}

// Works before or after the rows are made: rows present are told now, and `refreshItem` hands
// `page_` to those made later.
void RecruithallArmorDialog::setHeroPage(const Owner<ManageHeroDetailPanel>& page) {
    page_ = page;
    for (RecruithallArmorItemPanel* row : rows_) row->setHeroPage(page);
}

void RecruithallArmorDialog::refreshItem() {
    for (RecruithallArmorItemPanel* row : rows_) row->removeFromParent();
    rows_.clear();
    const bool horseLayout = playerStore().horseUI > 0;
    // One step past the candidates, for the last row: three candidates make four rows. Row i shows
    // candidate i, and `refreshOneItem` depends on that.
    for (std::size_t i = 0; i <= candidates_.size(); ++i) {
        auto* row = engine::create<RecruithallArmorItemPanel>(horseLayout);
        if (!row) return;
        const bool last = i == candidates_.size();
        row->prepareShow(last ? MemUserArmorInfo{} : candidates_[i], last);
        row->setOnPutOn([this](int aid) { putOnArmor(aid); });
        row->setHeroPage(page_);
        if (last && part_ == EquipmentPartType::Horse) row->setNoneHorse();
        scroll_->addChild(row);
        rows_.push_back(row);
    }
    stackRows();
}

void RecruithallArmorDialog::stackRows() {
    float total = 0;
    for (const RecruithallArmorItemPanel* row : rows_) total += row->size().height;
    // Rows of 236, 266 and 180 make 682, so the inner height is 1182. Going down from there, their
    // bottoms lie at 946, 680 and 500.
    const float height = std::max(total, kLeastContent);
    scroll_->setInnerSize({kRowWidth, height});
    float top = height;
    for (RecruithallArmorItemPanel* row : rows_) {
        top -= row->size().height;
        row->setAnchorPoint({0, 0});
        row->setPosition({0, top});
    }
}

// Replaces the piece in its row without choosing candidates anew, so a piece that is now worn
// stays listed, with its take-off panel. The rows are stacked again because a new description can
// change a row's height.
void RecruithallArmorDialog::refreshOneItem(const MemUserArmorInfo& piece) {
    for (std::size_t i = 0; i < candidates_.size() && i < rows_.size(); ++i) {
        if (candidates_[i].aid != piece.aid) continue;
        candidates_[i] = piece;
        rows_[i]->prepareShow(piece, false);
    }
    stackRows();
}

void RecruithallArmorDialog::putOnArmor(int aid) {
    // The hero's page hears the answer: it fills the slot and closes this choice.
    if (ManageHeroDetailPanel* page = page_.get(); page && page->hero().hid == heroId_) return page->putOnArmor(aid);
    // Reached when the page is gone or shows another hero than the one this choice was opened for.
    // The request then names that hero itself.
    sendRequest(Armor::putOnArmorRequest{.aid = aid, .hid = heroId_});
}
