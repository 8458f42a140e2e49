/*
 * Shows and runs the current city's tab. Showing it draws what the stores already hold, then sends
 * three requests, and each reply fills its own optional, so the replies may come in any order and
 * a tap or figure that needs one does nothing before it. The slider, the text field and the two
 * tax buttons meet in editTax, which only draws, and commitTax, which sends. The dialogs opened
 * here leave their gains with expectGains and report back through onLevied or onPacified, which
 * ask for the cool-down again. That reply starts the countdown and lets the gains rise, and update
 * counts it down each frame.
 */
#include "features/cityadmin/government/CityInfoPanel.h"

#include <array>

#include "app/events/CityAdmin.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "features/cityadmin/government/GovernDialogs.h"
#include "features/cityadmin/government/GovernmentRules.h"
#include "protocol/City.h"
#include "routes/CityAdmin.h"
#include "ui/ViewController.h"
#include "ui/effects/AcquireScrollEffectManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace governmentRules;
namespace City = VTProtocol::City;

namespace {

// Three digits are just enough for 100; a longer value such as 150 still fits and is held to 100
// by typedTax.
constexpr int kTaxDigits = 3;
constexpr float kTaxFontSize = 25;
constexpr int kGrandGovernment = 5;
constexpr int kSecondsAMinute = 60;

/// The four ways of pacifying, each a button of "img_pacify_back/btn_detail_<way>" with a button inside it.
constexpr std::array<std::pair<const char*, const char*>, 4> kPacifyWays{{
    {"appease_disaster", "btn_dis"},
    {"appease_pray", "btn_play"},
    {"appease_god", "btn_god"},
    {"appease_arm", "btn_arm"},
}};

// Way 0 gives "img_pacify_back/btn_detail_appease_disaster", and its inner button adds "/btn_dis"
// to that.
std::string pacifyButton(std::size_t way) {
    return std::string("img_pacify_back/btn_detail_") + kPacifyWays[way].first;
}

std::string pacifyInnerButton(std::size_t way) {
    return pacifyButton(way) + "/" + kPacifyWays[way].second;
}

/// The levies, by resource type from silver.
constexpr std::array<const char*, 5> kLevyButtons{
    "img_pacify_back/btn_detail_take_gold", "img_pacify_back/btn_detail_take_food",
    "img_pacify_back/btn_detail_take_wood", "img_pacify_back/btn_detail_take_stone",
    "img_pacify_back/btn_detail_take_iron"};

// Read afresh at each call, so a request goes to the city that is current when it is sent.
int cityId() {
    return cityStore().getCurrentCityId();
}

}  // namespace

void CityInfoPanel::bind() {
    child("img_name_back/lbl_city_name");
    child("img_info_back/txt_city_info_popu");
    child("img_info_back/txt_city_info_feel");
    child("img_info_back/img_city_icon");
    child("img_pacify_back/txt_detail_pacify_time");
    child("img_pacify_back/lbl_take");
    pacifyBar_ = child<LoadingBar>("img_pacify_back/pacify_loadingbar_back/pacify_waitingbar");
    levyBar_ = child<LoadingBar>("img_pacify_back/levy_loadingbar_back/levy_waitingbar");
    bindTax();
    // The event's flag is ignored and the name is read from the store, so the store must hold the
    // new name before the event is raised.
    listen<LogicTriggerEvent::CityRenamed>([this](bool) { refreshName(cityStore().city.name); });
    for (std::size_t way = 0; way < kPacifyWays.size(); ++way) {
        // The index becomes the PacifyType, so kPacifyWays must keep the order of that enum.
        const auto kind = static_cast<PacifyType>(way);
        pacifyButtons_[way] = child(pacifyButton(way));
        onTap(pacifyButton(way), [this, kind] { openPacify(kind); });
        onTap(pacifyInnerButton(way), [this, kind] { openPacify(kind); });
    }
    // The index travels through openLevy to LevyResourceDialog, where it picks from kLevies and is
    // sent as the resource id. Both arrays must keep the same order.
    for (int resource = 0; resource < std::ssize(kLevyButtons); ++resource)
        onTap(kLevyButtons[static_cast<std::size_t>(resource)], [this, resource] { openLevy(resource); });
    onTap("img_name_back/btn_modify_cityname", [this] { openRename(); });
    appliedTax_ = cityStore().cityResource.tax;
    scheduleUpdate();
}

