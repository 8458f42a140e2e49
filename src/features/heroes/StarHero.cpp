/*
 * Shows the hotel's star hero and legend hero, each with a countdown to the next change, and
 * handles hiring the star hero or calling another. In both tabs a server answer is stored first,
 * along with its countdown and due time, and then drawn by `show`. When the countdown runs out the
 * tab asks the server again, with `AskAgain` deciding whether it is time. A countdown below 0
 * means that an answer is awaited, which keeps the timers from asking twice. The dialog that calls
 * another star hero passes the answer to the hotel window and does not draw it itself.
 */
#include "features/heroes/StarHero.h"

#include <utility>

#include <fmt/format.h>

#include "app/events/World.h"
#include "data/RecruitUtil.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/Hotel.h"
#include "handlers/asks/Player.h"
#include "protocol/Hotel.h"
#include "routes/City.h"
#include "ui/Owner.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Hotel = VTProtocol::Hotel;

namespace {

constexpr auto kInfo = "panel_refresh/pnl_info/";
constexpr auto kRecruit = "btn_recruit";
constexpr float kBeside = 5;
constexpr float kLegendTick = 0.5f;
// The threshold itself counts as orange: 100 is orange, 99 is plain.
constexpr int kOrangeFrom = 100;
constexpr Color3 kOrange{255, 128, 0};
constexpr Color3 kPlain{255, 255, 255};
constexpr auto kDarkBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr float kBackHeight = 870;
constexpr auto kInfoOn = "KarthaneUI/recruit_ui/recruit_ui_hero_buf_info_btn_on.png";
constexpr auto kInfoOff = "KarthaneUI/recruit_ui/recruit_ui_hero_buf_info_btn.png";
constexpr auto kSkillOn = "KarthaneUI/recruit_ui/recruit_ui_hero_buf_skill_btn_on.png";
constexpr auto kSkillOff = "KarthaneUI/recruit_ui/recruit_ui_hero_buf_skill_btn.png";

std::string info(const char* path) {
    // One side has to be a std::string, since two plain character pointers cannot be added.
    return std::string(kInfo) + path;
}

// Puts the follower to the right of the anchor with a gap of `kBeside`. If either widget is
// absent, the layout is left as it is.
void placeBeside(Widget& root, std::string_view anchor, std::string_view follower) {
    auto* first = root.find<Widget>(anchor);
    auto* second = root.find<Widget>(follower);
    if (first && second) LayoutUtil::layoutBeside(*second, *first, LayoutUtil::kRight, {kBeside, 0});
}

/// When a hero is next due to change. A time that has run out already is the one asked for before, so that asking
/// again backs off rather than following every answer.
std::int64_t nextDue(std::int64_t before, std::int64_t secondsLeft) {
    // With the clock at 1000 and 60 seconds left the due time is 1060. If the next answer says 0,
    // it stays 1060, so `AskAgain` sees the same due time again and not a fresh one.
    return secondsLeft > 0 ? serverSeconds() + secondsLeft : before;
}

int cityId() {
    return cityStore().getCurrentCityId();
}

}  // namespace

// ---- The star hero

void StarHeroPanel::bind() {
    face_ = placeFace(*this, info("pnl_avatar"));
    for (const char* path : {"lbl_name", "lbl_level", "img_salary_back/lbl_salary", "lbl_leave_time", "lbl_intro",
                             "lbl_affair", "lbl_leadership", "lbl_bravery", "lbl_wisdom"})
        child(info(path));
    child("btn_recruit/img_cost_back/lbl_cost");
    needs_ = placeHireNeeds(*this, "pnl_need");
    buffs_ = placeBuffs(*this, "pnl_buf");
    onTap(kRecruit, [this] { recruit(); });
    onTap("btn_refresh", [this] { openDialog<HotelRefreshStarHeroDialog>(hotel_); });
    // There is no hero to hire yet. `show` decides on the button once an answer has come.
    setUsable(kRecruit, false);
    scheduleUpdate();
}

void StarHeroPanel::setHotel(HotelDialog* hotel) {
    hotel_ = hotel;
}

void StarHeroPanel::prepareShow(int) {
    if (shown_) getHero();
}

void StarHeroPanel::dialogShowEnded() {
    // `std::exchange` returns the old flag while setting it, so the first call sees false and
    // asks, and later calls see true and do nothing. From then on `prepareShow` asks by itself.
    if (!std::exchange(shown_, true)) getHero();
}

void StarHeroPanel::getHero() {
    // Stops `update` while the answer is on its way; otherwise each frame could consider asking
    // again.
    countdown_ = -1;
    request(Hotel::GetStarHeroRequest{.cityId = cityId()},
            [this](const Hotel::GetStarHeroRespons& reply) { refresh(reply.hero, reply.freshTime); });
}

