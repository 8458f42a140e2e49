/*
 * Lets the king fill an office or clear it, each through a request to the server. The appointment
 * keeps one chosen player, who arrives through setUserInfo either from the search by id or from
 * the name search opened above it. Nothing changes on the officers' panel until the server
 * answers; the reply handler then builds the new office record from what the dialog already holds
 * and passes it to refreshItem. Dialogs reach each other through Owner handles, which are checked
 * before each use.
 */
#include "features/nationalwar/capital/OfficerDialogs.h"

#include "data/NationalWarUtil.h"
#include "engine/widgets/Button.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "features/nationalwar/capital/OfficerPanel.h"
#include "protocol/NationalWar.h"
#include "protocol/Union.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;
namespace Union = VTProtocol::Union;

namespace {

constexpr int kFavourClass = 2;
constexpr int kPenaltyClass = 3;
constexpr int kUuidLength = 15;
// Ids shorter than this are not sent to the server.
constexpr std::size_t kShortestUuid = 5;
constexpr int kNameLength = 20;
constexpr float kInputFont = 22;
constexpr float kCaptionGap = 10;
constexpr Color3 kUnchosen{100, 100, 100};
constexpr Color3 kChosen{0, 0, 0};

// The face becomes a child of the place it fills, so its position is taken from that widget's own
// local bounds.
UserFace* faceIn(Widget* place) {
    auto* face = GameWidget::require<UserFace>();
    face->setFaceSize(place->contentSize());
    face->setPosition(place->localBounds().origin());
    place->addChild(face);
    return face;
}

EditText* inputIn(Widget* place, HorizontalAlignment alignment, int length, EditTextFilterType filter) {
    auto* input = GameWidget::require<EditText>();
    input->setParentRect(place);
    input->setAttr(alignment, VerticalAlignment::Center, false, length, filter, EditTextIMEOption::Done);
    input->setFontSize(kInputFont);
    place->addChild(input);
    return input;
}

}  // namespace

// ---- Appointing

NationalWarAppointOfficerDialog::NationalWarAppointOfficerDialog()
    : PopupDialog(DialogType::NationalWarAppointOfficerDialog,
                  "KarthaneUI/national_war_roma_dialog_office_item_appoint_dialog.json") {}

void NationalWarAppointOfficerDialog::bind() {
    uuid_ = inputIn(child("img_uuid_input_back/pnl_input_0"), HorizontalAlignment::Center, kUuidLength,
                    EditTextFilterType::Digits);
    uuid_->setDefaultText(tr("national_war_roma_office_appoint_input_uuid_default"));
    for (const char* label : {"lbl_title", "lbl_des", "lbl_des_content", "img_name_input_back/lbl_name"}) child(label);
    child<Button>("btn_sure");
    closeOn("btn_close");
    // The name field is no text input: tapping it or the button beside it opens the search dialog,
    // whose choice comes back through setUserInfo.
    const auto searchByName = [this] {
        auto* search = prepareDialog<NationalWarAppointSearchUserDialog>(office_);
        if (!search) return;
        search->setAppointment(this);
        ViewController::getInstance().showDialog(search, this);
    };
    onTap("btn_name_search", searchByName);
    // The field's background has to accept touches for the tap handler below to fire.
    child("img_name_input_back")->setTouchEnabled(true);
    onTap("img_name_input_back", searchByName);
    onTap("btn_uuid_search", [this] { searchById(); });
    onTap("btn_sure", [this] { confirm(); });
    // Starts with nobody chosen, which dims the confirm button and puts the prompt in the name
    // field.
    setUserInfo({});
}

void NationalWarAppointOfficerDialog::prepareShow(const MemNationalWarOfficeInfo& office) {
    office_ = office;
    setText("lbl_title", tr("national_war_roma_office_appoint_title") + " " + office.name);
    // The office's class picks the description: 2 gives the buff texts, 3 the debuff texts, and
    // any other class leaves both labels empty.
    const int kind = nationalWar::officerClass(office.officepos);
    const bool favour = kind == kFavourClass;
    const bool penalty = kind == kPenaltyClass;
    setText("lbl_des", favour    ? tr("national_war_office_buf_des_title")
                       : penalty ? tr("national_war_office_debuf_des_title")
                                 : std::string());
    setText("lbl_des_content", favour    ? tr("national_war_office_buf_des_content")
                               : penalty ? tr("national_war_office_debuf_des_content")
                                         : std::string());
}

