/*
 * Registers five pages of the donation event with the tour, each under a name and with a function
 * that opens it. Two go through the task dialog and the refresh route, while the other three open
 * a dialog directly on fixed values. The confirmation and the jewel dialog take the same made-up
 * donation, so both show the same goods and rewards.
 */
#include "features/events/donation/DonationDialogs.h"
#include "features/events/tasks/TaskDialog.h"
#include "routes/Events.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

/// Two Ambers asked for a little prestige and gold.
MemDonation amberDonation() {
    MemDonation donation;
    donation.id = 1;
    donation.group = 2;
    donation.donationType = MemDonation::Type::Goods;
    donation.goodsList = {{.name = "Amber", .gid = 31, .count = 2}};
    donation.rewardResList = {{.type = ResourceType::Prestige, .count = 60},
                              {.type = ResourceType::CityGold, .count = 1'500}};
    return donation;
}

void openDonations() {
    // The tab is chosen on the dialog that openDialog returns; with a null result there is nothing
    // to switch and the step is skipped.
    if (auto* dialog = openDialog<TaskDialog>()) dialog->setPreferIndex(TaskPanelIndex::Donation);
}

/// The jewel boxes offered on their own, with no confirmation beneath to follow the count.
void openNoJewel() {
    openDialog<DonationNoJeweDialog>(amberDonation(), 1, Owner<DonationConfirmDialog>{});
}

}  // namespace

const tour::Feature feature("events_donation",
                            {
                                {"donations", openDonations, {}, tour::From::City, 2},
                                {"donation-refresh", [] { routes::showDonationRefresh(); }, {}, tour::From::City, 2},
                                {"donation-gold-refresh", [] { openDialog<DonationHighRefreshDialog>(50); }},
                                {"donation-confirm", [] { openDialog<DonationConfirmDialog>(amberDonation()); }},
                                {"donation-no-jewel", openNoJewel},
                            });
