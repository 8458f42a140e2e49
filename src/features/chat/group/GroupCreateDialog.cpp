/*
 * Asks the server for a new room and announces it to the rest of the game. The dialog touches no
 * room list itself: it fires GroupChatRoomAdded, which the group tab answers by listing the room,
 * and then closes.
 */
#include "features/chat/group/GroupCreateDialog.h"

#include "app/events/Chat.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/GroupChat.h"
#include "routes/Toast.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace VTProtocol::GroupChat;

namespace {

constexpr int kLongestName = 50;
constexpr int kShortestName = 3;
constexpr auto kInvite = "img_back/chk_free_invite";
constexpr auto kJoin = "img_back/chk_free_jion";

}  // namespace

GroupCreateDialog::GroupCreateDialog()
    : BaseDialog(DialogType::GroupCreateDialog, "KarthaneUI/game_main_ui_chat_group_create_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void GroupCreateDialog::bind() {
    closeOn("img_back/img_title_back/btn_back");
    onTap("img_back/btn_send", [this] { create(); });
    name_ = child<EditText>("img_back/img_name_back/pnl_name/edit");
    name_->setMaxLength(kLongestName);
    for (const char* box : {kInvite, kJoin}) child<engine::CheckBox>(box)->setSelected(true);
}

void GroupCreateDialog::create() {
    const std::string name = name_->getStringValue();
    // Characters are counted, not bytes, so a name of two accented letters is refused although it
    // takes four bytes. The dialog stays open for another try.
    if (StringUtil::countUTF8(name) < kShortestName) {
        return showToast(ToastType::Fail, tr("chat_ui_group_error_msg_3_letter"));
    }
    // The request carries the two settings as numbers, 1 for ticked and 0 for not.
    const auto ticked = [this](const char* box) { return child<engine::CheckBox>(box)->isSelected() ? 1 : 0; };
    request(CreateRoomRequest{.roomName = name, .freeInvite = ticked(kInvite), .freeJoin = ticked(kJoin)},
            [this](const CreateRoomRespons& reply) {
                MemGroupChatRoomInfo room = reply.room;
                // The maker is the sole member of a fresh room, so the count is set here whatever
                // the reply holds.
                room.memberCount = 1;
                trigger<LogicTriggerEvent::GroupChatRoomAdded>(room);
                hideDialog();
            });
}
