/*
 * Runs the hotel's window, its tab of heroes for hire, and the card and detail of a single hero.
 * HotelDialog keeps the latest offer; the building's information, a hire and a bought refresh all
 * reach it through takeOffer, which passes it to the recruit tab if that is open. The tab holds
 * its own copy, waits until the window has slid in, and then reveals the rows one by one. A tap on
 * a row opens the detail, which sends the hire and hands the answer back to the hotel. An empty
 * offer has a renewal time of 0, which lies in the past and so leads the recruit tab to ask for
 * the information again.
 */
#include "features/heroes/Hotel.h"

#include <utility>

#include "data/RecruitUtil.h"
#include "data/StarHeroState.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Label.h"
#include "features/heroes/GoodsUse.h"
#include "features/heroes/Help.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/StarHero.h"
#include "protocol/Hotel.h"
#include "protocol/Office.h"
#include "routes/Toast.h"
#include "ui/Owner.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/json/TryRead.h"

using namespace engine;
namespace Hotel = VTProtocol::Hotel;
namespace Office = VTProtocol::Office;

namespace {

constexpr float kRevealSeconds = 0.1f;
constexpr float kLeaveSeconds = 0.3f;
/// The one hero that cannot be taken captive.
constexpr int kUncapturable = 9999;
constexpr Color3 kWarning{255, 0, 0};
constexpr float kBesideTitle = 25;
constexpr float kBesideName = 5;
// The salary's back with the leave line under it, and lowered into its room without it: our card's layout puts
// the line between the salary and the introduction, so these fit our art, 26 points apart.
constexpr float kSalaryWithLeaveLine = 113;
constexpr float kSalaryWithoutLeaveLine = kSalaryWithLeaveLine - 26;

std::string levelText(int level) {
    return "(" + tr("hotel_hero_txt_level") + " " + std::to_string(level) + ")";
}

/// Puts a label just right of another one, as a level follows a name; the first is as wide as its text.
void placeBeside(Widget& root, std::string_view anchor, std::string_view follower, float gap) {
    // Set the text of the first label before this runs, since its width decides where the second
    // one goes. If either label is not found, nothing moves.
    auto* first = root.find<Widget>(anchor);
    auto* second = root.find<Widget>(follower);
    if (first && second) LayoutUtil::layoutBeside(*second, *first, LayoutUtil::kRight, {gap, 0});
}

/// The offer as a reply or the building's information tells it.
struct OfferReply {
    std::int64_t freshLastTime = 0;
    std::int64_t freshUnitTime = 0;
    std::vector<MemHotelHero> recruitHeros;
    VT_FIELDS(freshLastTime, freshUnitTime, recruitHeros);
};

// The star hero as a bought refresh tells it; takeBoughtRefresh reads it from the answer's data.
struct StarReply {
    int freshTime = 0;
    MemHotelStarHero hero;
    VT_FIELDS(freshTime, hero);
};

// Brings the three sources of an offer, which are the hire's answer, the building's information
// and a bought refresh, into the one form that takeOffer accepts.
HotelOffer readOffer(std::int64_t last, std::int64_t unit, const std::vector<MemHotelHero>& heroes) {
    return {.freshLastTime = last, .freshUnitTime = unit, .heroes = heroes};
}

}  // namespace

// ---- The card

void RecruitHeroInfo::bind() {
    // Both forms of prepareShow use the face without a check, so bind has to come before them.
    face_ = placeFace(*this, "img_head_back/pnl_info/pnl_face");
    setShown("img_head_back/pnl_info/lbl_leave_time_title", false);
    setShown("img_head_back/pnl_info/lbl_leave_time", false);
}