void StarHeroPanel::refresh(const MemHotelStarHero& hero, int freshTime) {
    hero_ = hero;
    // A negative time is raised to 0, because a value below 0 would read as a request still open.
    // For 90 seconds at clock 1000 the countdown is 90 and the due time 1090; for -5 the countdown
    // is 0 and the due time stays.
    countdown_ = static_cast<float>(std::max(freshTime, 0));
    due_ = nextDue(due_, freshTime);
    show();
}

void StarHeroPanel::update(float dt) {
    if (countdown_ < 0) return;
    if (countdown_ > 0) countdown_ -= dt;
    if (countdown_ > 0) {
        // The cast drops the fraction, so 59.9 seconds left are shown as 59.
        setText(info("lbl_leave_time"), TimeUtil::formatTimeSecondsToHMS(static_cast<std::int64_t>(countdown_)));
        return;
    }
    // Once for each time of leaving; an answer that names no time left asks again only after a pause.
    if (askAgain_.shouldAsk(due_, serverSeconds())) getHero();
}

void StarHeroPanel::show() {
    const heroRules::GuestAttributes attributes = heroRules::attributesOf(hero_);
    face_->refresh(hero_.face, hero_.star, static_cast<int>(hero_.icTalentList.size()));
    setText(info("lbl_name"), hero_.name);
    setText(info("lbl_level"), "(" + tr("hotel_hero_txt_level") + " " + std::to_string(hero_.level) + ")");
    if (auto* panel = find<Widget>("panel_refresh/pnl_info")) {
        // The level stands to the right of the name, so this comes after both texts are set, when
        // the name has its new width.
        placeBeside(*panel, "lbl_name", "lbl_level");
        placeBeside(*panel, "lbl_leave_time_title", "lbl_leave_time");
    }
    // The salary follows from the level and three of the attributes; leadership has no part in it.
    setText(info("img_salary_back/lbl_salary"),
            tr("recruithall_hero_info_txt_perhour",
               RecruitUtil::getSalary(hero_.level, attributes.affairs, attributes.bravery, attributes.wisdom)));
    setText(info("lbl_leave_time"), TimeUtil::getDurationStringSeconds(static_cast<std::int64_t>(countdown_)));
    setText(info("lbl_affair"), std::to_string(attributes.affairs));
    setText(info("lbl_leadership"), std::to_string(attributes.command));
    setText(info("lbl_bravery"), std::to_string(attributes.bravery));
    setText(info("lbl_wisdom"), std::to_string(attributes.wisdom));
    setText(info("lbl_intro"), hero_.introduce);
    buffs_->prepareShow(hero_);
    // Free places and money are read afresh on each `show`, so the needs and the button below rest
    // on the same two values.
    const int places = cityFreeHeroPlaces();
    const int money = playerStore().user.money;
    needs_->refreshItems({{.name = tr("recruithall_slot"),
                           .needText = "1",
                           .ownText = std::to_string(places),
                           .met = places > 0,
                           .kind = NeedKind::Building}});
    needs_->refreshItemsFromOne(
        {{.name = tr("resource_name_money"), .need = hero_.moneyNeed, .own = money, .kind = NeedKind::BuyNow}}, {});
    setText("btn_recruit/img_cost_back/lbl_cost", std::to_string(hero_.moneyNeed));
    // Both needs must be met, and the exact price is enough. At a price of 500, a player with 500
    // and one free place can hire; with 499, or with no place, the button is off.
    setUsable(kRecruit, places > 0 && money >= hero_.moneyNeed);
}

void StarHeroPanel::recruit() {
    // The name is copied before the request, because the answer replaces `hero_` with the next
    // star hero, while the message must still name the one just hired.
    const std::string name = hero_.name;
    request(Hotel::RecruitStarHeroRequest{.cityId = cityId(), .heroId = hero_.id},
            [this, name](const Hotel::RecruitStarHeroRespons& reply) {
                // The player's record comes in before `show` runs, since `show` compares the price
                // with the money held.
                asks::takeUser(reply.user);
                hero_ = reply.hero;
                countdown_ = static_cast<float>(std::max(reply.freshTime, 0));
                due_ = nextDue(due_, reply.freshTime);
                // The next hero is stored at once but drawn only when the message closes. Confirm
                // and cancel share this step, so either way of closing brings the panel up to
                // date.
                const auto next = [this] { show(); };
                // The name is escaped because the content is read as markup; characters in a name
                // that look like tags appear as plain text.
                showWarning(*this, {.title = tr("starhero_recruit_success_title"),
                                    .content = tr("starhero_recruit_success_content", escapeMarkup(name)),
                                    .showCancel = false,
                                    .plainQuestion = true,
                                    .onConfirm = next,
                                    .onCancel = next});
            });
}

// ---- Calling another star hero

