#pragma once

#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "engine/base/Lifetime.h"
#include "util/Singleton.h"

/// Sends gains rising over the screen, each a little after the one before.
class AcquireScrollEffectManager : public Singleton<AcquireScrollEffectManager> {
public:
    void addScrollElement(std::string_view name, int amount);
    void addScrollElement(ResourceType resource, int amount);

private:
    std::vector<engine::Lifetime::Watch> elements_;
};
