/*
 * Reads the table of both grounds and turns its points into positions and draw depths: a map point
 * goes through `onGround` first, and the y it yields goes to `depthAt`.
 */
#include "features/city/ground/GroundTable.h"

#include "app/settings/Settings.h"
#include "engine/scene/Director.h"
#include "util/SpecialUIUtil.h"
#include "util/json/TryRead.h"

namespace ground_table {

namespace {

constexpr const char* kFile = "city_grounds.json";

}  // namespace

engine::Vec2 onGround(const std::vector<float>& mapPoint) {
    // An incomplete point lands on the ground's origin, the middle of the map.
    if (mapPoint.size() < 2) return {};
    return engine::Vec2{mapPoint[0], mapPoint[1]} - kMapCentre;
}

int depthAt(float groundY) {
    return static_cast<int>(kMapSide - groundY);
}

bool isFestive(std::string_view part) {
    return Settings::kSpecialUi.get() >= 1 && SpecialUIUtil::checkUINeedSpecial(part);
}

Grounds load() {
    const auto text = engine::Director::get().files().readJson(kFile);
    return json::tryRead<Grounds>(text.value_or(Json::Value()), kFile).value_or(Grounds{});
}

}  // namespace ground_table
