#include "features/mail/FriendDialog.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/WriteMailDialog.h"
#include "tour/Tour.h"

namespace {

void showMail(mail::MailTabIndex tab) {
    openDialog<MainMailDialog>(tab);
}

}  // namespace

const tour::Feature feature(
    "mail",
    {
        {"inbox", [] { showMail(mail::MailTabIndex::Inbox); }},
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
             openDialog<WriteMailDialog>(std::string("Grimwald"), std::string("Grain for iron"),
                                         std::string("Twenty wagons of grain for ten of iron, at the ford."));
         }},
        {"alliance-mail", [] { openDialog<WriteMailDialog>(true, std::string()); }},
        {"receivers", [] { openDialog<SelectMailTargetsDialog>(); }},
        {"friends", [] { openDialog<FriendDialog>(); }},
        {"black-list", [] { openDialog<BlackListDialog>(); }},
    });
