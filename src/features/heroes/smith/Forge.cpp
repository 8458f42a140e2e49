/*
 * Shows the designs that can be forged, lets the player fill their material slots, and sends the
 * craft request. The list dialog loads designs, pieces and materials, then has ForgeRows give each
 * design a row. A tapped slot opens the chooser, which answers through the CraftStuffChosen event,
 * and the row then reckons its odds anew. A confirmed forge takes the spent materials out of the
 * shared EquipmentSynthStuffDataManager and opens the loading dialog. When that dialog exits it
 * fires EquipmentCrafted, and the list fills its rows again with fresh selections.
 */
#include "features/heroes/smith/Forge.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/events/Heroes.h"
#include "data/EquipmentSuit.h"
#include "data/EquipmentSynthStuffDataManager.h"
#include "data/EquipmentUtil.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/smith/SmithRules.h"
#include "protocol/Armor.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

// Ordered by colour number, white first. Colours count from 1, so the button of a colour is at
// index colour - 1.
constexpr const char* kColorButtons[] = {"pnl_prob/btn_white", "pnl_prob/btn_green", "pnl_prob/btn_blue",
                                         "pnl_prob/btn_purple", "pnl_prob/btn_orange"};
constexpr auto kForgeSpine = "Animation/duanzao";
constexpr auto kCheerSpine = "Animation/casino";
constexpr Vec2 kForgeAt{360, 720};
constexpr Vec2 kCheerAt{360, 660};
constexpr float kIconSize = 162;
constexpr float kSlotLeft = 15;
constexpr float kSlotTop = 15;
constexpr float kArrowStep = 115;
constexpr float kArrowLeft = 34;
constexpr float kItemsLeft = 72;
constexpr float kLackCheck = 0.5f;
// A forging row takes the measures of our layout (its row, well, frame and the rows' place in the well), and grows
// from them when the attributes need more room.
constexpr float kAttrLeft = 20;
constexpr float kAttrTop = 44;
// Four attribute rows fit the well as laid out; more make it, and the row, taller.
constexpr std::size_t kAttrRowsThatFit = 4;
// Added once to the height of all attribute rows together, not to each row.
constexpr float kAttrWellPadding = 10;
constexpr auto kAttrWell = "pnl_attr/img_attr_back";
constexpr const char* kGrowingParts[] = {"img_border", "pnl_attr", kAttrWell};
constexpr RowGrowth::Share kForgeFollowers[] = {{"img_top", 1},
                                                {"pnl_prob", 1},
                                                {"pnl_attr/lbl_attr_title", 1},
                                                {kAttrWell, 0.5f},
                                                {"img_border", 0.5f},
                                                {"img_border/img_top_left", 0.5f},
                                                {"img_border/img_top_right", 0.5f}};
constexpr float kGrow = 0.5f;
constexpr float kSettle = 0.05f;
constexpr float kGrowScale = 1.1f;
// The highest colour number; a freshly filled row shows this colour's attributes first.
constexpr int kOrange = 5;
constexpr auto kDarkRow = "KarthaneUI/rank_ui/rank_ui_table_back_dark.png";
constexpr auto kBrightRow = "KarthaneUI/rank_ui/rank_ui_table_back_bright.png";

// All rows draw on this one store, so what a forge spends is gone from the choices of the other
// rows too.
EquipmentSynthStuffDataManager& cache() {
    return EquipmentSynthStuffDataManager::getInstance();
}

/// Which pictures a row's frame takes, by whether the row is odd.
struct Frame {
    const char* border;
    const char* left;
    const char* right;
};
constexpr Frame kFrames[] = {
    {"KarthaneUI/blacksmith_ui/blacksmith_equipsynth_item_border_1.png",
     "KarthaneUI/blacksmith_ui/blacksmith_equipsynth_item_top_1.png",
     "KarthaneUI/blacksmith_ui/blacksmith_equipsynth_item_top_1.png"},
    {"KarthaneUI/blacksmith_ui/blacksmith_equipsynth_item_border_2.png",
     "KarthaneUI/blacksmith_ui/blacksmith_equipsynth_item_top_2.png",
     "KarthaneUI/blacksmith_ui/blacksmith_equipsynth_item_top_3.png"},
};

}  // namespace