void NationalWarAppointOfficerDialog::setPanel(NationalWarRomaOfficerPanel* panel) {
    panel_ = panel;
}

// Both searches end here, and a uid below 1 means nobody is chosen. Passing an empty record
// therefore clears an earlier choice and brings back the grey prompt. The button is only dimmed,
// not disabled, so confirm checks the uid again.
void NationalWarAppointOfficerDialog::setUserInfo(const MemUserDetail& player) {
    chosen_ = player;
    const bool chosen = player.uid >= 1;
    if (auto* sure = find<Button>("btn_sure")) sure->setBright(chosen);
    setText("img_name_input_back/lbl_name",
            chosen ? player.name : tr("national_war_roma_office_appoint_input_default"));
    setTextColor("img_name_input_back/lbl_name", chosen ? kChosen : kUnchosen);
}

void NationalWarAppointOfficerDialog::searchById() {
    const std::string uuid = uuid_->getStringValue();
    // An id of four digits returns silently, while one of five goes to the server.
    if (uuid.size() < kShortestUuid) return;
    request(NationalWar::SearchUserByUUIDRequest{.uuid = uuid},
            [this](const NationalWar::SearchUserByUUIDRespons& reply) {
                // The reply replaces the choice even when nobody was found, so a failed search
                // can't leave the previous player ready to be appointed. The toast then explains
                // the empty field.
                setUserInfo(reply.user);
                if (reply.user.uid < 1)
                    showToast(ToastType::Fail, tr("national_war_roma_office_toast_search_not_exist"));
            });
}

void NationalWarAppointOfficerDialog::confirm() {
    // Reached when the dimmed button is tapped with no player chosen; nothing is sent and the
    // dialog stays open.
    if (chosen_.uid < 1) {
        showToast(ToastType::Fail, tr("national_war_roma_office_toast_choose_user"));
        return;
    }
    request(NationalWar::AppointOfficeRequest{.officepos = office_.officepos, .targetUid = chosen_.uid},
            [this](const NationalWar::AppointOfficeRespons&) {
                // The reply's contents aren't used, so the filled office is put together here.
                // Copying office_ keeps officepos, by which refreshItem finds the entry to
                // replace; only the holder's uid, name and face change.
                MemNationalWarOfficeInfo appointed = office_;
                appointed.uid = chosen_.uid;
                appointed.userName = chosen_.name;
                appointed.face = chosen_.face;
                // If the panel is gone, the appointment still stands on the server, and the dialog
                // reports success and closes as usual.
                if (NationalWarRomaOfficerPanel* panel = panel_.get()) panel->refreshItem(appointed);
                showToast(ToastType::Success, tr("national_war_appoint_office_success", office_.name));
                hideDialog();
            });
}

// ---- Searching by name

void NationalWarAppointSearchUserItem::bind() {
    face_ = faceIn(child("pnl_face"));
    // The values of four captions line up in one column set by the widest caption. With captions
    // 60, 90, 75 and 50 wide, a caption at x 20 puts its value at 20 + 90 + 10 = 120, whichever of
    // the four it is.
    float widest = 0;
    for (const char* caption : {"lbl_title_name", "lbl_title_nobility", "lbl_title_prestige", "lbl_title_city"}) {
        widest = std::max(widest, child(caption)->contentSize().width);
    }
    const auto place = [this](const char* value, const char* caption, float width) {
        Widget* title = child(caption);
        child(value)->setPosition({title->position().x + width + kCaptionGap, title->position().y});
    };
    place("lbl_name", "lbl_title_name", widest);
    place("lbl_nobility", "lbl_title_nobility", widest);
    place("lbl_city", "lbl_title_city", widest);
    place("lbl_prestige", "lbl_title_prestige", widest);
    // The rank is left out of that column and follows its own caption: 40 wide at x 300 puts the
    // value at 350.
    place("lbl_rank", "lbl_title_rank", child("lbl_title_rank")->contentSize().width);
    onTap("btn_invite", [this] { choose(); });
}

void NationalWarAppointSearchUserItem::prepareShow(const MemUnionInviteListItem& hit,
                                                   NationalWarAppointSearchUserDialog& search) {
    // Both are kept for the tap on the invite button, which comes long after this call and hands
    // the stored hit to the search dialog.
    search_ = &search;
    hit_ = hit;
    setText("lbl_name", hit.name);
    setText("lbl_rank", StringUtil::formatIntWithComma(hit.rank));
    setText("lbl_prestige", StringUtil::formatIntWithComma(hit.prestige));
    setText("lbl_nobility", hit.nobilityName);
    setText("lbl_city", std::to_string(hit.cityCount));
    face_->refresh(hit.face);
}

