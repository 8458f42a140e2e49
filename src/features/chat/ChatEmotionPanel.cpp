/*
 * Offers the extras beside the chat input: emotions, packets to share and a request for
 * reinforcements, on three pages of which at most one is enabled. prepareShow fixes the channel
 * and builds the emotion tiles; each show then refreshes the packets and picks the opening page
 * from that channel, so prepareShow has to come first. A tap on an emotion hands its name to the
 * sendEmotion_ callback, while packets and requests open their own dialogs. Choosing any of these
 * closes the panel first.
 */
#include "features/chat/ChatEmotionPanel.h"

#include <fmt/format.h>

#include "app/ChatEmotionManager.h"
#include "app/audio/AudioManager.h"
#include "data/PacketGoodsManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "features/chat/ChatRules.h"
#include "features/chat/EmotionItem.h"
#include "features/chat/EmotionPickerRules.h"
#include "features/chat/reinforce/RequestReinforceDialog.h"
#include "features/chat/share/MainSharePacketDialog.h"
#include "routes/Toast.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kScreenWidth = 720;
/// The emotions' frames are drawn larger than a column of the picker.
constexpr float kTileScale = 1.1f;
constexpr float kPageMargin = 10;
constexpr float kWorldOptions = 160;
constexpr float kUnionOptions = 240;
constexpr auto kRequirement = "pnl_option/btn_requirement";
constexpr auto kPacketButton = "pnl_option/btn_packet";
constexpr int kDimmed = 128;
constexpr int kBright = 255;

// A button that is not allowed stays on the page at half opacity, 128 of 255, and takes no taps.
void allow(Widget* button, bool allowed) {
    button->setTouchEnabled(allowed);
    button->setOpacity(allowed ? kBright : kDimmed);
}

}  // namespace

void ChatSharePacketItem::bind() {
    child<ImageView>("img_icon");
    child("img_count_back/lbl_count");
    setTouchEnabled(true);
}

void ChatSharePacketItem::prepareShow(const MemGood& packet) {
    packet_ = packet;
    auto* icon = child<ImageView>("img_icon");
    icon->loadTexture(fmt::format("KarthaneUI/chat_ui/chat_ui_packet_icon_{}.png", packet.gid));
    if (packet.count < 1) {
        GraphicsUtil::grayScale(*icon);
    } else {
        // Tiles are reused between refreshes, so one greyed at a count of 0 must get its normal
        // shader back once the packet is in stock again.
        GraphicsUtil::setDefaultShader(*icon);
    }
    setText("img_count_back/lbl_count", StringUtil::formatIntWithComma(packet.count));
}

void ChatEmotionPanel::bind() {
    emotionPage_ = child("pnl_back");
    emotions_ = child<ScrollView>("pnl_back/scr_back");
    packetPage_ = child("pnl_packet_back");
    packetScroll_ = child<ScrollView>("pnl_packet_back/scr_back");
    optionPage_ = child("pnl_option");
    onTap(kRequirement, [this] {
        hide();
        openDialog<RequestReinforceDialog>();
    });
    onTap("pnl_option/btn_emotion", [this] { showEmojiOnly(); });
    onTap(kPacketButton, [this] { showPacketOnly(); });
    setTouchEnabled(true);
    setTapListener([this] { hide(); });
    // Relies on the three page pointers set above. With no page chosen all of them are disabled,
    // so the panel starts closed.
    showPage(nullptr);
    setEnabled(false);
}

void ChatEmotionPanel::prepareShow(ChatChannelType channel) {
    channel_ = channel;
    // Clearing the old tiles lets the panel be prepared again, for another channel say, without
    // doubling the emotions.
    emotions_->removeAllChildren();
    const std::vector<MemChatEmotionConfig> list = ChatEmotionManager::getInstance()->getEmotionList();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        auto* tile = engine::create<EmotionItem>();
        // A tile that can't be created leaves its place empty; the others keep their positions,
        // which depend on the index and the full count.
        if (!tile) continue;
        tile->prepareShow(list[static_cast<std::size_t>(i)]);
        tile->setScale(kTileScale);
        tile->setPosition(picker::emotionAt(i, count));
        tile->setTouchEnabled(true);
        tile->setTapListener([this, name = tile->getConfig().name] {
            hide();
            if (sendEmotion_) sendEmotion_(name);
        });
        emotions_->addChild(tile);
    }
    const float width = picker::emotionWidth(count);
    emotions_->setSize({width, picker::kEmotionHeight});
    emotions_->setInnerSize({width, picker::kEmotionHeight});
    emotions_->setPosition({kPageMargin, kPageMargin});
    // The page is a margin wider than the scroll area on each side and ends at the right edge of
    // the 720-wide layout: a width of 500 gives a page of 520 at x = 200.
    emotionPage_->setSize({width + 2 * kPageMargin, picker::kEmotionHeight + 2 * kPageMargin});
    emotionPage_->setPositionX(kScreenWidth - emotionPage_->size().width);
}