// Fills the whole card from a guest. The form for a player's hero calls this first and then writes
// over what differs.
void RecruitHeroInfo::prepareShow(const MemHotelGuest& guest) {
    constexpr auto kInfo = "img_head_back/pnl_info/";
    const auto at = [&](const char* path) { return std::string(kInfo) + path; };
    const heroRules::GuestAttributes attributes = heroRules::attributesOf(guest);
    face_->refresh(guest.face, guest.star, static_cast<int>(guest.icTalentList.size()));
    setText(at("text_hero_name"), guest.name);
    setText(at("txt_hero_level"), levelText(guest.level));
    // The helper searches inside the information panel, so it takes the bare label names and not
    // the full paths.
    if (auto* info = find<Widget>("img_head_back/pnl_info"))
        placeBeside(*info, "text_hero_name", "txt_hero_level", kBesideName);
    setText(at("text_hero_politic"), std::to_string(attributes.affairs));
    setText(at("text_hero_strength"), std::to_string(attributes.bravery));
    setText(at("text_hero_intelligence"), std::to_string(attributes.wisdom));
    setText(at("text_hero_leadership"), std::to_string(attributes.command));
    setText(at("lbl_info"), guest.introduce);
    // The salary follows from the level, affairs, bravery and wisdom; command has no part in it.
    setText(at("img_salary_back/lbl_capture_info"),
            tr("recruithall_hero_info_txt_perhour",
               RecruitUtil::getSalary(guest.level, attributes.affairs, attributes.bravery, attributes.wisdom)));
    // A deadline of 0 means that no leaving time is known, so the line stays hidden unless the
    // hero is the one who cannot be captured.
    showLeaveLine(guest.npcid, 0, false);
}

// Copies the hero into a guest so that one method lays out both kinds, then replaces the attribute
// figures and the leave line with the hero's own.
void RecruitHeroInfo::prepareShow(const MemHero& hero, std::int64_t leaveDeadline, bool warn) {
    MemHotelGuest guest;
    guest.name = hero.name;
    guest.face = hero.face;
    guest.star = hero.star;
    guest.level = hero.level;
    guest.npcid = hero.npcid;
    guest.introduce = hero.introduce;
    guest.icTalentList = hero.icTalentList;
    // Base and added points go into the guest's base together, and equipment is left out. The
    // salary is worked out from these sums, while the attribute labels are overwritten below by
    // showAttributes.
    guest.affairsBase = hero.affairsBase + hero.affairsAdd;
    guest.braveryBase = hero.braveryBase + hero.braveryAdd;
    guest.wisdomBase = hero.wisdomBase + hero.wisdomAdd;
    guest.commandBase = hero.commandBase + hero.commandAdd;
    prepareShow(guest);
    if (auto* info = find<Widget>("img_head_back/pnl_info")) {
        showAttributes(
            *info, {"text_hero_leadership", "text_hero_politic", "text_hero_strength", "text_hero_intelligence"}, hero);
    }
    // This has to come last: prepareShow for the guest has just set the deadline to 0.
    showLeaveLine(hero.npcid, leaveDeadline, warn);
}

// Decides between three looks: a countdown, the note that the hero cannot be captured, or no line
// at all with the salary moved into the gap. A countdown wins over the note.
void RecruitHeroInfo::showLeaveLine(int npcid, std::int64_t leaveDeadline, bool warn) {
    constexpr auto kTitle = "img_head_back/pnl_info/lbl_leave_time_title";
    // Stored first, because showLeaveTime and its later ticks read the deadline from the field.
    deadline_ = leaveDeadline;
    const bool leaves = leaveDeadline >= 1;
    // The hero who can never be captured says so where another tells when it leaves.
    const bool uncapturable = !leaves && npcid == kUncapturable;
    setText(kTitle, tr(uncapturable ? "buy_hero_detail_not_captured" : "hotel_txt_leave_time"));
    setShown(kTitle, leaves || uncapturable);
    setShown("img_head_back/pnl_info/lbl_leave_time", leaves);
    if (auto* salary = find<Widget>("img_head_back/pnl_info/img_salary_back"))
        salary->setPositionY(leaves || uncapturable ? kSalaryWithLeaveLine : kSalaryWithoutLeaveLine);
    if (warn) setTextColor(kTitle, kWarning);
    if (leaves) schedule("leave", kLeaveSeconds, [this](float) { showLeaveTime(); });
    // Writes the time at once, so that the label does not wait for the first tick.
    showLeaveTime();
}