// ---- A slot

void EquipmentSynthNeedStuffItem::setStuffInfo(int index, const MemStuff& material, bool chosen) {
    index_ = index;
    group_ = material.group;
    chosen_ = chosen;
    StuffPicture::prepareShow(material);
    // Hidden after StuffPicture::prepareShow, because that call turns the count on again along
    // with the picture and border.
    setShown("lbl_count", false);
    setText("lbl_name", material.name);
    const bool special = material.group == equipment::kSpecialStuff;
    // Only a chosen ordinary material shows the border of its own colour; an unfilled slot and the
    // special slot take that of colour 1.
    setImage("img_border", EquipmentUtil::getBorderSmallImageByColor(chosen && !special ? material.type : 1));
    // An ordinary picture stays dim until a material is chosen. The special one is bright from the
    // start, since nobody ever chooses it.
    if (auto* picture = childByPath("img_item")) picture->setBright(chosen || special);
}

// Builds a placeholder with cfgId 0 and type 0, and other methods rely on those zeros: openChoice
// skips ids that are not above 0, and chooseStuff counts no colour for type 0.
void EquipmentSynthNeedStuffItem::setStuffInfo(int index, int group, const std::string& name, int count) {
    setStuffInfo(index, MemStuff{.cfgId = 0, .count = count, .name = name, .type = 0, .group = group}, false);
    if (group == equipment::kSpecialStuff) {
        // The picture is set again by group, because prepareShow recognises the special material
        // by its cfgId and the placeholder carries 0. The amount needed then takes the place of
        // the name, so 12500 reads 12,500.
        setImage("img_item", EquipmentUtil::getSpecialStuffImage());
        setText("lbl_name", StringUtil::formatIntWithComma(count));
    }
}

// ---- An attribute line

void EquipmentSynthAttrItem::prepareShow(const MemEquipmentAttrDataItem& line, int rowIndex) {
    setText("lbl_name", line.description);
    setText("lbl_attr", line.getValueString());
    // Only the first line is dark; every later one is bright, with no alternation.
    setImage("img_back", rowIndex == 0 ? kDarkRow : kBrightRow);
}

// ---- A design's row

void EquipmentSynthListItem::bind() {
    // The size before any growth. growAttributes adds to this rather than to the current size, so
    // repeated calls do not pile up.
    laidOut_ = size();
    for (const char* part : kGrowingParts) growth_.stretch(*this, part);
    growth_.follow(*this, kForgeFollowers);
    icon_ = require<HeroEquipmentIcon>();
    Widget* place = child("img_top/pnl_icon/pnl_icon_pos");
    place->addChild(icon_);
    icon_->setIconSize(place->size());
    onTap("img_top/btn_craft", [this] { forge(); });
    for (int colour = 1; colour <= kColors; ++colour)
        onTap(kColorButtons[colour - 1], [this, colour] { showAttrByColor(colour); });
    // Every row hears this event, whichever row opened the chooser, so the template id decides
    // whose slot is meant.
    listen<LogicTriggerEvent::CraftStuffChosen>([this](int templateCfgId, int slot, int material) {
        if (templateCfgId == design_.cfgId) chooseStuff(slot, material);
    });
    // A row with all its slots chosen keeps the player's choice when the stock changes. As soon as
    // one slot lacks, all ordinary slots are matched with the best materials again, those already
    // filled included.
    listen<LogicTriggerEvent::StuffGoodsChanged>([this] {
        if (lacksStuff()) refreshPreShowStuffs();
    });
    schedule("lack", kLackCheck, [this](float) { updateLackTag(); });
}

// Looking at the first slot is enough, because prepareShow moves the special material to the
// front.
bool EquipmentSynthListItem::hasSpecialSlot() const {
    return !slots_.empty() && slots_.front()->getStuffGroup() == equipment::kSpecialStuff;
}

