/*
 * Fills one row from the last entry of a partner's talk and turns taps into the callbacks given to
 * prepareShow. The chat store is read in prepareShow alone, so a newer message or unread count
 * shows only when that runs again; the timer redoes just the age, from lastTime_.
 */
#include "features/chat/private/PrivatePanelItem.h"

#include "data/stores/ChatStore.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatRules.h"
#include "features/chat/EmotionTail.h"
#include "handlers/asks/Chat.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

namespace {

constexpr float kEmotionScale = 0.8f;

}  // namespace

void PrivatePanelItem::bind() {
    face_ = child<UserFace>("pnl_user_face/face");
    child("lbl_name");
    child("lbl_message");
    child("lbl_time");
    child("img_new/lbl_new");
    // Shared by the button and a tap on the row itself. The callback is tested first because
    // calling an empty std::function throws.
    const auto open = [this] {
        asks::readTalk(partner_);
        if (open_) open_(partner_);
    };
    onTap("btn_check", open);
    setTouchEnabled(true);
    setTapListener(open);
    onTap("btn_delete", [this] {
        asks::readTalk(partner_);
        if (remove_) remove_(partner_);
    });
    schedule("second", 1, [this](float) { refreshTime(); });
}

void PrivatePanelItem::prepareShow(const std::string& partner, Act open, Act remove) {
    partner_ = partner;
    open_ = std::move(open);
    remove_ = std::move(remove);
    setText("lbl_name", tr("chat_private_user_title", partner));
    const ChatList* talk = chatStore().getPrivateChatListByName(partner);
    const bool any = talk && !talk->empty();
    // 0 marks a talk without messages, for which refreshTime shows no age.
    lastTime_ = any ? talk->back().chatTime : 0;
    face_->refresh(any ? talk->back().face : 0);
    setText("lbl_message", any ? chat::partnerLine(talk->back()) : std::string());
    // The last call's result goes in and is replaced by the new one, so emotion_ has to survive
    // between calls.
    emotion_ = chat::playEmotionAfter(*child<engine::Label>("lbl_message"), any ? talk->back().chatMessage : "",
                                      emotion_, kEmotionScale);
    const std::string badge = chat::badgeText(chatStore().getUnreadNumberByName(partner));
    setShown("img_new", !badge.empty());
    setText("img_new/lbl_new", badge);
    refreshTime();
}

void PrivatePanelItem::refreshTime() {
    setText("lbl_time", lastTime_ == 0 ? std::string() : TimeUtil::getTimeAgoString(serverSeconds() - lastTime_));
}
