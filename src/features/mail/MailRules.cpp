/*
 * Decides what the mail window shows and does, without touching a widget. Mail content is turned
 * into a one-line preview by a small strict markup reader; report kinds are mapped to layouts,
 * titles, banners and text keys. Further functions choose the buttons of an open mail, the row to
 * show after paging or deleting, and the mail box each deletion belongs to. Apart from the store
 * of translations, which lives as long as the program, results depend on the arguments and the
 * localized texts alone.
 */
#include "features/mail/MailRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace mail {
namespace {

/// Deeper markup than this is not shown as text.
constexpr int kDeepestElement = 32;
// The highest number a badge spells out.
constexpr int kBadgeMost = 99;

struct Entity {
    std::string_view name;
    char character;
};
constexpr std::array<Entity, 5> kEntities{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};

void eraseAll(std::string& text, std::string_view what) {
    // The search goes on at the place of the cut, so neighbouring matches are removed too. The
    // searched text must not be empty, as an empty one is found again and again without end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

/// Reads markup as a tree of elements, keeping the preview's text as it goes. Any fault fails the whole read.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : text_(text) {}

    std::optional<std::string> read() {
        std::string out;
        // The whole text has to be one element; anything left behind its closing tag is a fault.
        // No partial text is returned.
        if (!readElement(out, 0) || at_ != text_.size()) return std::nullopt;
        return out;
    }

private:
    bool readElement(std::string& out, int depth) {
        // The outermost element has depth 0, so an element at depth 32 is still read and one at 33
        // fails. The limit also bounds the recursion on hostile or broken nesting.
        if (depth > kDeepestElement || !take('<')) return false;
        const std::string name = readName();
        if (name.empty()) return false;
        std::optional<std::string> value;
        if (!readAttributes(value)) return false;
        if (take('/')) {
            if (!take('>')) return false;
            // An element without content is represented by its name: "<node>Hi <icon/></node>"
            // gives "Hi icon". The outermost one is left out, being a wrapper added by
            // previewText.
            if (depth > 0) out += name;
            return true;
        }
        if (!take('>')) return false;
        bool anyChild = false;
        if (!readChildren(out, depth, name, anyChild)) return false;
        if (!anyChild && depth > 0) out += name;
        // The value follows the text of the children: a Property with the Value "reset" around "x"
        // gives "xreset". Other attributes are read and dropped.
        if (anyChild && name == "Property" && value && value->find("set") != std::string::npos) out += *value;
        return true;
    }

    bool readChildren(std::string& out, int depth, const std::string& name, bool& anyChild) {
        while (at_ < text_.size()) {
            if (text_.compare(at_, 2, "</") == 0) {
                at_ += 2;
                // The closing name must match the opening one and be followed directly by the
                // bracket, so crossed elements fail.
                return readName() == name && take('>');
            }
            // Set for text and comments as well as elements; each of them keeps the element's name
            // out of the preview.
            anyChild = true;
            if (text_.compare(at_, 4, "<!--") == 0) {
                const auto end = text_.find("-->", at_ + 4);
                if (end == std::string_view::npos) return false;
                // The inside of a comment is kept as text, exactly as written and without
                // resolving entities.
                out += text_.substr(at_ + 4, end - at_ - 4);
                at_ = end + 3;
            } else if (text_[at_] == '<') {
                if (!readElement(out, depth + 1)) return false;
            } else if (!readCharacter(out)) {
                return false;
            }
        }
        // The text ended before the closing tag.
        return false;
    }

    bool readAttributes(std::optional<std::string>& value) {
        for (;;) {
            skipSpace();
            // The end mark is left for readElement, which needs it to tell "/>" from ">". At the
            // end of the text this succeeds as well, and readElement then fails for want of the
            // bracket.
            if (at_ >= text_.size() || text_[at_] == '/' || text_[at_] == '>') return true;
            const std::string name = readName();
            skipSpace();
            if (name.empty() || !take('=')) return false;
            skipSpace();
            if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return false;
            // The opening quote is remembered, so the other kind may appear inside the value.
            const char quote = text_[at_++];
            std::string attribute;
            while (at_ < text_.size() && text_[at_] != quote) {
                if (text_[at_] == '<' || !readCharacter(attribute)) return false;
            }
            if (!take(quote)) return false;
            // If Value is given twice, the later one counts.
            if (name == "Value") value = attribute;
        }
    }

    bool readCharacter(std::string& out) {
        // Callers make sure that a character is left before coming here.
        if (text_[at_] != '&') {
            out += text_[at_++];
            return true;
        }
        for (const Entity& entity : kEntities) {
            if (text_.compare(at_, entity.name.size(), entity.name) == 0) {
                out += entity.character;
                at_ += entity.name.size();
                return true;
            }
        }
        // An ampersand that starts none of the five entities fails the read. This includes numeric
        // ones such as "&#39;".
        return false;
    }

    std::string readName() {
        const std::size_t start = at_;
        // The cast matters: isalnum is undefined for negative values, which the bytes of non-ASCII
        // text become where char is signed.
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_' ||
                                      text_[at_] == '-' || text_[at_] == ':' || text_[at_] == '.')) {
            ++at_;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    bool take(char character) {
        if (at_ >= text_.size() || text_[at_] != character) return false;
        ++at_;
        return true;
    }

    // A view, so the string given to the constructor must live until read has returned.
    std::string_view text_;
    std::size_t at_ = 0;
};

/// The first "&" that starts no entity becomes one, as the game's mails write a lone one bare.
std::string escapeFirstBareAmpersand(std::string text) {
    const auto first = text.find('&');
    if (first == std::string::npos) return text;
    const bool startsEntity = std::any_of(kEntities.begin(), kEntities.end(), [&](const Entity& entity) {
        return text.compare(first, entity.name.size(), entity.name) == 0;
    });
    // "A & B" becomes "A &amp; B" and can be read. Only the first ampersand is looked at: in "A &
    // B & C" the second one stays bare and fails the read.
    if (!startsEntity) text.replace(first, 1, "&amp;");
    return text;
}

}  // namespace

