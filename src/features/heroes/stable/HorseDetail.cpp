/*
 * Shows one horse and carries out what can be done with it. prepareShow stores the horse, fills
 * the labels and ends in resetLayout, passing through refreshNewUI first when the extended layout
 * is in use. The buttons act on the stored horse: a take-off goes to the hero page or out as a
 * request, breaking down asks for confirmation before its request, and evolving and sharing pass
 * to other screens. Replies about a horse other than the stored one are ignored. A take-off
 * requested here redraws the dialog with the horse free, while breaking down closes it.
 */
#include "features/heroes/stable/HorseDetail.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/EquipmentUtil.h"
#include "engine/scene/Director.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/stable/HorseChoice.h"
#include "features/heroes/stable/HorseRules.h"
#include "features/heroes/stable/StableHorseItem.h"
#include "protocol/Armor.h"
#include "routes/Chat.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

constexpr auto kPlainLayout = "KarthaneUI/stable_dialog_horse_detail_dialog.json";
constexpr auto kExtendedLayout = "KarthaneUI/stable_dialog_horse_detail_dialog_new.json";
constexpr float kWidth = 660;
constexpr float kCompactHeight = 480;
constexpr float kFullHeight = 640;
constexpr float kCompactY = 557;
constexpr float kFullY = 457;
constexpr float kLinesHeight = 300;
constexpr float kLinesLift = 200;
constexpr float kNormalHeight = 400;
constexpr float kIconMargin = 10;

/// What training has added to an attribute, kept within what the text can show.
float growthAmount(double step, double multiple) {
    // Clamped as a double before the cast, since converting a value beyond float's range has no
    // defined result. A step of 2.5 and a multiple of 4 give 10; a product of 1e12 gives 1e9.
    constexpr double kMost = 1e9;
    return static_cast<float>(std::clamp(step * multiple, -kMost, kMost));
}

/// "Speed of all soldiers:  +12", one a line.
std::string attributeLines(const EquipmentUtil::AttrLines& lines, const MemUserArmorInfo* growth) {
    std::string text;
    for (const MemEquipmentAttrDataItem& line : lines) {
        text += escapeMarkup(line.description) + ":  " + line.getValueString();
        // Without growth the iterator belongs to no map, so growth must be tested before the
        // comparison with end(). A line of type 5 with a growth step of 1.5 and a multiple of 4
        // gets 6 in the green bracket.
        const auto grows = growth ? growth->attriBaseGrowthMap.find(static_cast<int>(line.type))
                                  : std::map<int, double>::const_iterator{};
        if (growth && grows != growth->attriBaseGrowthMap.end()) {
            text +=
                fmt::format(" <font color='#00FF00'>( +{} )</font>",
                            StringUtil::floatToStringTrim0(growthAmount(grows->second, growth->growthMultiple), -1));
        }
        text += "\n";
    }
    return text;
}

}  // namespace

// The base class is built before extended_ is set, so the choice of layout asks isExtended()
// itself instead of reading the member.
StableHorseDetailDialog::StableHorseDetailDialog()
    : BaseDialog(DialogType::StableHorseDetailDialog, horseRules::isExtended() ? kExtendedLayout : kPlainLayout,
                 DialogMotion::slide(DialogSlideDirection::Left)),
      extended_(horseRules::isExtended()) {}

void StableHorseDetailDialog::bind() {
    child("pnl_normal/pnl_icon");
    // attributeLines escapes the descriptions and writes the growth in colour markup, so this
    // label has to read markup.
    child<Label>("pnl_normal/lbl_buf_detail")->setMarkupEnabled(true);
    child("pnl_takeoff/lbl_equipped_title");
    child("pnl_takeoff/lbl_equipped_hero");
    if (extended_) {
        child("pnl_normal/lbl_quality");
        child("pnl_normal/img_quality");
        child("pnl_normal/lbl_buf_title_new");
        child("pnl_normal/lbl_buf_detail_new");
        onTap("pnl_takeoff/btn_evolve", [this] {
            // The horse is handed over before this dialog closes.
            openDialog<StableEvolveHorseDialog>(horse_);
            hideDialog();
        });
        onTap("pnl_takeoff/btn_broken_down", [this] { confirmBreakDown(); });
    }
    closeOn("pnl_normal/btn_close");
    onTap("pnl_normal/btn_share", [this] { share(); });
    onTap("pnl_takeoff/btn_takeoff", [this] { takeOff(); });
    setShown("pnl_takeoff", false);
    icon_ = require<StableHorseItem>();
    Widget* place = child("pnl_normal/pnl_icon");
    icon_->setItemSize(place->size().height + kIconMargin);
    icon_->setTouchEnabled(false);
    // Centres the icon by its scaled size. It may be larger than its panel: an icon drawn 110 wide
    // in a panel 100 wide stands at -5.
    icon_->setPosition({(place->size().width - icon_->size().width * icon_->scale()) / 2,
                        (place->size().height - icon_->size().height * icon_->scale()) / 2});
    place->addChild(icon_);
}

