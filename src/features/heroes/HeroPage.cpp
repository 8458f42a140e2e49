/*
 * Shows one hero of the city on a page and carries out what the player does there. A hero record
 * enters through prepareShow, which keeps a copy in hero_, draws it with fill and then asks the
 * server for buffs and, until that has succeeded once, equipment. Taps send requests or open
 * dialogs; most changes come back as logic events, whose listeners compare the hero's id before
 * drawing again. The attribute panel holds its own copy of the hero and the points planned but not
 * yet sent. Equipment and skill books are kept as local lists, patched when a reply or event tells
 * of a change.
 */
#include "features/heroes/HeroPage.h"

#include <numeric>

#include "app/events/Heroes.h"
#include "data/ConfigManager.h"
#include "data/RecruitUtil.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/heroes/GoodsUse.h"
#include "features/heroes/Help.h"
#include "features/heroes/HeroDetail.h"
#include "features/heroes/HeroGifts.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/RecruitHall.h"
#include "features/heroes/skills/HeroBufferPanel.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/stable/HorseDetail.h"
#include "protocol/Armor.h"
#include "protocol/Buffer.h"
#include "protocol/Hero.h"
#include "protocol/Office.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Office = VTProtocol::Office;

namespace {

constexpr auto kPage = "KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl.json";
constexpr auto kPanel = "panel_attributes/";
constexpr float kLargessCheckSeconds = 1;
constexpr auto kLargessButton = "panel_hero_info/img_royalty_back/btn_add_loyal";
/// The one hero that cannot be taken captive: its largess button explains why instead.
constexpr int kUncapturableNpc = 9999;
constexpr auto kInfoButton = "KarthaneUI/common_ui/common_ui_info_button.png";
constexpr auto kPlusButton = "theme/plus.png";
constexpr auto kPlusPressed = "theme/plus_pressed.png";

/// The attributes that take points, in the order of `HeroAttributesPanel`'s plan.
struct PointRow {
    // Part of the widget names: "affairs" gives btn_affairs_add, btn_affairs_decrease,
    // text_affairs and text_affairs_assigned, so it must match the layout.
    const char* name;
    int MemHero::*base;
    int MemHero::*added;
    int MemHero::*goodsPercent;
    // Gives the value written on the page, while base and added are the raw points that a
    // confirmation sends.
    int (*shown)(const MemHero&);
};

// The row index is also the index into planned_, and confirmAssignAttributes reads totals 0, 1 and
// 2 as affairs, bravery and wisdom. Reordering the rows without changing that request would send
// points to the wrong attribute.
constexpr PointRow kPointRows[HeroAttributesPanel::kPointAttributes] = {
    {"affairs", &MemHero::affairsBase, &MemHero::affairsAdd, &MemHero::affairsGoodsAddPercent,
     RecruitUtil::getActualAffairs},
    {"bravery", &MemHero::braveryBase, &MemHero::braveryAdd, &MemHero::braveryGoodsAddPercent,
     RecruitUtil::getActualBravery},
    {"wisdom", &MemHero::wisdomBase, &MemHero::wisdomAdd, &MemHero::wisdomGoodsAddPercent,
     RecruitUtil::getActualWisdom},
};

constexpr Color3 kRaised{0, 129, 6};
constexpr Color3 kPlain{0, 0, 0};

std::string inPanel(const std::string& path) {
    return kPanel + path;
}

}  // namespace

// ---- Attributes and points

void HeroAttributesPanel::bind() {
    for (int attribute = 0; attribute < kPointAttributes; ++attribute) {
        const std::string name = kPointRows[attribute].name;
        // The index is captured by value because the listener outlives the loop.
        onTap(inPanel("btn_" + name + "_add"), [this, attribute] { plan(attribute, +1); });
        onTap(inPanel("btn_" + name + "_decrease"), [this, attribute] { plan(attribute, -1); });
    }
    onTap(inPanel("btn_confirm"), [this] { confirmAssignAttributes(); });
    auto* help = child(inPanel("btn_introduction"));
    help->setTapListener([this, help] { popUpFrom<CommandIntroductionDialog>(*help, hero_); });
    onTap(inPanel("btn_reset"), [this] { openDialog<ResetHeroAttributeDialog>(hero_); });
    setShown(inPanel("lbl_hero_out"), false);
}