std::string previewText(const MemMail& mail) {
    std::string text = mail.content;
    // Breaks vanish without a space in their place, so "a<br>b" becomes "ab". They have to go
    // before the reading, since a <br> is never closed and would fail it.
    eraseAll(text, "\n");
    eraseAll(text, "<br>");
    if (mail.type != kGameMail) return text;
    // The wrapper gives the reader its single outermost element. If the read fails, the preview is
    // the text without breaks, markup included. The temporary string lives until the end of this
    // statement, which is long enough for the reader's view of it.
    return MarkupReader(escapeFirstBareAmpersand("<node>" + text + "</node>")).read().value_or(text);
}

ReportRowLayout reportRowLayout(int kind) {
    // Kind 15 lies between the two ranges of the next test but belongs here. Kinds in no range,
    // such as 0, 22 or 100, show their title alone.
    if ((kind >= 1 && kind <= 10) || kind == 15 || kind == 34 || kind == 35) return ReportRowLayout::OriginAndPlace;
    if ((kind >= 11 && kind <= 14) || (kind >= 16 && kind <= 21)) return ReportRowLayout::PlaceOnly;
    return ReportRowLayout::TitleOnly;
}

namespace {

constexpr int kMonsterAttack = 34;
constexpr int kMonsterBack = 35;
constexpr int kBossAttack = 36;
constexpr int kBossBack = 37;
constexpr int kScout = 5;
constexpr int kAntiScout = 12;

bool isBattle(int kind) {
    // The boss kinds are not counted, so they get neither a battle banner nor a result text.
    return kind == 7 || kind == 9 || kind == 13 || kind == 14 || kind == kMonsterAttack;
}

}  // namespace

std::string reportTitle(int kind) {
    constexpr int kNationalWarReport = 100;
    const auto* titles = LocalizationManager::getInstance().getStringArray("report_title");
    // The localized list is indexed by kind and may be missing or shorter than the kinds in use.
    // The extra title for kind 100 is asked for only when the list does not reach that far.
    if (titles && kind >= 0 && kind < static_cast<int>(titles->size())) {
        return (*titles)[static_cast<std::size_t>(kind)];
    }
    if (kind == kNationalWarReport) return tr("national_war_report_title");
    return "Unknown";
}

std::string reportBanner(int kind, int result) {
    constexpr auto kTransport = "KarthaneUI/mail_ui/mail_ui_report_banner_transport.jpg";
    constexpr auto kBack = "KarthaneUI/mail_ui/mail_ui_report_banner_back.jpg";
    constexpr auto kDispatch = "KarthaneUI/mail_ui/mail_ui_report_banner_dispatch.jpg";
    constexpr auto kScoutSuccess = "KarthaneUI/mail_ui/mail_ui_report_banner_scout_success.jpg";
    constexpr auto kScoutFail = "KarthaneUI/mail_ui/mail_ui_report_banner_scout_fail.jpg";
    constexpr std::array kBattle{"KarthaneUI/mail_ui/mail_ui_report_banner_battle_win.jpg",
                                 "KarthaneUI/mail_ui/mail_ui_report_banner_battle_lose.jpg",
                                 "KarthaneUI/mail_ui/mail_ui_report_banner_battle_even.jpg"};
    constexpr auto kWar = "KarthaneUI/mail_ui/mail_ui_report_banner_war.jpg";
    constexpr auto kTrade = "KarthaneUI/mail_ui/mail_ui_report_banner_trade.jpg";
    constexpr auto kDisaster = "KarthaneUI/mail_ui/mail_ui_report_banner_disaster.jpg";
    constexpr auto kBless = "KarthaneUI/mail_ui/mail_ui_report_banner_bless.jpg";
    constexpr auto kCommon = "KarthaneUI/mail_ui/mail_ui_report_banner_common.jpg";
    if (kind == 1) return kTransport;
    if (kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 10 || kind == kMonsterBack) return kBack;
    if (kind == 3) return kDispatch;
    if (kind == kScout) return result == 0 ? kScoutSuccess : kScoutFail;
    // The banner pictures the scout's luck, so result 0 is a failure here. reportResultKey speaks
    // for the defender and calls the same result a success.
    if (kind == kAntiScout) return result == 0 ? kScoutFail : kScoutSuccess;
    // Results 0, 1 and 2 stand for win, lose and even. Another number falls back to the war banner
    // rather than reading past the array.
    if (isBattle(kind)) return result >= 0 && result < 3 ? kBattle[static_cast<std::size_t>(result)] : kWar;
    if (kind == 22) return kWar;
    if (kind == 15 || kind == 20 || kind == 21) return kTrade;
    if (kind == 16 || kind == 17) return kDisaster;
    if (kind == 18) return kBless;
    return kCommon;
}

