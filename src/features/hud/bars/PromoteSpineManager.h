#pragma once

#include <map>
#include <string>

#include "util/Singleton.h"
#include "util/json/Fields.h"

/// `name` is the stem of a skeleton's files in "Animation/".
struct MemPromoteSpineConfig {
    int id = 0;
    std::string name;
    float positionX = 0;
    float positionY = 0;
    float width = 0;
    float height = 0;
    VT_FIELDS(id, name, positionX, positionY, width, height);
};

struct MemHeroSpineConfig {
    int id = 0;
    std::string name;
    float positionX = 0;
    float positionY = 0;
    std::string animation;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    VT_FIELDS(id, name, positionX, positionY, animation, colorR, colorG, colorB);
};

/// Which skeleton the city's top bar shows for a promotion or a hero, and where. An unknown id gets a general one.
class PromoteSpineManager : public Singleton<PromoteSpineManager> {
public:
    PromoteSpineManager();

    MemPromoteSpineConfig getConfigBySpineId(int id) const;
    MemHeroSpineConfig getConfigByHeroId(int id) const;

private:
    std::map<int, MemPromoteSpineConfig> promotions_;
    std::map<int, MemHeroSpineConfig> heroes_;
};
