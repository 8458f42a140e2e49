/*
 * Checks the texts on a screen for long runs of digits and for retired words. wordingFaults first
 * collects the widgets that kFixedForms exempts, then hands the remaining texts to faultsOfText,
 * which strips the markup, measures the digits and asks the Glossary. Glossary::game reads the
 * file of a language at its first use and keeps the result, so later checks only search it.
 */
#include "tour/Wording.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/widgets/TextField.h"

namespace tour {
namespace {

// The longest run that passes: "1990" is accepted, "12000" is a fault.
constexpr std::size_t kLongestPlainNumber = 4;

struct Place {
    /// A query of the screen (tests/support/game/Screen.h); the texts inside the widget found count too.
    std::string_view query;
    /// Why the number or word stands so there.
    std::string_view why;
};

/// Where a text stands in a form that is not ours to change: where the rules of the game write a number in plain digits
/// or as "%d/%d", and numbers that are no amounts. A screen that writes a number so in a new place adds its line here.
// clang-format off
constexpr Place kFixedForms[] = {
    {"img_state/lbl_state", "the badge of a VIP offer reads \"Vip\" and the level"},
    {"BattleStrategyReplayLogBar/text_log_item", "a battle log writes its numbers plain, and its tallies as 150-30=120"},
    {"BattleStrategyLogItem/text_log", "the same log, of the battle being fought"},
    {"StoreManagePanel/panel_detail/text_warehouse_totalcapacity", "the warehouse writes its amounts in plain digits"},
    {"ModifyStoreRateItem/text_store_capacity", "the same"},
    {"ModifyStoreRateItem/text_store_count", "the same"},
    {"CityRankInfoDialog/lbl_population", "a town's card writes its people in plain digits"},
    {"WallDialog/DraftPanel/lbl_people", "the room on the wall is written as used/total in plain digits"},
    {"DraftArmyDialog/img_back/lbl_max", "the most that may be drafted is a plain number"},
    {"DraftArmyDialogWithAdd/img_back/lbl_max", "the same"},
    {"VipDraftDialog/img_back/lbl_max", "the same, in every barracks at once"},
    {"DraftArmyDialog/img_back/img_need_back/lbl_idle", "and so are the people needed and idle"},
    {"DraftArmyDialogWithAdd/img_back/img_need_back/lbl_idle", "the same"},
    {"VipDraftDialog/img_back/img_need_back/lbl_idle", "the same"},
    {"lbl_uid", "a player's id"},
    {"CrossServerRankMedalCard/lbl_server_name", "a realm's number"},
    {"CrossServerRankNormalUnionItem/lbl_server", "the same"},
    {"CrossServerRankNormalPersonItem/lbl_server", "the same"},
    {"CrossServerRankNormalServerItem/lbl_server", "the same"},
    {"StrongPointTroopItem/pnl_user/lbl_server", "the same"},
    {"img_server/lbl_server", "the same"},
    {"img_seek_bar_back/tfd_current_value", "a number that the player types, in a box of its own"},
    {"img_tax_back/rate_num", "the tax preview writes its gold as a plain integer"},
    {"LevyResourceDialog/img_back/txt_changenum_a", "a levy writes what it yields in plain digits"},
    {"LevyResourceDialog/img_back/txt_pacify_dlg_detail", "the same, in its sentence"},
    {"PacifyDialog/img_back/txt_changenum_a", "pacifying writes what it costs and gives in plain digits"},
    {"PacifyDialog/img_back/txt_changenum_b", "the same"},
    {"TradeWithMerchantPanel/img_des_back/lbl_max_limit", "the merchant's limit is written in plain digits"},
    {"ResourceBoostDialog/text_gold_count", "the boost list writes the gems in plain digits"},
    {"BossEventRankItem/img_score_back/lbl_score", "the world boss's damage is written plain, on its board and others"},
    {"BossDetailRankDialog/img_my_rank/lbl_my_damage_count", "and so is the player's own damage to it"},
    {"CrossBattleStrongPointInfoDialog/lbl_point", "a strong point's scores and needs are plain numbers"},
    {"CrossBattleStrongPointInfoDialog/lbl_point_need", "the same"},
    {"CrossBattleStrongPointInfoDialog/lbl_soldier_need", "the same"},
    {"MoneyShopDialog/img_title_back/lbl_own_count", "the gem shop writes the gems owned in plain digits"},
    {"MoneyShopDialog/lbl_percent", "and the top-up progress as 250/1000"},
    {"GeneralTitleBar/btn_inapp_purchase/text_money_count", "a window's title bar writes the gems in plain digits"},
    {"UnionHelpDialog/lbl_union_score", "the alliance help writes its scores as plain numbers"},
    {"UnionHelpDialog/lbl_today_score", "and today's score against the day's most as 1990/2000"},
    {"EventComponentHalloweenRewardIcon/lbl_count", "an achievement's reward writes its count as x and plain digits"},
    {"RecruitHeroItem/btn_recruit/img_cost/txt_recruit_cost", "a hotel guest's row writes its price in plain digits"},
    {"ManageHeroDetailPanel/panel_hero_info/img_exp_back/text_exp_rate", "a hero's experience in its level as 250/1000"},
    {"HeroAddExpDialog/imageview_loadingbar_bg/loadingbar_exp/text_exp_rate", "the same, over the experience books"},
};
// clang-format on

char lower(char c) {
    // Only ASCII letters change. The bytes of an accented letter stay as they are, so "É" and "é"
    // remain different even where case is ignored.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Letters, digits and whatever belongs to a word ("don't", "well-known"); every byte of UTF-8 beyond ASCII too.
bool inWord(char c) {
    // A plain char may be signed, and a byte of UTF-8 beyond ASCII would then be negative and fail
    // the comparison with 0x80.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_' || c == '\'' ||
           c == '-';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The text without its markup.
std::string plainText(std::string_view text) {
    // Tags vanish without a space in their place, so "12<b>000</b>" becomes "12000" and counts as
    // one run of five digits. A "<" that is never closed drops the rest of the text.
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        // Tested after the append, so that the ">" that ends a tag is dropped with it.
        if (c == '>') inTag = false;
    }
    return plain;
}

std::string trimmed(std::string_view text) {
    // The "\r" is there for files with Windows line ends, since getline takes away only the "\n".
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Climbs from the node itself to the root, so allowing a widget allows every text inside it,
// however deep.
bool isAllowed(const engine::Node& node, const std::set<const engine::Node*>& allowed) {
    for (const engine::Node* each = &node; each; each = each->parent()) {
        if (allowed.contains(each)) return true;
    }
    return false;
}

}  // namespace

Glossary Glossary::parse(std::string_view text) {
    Glossary glossary;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        // The line is already trimmed here, so a "#" after an indent marks a comment too, and a
        // line of spaces counts as blank.
        if (line.empty() || line.starts_with('#')) continue;
        // The first "=" divides the line, and later ones belong to the replacement: "a = b = c"
        // gives the retired word "a" and "b = c" in its place.
        const auto equals = line.find('=');
        // One malformed line rejects the whole glossary, so a typing slip cannot quietly take a
        // word out of the check.
        if (equals == std::string::npos) throw std::runtime_error("a glossary line without \"=\": " + line);
        Entry entry{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
        // One ASCII capital is enough to make the entry strict: "gem" also finds "Gem" and "GEM",
        // while "Gem" finds only "Gem".
        entry.anyCase = std::none_of(entry.retired.begin(), entry.retired.end(), [](char c) { return c != lower(c); });
        glossary.entries_.push_back(std::move(entry));
    }
    return glossary;
}

const Glossary& Glossary::game(std::string_view language) {
    // A map leaves its elements in place when others are added, so the references returned earlier
    // stay valid as more languages are read. The transparent std::less<> lets the lookup take the
    // string_view without building a string.
    static std::map<std::string, Glossary, std::less<>> glossaries;
    if (const auto found = glossaries.find(language); found != glossaries.end()) return found->second;
    // English stands in glossary.txt, and every other language in glossary.<code>.txt beside it.
    std::string path = VALTORRE_GLOSSARY;
    // Inserts the code before the last four characters, so "glossary.txt" becomes
    // "glossary.fr.txt" for "fr". The configured path therefore has to end in ".txt".
    if (language != "en") path.insert(path.size() - std::string_view(".txt").size(), fmt::format(".{}", language));
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    // The parsing comes before the insertion, so a glossary that throws is not kept, and the next
    // call reads the file again.
    return glossaries.emplace(std::string(language), parse(std::string(std::istreambuf_iterator<char>(file), {})))
        .first->second;
}

std::optional<Glossary::Found> Glossary::find(std::string_view text) const {
    // Entries are tried in the order of the file, and the first that occurs anywhere in the text
    // wins, even if a later entry's word stands further to the left.
    for (const Entry& entry : entries_) {
        const std::string_view word = entry.retired;
        // Written as a sum because text.size() - word.size() would wrap round to a huge number for
        // a word longer than the text.
        for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
            // Both neighbours have to lie outside a word: "gem" is not found in "gems", nor
            // "known" in "well-known", but it is found in "(gem)".
            if (at > 0 && inWord(text[at - 1])) continue;
            const std::size_t end = at + word.size();
            if (end < text.size() && inWord(text[end])) continue;
            const bool same = std::equal(word.begin(), word.end(), text.begin() + at,
                                         [&](char a, char b) { return entry.anyCase ? lower(a) == lower(b) : a == b; });
            // The word is copied out of the text, but the entry points into this glossary, so a
            // result must not outlive it.
            if (same) return Found{std::string(text.substr(at, word.size())), &entry};
        }
    }
    return std::nullopt;
}

std::vector<std::string> faultsOfText(std::string_view text, const Glossary& glossary) {
    const std::string plain = plainText(text);
    std::vector<std::string> faults;
    for (std::size_t at = 0; at < plain.size();) {
        if (!isDigit(plain[at])) {
            ++at;
            continue;
        }
        // A separator ends a run: "12,000" is measured as 2 and then 3 digits and passes, while
        // "12000" is measured as 5. The digits are taken without regard to what surrounds them, so
        // a long number inside a word counts too.
        const std::size_t end = std::find_if_not(plain.begin() + at, plain.end(), isDigit) - plain.begin();
        if (end - at > kLongestPlainNumber) {
            faults.push_back(fmt::format("\"{}\" has no separators", plain.substr(at, end - at)));
        }
        // Continues behind the whole run, so that its tail is not measured again as a shorter one.
        at = end;
    }
    // Each long number is reported, but at most one retired word, since the search stops at its
    // first match. A text with two of them shows the second once the first is gone.
    if (const auto found = glossary.find(plain)) {
        faults.push_back(
            fmt::format("\"{}\" is a retired word: the game says \"{}\"", found->word, found->entry->instead));
    }
    return faults;
}

std::vector<std::string> wordingFaults(const Screen& screen, const Glossary& glossary) {
    // Filled once before the texts are walked, so each text needs only a climb through its parents
    // and not another run of every query.
    std::set<const engine::Node*> allowed;
    for (const Place& place : kFixedForms) {
        for (const Screen::Item* item : screen.findAll(place.query)) allowed.insert(item->node.get());
    }
    std::vector<std::string> faults;
    for (const Screen::Item& item : screen.items()) {
        // What the player types stands as typed.
        if (!item.text || dynamic_cast<const engine::TextField*>(item.node.get()) || isAllowed(*item.node, allowed))
            continue;
        // One text may give several faults, and each repeats the path and the full text so that it
        // can be read alone.
        for (const std::string& fault : faultsOfText(*item.text, glossary)) {
            faults.push_back(fmt::format("{} reads \"{}\": {}", item.path(), *item.text, fault));
        }
    }
    return faults;
}

}  // namespace tour