std::string_view reportResultKey(int kind, int result) {
    if (kind == kScout)
        return result == 0 ? "mail_report_txt_result_scout_success" : "mail_report_txt_result_scout_fail";
    if (kind == kAntiScout) {
        return result == 0 ? "mail_report_txt_result_anti_scout_success" : "mail_report_txt_result_anti_scout_fail";
    }
    // The return from a monster has a result text although its banner is the plain one for
    // returns. An empty key means that there is no result to show.
    if (!isBattle(kind) && kind != kMonsterBack) return {};
    constexpr std::array<std::string_view, 3> kOutcomes{"mail_report_txt_result_battle_win",
                                                        "mail_report_txt_result_battle_lose",
                                                        "mail_report_txt_result_battle_even"};
    return result >= 0 && result < 3 ? kOutcomes[static_cast<std::size_t>(result)] : std::string_view{};
}

std::string_view reportDestinationKey(int kind) {
    if (kind == kMonsterAttack || kind == kMonsterBack) return "world_queue_info_name_attack_monster";
    if (kind == kBossAttack || kind == kBossBack) return "world_queue_info_name_attack_boss";
    return {};
}

bool isReplayable(const MemReport& report) {
    // A battle id of 0 means no battle was recorded; attacks on monsters are left out even with an
    // id.
    return report.battleid != 0 && report.title != kMonsterAttack;
}

std::string badgeText(int count) {
    if (count <= 0) return {};
    // 99 is shown as it is and 100 as "99+". Zero and less give an empty text.
    return count > kBadgeMost ? "99+" : StringUtil::formatIntWithComma(count);
}

bool hasAttachment(const MemMail& mail) {
    // Heroes are not counted here, and the list's attachment icon follows this test;
    // hasAnyAttachment includes them for the open mail.
    return !mail.goodsList.empty() || !mail.armorList.empty() || !mail.armorStuffList.empty();
}

bool hasAnyAttachment(const MemMail& mail) {
    return hasAttachment(mail) || !mail.heroList.empty();
}

DetailButtons detailButtons(const MemMail& mail, int ownUid) {
    constexpr int kSent = 1;
    DetailButtons buttons;
    // Offered for letters and alliance mails that someone else wrote; game mails and the player's
    // own are left out.
    buttons.translate =
        (mail.type == kLetterMail || mail.type == kAllianceMail) && mail.fromUid != ownUid && mail.inOrOut != kSent;
    const bool attached = hasAnyAttachment(mail);
    // One button serves two purposes. A letter without attachments can be answered; in other mails
    // the button collects, and it is shown only if there is something to collect. An alliance mail
    // without goods thus has no such button.
    buttons.collects = mail.type != kLetterMail || attached;
    if (!buttons.collects) {
        buttons.reply = true;
    } else {
        buttons.like = mail.facebookLike;
        buttons.reply = attached;
        // Once collected, the button stays visible with another text but can no longer be used.
        buttons.replyUsable = !mail.goodsGet;
        buttons.replyText = mail.goodsGet ? "mail_content_btn_goodscollected" : "mail_content_btn_collectgoods";
    }
    // Comes last because it overrides both branches: a sent mail is neither answered nor collected
    // from.
    if (mail.inOrOut == kSent) buttons.reply = false;
    return buttons;
}

DetailButtonRow detailButtonRow(const DetailButtons& buttons) {
    // Like takes the same place as reply, so either of them asks for three places. Without both,
    // the remaining two buttons are spread anew.
    if (buttons.reply || buttons.like) return {.reply = 122, .resend = 360, .remove = 597};
    return {.resend = 240, .remove = 480};
}