// Works on a new row and on a reused one alike: ForgeRows::fill calls it again after each forge,
// and the selection starts over. The slots must be filled before chooseStuff and
// refreshPreShowStuffs run, since both read the slots' groups and materials.
void EquipmentSynthListItem::prepareShow(int index, const MemArmorInfo& design,
                                         const std::vector<MemArmorInfo>& variants) {
    index_ = index;
    const Frame& frame = kFrames[index % 2];
    setImage("img_border", frame.border);
    setImage("img_border/img_top_left", frame.left);
    setImage("img_border/img_top_right", frame.right);
    // The right corner is mirrored; even rows use one picture for both corners.
    if (Widget* right = childByPath("img_border/img_top_right")) right->setScaleX(-1);

    design_ = design;
    design_.needStuffList = EquipmentUtil::sortNeedStuffByGroupId(design.needStuffList);
    variants_.clear();
    // Keeps one piece for each colour: try_emplace holds on to the first piece of a type and
    // ignores later ones.
    for (const MemArmorInfo& piece : variants) variants_.try_emplace(piece.type, piece);
    setText("img_top/lbl_name", design_.name);
    setText("img_top/lbl_des", design_.description);
    icon_->prepareShowByCfgId(design_.cfgId);

    // The special material, when the design needs it, takes the first slot, and the player never chooses it.
    std::vector<MemArmorInfoNeedStuffItem> needs;
    std::vector<MemArmorInfoNeedStuffItem> special;
    for (const MemArmorInfoNeedStuffItem& need : design_.needStuffList)
        (need.stuffGroup == equipment::kSpecialStuff ? special : needs).push_back(need);
    // The place in this list becomes the slot index that travels through the chooser and back.
    // Needs in the order A, special, B end up as special 0, A 1, B 2.
    needs.insert(needs.begin(), special.begin(), special.end());
    // slots_ holds bare pointers to child widgets, so a widget leaves its parent and the vector
    // together.
    while (slots_.size() > needs.size()) {
        slots_.back()->removeFromParent();
        slots_.pop_back();
    }
    Widget* area = child("pnl_need");
    while (slots_.size() < needs.size()) {
        auto* slot = engine::create<EquipmentSynthNeedStuffItem>();
        if (!slot) return;
        area->addChild(slot);
        // The slot may be refilled for another design later, so openChoice reads its index and
        // group at the time of the tap instead of capturing them here.
        slot->setTapListener([this, slot] { openChoice(*slot); });
        slots_.push_back(slot);
    }
    for (std::size_t i = 0; i < needs.size(); ++i) {
        EquipmentSynthNeedStuffItem* slot = slots_[i];
        const bool isSpecial = needs[i].stuffGroup == equipment::kSpecialStuff;
        // Puts the slot back to not chosen, dropping the material of an earlier fill. Only the
        // special slot passes its amount, as only it displays one.
        slot->setStuffInfo(static_cast<int>(i), needs[i].stuffGroup, needs[i].name,
                           isSpecial ? needs[i].stuffCount : 0);
        slot->setTouchEnabled(!isSpecial);
        slot->setAnchorPoint({0, 0});
        // Slots stand side by side from the left margin: with slots 100 wide, x is 15, 115, 215.
        slot->setPosition({kSlotLeft + static_cast<float>(i) * slot->size().width, kSlotTop});
    }
    // When the design has no orange piece, showAttrByColor returns without a change, and the
    // colour 0 and the marker at the white button set here remain.
    shownColor_ = 0;
    if (auto* marker = childByPath("pnl_prob/img_choose"); marker && childByPath(kColorButtons[0]))
        marker->setPositionX(childByPath(kColorButtons[0])->position().x);
    showAttrByColor(kOrange);
    // Writes the chance texts and the lack tag at least once. The pre-selection that follows calls
    // chooseStuff only for slots it finds a material for, so without this a reused row could keep
    // the previous design's chances.
    chooseStuff(0, 0);
    refreshPreShowStuffs();
    layoutView();
}

