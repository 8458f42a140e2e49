/*
 * Reads a particle `.plist` into EmitterSettings, beginning with the defaults of the struct and
 * replacing what the file gives. Malformed colors and unknown position types are refused through
 * `require`, inside the wrapper that `load` puts around parsing, while an excessive particle count
 * is merely clamped. Varied::pick later draws one concrete value from a stored range.
 */
#include "engine/particles/EmitterSettings.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/base/Random.h"
#include "engine/files/ContentJson.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using content::numberOr;
using content::require;

constexpr float kMostParticles = 10'000;

// Each entry makes the reader look for two keys, the name itself and the name followed by
// "Variance".
constexpr std::pair<const char*, Varied EmitterSettings::*> kVariedKeys[] = {{"life", &EmitterSettings::life},
                                                                             {"speed", &EmitterSettings::speed},
                                                                             {"angle", &EmitterSettings::angle},
                                                                             {"x", &EmitterSettings::x},
                                                                             {"y", &EmitterSettings::y},
                                                                             {"startSize", &EmitterSettings::startSize},
                                                                             {"endSize", &EmitterSettings::endSize},
                                                                             {"rotation", &EmitterSettings::rotation},
                                                                             {"spin", &EmitterSettings::spin}};

Color4 colorOr(const Json::Value& value, Color4 fallback) {
    if (value.isNull()) return fallback;
    std::string text = value.asString();
    // A color without alpha is made opaque: "#ff8000" becomes "#ff8000ff" and yields 255, 128, 0,
    // 255.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    require(text.size() == std::string_view("#rrggbbaa").size() && text.front() == '#');
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12zz5678", which stops at the first z, is refused. Eight
    // hex digits fill 32 bits exactly and cannot overflow.
    require(std::from_chars(text.data() + 1, end, rgba, 16).ptr == end);
    return Color4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

ParticlePositionType positionTypeNamed(const std::string& name) {
    if (name == "relative") return ParticlePositionType::Relative;
    if (name == "grouped") return ParticlePositionType::Grouped;
    // A misspelled name fails here and does not quietly become Free.
    require(name == "free");
    return ParticlePositionType::Free;
}

EmitterSettings readSettings(const Json::Value& root, std::string_view path) {
    EmitterSettings settings;
    for (const auto& [key, member] : kVariedKeys) {
        Varied& varied = settings.*member;
        // "life" 2 with "lifeVariance" 0.5 gives lives from 1.5 to 2.5. Without the second key the
        // variance is 0.
        varied = {numberOr(root, key, varied.value), numberOr(root, (std::string(key) + "Variance").c_str(), 0)};
    }
    settings.rate = numberOr(root, "rate", settings.rate);
    settings.maxParticles =
        static_cast<int>(std::clamp(numberOr(root, "maxParticles", settings.maxParticles), 0.f, kMostParticles));
    settings.duration = numberOr(root, "duration", settings.duration);
    settings.gravity = {numberOr(root, "gravityX", 0), numberOr(root, "gravityY", 0)};
    settings.startColor = colorOr(root["startColor"], settings.startColor);
    // Must follow the start color: without a key of its own, the end is that color at alpha 0, so
    // particles fade out.
    settings.endColor = colorOr(root["endColor"], {settings.startColor.rgb(), 0});
    settings.fadeIn = numberOr(root, "fadeIn", settings.fadeIn);
    settings.additive = root["additive"].asBool();
    settings.positionType = positionTypeNamed(root.get("positionType", "free").asString());
    settings.picture = content::image(root, path);
    return settings;
}

}  // namespace

float Varied::pick() const {
    // A fixed value returns without using up a random number.
    return variance == 0 ? value : value + variance * randomFloat(-1, 1);
}

std::optional<EmitterSettings> EmitterSettings::load(std::string_view path) {
    const auto file = Director::get().files().readPlist(path);
    if (!file) return std::nullopt;
    return content::parseOrReport("particles", path, [&] { return std::optional(readSettings(*file, path)); });
}

}  // namespace engine
