/*
 * Fills the privilege log when its dialog has finished opening. The dialog keeps the server's
 * entries in the order they came and hands one to each row as the list asks for it. A row measures
 * its text, sets its own height from that, and the dialog passes this height on to the list.
 */
#include "features/nationalwar/capital/PrivilegeLogDialog.h"

#include "engine/widgets/Label.h"
#include "protocol/NationalWar.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr int kBounty = 1;
/// Below and above the text, in points.
constexpr float kRowMargin = 45;
// Measured down from the row's upper edge, so the time keeps its place at the top however high the
// text makes the row.
constexpr float kTimeFromTop = 29;

}  // namespace

std::string NationalWarPrivilegeLogItem::textOf(const MemPrivilegeLog& entry) {
    return tr(entry.type == kBounty ? "national_war_roma_right_log_king_bounty" : "national_war_roma_right_log_gift",
              entry.userName);
}

// The row's height follows from the text: for a text 40 high the row becomes 85, the text's centre
// stands at 21 and the time at 56.
void NationalWarPrivilegeLogItem::prepareShow(const MemPrivilegeLog& entry) {
    entry_ = entry;
    setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(entry.time));
    auto* content = find<Label>("lbl_content");
    auto* time = find<Label>("lbl_time");
    if (!content || !time) return;
    // The width is kept before the text changes, and the height is 0 while measuring, so the old
    // text's height has no part in the new one.
    const float width = content->contentSize().width;
    content->setText(textOf(entry));
    content->setContentSize({width, 0});
    const float height = content->textSize().height;
    content->setContentSize({width, height});
    setContentSize({contentSize().width, height + kRowMargin});
    // Our text is anchored at its centre: its lower edge stands 1 above the row's, as tall as it is.
    content->setPositionY(height / 2 + 1);
    time->setPositionY(contentSize().height - kTimeFromTop);
}

NationalWarPrivilegeLogDialog::NationalWarPrivilegeLogDialog()
    : BaseDialog(DialogType::NationalWarPrivilegeLogDialog, "KarthaneUI/nationalwar_ui_roma_event_log_dialog.json",
                 DialogMotion::slide()) {}

void NationalWarPrivilegeLogDialog::bind() {
    list_ = child<DynamicAnimateVListView>("img_back/pnl_rank/list_log");
    closeOn("img_back/panel_header/btn_close");
}

void NationalWarPrivilegeLogDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    request(NationalWar::GetEventLogRequest{}, [this](const NationalWar::GetEventLogRespons& reply) {
        entries_ = reply.eventLogList;
        list_->setRows<NationalWarPrivilegeLogItem>(entries_.size(),
                                                    [this](NationalWarPrivilegeLogItem& row, int index) {
                                                        row.prepareShow(entries_[static_cast<std::size_t>(index)]);
                                                        // Rows differ in height, so the list must hear each
                                                        // one once its text is laid out.
                                                        list_->notifyItemHeightChange(index, row.contentSize().height);
                                                    });
    });
}
