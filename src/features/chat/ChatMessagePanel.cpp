#include "features/chat/ChatMessagePanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "app/ChatEmotionManager.h"
#include "app/events/Chat.h"
#include "data/NationalWarUtil.h"
#include "data/PacketGoodsManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatRules.h"
#include "features/chat/MainChatDialog.h"
#include "features/chat/share/MainPacketDetailDialog.h"
#include "protocol/Battle.h"
#include "protocol/Event.h"
#include "routes/Alliance.h"
#include "routes/Chat.h"
#include "routes/CrossBattle.h"
#include "routes/Heroes.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "routes/Troops.h"
#include "ui/CityPlaces.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/json/Convert.h"

using namespace engine;

namespace {

constexpr float kRowWidth = 720;
/// A packet's card sits over the bubble's text, which leaves it this much room.
constexpr int kPacketZ = 3;
constexpr float kPacketHeight = 105;
/// The equipment part of a horse.
constexpr int kHorsePart = 6;
constexpr float kLeastBubble = 136;
constexpr float kLeastRow = 150;
/// A shared thing that may be translated keeps room under its summary for the button.
constexpr float kLeastTranslatableShareBubble = 186;
constexpr float kLeastTranslatableShareRow = 200;
constexpr float kRowMargin = 4;
/// Above and below the content, and the name's and time's lines.
constexpr float kBubblePadding = 30;
constexpr float kInset = 24;
constexpr float kAvatarGap = 20;
/// Our avatar is 96 wide: the player's own stands as far from the right edge as another's from the left.
constexpr float kOwnAvatarX = 600;
constexpr float kOtherAvatarX = 24;
constexpr float kBubbleWidth = 556;
constexpr float kTextWidth = 480;
constexpr float kSharedWidth = 410;
/// The alliance icon stands before the name.
constexpr float kIconRoom = 35;
constexpr float kSpinDegrees = -8;
/// The spinner of a message awaiting its echo turns over the middle of the bubble, above everything in it.
constexpr int kSpinnerZ = 100;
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
constexpr auto kBubblePacketOther = "KarthaneUI/chat_ui/chat_ui_message_back_packet.png";
constexpr auto kBubblePacketOwn = "KarthaneUI/chat_ui/chat_ui_message_back_me_packet.png";
constexpr auto kNoticeBack = "KarthaneUI/chat_ui/chat_ui_message_back_union_event.png";

/// A notice is a band across the row, its text in the middle, and its option button to the right.
constexpr float kNoticeRow = 106;
constexpr Size kNoticeBand{564, 66};
constexpr Vec2 kNoticeBandAt{(kRowWidth - kNoticeBand.width) / 2, 20};
constexpr float kNoticeTextWidth = 400;
constexpr float kNoticeWideTextWidth = 480;
/// Where the notice's text is centred, and its option button, from the band's left.
constexpr float kNoticeTextX = 300 - kNoticeBandAt.x;
constexpr float kNoticeWideTextX = kRowWidth / 2 - kNoticeBandAt.x;
constexpr float kNoticeOptionX = 570 - kNoticeBandAt.x;

/// The requested resources stand in a line under the call's text, a little smaller than their layout.
constexpr float kResourceScale = 0.8f;
constexpr int kResourceZ = 3;
/// Offices of the national war that a writer may hold.
constexpr int kFirstOffice = 1;
constexpr int kLastOffice = 13;

bool isOwn(const MemChatMessageItem& message) {
    return message.userName == playerStore().user.name;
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
    const std::string comment = showsTranslation ? message.translateText : chat::shareComment(message);
    const std::string summary = chat::shareSummary(message);
    return comment.empty() ? summary : summary + "\n\n" + engine::escapeMarkup(comment);
}

bool isChatOnTop() {
    const BaseDialog* top = ViewController::getInstance().getTopDialog();
    return top && top->getDialogType() == DialogType::MainChatDialog;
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
    option_ = child<Button>("img_back/btn_option");
    onTap("img_back/btn_option", [this] { onOption(); });
    unionIcon_ = child("img_back/img_union_icon");
    office_ = child<ImageView>("pnl_user_avatar/img_national_position_icon");
    translateShadow_ = child("img_back/img_trans_shadow");
    resources_ = create<Widget>();
    resources_->setAnchorPoint({0, 0});
    bubble_->addChild(resources_, kResourceZ);
    spinner_ = child("img_back/img_loading");
    spinner_->setZOrder(kSpinnerZ);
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

void ChatMessagePanel::watchSharedBattle(int sharerUid, int battleId) {
    auto* chat = dynamic_cast<MainChatDialog*>(ViewController::getInstance().getDialog(DialogType::MainChatDialog));
    if (!chat) return sendRequest(VTProtocol::Battle::EnterBattleByObserverRequest{.battleId = battleId});
    chat->setLastBattleId(sharerUid, battleId);
    chat->watchLastBattle();
}

void ChatMessagePanel::showWriter(bool shown) {
    for (Widget* part : {avatar_, static_cast<Widget*>(name_), static_cast<Widget*>(time_)}) part->setEnabled(shown);
}

float ChatMessagePanel::prepareShow(const ChatEntry& entry) {
    entry_ = &entry;
    const MemChatMessageItem& message = entry.message;
    const bool own = isOwn(message);
    const bool system = message.shareType == chat::kSystemShare;
    refreshSpinner();
    resources_->removeAllChildren();
    if (packet_) packet_->setEnabled(false);
    if (emotion_) emotion_->removeFromParent();
    emotion_ = nullptr;
    const std::string option = chat::optionTitle(message, own);
    option_->setEnabled(!option.empty());
    option_->setTitleText(option);
    if (chat::isNotice(message.shareType)) return showNotice(message);

    showWriter(true);
    name_->setText(system ? message.userName : chat::senderName(message));
    name_->setColor(chat::isFriendly(message, playerStore().user) ? kFriendlyName : kOtherName);
    refreshTime();
    if (system) {
        face_->setVisible(false);
        setImage("pnl_user_avatar/img_avatar_back", kSystemAvatar);
    } else {
        face_->setVisible(true);
        face_->refresh(message.face);
        setImage("pnl_user_avatar/img_avatar_back", message.vipLevel >= 1 ? kAvatarBackVip : kAvatarBack);
    }
    const bool office = !system && message.officepos >= kFirstOffice && message.officepos <= kLastOffice;
    office_->setEnabled(office);
    if (office) office_->loadTexture(nationalWar::officerSmallIcon(message.officepos));
    unionIcon_->setEnabled(!system && message.unionId > 0);
    unionIcon_->setColor(chat::isFriendly(message, playerStore().user) ? kFriendlyName : kOtherName);

    const bool translatable = isTranslatable(message);
    translate_->setEnabled(translatable);
    translateShadow_->setEnabled(translatable);
    translate_->loadTextureNormal(entry.translated ? kTranslateCancel : kTranslate);
    setShown("img_back/btn_translate/img_load", entry.translating);

    const float width = isText(message) ? (own ? kTextWidth + kInset : kTextWidth) : kSharedWidth;
    content_->setSize({width, 0});
    content_->setAnchorPoint({0, 1});
    content_->setAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    const bool packet = message.shareType == ChatShareType::RedPacket;
    bubble_->loadTexture(packet ? (own ? kBubblePacketOwn : kBubblePacketOther) : (own ? kBubbleOwn : kBubbleOther));
    return layOut(own, showContent(entry) + showRequestedResources(message), translatable && !isText(message));
}

float ChatMessagePanel::layOut(bool own, float contentHeight, bool translatableShare) {
    const float nameHeight = name_->textSize().height;
    const float leastBubble = translatableShare ? kLeastTranslatableShareBubble : kLeastBubble;
    const float leastRow = translatableShare ? kLeastTranslatableShareRow : kLeastRow;
    const float height = std::max(leastBubble, contentHeight + nameHeight + time_->textSize().height + kBubblePadding);
    const float rowHeight = std::max(leastRow, height + kRowMargin);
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
    content_->setPosition({kInset, top - nameHeight - kInset / 3});
    // The requested resources fill the room that the bubble keeps for them under the text.
    resources_->setPosition({kInset, kBubblePadding / 2});
    if (emotion_) emotion_->setPosition({0, content_->contentSize().height});
    // The card hangs from where the text would begin.
    if (packet_) packet_->setPosition(content_->position() - Vec2{0, packet_->size().height});
    translate_->setPosition(
        {kBubbleWidth - translate_->size().width / 2 - kInset / 2, translate_->size().height / 2 + kInset / 3});
    translateShadow_->setPosition(translate_->position());
    spinner_->setPosition({kBubbleWidth / 2, height / 2});
    option_->setPosition({kBubbleWidth - kInset / 2 - option_->size().width / 2, height / 2});
    return rowHeight;
}

float ChatMessagePanel::showContent(const ChatEntry& entry) {
    if (entry.message.shareType == ChatShareType::RedPacket) return showPacket(entry);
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

void ChatMessagePanel::onOption() {
    if (!entry_) return;
    const MemChatMessageItem& message = entry_->message;
    switch (message.shareType) {
        case ChatShareType::Report:
            // A report of the cross-server battle is read only, and tells nothing of where it was fought.
            if (message.channel == ChatChannelType::CrossServer) {
                return routes::showSharedCrossBattleReport(message.report);
            }
            return routes::showSharedReport(message.report, false);
        case ChatShareType::Hero:
            return routes::showHeroRankInfo(message.hero.hid, option_->convertToWorldSpace(option_->size().center()));
        case ChatShareType::UnionIntro: return routes::showUnionCard(message.unionIntro.id);
        case ChatShareType::Position:
            if (message.channel == ChatChannelType::CrossServer) return routes::showCrossBattleMap(message.data);
            return cityPlaces::jumpToTile(message.data);
        case ChatShareType::UnionRequest: {
            const MemChatUnionRequestItem& help = message.unionRequest;
            const bool troops = help.helpType != ReinforcementNeed::Resources;
            return routes::startTroop(cityStore().getCurrentCityId(),
                                      troops ? StartTroopOrder::Dispatch : StartTroopOrder::Transport, help.cityId);
        }
        case ChatShareType::Armor:
        case ChatShareType::UnionArmor:
            return message.armor.part == kHorsePart ? routes::showHorseDetail(message.armor)
                                                    : routes::showEquipmentDetail(message.armor);
        case ChatShareType::RedPacket: return openPacket();
        case ChatShareType::Battle: return watchSharedBattle(message.uid, message.battleShare.battleId);
        // A national war's battle comes without its sharer, so it has no report to fall back on.
        case ChatShareType::NationalWarBattle: return watchSharedBattle(0, message.nationalWarBattle.battleId);
        default: return;
    }
}

void ChatMessagePanel::openPacket() {
    const std::string chatId = entry_->message.id;
    if (chatId.empty()) return;
    if (PacketGoodsManager::getInstance().isReceived(chatId)) {
        openDialog<MainPacketDetailDialog>(chatId);
        return;
    }
    // A packet that the player had his part of, or that is gone, shows who opened it instead.
    const auto showWhoOpened = [](const VTProtocol::ErrorResponse& error) {
        const Json::Value& id = json::member(error.getData(), "chatId");
        if (!id.isString()) return;
        PacketGoodsManager::getInstance().addReceivedChatId(id.asString());
        if (isChatOnTop()) openDialog<MainPacketDetailDialog>(id.asString());
    };
    request(
        VTProtocol::Event::ReceivePacketRequest{.chatId = chatId, .channel = static_cast<int>(entry_->message.channel)},
        [](const VTProtocol::Event::ReceivePacketRespons& reply) {
            PacketGoodsManager::getInstance().addReceivedChatId(reply.chatId);
            if (reply.count < 1) {
                if (isChatOnTop()) openDialog<MainPacketDetailDialog>(reply.chatId);
                return;
            }
            showToast(ToastType::Success, fmt::format("{} {}x{}", tr("toast_message_sign_reward_success"),
                                                      chat::packetGoodsName(reply.packetType),
                                                      StringUtil::formatIntWithComma(reply.count)));
        },
        {.onError = showWhoOpened});
}

float ChatMessagePanel::showPacket(const ChatEntry& entry) {
    const MemChatMessageItem& message = entry.message;
    if (!packet_) {
        packet_ = GameWidget::require<ChatPacketContentPanel>();
        bubble_->addChild(packet_, kPacketZ);
    }
    packet_->setEnabled(true);
    packet_->prepareShow(chat::shareComment(message), message.id, message.packetGood);
    if (entry.translated && !message.translateText.empty()) packet_->showTranslation(message.translateText);
    content_->setText("");
    return kPacketHeight;
}

float ChatMessagePanel::showNotice(const MemChatMessageItem& message) {
    showWriter(false);
    for (Widget* part : {static_cast<Widget*>(translate_), translateShadow_, unionIcon_}) part->setEnabled(false);
    bubble_->loadTexture(kNoticeBack);
    bubble_->setSize(kNoticeBand);
    bubble_->setPosition(kNoticeBandAt);
    const bool wide = message.shareType == ChatShareType::Text;
    const float middle = kNoticeBand.height / 2;
    content_->setSize({wide ? kNoticeWideTextWidth : kNoticeTextWidth, 0});
    content_->setText(chat::noticeText(message));
    content_->setAnchorPoint({0.5f, 0.5f});
    content_->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Center);
    content_->setPosition({wide ? kNoticeWideTextX : kNoticeTextX, middle});
    option_->setPosition({kNoticeOptionX, middle});
    spinner_->setPosition({kNoticeBand.width / 2, middle});
    setSize({kRowWidth, kNoticeRow});
    return kNoticeRow;
}

float ChatMessagePanel::showRequestedResources(const MemChatMessageItem& message) {
    if (message.shareType != ChatShareType::UnionRequest ||
        message.unionRequest.helpType != ReinforcementNeed::Resources) {
        return 0;
    }
    float x = 0;
    float height = 0;
    for (const chat::RequestedResource& each : chat::requestedResources(message.unionRequest.resNeed)) {
        auto* item = GameWidget::require<ChatUnionRequestResourceItem>();
        if (!item) break;
        item->prepareShow(each.type, each.amount);
        item->setScale(kResourceScale);
        item->setAnchorPoint({0, 0});
        item->setPosition({x, 0});
        resources_->addChild(item);
        x += item->size().width * kResourceScale;
        height = item->size().height * kResourceScale;
    }
    return height;
}

void ChatPacketContentPanel::bind() {
    onTap("img_icon", [this] {
        if (!chatId_.empty()) openDialog<MainPacketDetailDialog>(chatId_);
    });
    listen<LogicTriggerEvent::TranslationChanged>([this](const ChatTranslateItem& item) {
        // A failed translation leaves the words as they were.
        if (item.retCode == 0 && item.id == chatId_) showTranslation(item.text);
    });
    listen<LogicTriggerEvent::TranslationHidden>([this](const ChatTranslateItem& item) {
        if (item.id == chatId_) showKeptText();
    });
}

void ChatPacketContentPanel::prepareShow(const std::string& text, const std::string& chatId, const MemGood& goods) {
    text_ = text;
    chatId_ = chatId;
    goodsName_ = goods.name;
    showKeptText();
    setImage("img_icon", fmt::format("KarthaneUI/chat_ui/chat_ui_packet_icon_{}.png", goods.gid));
}

void ChatPacketContentPanel::showTranslation(const std::string& translation) {
    if (!text_.empty()) setText("lbl_content", translation);
}

void ChatPacketContentPanel::showKeptText() {
    setText("lbl_content", text_.empty() ? goodsName_ : text_);
}

void ChatUnionRequestResourceItem::prepareShow(ResourceType type, int amount) {
    setImage("img_icon", ResourceUtil::getResourceIcon(type));
    setText("lbl_count", StringUtil::formatIntWithComma(amount));
}

void ChatMessagePanel::refreshTime() {
    if (!entry_) return;
    time_->setText(TimeUtil::getTimeAgoString(serverSeconds() - entry_->message.chatTime));
}

void ChatMessagePanel::refreshSpinner() {
    spinner_->setVisible(entry_ && !entry_->message.sendSuccess);
}
