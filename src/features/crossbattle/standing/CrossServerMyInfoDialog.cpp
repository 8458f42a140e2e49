/*
 * Shows the player's own standing in the cross-server battle, with a panel for each of two troop
 * places. Opening the dialog sends one request, and the reply is copied into the dialog's members
 * before the labels and troop panels are filled from them. A troop panel starts out saying that
 * there is no troop and changes over only when it is given one. The text helpers at the top settle
 * how an alliance, a server and a troop's state are worded, and the rankings use the alliance's
 * wording too.
 */
#include "features/crossbattle/standing/CrossServerMyInfoDialog.h"

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "protocol/CrossBattle.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/faces/HeroFace.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr auto kBackImage = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr float kBackHeight = 1060;
// The number of holders sets how many troops the dialog shows; fill makes one panel for each.
constexpr const char* kTroopHolders[] = {"img_troop_back/img_real_troop/pnl_first_troop",
                                         "img_troop_back/img_real_troop/pnl_second_troop"};

// The values of a troop's state as the reply carries them. A value that is not listed, such as 2,
// gets no text from troopStateText.
enum TroopState { kMarching = 0, kReturning = 1, kInBattle = 3, kStationed = 4 };

}  // namespace

namespace crossStanding {

// The name alone decides: "ABC" and "Wolves" give "[ABC]Wolves", while an empty name gives "--"
// even when there is a tag.
std::string allianceText(const std::string& tag, const std::string& name) {
    return name.empty() ? "--" : fmt::format("[{}]{}", tag, name);
}

std::string serverText(int serverId) {
    return fmt::format("#Server {}", serverId);
}

// Marching out and returning share one text in black; fighting is red and stationed is green.
std::optional<StateText> troopStateText(int state) {
    switch (state) {
        case kMarching:
        case kReturning: return StateText{"crossserver_ui_troop_info_state_run", {0, 0, 0}};
        case kInBattle: return StateText{"crossserver_ui_troop_info_state_fight", {191, 18, 18}};
        case kStationed: return StateText{"crossserver_ui_troop_info_state_stay", {0, 129, 6}};
        default: return std::nullopt;
    }
}

}  // namespace crossStanding

// ---- A troop

void CrossServerMyInfoTroopPanel::bind() {
    Widget* holder = child("pnl_troop/pnl_hero");
    face_ = require<HeroFace>();
    // The face takes its size from the holder in the layout, so a change to the layout resizes it
    // too.
    face_->setFaceSize(holder->size());
    holder->addChild(face_);
    for (const char* label : {"pnl_troop/lbl_heroName", "pnl_troop/lbl_city", "pnl_troop/lbl_state",
                              "pnl_troop/lbl_score", "lbl_no_troop"}) {
        child(label);
    }
    // The state of a panel that gets no troop. prepareShow turns both of these round.
    child("pnl_troop")->setEnabled(false);
    child("lbl_no_troop")->setEnabled(true);
}

// Needs bind to have run, since it uses face_ and the two looked-up widgets without a check.
void CrossServerMyInfoTroopPanel::prepareShow(const MemCrossBattleMyTroopInfo& troop) {
    find<Widget>("pnl_troop")->setEnabled(true);
    find<Widget>("lbl_no_troop")->setEnabled(false);
    // A hero named Aldric at level 12 reads "Aldric(Lv.12)".
    setText("pnl_troop/lbl_heroName", fmt::format("{}(Lv.{})", troop.hero.name, troop.hero.level));
    // The records of this reply carry no city name.
    setText("pnl_troop/lbl_city", placeText("", troop.cid, tr("common_text_city")));
    setText("pnl_troop/lbl_score", StringUtil::formatIntWithComma(troop.score));
    // For an unknown state both the text and the colour are left as they are, so a label is not
    // recoloured without its words.
    if (const auto state = crossStanding::troopStateText(troop.state)) {
        setText("pnl_troop/lbl_state", tr(state->key));
        setTextColor("pnl_troop/lbl_state", state->color);
    }
    face_->refresh(troop.hero.face, troop.hero.star);
}

// ---- The dialog

CrossServerMyInfoDialog::CrossServerMyInfoDialog()
    : BaseDialog(DialogType::CrossServerMyInfoDialog, "KarthaneUI/crossserver_ui_person_info_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left), {.needsMask = false}) {}

void CrossServerMyInfoDialog::bind() {
    // Added at order -1 to lie behind the layout's own widgets; the dialog still opens when the
    // picture cannot be made.
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kBackImage, kBackHeight)) addChild(back, -1);
    closeOn("img_title_back/btn_back");
    for (const char* path :
         {"img_user_name/lbl_user_name", "img_server/lbl_server", "img_score/lbl_score", "img_rank/lbl_rank",
          "img_troop_back/img_union/lbl_union", "img_troop_back/img_union_score/lbl_union_score",
          "img_troop_back/img_union_rank/lbl_union_rank", "img_user_avator", kTroopHolders[0], kTroopHolders[1]}) {
        child(path);
    }
}

// The labels keep the layout's text until the reply comes, and the troop panels do not exist
// before then.
void CrossServerMyInfoDialog::prepareShow() {
    request(CrossBattle::GetCrossBattleMyInfoRequest{},
            [this](const CrossBattle::GetCrossBattleMyInfoRespons& reply) { fill(reply); }, {.busy = false});
}

// Keeps its own copies of the reply's data, so nothing here depends on the reply after the
// callback ends.
void CrossServerMyInfoDialog::fill(const CrossBattle::GetCrossBattleMyInfoRespons& reply) {
    troops_ = reply.troopList;
    standing_ = {.myRank = reply.myRank,
                 .myScore = reply.myScore,
                 .myUnionRank = reply.myUnionRank,
                 .myUnionScore = reply.myUnionScore,
                 .myServerRank = reply.myServerRank,
                 .myServerScore = reply.myServerScore,
                 .serverId = reply.serverId,
                 .face = reply.face,
                 .serverName = reply.serverName,
                 .userName = reply.userName,
                 .unionName = reply.unionName,
                 .unionTag = reply.unionTag};
    setText("img_user_name/lbl_user_name", standing_.userName);
    setText("img_server/lbl_server", crossStanding::serverText(standing_.serverId));
    setText("img_score/lbl_score", StringUtil::formatIntWithComma(standing_.myScore));
    // Ranks are written as plain numbers, while scores go through the comma formatter.
    setText("img_rank/lbl_rank", std::to_string(standing_.myRank));
    setImage("img_user_avator", ResourceUtil::getAvatarIcon(standing_.face));
    setText("img_troop_back/img_union/lbl_union", crossStanding::allianceText(standing_.unionTag, standing_.unionName));
    setText("img_troop_back/img_union_score/lbl_union_score", StringUtil::formatIntWithComma(standing_.myUnionScore));
    setText("img_troop_back/img_union_rank/lbl_union_rank", std::to_string(standing_.myUnionRank));
    // Every holder gets a panel, with or without a troop. With one troop, the first panel is
    // filled and the second keeps its line saying that there is none.
    for (std::size_t i = 0; i < std::size(kTroopHolders); ++i) {
        auto* panel = engine::create<CrossServerMyInfoTroopPanel>();
        Widget* holder = find<Widget>(kTroopHolders[i]);
        // A missing panel or holder skips only its own place; the other is still tried.
        if (!panel || !holder) continue;
        holder->addChild(panel);
        panels_.push_back(panel);
        // Further troops are not shown.
        if (i < troops_.size()) panel->prepareShow(troops_[i]);
    }
}
