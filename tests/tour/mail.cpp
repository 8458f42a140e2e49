#include "features/mail/MainMailDialog.h"
#include "tour/Tour.h"

namespace {

void showMail(mail::MailTabIndex tab) {
    openDialog<MainMailDialog>(tab);
}

}  // namespace

const tour::Feature feature("mail", {
                                        {"inbox", [] { showMail(mail::MailTabIndex::Inbox); }},
                                        {"reports", [] { showMail(mail::MailTabIndex::Report); }},
                                        {"outbox", [] { showMail(mail::MailTabIndex::Outbox); }},
                                        {"collection", [] { showMail(mail::MailTabIndex::Collection); }},
                                    });
