/*
 * Recognises messages that are emotions and sets the matching animation behind a label's words.
 */
#include "features/chat/EmotionTail.h"

#include "app/ChatEmotionManager.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"

namespace chat {
namespace {

constexpr float kGap = 5;

}  // namespace

bool isEmotionText(const std::string& text) {
    return ChatEmotionManager::getInstance()->isMatchEmotion(text);
}

engine::Sprite* playEmotionAfter(engine::Label& label, const std::string& text, engine::Sprite* shown, float scale) {
    // The old sprite goes even when the new text names no emotion, so a reused label keeps none.
    if (shown) shown->removeFromParent();
    if (!isEmotionText(text)) return nullptr;
    engine::Sprite* emotion = ChatEmotionManager::getInstance()->createEmotionSprite(text);
    if (!emotion) return nullptr;
    emotion->setScale(scale);
    // Anchored at its left middle, so that the scale does not change the gap to the words.
    emotion->setAnchorPoint({0, 0.5f});
    emotion->setPosition({label.textSize().width + kGap, label.contentSize().height / 2});
    label.addChild(emotion);
    return emotion;
}

}  // namespace chat