void ChatEmotionPanel::show() {
    setEnabled(true);
    setVisible(true);
    // Counts may have changed since the panel was last open, so the packets are read again at each
    // show.
    refreshPacketPanel();
    const bool inAlliance = chat::hasAlliance();
    const bool union_ = channel_ == ChatChannelType::Union;
    allow(child(kRequirement), inAlliance);
    // Without an alliance, packets can still be shared in the world's channel but not in the
    // alliance's, while requesting reinforcements needs an alliance in either.
    allow(child(kPacketButton), inAlliance || !union_);
    // Channels other than the world's and the alliance's get no option page and open straight on
    // the emotions.
    if (channel_ != ChatChannelType::World && !union_) {
        showEmojiOnly();
    } else {
        showOptionOnly();
        // Scale 0 makes the request button vanish in the world's channel, where the page is also
        // lower, 160 instead of 240.
        child(kRequirement)->setScale(union_ ? 1 : 0);
        optionPage_->setHeight(union_ ? kUnionOptions : kWorldOptions);
    }
    showing_ = true;
}

void ChatEmotionPanel::hide() {
    showPage(nullptr);
    setEnabled(false);
    showing_ = false;
}

void ChatEmotionPanel::showEmojiOnly() {
    showPage(emotionPage_);
}

void ChatEmotionPanel::showPacketOnly() {
    showPage(packetPage_);
}

void ChatEmotionPanel::showOptionOnly() {
    showPage(optionPage_);
}

// Null matches none of the pages and so disables all three, which is how hide and bind use it.
void ChatEmotionPanel::showPage(Widget* page) {
    for (Widget* each : {emotionPage_, packetPage_, optionPage_}) each->setEnabled(each == page);
}

// Matches the tiles to the goods by position: existing tiles are refilled, missing ones appended
// and surplus ones dropped. packets_ keeps the order of the goods.
void ChatEmotionPanel::refreshPacketPanel() {
    const std::vector<MemGood>& goods = PacketGoodsManager::getInstance().getGoods();
    const int count = static_cast<int>(goods.size());
    // Every row stays within the container, so that the lower ones scroll into view.
    const float inner = picker::packetInnerHeight(count, packetScroll_->size().height);
    packetScroll_->setInnerSize({packetScroll_->size().width, inner});
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= packets_.size()) {
            auto* tile = engine::create<ChatSharePacketItem>();
            // Stopping here keeps packets_ free of gaps, so that indexing by position stays valid
            // for the tiles already made.
            if (!tile) return;
            tile->setAnchorPoint({0, 0});
            packetScroll_->addChild(tile);
            packets_.push_back(tile);
        }
        ChatSharePacketItem* tile = packets_[at];
        tile->prepareShow(goods[at]);
        // The tile is asked for its packet at the moment of the tap, so the listener follows
        // whatever the last refresh put there.
        tile->setTapListener([this, tile] { pickPacket(tile->getGoodInfo()); });
        tile->setPosition(picker::packetAt(i, inner));
    }
    // Going from five goods to three removes the last two tiles, both from the scroll view and
    // from packets_.
    while (packets_.size() > goods.size()) {
        packets_.back()->removeFromParent();
        packets_.pop_back();
    }
}

void ChatEmotionPanel::pickPacket(const MemGood& packet) {
    playEffect("music/click_button.ogg");
    // A greyed packet still takes taps; it only brings up the toast, and the panel stays open for
    // another choice.
    if (packet.count <= 0) return showToast(ToastType::Fail, tr("chat_ui_share_packet_no_more"));
    hide();
    openDialog<MainSharePacketDialog>(packet, channel_);
}
