/*
 * Shows the war schedule's raw values and opens the war's windows straight from its buttons.
 * Binding wires the taps and starts a refresh every half second, and each refresh rereads the
 * world store and the server clock, so the panel holds no copy that could go stale.
 */
#include "features/nationalwar/TestDialog.h"

#include <fmt/format.h>

#include "data/NationalWarDataManager.h"
#include "data/NationalWarUtil.h"
#include "data/stores/WorldStore.h"
#include "features/nationalwar/ConveneDialogs.h"
#include "features/nationalwar/DispatchDialog.h"
#include "features/nationalwar/WarOpeners.h"
#include "routes/NationalWar.h"
#include "routes/Troops.h"
#include "ui/dialog/types/NationalWar.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace {

// Ties each main-screen button to its node in the layout. `btn_roma` has no entry here, so a
// refresh leaves its visibility alone.
constexpr std::pair<NationalWarMainButton, const char*> kButtons[] = {
    {NationalWarMainButton::Entry, "btn_main"},
    {NationalWarMainButton::StartConvene, "btn_choose_commander"},
    {NationalWarMainButton::ConveneDetail, "btn_convene_detail"},
    {NationalWarMainButton::DispatchOrReinforce, "btn_reinforce"},
    {NationalWarMainButton::Battling, "btn_battle"},
};

}  // namespace

NationalWarTestDialog::NationalWarTestDialog()
    : BaseDialog(DialogType::NationalWarTestDialog, "KarthaneUI/national_war_test_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarTestDialog::bind() {
    closeOn("btn_close");
    onTap("btn_main", nationalWar::showMainDialog);
    onTap("btn_choose_commander", nationalWar::showStartConvene);
    onTap("btn_convene_detail", nationalWar::showConveneDetail);
    onTap("btn_reinforce", nationalWar::showDispatchOrReinforceDialog);
    // The button's origin is converted to world space at the tap, so the window starts its
    // entrance from where the button is then.
    onTap("btn_roma", [this] { routes::showNationalWarRomaInfo(child("btn_roma")->convertToWorldSpace({})); });
    // The battle id is read at the tap and not while binding, because the stored schedule can
    // change while the panel is open.
    onTap("btn_battle", [] { routes::showBattleControl(worldStore().nationalWar().showInfo.battleId); });
    schedule("refresh", 0.5f, [this](float) { refresh(); });
    // Fills the labels at once; the scheduled refresh would leave them waiting half a second.
    refresh();
}

void NationalWarTestDialog::refresh() {
    const auto buttons = nationalWar::mainShowButtons();
    for (const auto& [button, path] : kButtons) setShown(path, buttons.contains(button));
    const MemNationalWarShowInfo& show = worldStore().nationalWar().showInfo;
    setText("lbl_state", StringUtil::intToString(static_cast<int>(show.state)));
    setText("lbl_start", TimeUtil::formatTimeSecondsToDataTime(show.starttime));
    setText("lbl_end", TimeUtil::formatTimeSecondsToDataTime(show.endtime));
    setText("lbl_curr", TimeUtil::formatTimeSecondsToDataTime(serverSeconds()));
    setText("lbl_battle", fmt::format("{}, Op:{}", show.battleId, show.battleOperation));
}
