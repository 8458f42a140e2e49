/*
 * Keeps the emotion it is given and, once the sheet is loaded, shows that emotion's static frame.
 */
#include "features/chat/EmotionItem.h"

bool EmotionItem::init() {
    if (!ImageView::init()) return false;
    setScale(kScale);
    return true;
}

void EmotionItem::prepareShow(const MemChatEmotionConfig& emotion) {
    emotion_ = emotion;
    ChatEmotionManager::loadSheet();
    loadTexture(ChatEmotionManager::getStaticFrameName(emotion_));
}
