#include "features/mail/MainMailDialog.h"
#include "routes/Chat.h"
#include "ui/ViewController.h"

void routes::showMail() {
    openDialog<MainMailDialog>(mail::MailTabIndex::Report);
}
