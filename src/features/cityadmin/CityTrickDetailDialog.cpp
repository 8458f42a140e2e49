/*
 * Fills one dialog from either of two records: a trick that can be played, or an effect already at
 * work. Both prepareShow overloads go through showCommon for the name, description, parchment cost
 * and icon. The trick then hides the labels about effect and time, while the effect is copied into
 * buffer_, which a repeating one-second task reads to rewrite the time left.
 */
#include "features/cityadmin/CityTrickDetailDialog.h"

#include <array>

#include "ui/dialog/types/Troops.h"
#include "ui/widgets/faces/TrickFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace {

/// Kinds of effect below this favour the city.
constexpr int kFirstHarmful = 6;
constexpr engine::Color3 kFavourable{54, 255, 0};
constexpr engine::Color3 kHarmful{255, 0, 0};

/// The text of each kind of effect, and whether it names the effect's strength.
struct Effect {
    int kind;
    const char* key;
    bool withStrength;
};
// A kind with no entry here, such as 6 or 7, leaves lbl_trick_description with the text it already
// had.
constexpr std::array<Effect, 7> kEffects{{
    {1, "city_trick_txt_army_times", true},
    {2, "city_trick_txt_army_percent", true},
    {3, "city_trick_txt_resource_times", true},
    {4, "city_trick_txt_resource_percent", true},
    {5, "city_trick_txt_army_can_out", false},
    {8, "city_trick_txt_army_cannot_out", false},
    {9, "city_trick_txt_war_right_now", false},
}};

}  // namespace

CityTrickDetailDialog::CityTrickDetailDialog()
    : BaseDialog(DialogType::CityTrickDetailDialog,
                 "KarthaneUI/game_main_ui_trick_dialog_city_trick_detail_dialog.json", DialogMotion::popUp()) {}

void CityTrickDetailDialog::bind() {
    closeOn("btn_close");
    for (const char* label : {"text_trick_name", "text_description", "lbl_trick_description", "lbl_lefttime",
                              "lbl_comment", "text_paper_need"})
        child(label);
    // The icon takes its size from the layout's panel, so that panel decides how large it is
    // drawn.
    face_ = require<TrickFace>();
    engine::Widget* place = child("panel_trick_icon");
    face_->setContentSize(place->size());
    place->addChild(face_);
}

void CityTrickDetailDialog::showCommon(int trickId, const std::string& name, const std::string& description, int cost) {
    setText("text_trick_name", name);
    setText("text_description", description);
    setText("text_paper_need", tr("trick_detail_txt_parchment") + " X " + StringUtil::intToString(cost));
    face_->refresh(trickId);
}

void CityTrickDetailDialog::prepareShow(const MemTrickInfo& trick) {
    showCommon(trick.id, trick.name, trick.description, trick.cost);
    for (const char* label : {"lbl_trick_description", "lbl_lefttime", "lbl_comment"}) setShown(label, false);
}

void CityTrickDetailDialog::prepareShow(const MemBuffer& buffer) {
    // The copy must be in place before the first refreshBufferTime below, which does nothing
    // without it.
    buffer_ = buffer;
    schedule("time left", 1, [this](float) { refreshBufferTime(); });
    showCommon(buffer.trickId, buffer.name, buffer.description, buffer.cost);
    // Kind 5 gives green text and keeps lbl_comment; kind 6 gives red text and hides it.
    const bool harmful = buffer.buftype >= kFirstHarmful;
    for (const char* label : {"lbl_trick_description", "lbl_lefttime"})
        setTextColor(label, harmful ? kHarmful : kFavourable);
    if (harmful) setShown("lbl_comment", false);
    for (const Effect& effect : kEffects) {
        if (effect.kind != buffer.buftype) continue;
        setText("lbl_trick_description",
                effect.withStrength ? tr(effect.key, StringUtil::intToString(buffer.bufparam)) : tr(effect.key));
    }
    refreshBufferTime();
}

// The time is worked out afresh from the end time and the server's clock, so a late tick causes no
// drift: an end at 1000 read at 940 gives 60 seconds.
void CityTrickDetailDialog::refreshBufferTime() {
    if (!buffer_) return;
    setText("lbl_lefttime",
            tr("city_trick_txt_duration") + TimeUtil::getDurationFullStringSeconds(buffer_->endtime - serverSeconds()));
}
