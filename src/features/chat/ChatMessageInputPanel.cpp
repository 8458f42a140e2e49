#include "features/chat/ChatMessageInputPanel.h"

#include <fmt/format.h>

#include "app/ChatUtil.h"
#include "data/stores/PlayerStore.h"
#include "features/chat/ChatEmotionPanel.h"
#include "features/chat/ChatRules.h"
#include "routes/Toast.h"
#include "ui/widgets/input/ChatEditText.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr auto kInputArea = "img_back/pnl_input_size";
constexpr auto kTextBack = "img_back/pnl_input_size/img_text_back";
constexpr auto kCount = "img_back/btn_send/lbl_count";
/// Around the text area.
constexpr float kFrame = 45;
/// A text that ends in a line break is a line taller than it shows.
constexpr float kLineHeight = 28;
/// The count shows once the text is this high.
constexpr float kCountFrom = 100;
constexpr int kPickerZ = 10;
constexpr auto kPickerIcon = "img_back/btn_choose_emoji/img_icon";
constexpr auto kUnionPickerIcon = "KarthaneUI/chat_ui/chat_ui_emotion_union_icon.png";
constexpr auto kPlainPickerIcon = "KarthaneUI/chat_ui/chat_ui_emotion_btn.png";

}  // namespace

void ChatMessageInputPanel::bind() {
    edit_ = child<ChatEditText>("img_back/pnl_input_size/edit");
    edit_->setMaxLength(chat::kLongestText);
    edit_->addTextChangedEvent([this](EditTextEventType) { onTextChanged(); });
    edit_->setTypedHeightListener([this](float height) { manageHeight(height); });
    least_ = child(kInputArea)->size().height;
    back_ = child("img_back");
    textBack_ = child(kTextBack);
    top_ = child("img_back/img_top");
    child(kCount);
    setShown(kCount, false);
    onTap("img_back/btn_send", [this] { send(); });
    child(kPickerIcon);
    onTap("img_back/btn_choose_emoji", [this] { togglePicker(); });
}

void ChatMessageInputPanel::prepareShow(ChatChannelType channel, int roomId, const std::string& partner) {
    channel_ = channel;
    roomId_ = roomId;
    partner_ = partner;
    edit_->setText(ChatUtil::getChatDraft(playerStore().user.uid, channel_, roomId_, partner_));
    if (!picker_) {
        picker_ = require<ChatEmotionPanel>();
        picker_->setSendEmotion([this](const std::string& name) { sendEmotion(name); });
        picker_->prepareShow(channel);
        picker_->setPosition({0, back_->size().height});
        addChild(picker_, kPickerZ);
    }
    const bool offersPackets = channel == ChatChannelType::World || channel == ChatChannelType::Union;
    setImage(kPickerIcon, offersPackets ? kUnionPickerIcon : kPlainPickerIcon);
}

void ChatMessageInputPanel::togglePicker() {
    if (!picker_) return;
    if (picker_->isShowing()) return picker_->hide();
    picker_->setPosition({0, back_->size().height});
    picker_->show();
}

const std::string& ChatMessageInputPanel::text() const {
    return edit_->getStringValue();
}

bool ChatMessageInputPanel::takeTurn() {
    const int now = static_cast<int>(serverSeconds());
    if (!chat::maySendAt(lastSend_, now)) return false;
    lastSend_ = now;
    return true;
}

void ChatMessageInputPanel::send() {
    if (banned_) return showToast(ToastType::Fail, tr("chat_ui_forbidden_msg"));
    const std::string typed = text();
    if (!send_ || typed.empty() || !takeTurn()) return;
    send_(typed);
    edit_->setText("");
    ChatUtil::setChatDraft(playerStore().user.uid, channel_, roomId_, partner_, "");
}

void ChatMessageInputPanel::sendEmotion(const std::string& name) {
    if (send_ && takeTurn()) send_(fmt::format("[{}]", name));
}

void ChatMessageInputPanel::onTextChanged() {
    const std::string& typed = text();
    const float extra = !typed.empty() && typed.back() == '\n' ? kLineHeight : 0;
    const float height = extra + edit_->size().height;
    manageHeight(height);
    setText(kCount, fmt::format("{}/{}", StringUtil::countUTF8(typed), chat::kLongestText));
    setShown(kCount, height > kCountFrom);
}

void ChatMessageInputPanel::manageHeight(float height) {
    const float text = chat::inputHeight(height, least_);
    back_->setSize({back_->size().width, text + kFrame});
    textBack_->setSize({textBack_->size().width, text});
    top_->setPosition({top_->position().x, back_->size().height});
}

void ChatMessageInputPanel::onExit() {
    if (edit_) ChatUtil::setChatDraft(playerStore().user.uid, channel_, roomId_, partner_, text());
    GameWidget::onExit();
}
