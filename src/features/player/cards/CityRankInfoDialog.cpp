/*
 * Fills a city's card in two steps. What the caller already knows, the people, the city's name and
 * the picture for its type, is set at once, and the lord's part follows when the server answers a
 * request by his name. The picture is built in layers during bind, a turning ring below and a
 * particle glow above, and showPicture then adjusts both by type. Type 0 is a lord's town with no
 * crown or kind label, and types 1 to 4 take theirs from a table.
 */
#include "features/player/cards/CityRankInfoDialog.h"

#include <array>

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Label.h"
#include "features/player/ranks/RankRules.h"
#include "protocol/User.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/types/Player.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

constexpr auto kGlow = "Images/Particles/mingcheng.plist";
constexpr auto kRing = "Animation/chengshi_di.json";
constexpr auto kRingAtlas = "Animation/chengshi_di.atlas";
constexpr Vec2 kGlowAt{85, 55};
constexpr auto kContent = "img_back/pnl_content/";
constexpr auto kPicture = "img_back/pnl_city";
constexpr auto kCrown = "img_back/pnl_city/img_city_back";
constexpr auto kKindBox = "img_back/img_type_back";
/// Where a lord's town stands, lower than the great cities with their crowns: from the picture's place in our layout,
/// where a card of another layout put its frame at 209.
constexpr float kLordTownY = -30;

struct Kind {
    const char* crown;
    const char* name;
    /// How far the crown moves up.
    float crownRise;
};
// The order is the rule here: the entry at index n belongs to city type n + 1, so a new kind can
// only go at the end unless the types change too.
constexpr std::array<Kind, 4> kKinds{{
    {"KarthaneUI/world_ui/world_ui_city_top_county.png", "city_type_countycity", -3},
    {"KarthaneUI/world_ui/world_ui_city_top_shire.png", "city_type_chow", 0},
    {"KarthaneUI/world_ui/world_ui_city_top_province.png", "city_type_provincialcity", 0},
    {"KarthaneUI/world_ui/world_ui_city_top_capital.png", "city_type_capitalcity", 1},
}};

// Gives null for type 0 and for anything outside 1 to 4, so callers must check. Type 3, for
// example, reads index 2, the provincial city.
const Kind* kindOf(int type) {
    return type >= 1 && type <= static_cast<int>(kKinds.size()) ? &kKinds[static_cast<std::size_t>(type - 1)] : nullptr;
}

std::string content(const char* name) {
    return std::string(kContent) + name;
}

}  // namespace

CityRankInfoDialog::CityRankInfoDialog()
    : BaseDialog(DialogType::CityRankInfoDialog, "KarthaneUI/game_main_ui_rank_dialog_city_info_dlg.json",
                 DialogMotion::slide()) {}

void CityRankInfoDialog::bind() {
    for (const char* name : {"lbl_user", "lbl_union", "lbl_prestige", "lbl_user_title", "lbl_union_title",
                             "lbl_prestige_title", "lbl_population"}) {
        child<Label>(content(name));
    }
    child(content("img_avatar"));
    child(content("pnl_avator"));
    child<Label>("img_back/lbl_city_name");
    child("img_back/pnl_city/img_city");
    child("img_back/pnl_city/img_city_ground");
    child<Label>("img_back/img_type_back/lbl_city_type");
    // The kind label's box starts switched off, and showPicture turns it on for every type but 0.
    child(kKindBox)->setEnabled(false);
    // The face panel stays hidden until refresh has put the lord's face in it, so no empty frame
    // shows while the request runs.
    setShown(content("pnl_avator"), false);
    auto* picture = child(kPicture);
    glow_ = require<ParticleEmitter>(kGlow);
    glow_->settings().rate = 10;
    glow_->settings().speed.value = 20;
    glow_->settings().startSize.value = 20;
    glow_->settings().positionType = ParticlePositionType::Grouped;
    glow_->setPosition(kGlowAt);
    // The glow goes in at 1 and the ring at 0, so the glow is drawn over the ring.
    picture->addNode(glow_, 1);
    // The crown pulses for as long as the card lives: one second down to opacity 150, one second
    // back to 255.
    child(kCrown)->runAction(repeatForever(sequence(fadeTo(1.0f, 150), fadeTo(1.0f, 255))));
    ring_ = require<SkeletonNode>(kRing, kRingAtlas);
    ring_->setPosition({picture->size().width / 2, picture->size().height / 2});
    picture->addNode(ring_, 0);
    closeOn("img_back/btn_close");
}

void CityRankInfoDialog::prepareShow(int people, const std::string& owner, const std::string& cityName, int type) {
    setText(content("lbl_population"), std::to_string(people));
    setText("img_back/lbl_city_name", cityName);
    showPicture(type);
    // The reply is kept in owner_ before refresh runs, since refresh reads the lord from there and
    // takes no argument.
    request(User::LoadUserDetailByNameRequest{.userName = owner},
            [this](const User::LoadUserDetailByNameRespons& reply) {
                owner_ = reply.user;
                refresh();
            });
}

void CityRankInfoDialog::showPicture(int type) {
    // Skin and animation split at different types: 0 gets rank1 for both, 1 gets skin rank2 with
    // animation rank1, and the rest get rank2 with rank3.
    ring_->setSkin(type == 0 ? "rank1" : "rank2");
    ring_->setAnimation(0, type == 0 || type == 1 ? "rank1" : "rank3", true);
    // The glow is for types 3 and up, and also for negative ones; 0, 1 and 2 go without.
    glow_->setVisible(type > 2 || type < 0);
    if (type == 0) setImage("img_back/pnl_city/img_city_ground", "KarthaneUI/world_ui/world_ui_city_low_bg.png");
    setImage("img_back/pnl_city/img_city", ranks::cityTypeIcon(type));
    const Kind* kind = kindOf(type);
    auto* crown = find<Widget>(kCrown);
    if (crown) crown->setEnabled(kind != nullptr);
    if (kind && crown) {
        setImage(kCrown, kind->crown);
        // The rise is added to the crown's present place, not to a fixed one, so it adds up if
        // this runs again on the same card. A county crown at 100 goes to 97.
        crown->setPositionY(crown->position().y + kind->crownRise);
    }
    // A lord's town ends here, before the kind box is switched on. A type outside the table goes
    // on and gets the box with an empty text.
    if (type == 0) {
        if (auto* picture = find<Widget>(kPicture)) picture->setPositionY(kLordTownY);
        return;
    }
    if (auto* box = find<Widget>(kKindBox)) box->setEnabled(true);
    setText("img_back/img_type_back/lbl_city_type", kind ? tr(kind->name) : std::string());
}

void CityRankInfoDialog::refresh() {
    const MemUserDetail& user = owner_;
    setText(content("lbl_user"), user.name);
    // A lord without an alliance shows two dashes; with tag AB and name North the line reads
    // [AB]North.
    setText(content("lbl_union"), user.unionName.empty() ? "--" : "[" + user.unionTag + "]" + user.unionName);
    setText(content("lbl_prestige"), StringUtil::formatIntWithComma(user.prestige));
    if (auto* face = find<Widget>(content("pnl_avator"))) ResourceUtil::setUserFacePanel(face, user.face);
    setShown(content("pnl_avator"), true);
}
