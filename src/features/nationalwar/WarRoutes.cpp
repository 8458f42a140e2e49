// Which of the war's windows the main screen's buttons open, from the schedule and the player's part in it.

#include <fmt/format.h>

#include "data/NationalWarUtil.h"
#include "data/stores/PlayerStore.h"
#include "features/nationalwar/ConveneDialogs.h"
#include "features/nationalwar/DispatchDialog.h"
#include "features/nationalwar/EntryDialogs.h"
#include "features/nationalwar/MainDetailDialog.h"
#include "features/nationalwar/RankDialogs.h"
#include "features/nationalwar/WarOpeners.h"
#include "routes/NationalWar.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

namespace nationalWar {

// The order of the tests decides the window, since the first match wins. With a start of 100 and
// an end of 200, a player in an alliance still gets a running war's windows at 200 and the ranking
// from 201, while a player without an alliance gets the coming war at either time.
MainWindow mainWindowFor(const War& war, std::int64_t now, int unionId) {
    if (war.startTime <= 0) return MainWindow::None;
    if (unionId <= 0) return MainWindow::WillStart;
    if (war.endTime < now) return MainWindow::FinalRank;
    // Both conditions must hold: once the phase has moved past `None`, an alliance that has not
    // joined goes on to the city tests below.
    if (war.show.state <= NationalWarState::None && war.show.hasJoin == 0) return MainWindow::WillStart;
    // A supported city id of 0 or less counts as no city chosen yet.
    if (war.show.supportCid <= 0) return MainWindow::ChooseCity;
    return MainWindow::MainDetail;
}

FunctionWindow functionWindowFor(NationalWarState state, UnionPosition unionPos) {
    using enum NationalWarState;
    // A member who does not lead the alliance fails this test even in the right phase and goes on
    // to the later ones.
    if (state == BeforeConvene && leadsAlliance(unionPos)) return FunctionWindow::StartConvene;
    if (state == Convene || state == Wait) return FunctionWindow::ConveneDetail;
    // The range relies on the order of the enumerators: a phase declared between `Find` and
    // `March` is taken in as well.
    if (state >= Find && state <= March) return FunctionWindow::DispatchOrReinforce;
    return FunctionWindow::None;
}

void showMainDialog() {
    switch (mainWindowFor(currentWar(), serverSeconds(), playerStore().user.unionId)) {
        case MainWindow::None: break;
        case MainWindow::WillStart: openDialog<NationalWarWillStartDialog>(); break;
        case MainWindow::FinalRank: openDialog<NationalWarFinalRankDialog>(); break;
        case MainWindow::ChooseCity: openDialog<NationalWarChooseCityDialog>(); break;
        case MainWindow::MainDetail: openDialog<NationalWarMainDetailDialog>(); break;
    }
}

void showFunctionalDialog() {
    switch (functionWindowFor(currentWar().show.state, playerStore().user.unionPos)) {
        case FunctionWindow::None: break;
        case FunctionWindow::StartConvene: showStartConvene(); break;
        case FunctionWindow::ConveneDetail: showConveneDetail(); break;
        case FunctionWindow::DispatchOrReinforce: showDispatchOrReinforceDialog(); break;
    }
}

}  // namespace nationalWar

void routes::showNationalWarMain() {
    nationalWar::showMainDialog();
}

void routes::showNationalWarFunction() {
    nationalWar::showFunctionalDialog();
}

void routes::showNationalWarSupportTip(engine::Vec2 origin) {
    openDialog<NationalWarSupportCityTipDialog>(origin);
}

void routes::showNationalWarFinalRank(engine::Vec2 origin) {
    // The dialog is prepared and shown in two steps so that the origin of its entrance can be set
    // in between.
    auto* rank = prepareDialog<NationalWarFinalRankDialog>();
    if (!rank) return;
    rank->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(rank);
}

void routes::refreshNationalWarAfterReinforce() {
    // Refreshes the detail window if the controller finds one, and otherwise does nothing; it does
    // not open a new one.
    if (auto* detail = ViewController::getInstance().getDialog<NationalWarMainDetailDialog>()) {
        detail->getDetailAfterReinforce();
    }
}