// Can be called again on an open dialog, as takeOff does. The horse is stored early because the
// growth text, refreshNewUI and the buttons read the member, not the argument.
void StableHorseDetailDialog::prepareShow(const MemUserArmorInfo& horse, bool canShare, bool owned) {
    setShown("pnl_normal/btn_share", canShare);
    horse_ = horse;
    const bool ridden = horse.hid >= 1;
    setShown("pnl_takeoff", ridden);
    icon_->removeEquipIcon();
    icon_->prepareShow(horse, false);
    icon_->setClickCallback(nullptr);
    setText("pnl_normal/lbl_name", EquipmentUtil::getArmorNameByColorType(horse.name, horse.type));
    setTextColor("pnl_normal/lbl_name", EquipmentUtil::getColorByColorType(horse.type));
    setText("pnl_normal/lbl_description", horse.description);
    setText("pnl_takeoff/lbl_equipped_hero", horse.equipHeroName);
    // Growth is added to the lines only in the extended layout; null leaves the bare values.
    setText("pnl_normal/lbl_buf_detail",
            attributeLines(EquipmentUtil::getEquipmentAttrData(horse), extended_ ? &horse_ : nullptr));
    if (extended_) {
        refreshNewUI(owned);
    } else {
        resetLayout();
    }
}

// Adds what only the extended layout has, after prepareShow has filled the common labels. An
// unshown quality leaves dashes after the title and hides the picture.
void StableHorseDetailDialog::refreshNewUI(bool owned) {
    const bool quality = horseRules::showsQuality(horse_);
    const std::string title = tr("stable_dialog_horse_detail_quality");
    setText("pnl_normal/lbl_quality", quality ? title : title + "  --");
    setShown("pnl_normal/img_quality", quality);
    if (quality)
        setImage("pnl_normal/img_quality",
                 "KarthaneUI/stable_ui/stable_ui_quality_" + std::to_string(horse_.quality) + ".png");
    // Replaces the horse's description, which prepareShow has just written, with the growth text.
    setText("pnl_normal/lbl_description",
            tr("stable_dialog_horse_detail_growth") + "  " + horseRules::growthText(horse_));
    const EquipmentUtil::AttrLines lines = EquipmentUtil::getHorseAttrData(horse_);
    setShown("pnl_normal/lbl_buf_title_new", !lines.empty());
    setShown("pnl_normal/lbl_buf_detail_new", !lines.empty());
    if (!lines.empty()) setText("pnl_normal/lbl_buf_detail_new", attributeLines(lines, nullptr));
    // For the player's own horse the panel is shown even without a rider, because it holds the
    // buttons. The two groups swap: a ridden horse shows its hero and the take-off, a free one
    // shows evolving and breaking down.
    if (owned) {
        const bool ridden = horse_.hid > 0;
        setShown("pnl_takeoff", true);
        setShown("pnl_takeoff/btn_evolve", !ridden);
        setShown("pnl_takeoff/btn_broken_down", !ridden);
        setUsable("pnl_takeoff/btn_evolve", horseRules::canEvolve(horse_));
        setUsable("pnl_takeoff/btn_broken_down", horseRules::canBreakDown(horse_));
        setShown("pnl_takeoff/lbl_equipped_title", ridden);
        setShown("pnl_takeoff/lbl_equipped_hero", ridden);
        setShown("pnl_takeoff/btn_takeoff", ridden);
    } else {
        // The panel itself keeps the state prepareShow gave it, so a ridden horse still shows its
        // hero.
        setShown("pnl_takeoff/btn_evolve", false);
        setShown("pnl_takeoff/btn_broken_down", false);
    }
    resetLayout();
}

