#include "features/chat/ChatMessagePanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/ChatEmotionManager.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatRules.h"
#include "routes/CrossBattle.h"
#include "routes/Player.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kRowWidth = 720;
constexpr float kLeastBubble = 136;
constexpr float kLeastRow = 150;
constexpr float kRowMargin = 4;
/// Above and below the content, and the name's and time's lines.
constexpr float kBubblePadding = 30;
constexpr float kInset = 24;
constexpr float kAvatarGap = 20;
constexpr float kOwnAvatarX = 600;
constexpr float kOtherAvatarX = 24;
constexpr float kBubbleWidth = 556;
constexpr float kTextWidth = 480;
constexpr float kSharedWidth = 410;
/// The alliance icon stands before the name.
constexpr float kIconRoom = 35;
constexpr float kSpinDegrees = -8;
constexpr float kSpinnerInset = 36;
constexpr float kSpinSeconds = 0.02f;

constexpr Color3 kFriendlyName{68, 100, 153};
constexpr Color3 kOtherName{120, 76, 60};

constexpr auto kBubbleOther = "KarthaneUI/chat_ui/chat_ui_message_back.png";
constexpr auto kBubbleOwn = "KarthaneUI/chat_ui/chat_ui_message_back_me.png";
constexpr auto kAvatarBack = "KarthaneUI/chat_ui/chat_ui_avatar_back.png";
constexpr auto kAvatarBackVip = "KarthaneUI/chat_ui/chat_ui_avatar_back_vip.png";
constexpr auto kSystemAvatar = "KarthaneUI/chat_ui/chat_ui_system_avatar.png";
constexpr auto kTranslate = "KarthaneUI/chat_ui/chat_ui_translate.png";
constexpr auto kTranslateCancel = "KarthaneUI/chat_ui/chat_ui_translate_cancel.png";

bool isOwn(const MemChatMessageItem& message) {
    return message.userName == data().user.name;
}

/// An emotion plays at this scale in its bubble.
constexpr float kEmotionScale = 1.7f;
constexpr auto kEmotionName = "img_emotion";

bool isEmotion(const MemChatMessageItem& message) {
    return message.shareType == ChatShareType::None &&
           ChatEmotionManager::getInstance()->isMatchEmotion(message.chatMessage);
}

bool isText(const MemChatMessageItem& message) {
    return message.shareType == ChatShareType::None || message.shareType == chat::kSystemShare;
}

/// What the bubble says: the text as text, escaped, or the summary of what is shared and its comment.
std::string contentOf(const ChatEntry& entry) {
    const MemChatMessageItem& message = entry.message;
    const bool showsTranslation = entry.translated && !message.translateText.empty();
    if (isText(message)) {
        return engine::escapeMarkup(showsTranslation ? message.translateText : message.chatMessage);
    }
    const std::string comment = showsTranslation ? message.translateText : message.inviteContent;
    const std::string summary = chat::shareSummary(message);
    return comment.empty() ? summary : summary + "\n\n" + engine::escapeMarkup(comment);
}

bool isTranslatable(const MemChatMessageItem& message) {
    if (isOwn(message) || message.shareType == chat::kSystemShare || isEmotion(message)) return false;
    return message.shareType == ChatShareType::None ? !message.chatMessage.empty() : !message.inviteContent.empty();
}

}  // namespace

void ChatMessagePanel::bind() {
    avatar_ = child("pnl_user_avatar");
    face_ = child<UserFace>("pnl_user_avatar/face");
    bubble_ = child<ImageView>("img_back");
    // The code places the bubble's parts from its lower left corner.
    bubble_->setAnchorPoint({0, 0});
    name_ = child<Label>("img_back/lbl_name");
    time_ = child<Label>("img_back/lbl_time");
    content_ = child<Label>("img_back/lbl_content");
    content_->setMarkupEnabled(true);
    translate_ = child<Button>("img_back/btn_translate");
    unionIcon_ = child("img_back/img_union_icon");
    spinner_ = child("img_back/img_loading");
    spinner_->runAction(repeatForever(rotateBy(kSpinSeconds, kSpinDegrees)));
    child("pnl_user_avatar/img_avatar_back");
    onTap("img_back/btn_translate", [this] {
        if (onTranslate_) onTranslate_();
    });
    face_->setTouchEnabled(true);
    face_->setTapListener([this] {
        if (!entry_ || entry_->message.shareType == chat::kSystemShare) return;
        const MemChatMessageItem& message = entry_->message;
        if (message.channel != ChatChannelType::CrossServer) return routes::showPlayerCard(message.userName);
        // A player of the cross-server battle is known by his uid and his server's number within its thousand.
        constexpr std::int64_t kServersInId = 1000;
        const std::int64_t crossUid = message.uid * kServersInId + message.serverId % kServersInId;
        if (crossUid > 0 && crossUid <= std::numeric_limits<int>::max()) {
            routes::showCrossUserInfo(static_cast<int>(crossUid));
        }
    });
    // A place of the cross-server map shared in its channel opens the map there.
    content_->setTouchEnabled(true);
    content_->setTapListener([this] {
        if (!entry_) return;
        const MemChatMessageItem& message = entry_->message;
        if (message.shareType == ChatShareType::Position && message.channel == ChatChannelType::CrossServer) {
            routes::showCrossBattleMap(message.data);
        }
    });
    schedule("second", 1, [this](float) {
        refreshTime();
        refreshSpinner();
    });
}