// Goes over all ordinary slots, not just the one named, because the odds depend on the colours of
// the whole set. Slots holding colours 2, 2 and 5 give the counts 0, 2, 0, 0, 1.
void EquipmentSynthListItem::chooseStuff(int slotIndex, int materialCfgId) {
    ByEquipmentColor<int> counts{};
    bool allChosen = true;
    for (EquipmentSynthNeedStuffItem* slot : slots_) {
        if (slot->getStuffGroup() == equipment::kSpecialStuff) continue;
        if (slot->getListIndex() == slotIndex) {
            // An id the store does not know leaves the slot as it was, while the chances are still
            // reckoned.
            if (const MemStuff* material = cache().getStuffsByCfgId(materialCfgId))
                slot->setStuffInfo(slotIndex, *material, true);
        }
        const int colour = slot->getStuffInfo().type;
        // The range check keeps a placeholder's colour 0 from indexing in front of the array.
        if (colour >= 1 && colour <= kColors) ++counts[colour - 1];
        allChosen = allChosen && slot->isChosen();
    }
    // Until every ordinary slot is chosen, all five chances are shown as those of zero odds.
    const ByEquipmentColor<float> odds = allChosen ? cache().calEquipmentTypeProb(counts) : ByEquipmentColor<float>{};
    chances_.clear();
    for (int colour = 1; colour <= kColors; ++colour) {
        chances_.push_back(smithRules::chanceText(odds[colour - 1]));
        setText(kColorButtons[colour - 1], chances_.back());
    }
    updateLackTag();
}

// Asks for all slots at once, with a group listed once for each slot that needs it, so two slots
// of one group ask for two materials. A slot for which nothing was found keeps its present
// content.
void EquipmentSynthListItem::refreshPreShowStuffs() {
    std::vector<int> groups;
    for (const EquipmentSynthNeedStuffItem* slot : slots_) {
        if (slot->getStuffGroup() != equipment::kSpecialStuff) groups.push_back(slot->getStuffGroup());
    }
    std::vector<MemStuff> best = cache().getStuffsByNeed(groups);
    for (const EquipmentSynthNeedStuffItem* slot : slots_) {
        const auto found = std::ranges::find(best, slot->getStuffGroup(), &MemStuff::group);
        if (found == best.end()) continue;
        // The id is copied first, because erasing the entry invalidates the iterator. Erasing it
        // keeps a second slot of the same group from taking the same entry.
        const int cfgId = found->cfgId;
        best.erase(found);
        chooseStuff(slot->getListIndex(), cfgId);
    }
}

bool EquipmentSynthListItem::lacksStuff() const {
    // The special slot is never chosen by the player: only the others can lack.
    return std::ranges::any_of(slots_, [](const EquipmentSynthNeedStuffItem* slot) {
        return slot->getStuffGroup() != equipment::kSpecialStuff && !slot->isChosen();
    });
}

void EquipmentSynthListItem::updateLackTag() {
    setShown("pnl_need/lbl_lack", lacksStuff());
}

// A colour without a piece is ignored: the attributes, the marker and shownColor_ stay on the
// colour shown before.
void EquipmentSynthListItem::showAttrByColor(int colour) {
    const auto found = variants_.find(colour);
    if (found == variants_.end()) return;
    shownColor_ = colour;
    refreshAttrIetms(found->second);
    if (auto* marker = childByPath("pnl_prob/img_choose"); marker && childByPath(kColorButtons[colour - 1]))
        marker->setPositionX(childByPath(kColorButtons[colour - 1])->position().x);
}