void RecruitHeroInfo::showLeaveTime() {
    // A tick that is still scheduled from an earlier hero ends here when the card now shows one
    // who does not leave.
    if (deadline_ < 1) return;
    // With a deadline of 1000 the label tells 60 seconds at 940, and stays at 0 from 1000 on.
    setText("img_head_back/pnl_info/lbl_leave_time",
            TimeUtil::getDurationFullStringSeconds(std::max<std::int64_t>(0, deadline_ - serverSeconds())));
}

// ---- A hero for hire

void RecruitHeroItem::bind() {
    face_ = placeFace(*this, "pnl_hero_icon");
    // The row and its button share this action. It reads the fields at the tap, so a row that was
    // filled again opens the hero it shows now.
    const auto open = [this] {
        openDialog<RecruitHeroDetailDialog>(hero_, hotel_);
        guideSignal("touch_hero_item");
    };
    setTouchEnabled(true);
    setTapListener(open);
    onTap("btn_recruit", open);
}

void RecruitHeroItem::prepareShow(const MemHotelHero& hero, const Owner<HotelDialog>& hotel) {
    // Kept for the tap, which hands both on to the detail dialog.
    hero_ = hero;
    hotel_ = hotel;
    const heroRules::GuestAttributes attributes = heroRules::attributesOf(hero);
    face_->refresh(hero.face, hero.star, static_cast<int>(hero.icTalentList.size()));
    setText("label_hero_name", hero.name);
    setText("txt_hero_level", levelText(hero.level));
    placeBeside(*this, "label_hero_name", "txt_hero_level", kBesideName);
    setText("txt_hero_strength", std::to_string(attributes.bravery));
    setText("txt_hero_politic", std::to_string(attributes.affairs));
    setText("txt_hero_chief", std::to_string(attributes.command));
    setText("txt_hero_intelligence", std::to_string(attributes.wisdom));
    // The row writes its figures plain, its price too.
    setText("btn_recruit/img_cost/txt_recruit_cost", std::to_string(hero.goldNeed));
}

// ---- The detail

RecruitHeroDetailDialog::RecruitHeroDetailDialog()
    : BaseDialog(DialogType::RecruitHeroDetailDialog, "KarthaneUI/city_hotel_dlg_recruit_pnl_hero_item_check_dlg.json",
                 DialogMotion::slide()) {}

void RecruitHeroDetailDialog::bind() {
    // The card is made in code and hung into the dialog's panel. It must exist before prepareShow,
    // which fills it without a check.
    card_ = require<RecruitHeroInfo>();
    child("img_back/pnl_info")->addChild(card_);
    needs_ = placeHireNeeds(*this, "img_back/pnl_need");
    buffs_ = placeBuffs(*this, "img_back/pnl_buf");
    closeOn("img_back/btn_close");
    onTap("img_back/btn_recruit", [this] { recruit(); });
}

void RecruitHeroDetailDialog::prepareShow(const MemHotelHero& hero, const Owner<HotelDialog>& hotel) {
    hero_ = hero;
    hotel_ = hotel;
    card_->prepareShow(hero);
    buffs_->prepareShow(hero);
    setText("img_back/btn_recruit/img_cost_back/lbl_cost", StringUtil::formatIntWithComma(hero.goldNeed));
    // The free rooms come from the city's heroes, whose list extraBuildingInfo asks for. With 0
    // rooms the need shows as unmet.
    const int places = cityFreeHeroPlaces();
    needs_->refreshItems({{.name = tr("recruithall_slot"),
                           .needText = "1",
                           .ownText = std::to_string(places),
                           .met = places > 0,
                           .kind = NeedKind::Building}});
    needs_->refreshItemsFromOne({{.name = tr("resource_name_gold"),
                                  .need = hero.goldNeed,
                                  .own = static_cast<int>(cityStore().cityResource.gold),
                                  .kind = NeedKind::Gold}},
                                {});
}

