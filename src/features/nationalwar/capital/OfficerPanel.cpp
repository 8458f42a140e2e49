/*
 * Shows the capital's offices as a grid under two tabs, favour and penalty, and decides what a tap
 * on an office opens. The list is requested from the server on prepareShow and kept whole in
 * offices_; switching tabs only filters that copy into reused grid items. The appointing and
 * removing dialogs report back through refreshItem, which updates the stored list and the visible
 * item without another request.
 */
#include "features/nationalwar/capital/OfficerPanel.h"

#include "data/NationalWarUtil.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "features/nationalwar/capital/OfficerDialogs.h"
#include "protocol/NationalWar.h"
#include "routes/Player.h"
#include "ui/ViewController.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"

using namespace engine;
using capital::NationalWarRomaOfficerType;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr auto kGrid = "pnl_office";
constexpr auto kTabSelected = "KarthaneUI/common_ui/common_dialog_tab4_btn_select.png";
constexpr auto kTabNormal = "KarthaneUI/common_ui/common_dialog_tab4_btn_normal.png";
constexpr auto kFace = "img_back/pnl_face";

}  // namespace

void NationalWarRomaOfficerItem::bind() {
    Widget* place = child(kFace);
    face_ = require<UserFace>();
    face_->setFaceSize(place->contentSize());
    face_->setPosition(place->localBounds().origin());
    place->addChild(face_);
    face_->setVisible(false);
    child("lbl_pos");
    child("lbl_name");
    child("img_icon");
    // The whole item takes the tap; the panel attaches the listener when it creates the item.
    setTouchEnabled(true);
}

void NationalWarRomaOfficerItem::prepareShow(const MemNationalWarOfficeInfo& office) {
    office_ = office;
    setText("lbl_name", office.userName);
    setText("lbl_pos", office.name);
    // A face of 1 or more replaces the office's icon. Both visibilities are set on each call
    // because an item is reused for other offices and may have shown the opposite before.
    const bool hasFace = office.face >= 1;
    if (!hasFace) setImage("img_icon", nationalWar::officerIcon(office.officepos));
    setShown("img_icon", !hasFace);
    if (hasFace) face_->refresh(office.face);
    face_->setVisible(hasFace);
}

void NationalWarRomaOfficerPanel::bind() {
    child<ScrollView>(kGrid);
    child("lbl_king_name");
    onTap("btn_officer", [this] { switchToPanel(NationalWarRomaOfficerType::Favour); });
    onTap("btn_slave", [this] { switchToPanel(NationalWarRomaOfficerType::Penalty); });
    onTap("btn_info", [this] {
        openDialog<NationalWarRomaOfficerDesDialog>(
            *this, Warning{.title = tr("national_war_roma_btn_officer"), .showCancel = false, .plainQuestion = true});
    });
}

void NationalWarRomaOfficerPanel::prepareShow(const MemNationalWarRomaInfo& info) {
    info_ = info;
    setText("lbl_king_name", info.kingName);
    // The grid is rebuilt only when the reply arrives; until then it keeps what it held.
    request(NationalWar::GetOfficeListRequest{}, [this](const NationalWar::GetOfficeListRespons& reply) {
        offices_ = reply.officeInfoList;
        refresh();
    });
}

void NationalWarRomaOfficerPanel::refresh() {
    // Clearing shown_ gets past the early return in switchToPanel, so new data is drawn even if
    // the favour tab was already open. A player on the penalty tab is taken back to favour.
    shown_ = NationalWarRomaOfficerType::None;
    switchToPanel(NationalWarRomaOfficerType::Favour);
}

void NationalWarRomaOfficerPanel::switchToPanel(NationalWarRomaOfficerType tab) {
    if (tab == shown_) return;
    shown_ = tab;
    if (auto* favour = find<Button>("btn_officer")) {
        favour->loadTextureNormal(tab == NationalWarRomaOfficerType::Favour ? kTabSelected : kTabNormal);
    }
    if (auto* penalty = find<Button>("btn_slave")) {
        penalty->loadTextureNormal(tab == NationalWarRomaOfficerType::Penalty ? kTabSelected : kTabNormal);
    }
    auto* grid = find<ScrollView>(kGrid);
    if (!grid) return;
    std::size_t used = 0;
    for (const MemNationalWarOfficeInfo& office : offices_) {
        if (!isPosNeedShow(office.officepos)) continue;
        // Items are made only when the existing ones run out. Going from five offices to three
        // refills the first three and the loop below removes the last two; going back creates two
        // again.
        if (used == items_.size()) {
            auto* item = create<NationalWarRomaOfficerItem>();
            if (!item) break;
            // The listener holds the item, not an office, so a reused item answers for the office
            // it shows at the time of the tap.
            item->setTapListener([this, item] { tapped(*item); });
            grid->addChild(item);
            items_.push_back(item);
        }
        items_[used++]->prepareShow(office);
    }
    while (items_.size() > used) {
        items_.back()->removeFromParent();
        items_.pop_back();
    }
    const Size view = grid->contentSize();
    // With no items the size stays zero, since front() must not be called on an empty vector.
    const Size item = items_.empty() ? Size{} : items_.front()->contentSize();
    const Size inner{view.width, capital::officeGridHeight(items_.size(), view.height, item.height)};
    grid->setInnerSize(inner);
    // Positions are computed from the inner size, so they are set after the item count and grid
    // height are final.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setPosition(capital::officeItemAt(static_cast<int>(i), inner, item));
    }
    grid->jumpToTop();
}

// Matches by officepos in both places: offices_ so the change survives a tab switch, and the
// visible items so it shows now. A position found in neither changes nothing.
void NationalWarRomaOfficerPanel::refreshItem(const MemNationalWarOfficeInfo& office) {
    for (MemNationalWarOfficeInfo& stored : offices_) {
        if (stored.officepos != office.officepos) continue;
        stored = office;
        break;
    }
    for (NationalWarRomaOfficerItem* item : items_) {
        if (item->getOfficeInfo().officepos == office.officepos) item->prepareShow(office);
    }
}

void NationalWarRomaOfficerPanel::tapped(const NationalWarRomaOfficerItem& item) {
    const MemNationalWarOfficeInfo& office = item.getOfficeInfo();
    const bool king = static_cast<NationalOfficialType>(info_.myOfficepos) == NationalOfficialType::King;
    // A vacant office opens the appointment for the king and does nothing for others. A held one
    // offers the king its removal and shows other players the holder's card.
    if (office.uid < 1) {
        if (!king) return;
        if (auto* appoint = prepareDialog<NationalWarAppointOfficerDialog>(office)) {
            appoint->setPanel(this);
            ViewController::getInstance().showDialog(appoint);
        }
        return;
    }
    if (king) {
        auto* fire = prepareDialog<NationalWarFireOfficerDialog>(office, true);
        if (fire) fire->setPanel(this);
        ViewController::getInstance().showDialog(fire);
    } else {
        routes::showPlayerCard(office.userName);
    }
}