// Reuses the line widgets and adds or removes only the difference, since the colours of a design
// may have different numbers of attributes.
void EquipmentSynthListItem::refreshAttrIetms(const MemArmorInfo& piece) {
    const EquipmentUtil::AttrLines lines = EquipmentUtil::getEquipmentAttrData(piece);
    // The rows stand over the well, from its top.
    Widget* area = child("pnl_attr");
    while (attributes_.size() > lines.size()) {
        attributes_.back()->removeFromParent();
        attributes_.pop_back();
    }
    while (attributes_.size() < lines.size()) {
        auto* row = engine::create<EquipmentSynthAttrItem>();
        if (!row) return;
        area->addChild(row);
        attributes_.push_back(row);
    }
    // Has to come before the top is measured, because pnl_attr is itself one of the growing parts
    // and its height may change here.
    growAttributes(lines.size());
    const float top = area->size().height - kAttrTop;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        attributes_[i]->prepareShow(lines[i], static_cast<int>(i));
        attributes_[i]->setPosition({kAttrLeft, top - static_cast<float>(i + 1) * attributes_[i]->size().height});
    }
}

void EquipmentSynthListItem::growAttributes(std::size_t rows) {
    // Takes back the earlier growth first, so that the well is measured as laid out. Otherwise a
    // second call would measure a well already grown and reckon too little.
    growth_.grow(0);
    const Widget* well = child(kAttrWell);
    const float rowHeight = attributes_.empty() ? 0 : attributes_.front()->size().height;
    // Up to four rows need no growth. Six rows of 30 need 10 + 180 = 190, so a well laid out 130
    // high grows by 60, and the whole row with it.
    const float needed = rows > kAttrRowsThatFit ? kAttrWellPadding + static_cast<float>(rows) * rowHeight : 0;
    const float grown = std::max(0.f, needed - well->size().height);
    growth_.grow(grown);
    setContentSize({laidOut_.width, laidOut_.height + grown});
    // The row's own height has changed, so the list must place its rows again.
    layoutView();
}

// A row that does not stand directly in a ListView is left alone.
void EquipmentSynthListItem::layoutView() {
    if (auto* list = dynamic_cast<ListView*>(parent())) list->refreshView();
}

// One id for each ordinary slot, in slot order. The special material is left out, since its slot
// holds an amount and no chosen material.
std::string EquipmentSynthListItem::gatherStuffData() const {
    std::vector<int> ids;
    for (const EquipmentSynthNeedStuffItem* slot : slots_) {
        if (slot->getStuffGroup() != equipment::kSpecialStuff) ids.push_back(slot->getStuffInfo().cfgId);
    }
    return smithRules::forgeStuffIds(ids);
}

// Collects the materials of all slots, the tapped one included, so that the chooser can leave out
// what this row already uses. Unfilled slots have id 0 and add nothing.
void EquipmentSynthListItem::openChoice(const EquipmentSynthNeedStuffItem& slot) {
    std::vector<int> chosen;
    for (const EquipmentSynthNeedStuffItem* each : slots_) {
        if (each->getStuffInfo().cfgId > 0) chosen.push_back(each->getStuffInfo().cfgId);
    }
    // The row's height on the screen, as the chooser is a separate dialog and has to place its
    // bubble beside a row that may have been scrolled.
    const float rowY = convertToWorldSpace({0, 0}).y;
    openDialog<ChooseCraftStuffDialog>(slot.getListIndex(), design_.cfgId, slot.getStuffGroup(),
                                       cache().getStuffsByGroup(slot.getStuffGroup()), rowY, chosen);
}

// Nothing is sent until the player confirms, and the ids are gathered at that moment. The request
// names the white template of the design; which piece came out is known only from the reply.
void EquipmentSynthListItem::forge() {
    showWarning(*this, {.title = tr("blacksmith_equip_forge_confirm_title"),
                        .content = tr("blacksmith_equip_forge_confirm_content"),
                        .onConfirm = [this] {
                            request(Armor::SynthArmorRequest{.armorId = equipment::whiteTemplateOf(design_.cfgId),
                                                             .stuffIds = gatherStuffData()},
                                    [](const Armor::SynthArmorRespons& reply) {
                                        // The spent materials are taken from the reply, not from
                                        // the slots. If no pairs can be had from it, the store is
                                        // left alone and the new piece is still shown.
                                        if (const auto spent = smithRules::spentPairs(reply.stuffIds)) {
                                            for (const auto& [material, count] : *spent)
                                                cache().useStuff(material, count);
                                        }
                                        openDialog<EquipmentCraftLoadingDialog>(reply.armor);
                                    });
                        }});
}

