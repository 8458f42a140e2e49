#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Mail.h"

/// What the mail window decides from plain values: previews, row arrangements, badges, deletions and the collection.
namespace mail {

enum class MailTabIndex { Inbox = 0, Report = 1, Outbox = 2, Collection = 3 };
/// The reports that the filter shows, as the server numbers them.
enum class ReportCatalog { All = 0, Battle = 1, Alarm = 2, Trade = 3, Other = 4 };

/// The game's own mails, in markup.
inline constexpr int kGameMail = 0;
inline constexpr int kLetterMail = 1;
inline constexpr int kAllianceMail = 3;
/// The "favourType" of a report; a mail's is its "inOrOut".
inline constexpr int kReportFavourite = 2;

/// The one line of a mail row: the content without line breaks and, for the game's own mails, without markup. Markup
/// that does not parse is shown as it stands.
std::string previewText(const MemMail& mail);

/// Which labels a report row shows.
enum class ReportRowLayout { OriginAndPlace, PlaceOnly, TitleOnly };
ReportRowLayout reportRowLayout(int kind);
/// "City (14, 212)": the name, or `fallbackName` for an unnamed one, and the tile of `cid`.
std::string placeText(const std::string& name, int cid, const std::string& fallbackName);

/// The badge's text, or nothing when it is hidden.
std::string badgeText(int count);

/// A mail has goods to collect; heroes alone do not count.
bool hasAttachment(const MemMail& mail);

/// The inbox's delete: type 0 mails, the others of types 1 and 3; favourites are kept and noted.
struct InboxDeletion {
    std::vector<int> inboxMids;
    std::vector<int> sysboxMids;
    bool favouriteKept = false;
};
InboxDeletion inboxDeletion(const std::vector<MemMail>& selected);

/// What the server removed of a delete: `sent` less `kept`.
std::vector<int> removedIds(const std::vector<int>& sent, const std::vector<int>& kept);

/// One row of the collection: a mail or a report.
struct CollectionEntry {
    bool isReport = false;
    std::size_t index = 0;
};
/// Mails and reports in one list, each in its order; the older of the two heads goes after.
std::vector<CollectionEntry> mergeCollection(const std::vector<MemMail>& mails, const std::vector<MemReport>& reports);

}  // namespace mail
