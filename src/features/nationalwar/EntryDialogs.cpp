/*
 * Carries a player from the announcement of the war to the choice of a supporting city. Joining
 * sends a request, and its reply opens the city dialog, whose confirm button sends the chosen
 * city. Schedule texts are worked out from the current war and the server clock on a half-second
 * timer, while the king, the alliance and the city list come from replies requested once the show
 * animation has ended. The supported-city tip and the score rules are small dialogs of their own.
 */
#include "features/nationalwar/EntryDialogs.h"

#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/City.h"
#include "protocol/NationalWar.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/LayoutUtil.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;
namespace War = VTProtocol::NationalWar;

namespace {

// Half a second, so that a clock counting in seconds is never much behind on screen.
constexpr float kRefreshSeconds = 0.5f;
constexpr float kValueGap = 5;
constexpr auto kChoiceRow = "KarthaneUI/national_war_choose_city_item.json";

/// The schedule's title and time, as both entry dialogs show them.
void showSchedule(GameWidget& dialog) {
    const nationalWar::ScheduleText text = nationalWar::scheduleText(nationalWar::currentWar(), serverSeconds());
    dialog.setText("lbl_time_title", text.title);
    dialog.setText("lbl_time", text.time);
}

// Tag "AB" and name "North" give "[AB]North"; with no reigning alliance the dashes stand alone,
// without empty brackets.
std::string kingAllianceText(const MemNationalWarRomaInfo& roma) {
    if (roma.kingUnionName.empty()) return "--";
    return "[" + roma.kingUnionTag + "]" + roma.kingUnionName;
}

}  // namespace

// Does nothing when the scroll view or its label is missing from the layout.
void nationalWar::showRules(GameWidget& dialog, std::string_view scroll, const std::string& text) {
    auto* view = dialog.find<ScrollView>(scroll);
    auto* label = view ? view->find<Label>("lbl_rule") : nullptr;
    if (!label) return;
    label->setText(text);
    // The text has to be set before it is measured here. In a view 300 high, a text of 120 keeps
    // the inner area at 300, and a text of 800 makes it 800 and lets it scroll.
    const float height = std::max(view->size().height, label->textSize().height);
    view->setInnerSize({view->size().width, height});
    label->setContentSize({view->size().width, height});
    // Multiplying by the anchor makes the label cover the inner area from its lower left corner
    // whatever its anchor is: at a width of 400 and an anchor of 0.5, x is 200.
    label->setPosition({view->size().width * label->anchorPoint().x, height * label->anchorPoint().y});
    view->jumpToTop();
}

// ---- The coming war

NationalWarWillStartDialog::NationalWarWillStartDialog()
    : BaseDialog(DialogType::NationalWarWillStartDialog, "KarthaneUI/national_war_will_start_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarWillStartDialog::bind() {
    join_ = child<Button>("btn_jion");
    closeOn("btn_close");
    onTap("btn_jion", [this] { join(); });
    LayoutUtil::layoutBeside(*child("lbl_king"), *child("lbl_king_title"), LayoutUtil::kRight, {kValueGap, 0});
    LayoutUtil::layoutBeside(*child("lbl_union"), *child("lbl_union_title"), LayoutUtil::kRight, {kValueGap, 0});
    nationalWar::showRules(*this, "src_rule", tr("national_war_des"));
    // The timer holds back until the war info has arrived; the direct call below gives the labels
    // and the button their first state.
    schedule("refresh", kRefreshSeconds, [this](float) {
        if (loaded_) refresh();
    });
    refresh();
}

// The two requests are independent and may be answered in either order, so each reply touches its
// own labels.
void NationalWarWillStartDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    request(War::getNationalWarInfoRequest{}, [this](const War::getNationalWarInfoResponse& reply) {
        status_ = reply.nationalWarInfo;
        loaded_ = true;
        refresh();
    });
    request(War::GetRomaInfoRequest{}, [this](const War::GetRomaInfoRespons& reply) {
        setText("lbl_king", reply.romaInfo.kingName.empty() ? "--" : reply.romaInfo.kingName);
        setText("lbl_union", kingAllianceText(reply.romaInfo));
    });
}

void NationalWarWillStartDialog::refresh() {
    showSchedule(*this);
    const nationalWar::CanJoin state = nationalWar::canJoinState();
    // Both conditions must hold: the war can be joined now or soon, and the player's rank leads
    // his alliance. An ordinary member sees the button dimmed even while joining is open.
    const bool open = (state == nationalWar::CanJoin::Soon || state == nationalWar::CanJoin::Running) &&
                      nationalWar::leadsAlliance(playerStore().user.unionPos);
    // Brightness changes the look and touch decides whether taps arrive, so the two are set
    // together.
    join_->setBright(open);
    join_->setTouchEnabled(open);
}