// ---- Rows shared by a part's list and a suit's detail

void ForgeRows::setDesigns(std::vector<MemArmorInfo> designs) {
    designs_ = std::move(designs);
    variants_.clear();
    // Gives each design an empty list up front. addVariants only adds to lists that exist and fill
    // skips a design without one, so a design with no pieces still gets its row.
    for (const MemArmorInfo& design : designs_) variants_[design.cfgId];
}

// Needs setDesigns to have run first, for that call decides which templates are known and empties
// the earlier lists.
void ForgeRows::addVariants(const std::vector<MemArmorInfo>& pieces) {
    for (const MemArmorInfo& piece : pieces) {
        const auto found = variants_.find(equipment::whiteTemplateOf(piece.cfgId));
        if (found != variants_.end()) found->second.push_back(piece);
    }
}

// Brings the number of rows to that of the designs, then prepares each one again in order. This
// resets whatever the player had selected in them.
void ForgeRows::fill(ListView& list) const {
    while (list.itemCount() > static_cast<int>(designs_.size())) list.removeLastItem();
    while (list.itemCount() < static_cast<int>(designs_.size())) {
        auto* row = engine::create<EquipmentSynthListItem>();
        if (!row) return;
        list.pushBackItem(row);
    }
    for (std::size_t i = 0; i < designs_.size(); ++i) {
        auto* row = dynamic_cast<EquipmentSynthListItem*>(list.itemAt(static_cast<int>(i)));
        const auto variants = variants_.find(designs_[i].cfgId);
        if (row && variants != variants_.end()) row->prepareShow(static_cast<int>(i), designs_[i], variants->second);
    }
    list.refreshView();
}

// ---- A part's forges

EquipmentSynthListDialog::EquipmentSynthListDialog()
    : BaseDialog(DialogType::EquipmentSynthListDialog, "KarthaneUI/blacksmith_equip_synth_list_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void EquipmentSynthListDialog::bind() {
    auto* bar = child<GeneralTitleBar>("pnl_title");
    bar->setText(tr("equipment_suit_list_dialog_title"));
    bar->getButtonBack()->setTapListener([this] { hideDialog(); });
    list_ = child<ListView>("pnl_list_back/list");
    onTap("btn_info", [] { openDialog<BlackSmithTipsDialog>(); });
    onTap("btn_add_stuff", [] { openDialog<BuyArmorStuffDialog>(std::vector<int>{}); });
    // Sent when the loading dialog exits. The refill drops slots whose materials were just spent
    // and selects from what is left.
    listen<LogicTriggerEvent::EquipmentCrafted>([this] { refreshItemsNeedPreSelect(); });
}

// Only keeps the part and sets the title; the requests that use the part go out in onShowDidEnd.
void EquipmentSynthListDialog::prepareShow(int part) {
    part_ = part;
    if (auto* bar = find<GeneralTitleBar>("pnl_title"))
        bar->setText(LocalizationManager::getInstance().getString("blacksmith_equip_part_name", part));
}

// The pieces are asked for only once the designs are in, because addVariants drops a piece whose
// design is not listed yet. The materials load independently, and either answer may come last, so
// both try to fill the list.
void EquipmentSynthListDialog::onShowDidEnd() {
    request(Armor::GetWhiteArmorListInCfgByPartRequest{.part = part_},
            [this](const Armor::GetWhiteArmorListInCfgByPartRespons& reply) {
                rows_.setDesigns(reply.armorList);
                request(Armor::GetArmorListByPartRequest{.part = part_},
                        [this](const Armor::GetArmorListByPartRespons& pieces) {
                            rows_.addVariants(pieces.armorList);
                            armourLoaded_ = true;
                            list_->removeAllItems();
                            refreshItemsNeedPreSelect();
                        });
            });
    request(Armor::GetArmorStuffListRequest{}, [this](const Armor::GetArmorStuffListResponse& reply) {
        cache().setData(reply.stuffList);
        materialsLoaded_ = true;
        refreshItemsNeedPreSelect();
    });
    request(Armor::GetArmorSynthProbabilityRequest{},
            [](const Armor::GetArmorSynthProbabilityRespons& reply) { cache().setArmotSynthProp(reply.probList); });
}