// The plan is cleared before refresh, which reads it for the labels and buttons. Whatever calls
// this, including a redraw of the whole page, therefore drops points not yet confirmed.
void HeroAttributesPanel::prepareShow(const MemHero& hero) {
    hero_ = hero;
    planned_ = {};
    refresh();
}

// Points left after the plan: with 5 to give and a plan of {2, 1, 0}, the result is 2.
int HeroAttributesPanel::getUnassignedPoints() const {
    return heroRules::unassignedPoints(hero_) - std::accumulate(planned_.begin(), planned_.end(), 0);
}

// Changes the plan by one step and redraws; nothing reaches the server before the confirmation.
// The index must lie within kPointAttributes, as it is not checked here.
void HeroAttributesPanel::plan(int attribute, int change) {
    int& planned = planned_[static_cast<std::size_t>(attribute)];
    // The buttons are shown only while the change is possible; a late tap changes nothing.
    if (planned + change < 0 || (change > 0 && getUnassignedPoints() < change)) return;
    planned += change;
    refresh();
}

// Sends the whole plan as one request. The plan is not cleared here: it stays until prepareShow
// brings the changed hero.
void HeroAttributesPanel::confirmAssignAttributes() {
    // An untouched plan sends nothing.
    if (std::ranges::all_of(planned_, [](int planned) { return planned == 0; })) return;
    const auto total = [this](int attribute) {
        const PointRow& row = kPointRows[attribute];
        // The request carries new totals, not differences: base 40, added 10 and 3 planned points
        // send 53. An attribute without planned points still sends its present total.
        return hero_.*row.base + hero_.*row.added + planned_[static_cast<std::size_t>(attribute)];
    };
    // The page shows the hero anew with the news that its points changed.
    request(
        Office::AddHeroPointRequest{
            .cityId = hero_.cid, .hid = hero_.hid, .affairs = total(0), .bravery = total(1), .wisdom = total(2)},
        [] {});
}

// Redraws the labels and then decides which buttons can be used. It runs after each accepted step
// of the plan, so the buttons follow the points that are left.
void HeroAttributesPanel::refresh() {
    setText(inPanel("text_unassigned"), std::to_string(getUnassignedPoints()));
    for (int attribute = 0; attribute < kPointAttributes; ++attribute) {
        const PointRow& row = kPointRows[attribute];
        const std::string name = row.name;
        // Planned points are not part of this value; they stand beside it as "+2" until they are
        // confirmed.
        setText(inPanel("text_" + name), std::to_string(row.shown(hero_)));
        setTextColor(inPanel("text_" + name), hero_.*row.goodsPercent >= 1 ? kRaised : kPlain);
        setText(inPanel("text_" + name + "_assigned"), "+" + std::to_string(planned_[attribute]));
    }
    setText(inPanel("text_leadership"), std::to_string(RecruitUtil::getActualLeadership(hero_)));
    // Both bonuses count together, so +5 and -5 percent leave the text plain. The sum is taken in
    // 64 bits so that adding the two cannot overflow.
    setTextColor(inPanel("text_leadership"),
                 std::int64_t{hero_.leadGoodsAddPercent} + hero_.leadSkillAddPercent >= 1 ? kRaised : kPlain);

    // A captive is treated like a busy hero: the notice appears and the point controls and reset
    // are hidden.
    const bool busy = heroRules::isBusy(hero_.state) || hero_.state == heroRules::Captive;
    // This counts the points before planning. With 3 points all planned, the plus buttons go, but
    // confirm and the minus buttons must stay so that the plan can be sent or taken back.
    const bool hasPoints = !busy && heroRules::unassignedPoints(hero_) > 0;
    setShown(inPanel("lbl_hero_out"), busy);
    setShown(inPanel("btn_reset"), !busy);
    setShown(inPanel("btn_confirm"), hasPoints);
    for (int attribute = 0; attribute < kPointAttributes; ++attribute) {
        const std::string name = kPointRows[attribute].name;
        setShown(inPanel("text_" + name + "_assigned"), hasPoints);
        setShown(inPanel("btn_" + name + "_add"), hasPoints && getUnassignedPoints() > 0);
        setShown(inPanel("btn_" + name + "_decrease"), hasPoints && planned_[attribute] > 0);
    }
}

