// The routes into the alliance's screens.

#include "features/alliance/ChangeUnionRelationDialog.h"
#include "features/alliance/ChooseFlagDialog.h"
#include "features/alliance/UnionDialog.h"
#include "features/alliance/UnionEventDialog.h"
#include "features/alliance/UnionGiftDialog.h"
#include "features/alliance/UnionHelpDialog.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionTextDialogs.h"
#include "routes/Alliance.h"
#include "ui/ViewController.h"

// A plain route like this opens its dialog whatever else is on screen, whereas the text editors,
// the flag chooser and sharing further down need the hall to be showing.
void routes::showUnion() {
    openDialog<UnionDialog>();
}

void routes::showUnionJoin() {
    showJoinDialog(UnionJoinTab::Create);
}

void routes::showUnionFind() {
    showJoinDialog(UnionJoinTab::Find);
}

void routes::showUnionBenefit() {
    openDialog<UnionBenefitDialog>();
}

void routes::showUnionHelp() {
    openDialog<UnionHelpDialog>();
}

void routes::showUnionGifts() {
    openDialog<UnionGiftDialog>();
}

void routes::showUnionEvents() {
    openDialog<UnionEventDialog>();
}

void routes::showUnionDiplomacy() {
    openDialog<ChangeUnionRelationDialog>();
}

namespace {

/// The alliance's hall, while its window shows it.
UnionInfoPanel* openHall() {
    auto* window = ViewController::getInstance().getDialog<UnionDialog>();
    // Null when the window is not open, and also when its current panel is another tab's, because
    // the cast then fails. Callers must test the result.
    return window ? dynamic_cast<UnionInfoPanel*>(window->getCurrentPanel()) : nullptr;
}

/// The editors work on the alliance that the hall shows.
template <class Editor>
void editUnionText() {
    // Without a hall there is no alliance to hand over, so the call quietly opens nothing.
    if (auto* hall = openHall()) openDialog<Editor>(hall->shown());
}

}  // namespace

void routes::showUnionIntroEditor() {
    editUnionText<ModifyUnionIntroDialog>();
}

void routes::showUnionAnnouncementEditor() {
    editUnionText<ModifyUnionAnnounceDialog>();
}

void routes::showUnionFlagChooser() {
    auto* hall = openHall();
    auto* chooser = hall ? openDialog<ChooseFlagDialog>(hall->shown().flag, true) : nullptr;
    // Covers both a missing hall and a dialog that did not open.
    if (!chooser) return;
    chooser->setTarget([](int flagId) {
        // The hall is looked up again when a flag is picked, because the window may have closed or
        // changed tabs since the chooser opened. A pointer kept from above could then dangle.
        if (auto* shown = openHall()) shown->setFlag(flagId);
    });
}

void routes::showUnionShare() {
    editUnionText<ShareUnionDialog>();
}