HotelRefreshStarHeroDialog::HotelRefreshStarHeroDialog()
    : GoodsUseDialog(DialogType::HotelUseRefreshGoodDialog, "KarthaneUI/goods_special_ui_refresh_hero.json",
                     hotelRefresh::kStarGoods, "imageview_content_bg/text_requirement") {}

void HotelRefreshStarHeroDialog::bind() {
    GoodsUseDialog::bind();
    setText("lbl_des", tr("goods_special_refresh_star_hero_txt_description"));
}

void HotelRefreshStarHeroDialog::buy() {
    // While there is no offer a tap buys nothing, and the offer is not dereferenced.
    if (offer().offer()) buyHotelRefresh(*this, buying_, *offer().offer(), hotel_);
}

void HotelRefreshStarHeroDialog::confirm() {
    sendRequest(Hotel::ResetStarHeroRequest{.cityId = cityId()});
    // The hotel's star hero follows and this closes; without a hotel the dialog stays, and the handler says the rest.
    if (HotelDialog* hotel = hotel_.get()) {
        // The wait is placed on the hotel and not on this dialog, because the hotel has to take
        // the new hero even if the dialog has been closed meanwhile. The dialog is held through an
        // `Owner` and checked before it is hidden, as it may be gone when the answer comes.
        hotel->await<Hotel::ResetStarHeroRespons>(
            [hotel, self = Owner<HotelRefreshStarHeroDialog>{this}](const Hotel::ResetStarHeroRespons& reply) {
                hotel->takeStarHero(reply.hero, reply.freshTime);
                if (HotelRefreshStarHeroDialog* dialog = self.get()) dialog->hideDialog();
            });
    }
}

// ---- The legend hero

void LegendHeroPanel::bind() {
    // The negative order draws the backdrop behind the panel's other content. Nothing is added if
    // it could not be created.
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kDarkBack, kBackHeight)) addChild(back, -2);
    face_ = placeFace(*this, "pnl_info/pnl_avatar");
    for (const char* path :
         {"pnl_info/lbl_name", "pnl_info/img_info_back/lbl_time",
          "pnl_info/img_attr_back/img_attr_back_affair/lbl_affair",
          "pnl_info/img_attr_back/img_attr_back_bravery/lbl_bravery",
          "pnl_info/img_attr_back/img_attr_back_wisdom/lbl_wisdom",
          "pnl_info/img_attr_back/img_attr_back_command/lbl_leadership", "pnl_info/lbl_intro",
          "img_rumor_option_back/lbl_name", "img_rumor_option_back/lbl_loyalty", "img_rumor_option_back/lbl_pos"})
        child(path);
    child<Label>("img_rumor_option_back/lbl_pos")->setMarkupEnabled(true);
    child<DynamicVListView>("pnl_info/pnl_skill/list_skill");
    // Introduction, skills and their two buttons stay hidden until the first answer, when `show`
    // knows whether the hero has talents and picks what to reveal.
    setShown("pnl_info/lbl_intro", false);
    setShown("pnl_info/pnl_skill", false);
    setShown("pnl_info/btn_info", false);
    setShown("pnl_info/btn_skill", false);
    onTap("img_rumor_option_back/btn_jump", [this] { jump(); });
    onTap("pnl_info/btn_info", [this] { showInfo(); });
    onTap("pnl_info/btn_skill", [this] { showSkill(); });
    // Runs twice a second, which is enough for a display of whole seconds.
    schedule("countdown", kLegendTick, [this](float dt) { tick(dt); });
}

void LegendHeroPanel::prepareShow(int) {
    // Marks the request as open, so `tick` shows zero and does not ask again before the answer.
    // The building id is not used, which is why `tick` can pass 0.
    countdown_ = -1;
    request(Hotel::GetLegendHeroInfoRequest{.cityId = cityId()}, [this](const Hotel::GetLegendHeroInfoRespons& reply) {
        // The hero, the times and the talents are all stored before `show`, which reads them
        // together.
        hero_ = reply.heroInfo;
        countdown_ = static_cast<float>(std::max(reply.leftFreshTime, 0));
        due_ = nextDue(due_, reply.leftFreshTime);
        talents_ = reply.talentList;
        show();
    });
}