// The dialog stays as it is until the reply comes; then the city choice opens before this dialog
// hides.
void NationalWarWillStartDialog::join() {
    request(War::joinTheWarRequest{}, [this](const War::joinTheWarResponse&) {
        showToast(ToastType::Success, tr("national_war_jion_success"));
        openDialog<NationalWarChooseCityDialog>();
        hideDialog();
    });
}

// ---- The supported city

NationalWarChooseCityDialog::NationalWarChooseCityDialog()
    : BaseDialog(DialogType::NationalWarChooseCityDialog, "KarthaneUI/national_war_choose_city_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarChooseCityDialog::bind() {
    closeOn("btn_close");
    onTap("btn_jion", [this] { confirm(); });
    dropDown_.setUp({.chooser = child("img_choose_back"),
                     .toggle = child<Button>("img_choose_back/btn_show"),
                     .panel = child("pnl_items_back")},
                    {.layout = kChoiceRow});
    // refresh() makes one row for each city in the same order, so a row's index is also its place
    // in cities_. An index past the end is ignored.
    dropDown_.onChoose([this](int index) {
        if (index < static_cast<int>(cities_.size())) setChooseCity(cities_[static_cast<std::size_t>(index)]);
    });
    setText("img_choose_back/lbl_choose_city", tr("national_war_choose_city_default"));
    nationalWar::showRules(*this, "src_rule", tr("national_war_des_choose_city"));
    // The tick renews the schedule alone. Calling refresh() here would close the drop-down twice a
    // second, because setRows() ends by closing the panel.
    schedule("refresh", kRefreshSeconds, [this](float) {
        if (loaded_) showSchedule(*this);
    });
    showSchedule(*this);
}

// The replies form a chain: the war info sets loaded_ and asks for the cities, and the city list
// then fills the rows.
void NationalWarChooseCityDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    request(War::getNationalWarInfoRequest{}, [this](const War::getNationalWarInfoResponse& reply) {
        status_ = reply.nationalWarInfo;
        loaded_ = true;
        getCityList();
    });
}

void NationalWarChooseCityDialog::getCityList() {
    request(VTProtocol::City::GetCityListRequest{}, [this](const VTProtocol::City::GetCityListResponse& reply) {
        cities_ = reply.citys;
        refresh();
    });
}

void NationalWarChooseCityDialog::refresh() {
    showSchedule(*this);
    dropDown_.setRows(static_cast<int>(cities_.size()), [this](GameWidget& row, int index) {
        row.setText("lbl_city", cities_[static_cast<std::size_t>(index)].name);
    });
}

// Keeps a copy, so the choice outlives a reload of cities_. Nothing is sent until confirm().
void NationalWarChooseCityDialog::setChooseCity(const MemCityShortInfo& city) {
    chosen_ = city;
    setText("img_choose_back/lbl_choose_city", city.name);
}

void NationalWarChooseCityDialog::confirm() {
    // An id of 0 or less counts as no choice: a toast says so, no request goes out and the dialog
    // stays open.
    if (chosen_.cid <= 0) {
        showToast(ToastType::Fail, tr("national_war_choose_city_none_toast"));
        return;
    }
    request(War::setSupportCityRequest{.cityId = chosen_.cid}, [this](const War::setSupportCityResponse&) {
        showToast(ToastType::Success, tr("national_war_choose_city_success"));
        hideDialog();
    });
}

// ---- The tip of the supported city

NationalWarSupportCityTipDialog::NationalWarSupportCityTipDialog()
    : CommonWarningDialog("KarthaneUI/national_war_support_city_tip.json") {}

void NationalWarSupportCityTipDialog::bind() {
    CommonWarningDialog::bind();
    // Sets the time at once; otherwise the label would keep the layout's own text until the first
    // tick.
    updateTime();
    schedule("time", kRefreshSeconds, [this](float) { updateTime(); });
}

void NationalWarSupportCityTipDialog::prepareShow(Vec2 origin) {
    setEnterAnimateOriginPosition(origin);
    // The class name is needed because this class's own prepareShow() hides the base's.
    CommonWarningDialog::prepareShow(*this, {.title = tr("main_top_national_war_tip_title"),
                                             .content = tr("national_war_des_choose_city_top"),
                                             .plainText = true,
                                             .showCancel = false,
                                             .plainQuestion = true});
}

void NationalWarSupportCityTipDialog::updateTime() {
    setText("img_back/lbl_time", nationalWar::supportTipTime(nationalWar::currentWar(), serverSeconds()));
}

// ---- The score rules

NationalWarScoreIntroDialog::NationalWarScoreIntroDialog()
    : BaseDialog(DialogType::NationalWarScoreIntroDialog, "KarthaneUI/nationalwar_ui_roma_score_intro_dialog.json",
                 DialogMotion::popUp()) {}

void NationalWarScoreIntroDialog::bind() {
    closeOn("img_back/btn_close");
}
