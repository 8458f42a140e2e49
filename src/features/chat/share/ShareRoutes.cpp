// The ways into sharing that other features take.

#include "features/chat/share/MainChatShareDialog.h"
#include "features/chat/share/MainSendFlowerToFriendDialog.h"
#include "features/chat/share/MainSharePacketDialog.h"
#include "routes/Chat.h"
#include "ui/ViewController.h"

// Like the report and equipment routes, hands the shared dialog the kind of thing, its id and the
// text.
void routes::sharePlace(int tileId, const std::string& text) {
    openDialog<MainChatShareDialog>(ChatShareType::Position, tileId, text);
}

void routes::shareReport(int reportId, const std::string& text) {
    openDialog<MainChatShareDialog>(ChatShareType::Report, reportId, text);
}

// Prepared and shown in two steps, because the dialog must know the point its entrance starts from
// before it is shown. If no dialog could be prepared, nothing happens.
void routes::shareHero(std::int64_t hid, const std::string& text, engine::Vec2 origin) {
    auto* dialog = prepareDialog<MainChatShareDialog>(ChatShareType::Hero, hid, text);
    if (!dialog) return;
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

void routes::shareEquipment(int armorId, const std::string& text) {
    openDialog<MainChatShareDialog>(ChatShareType::Armor, armorId, text);
}

// Starts with the world's channel chosen; the player can still switch to the alliance's in the
// dialog.
void routes::showSharePacket(const MemGood& packet) {
    openDialog<MainSharePacketDialog>(packet, ChatChannelType::World);
}

void routes::showSendFlowers(const MemGood& flowers) {
    openDialog<MainSendFlowerToFriendDialog>(flowers);
}
