#pragma once

#include <optional>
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
/// The places of the collection.
inline constexpr int kMostFavourites = 100;
/// The "favourType" of a report; a mail's is its "inOrOut".
inline constexpr int kReportFavourite = 2;

/// The one line of a mail row: the content without line breaks and, for the game's own mails, without markup. Markup
/// that does not parse is shown as it stands.
std::string previewText(const MemMail& mail);

/// Which labels a report row shows.
enum class ReportRowLayout { OriginAndPlace, PlaceOnly, TitleOnly };
ReportRowLayout reportRowLayout(int kind);

/// The title of a report's kind, as its row and its detail show it.
std::string reportTitle(int kind);
/// A report's banner, by its kind and its result.
std::string reportBanner(int kind, int result);
/// The key of a report's result line; empty for none.
std::string_view reportResultKey(int kind, int result);
/// The key of the place's name for monsters and bosses, else empty for the place's own name.
std::string_view reportDestinationKey(int kind);
/// Whether a report's battle may be replayed.
bool isReplayable(const MemReport& report);

/// The badge's text, or nothing when it is hidden.
std::string badgeText(int count);

/// A mail has goods to collect; heroes alone do not count.
bool hasAttachment(const MemMail& mail);

/// Any attachment at all, heroes too: what the mail's detail shows in its strip.
bool hasAnyAttachment(const MemMail& mail);

/// What the mail's detail offers for one mail.
struct DetailButtons {
    bool translate = false;
    /// The button under the text: a reply, or the collection of the attachments.
    bool reply = false;
    bool collects = false;
    bool replyUsable = true;
    std::string_view replyText = "mail_content_btn_reply";
    bool like = false;
};
DetailButtons detailButtons(const MemMail& mail, int ownUid);
/// The x of the detail's bottom buttons: reply and like (or nothing when neither shows), forward, delete.
struct DetailButtonRow {
    std::optional<float> reply;
    float resend = 0;
    float remove = 0;
};
DetailButtonRow detailButtonRow(const DetailButtons& buttons);

/// `title` behind `prefix`, unless it begins with it already.
std::string prefixedTitle(const std::string& title, const std::string& prefix);

/// Paging from the row `current` over the rows that `ofKind` marks: the next (or previous) one, else the first (or
/// last) row when it is of the kind.
std::optional<int> pagedRow(const std::vector<bool>& ofKind, int current, bool forward);
/// The row the detail shows once `deleted` is gone, as an index after the removal.
std::optional<int> rowAfterDeletion(const std::vector<bool>& ofKind, int deleted);

/// A translation of a mail, into one language, for the player who asked for it.
struct MemMailTranselateItem {
    int uid = 0;
    int mailId = 0;
    std::string language;
    std::string text;
};

/// The translations of mails already fetched, for the life of the process, in the order they came. Each is kept for
/// the player who read it, so that another account on the same device never sees it.
class MailDetailTranslateManager {
public:
    static MailDetailTranslateManager& getInstance();
    /// The latest that matches, or null.
    const std::string* getTranslateText(int uid, int mailId, const std::string& language) const;
    void setTranslateText(int uid, int mailId, const std::string& language, std::string text);
    void clear() { items_.clear(); }

private:
    std::vector<MemMailTranselateItem> items_;
};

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
