/*
 * Swaps one panel at a time into the dialog's content area and keeps the title and the button bar
 * in step with it. Opening asks for the capital's state; the reply is stored in info_ and
 * refresh() chooses the battle or the king by the war's times. The bar's buttons go straight to
 * switchToPanel(), which builds the new panel from the info_ already held. A panel is not kept
 * when another takes its place, so coming back to it builds it afresh.
 */
#include "features/nationalwar/capital/RomaInfoDialog.h"

#include <array>

#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/Button.h"
#include "features/nationalwar/capital/BattlingPanel.h"
#include "features/nationalwar/capital/FameHallPanel.h"
#include "features/nationalwar/capital/KingPanel.h"
#include "features/nationalwar/capital/OfficerPanel.h"
#include "features/nationalwar/capital/RightPanel.h"
#include "protocol/NationalWar.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;
using capital::NationalWarRomaDialogPanelType;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr auto kContent = "pnl_content";
constexpr auto kBar = "pnl_btn";
constexpr auto kTitle = "lbl_title";
constexpr auto kNormal = "KarthaneUI/common_ui/common_ui_button_scale9_blue.png";
constexpr auto kSelected = "KarthaneUI/nationalwar_ui/national_war_roma_btn_blue_selected.png";

struct PanelKind {
    NationalWarRomaDialogPanelType type;
    const char* title;
    /// Of the bar; none for the battle, which hides the bar.
    const char* button;
};
// One row for each kind that can be shown. bind(), markSelected() and switchToPanel() all read
// this table, so a new panel needs a row here as well as a case in the switch.
constexpr std::array<PanelKind, 5> kPanels{{
    {NationalWarRomaDialogPanelType::Battling, "national_war_roma_title_roma", nullptr},
    {NationalWarRomaDialogPanelType::King, "national_war_roma_title_roma", "pnl_btn/btn_king"},
    {NationalWarRomaDialogPanelType::Right, "national_war_roma_btn_right", "pnl_btn/btn_right"},
    {NationalWarRomaDialogPanelType::Officer, "national_war_roma_btn_officer", "pnl_btn/btn_officer"},
    {NationalWarRomaDialogPanelType::FameHall, "national_war_roma_btn_famehall", "pnl_btn/btn_famehall"},
}};

// None has no row, so it gives null, and switchToPanel() then leaves everything as it was.
const PanelKind* kindOf(NationalWarRomaDialogPanelType type) {
    for (const PanelKind& kind : kPanels) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

}  // namespace

NationalWarRomaInfoDialog::NationalWarRomaInfoDialog()
    : BaseDialog(DialogType::NationalWarRomaInfoDialog, "KarthaneUI/national_war_roma_dialog.json",
                 DialogMotion::popUp()) {}

void NationalWarRomaInfoDialog::bind() {
    child(kContent);
    child(kTitle);
    closeOn("btn_close");
    for (const PanelKind& kind : kPanels) {
        if (!kind.button) continue;
        child<Button>(kind.button);
        onTap(kind.button, [this, type = kind.type] { switchToPanel(type); });
    }
    // The bar stays hidden until the reply tells whether a panel with a button comes first.
    setShown(kBar, false);
}

void NationalWarRomaInfoDialog::onShowDidEnd() {
    getRomaInfo();
    BaseDialog::onShowDidEnd();
}

void NationalWarRomaInfoDialog::getRomaInfo() {
    request(NationalWar::GetRomaInfoRequest{}, [this](const NationalWar::GetRomaInfoRespons& reply) {
        info_ = reply.romaInfo;
        refresh();
    });
}

// Goes to the battle or the king whichever tab is open, so a reply that arrives after the player
// has changed tabs brings him back to one of these two.
void NationalWarRomaInfoDialog::refresh() {
    const auto now = serverSeconds();
    const NationalWarDataManager& war = worldStore().nationalWar();
    switchToPanel(capital::isWarOn(now, war.startTime, war.endTime) ? NationalWarRomaDialogPanelType::Battling
                                                                    : NationalWarRomaDialogPanelType::King);
}

