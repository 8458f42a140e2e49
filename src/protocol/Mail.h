/*
 * Declares the messages for reading, sending, deleting and favouriting mail, as pairs of request
 * and reply. A request is filled in by field name and takes its type and action from the reply it
 * names, so the two cannot drift apart. VT_FIELDS covers the plain bodies, while the batch removal
 * of favourites is coded by hand in Mail.cpp. The replies to removals and to batch reading carry
 * ids, so a receiver can update its lists from them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Mail.h"
#include "protocol/Message.h"
#include "util/StringUtil.h"

/// The inbox, the outbox and the favourites. "startIndex" and "endIndex" are inclusive.
namespace VTProtocol::Mail {

// `totalCount` is a field of its own: do not take the size of `mailList`, which holds what this
// reply brought, for the size of the inbox.
struct GetInboxMailResponse : Response<"Mail", "getInboxMail"> {
    int totalCount = 0;
    int lastItemIndex = 0;
    std::vector<MemMail> mailList;
    VT_FIELDS(totalCount, lastItemIndex, mailList);
};
// Since both ends count, 0 to 9 asks for ten mails, and the defaults 0 and 0 ask for one mail, not
// for none.
struct GetInboxMailRequest : RequestFor<GetInboxMailResponse> {
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(startIndex, endIndex);
};

struct GetOutboxMailResponse : Response<"Mail", "getOutboxMail"> {
    int totalCount = 0;
    int lastItemIndex = 0;
    std::vector<MemMail> mailList;
    VT_FIELDS(totalCount, lastItemIndex, mailList);
};
// After a page of 0 to 9 the next one starts at 10; starting at 9 would fetch that mail twice.
struct GetOutboxMailRequest : RequestFor<GetOutboxMailResponse> {
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(startIndex, endIndex);
};

struct ReadInboxMailResponse : Response<"Mail", "readInboxMail"> {
    MemMail mail;
    // The mail sits under a key of its own, unlike the records in Http.h that are read from the
    // whole body with json::whole.
    VT_FIELDS(mail);
};
struct ReadInboxMailRequest : RequestFor<ReadInboxMailResponse> {
    int mid = 0;
    int mailType = 0;
    VT_FIELDS(mid, mailType);
};

struct GetMailAttachResponse : Response<"Mail", "getMailAttach"> {
    MemMail mail;
    VT_FIELDS(mail);
};
struct GetMailAttachRequest : RequestFor<GetMailAttachResponse> {
    int mid = 0;
    VT_FIELDS(mid);
};

// The outcome is told mail by mail: the ids in `unDeleteIds` still exist on the server, so a
// receiver must not drop them with the rest.
struct DeleteInboxMailResponse : Response<"Mail", "deleteInboxMail"> {
    std::vector<int> inboxMids;
    std::vector<int> sysboxMids;
    /// Kept by the server for their attachments.
    std::vector<int> unDeleteIds;
    int totalCount = 0;
    // json::text carries an id list as one text instead of a JSON array; listing the bare member
    // would change the format on the wire.
    VT_FIELDS(json::text(inboxMids), json::text(sysboxMids), json::text(unDeleteIds), totalCount);
};
// Both lists have the same type, so a mix-up would compile. Build it by name with `sysboxMids`
// first, as designated initialisers must follow the order of declaration.
struct DeleteInboxMailRequest : RequestFor<DeleteInboxMailResponse> {
    std::vector<int> sysboxMids;
    std::vector<int> inboxMids;
    VT_FIELDS(json::text(sysboxMids), json::text(inboxMids));
};

struct DeleteOutboxMailResponse : Response<"Mail", "deleteOutboxMail"> {
    std::vector<int> mids;
    int totalCount = 0;
    VT_FIELDS(json::text(mids), totalCount);
};
struct DeleteOutboxMailRequest : RequestFor<DeleteOutboxMailResponse> {
    std::vector<int> mids;
    VT_FIELDS(json::text(mids));
};

// Has no field for the mail that was added; a receiver that needs it must keep the `mid` of the
// request.
struct AddFavouriteMailResponse : Response<"Mail", "addFavouriteMail"> {};
struct AddFavouriteMailRequest : RequestFor<AddFavouriteMailResponse> {
    int mid = 0;
    int inOrOut = 0;
    VT_FIELDS(mid, inOrOut);
};

// Both values are needed to find the entry to remove: id 5 with type 2 and id 5 with type 0 can be
// two different favourites.
struct DelFavouriteMailResponse : Response<"Mail", "delFavouriteMail"> {
    int favourId = 0;
    int favourType = 0;
    VT_FIELDS(favourId, favourType);
};
struct DelFavouriteMailRequest : RequestFor<DelFavouriteMailResponse> {
    /// 2 for a report, else the "inOrOut" of the mail.
    int favourType = 0;
    int favourId = 0;
    VT_FIELDS(favourType, favourId);
};

// The action on the wire is "getFavouriteList"; the name of the struct plays no part there.
struct GetFavouritesListResponse : Response<"Mail", "getFavouriteList"> {
    std::vector<MemReport> reportList;
    std::vector<MemMail> mailList;
    VT_FIELDS(reportList, mailList);
};
struct GetFavouritesListRequest : RequestFor<GetFavouritesListResponse> {};

/// A favourite by its "favourId" and "favourType": a mail and a report may share an id.
using FavouriteKeys = std::vector<std::pair<int, int>>;

struct DelFavouriteMailInBatchResponse : Response<"Mail", "delFavouriteMailInBatch"> {
    // Pairs are appended only after the sizes have been compared, so a refused reply adds none.
    FavouriteKeys favourites;

    /// Refuses a reply whose ids and types do not pair up.
    bool onDecode(const Json::Value& object);
};
struct DelFavouriteMailInBatchRequest : RequestFor<DelFavouriteMailInBatchResponse> {
    FavouriteKeys favourites;

    // Sets both keys even when `favourites` is empty.
    void onEncode(Json::Value& object) const;
};

// Brings back a mail record, which SendUnionMailRespons does not.
struct SendPersonMailResponse : Response<"Mail", "sendPersonMail"> {
    MemMail mail;
    VT_FIELDS(mail);
};
struct SendPersonMailRequest : RequestFor<SendPersonMailResponse> {
    std::string toname;
    std::string title;
    std::string content;
    VT_FIELDS(toname, title, content);
};

struct SendUnionMailRespons : Response<"Mail", "sendUnionMail"> {};
struct SendUnionMailRequest : RequestFor<SendUnionMailRespons> {
    std::string title;
    std::string content;
    VT_FIELDS(title, content);
};

struct ShareSth2PersonMailRespons : Response<"Mail", "shareSth2PersonMail"> {};
struct ShareSth2PersonMailRequest : RequestFor<ShareSth2PersonMailRespons> {
    std::string toname;
    std::string title;
    std::string content;
    int shareType = 0;
    // 64 bits wide, so that an id such as 3000000000 fits, which a 32-bit int could not hold.
    std::int64_t shareId = 0;
    VT_FIELDS(toname, title, content, shareType, shareId);
};

// Mails and reports are counted apart: with 3 and 2 unread, the receiver has to add up the total
// of 5 itself.
struct GetUnreadMailCountRespons : Response<"Mail", "getUnreadCount"> {
    int unReadMailCount = 0;
    int unReadReportCount = 0;
    VT_FIELDS(unReadMailCount, unReadReportCount);
};
struct GetUnreadMailCountRequest : RequestFor<GetUnreadMailCountRespons> {};

struct ReadInboxMailInBatchResponse : Response<"Mail", "readInboxMailInBatch"> {
    std::vector<int> mids;
    VT_FIELDS(json::text(mids));
};
struct ReadInboxMailInBatchRequest : RequestFor<ReadInboxMailInBatchResponse> {
    std::vector<int> mids;
    VT_FIELDS(json::text(mids));
};

struct ComplainSomeoneRespons : Response<"Mail", "complainSomeOne"> {};
struct ComplainSomeoneRequest : RequestFor<ComplainSomeoneRespons> {
    int toUid = 0;
    std::string reason;
    VT_FIELDS(toUid, reason);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetInboxMailResponse, GetOutboxMailResponse, ReadInboxMailResponse, GetMailAttachResponse,
                          DeleteInboxMailResponse, DeleteOutboxMailResponse, AddFavouriteMailResponse,
                          DelFavouriteMailResponse, GetFavouritesListResponse, DelFavouriteMailInBatchResponse,
                          SendPersonMailResponse, SendUnionMailRespons, ShareSth2PersonMailRespons,
                          GetUnreadMailCountRespons, ReadInboxMailInBatchResponse, ComplainSomeoneRespons>;
// The span is a view and owns nothing, so copying it does not copy the entries.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Mail
