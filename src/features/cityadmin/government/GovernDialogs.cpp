/*
 * Two confirmation dialogs, one for a levy and one for a pacifying, that turn the server's figures
 * into rows of text and a list of numeric gains. prepareShow must run before confirm, as it stores
 * the city, the choice and the gains that confirm uses. When the city tab is still there, confirm
 * hands it the gains and sends through it, so that its figures are asked for again after
 * acceptance; otherwise the dialog sends the request itself. Either way it closes without waiting
 * for the reply.
 */
#include "features/cityadmin/government/GovernDialogs.h"

#include <array>

#include "data/stores/CityStore.h"
#include "protocol/City.h"
#include "ui/dialog/types/CityAdmin.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace City = VTProtocol::City;

namespace {

// Red marks what the player loses and green what the player gains, whatever sign the number
// carries.
constexpr engine::Color3 kCost{255, 0, 0};
constexpr engine::Color3 kGain{0, 129, 6};

/// What a levy of each resource is called and drawn as, by resource type from silver.
struct LevyKind {
    const char* name;
    // A pointer to member, so one table can pick the right figure from whichever MemLevyInfo is
    // passed in.
    int MemLevyInfo::*amount;
    const char* picture;
};
// The position is the resource id that is sent to the server, and it must match the order of
// kLevyButtons in the city tab.
constexpr std::array<LevyKind, 5> kLevies{{
    {"resource_name_gold", &MemLevyInfo::gold, "resource_dlg_silver_icon.png"},
    {"resource_name_food", &MemLevyInfo::food, "resource_dlg_food_icon.png"},
    {"resource_name_wood", &MemLevyInfo::wood, "resource_dlg_wood_icon.png"},
    {"resource_name_stone", &MemLevyInfo::rock, "resource_dlg_stone_icon.png"},
    {"resource_name_iron", &MemLevyInfo::iron, "resource_dlg_iron_icon.png"},
}};

/// A changed quantity of a pacifying: its name, and its change as shown.
struct Change {
    std::string name;
    // Already carries its sign, as in "+5" or "-15".
    std::string number;
    // Chooses the colour only. Less discontent is good, so "-15" there counts as a gain.
    bool gain;
};

/// What each way of pacifying shows: its picture, its introduction, its rows, and its gains once accepted.
struct PacifyKind {
    const char* picture;
    const char* intro;
    // One entry per line of the dialog, so there can be no more than the three of kRowNames.
    std::vector<Change> rows;
    // The same changes as signed numbers, for the city tab to show after acceptance. Their order
    // matters, as the tab leaves out a third line of zero.
    std::vector<GainLine> gains;
};

// Costs and new people come from the server's figures, while the changes of morale and discontent
// are fixed here. With zzFood at 200, relief gives a red row "-200" and a gain line of -200, so
// each amount appears twice and both places must be changed together.
PacifyKind pacifyKind(PacifyType kind, const MemPacifyPeopleInfo& info) {
    const std::string food = tr("resource_name_food");
    const std::string gold = tr("resource_name_gold");
    const std::string minus = "-";
    switch (kind) {
        case PacifyType::Disaster:
            return {"goverment_pacify_rescue.jpg",
                    "pacify_intro_zz",
                    {{food, minus + StringUtil::intToString(info.zzFood), false},
                     {tr("government_txt_publicmind"), "+5", true},
                     {tr("task_resource_item_type_discontent"), "-15", true}},
                    {{food, -info.zzFood},
                     {tr("main_resource_txt_happiness"), 5},
                     {tr("main_resource_txt_complaint"), -15}}};
        case PacifyType::Pray:
            return {"goverment_pacify_pray.jpg",
                    "pacify_intro_qf",
                    {{gold, minus + StringUtil::intToString(info.qfGold), false},
                     {tr("government_txt_publicmind"), "+25", true},
                     {tr("task_resource_item_type_discontent"), "-5", true}},
                    {{gold, -info.qfGold},
                     {tr("main_resource_txt_happiness"), 25},
                     {tr("main_resource_txt_complaint"), -5}}};
        // Only the costs are listed, as no gain is given here for this way.
        case PacifyType::God:
            return {"goverment_pacify_sky.jpg",
                    "pacify_intro_jt",
                    {{food, minus + StringUtil::intToString(info.jtFood), false},
                     {gold, minus + StringUtil::intToString(info.jtGold), false}},
                    {{food, -info.jtFood}, {gold, -info.jtGold}}};
        // Takes Arm and also any value outside the enum, so some content is always returned.
        default:
            return {"goverment_pacify_amy.jpg",
                    "pacify_intro_zd",
                    {{food, minus + StringUtil::intToString(info.zdFood), false},
                     {tr("resource_name_people"), "+" + StringUtil::intToString(info.zdPeople), true}},
                    {{food, -info.zdFood}, {tr("resource_name_people"), info.zdPeople}}};
    }
}

/// The city that a request about the government is about.
int cityOf(int buildingId) {
    // The building's own city comes first, and the current city stands in when the building isn't
    // found. The dialogs keep the result, so a later change of the current city does not redirect
    // a request already being confirmed.
    const CityStore& data = cityStore();
    const MemBuilding* government = data.getBuilding(buildingId);
    return government ? government->cid : data.getCurrentCityId();
}

constexpr std::array<const char*, 3> kRowNames{"img_back/txt_changeitem_a", "img_back/txt_changeitem_b",
                                               "img_back/txt_changeitem_c"};
constexpr std::array<const char*, 3> kRowNumbers{"img_back/txt_changenum_a", "img_back/txt_changenum_b",
                                                 "img_back/txt_changenum_c"};

}  // namespace