// Sizes the dialog by which parts are enabled, so it runs after they have been shown or hidden; a
// part that isn't found counts as absent. Bare, it is 480 high at y 557; with both the owner panel
// and the second lines, 640 + 300 = 940 high at 457 - 200 = 257. The main panel then moves to 940
// - 400 = 540.
void StableHorseDetailDialog::resetLayout() {
    const auto* owner = find<Widget>("pnl_takeoff");
    const bool withOwner = owner && owner->isEnabled();
    const auto* lines = find<Widget>("pnl_normal/lbl_buf_detail_new");
    const bool withLines = lines && lines->isEnabled();
    float height = withOwner ? kFullHeight : kCompactHeight;
    float y = withOwner ? kFullY : kCompactY;
    if (withLines) {
        height += kLinesHeight;
        y -= kLinesLift;
    }
    if (auto* normal = find<Widget>("pnl_normal")) normal->setPositionY(height - kNormalHeight);
    setSize({kWidth, height});
    // Centred across the screen, whatever the anchor.
    const float screenWidth = engine::Director::get().designSize().width;
    // On a screen 760 wide with an anchor of 0.5, x is 50 + 330 = 380, the middle of the screen.
    setPosition({(screenWidth - kWidth) / 2 + anchorPoint().x * kWidth, y});
}

// Shows or hides the button rather than greying it. For an owned horse in the extended layout
// prepareShow sets it again, so call this afterwards.
void StableHorseDetailDialog::setTakeOffEnabled(bool enabled) {
    setShown("pnl_takeoff/btn_takeoff", enabled);
}

// bind uses this button only in the extended layout. prepareShow sets it again there, so this too
// has to come after it.
void StableHorseDetailDialog::setReleaseEnabled(bool enabled) {
    if (extended_) setShown("pnl_takeoff/btn_broken_down", enabled);
}

void StableHorseDetailDialog::takeOff() {
    // Opened from a hero's page, the page takes the horse off and closes this when it is done.
    if (!takeOffSelf_) {
        // With the page gone or not set, the tap does nothing.
        if (ManageHeroDetailPanel* page = page_.get()) page->takeOffArmor(horse_.aid, horse_.hid);
        return;
    }
    request(Armor::takeOffArmorRequest{.aid = horse_.aid, .hid = horse_.hid},
            [this](const Armor::takeOffArmorResponse& reply) {
                // The dialog may have been given another horse while the request was under way.
                if (reply.aid != horse_.aid) return;
                // Goes through prepareShow as a free horse, so the owner panel, buttons and height
                // all follow. The event comes after the stored horse is up to date.
                MemUserArmorInfo free = horse_;
                free.hid = 0;
                free.equipHeroName.clear();
                prepareShow(free, true, true);
                trigger<LogicTriggerEvent::HorseTakenOff>();
            });
}

// Names what the player gets back: a horse of type 4 is announced as two of colour 3 with quality
// 0. The saturated sum keeps the subtraction from overflowing.
void StableHorseDetailDialog::confirmBreakDown() {
    const int lesser = saturatedSum(horse_.type, -1);
    const std::string twoOf =
        EquipmentUtil::getArmorNameByColorType(horse_.name, lesser) + EquipmentUtil::getHorseQualityString(0) + "x2";
    // The name is escaped because it is set inside colour markup, in the lesser horse's colour.
    const std::string named = fmt::format("\n<font color='{}'> {}</font>",
                                          EquipmentUtil::getColorHexByColorType(lesser), escapeMarkup(twoOf));
    showWarning(*this, {.title = tr("stable_dialog_broken_down_confirm_title"),
                        .content = trPrintf("stable_dialog_broken_down_confirm_content", named),
                        .alignment = HorizontalAlignment::Center,
                        .onConfirm = [this] {
                            request(Armor::BrokenDownHorseRequest{.aid = horse_.aid},
                                    [this](const Armor::BrokenDownHorseRespons& reply) {
                                        // A reply for another horse neither closes the dialog nor
                                        // raises the event.
                                        if (reply.aid != horse_.aid) return;
                                        hideDialog();
                                        trigger<LogicTriggerEvent::HorsesBrokenDown>(reply.armorList);
                                    });
                        }});
}

// The message takes the horse's plain name, without the colour form that the title shows.
void StableHorseDetailDialog::share() {
    routes::shareEquipment(horse_.aid, tr("share_dialog_des_equipment", horse_.name));
}