// ---- The page

ManageHeroDetailPanel::ManageHeroDetailPanel()
    : BaseDialog(DialogType::ManageHeroDetailPanel, kPage, DialogMotion::slide(DialogSlideDirection::Right)) {}

// Places the sub-panels and connects the buttons and events. It must run before prepareShow, since
// fill uses face_, attributes_ and buffers_ without a check.
void ManageHeroDetailPanel::bind() {
    face_ = placeFace(*this, "panel_hero_info/panel_hero_icon");
    attributes_ = require<HeroAttributesPanel>();
    buffers_ = require<HeroBufferPanel>();
    auto* details = child<ListView>("listview_detail");
    buffers_->setListParent(details);
    buffers_->setDetailTarget(this);
    details->pushBackItem(attributes_);
    details->pushBackItem(buffers_);
    closeOn("img_title_back/btn_close");
    // Both buttons share one handler, which reads the hero's state at the moment of the tap; fill
    // shows the one that fits that state.
    for (const char* path : {"panel_hero_info/img_border/btn_dismiss", "panel_hero_info/img_border/btn_release"}) {
        auto* button = child(path);
        button->setTapListener([this, button] { letGo(*button); });
    }
    onTap("img_title_back/btn_change_name", [this] { openDialog<ChangeHeroNameDialog>(hero_); });
    onTap("panel_hero_info/img_exp_back/btn_add_exp",
          [this] { openDialog<HeroAddExpDialog>(hero_.cid, hero_.hid, hero_); });
    onTap(kLargessButton, [this] { giveLargess(); });
    // The face opens the hero's details, as the server has them now.
    auto* portrait = child("panel_hero_info/panel_hero_icon");
    // The id is passed as a 64-bit integer rather than the record, so the dialog is prepared from
    // the id and not from this page's copy.
    portrait->setTapListener([this, portrait] { popUpFrom<HeroDetailDialog>(*portrait, std::int64_t{hero_.hid}); });
    auto* info = child("panel_hero_info/img_border/btn_info");
    info->setTapListener([this, info] { popUpFrom<RecruitHeroBufInfoDialog>(*info, hero_); });
    auto* share = child("panel_hero_info/img_border/btn_share");
    share->setTapListener([this, share] {
        // The hero is read at the tap, so a page that has moved on to another hero shares the one
        // it now shows.
        routes::shareHero(hero_.hid, tr("share_dialog_des_hero", hero_.name),
                          share->convertToWorldSpace(share->localBounds().center()));
    });
    bindEquipment();
    bindBooks();

    // These events are not limited to this hero, hence the id check. A match goes through
    // prepareShow, which also asks for the buffs and the largess time again.
    listenToAll<LogicTriggerEvent::HeroExpAdded, LogicTriggerEvent::HeroRenamed, LogicTriggerEvent::HeroPointsChanged>(
        [this](const MemHero& hero) {
            if (hero.hid == hero_.hid) prepareShow(hero);
        });
    // Listened to apart from the others because this event carries a second argument, which is not
    // needed here.
    listen<LogicTriggerEvent::HeroBuffed>([this](const MemHero& hero, std::int64_t) {
        if (hero.hid == hero_.hid) prepareShow(hero);
    });
    // The button starts dimmed because the cool-down is unknown until the buffs' answer arrives.
    child(kLargessButton)->setBright(false);
    // No event marks the end of the cool-down, so the clock is compared once a second to light the
    // button.
    schedule("largess", kLargessCheckSeconds, [this](float) { refreshLargess(); });
}

