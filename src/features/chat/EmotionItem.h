#pragma once

#include "app/ChatEmotionManager.h"
#include "engine/widgets/ImageView.h"

/// The tile of one emotion in the picker: its still picture.
class EmotionItem : public engine::ImageView {
public:
    static constexpr float kScale = 1.7f;

    bool init() override;
    void prepareShow(const MemChatEmotionConfig& emotion);
    MemChatEmotionConfig getConfig() const { return emotion_; }

private:
    MemChatEmotionConfig emotion_;
};
