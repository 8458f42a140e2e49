// Mail: the inbox, the outbox and the favourites, which also hold reports.

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::chat::Mail;

// The favourType of a report. For mails the type names the box, with 1 for the outbox, as in
// boxOf.
constexpr int kReportFavourite = 2;

// Only 1 means the outbox; any other number gives the inbox. The reference is to the player's own
// box, so erasing from it is lasting.
std::vector<Mail>& boxOf(Call& call, int inOrOut) {
    return inOrOut == 1 ? call.player().parts.chat.outbox : call.player().parts.chat.inbox;
}

// Null when the box has no such mail. The pointer goes into the vector, so it must not be used
// after a mail is added to or erased from that box.
Mail* findMail(std::vector<Mail>& box, int mid) {
    const auto found = std::find_if(box.begin(), box.end(), [mid](const Mail& mail) { return mail.mid == mid; });
    return found == box.end() ? nullptr : &*found;
}

std::vector<Json::Value> newestFirst(const std::vector<Mail>& box) {
    std::vector<Json::Value> mails;
    // New mails are added at the end of a box, so walking it backwards gives the newest first.
    for (auto mail = box.rbegin(); mail != box.rend(); ++mail) mails.push_back(toJson(*mail));
    return mails;
}

// The box is turned round before it is cut, so startIndex and endIndex count from the newest mail.
Json::Value page(Call& call, int inOrOut) {
    return pageOf(newestFirst(boxOf(call, inOrOut)), call.number("startIndex", 0), call.number("endIndex", 0),
                  "mailList");
}

Json::Value getInboxMail(Call& call) {
    return page(call, 0);
}

Json::Value getOutboxMail(Call& call) {
    return page(call, 1);
}

// getMailAttach sets goodsGet. Until then a mail with goods cannot be deleted; a mail without
// goods never counts here.
bool uncollected(const Mail& mail) {
    return !mail.goodsList.empty() && !mail.goodsGet;
}

/// Removes the mails of `mids` that the box holds and may give up; those kept for their goods go to `kept`.
std::vector<int> removeMails(std::vector<Mail>& box, const std::vector<int>& mids, std::vector<int>& kept) {
    // With 4 a plain mail, 5 a favourite and 6 holding goods, the list 4, 5, 6, 4 removes 4 once
    // and puts 6 in `kept`. The favourite shows up in neither list.
    std::vector<int> removed;
    for (int mid : mids) {
        Mail* mail = findMail(box, mid);
        // A mid that is listed twice ends here the second time, since its mail is gone by then.
        if (!mail || mail->favourite) continue;
        if (uncollected(*mail)) {
            kept.push_back(mid);
            continue;
        }
        removed.push_back(mid);
        // After this `mail` no longer points at the removed mail, so the loop works on with the
        // number alone.
        std::erase_if(box, [mid](const Mail& other) { return other.mid == mid; });
    }
    return removed;
}

Json::Value deleteInboxMail(Call& call) {
    // Letters and system mails lie in the same inbox; the request only lists their ids apart.
    auto& inbox = boxOf(call, 0);
    std::vector<int> kept;
    const std::vector<int> inboxMids = call.numbers("inboxMids");
    const std::vector<int> sysboxMids = call.numbers("sysboxMids");
    removeMails(inbox, inboxMids, kept);
    removeMails(inbox, sysboxMids, kept);
    // Both lists go back as they were asked for, and unDeleteIds names the mails that stayed
    // because of their goods. The count is taken after both removals.
    return object({{"inboxMids", joined(inboxMids)},
                   {"sysboxMids", joined(sysboxMids)},
                   {"unDeleteIds", joined(kept)},
                   {"totalCount", static_cast<int>(inbox.size())}});
}

Json::Value deleteOutboxMail(Call& call) {
    auto& outbox = boxOf(call, 1);
    // removeMails needs this list, but the reply leaves it out and names only the mails that were
    // removed.
    std::vector<int> kept;
    const std::vector<int> removed = removeMails(outbox, call.numbers("mids"), kept);
    return object({{"mids", joined(removed)}, {"totalCount", static_cast<int>(outbox.size())}});
}

Json::Value readInboxMailInBatch(Call& call) {
    const std::vector<int> mids = call.numbers("mids");
    for (int mid : mids) {
        // Ids that the inbox does not hold are passed over, and the reply still repeats the whole
        // list.
        if (Mail* mail = findMail(boxOf(call, 0), mid)) mail->read = 1;
    }
    return object({{"mids", joined(mids)}});
}

Json::Value addFavouriteMail(Call& call) {
    Mail* mail = findMail(boxOf(call, call.number("inOrOut", 0, 1)), call.number("mid"));
    require(mail != nullptr, Code::NotFound, "No such mail.");
    // A mail that is a favourite already passes even when the favourites are full, as marking it
    // again adds nothing to the count.
    require(mail->favourite || favouriteCount(call.player()) < kMostFavourites, Code::NotAllowed,
            "The favourites are full.");
    mail->favourite = 1;
    return object();
}

