/*
 * Lists the player's private talks by partner name and opens one of them over the list. The names
 * are copied from the chat store's map into partners_, whose order gives the row indexes. Arriving
 * messages and the echoes of the player's own go the same way through onMessage, which refreshes a
 * row or adds one. Closing a talk fills the rows again, and removing one rebuilds the whole list.
 */
#include "features/chat/private/MainChatPrivatePanel.h"

#include <algorithm>

#include "app/ChatUtil.h"
#include "app/events/Chat.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatRules.h"
#include "features/chat/private/PrivateChatDialog.h"
#include "features/chat/private/PrivateChatSendDialog.h"
#include "features/chat/private/PrivatePanelItem.h"
#include "handlers/asks/Chat.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

using namespace LogicTriggerEvent;

namespace {

constexpr int kTalkZ = 10;

}  // namespace

void MainChatPrivatePanel::bind() {
    list_ = child<DynamicAnimateVListView>("pnl_list_size/list");
    list_->setRows<PrivatePanelItem>(0, [this](PrivatePanelItem& row, int index) {
        if (index >= static_cast<int>(partners_.size())) return;
        row.prepareShow(
            partners_[static_cast<std::size_t>(index)], [this](const std::string& name) { openTalk(name); },
            [this](const std::string& name) { remove(name); });
    });
    // Has to come before the tap below is set, because it creates the pnl_header node which that
    // path names.
    addHeader();
    onTap("pnl_header/btn_back", [] { openDialog<PrivateChatSendDialog>(std::string()); });
    listen<PrivateChatArrived>([this](const MemChatMessageItem& message) { onMessage(message); });
    listen<PrivateChatEchoed>([this](const MemChatMessageItem& message) { onMessage(message); });
}

void MainChatPrivatePanel::addHeader() {
    auto* header = engine::create<GameWidget>("KarthaneUI/game_main_ui_chat_dlg_personal_new_msg.json");
    if (!header) return;
    header->setName("pnl_header");
    header->setAnchorPoint({0, 0});
    // With its anchor at the lower left corner, the bar stands directly on the upper edge of the
    // list area.
    header->setPosition({0, child("pnl_list_size")->size().height});
    addChild(header);
    // The quill and the words stand side by side in the middle of the bar.
    constexpr float kGap = 20;
    auto* icon = header->find<engine::Widget>("btn_back/img_icon");
    auto* words = header->find<engine::Label>("btn_back/lbl_new");
    // Without the icon or the words the bar still works and keeps the places its layout gives.
    if (!icon || !words) return;
    const auto leftOf = [](const engine::Widget& widget) { return widget.convertToWorldSpace({0, 0}).x; };
    const float middle = header->convertToWorldSpace({header->size().width / 2, 0}).x;
    // Left alignment makes the text begin at the label's left edge, which is the point leftOf
    // measures.
    words->setAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Center);
    // Centres icon, gap and words as one block. With the middle at 300, an icon 40 wide and words
    // 100 wide, the block is 160 wide: the icon starts at 220 and the words at 280, ending at 380.
    const float iconLeft = middle - (icon->size().width + kGap + words->textSize().width) / 2;
    const float wordsLeft = iconLeft + icon->size().width + kGap;
    // The target is in world coordinates but the position is relative to the parent, so the widget
    // is moved by the difference: an icon now at 200 with a target of 220 goes 20 to the right.
    icon->setPositionX(icon->position().x + iconLeft - leftOf(*icon));
    words->setPositionX(words->position().x + wordsLeft - leftOf(*words));
}

void MainChatPrivatePanel::prepareShow() {
    // Comes before the map is read, so that the dropped talks are not listed.
    asks::dropUnconfirmedTalks();
    const auto& talks = chatStore().privateChatMap;
    partners_.clear();
    for (const auto& [partner, talk] : talks) partners_.push_back(partner);
    list_->setItemCount(partners_.size());
}

void MainChatPrivatePanel::onMessage(const MemChatMessageItem& message) {
    if (message.channel != ChatChannelType::Private) return;
    const std::string partner = chat::partnerOf(message, playerStore().user.name);
    const auto listed = std::find(partners_.begin(), partners_.end(), partner);
    // A new partner goes to the end, which leaves the other rows' indexes valid. The map's order
    // returns with the next prepareShow.
    if (listed == partners_.end()) {
        partners_.push_back(partner);
        list_->pushBackItem();
    } else {
        list_->forceRefreshItem(static_cast<int>(listed - partners_.begin()));
    }
}

void MainChatPrivatePanel::openTalk(const std::string& partner) {
    // Closes a talk already open and enables the list again, so the list stays usable if the new
    // talk cannot be created.
    closeTalk();
    conversation_ = engine::create<PrivateChatDialog>(partner);
    if (!conversation_) return;
    conversation_->setOnBack([this] { closeTalk(); });
    addChild(conversation_, kTalkZ);
    conversation_->prepareShow();
    list_->setEnabled(false);
}

void MainChatPrivatePanel::closeTalk() {
    if (!conversation_) return;
    conversation_->removeFromParent();
    conversation_ = nullptr;
    list_->setEnabled(true);
    // The talk may have read messages or added some, so the rows are filled anew.
    list_->refreshItems();
}

void MainChatPrivatePanel::remove(const std::string& partner) {
    ChatUtil::deleteMessagesByName(partner);
    prepareShow();
}
