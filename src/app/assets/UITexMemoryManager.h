#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/Singleton.h"

namespace engine {
class TextureCache;
}

/// What is known of one tracked texture.
struct UITexStatistics {
    std::string texture;
    /// Its use count before the current dialog was built.
    int retainCountBefore = 0;
    /// How many dialogs have used it.
    int dialogUses = 0;
};

/// A texture that could go.
struct UITexRemoveData {
    std::string texture;
    std::int64_t bytes = 0;
    int dialogUses = 0;
};

/// Keeps the interface's textures from filling memory. It tracks the listed UI textures and learns which dialogs use
/// them; when a dialog goes while they take more than a threshold, the cache lets go of those that nothing else holds,
/// the least valuable first, until half the threshold is reached. What goes is loaded again when next needed.
class UITexMemoryManager : public Singleton<UITexMemoryManager> {
public:
    static constexpr std::int64_t kDefaultThreshold = 8 * 1024 * 1024;
    static constexpr const char* kTextureList = "KarthaneUI/cfg_uiimages.json";

    bool init();
    /// Reads the list of textures once; later calls do nothing, and do not call back.
    void scanUIImages(std::function<void()> onComplete = {});
    void onScanUIImageComplete(const std::vector<std::string>& textures);
    bool isUIImagesScanned() const { return scanned_; }
    void removeScanUIImageCompleteListener() { onComplete_ = nullptr; }

    /// The dialog base calls these as a dialog is built, enters and leaves.
    void onDialogBeforeInit();
    void onDialogEnter();
    void onDialogExit();

    /// Removes candidates, least valuable first, until `total` has come down to half the threshold.
    void shrinkTextureMemory(std::int64_t total, std::vector<UITexRemoveData>& candidates);
    void dumpStatistics() const;

    void setThreshold(std::int64_t bytes) { threshold_ = bytes; }
    const UITexStatistics* statistics(const std::string& texture) const;

private:
    engine::TextureCache& textures() const;

    std::unordered_map<std::string, UITexStatistics> tracked_;
    std::int64_t threshold_ = kDefaultThreshold;
    bool scanned_ = false;
    std::function<void()> onComplete_;
};