/// Takes a mail or a report out of the favourites; false when it was not there.
bool unfavour(Call& call, int id, int type) {
    // Favoured reports are kept as a list of ids rather than as a flag on the report, so taking
    // one out means erasing its id; the number erased tells whether it was there.
    if (type == kReportFavourite) return std::erase(call.player().parts.chat.reportsFavoured, id) > 0;
    Mail* mail = findMail(boxOf(call, type == 1 ? 1 : 0), id);
    if (!mail || !mail->favourite) return false;
    mail->favourite = 0;
    return true;
}

Json::Value delFavouriteMail(Call& call) {
    const int id = call.number("favourId");
    const int type = call.number("favourType");
    // A single removal that finds nothing is an error, whereas the batch below passes over such an
    // entry.
    require(unfavour(call, id, type), Code::NotFound, "Not among the favourites.");
    return object({{"favourId", id}, {"favourType", type}});
}

Json::Value delFavouriteMailInBatch(Call& call) {
    const std::vector<int> ids = call.numbers("favourIds");
    const std::vector<int> types = call.numbers("favourTypes");
    // The two lists are read at the same index, so unequal lengths would pair ids with wrong types
    // or run past the end.
    require(ids.size() == types.size(), Code::BadRequest, "Ids and types do not pair up.");
    std::vector<int> removedIds, removedTypes;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The reply names only what was taken out. If ids 7 and 8 come with types 0 and 2 and
        // report 8 is no favourite, it holds just 7 and 0, still in pairs.
        if (!unfavour(call, ids[i], types[i])) continue;
        removedIds.push_back(ids[i]);
        removedTypes.push_back(types[i]);
    }
    return object({{"favourIds", joined(removedIds)}, {"favourTypes", joined(removedTypes)}});
}

Json::Value getFavouriteList(Call& call) {
    Player& player = call.player();
    Json::Value mails = array();
    // Favourites of the inbox come before those of the outbox, newest first within each; the two
    // are not merged by time.
    for (const auto* box : {&player.parts.chat.inbox, &player.parts.chat.outbox}) {
        for (const Json::Value& mail : newestFirst(*box)) {
            if (mail["favourite"].asInt()) mails.append(mail);
        }
    }
    Json::Value reports = array();
    const auto& favoured = player.parts.chat.reportsFavoured;
    // The battles are walked rather than the favoured ids, so the reports follow the order of the
    // battles from the back, and an id without a battle adds nothing.
    for (auto battle = player.parts.battle.battles.rbegin(); battle != player.parts.battle.battles.rend(); ++battle) {
        if (std::find(favoured.begin(), favoured.end(), battle->reportId) != favoured.end()) {
            reports.append(describeReport(player, *battle));
        }
    }
    return object({{"mailList", mails}, {"reportList", reports}});
}

// Counted in characters; where a title is measured in bytes it is multiplied by four, which gives
// 200.
constexpr int kLongestTitle = 50;
// Bytes and not characters: 4000 plain Latin letters fit, but only 1000 characters of four bytes
// each.
constexpr std::size_t kLongestContentBytes = 4000;

/// A letter's text may run over several lines.
std::string contentOf(Call& call) {
    std::string content = call.text("content");
    // Refuses an empty text as well as one of spaces and line breaks only, since the search finds
    // nothing in either.
    require(content.find_first_not_of(" \n") != std::string::npos, Code::BadRequest, "The letter says nothing.");
    require(content.size() <= kLongestContentBytes, Code::BadRequest, "The letter is too long.");
    return content;
}

/// The mail is read; a mail of the outbox was read when it was written.
Json::Value readInboxMail(Call& call) {
    const int inOrOut = call.number("mailType", 0, 1);
    Mail& mail = getBy(boxOf(call, inOrOut), &Mail::mid, call.number("mid"), "mail");
    mail.read = 1;
    return object({{"mail", toJson(mail)}});
}

/// The goods of a received mail go to the bag, once.
Json::Value getMailAttach(Call& call) {
    // Looks in the inbox alone, so the writer's copy in the outbox cannot be cashed in.
    Mail& mail = getBy(call.player().parts.chat.inbox, &Mail::mid, call.number("mid"), "mail");
    require(!mail.goodsList.empty(), Code::NotFound, "This mail carries nothing.");
    require(!mail.goodsGet, Code::NotAllowed, "Its goods are collected already.");
    for (const Json::Value& good : mail.goodsList) call.player().goods[good["gid"].asInt()] += good["count"].asInt();
    // Closes the mail to a second collection, and also lets removeMails delete it from now on.
    mail.goodsGet = 1;
    mail.read = 1;
    return object({{"mail", toJson(mail)}});
}