void CityInfoPanel::bindTax() {
    Widget* title = child("img_tax_back/rate_title");
    Widget* number = child("img_tax_back/rate_num");
    // The number starts where the title ends, so it follows the title's width, whatever the text
    // in it.
    number->setPositionX(title->position().x + title->size().width);
    taxInput_ = require<EditText>();
    taxInput_->setParentRect(child("img_tax_back/img_tax_input/pnl_tax_pos"));
    taxInput_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kTaxDigits,
                       EditTextFilterType::Digits, EditTextIMEOption::Done);
    taxInput_->setFontSize(kTaxFontSize);
    child("img_tax_back/img_tax_input/pnl_tax_pos")->addChild(taxInput_);
    // Each change is cleaned and written back: "150" becomes 100 and an empty field becomes 0. The
    // tax is sent only when editing ends, so typing 25 does not first send 2.
    taxInput_->addTextChangedEvent([this](EditTextEventType kind) {
        const int tax = typedTax(taxInput_->getStringValue());
        editTax(tax);
        if (kind == EditTextEventType::Ended) commitTax(tax);
    });
    slider_ = child<Slider>("img_tax_back/img_tax_back/slider_tax");
    // Dragging redraws the text and the gold but sends nothing; the touch listener below sends one
    // value at the end of the drag.
    slider_->setChangeListener([this](int percent) {
        taxInput_->setText(std::to_string(percent));
        showTaxGold(percent);
    });
    slider_->setTouchListener([this](Widget*, TouchEvent event) {
        // A cancelled touch commits too, since the slider already shows the new value by then.
        if (event == TouchEvent::Ended || event == TouchEvent::Cancelled)
            commitTax(static_cast<int>(slider_->percent()));
    });
    // This button jumps straight to the highest tax, and the other one to 0, instead of moving by
    // a step.
    onTap("img_tax_back/img_tax_back/btn_tax_add", [this] {
        editTax(kHighestTax);
        commitTax(kHighestTax);
    });
    onTap("img_tax_back/img_tax_back/btn_tax_reduce", [this] {
        editTax(0);
        commitTax(0);
    });
}

void CityInfoPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    const MemCity& city = cityStore().city;
    refreshName(city.name);
    editTax(cityStore().cityResource.tax);
    // This relies on the order of CityType: kinds up to and including Player can be renamed, later
    // ones cannot.
    setShown("img_name_back/btn_modify_cityname", city.type <= CityType::Player);
    showPeople();
    const MemBuilding* government = cityStore().getBuilding(buildingId_);
    // Level 4 gives the picture "lv1" and level 5 gives "lv2"; a building that isn't found counts
    // as the lower one.
    const bool grand = government && government->level >= kGrandGovernment;
    setImage("img_info_back/img_city_icon",
             std::string("KarthaneUI/world_ui/world_tile_city_player_lv") + (grand ? "2" : "1") + ".png");
    requestPacify();
    requestLevy();
    requestProduct();
}

void CityInfoPanel::refreshName(const std::string& name) {
    setText("img_name_back/lbl_city_name", name);
}

// Called every frame as well as on showing, so changes in the store appear without an event.
void CityInfoPanel::showPeople() {
    const MemCityResource& city = cityStore().cityResource;
    setText("img_info_back/txt_city_info_popu", StringUtil::formatIntWithComma(city.people));
    setText("img_info_back/txt_city_info_feel", std::to_string(city.morale) + " / " + std::to_string(city.complaint));
}

// ---- The tax

void CityInfoPanel::requestProduct() {
    request(City::GetCityProductRequest{.cityId = cityId()}, [this](const City::GetCityProductResponse& reply) {
        product_ = reply.productInfo;
        // The gold is worked out again for appliedTax_, because the figures may arrive after the
        // tax was changed.
        showTaxGold(appliedTax_);
    });
}

void CityInfoPanel::showTaxGold(int tax) {
    if (!product_) return;
    setText("img_tax_back/rate_num", "  " + std::to_string(taxGold(product_->goldRate, tax, product_->people)) + " " +
                                         tr("government_rate_num"));
}

// Brings the text, the slider and the gold to one value without sending anything. Callers that
// want the tax changed must call commitTax as well.
void CityInfoPanel::editTax(int tax) {
    taxInput_->setText(std::to_string(tax));
    slider_->setPercent(static_cast<float>(tax));
    showTaxGold(tax);
}

void CityInfoPanel::commitTax(int tax) {
    // Ending an edit at the city's present tax sends nothing.
    if (tax == cityStore().cityResource.tax) return;
    // Set before sending, so the production reply that follows an accepted change shows the gold
    // for the new tax.
    appliedTax_ = tax;
    const MemBuilding* government = cityStore().getBuilding(buildingId_);
    request(City::ChangeTaxRequest{.cityId = government ? government->cid : cityId(), .newTax = tax},
            [this] { requestProduct(); }, {.busy = false});
}

// ---- Pacifying and levies

