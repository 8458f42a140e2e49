/*
 * Runs two hero dialogs through one flow: prepareShow keeps the hero and calls ask, the subclass
 * sends its request, the reply goes to showCondition, which fills the card, the buffs and the need
 * rows, and the summon button calls confirm. The subclasses differ in the requests they send, in
 * where the deadline comes from and in which city they name. Both steps read hero_, so it has to
 * be set before ask runs. The dialog hides from the callback of the confirming or releasing
 * request.
 */
#include "features/heroes/TakeIn.h"

#include "data/stores/CityStore.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/Hotel.h"
#include "protocol/Office.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Office = VTProtocol::Office;

namespace {}  // namespace

TakeInHeroDialog::TakeInHeroDialog(DialogKind kind, std::string layout)
    : BaseDialog(kind, std::move(layout), DialogMotion::slide(DialogSlideDirection::Left)) {}

void TakeInHeroDialog::bind() {
    card_ = require<RecruitHeroInfo>();
    child("panel_info")->addChild(card_);
    buffs_ = require<RecruitHeroBufInfo>();
    Widget* buffPlace = child("panel_effects");
    buffs_->setInfoSize(buffPlace->size());
    buffPlace->addChild(buffs_);
    needs_ = require<KTNeedPanel>();
    Widget* needPlace = child("panel_conditions");
    needs_->setNameTitle(tr("recruithall_summon_need_name"));
    needs_->setNeedTitle(tr("recruithall_summon_need_number"));
    needs_->setHight(needPlace->size().height);
    // Stretches the panel to the width of its place: a panel 400 wide in a place 500 wide gets a
    // scale of 1.25.
    needs_->setScaleX(needPlace->size().width / needs_->size().width);
    needPlace->addChild(needs_);
    closeOn("btn_close");
    onTap("btn_summon", [this] { confirm(); });
}

void TakeInHeroDialog::prepareShow(const MemHero& hero) {
    hero_ = hero;
    ask();
}

// Called from the callbacks of both ask overrides, so the card, the buffs and the rows stay
// unfilled until the reply arrives.
void TakeInHeroDialog::showCondition(const MemSummonHeroCondition& condition, std::int64_t leaveDeadline) {
    card_->prepareShow(hero_, leaveDeadline, true);
    buffs_->prepareShow(hero_);
    const int places = cityFreeHeroPlaces();
    // The slot row is worked out here from the city's free places and not from the reply. With no
    // free place it reads 1 needed, 0 owned and is unmet.
    needs_->refreshItems({{.name = tr("recruithall_slot"),
                           .needText = "1",
                           .ownText = std::to_string(places),
                           .met = places > 0,
                           .kind = NeedKind::Building}});
    KTNeedPanel::Conditions rows;
    for (const MemGood& treasure : condition.needTreasureList) {
        // A treasure the player has none of may be absent from the map, and counts as 0: needing 3
        // then shows 3 against 0, unmet.
        const auto owned = condition.currentTreasure.find(treasure.gid);
        const int count = owned == condition.currentTreasure.end() ? 0 : owned->second;
        rows.push_back({.name = treasure.name,
                        .needText = std::to_string(treasure.count),
                        .ownText = std::to_string(count),
                        .met = count >= treasure.count});
    }
    // The names are only for display; rank is compared by id, so this relies on a higher nobility
    // having a higher id.
    rows.push_back({.name = tr("recruithall_need_nobility"),
                    .needText = condition.needNobility.name,
                    .ownText = condition.currentNobility.name,
                    .met = condition.currentNobility.id >= condition.needNobility.id,
                    .kind = NeedKind::Nobility});
    needs_->refreshItemsFromOne({{.name = tr("recruithall_need_gold"),
                                  .need = condition.needGold,
                                  .own = condition.currentGold,
                                  .kind = NeedKind::Gold}},
                                rows);
    setText("btn_summon/imageview_number_bg/text_cost", StringUtil::formatIntWithComma(condition.needGold));
}

// ---- Summoning a captive

TrySummonHeroDialog::TrySummonHeroDialog()
    : TakeInHeroDialog(DialogType::TrySummonHeroDialog,
                       "KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_trysummon_dlg.json") {}

void TrySummonHeroDialog::bind() {
    TakeInHeroDialog::bind();
    onTap("btn_release", [this] {
        // The hero is copied when the button is tapped, so the release names the hero the warning
        // was opened for even if hero_ is replaced before the player confirms.
        const MemHero captive = hero_;
        showWarning(*this, {.title = tr("warning_release_hero_title"),
                            .content = tr("warning_release_hero_content"),
                            .plainText = true,
                            .onConfirm = [this, captive] {
                                request(Office::ReleaseHeroRequest{.cityId = captive.cid, .hid = captive.hid},
                                        [this] { hideDialog(); });
                            }});
    });
}

void TrySummonHeroDialog::ask() {
    request(Office::TrySummonHeroRequest{.hid = hero_.hid},
            [this](const Office::TrySummonHeroResponse& reply) { showCondition(reply.condition, reply.escapeCdTime); });
}

void TrySummonHeroDialog::confirm() {
    request(Office::SureSummonHeroRequest{.cityId = hero_.cid, .hid = hero_.hid}, [this] { hideDialog(); });
}

// ---- Calling back an exile

TryRecallHeroDialog::TryRecallHeroDialog()
    : TakeInHeroDialog(DialogType::TryRecallHeroDialog,
                       "KarthaneUI/city_recruithall_dlg_manage_pnl_hero_item_tryrecall_dlg.json") {}

// The deadline comes from the hero record given to prepareShow, whereas a captive's comes with the
// reply.
void TryRecallHeroDialog::ask() {
    request(Office::TryCallbackHeroRequest{.hid = hero_.hid},
            [this](const Office::TryCallbackHeroResponse& reply) { showCondition(reply.condition, hero_.time); });
}

// An exile is called back into the city now selected; a captive is summoned into the city of its
// own record, hero_.cid.
void TryRecallHeroDialog::confirm() {
    request(Office::SureCallbackHeroRequest{.cityId = cityStore().getCurrentCityId(), .hid = hero_.hid},
            [this] { hideDialog(); });
}