/// A letter by name; the writer keeps a copy in his outbox, which is the reply.
Json::Value sendPersonMail(Call& call) {
    const std::string title = call.name("title", kLongestTitle);
    const std::string content = contentOf(call);
    Player* to = call.realm.findByName(call.text("toname"));
    require(to != nullptr, Code::NotFound, "No lord goes by that name.");
    require(to != &call.player(), Code::NotAllowed, "A lord does not write to himself.");
    const Mail& sent = deliverMail(*to, &call.player(), {.title = title, .content = content}, call.now);
    // The reply is built before a bot answers: `sent` is a reference to a stored mail, and the
    // answer may add to the writer's mailboxes and leave it dangling.
    Json::Value reply = object({{"mail", toJson(sent)}});
    if (to->bot.isBot) answerMail(*to, call.player(), title, call.now);
    return reply;
}

/// Something shared with one lord by mail: his letter carries the comment and what is shared.
Json::Value shareSth2PersonMail(Call& call) {
    Player& from = call.player();
    Player* to = call.realm.findByName(call.text("toname"));
    require(to != nullptr, Code::NotFound, "No lord goes by that name.");
    require(to != &from, Code::NotAllowed, "A lord does not write to himself.");
    const std::string title = call.text("title");
    // An empty title is allowed here, unlike in a plain letter's check by name; the writer's own
    // name then stands in for it when the mail is delivered.
    require(title.size() <= kLongestTitle * 4, Code::BadRequest, "That title is too long.");
    // Refuses what the writer does not have.
    describeShare(from, static_cast<ShareKind>(call.number("shareType")), call.number64("shareId"), {});
    const std::string content = contentOf(call);
    deliverMail(*to, &from, {.title = title.empty() ? from.user.name : title, .content = content}, call.now);
    return object();
}

/// A letter of type 3 to every player of the writer's alliance but himself.
Json::Value sendUnionMail(Call& call) {
    Player& writer = call.player();
    require(writer.user.unionId != 0, Code::NotAllowed, "You belong to no alliance.");
    // Built once before the loop, so a bad title or text is refused before any member has received
    // the letter.
    const Letter letter{.title = call.name("title", kLongestTitle), .content = contentOf(call), .type = 3};
    for (const Member& member : membersOf(call.realm, writer.user.unionId)) {
        Player* to = call.realm.find(member.uid);
        // Passes over a member whose player is not found, and the writer himself.
        if (!to || to == &writer) continue;
        // Delivered without a sender, so the writer's name and uid are filled in by hand below.
        // Taking back() as the letter just sent relies on deliverMail adding to the end of the
        // inbox.
        deliverMail(*to, nullptr, letter, call.now);
        Mail& received = to->parts.chat.inbox.back();
        received.fromname = writer.user.name;
        received.fromUid = writer.user.uid;
    }
    return object({});
}

Json::Value getUnreadCount(Call& call) {
    return object(
        {{"unReadMailCount", unreadMails(call.player())}, {"unReadReportCount", unreadReports(call.player())}});
}

/// In bytes: 500 characters of up to four.
constexpr std::size_t kLongestComplaint = 2000;

/// A complaint about another lord, kept for the moderators.
Json::Value complainSomeOne(Call& call) {
    const int uid = call.number("toUid");
    const std::string reason = call.text("reason");
    // The length is in bytes, as the limit is.
    require(!reason.empty() && reason.size() <= kLongestComplaint, Code::BadRequest, "Say why, in a few lines.");
    require(uid != call.player().user.uid, Code::NotAllowed, "That is you.");
    // The description is thrown away; it serves only to tell whether the lord exists.
    require(describeLordDetail(call.realm, uid).has_value(), Code::NotFound, "There is no such lord.");
    call.realm.parts.player.complaints.push_back(
        {.fromUid = call.player().user.uid, .toUid = uid, .reason = reason, .time = call.now});
    return object();
}

}  // namespace

// The handlers are local to this file; the name in this table is what makes each one reachable.
Replies repliesOfMail() {
    return {
        {"getUnreadCount", getUnreadCount},
        {"shareSth2PersonMail", shareSth2PersonMail},
        {"getInboxMail", getInboxMail},
        {"getOutboxMail", getOutboxMail},
        {"deleteInboxMail", deleteInboxMail},
        {"deleteOutboxMail", deleteOutboxMail},
        {"readInboxMailInBatch", readInboxMailInBatch},
        {"addFavouriteMail", addFavouriteMail},
        {"delFavouriteMail", delFavouriteMail},
        {"delFavouriteMailInBatch", delFavouriteMailInBatch},
        {"getFavouriteList", getFavouriteList},
        {"readInboxMail", readInboxMail},
        {"getMailAttach", getMailAttach},
        {"sendPersonMail", sendPersonMail},
        {"sendUnionMail", sendUnionMail},
        {"complainSomeOne", complainSomeOne},
    };
}

}  // namespace sandbox