// Draws what the record already tells before the answers come. hero_ must be set first, as fill
// and the reply handlers read it.
void ManageHeroDetailPanel::prepareShow(const MemHero& hero) {
    hero_ = hero;
    fill();
    // The page asks for the player's equipment once; a hero shown again keeps the slots it has.
    if (!equipmentAsked_) requestEquipment();
    request(VTProtocol::Buffer::GetHeroBufferRequest{.hid = hero.hid},
            [this](const VTProtocol::Buffer::GetHeroBufferResponse& reply) {
                // Emptied again here, because two requests may be under way at once and the buffs
                // of both answers would otherwise gather in the panel.
                buffers_->reset();
                for (const MemBuffer& buffer : reply.bufferList) buffers_->addBuffer(buffer);
                // The reply gives the seconds left, which are turned into a moment on the server
                // clock: 600 seconds left at 1000 gives 1600, and the button lights from 1600 on.
                nextLargess_ = serverSeconds() + reply.heroOtherInfo.largessCdTime;
                refreshLargess();
            });
}

void ManageHeroDetailPanel::refreshLargess() {
    // Dimmed while the hero waits, yet a touch still says how long.
    child(kLargessButton)->setBright(hero_.npcid == kUncapturableNpc || serverSeconds() >= nextLargess_);
}

// Answers a touch in one of four ways: the explanation for the hero that cannot be captured,
// nothing while the time is unknown, a toast with the wait, or the largess dialog.
void ManageHeroDetailPanel::giveLargess() {
    if (hero_.npcid == kUncapturableNpc) {
        return popUpFrom<NotCapturedHeroIntroductionDialog>(*child(kLargessButton));
    }
    // Without this check the INT64_MAX placeholder would be shown to the player as an enormous
    // wait.
    if (nextLargess_ == kLargessUnknown) return;
    // With the next largess at 1600 and the clock at 1540 the toast tells of 60 seconds; at zero
    // or below the dialog opens.
    const std::int64_t wait = nextLargess_ - serverSeconds();
    if (wait > 0) {
        return showToast(ToastType::Alert,
                         tr("toast_message_next_largess_time", StringUtil::intToFormatString(wait, 1)));
    }
    openDialog<RewardHeroDialog>(hero_.cid, hero_.hid, false, hero_.loyalty, 0);
}

// Redraws the page from hero_ without sending a request, which lets the equipment listener use it
// as well.
void ManageHeroDetailPanel::fill() {
    setText("img_title_back/lbl_name", heroRules::nameWithLevel(hero_));
    setShown("img_title_back/btn_change_name", hero_.rename == 1);
    // Progress is measured against the next level's entry, so a hero of level 12 is looked up
    // under 13. At the top level the figures are hidden.
    const heroRules::ExpProgress exp =
        heroRules::expProgress(hero_, ConfigManager::getInstance().getCfgHeroLevel(hero_.level + 1));
    if (auto* bar = find<LoadingBar>("panel_hero_info/img_exp_back/bar_exp")) bar->setPercent(exp.percent);
    setShown("panel_hero_info/img_exp_back/text_exp_rate", !exp.atTop);
    setText("panel_hero_info/img_exp_back/text_exp_rate",
            std::to_string(exp.earned) + "/" + std::to_string(exp.needed));
    if (auto* bar = find<LoadingBar>("panel_hero_info/img_royalty_back/bar_loyal")) {
        // Just the bar is limited to 0 to 100; a loyalty of 120 fills it while the label below
        // still reads 120.
        bar->setPercent(static_cast<float>(std::clamp(hero_.loyalty, 0, 100)));
    }
    const bool uncapturable = hero_.npcid == kUncapturableNpc;
    // The textures are set on each redraw because the same page can pass from an ordinary hero to
    // the one that cannot be captured and back.
    child<Button>(kLargessButton)
        ->loadTextures(uncapturable ? kInfoButton : kPlusButton, uncapturable ? kInfoButton : kPlusPressed);
    setText("panel_hero_info/img_royalty_back/lbl_loyal",
            tr("recruithall_hero_info_txt_loyalty") + " " + std::to_string(hero_.loyalty));
    // Salary follows the level and the raw points, base plus added; bonuses from goods and
    // equipment do not enter it.
    const int salary = RecruitUtil::getSalary(hero_.level, hero_.affairsBase + hero_.affairsAdd,
                                              hero_.braveryBase + hero_.braveryAdd, hero_.wisdomBase + hero_.wisdomAdd);
    setText("panel_hero_info/lbl_fee", tr("recruithall_hero_info_txt_perhour", salary));
    const bool captive = hero_.state == heroRules::Captive;
    setShown("panel_hero_info/img_border/btn_dismiss", !captive);
    setShown("panel_hero_info/img_border/btn_release", captive);
    face_->refresh(hero_.face, hero_.star, static_cast<int>(hero_.icTalentList.size()));
    attributes_->prepareShow(hero_);
    showSkills();
    buffers_->reset();
}