void RecruitHeroDetailDialog::onShowDidEnd() {
    guideSignal("open_hotel_dialog_complete");
}

void RecruitHeroDetailDialog::recruit() {
    sendRequest(Hotel::RecruitHeroRequest{.cityId = hero_.cid, .heroId = hero_.id});
    // The hotel takes the new offer and closes this; without it the dialog stays, and the handler says the rest.
    if (HotelDialog* hotel = hotel_.get()) {
        // The wait is placed on the hotel, which the closure therefore names directly. This dialog
        // may have closed by the time of the answer, so it is reached through an Owner that is
        // asked first.
        hotel->await<Hotel::RecruitHeroResponse>(
            [hotel, self = Owner<RecruitHeroDetailDialog>{this}](const Hotel::RecruitHeroResponse& reply) {
                // The answer to a hire carries the whole offer with its times, so it replaces the
                // old one and no hero has to be taken out by hand.
                hotel->takeOffer(readOffer(reply.freshLastTime, reply.freshUnitTime, reply.recruitHeros));
                if (RecruitHeroDetailDialog* detail = self.get()) detail->hideDialog();
            });
    }
}

// ---- The tab of heroes for hire

void RecruitHeroPanel::bind() {
    list_ = child<DynamicVListView>("listview_recruit_hero");
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Dark);
        empty->setContentOnly(tr("hotel_empty_no_hero"));
    }
    // Off until showOffer knows the offer; otherwise the tab would claim that there are no heroes
    // before it has shown any.
    list_->setEmptyPanelEnabled(false);
    onTap("panel_refresh/btn_refresh", [this] { openDialog<HotelUseRefreshGoodDialog>(hotel_); });
    auto* help = child("panel_refresh/btn_help");
    help->setTapListener([help] { popUpFrom<HeroAttrHelpDialog>(*help); });
    scheduleUpdate();
}

void RecruitHeroPanel::setHotel(HotelDialog* hotel) {
    hotel_ = hotel;
}

void RecruitHeroPanel::refresh(const HotelOffer& offer) {
    // An offer that comes before the window has slid in is just kept, and dialogShowEnded shows it
    // later.
    offer_ = offer;
    if (shown_) showOffer();
}

void RecruitHeroPanel::dialogShowEnded() {
    // The exchange lets the first call through and no other. Both onTabShown and onShowDidEnd can
    // call this, and a second showing would start the reveal again.
    if (!std::exchange(shown_, true)) showOffer();
}

void RecruitHeroPanel::showOffer() {
    list_->setEmptyPanelEnabled(offer_.heroes.empty());
    // Until the next frame writes it as hours, minutes and seconds.
    setText("panel_refresh/label_refresh_cooldown",
            TimeUtil::getDurationStringSeconds(offer_.nextRenewal() - serverSeconds()));
    // Set back before the rows are made, since their callback compares its index with this count
    // and so hides all of them at first.
    revealed_ = 0;
    idleStep_ = true;
    list_->jumpToTop();
    list_->setRows<RecruitHeroItem>(offer_.heroes.size(), [this](RecruitHeroItem& row, int index) {
        row.prepareShow(offer_.heroes[static_cast<std::size_t>(index)], hotel_);
        row.setVisible(index < revealed_);
    });
    // The rows come one by one, after one idle step.
    unschedule("reveal");
    // With three heroes the first tick idles, the next three show rows 0, 1 and 2, and the fifth
    // ends the schedule.
    schedule("reveal", kRevealSeconds, [this](float) { revealNext(); });
    guideSignal("switch_to_hotel_recruit_tab_page");
}

void RecruitHeroPanel::revealNext() {
    if (std::exchange(idleStep_, false)) return;
    if (revealed_ >= static_cast<int>(offer_.heroes.size())) return unschedule("reveal");
    // The count goes up before the call runs, so the row's callback already finds its index below
    // the count and makes the row visible.
    list_->forceRefreshItem(revealed_++);
    list_->forceRefreshItem(revealed_ - 1);
}

