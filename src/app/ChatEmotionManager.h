#pragma once

#include <optional>
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/actions/Animation.h"

namespace engine {
class Sprite;
}

/// One step of an emotion's animation: a frame shown for `repeat` steps in a row.
struct MemChatEmotionFrameConfig {
    int frameId = 0;
    int repeat = 0;

    void decode(const Json::Value& value);
};

/// An emotion: its name (also the stem of its frames' names and, in brackets, its text in chat), its still frame, the
/// time of one step and its steps.
struct MemChatEmotionConfig {
    std::string name;
    int staticFace = 0;
    float timePerFrame = 0;
    std::vector<MemChatEmotionFrameConfig> frameList;

    void decode(const Json::Value& value);
    void refresh(const MemChatEmotionConfig& other) { *this = other; }
};

/// The table of emotions, read once at start-up. An emotion travels as a chat text that is only its name in brackets;
/// every view that shows a message asks here whether it is one, and plays its animation in place of the text.
class ChatEmotionManager {
public:
    static constexpr auto kFile = "EmojiCfg/emoji.json";
    static constexpr auto kSheet = "Images/chat_emotion.plist";

    static ChatEmotionManager* getInstance();
    virtual ~ChatEmotionManager() = default;

    /// Reads the table again. A file that is missing or damaged leaves it empty.
    virtual bool init();
    /// Replaces the table by the emotions of `root` (an object with "emotions"), in order.
    void load(const Json::Value& root);

    std::vector<MemChatEmotionConfig> getEmotionList() const { return emotions_; }
    /// Loads the sheet of the faces unless it is loaded. No scene waits for it: it comes with the first face shown.
    static void loadSheet();
    static std::string getFrameName(const std::string& name, int n);
    static std::string getStaticFrameName(const MemChatEmotionConfig& emotion);
    /// Empty when no emotion has that name.
    std::string getStaticFrameName(const std::string& name) const;
    /// One cycle of the emotion's frames; none when it has no steps. Missing frames are skipped.
    static std::optional<engine::Animation> getEmotionAnimation(const MemChatEmotionConfig& emotion);
    std::optional<engine::Animation> getEmotionAnimation(const std::string& name) const;
    /// Whether the whole text is "[name]" of an emotion, which is then copied into `out`.
    bool isMatchEmotion(const std::string& text, MemChatEmotionConfig& out) const;
    bool isMatchEmotion(const std::string& text) const;

    /// A sprite that plays the emotion until its actions stop; null when the text is none.
    engine::Sprite* createEmotionSprite(const std::string& text) const;

private:
    const MemChatEmotionConfig* find(const std::string& name) const;

    std::vector<MemChatEmotionConfig> emotions_;
};