// Also called when the skill books arrive, because the slots draw on books_ and may have been
// shown before the list was there.
void ManageHeroDetailPanel::showSkills() {
    buffers_->prepareShow(hero_.cid, hero_.hid, hero_.icTalentList);
}

void ManageHeroDetailPanel::letGo(const engine::Widget& touched) {
    const bool captive = hero_.state == heroRules::Captive;
    // The record and the captive flag are copied into the confirmation, so it acts on the hero the
    // warning was about even if the page shows another by then.
    const MemHero hero = hero_;
    // The list loses the hero with the news of its leaving.
    const auto send = [this, hero, captive] {
        if (captive) {
            // The page closes when the request is answered, not at the confirmation, so a failed
            // request does not run this close.
            request(Office::ReleaseHeroRequest{.cityId = hero.cid, .hid = hero.hid}, [this] { hideDialog(); });
        } else {
            request(Office::DismissHeroRequest{.cityId = hero.cid, .hid = hero.hid}, [this] { hideDialog(); });
        }
    };
    popUpFrom<CommonWarningDialog>(
        touched, *this,
        Warning{.title = tr(captive ? "warning_release_hero_title" : "warning_dismiss_hero_title"),
                .content = tr(captive ? "warning_release_hero_content" : "warning_dismiss_hero_content"),
                .plainText = true,
                .onConfirm = send});
}

// ---- The equipment slots

void ManageHeroDetailPanel::bindEquipment() {
    slots_.attach(*this, "panel_hero_info", [this](int part) { onSlot(part); });
    // The page itself tells of the hero's new points; it only shows them again.
    listen<LogicTriggerEvent::HeroEquipmentChanged>([this](const MemHero& hero) {
        if (hero.hid != hero_.hid) return;
        hero_ = hero;
        fill();
    });
}

void ManageHeroDetailPanel::requestEquipment() {
    // The slots fill in when the list comes; the page does not wait for it.
    equipmentAsked_ = true;
    // equipmentAsked_ is set before sending so that a second prepareShow does not ask twice. On
    // failure it falls back to equipmentLoaded_, which is false until a list has come, and the
    // next prepareShow tries again.
    request(VTProtocol::Armor::GetUserArmorListRequest{},
            [this](const VTProtocol::Armor::GetUserArmorListRespons& reply) {
                pieces_ = reply.armorList;
                equipmentLoaded_ = true;
                refreshEquipment();
            },
            {.busy = false, .onFailure = [this] { equipmentAsked_ = equipmentLoaded_; }});
}