void LegendHeroPanel::show() {
    // Writes an attribute and its color in one step, so a label used for the previous hero cannot
    // keep its old color. A base of 80 with 25 added gives 105, drawn in orange.
    const auto attribute = [this](const std::string& path, int value) {
        setText(path, std::to_string(value));
        setTextColor(path, value >= kOrangeFrom ? kOrange : kPlain);
    };
    setText("pnl_info/lbl_name", fmt::format("{}({}{})", hero_.name, tr("starhero_info_txt_level"), hero_.level));
    face_->refresh(hero_.face, hero_.star);
    attribute("pnl_info/img_attr_back/img_attr_back_affair/lbl_affair",
              saturatedSum(hero_.affairs_add, hero_.affairs_base));
    attribute("pnl_info/img_attr_back/img_attr_back_bravery/lbl_bravery",
              saturatedSum(hero_.bravery_add, hero_.bravery_base));
    attribute("pnl_info/img_attr_back/img_attr_back_wisdom/lbl_wisdom",
              saturatedSum(hero_.wisdom_add, hero_.wisdom_base));
    // Leadership has no added part here; the level takes its place. A base of 70 at level 30 gives
    // 100, which is just orange.
    attribute("pnl_info/img_attr_back/img_attr_back_command/lbl_leadership",
              saturatedSum(hero_.command_base, hero_.level));
    setText("pnl_info/lbl_intro", hero_.introduce);
    setText("img_rumor_option_back/lbl_name", hero_.name);
    setText("img_rumor_option_back/lbl_loyalty",
            tr("recruithall_hero_info_txt_loyalty") + " " + std::to_string(hero_.loyalty) + "/100");
    // The tile id packs the map position into one number; the text needs x and y apart.
    const TilePosition place = TilePosition::fromTileId(hero_.cid);
    setText("img_rumor_option_back/lbl_pos", tr("recruithall_hero_legend_position_title", place.x, place.y));
    setText("pnl_info/img_info_back/lbl_time",
            tr("hotel_recruit_reset_legend_hero_title") + " " +
                TimeUtil::getDurationFullStringSeconds(static_cast<std::int64_t>(countdown_)));
    if (auto* list = find<DynamicVListView>("pnl_info/pnl_skill/list_skill")) {
        // The callback reads `talents_` by index, so the rows have to be set again whenever an
        // answer replaces the talents.
        list->setRows<RecruitHeroBufInfoSkillItem>(talents_.size(),
                                                   [this](RecruitHeroBufInfoSkillItem& row, int index) {
                                                       row.prepareShow(talents_[static_cast<std::size_t>(index)]);
                                                   });
    }
    // Without talents there is nothing to switch between, so both buttons disappear and the
    // introduction is shown. With talents each new answer opens on the skills, even if the player
    // had turned to the introduction.
    const bool skilled = !talents_.empty();
    setShown("pnl_info/btn_info", skilled);
    setShown("pnl_info/btn_skill", skilled);
    if (skilled) {
        showSkill();
    } else {
        showInfo();
    }
}

void LegendHeroPanel::tick(float dt) {
    const std::string title = tr("hotel_recruit_reset_legend_hero_title");
    if (countdown_ < 0) {
        setText("pnl_info/img_info_back/lbl_time", title + TimeUtil::getDurationFullStringSeconds(0));
        return;
    }
    // The countdown stops at exactly 0, since a value below 0 would mean an open request and end
    // the asking. With 0.3 seconds left and a step of 0.5 it becomes 0, and this same tick may
    // ask. If `AskAgain` refuses, it stays 0 and the next tick tries again.
    countdown_ = std::max(countdown_ - dt, 0.0f);
    setText("pnl_info/img_info_back/lbl_time",
            title + TimeUtil::getDurationFullStringSeconds(static_cast<std::int64_t>(countdown_)));
    // Once for each time of change, then after a pause while the answers name no time ahead.
    if (countdown_ <= 0 && askAgain_.shouldAsk(due_, serverSeconds())) prepareShow(0);
}

// Counterpart of `showSkill`: each sets both button images and both contents, so exactly one side
// is lit and visible whichever was shown before.
void LegendHeroPanel::showInfo() {
    if (auto* button = find<Button>("pnl_info/btn_info")) button->loadTextureNormal(kInfoOn);
    if (auto* button = find<Button>("pnl_info/btn_skill")) button->loadTextureNormal(kSkillOff);
    setShown("pnl_info/lbl_intro", true);
    setShown("pnl_info/pnl_skill", false);
}

void LegendHeroPanel::showSkill() {
    if (auto* button = find<Button>("pnl_info/btn_info")) button->loadTextureNormal(kInfoOff);
    if (auto* button = find<Button>("pnl_info/btn_skill")) button->loadTextureNormal(kSkillOn);
    setShown("pnl_info/lbl_intro", false);
    setShown("pnl_info/pnl_skill", true);
}

void LegendHeroPanel::jump() {
    // The world must be the current ground before the move is announced, because the tile lies on
    // the world map. If the player is there already, it is not loaded again.
    if (routes::currentGround() != CitySceneType::World) routes::loadGround(CitySceneType::World);
    trigger<LogicTriggerEvent::WorldMovedToTile>(hero_.cid);
    // The dialogs go last: this panel sits in one of them, and the line above still reads `hero_`.
    ViewController::getInstance().removeAllDialogs();
}