// ---- A levy

LevyResourceDialog::LevyResourceDialog()
    : BaseDialog(DialogType::LevyResourceDialog, "KarthaneUI/city_goverment_dlg_cityinfo_pnl_resource_dlg.json",
                 DialogMotion::slide()) {}

void LevyResourceDialog::bind() {
    for (const char* path :
         {"img_back/lbl_title", "img_back/img_icon", "img_back/txt_pacify_dlg_intro", "img_back/txt_pacify_dlg_detail",
          "img_back/changetrend_up_b", "img_back/changetrend_down_b"})
        child(path);
    // A levy fills two rows, the resource and the morale, so the third pair of kRowNames is not
    // used here.
    for (std::size_t i = 0; i < 2; ++i) {
        child(kRowNames[i]);
        child(kRowNumbers[i]);
    }
    // Stays hidden even though prepareShow sets its text; the resource is named in the first row
    // and in the detail line.
    setShown("img_back/lbl_name", false);
    closeOn("img_back/btn_close");
    onTap("img_back/btn_pacify_dlg_sure", [this] { confirm(); });
}

void LevyResourceDialog::prepareShow(int resource, int buildingId, const MemLevyInfo& info) {
    // An unknown resource returns before anything is stored or drawn, which also keeps the index
    // into kLevies within its five entries.
    if (resource < 0 || resource >= std::ssize(kLevies)) return;
    resource_ = resource;
    cityId_ = cityOf(buildingId);
    const LevyKind& levy = kLevies[static_cast<std::size_t>(resource)];
    // Resource 1 reads info.food, resource 3 reads info.rock.
    const int amount = info.*levy.amount;
    const std::string name = tr(levy.name);
    setText("img_back/txt_pacify_dlg_intro", tr("levy_intro"));
    setText("img_back/lbl_title", tr("levy"));
    setText("img_back/txt_pacify_dlg_detail", tr("levy_intro_count", StringUtil::intToString(amount), name));
    setText(kRowNames[0], name);
    setText(kRowNumbers[0], "+" + StringUtil::intToString(amount));
    setTextColor(kRowNumbers[0], kGain);
    setText(kRowNames[1], tr("government_txt_publicmind"));
    setText(kRowNumbers[1], "-" + StringUtil::intToString(info.morale));
    setTextColor(kRowNumbers[1], kCost);
    setText("img_back/lbl_name", name);
    setImage("img_back/img_icon", std::string("KarthaneUI/resource_ui/") + levy.picture);
    setText("img_back/btn_pacify_dlg_sure", tr("government_name_levy"));
    // The morale is negated because the figure arrives as the size of the loss: a morale of 3 is
    // shown as "-3" and kept as -3.
    gains_ = {{name, amount}, {tr("government_txt_publicmind"), -info.morale}};
}

