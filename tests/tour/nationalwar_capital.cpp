/*
 * Stages the capital's panels and the dialogs about its officers as stops of the
 * `nationalwar_capital` feature. Most stops open the capital's page through `openCapital` and
 * reach their screen by pressing buttons in the order listed. The battle stop first writes the
 * war's times into the client's own store, and the officer dialogs take records built by `office`.
 */
#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "features/nationalwar/capital/OfficerDialogs.h"
#include "features/nationalwar/capital/SendInReinforceDialog.h"
#include "routes/NationalWar.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

constexpr engine::Vec2 kMiddle{360, 640};
/// How long the war that the battle's stop stages has run, and how long it has still to run.
constexpr int kWarBegan = 3'600;
// Together with the time already run, this makes a war of 9,000 seconds.
constexpr int kWarLeft = 5'400;

void openCapital() {
    routes::showNationalWarRomaInfo(kMiddle);
}

// The times must be stored before the page opens on them. At second 10,000 the war would run from
// 6,400 to 15,400.
void openCapitalAtWar() {
    const auto now = static_cast<int>(serverSeconds());
    NationalWarDataManager& war = writableWorld().nationalWar();
    war.startTime = now - kWarBegan;
    war.endTime = now + kWarLeft;
    openCapital();
}

// With the defaults the office is vacant: uid 0 and no holder's name. The appointing stops use it
// so, while the dismissal names a holder.
MemNationalWarOfficeInfo office(int pos, const char* name, int uid = 0, const char* holder = "", int face = 0) {
    return {.officepos = pos, .name = name, .description = {}, .uid = uid, .userName = holder, .face = face};
}

// A button's name may be led by its parent's: `btn_info` alone opens the capital's rules, so the
// officers' one is given with its panel.
const tour::Feature feature(
    "nationalwar_capital",
    {
        {"king", openCapital},
        {"rules", openCapital, {"btn_info"}},
        {"choose-king", openCapital, {"btn_appoint"}},
        {"choose-king-list", openCapital, {"btn_appoint", "btn_show"}},
        {"battle", openCapitalAtWar},
        {"privileges", openCapital, {"btn_right"}},
        {"privilege-log", openCapital, {"btn_right", "btn_log"}},
        {"favour", openCapital, {"btn_right", "img_favor_back/btn_check"}},
        {"favour-ranks", openCapital, {"btn_right", "img_favor_back/btn_check", "img_high_nobility_back/btn_show"}},
        {"officers", openCapital, {"btn_officer"}},
        {"officers-punished", openCapital, {"btn_officer", "btn_slave"}},
        {"officers-explained", openCapital, {"btn_officer", "NationalWarRomaOfficerPanel/btn_info"}},
        {"hall-of-fame", openCapital, {"btn_famehall"}},
        {"appoint-officer", [] { openDialog<NationalWarAppointOfficerDialog>(office(2, "Marshal")); }},
        {"search-lord", [] { openDialog<NationalWarAppointSearchUserDialog>(office(2, "Marshal")); }, {"btn_invite"}},
        {"send-in", [] { openDialog<NationalWarSendInReinforceDialog>(); }},
        {"fire-officer",
         [] {
             auto* fire = prepareDialog<NationalWarFireOfficerDialog>(office(7, "Jester", 5001, "Aelwyn", 3), true);
             ViewController::getInstance().showDialog(fire);
         }},
    });

}  // namespace