// Brings everything that depends on pieces_ into line after a piece changes hands: slots, armor
// bonuses, the hero's armor list, attributes and the listeners of the event.
void ManageHeroDetailPanel::refreshEquipment() {
    // The slots must be filled first, since adds and pieceAt below read what they now hold.
    slots_.show(pieces_, hero_.hid);
    const equipment::ArmorAdds adds = slots_.adds();
    // The order of adds is command, affairs, bravery, wisdom; unlike the point rows, command comes
    // first.
    hero_.commandArmorAdd = adds[0];
    hero_.affairsArmorAdd = adds[1];
    hero_.braveryArmorAdd = adds[2];
    hero_.wisdomArmorAdd = adds[3];
    hero_.armorList.clear();
    // Parts are numbered from 1. Empty slots are left out, so pieces in parts 1 and 4 give a list
    // of two, not a list with gaps.
    for (int part = 1; part <= equipment::kParts; ++part) {
        if (const MemUserArmorInfo* piece = slots_.pieceAt(part)) hero_.armorList.push_back(*piece);
    }
    attributes_->prepareShow(hero_);
    trigger<LogicTriggerEvent::HeroEquipmentChanged>(hero_);
}

// Returns a pointer into pieces_, or null for an unknown id. It must not be kept, because a new
// equipment list replaces the elements.
MemUserArmorInfo* ManageHeroDetailPanel::pieceOf(int aid) {
    const auto found = std::ranges::find(pieces_, aid, &MemUserArmorInfo::aid);
    return found == pieces_.end() ? nullptr : &*found;
}

// An empty slot opens the choice of pieces, a horse its own detail dialog, and another piece the
// equipment detail.
void ManageHeroDetailPanel::onSlot(int part) {
    // Before the list has come a worn slot would look empty, so taps are ignored until then.
    if (!equipmentLoaded_) return;
    const MemUserArmorInfo* worn = slots_.pieceAt(part);
    ViewController& view = ViewController::getInstance();
    if (!worn) {
        auto* choice =
            prepareDialog<RecruithallArmorDialog>(static_cast<EquipmentPartType>(part), pieces_, hero_.hid, 0);
        if (!choice) return;
        choice->setHeroPage(this);
        // Remembered so that takeOffArmor can update the piece's row while the choice is still
        // open.
        choice_ = choice;
        return view.showDialog(choice);
    }
    const MemUserArmorInfo* piece = pieceOf(worn->aid);
    if (!piece) return;
    if (equipment::isHorse(*piece)) {
        auto* horse = prepareDialog<StableHorseDetailDialog>(*piece, true, false);
        if (!horse) return;
        horse->setHeroPage(this);
        return view.showDialog(horse);
    }
    // Tells the suit display whether this hero wears a piece of the given configuration. It
    // compares cfgId, not aid, so whichever owned piece of that kind is worn will do.
    const auto wornHere = [this](int cfgId) {
        return std::ranges::any_of(
            pieces_, [&](const MemUserArmorInfo& each) { return each.cfgId == cfgId && each.hid == hero_.hid; });
    };
    auto* detail = prepareDialog<EquipmentDetailDialog>(*piece, suitMembers(*piece, wornHere), true, true, false);
    if (!detail) return;
    detail->setHeroPage(this);
    view.showDialog(detail);
}

// The local list changes after the server's answer, so a refused request leaves the slots as they
// were.
void ManageHeroDetailPanel::putOnArmor(int aid) {
    request(VTProtocol::Armor::putOnArmorRequest{.aid = aid, .hid = hero_.hid},
            [this](const VTProtocol::Armor::putOnArmorResponse& reply) {
                ViewController::getInstance().hideDialog(DialogType::RecruithallArmorDialog);
                MemUserArmorInfo* piece = pieceOf(reply.aid);
                if (!piece) return;
                // The slots are filled by matching hid, so this assignment is what puts the piece
                // on the hero at the next refresh.
                piece->hid = hero_.hid;
                piece->equipHeroName = hero_.name;
                refreshEquipment();
            });
}

