/*
 * Lists the heroes who can hold a city's chief seat and sends the choice to the server. Showing
 * the dialog requests the hero list, and the reply fills the rows. A row's button only sends a
 * request; the news of the new chief then runs prepareShow again, which updates the chief panel
 * and fetches the list afresh.
 */
#include "features/heroes/Appoint.h"

#include "app/events/Heroes.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/RecruitHall.h"
#include "protocol/Office.h"
#include "routes/CityAdmin.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Office = VTProtocol::Office;

namespace {

constexpr float kDialogY = 220;
constexpr auto kNoChief = "--";

}  // namespace

// ---- A candidate

void AppointHeroItem::bind() {
    face_ = placeFace(*this, "pnl_hero_icon");
    // The handlers read hero_ when tapped, so a row that is filled again acts on the hero it shows
    // now.
    onTap("btn_assign", [this] {
        appoint(hero_.hid);
        guideSignal("touch_assign_button");
    });
    // A hero id of 0 leaves the seat without a chief.
    onTap("btn_resign", [this] { appoint(0); });
}

void AppointHeroItem::prepareShow(const MemHero& hero) {
    hero_ = hero;
    showHeroRow(*this, *face_, hero);
    const bool chief = hero.state == heroRules::Chief;
    setShown("btn_assign", !chief);
    setShown("btn_resign", chief);
}

void AppointHeroItem::appoint(int64_t hid) {
    // The dialog and the hall follow the news of the new chief.
    request(Office::SetCityChiefRequest{.cityId = hero_.cid, .hid = static_cast<int>(hid)}, [] {});
}

// ---- The dialog

AppointHeroDialog::AppointHeroDialog()
    : BaseDialog(DialogType::AppointHeroDialog, "KarthaneUI/city_recruithall_dlg_manage_pnl_assign_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void AppointHeroDialog::bind() {
    setPositionY(kDialogY);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("recruithall_assign_txt_title"));
    title->getButtonBack()->setTapListener([this] {
        if (fromSummary_) routes::showCitySummary();
        hideDialog();
    });
    chief_ = require<ChiefBuffPanel>();
    child("panel_buff_detail/panel_chief_info")->addChild(chief_);
    list_ = child<DynamicVListView>("panel_heros/list_heros");
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Dark);
        empty->setTitleContent(tr("recruithall_hero_empty_title"), tr("recruithall_hero_empty_content"));
    }
    // The stored city and origin are passed again, so the back button still leads where it did
    // before the change. The chief may be null here, which shows as "--".
    listen<LogicTriggerEvent::CityChiefAppointed>(
        [this](const MemHero* chief) { prepareShow(cityId_, chief, fromSummary_); });
}

void AppointHeroDialog::prepareShow(int cityId, const MemHero* chief, bool fromSummary) {
    cityId_ = cityId;
    fromSummary_ = fromSummary;
    setText("panel_current_chief/label_current_chief_value", chief ? heroRules::nameWithLevel(*chief) : kNoChief);
    chief_->prepareShow(chief);
    // The empty notice stays off until the reply, so a list still loading does not claim that
    // there are no heroes.
    list_->setEmptyPanelEnabled(false);
    request(Office::GetHeroListWithLargessResquest{.cityId = cityId},
            [this](const Office::GetHeroListWithLargessRespons& reply) {
                heroes_.clear();
                // Heroes in any other state are left out.
                for (const MemHero& hero : reply.heroList) {
                    if (hero.state == heroRules::Free || hero.state == heroRules::Chief) heroes_.push_back(hero);
                }
                list_->setEmptyPanelEnabled(true);
                // Rows look up heroes_ by index, so it must be filled before the rows are set and
                // stay in step with them.
                list_->setRows<AppointHeroItem>(heroes_.size(), [this](AppointHeroItem& row, int index) {
                    row.prepareShow(heroes_[static_cast<std::size_t>(index)]);
                });
                guideSignal("open_assign_dialog_complete");
            });
}
