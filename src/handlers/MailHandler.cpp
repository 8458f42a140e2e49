/*
 * Handles mail replies: shows what an attachment held, keeps the unread counts in the chat store
 * and confirms the rest with toasts. Reading or deleting inbox mail does not adjust the counts
 * here. It sends requestUnreadMails, and the answer comes back to onUnreadCounts.
 */
#include <vector>

#include "app/events/Chat.h"
#include "data/stores/ChatStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Mail.h"
#include "ui/GoodsUtil.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Mail;

namespace {

void onAttachmentTaken(const GetMailAttachResponse& reply) {
    const MemMail& mail = reply.mail;
    std::vector<MemGood> gained;
    // Heroes carry no count, so each entry stands for one. Heroes, materials and goods go into one
    // list in that order, while armour stays apart: one hero, two kinds of material and one kind
    // of goods make four entries.
    for (const MemOneYearHero& hero : mail.heroList) gained.push_back({.name = hero.name, .count = 1});
    for (const MemStuff& stuff : mail.armorStuffList) gained.push_back({.name = stuff.name, .count = stuff.count});
    gained.insert(gained.end(), mail.goodsList.begin(), mail.goodsList.end());
    GoodsUtil::toastGoodsAndArmor(gained, mail.armorList);
}

void onUnreadCounts(const GetUnreadMailCountRespons& reply) {
    // The event depends on a real change: if 3 is stored and the reply says 3, the screens are not
    // told.
    if (changeTo(writableChat().unreadMailCount, reply.unReadMailCount))
        trigger<UnreadMailsChanged>(reply.unReadMailCount);
    // Compared on its own, so new reports are announced even when the mail count stayed the same.
    if (changeTo(writableChat().unreadReportCount, reply.unReadReportCount)) {
        trigger<UnreadReportsChanged>(reply.unReadReportCount);
    }
}

void onPersonMailSent(const SendPersonMailResponse& reply) {
    toastSuccess("toast_message_mail_send_person_success");
    // The sent mail goes along with the event, which is why a plain confirm entry would not do.
    trigger<PersonMailSent>(reply.mail);
}

}  // namespace

MailHandler::MailHandler()
    : BaseNetHandler(
          "Mail", {
                      onAttachmentTaken,
                      onUnreadCounts,
                      confirm<ReadInboxMailInBatchResponse, "toast_message_mail_setread_success", requestUnreadMails>,
                      reloadOn<ReadInboxMailResponse, requestUnreadMails>,
                      reloadOn<DeleteInboxMailResponse, requestUnreadMails>,
                      onPersonMailSent,
                      confirm<SendUnionMailRespons, "toast_message_mail_send_union_success">,
                      confirm<AddFavouriteMailResponse, "toast_message_mail_fav_success">,
                      confirm<DelFavouriteMailResponse, "toast_message_mail_unfav_success">,
                      confirm<DelFavouriteMailInBatchResponse, "toast_message_mail_unfav_success">,
                      confirm<ComplainSomeoneRespons, "report_ui_toast_success">,
                  }) {}