// Does nothing until both the pieces and the materials have arrived: a row filled without the
// materials would find none to select.
void EquipmentSynthListDialog::refreshItemsNeedPreSelect() {
    if (armourLoaded_ && materialsLoaded_) rows_.fill(*list_);
}

// ---- Choosing a material

ChooseCraftStuffDialog::ChooseCraftStuffDialog()
    : BaseDialog(DialogType::ChooseCraftStuffDialog,
                 "KarthaneUI/blacksmith_equip_synth_list_item_choose_stuff_panel.json", DialogMotion::none(),
                 {.needsMask = false}) {}

void ChooseCraftStuffDialog::bind() {
    closeOn("pnl_back");
    onTap("pnl_list/pnl_back/pnl_empty/btn_buy", [this] {
        openDialog<BuyArmorStuffDialog>(BuyArmorStuffDialog::ByGroup{group_});
        hideDialog();
    });
}

void ChooseCraftStuffDialog::prepareShow(int slot, int templateCfgId, int group, const std::vector<MemStuff>& materials,
                                         float rowY, const std::vector<int>& chosen) {
    slot_ = slot;
    templateCfgId_ = templateCfgId;
    group_ = group;
    // Computed before anything is laid out, because the number of items and the empty state below
    // both follow from it.
    materials_ = smithRules::freeMaterials(materials, chosen);

    Widget* bubble = child("pnl_list");
    const smithRules::Bubble place = smithRules::bubbleAt(rowY, bubble->size().height);
    // With the anchor in the corner, the y that follows is the bubble's bottom edge.
    bubble->setAnchorPoint({0, 0});
    bubble->setPositionY(place.y);
    if (Widget* arrow = childByPath("pnl_list/img_arrow")) {
        // One picture serves both directions and is flipped when it has to point down.
        arrow->setScaleY(place.arrowDown ? -1 : 1);
        // Lines the arrow up with the tapped slot: slot 0 gives x 34, slot 2 gives 2 * 115 + 34 =
        // 264.
        arrow->setPosition({static_cast<float>(slot) * kArrowStep + kArrowLeft, place.arrowY});
    }
    Widget* holder = child("pnl_list/pnl_back");
    while (items_.size() > materials_.size()) {
        items_.back()->removeFromParent();
        items_.pop_back();
    }
    while (items_.size() < materials_.size()) {
        auto* item = engine::create<EquipmentSynthChooseStuffItem>();
        if (!item) return;
        holder->addChild(item);
        // Items are reused, so the material, slot and template are read when the tap comes. The
        // event goes out before the dialog is hidden, while the item is still in use.
        item->setTapListener([this, item] {
            trigger<LogicTriggerEvent::CraftStuffChosen>(templateCfgId_, slot_, item->stuff().cfgId);
            hideDialog();
        });
        items_.push_back(item);
    }
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        items_[i]->prepareShow(materials_[i]);
        items_[i]->setTouchEnabled(true);
        items_[i]->setAnchorPoint({0, 0});
        items_[i]->setPosition({kItemsLeft + static_cast<float>(i) * items_[i]->size().width, place.itemsY});
    }
    const bool none = materials_.empty();
    setShown("pnl_list/pnl_back/pnl_empty/lbl_no_more", none);
    // With nothing to offer, the buy button moves to a fixed place near the bottom instead of
    // following the bubble.
    if (Widget* buy = childByPath("pnl_list/pnl_back/pnl_empty/btn_buy")) buy->setPositionY(none ? 15 : place.buyY);
}