float ChatMessagePanel::prepareShow(const ChatEntry& entry) {
    entry_ = &entry;
    const MemChatMessageItem& message = entry.message;
    const bool own = isOwn(message);
    const bool system = message.shareType == chat::kSystemShare;

    name_->setText(system ? message.userName : chat::senderName(message));
    name_->setColor(chat::isFriendly(message, data().user) ? kFriendlyName : kOtherName);
    refreshTime();
    if (system) {
        face_->setVisible(false);
        setImage("pnl_user_avatar/img_avatar_back", kSystemAvatar);
    } else {
        face_->setVisible(true);
        face_->refresh(message.face);
        setImage("pnl_user_avatar/img_avatar_back", message.vipLevel >= 1 ? kAvatarBackVip : kAvatarBack);
    }
    unionIcon_->setEnabled(!system && message.unionId > 0);
    unionIcon_->setColor(chat::isFriendly(message, data().user) ? kFriendlyName : kOtherName);

    const bool translatable = isTranslatable(message);
    translate_->setEnabled(translatable);
    translate_->loadTextureNormal(entry.translated ? kTranslateCancel : kTranslate);
    setShown("img_back/btn_translate/img_load", entry.translating);

    const float width = isText(message) ? (own ? kTextWidth + kInset : kTextWidth) : kSharedWidth;
    content_->setSize({width, 0});
    bubble_->loadTexture(own ? kBubbleOwn : kBubbleOther);
    refreshSpinner();
    return layOut(own, showContent(entry));
}

float ChatMessagePanel::layOut(bool own, float contentHeight) {
    const float nameHeight = name_->textSize().height;
    const float height = std::max(kLeastBubble, contentHeight + nameHeight + time_->textSize().height + kBubblePadding);
    const float rowHeight = std::max(kLeastRow, height + kRowMargin);
    setSize({kRowWidth, rowHeight});

    const float avatarX = own ? kOwnAvatarX : kOtherAvatarX;
    avatar_->setPosition({avatarX, rowHeight - avatar_->size().height - kRowMargin});
    const float bubbleX = own ? avatarX - kAvatarGap - kBubbleWidth : avatarX + avatar_->size().width + kAvatarGap;
    bubble_->setSize({kBubbleWidth, height});
    bubble_->setPosition({bubbleX, rowHeight - kRowMargin - height});

    const float top = height - kInset / 2;
    const float nameX = kInset + (unionIcon_->isEnabled() ? kIconRoom : 0);
    unionIcon_->setPosition({kInset + kIconRoom / 2, top - nameHeight / 2});
    name_->setAnchorPoint({0, 1});
    name_->setPosition({nameX, top});
    time_->setAnchorPoint({1, 1});
    time_->setPosition({kBubbleWidth - kInset, top});
    content_->setAnchorPoint({0, 1});
    content_->setPosition({kInset, top - nameHeight - kInset / 3});
    if (emotion_) emotion_->setPosition({0, content_->contentSize().height});
    translate_->setPosition(
        {kBubbleWidth - translate_->size().width / 2 - kInset / 2, translate_->size().height / 2 + kInset / 3});
    spinner_->setPosition({kBubbleWidth - kSpinnerInset, kSpinnerInset});
    return rowHeight;
}

float ChatMessagePanel::showContent(const ChatEntry& entry) {
    if (emotion_) emotion_->removeFromParent();
    emotion_ = nullptr;
    if (isEmotion(entry.message))
        emotion_ = ChatEmotionManager::getInstance()->createEmotionSprite(entry.message.chatMessage);
    if (!emotion_) {
        content_->setText(contentOf(entry));
        return content_->textSize().height;
    }
    content_->setText("");
    emotion_->setName(kEmotionName);
    emotion_->setScale(kEmotionScale);
    emotion_->setAnchorPoint({0, 1});
    content_->addChild(emotion_);
    return emotion_->contentSize().height * kEmotionScale;
}

void ChatMessagePanel::refreshTime() {
    if (!entry_) return;
    time_->setText(TimeUtil::getTimeAgoString(serverSeconds() - entry_->message.chatTime));
}

void ChatMessagePanel::refreshSpinner() {
    spinner_->setVisible(entry_ && !entry_->message.sendSuccess);
}