void NationalWarRomaInfoDialog::forcrRefreshKingPanel() {
    if (shown_ != NationalWarRomaDialogPanelType::King) return;
    // Without this flag switchToPanel() would find the king's panel already shown and return, and
    // the new info_ would not reach it. The flag must be set before the request, as the reply is
    // what reads it.
    forceKingRefresh_ = true;
    getRomaInfo();
}

void NationalWarRomaInfoDialog::markSelected(const char* button) {
    for (const PanelKind& kind : kPanels) {
        if (!kind.button) continue;
        // Compares the pointers, not the letters, so the argument must be a `button` taken from
        // kPanels. Null matches none of the four and leaves them all in the normal colour.
        if (auto* bar = find<Button>(kind.button)) bar->loadTextureNormal(kind.button == button ? kSelected : kNormal);
    }
}

void NationalWarRomaInfoDialog::switchToPanel(NationalWarRomaDialogPanelType type) {
    const PanelKind* kind = kindOf(type);
    if (!kind) return;
    // Noted before anything is built: type_ is what was last asked for, while shown_ changes at
    // the end, once a panel stands.
    type_ = type;
    // A second tap on the same tab does nothing, so the panel keeps its state; the exception is
    // the king's panel after a forced refresh. The cast holds because shown_ is set together with
    // current_.
    if (current_ && shown_ == type) {
        if (type == NationalWarRomaDialogPanelType::King && forceKingRefresh_) {
            static_cast<NationalWarRomaKingPanel*>(current_)->prepareShow(info_);
            forceKingRefresh_ = false;
        }
        return;
    }
    if (current_) current_->removeFromParent();
    // Cleared at once, so that no pointer to the removed panel is left if the new one can't be
    // built.
    current_ = nullptr;
    Widget* panel = nullptr;
    switch (type) {
        case NationalWarRomaDialogPanelType::Battling:
            if (auto* battling = create<NationalWarRomaBattlingPanel>()) {
                battling->prepareShow(info_);
                panel = battling;
            }
            break;
        case NationalWarRomaDialogPanelType::King:
            if (auto* king = create<NationalWarRomaKingPanel>()) {
                king->setCapital(this);
                king->prepareShow(info_);
                panel = king;
            }
            break;
        case NationalWarRomaDialogPanelType::Right:
            if (auto* right = create<NationalWarRomaRightPanel>()) {
                right->prepareShow();
                panel = right;
            }
            break;
        case NationalWarRomaDialogPanelType::Officer:
            if (auto* officers = create<NationalWarRomaOfficerPanel>()) {
                officers->prepareShow(info_);
                panel = officers;
            }
            break;
        case NationalWarRomaDialogPanelType::FameHall:
            if (auto* hall = create<NationalWarRomaFameHallPanel>()) {
                hall->prepareShow();
                panel = hall;
            }
            break;
        case NationalWarRomaDialogPanelType::None: break;
    }
    // A panel built just now already has the latest info_, so a refresh still waiting is dropped.
    // This also covers a war that began before the reply came and led to the battle instead.
    forceKingRefresh_ = false;
    setText(kTitle, tr(kind->title));
    setShown(kBar, kind->button != nullptr);
    markSelected(kind->button);
    // If building failed, current_ stays null, and the next call for the same type tries again
    // instead of returning early.
    if (!panel) return;
    if (auto* content = find<Widget>(kContent)) content->addChild(panel);
    current_ = panel;
    shown_ = type;
}

void NationalWarRomaTipDialog::showRules(const Node& owner) {
    openDialog<NationalWarRomaTipDialog>(
        owner, Warning{.title = tr("national_war_des_title"), .content = tr("national_war_des"), .showCancel = false});
}
