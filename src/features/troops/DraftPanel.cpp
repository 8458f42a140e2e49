/*
 * Fills the tab from the window that `draftingWindow(wall_)` returns, asked for anew each time and
 * not kept, so a null window shows as zeros and no rows. `bind` finds the list, starts a timer and
 * calls `refill`, which rewrites the texts, the rows and an open detail. Between refills the timer
 * renews just the people line. `showArmyDetail` lays a dialog over the tab, and `detail` finds it
 * again by name.
 */
#include "features/troops/DraftPanel.h"

#include <algorithm>

#include "data/stores/CityStore.h"
#include "features/troops/ArmyDetailDialog.h"
#include "features/troops/DraftRules.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr auto kDetailName = "army_detail_dialog";
constexpr int kDetailZ = 2;
constexpr int kRepairTechnic = 19;
constexpr int kRepairPerLevel = 5;
constexpr float kPeopleSeconds = 1;

}  // namespace

DraftPanel::DraftPanel(int buildingId, bool wall)
    : GameWidget("KarthaneUI/barrack_dlg_draft_panel.json"), buildingId_(buildingId), wall_(wall) {}

void DraftPanel::bind() {
    list_ = child<DynamicVListView>("pnl_soldier_pos/list_soldier");
    schedule("people", kPeopleSeconds, [this] { refreshPeople(); });
    // Must come after `list_` is found, since `refill` sets rows on it.
    refill();
}

void DraftPanel::refreshPeople() {
    const DraftingWindow* window = draftingWindow(wall_);
    if (wall_) {
        // With room for 100 and 30 of it free, the line reads 70/100; with no window it reads 0/0.
        const int all = window ? window->allRoom() : 0;
        const int used = all - (window ? window->freeRoom() : 0);
        setText("img_intro_back/img_people_back/lbl_people",
                tr("barrack_draft_txt_wall_left_space") + " " + fmt::format("{}/{}", used, all));
        return;
    }
    setText("img_intro_back/img_people_back/lbl_people",
            tr("barrack_draft_txt_idlepop") + " " +
                StringUtil::formatIntWithComma(draftRules::idlePeople(cityStore().cityResource)));
}

void DraftPanel::refill() {
    const CityStore& data = cityStore();
    setShown("img_intro_back/lbl_wall_repair", wall_);
    if (wall_) {
        const MemSysTechnic* repair = data.getSysTechnisById(kRepairTechnic);
        // A technology that the store does not have counts as level 0; level 3 gives 3 * 5 = 15.
        setText("img_intro_back/lbl_wall_repair",
                tr("wall_repair_rate", (repair ? repair->level : 0) * kRepairPerLevel));
    }
    setText("img_intro_back/lbl_intro", tr(wall_ ? "barrack_draft_txt_wall_method" : "barrack_draft_txt_method1"));
    setText("img_tips_back/lbl_tips", tr(wall_ ? "barrack_draft_txt_tips_wall" : "barrack_draft_txt_tips"));
    refreshPeople();
    const DraftingWindow* window = draftingWindow(wall_);
    const std::size_t count = window ? window->armies().size() : 0;
    list_->setRows<ArmyItem>(count, [this](ArmyItem& row, int index) {
        // The row asks for the window again and checks its index against the present list, so it
        // does not depend on the pointer or the size read outside.
        const DraftingWindow* window = draftingWindow(wall_);
        if (window && index < static_cast<int>(window->armies().size()))
            row.prepareShow(window->armies()[index], wall_);
    });
    // An open detail follows its kind by `sid`, not by row; if the kind is no longer listed, the
    // dialog keeps the count it had.
    if (ArmyDetailDialog* open = detail(); open && window) {
        const auto& armies = window->armies();
        const auto same = std::find_if(armies.begin(), armies.end(),
                                       [&](const MemBarrackArmy& army) { return army.sid == open->army().sid; });
        if (same != armies.end()) open->refreshCount(*same);
    }
}

ArmyDetailDialog* DraftPanel::detail() const {
    return dynamic_cast<ArmyDetailDialog*>(childByName(kDetailName));
}

void DraftPanel::showArmyDetail(int sid) {
    const DraftingWindow* window = draftingWindow(wall_);
    // One detail at a time: a second request is ignored while one is open.
    if (!window || detail()) return;
    const auto& armies = window->armies();
    const auto army =
        std::find_if(armies.begin(), armies.end(), [&](const MemBarrackArmy& one) { return one.sid == sid; });
    if (army == armies.end()) return;
    auto* dialog = engine::create<ArmyDetailDialog>(buildingId_, *army, wall_);
    if (!dialog) return;
    // `detail` depends on this name, both to refuse a second dialog and to refresh the open one.
    dialog->setName(kDetailName);
    addChild(dialog, kDetailZ);
    dialog->slideIn();
}
