#include "app/assets/UITexMemoryManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

/// Only the cache holds a texture with this count.
constexpr int kHeldByCacheAlone = 1;
constexpr size_t kInitialBuckets = 100;

std::int64_t getTextureBytes(const engine::Texture& texture) {
    return static_cast<std::int64_t>(texture.byteSize());
}

}  // namespace

engine::TextureCache& UITexMemoryManager::textures() const {
    return engine::Director::get().textures();
}

bool UITexMemoryManager::init() {
    tracked_.clear();
    tracked_.reserve(kInitialBuckets);
    threshold_ = kDefaultThreshold;
    scanned_ = false;
    return true;
}

void UITexMemoryManager::scanUIImages(std::function<void()> onComplete) {
    if (scanned_) return;
    onComplete_ = std::move(onComplete);
    std::vector<std::string> names;
    if (const auto list = engine::Director::get().files().readJson(kTextureList)) {
        for (const auto& name : *list) {
            if (name.isString()) names.push_back(name.asString());
        }
    } else {
        spdlog::warn("Cannot read the list of interface textures {}", kTextureList);
    }
    onScanUIImageComplete(names);
}

void UITexMemoryManager::onScanUIImageComplete(const std::vector<std::string>& textures) {
    if (!scanned_) {
        for (const auto& name : textures) tracked_.try_emplace(name, UITexStatistics{.texture = name});
    }
    scanned_ = true;
    if (auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
}

void UITexMemoryManager::onDialogBeforeInit() {
    for (auto& [name, statistics] : tracked_) {
        const engine::Texture* texture = textures().find(name);
        statistics.retainCountBefore = texture ? texture->referenceCount() : kHeldByCacheAlone;
    }
}

void UITexMemoryManager::onDialogEnter() {
    for (auto& [name, statistics] : tracked_) {
        const engine::Texture* texture = textures().find(name);
        if (texture && texture->referenceCount() > statistics.retainCountBefore) ++statistics.dialogUses;
    }
}

void UITexMemoryManager::onDialogExit() {
    std::int64_t total = 0;
    std::vector<UITexRemoveData> candidates;
    for (const auto& [name, statistics] : tracked_) {
        const engine::Texture* texture = textures().find(name);
        if (!texture) continue;
        const std::int64_t bytes = getTextureBytes(*texture);
        total += bytes;
        if (texture->referenceCount() == kHeldByCacheAlone) candidates.push_back({name, bytes, statistics.dialogUses});
    }
    if (total > threshold_) shrinkTextureMemory(total, candidates);
}

void UITexMemoryManager::shrinkTextureMemory(std::int64_t total, std::vector<UITexRemoveData>& candidates) {
    // Those that no dialog wanted go first, then the small and rarely used. 64 bits: a 16 MB texture used by a
    // few hundred dialogs passes 32.
    std::ranges::sort(candidates, {}, [](const UITexRemoveData& data) { return data.bytes * data.dialogUses; });
    std::int64_t removed = 0;
    for (const auto& candidate : candidates) {
        if (total - removed <= threshold_ / 2) break;
        spdlog::debug("Releasing the texture {}", candidate.texture);
        textures().remove(candidate.texture);
        removed += candidate.bytes;
    }
}

void UITexMemoryManager::dumpStatistics() const {
    textures().logContents();
}

const UITexStatistics* UITexMemoryManager::statistics(const std::string& texture) const {
    const auto found = tracked_.find(texture);
    return found == tracked_.end() ? nullptr : &found->second;
}