// The wearer is given separately because the piece may belong to a hero other than the one on the
// page.
void ManageHeroDetailPanel::takeOffArmor(int aid, std::int64_t hid) {
    request(VTProtocol::Armor::takeOffArmorRequest{.aid = aid, .hid = hid},
            [this](const VTProtocol::Armor::takeOffArmorResponse& reply) {
                ViewController& view = ViewController::getInstance();
                // The piece may have been opened as equipment or as a horse, so both detail
                // dialogs are told to close.
                view.hideDialog(DialogType::EquipmentDetailDialog);
                view.hideDialog(DialogType::StableHorseDetailDialog);
                MemUserArmorInfo* piece = pieceOf(reply.aid);
                if (piece) {
                    // A hid of 0 marks a piece that nobody wears.
                    piece->hid = 0;
                    piece->equipHeroName.clear();
                    if (RecruithallArmorDialog* choice = choice_.get()) choice->refreshOneItem(*piece);
                }
                if (reply.hid == hero_.hid) return refreshEquipment();
                // Another hero's piece: that hero's row hears of it through its own record.
                request(Office::GetHeroDetailRequest{.hid = reply.hid},
                        [](const Office::GetHeroDetailResponse& detail) {
                            trigger<LogicTriggerEvent::HeroEquipmentChanged>(detail.hero);
                        });
            });
}

// ---- The skill books

void ManageHeroDetailPanel::bindBooks() {
    // The event may concern another hero. The shown hero's skills change only on a matching id,
    // but the book's record is updated in either case.
    listen<LogicTriggerEvent::HeroSkillPutOn>([this](int bookId, std::int64_t hid, const MemHeroTalent& talent) {
        if (hid == hero_.hid) heroRules::putOnBook(hero_, talent);
        const MemUserSkillBook* held = getBookByBookSysId(bookId);
        if (!held) return;
        // The lookup returns a read-only entry, so a copy is altered and changeBook writes it back
        // under the same id.
        MemUserSkillBook book = *held;
        book.hid = hid;
        // The hall's list knows every hero of the city by name; without it the page knows its own.
        const ManageHeroPanel* list = list_.get();
        const std::string listed = list ? list->getHeroNameByHid(hid) : std::string();
        // If neither source knows the name, the copy keeps the heroName it had.
        if (!listed.empty()) {
            book.heroName = listed;
        } else if (hid == hero_.hid) {
            book.heroName = hero_.name;
        }
        changeBook(book);
    });
    listen<LogicTriggerEvent::SkillBookTakenOff>([this](int bookId) {
        heroRules::takeOffBook(hero_, bookId);
        const MemUserSkillBook* held = getBookByBookSysId(bookId);
        if (!held) return;
        MemUserSkillBook book = *held;
        book.hid = 0;
        changeBook(book);
    });
}

// Replaces the whole list, so pointers from getBookByBookSysId must not be held across this
// answer.
void ManageHeroDetailPanel::getUserBookList() {
    request(VTProtocol::Hero::GetUserTalentBookListRequest{},
            [this](const VTProtocol::Hero::GetUserTalentBookListRespons& reply) {
                books_ = reply.userBookList;
                showSkills();
            });
}

const MemUserSkillBook* ManageHeroDetailPanel::getBookByBookSysId(int id) const {
    const auto found = std::ranges::find(books_, id, &MemUserSkillBook::id);
    return found == books_.end() ? nullptr : &*found;
}

// Returns copies, which stay valid when the list is replaced; a hid of 0 gives the books fitted to
// no hero.
std::vector<MemUserSkillBook> ManageHeroDetailPanel::getBookListByHid(std::int64_t hid) const {
    std::vector<MemUserSkillBook> held;
    std::ranges::copy_if(books_, std::back_inserter(held),
                         [hid](const MemUserSkillBook& book) { return book.hid == hid; });
    return held;
}

// Replaces the entry with the same id. A book that is not in the list is ignored, not added.
void ManageHeroDetailPanel::changeBook(const MemUserSkillBook& book) {
    const auto found = std::ranges::find(books_, book.id, &MemUserSkillBook::id);
    if (found != books_.end()) *found = book;
}
