/*
 * Asks the server for the hall of fame and shows one row for each king in the reply. The entries
 * are kept in the panel because the rows are filled from them by index, and a row can be filled
 * again with another entry.
 */
#include "features/nationalwar/capital/FameHallPanel.h"

#include "protocol/NationalWar.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

void FameHallPersonPanel::prepareShow(const MemHallOfFame& entry, bool notLast) {
    setText("lbl_name", entry.userName);
    setText("lbl_union", "[" + entry.union_tag + "]" + entry.union_name);
    setText("lbl_time", TimeUtil::formatTimeSecondsToDate(entry.time));
    setText("lbl_king", tr("national_war_roma_fame_hall_king_session", entry.session));
    // Both halves of the separator hide on the last row, which has nothing after it.
    setShown("img_sep/img_left", notLast);
    setShown("img_sep/img_right", notLast);
    auto* place = find<Widget>("pnl_avator");
    // A layout without this place still shows the texts and goes without a face.
    if (!place) return;
    // The face is created on the first filling and kept; later fillings just refresh it, so faces
    // do not pile up in a reused row.
    if (!face_) {
        face_ = create<UserFace>();
        if (!face_) return;
        face_->setFaceSize(place->contentSize());
        face_->setPosition({0, 0});
        place->addChild(face_, -1);
    }
    face_->refresh(entry.face);
}

void NationalWarRomaFameHallPanel::bind() {
    list_ = child<DynamicVListView>("img_back/pnl_hall/list_hall");
}

void NationalWarRomaFameHallPanel::prepareShow() {
    request(NationalWar::GetHallOfFameRequest{}, [this](const NationalWar::GetHallOfFameRespons& reply) {
        entries_ = reply.hallOfFameList;
        list_->setRows<FameHallPersonPanel>(entries_.size(), [this](FameHallPersonPanel& row, int index) {
            // With 3 entries, index 1 has a successor and index 2 does not.
            row.prepareShow(entries_[static_cast<std::size_t>(index)], index + 1 < static_cast<int>(entries_.size()));
        });
        list_->setEmptyPanelEnabled(true);
        list_->getEmptyPanel()->setContentOnly(tr("national_war_roma_no_hall"));
    });
}