void RecruitHeroPanel::update(float) {
    const std::int64_t now = serverSeconds();
    // A last renewal at 1000 with a unit of 300 gives 1300; up to and including that second
    // nothing is asked, and from 1301 on the tab may ask.
    const std::int64_t next = offer_.nextRenewal();
    setText("panel_refresh/label_refresh_cooldown", TimeUtil::formatTimeSecondsToHMS(static_cast<int>(next - now)));
    if (auto* panel = find<Widget>("panel_refresh"))
        placeBeside(*panel, "lbl_free_title", "label_refresh_cooldown", kBesideTitle);
    // A renewal that has passed asks once; an answer that names a time gone already asks again only after a pause.
    if (next >= now || !askAgain_.shouldAsk(next, now)) return;
    // The answer comes back through the window's extraBuildingInfo and takeOffer, which refreshes
    // this tab.
    if (HotelDialog* hotel = hotel_.get()) hotel->requestInfo();
}

// ---- The window

HotelDialog::HotelDialog()
    : HeroBuildingWindow(
          DialogType::HotelDialog,
          {"common_building_tab_info", "hotel_tab_recruit", "starhero_tab_star_hero", "starhero_tab_super_hero"},
          [this](int tab) -> HeroTabPanel* {
              if (tab == Recruit) {
                  auto* recruit = engine::create<RecruitHeroPanel>();
                  // The panel gets its window here, before it is handed over, as its rows, its
                  // refresh button and its request for a new offer all need it.
                  if (recruit) recruit->setHotel(this);
                  return recruit;
              }
              if (tab == StarHero) {
                  auto* star = engine::create<StarHeroPanel>();
                  if (star) star->setHotel(this);
                  return star;
              }
              if (tab == LegendHero) return engine::create<LegendHeroPanel>();
              // The information tab gets no panel from here.
              return nullptr;
          }) {}

void HotelDialog::bind() {
    HeroBuildingWindow::bind();
    if (TabGroup* tabs = tabGroup()) {
        tabs->addSwitchLockTabEventLisntener([](int index) {
            // StarHero and LegendHero are the last two tabs, so a tap on either while it is locked
            // gets the message.
            if (index >= StarHero) showToast(ToastType::Fail, tr("hotel_lock_message"));
        });
    }
}

void HotelDialog::lockClosedTabs() {
    const MemBuilding* hotel = cityStore().getBuilding(buildingId());
    // A hotel that the store does not know leaves the tabs as they are. Level 4 locks, level 5
    // does not.
    if (!tabGroup() || !hotel || hotel->level >= heroRules::kHotelLevelOfAllTabs) return;
    tabGroup()->lockTab(StarHero);
}

void HotelDialog::onLevelChanged(int level) {
    if (!tabGroup()) return;
    // The general unlocking comes before the check of the star hero's tab, so that the check has
    // the last word: level 3 unlocks first and then locks StarHero again.
    if (level > 0) tabGroup()->unlockTab();
    if (level < 0) tabGroup()->lockTab();
    if (level >= heroRules::kHotelLevelOfAllTabs) {
        tabGroup()->unlockTab(StarHero);
    } else {
        tabGroup()->lockTab(StarHero);
    }
}

void HotelDialog::takeStarHero(const MemHotelStarHero& hero, int freshTime) {
    // The cast gives null when another tab is open, and then the star hero is not shown from here.
    if (auto* star = dynamic_cast<StarHeroPanel*>(currentPanel())) star->refresh(hero, freshTime);
    // The empty offer's renewal lies at 0, so the recruit tab asks for the information once it has
    // taken this offer.
    takeOffer({});
}