void NationalWarAppointSearchUserItem::choose() {
    if (NationalWarAppointSearchUserDialog* search = search_.get()) search->choose(hit_);
}

NationalWarAppointSearchUserDialog::NationalWarAppointSearchUserDialog()
    : SlideDialog(DialogType::NationalWarAppointSearchUserDialog,
                  "KarthaneUI/national_war_roma_dialog_office_search_dialog.json") {}

void NationalWarAppointSearchUserDialog::bind() {
    auto* title = child<GeneralTitleBar>("pnl_title");
    // The title stays empty until prepareShow puts the office's name there.
    title->setText("");
    // Going back only hides the dialog, so the appointment keeps whoever was chosen before.
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    list_ = child<DynamicVListView>("pnl_list_back/list_user");
    input_ = inputIn(child("img_input_back/pnl_input_size"), HorizontalAlignment::Center, kNameLength,
                     EditTextFilterType::None);
    input_->setDefaultText(tr("union_ui_input_default_invite"));
    onTap("btn_invite", [this] { search(); });
    onTap("img_input_back/btn_clear", [this] { input_->setText(""); });
}

void NationalWarAppointSearchUserDialog::prepareShow(const MemNationalWarOfficeInfo& office) {
    if (auto* title = find<GeneralTitleBar>("pnl_title")) title->setText(office.name);
}

// Turns a search hit into the record the appointment works with. Only uid, name and face are
// copied, as these are the fields the appointment reads; the rest keep their defaults.
void NationalWarAppointSearchUserDialog::choose(const MemUnionInviteListItem& hit) {
    if (NationalWarAppointOfficerDialog* appointment = appointment_.get()) {
        MemUserDetail player;
        player.uid = hit.uid;
        player.name = hit.name;
        player.face = hit.face;
        appointment->setUserInfo(player);
    }
    hideDialog();
}

void NationalWarAppointSearchUserDialog::search() {
    // The text goes out as typed, with no minimum length, unlike the search by id.
    request(Union::SearchUserRequest{.searchName = input_->getStringValue()},
            [this](const Union::SearchUserRespons& reply) {
                // The new hits must be stored before the rows are set, because the row filler
                // reads hits_ by index and the row count comes from its size. Each reply replaces
                // the whole earlier result.
                hits_ = reply.searchList;
                list_->setRows<NationalWarAppointSearchUserItem>(
                    hits_.size(), [this](NationalWarAppointSearchUserItem& row, int index) {
                        row.prepareShow(hits_[static_cast<std::size_t>(index)], *this);
                    });
            });
}

// ---- Removing

NationalWarFireOfficerDialog::NationalWarFireOfficerDialog()
    : PopupDialog(DialogType::NationalWarFireOfficerDialog,
                  "KarthaneUI/national_war_roma_dialog_office_item_info_dialog.json") {}

void NationalWarFireOfficerDialog::bind() {
    face_ = faceIn(child("pnl_avatar"));
    child("lbl_name");
    child("lbl_title");
    closeOn("btn_close");
    onTap("btn_sure", [this] {
        // The removal names the holder by uid, whereas an appointment sends the office's position
        // as well.
        request(NationalWar::CancelAppointOfficeRequest{.targetUid = office_.uid},
                [this](const NationalWar::CancelAppointOfficeRespons&) {
                    // The copy keeps the office's position and name and loses only its holder. A
                    // uid of 0 makes the panel treat the office as vacant, and a face of 0 brings
                    // its icon back.
                    MemNationalWarOfficeInfo vacant = office_;
                    vacant.userName.clear();
                    vacant.uid = 0;
                    vacant.face = 0;
                    if (NationalWarRomaOfficerPanel* panel = panel_.get()) panel->refreshItem(vacant);
                    hideDialog();
                });
    });
}

void NationalWarFireOfficerDialog::setPanel(NationalWarRomaOfficerPanel* panel) {
    panel_ = panel;
}

// Without canFire the dialog still shows the office and its holder, but offers no button to remove
// him.
void NationalWarFireOfficerDialog::prepareShow(const MemNationalWarOfficeInfo& office, bool canFire) {
    office_ = office;
    setText("lbl_title", office.name);
    setText("lbl_name", office.userName);
    face_->refresh(office.face);
    setShown("btn_sure", canFire);
}