// ---- The forge at work

EquipmentCraftLoadingDialog::EquipmentCraftLoadingDialog()
    : BaseDialog(DialogType::EquipmentCraftLoadingDialog, "KarthaneUI/blacksmith_equip_craft_success_dialog.json") {}

void EquipmentCraftLoadingDialog::bind() {
    Widget* content = child("pnl_content");
    forge_ = require<SkeletonNode>(std::string(kForgeSpine) + ".json", std::string(kForgeSpine) + ".atlas");
    forge_->setPosition(kForgeAt);
    forge_->setAnimation(0, "animation", true);
    content->addChild(forge_);
    cheer_ = require<SkeletonNode>(std::string(kCheerSpine) + ".json", std::string(kCheerSpine) + ".atlas");
    cheer_->setPosition(kCheerAt);
    cheer_->setVisible(false);
    content->addChild(cheer_, 1);
    setShown("pnl_content/pnl_end", false);
    // A tap cannot close the dialog before the forging has ended: touch stays off until
    // onAnimationEnd, and the listener checks ended_ as well.
    content->setTouchEnabled(false);
    content->setTapListener([this] {
        if (ended_) hideDialog();
    });
    icon_ = require<BlackSmithMyEquipItem>();
    child("pnl_content/pnl_end/pnl_icon")->addChild(icon_);
    icon_->setItemSize(kIconSize);
    icon_->setTouchEnabled(false);
}

void EquipmentCraftLoadingDialog::prepareShow(const MemArmorInfo& piece) {
    setText("pnl_content/img_loading_back/lbl_bar_title", tr("blacksmith_ui_craft_success_loanding"));
    playEffect("music/blacksmith_craft.ogg");
    icon_->prepareShow(piece);
    icon_->removeEquipIcon();
    setText("pnl_content/pnl_end/lbl_equipment_name", piece.name);
    setTextColor("pnl_content/pnl_end/lbl_equipment_name", EquipmentUtil::getColorByColorType(piece.type));
    // The result panel starts at scale 0, so that it can swell into view in onAnimationEnd.
    if (Widget* end = childByPath("pnl_content/pnl_end")) end->setScale(0);
    elapsed_ = 0;
    // Adds up the time passed to drive the bar: 1.5 of the 3 seconds gives 50 percent, and the min
    // holds a late last step at 100.
    schedule("bar", 0, [this](float dt) {
        elapsed_ += dt;
        if (auto* bar = find<LoadingBar>("pnl_content/img_loading_back/bar_loading"))
            bar->setPercent(std::min(elapsed_ / kForgeSeconds, 1.f) * 100);
        if (elapsed_ >= kForgeSeconds) {
            // The timer is stopped before the ending runs, so the toast and the reveal happen
            // once.
            unschedule("bar");
            onAnimationEnd();
        }
    });
}

void EquipmentCraftLoadingDialog::onAnimationEnd() {
    ended_ = true;
    child("pnl_content")->setTouchEnabled(true);
    forge_->setAnimation(0, "stop", true);
    setShown("pnl_content/pnl_end", true);
    if (Widget* end = childByPath("pnl_content/pnl_end")) {
        // Overshoots to 1.1 in half a second, then settles at full size in 0.05 seconds.
        end->runAction(sequence(easeExponentialOut(scaleTo(kGrow, kGrowScale)), scaleTo(kSettle, 1)));
    }
    setText("pnl_content/img_loading_back/lbl_bar_title", tr("blacksmith_ui_craft_success_loanding_end"));
    showToast(ToastType::Success, tr("blacksmith_ui_synth_equip_success"));
    cheer_->setVisible(true);
    cheer_->setAnimation(0, "animation", false);
}

// The event waits for the exit, so the list behind is refilled only after the new piece has been
// shown.
void EquipmentCraftLoadingDialog::onExit() {
    BaseDialog::onExit();
    trigger<LogicTriggerEvent::EquipmentCrafted>();
}