void HotelDialog::takeBoughtRefresh(const VTProtocol::Shop::BuyGoodsAndUseResponse& reply) {
    if (reply.goods.gid == hotelRefresh::kOfferGoods) {
        // An answer that cannot be read becomes an empty offer, which is asked for again in the
        // same way.
        const auto offer = json::tryRead<OfferReply>(reply.data, "the hotel's new offer");
        return takeOffer(offer ? readOffer(offer->freshLastTime, offer->freshUnitTime, offer->recruitHeros)
                               : HotelOffer{});
    }
    if (reply.goods.gid == hotelRefresh::kStarGoods) {
        if (const auto star = json::tryRead<StarReply>(reply.data, "the hotel's new star hero")) {
            takeStarHero(star->hero, star->freshTime);
            // The badge of the hotel follows the star hero bought, as it follows one that the goods called.
            return takeStarHeroOffer(star->hero, star->freshTime);
        }
    }
    // Reached by other goods and by a star hero that could not be read; the offer is emptied so
    // that it is fetched anew.
    takeOffer({});
}

void buyHotelRefresh(BaseDialog& buyer, SpendHold& hold, const MemShopInfo& offer, const Owner<HotelDialog>& hotel) {
    // The hotel, if it is still open when the answer comes, takes it; the buyer's button waits for it.
    buyer.request(buyOneAndUse(offer, cityStore().getCurrentCityId()),
                  [&buyer, hotel](const VTProtocol::Shop::BuyGoodsAndUseResponse& reply) {
                      // The hotel is a separate window that may have closed since the purchase, so
                      // it is asked for at the answer and not before.
                      HotelDialog* open = hotel.get();
                      if (!open) return;
                      buyer.hideDialog();
                      open->takeBoughtRefresh(reply);
                  },
                  {.hold = &hold});
}

void HotelDialog::takeOffer(HotelOffer offer) {
    // Kept even while another tab is open; onTabShown gives it to the recruit tab later.
    offer_ = std::move(offer);
    if (auto* recruit = dynamic_cast<RecruitHeroPanel*>(currentPanel())) recruit->refresh(offer_);
}

void HotelDialog::extraBuildingInfo(const Json::Value& reply) {
    const auto offer = json::tryRead<OfferReply>(reply, "the hotel's offer");
    takeOffer(offer ? readOffer(offer->freshLastTime, offer->freshUnitTime, offer->recruitHeros) : HotelOffer{});
    // The city's count of heroes decides the free rooms that the details show.
    sendRequest(Office::GetHeroListWithLargessResquest{.cityId = cityStore().getCurrentCityId()});
}

void HotelDialog::onTabShown(int tab) {
    if (tab == Information) guideSignal("touch_hotel_recruit_tab");
    // A tab made in a window that has slid in shows at once; one made before waits for the slide.
    auto* recruit = dynamic_cast<RecruitHeroPanel*>(currentPanel());
    // The offer goes in before dialogShowEnded, which would otherwise show the panel's old or
    // empty one.
    if (recruit) recruit->refresh(offer_);
    if (recruit && getDialogShowState() == DialogShowState::Shown) recruit->dialogShowEnded();
    // A star hero's tab made in a window that has slid in asks at once; one made before waits for the slide.
    auto* star = dynamic_cast<StarHeroPanel*>(currentPanel());
    if (star && getDialogShowState() == DialogShowState::Shown) star->dialogShowEnded();
}

void HotelDialog::onShowDidEnd() {
    HeroBuildingWindow::onShowDidEnd();
    // Just the open tab is told. One that is opened later learns of it from onTabShown, which
    // checks the window's state.
    if (auto* recruit = dynamic_cast<RecruitHeroPanel*>(currentPanel())) recruit->dialogShowEnded();
    if (auto* star = dynamic_cast<StarHeroPanel*>(currentPanel())) star->dialogShowEnded();
}

void HotelDialog::onHideWillBegin() {
    guideSignal("touch_close_hotel_button");
}

void HotelDialog::onHideDidEnd() {
    HeroBuildingWindow::onHideDidEnd();
    guideSignal("close_hotel");
}