void LevyResourceDialog::confirm() {
    const City::LevyResourceRequest levy{.cityId = cityId_, .resourceId = resource_};
    if (CityInfoPanel* panel = panel_.get()) {
        // The gains must be with the panel before the request goes out, since the reply leads
        // through onLevied to showGains.
        panel->expectGains(gains_);
        panel->request(levy, [panel] { panel->onLevied(); });
    } else {
        // With the panel gone the levy is still sent, but nothing waits for it to show the gains.
        sendRequest(levy);
    }
    hideDialog();
}

// ---- A pacifying

PacifyDialog::PacifyDialog()
    : BaseDialog(DialogType::PacifyDialog, "KarthaneUI/city_goverment_dlg_cityinfo_pnl_pacify_dlg.json",
                 DialogMotion::slide()) {}

void PacifyDialog::bind() {
    for (const char* path : {"img_back/lbl_title", "img_back/lbl_name", "img_back/img_icon",
                             "img_back/txt_pacify_dlg_intro", "img_back/changetrend_up_b",
                             "img_back/changetrend_down_b", "img_back/changetrend_up_c", "img_back/changetrend_down_c"})
        child(path);
    for (std::size_t i = 0; i < kRowNames.size(); ++i) {
        child(kRowNames[i]);
        child(kRowNumbers[i]);
    }
    closeOn("img_back/btn_close");
    onTap("img_back/btn_pacify_dlg_sure", [this] { confirm(); });
}

void PacifyDialog::prepareShow(PacifyType kind, int buildingId, const MemPacifyPeopleInfo& info) {
    kind_ = kind;
    cityId_ = cityOf(buildingId);
    setText("img_back/lbl_title", tr("pacify"));
    // The title line and the confirm button share one caption, picked by the number of the way.
    setText("img_back/lbl_name", trAt("pacify_type", static_cast<int>(kind)));
    setText("img_back/btn_pacify_dlg_sure", trAt("pacify_type", static_cast<int>(kind)));
    const PacifyKind shown = pacifyKind(kind, info);
    setImage("img_back/img_icon", std::string("KarthaneUI/goverment_ui/") + shown.picture);
    setText("img_back/txt_pacify_dlg_intro", tr(shown.intro));
    // Relief and prayer fill three rows, the other two ways fill two.
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        setText(kRowNames[i], shown.rows[i].name);
        setText(kRowNumbers[i], shown.rows[i].number);
        setTextColor(kRowNumbers[i], shown.rows[i].gain ? kGain : kCost);
    }
    gains_ = shown.gains;
}

void PacifyDialog::confirm() {
    // The enum's number goes to the server as it is, so the values of PacifyType must not be
    // renumbered.
    const City::PacifyPeopleRequest pacify{.cityId = cityId_, .pacifyAction = static_cast<int>(kind_)};
    if (CityInfoPanel* panel = panel_.get()) {
        // As with a levy, the gains are handed over before sending, so that they are there when
        // onPacified asks for the new cool-down.
        panel->expectGains(gains_);
        panel->request(pacify, [panel] { panel->onPacified(); });
    } else {
        sendRequest(pacify);
    }
    hideDialog();
}