std::string prefixedTitle(const std::string& title, const std::string& prefix) {
    // Keeps prefixes from piling up over a long exchange: with the prefix "Re: ", "Hi" becomes
    // "Re: Hi" and then stays so.
    return title.starts_with(prefix) ? title : prefix + title;
}

std::optional<int> pagedRow(const std::vector<bool>& ofKind, int current, bool forward) {
    const int count = static_cast<int>(ofKind.size());
    if (current < 0 || current >= count) return std::nullopt;
    const int step = forward ? 1 : -1;
    // Rows of the other kind are skipped. With {true, false, true}, going forward from 0 passes 1
    // and returns 2.
    for (int row = current + step; row >= 0 && row < count; row += step) {
        if (ofKind[static_cast<std::size_t>(row)]) return row;
    }
    // Past the end, the row at the opposite end is tried and no other. From row 2 of the example
    // this gives 0; if row 0 were of the other kind, there would be no result.
    const int wrapped = forward ? 0 : count - 1;
    if (wrapped != current && ofKind[static_cast<std::size_t>(wrapped)]) return wrapped;
    return std::nullopt;
}

std::optional<int> rowAfterDeletion(const std::vector<bool>& ofKind, int deleted) {
    const int count = static_cast<int>(ofKind.size());
    if (deleted < 0 || deleted >= count) return std::nullopt;
    // The flags describe the list before the deletion. The next row moves into the gap, so the
    // number stays: deleting row 1 of 3 shows the former row 2 as row 1.
    if (deleted + 1 < count) return deleted;
    // The last row has no successor, so the dialog starts over at the top. Deleting the sole row
    // gives no result.
    if (count > 1 && ofKind.front()) return 0;
    return std::nullopt;
}

MailDetailTranslateManager& MailDetailTranslateManager::getInstance() {
    // Created at the first call and kept until the program ends, so translations outlive the
    // dialogs that asked for them.
    static MailDetailTranslateManager translations;
    return translations;
}

const std::string* MailDetailTranslateManager::getTranslateText(int uid, int mailId,
                                                                const std::string& language) const {
    // Searched from the back, so that the newest translation of a mail wins. Player, mail and
    // language must all match; otherwise the result is null.
    const auto found = std::find_if(items_.rbegin(), items_.rend(), [&](const MemMailTranselateItem& item) {
        return item.uid == uid && item.mailId == mailId && item.language == language;
    });
    return found == items_.rend() ? nullptr : &found->text;
}

void MailDetailTranslateManager::setTranslateText(int uid, int mailId, const std::string& language, std::string text) {
    // Appends without looking for an older entry, which the search order of getTranslateText makes
    // up for.
    items_.push_back({.uid = uid, .mailId = mailId, .language = language, .text = std::move(text)});
}

InboxDeletion inboxDeletion(const std::vector<MemMail>& selected) {
    InboxDeletion deletion;
    for (const MemMail& mail : selected) {
        // Tested before the type, so a favourite is never deleted. The flag lets the caller say
        // that some were kept.
        if (mail.favourite) {
            deletion.favouriteKept = true;
        } else if (mail.type == kGameMail) {
            // Game mails and players' mails go into separate id lists; a mail of another type
            // enters neither.
            deletion.inboxMids.push_back(mail.mid);
        } else if (mail.type == kLetterMail || mail.type == kAllianceMail) {
            deletion.sysboxMids.push_back(mail.mid);
        }
    }
    return deletion;
}

std::vector<int> removedIds(const std::vector<int>& sent, const std::vector<int>& kept) {
    std::vector<int> removed;
    // Keeps the order of what was sent: {1, 2, 3} with {2} kept gives {1, 3}. Each id is searched
    // for in the kept ones, which suits short lists.
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(removed),
                 [&](int id) { return std::find(kept.begin(), kept.end(), id) == kept.end(); });
    return removed;
}

std::vector<CollectionEntry> mergeCollection(const std::vector<MemMail>& mails, const std::vector<MemReport>& reports) {
    std::vector<CollectionEntry> merged;
    std::size_t mail = 0;
    std::size_t report = 0;
    while (mail < mails.size() && report < reports.size()) {
        // Both lists must come newest first. Mails at 50 and 20 with reports at 40 and 20 give
        // mail 50, report 40, mail 20, report 20; at equal times the mail goes first.
        if (mails[mail].posttime < reports[report].time) {
            merged.push_back({true, report++});
        } else {
            merged.push_back({false, mail++});
        }
    }
    // At most one of these two loops has anything left. Entries hold a position in their own list,
    // not a copy, so they are valid only while the two lists stay unchanged.
    for (; mail < mails.size(); ++mail) merged.push_back({false, mail});
    for (; report < reports.size(); ++report) merged.push_back({true, report});
    return merged;
}

}  // namespace mail
