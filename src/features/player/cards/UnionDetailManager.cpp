/*
 * Shows an alliance's card and lets the player apply to join from it. The manager asks the server
 * for the alliance by id and opens the dialog from the reply, so the dialog starts with its full
 * data and loads nothing itself. It keeps a copy of the detail, from which refresh fills the
 * labels and apply later takes the id. Applying sends a request, and its reply is announced to the
 * rest of the game as an event.
 */
#include "features/player/cards/UnionDetailManager.h"

#include "app/events/Alliance.h"
#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "features/player/ranks/RankRows.h"
#include "protocol/Union.h"
#include "routes/Alliance.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Union = VTProtocol::Union;

namespace {

constexpr Color3 kIntroColour{0, 0, 0};
constexpr Color3 kNoIntroColour{50, 50, 50};
constexpr auto kIntro = "img_back/img_intro_back/lbl_intro_content";
constexpr auto kApply = "img_back/btn_add";

}  // namespace

// The one manager is made on the first call and lives until the program ends.
UnionDetailManager& UnionDetailManager::getInstance() {
    static UnionDetailManager manager;
    return manager;
}

void UnionDetailManager::showUnion(int unionId) {
    // The callback captures nothing, so it does not depend on whatever asked for the card still
    // being there.
    request(Union::LoadUnionDetailResquest{.unionId = unionId},
            [](const Union::LoadUnionDetailRespons& reply) { openDialog<UnionRankInfoDialog>(reply.unionInfo); });
}

UnionRankInfoDialog::UnionRankInfoDialog()
    : BaseDialog(DialogType::UnionRankInfoDialog, "KarthaneUI/game_main_ui_rank_dialog_union_info_dlg.json",
                 DialogMotion::popUp()) {}

void UnionRankInfoDialog::bind() {
    for (const char* path : {"img_back/lbl_name", "img_back/lbl_leader", "img_back/lbl_member", "img_back/lbl_rank",
                             "img_back/lbl_prestige", "img_back/lbl_language", "img_back/lbl_condition", kIntro}) {
        child<Label>(path);
    }
    flag_ = UnionFlagNode::placeIn(*child("img_back/pnl_avatar"));
    // The button stays off until refresh knows whether the player may apply.
    child(kApply)->setEnabled(false);
    closeOn("img_back/btn_close");
    onTap(kApply, [this] { apply(); });
}

void UnionRankInfoDialog::prepareShow(const MemUnionDetail& detail) {
    detail_ = detail;
    refresh();
}

void UnionRankInfoDialog::refresh() {
    const MemUnionDetail& alliance = detail_;
    setText("img_back/lbl_name", "[" + alliance.tag + "] " + alliance.name);
    if (auto* leader = find<Label>("img_back/lbl_leader")) {
        // The label reads markup, so the name is escaped first; otherwise characters in a leader's
        // name could be taken as tags instead of being shown.
        leader->setMarkupEnabled(true);
        leader->setText(engine::escapeMarkup(alliance.leader));
    }
    setText("img_back/lbl_member", std::to_string(alliance.member) + "/" + std::to_string(alliance.maxMember));
    // Rank 0 stands for no rank and shows as two dashes.
    setText("img_back/lbl_rank", alliance.rank == 0 ? "--" : StringUtil::formatIntWithComma(alliance.rank));
    setText("img_back/lbl_prestige", StringUtil::formatIntWithComma(alliance.prestige));
    setText("img_back/lbl_language",
            alliance.language.empty() ? "--" : UnionUtil::getUnionLanguageByZoneName(alliance.language));
    // leastprestigesetting decides whether there is a condition, and leastprestige only gives the
    // number. With the setting at 0, a leastprestige of 500 is not shown.
    setText("img_back/lbl_condition", alliance.leastprestigesetting != 0
                                          ? trPrintf("rank_unioninfo_txt_havecondition", alliance.leastprestige)
                                          : tr("rank_unioninfo_txt_nocondition"));
    const bool hasIntro = !alliance.intro.empty();
    setText(kIntro, hasIntro ? alliance.intro : tr("rank_unioninfo_txt_no_unionintro"));
    setTextColor(kIntro, hasIntro ? kIntroColour : kNoIntroColour);
    if (flag_) flag_->setFlagId(alliance.flag);
    // Only a player whose own unionId is 0, thus in no alliance, can apply.
    if (auto* button = find<Widget>(kApply)) button->setEnabled(playerStore().user.unionId == 0);
}

void UnionRankInfoDialog::apply() {
    // The id is copied out so that the reply's callback can pass it on without touching the
    // dialog, which may be closed by then.
    const int unionId = detail_.id;
    request(Union::ApplyJionRequest{.unionId = unionId},
            [unionId](const Union::ApplyJionRespons&) { trigger<LogicTriggerEvent::UnionApplicationSent>(unionId); });
}
