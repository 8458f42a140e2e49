/*
 * Stages the mail tabs, single letters, the writing form and the lists of people as stops of the
 * `mail` feature. Most mail stops go through `showMail`, which picks the tab, and some then press
 * a button in it. The long subject needs a letter of its own, put into the sandbox before the game
 * logs in.
 */
#include "features/mail/FriendDialog.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/WriteMailDialog.h"
#include "sandbox/game/Mailboxes.h"
#include "tour/Tour.h"

namespace {

void showMail(mail::MailTabIndex tab) {
    openDialog<MainMailDialog>(tab);
}

/// A letter whose subject is as long as the form lets it be, over the newest of the others.
void showALongSubject(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        sandbox::Time newest = 0;
        // An empty inbox leaves this at 0. Otherwise the new letter is dated 60 seconds after the
        // latest: 1000 gives 1060.
        for (const auto& mail : player.parts.chat.inbox) newest = std::max(newest, mail.posttime);
        sandbox::deliverMail(player, nullptr,
                             {.title = "Re: The grain that the western farms owe the alliance this winter",
                              .content = "Twenty wagons by the first snow."},
                             newest + 60);
    });
    // The launch follows the delivery, so that the login finds the letter already in the inbox.
    game.launchAndLogIn();
    showMail(mail::MailTabIndex::Inbox);
}

}  // namespace

const tour::Feature feature(
    "mail",
    {
        {"inbox", [] { showMail(mail::MailTabIndex::Inbox); }},
        {"inbox-long-subject", showALongSubject},
        {"reports", [] { showMail(mail::MailTabIndex::Report); }},
        {"outbox", [] { showMail(mail::MailTabIndex::Outbox); }},
        {"collection", [] { showMail(mail::MailTabIndex::Collection); }},
        // The newest mail, the alliance's muster.
        {"letter", [] { showMail(mail::MailTabIndex::Inbox); }, {"MainMailDialog/BaseInfoItem/btn_view_detail_bg"}},
        {"report", [] { showMail(mail::MailTabIndex::Report); }, {"MainMailDialog/BaseInfoItem/btn_view_detail_bg"}},
        {"reports-battle", [] { showMail(mail::MailTabIndex::Report); }, {"MainMailDialog/checkbox_battle"}},
        {"favourites-help", [] { showMail(mail::MailTabIndex::Collection); }, {"MainMailDialog/btn_intro"}},
        {"write",
         [] {
             // The strings are explicit because a bare literal converts to `bool` sooner than to
             // `std::string`, and the alliance letter below passes a `bool` first.
             openDialog<WriteMailDialog>(std::string("Grimwald"), std::string("Grain for iron"),
                                         std::string("Twenty wagons of grain for ten of iron, at the ford."));
         }},
        {"alliance-mail", [] { openDialog<WriteMailDialog>(true, std::string()); }},
        {"receivers", [] { openDialog<SelectMailTargetsDialog>(); }},
        {"friends", [] { openDialog<FriendDialog>(); }},
        {"black-list", [] { openDialog<BlackListDialog>(); }},
    });
