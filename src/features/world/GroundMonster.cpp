/*
 * Draws a monster on its tile as a looping sprite and keeps the display tables that say how a face
 * is animated. A monster's level gives its face, the face gives a display entry, and the entry
 * gives the frame names, the frame delay and the anchor. The tables are read on the first lookup
 * and shared through one manager. New data for a monster takes the same path again, so picture and
 * record stay in step.
 */
#include "features/world/GroundMonster.h"

#include <fmt/format.h>

#include "data/ConfigManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "routes/World.h"

using namespace engine;

namespace {

constexpr const char* kMonsterTable = "Images/world_monsters_config.json";
constexpr const char* kBossTable = "Images/world_boss_config.json";
constexpr const char* kFallbackFrame = "world_monster_1001_1.png";
// Marks the loop so that a restart can stop the old one.
constexpr int kAnimationTag = 1;

const MemMonsterAnimateConfig kMonsterDefault{.faceId = 1,
                                              .anchorX = 0.5f,
                                              .anchorY = 0.75f,
                                              .uiPositionX = 137,
                                              .uiPositionY = 469,
                                              .interval = 0.25f,
                                              .frameArray = {1, 2, 3, 4, 5, 6}};
const MemMonsterAnimateConfig kBossDefault{.faceId = 9002,
                                           .anchorX = 0.4f,
                                           .anchorY = 0.75f,
                                           .uiPositionX = -100,
                                           .uiPositionY = -230,
                                           .interval = 0.2f,
                                           .frameArray = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};

// A table that can't be read leaves the map as it was, so reading again after a failure keeps the
// earlier entries.
void readTable(const char* path, std::map<int, MemMonsterAnimateConfig>& into) {
    const auto table = Director::get().files().readJson(path);
    if (!table) return;
    into.clear();
    for (const auto& entry : json::get<std::vector<MemMonsterAnimateConfig>>(*table, "configs")) {
        // Keeps the first entry when a face appears twice.
        into.try_emplace(entry.faceId, entry);
    }
}

MemMonsterAnimateConfig lookUp(const std::map<int, MemMonsterAnimateConfig>& table, int face,
                               const MemMonsterAnimateConfig& fallback) {
    const auto found = table.find(face);
    return found == table.end() ? fallback : found->second;
}

std::string monsterFrame(int face, int number) {
    return fmt::format("world_monster_100{}_{}.png", face, number);
}

}  // namespace

GroundMonsterManager& GroundMonsterManager::getInstance() {
    static GroundMonsterManager manager;
    return manager;
}

void GroundMonsterManager::init() {
    readTable(kMonsterTable, monsters_);
    readTable(kBossTable, bosses_);
    // Set even when a table was missing, so lookups don't try the files again; another call to
    // init does.
    initialised_ = true;
}

MemMonsterAnimateConfig GroundMonsterManager::getConfigByFaceId(int face) {
    if (!initialised_) init();
    return lookUp(monsters_, face, kMonsterDefault);
}

MemMonsterAnimateConfig GroundMonsterManager::getBossConfigByFaceId(int face) {
    if (!initialised_) init();
    return lookUp(bosses_, face, kBossDefault);
}

GroundMonster::GroundMonster(const MemWorldGridMonsters& monster) : monster_(monster) {}

int GroundMonster::faceOfLevel(int level) {
    const MemCfgMonsterInfo* config = ConfigManager::getInstance().getCfgMonsterInfo(level);
    return config ? config->face : 1;
}

bool GroundMonster::init() {
    if (!Sprite::init()) return false;
    startAnimation();
    return true;
}

void GroundMonster::startAnimation() {
    // For a face without an entry this is the default, whose faceId is 1, so the names below use
    // entry.faceId and not getFace().
    const MemMonsterAnimateConfig entry = GroundMonsterManager::getInstance().getConfigByFaceId(getFace());
    SpriteFrameCache& frames = Director::get().spriteFrames();
    const std::string first = monsterFrame(entry.faceId, 1);
    setFrameName(frames.hasFrame(first) ? first : kFallbackFrame);
    Animation animation{.frameDelay = entry.interval};
    for (const int number : entry.frameArray) {
        const std::string name = monsterFrame(entry.faceId, number);
        // Numbers without a loaded frame are skipped, which shortens the loop instead of failing.
        if (frames.hasFrame(name)) animation.frames.emplace_back(frames.frame(name));
    }
    // Must come before the new loop, or a refreshed monster would run two animations at once. With
    // no frames at all, the still picture set above remains.
    stopActionByTag(kAnimationTag);
    if (!animation.frames.empty()) runAction(repeatForever(animate(std::move(animation))), kAnimationTag);
    setAnchorPoint({entry.anchorX, entry.anchorY});
}

void GroundMonster::refreshMonsterInfo(const MemWorldGridMonsters& monster) {
    monster_ = monster;
    // Drops a tap begun on the previous monster, whose action would now read the new record.
    tap_.abandon();
    startAnimation();
}

void GroundMonster::onClick() {
    tap_.run(*this, [this] { routes::showMonsterInfo(monster_.sid, monster_.level, monster_.wid); });
}

void GroundMonster::onExit() {
    tap_.abandon();
    Sprite::onExit();
}