void CityInfoPanel::requestPacify() {
    request(City::GetPacifyPeopleInfoRequest{.cityId = cityId()},
            [this](const City::GetPacifyPeopleInfoRespons& reply) {
                pacify_ = reply.pacifyInfo;
                // The length must be known before the time left is worked out from it. After
                // relief in a province it is 45 * 60 = 2700 seconds, otherwise mostly 15 * 60 =
                // 900.
                pacifyLength_ = pacifyCooldownMinutes(pacify_->lastAction, cityStore().city.type) * kSecondsAMinute;
                pacifyLeft_ =
                    cooldownLeft(ServerClock::getInstance().getCurrentTimeSeconds(), pacify_->lastTime, pacifyLength_);
                // A running cool-down is the sign that a pacifying took place. Before a dialog has
                // called expectGains the list is empty, and nothing rises.
                if (pacifyLeft_ > 0) showGains(true);
            });
}

void CityInfoPanel::requestLevy() {
    request(City::GetLevyInfoRequest{.cityId = cityId()}, [this](const City::GetLevyInfoRespons& reply) {
        levy_ = reply.levyInfo;
        levyLeft_ =
            cooldownLeft(ServerClock::getInstance().getCurrentTimeSeconds(), levy_->lastTime, kLevyCooldownSeconds);
        if (levyLeft_ > 0) showGains(false);
    });
}

void CityInfoPanel::onLevied() {
    requestLevy();
}

void CityInfoPanel::onPacified() {
    requestPacify();
}

// A levy passes false, for its resource and morale; a pacifying passes true, as relief and prayer
// have three lines. The count is also held to the list's size, so two-line gains are never read
// past their end.
void CityInfoPanel::showGains(bool withThird) {
    constexpr std::size_t kTwo = 2;
    const std::size_t count = std::min(gains_.size(), withThird ? kTwo + 1 : kTwo);
    for (std::size_t i = 0; i < count; ++i) {
        // Only a third line of zero is left out; the first two rise even at zero.
        if (i == kTwo && gains_[i].amount == 0) continue;
        AcquireScrollEffectManager::getInstance().addScrollElement(gains_[i].text, gains_[i].amount);
    }
}

void CityInfoPanel::openPacify(PacifyType kind) {
    // The dialog needs the costs from the server, so a tap before the reply is ignored.
    if (!pacify_) return;
    auto* pacify = prepareDialog<PacifyDialog>(kind, buildingId_, *pacify_);
    if (!pacify) return;
    // Without the panel the dialog would still send its request, but no gains would rise and the
    // cool-down here would not be asked for again.
    pacify->setCityPanel(this);
    ViewController::getInstance().showDialog(pacify);
}

void CityInfoPanel::openLevy(int resource) {
    if (!levy_) return;
    auto* levy = prepareDialog<LevyResourceDialog>(resource, buildingId_, *levy_);
    if (!levy) return;
    levy->setCityPanel(this);
    ViewController::getInstance().showDialog(levy);
}

void CityInfoPanel::openRename() {
    routes::showChangeCityName(playerStore().cityRenamed);
}

// ---- Each frame

void CityInfoPanel::update(float dt) {
    tickPacify(dt);
    tickLevy(dt);
    showPeople();
}

void CityInfoPanel::tickPacify(float dt) {
    // Taken before the subtraction, so the frame that reaches 0 still draws a full bar and the
    // next one hides it and frees the buttons.
    const bool waiting = pacifyLeft_ > 0;
    if (waiting) {
        pacifyLeft_ = std::max(0.0f, pacifyLeft_ - dt);
        // The fraction is cut before the change to milliseconds: 12.7 seconds left are passed as
        // 12000.
        setText("img_pacify_back/txt_detail_pacify_time",
                tr("txt_aftertime_pacify",
                   TimeUtil::getDurationStringMillis(static_cast<std::int64_t>(pacifyLeft_) * 1000)));
        pacifyBar_->setPercent(cooldownPercent(pacifyLeft_, pacifyLength_));
    }
    setShown("img_pacify_back/txt_detail_pacify_time", waiting);
    setShown("img_pacify_back/pacify_loadingbar_back", waiting);
    // The outer and inner buttons both open the dialog, so both must be blocked while waiting.
    for (Widget* outer : pacifyButtons_) outer->setTouchEnabled(!waiting);
    for (std::size_t way = 0; way < kPacifyWays.size(); ++way) setUsable(pacifyInnerButton(way), !waiting);
}

void CityInfoPanel::tickLevy(float dt) {
    const bool waiting = levyLeft_ > 0;
    if (waiting) {
        levyLeft_ = std::max(0.0f, levyLeft_ - dt);
        setText(
            "img_pacify_back/lbl_take",
            tr("txt_aftertime_levy", TimeUtil::getDurationStringMillis(static_cast<std::int64_t>(levyLeft_) * 1000)));
        // With 225 of the 900 seconds left, the bar stands at 75.
        levyBar_->setPercent(cooldownPercent(levyLeft_, kLevyCooldownSeconds));
    }
    setShown("img_pacify_back/lbl_take", waiting);
    setShown("img_pacify_back/levy_loadingbar_back", waiting);
    for (const char* button : kLevyButtons) setUsable(button, !waiting);
}
