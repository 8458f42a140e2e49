/*
 * Turns the JSON options of one widget into typed values. The constructor lists the members, and
 * the typed readers find theirs through `take`, which also marks it as read. `requireAllRead` then
 * rejects whatever is still unmarked, so it has to come after the last reader. Keys, values and
 * returned string views point into the JSON document, which must outlive this object and those
 * views. Errors leave as `LayoutError` with the option's key in the message.
 */
#include "engine/layout/LayoutOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// No screen needs more, and sums of such numbers stay finite.
constexpr double kLargestNumber = 1e6;

[[noreturn]] void reject(std::string_view key, std::string_view expected) {
    throw LayoutError(fmt::format("\"{}\" must be {}", key, expected));
}

std::string_view viewOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

// The limit itself is allowed: 1000000 passes and 1000001 is refused, with the same message as a
// value of the wrong type.
float toNumber(std::string_view key, const rapidjson::Value& value) {
    if (!value.IsNumber() || std::abs(value.GetDouble()) > kLargestNumber) reject(key, "a number");
    return value.GetFloat();
}

}  // namespace

LayoutOptions::LayoutOptions(const rapidjson::Value& object, const Context& context) : context_(context) {
    if (!object.IsObject()) reject("options", "an object");
    // A key given twice makes two entries. `take` stops at the first, so the second stays unread
    // and `requireAllRead` throws.
    for (const auto& member : object.GetObject()) options_.push_back({viewOf(member.name), &member.value});
}

// Does not mark the option as read; one that is merely tested for still counts as unknown.
bool LayoutOptions::has(std::string_view key) const {
    return std::any_of(options_.begin(), options_.end(), [key](const Option& option) { return option.key == key; });
}

// Null means absent. An option set to JSON `null` is present, and the readers' type checks then
// refuse it.
const rapidjson::Value* LayoutOptions::take(std::string_view key) {
    for (Option& option : options_) {
        if (option.key != key) continue;
        option.read = true;
        return option.value;
    }
    return nullptr;
}

void LayoutOptions::requireAllRead() const {
    for (const Option& option : options_) {
        if (!option.read) throw LayoutError(fmt::format("option \"{}\" is unknown", option.key));
    }
}

std::optional<bool> LayoutOptions::flag(std::string_view key) {
    const auto* value = take(key);
    if (!value) return {};
    if (!value->IsBool()) reject(key, "true or false");
    return value->GetBool();
}

std::optional<float> LayoutOptions::number(std::string_view key) {
    const auto* value = take(key);
    return value ? std::optional(toNumber(key, *value)) : std::nullopt;
}

std::optional<int> LayoutOptions::integer(std::string_view key) {
    const auto* value = take(key);
    if (!value) return {};
    // Refuses a number written with a fraction, even 3.0, and one outside the range of `int`.
    if (!value->IsInt()) reject(key, "a whole number");
    return value->GetInt();
}

std::optional<std::string_view> LayoutOptions::string(std::string_view key) {
    const auto* value = take(key);
    if (!value) return {};
    if (!value->IsString()) reject(key, "a string");
    return viewOf(*value);
}

std::optional<float> LayoutOptions::length(std::string_view key, float whole) {
    const auto* value = take(key);
    // Absent options and plain numbers go on to `number`; looking the key up a second time does no
    // harm.
    if (!value || !value->IsString()) return number(key);
    const std::string_view text = viewOf(*value);
    float percent = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), percent);
    // What follows the number must be exactly one percent sign. Reading from `parsed.ptr` without
    // a length relies on RapidJSON ending its strings with a null character. So "50%" of 320 gives
    // 160, while "50" and "50%%" are refused.
    const bool valid = parsed.ec == std::errc() && std::string_view(parsed.ptr) == "%";
    // Written as a negated comparison so that "nan%", which `from_chars` accepts, is refused too;
    // any comparison with NaN is false.
    if (!valid || !(std::abs(percent) < kLargestNumber)) reject(key, "a number or a percentage");
    return whole * percent / 100;
}

// A lone number becomes a list of one, and an empty array an empty list. Callers must check the
// count before they index.
std::optional<std::vector<float>> LayoutOptions::numbers(std::string_view key) {
    const auto* value = take(key);
    if (!value) return {};
    if (!value->IsArray()) return std::vector{toNumber(key, *value)};
    std::vector<float> result;
    for (const auto& element : value->GetArray()) result.push_back(toNumber(key, element));
    return result;
}

std::optional<Vec2> LayoutOptions::pair(std::string_view key) {
    const auto values = numbers(key);
    if (!values) return {};
    if (values->empty() || values->size() > 2) reject(key, "one or two numbers");
    // With a single number, front and back are the same element: 4 gives (4, 4), and [4, 9] gives
    // (4, 9).
    return Vec2(values->front(), values->back());
}

std::optional<Insets> LayoutOptions::insets(std::string_view key) {
    const auto values = numbers(key);
    if (!values) return {};
    const size_t count = values->size();
    if (count != 1 && count != 2 && count != 4) reject(key, "one, two or four numbers");
    // The remainder repeats short lists: [10, 20] picks the indices 0, 1, 0, 1 and gives 10, 20,
    // 10, 20. The count check above also keeps zero from becoming the divisor.
    return Insets{(*values)[0], (*values)[1 % count], (*values)[2 % count], (*values)[3 % count]};
}

std::optional<Color4> LayoutOptions::color(std::string_view key) {
    const auto text = string(key);
    if (!text) return {};
    std::uint32_t bits = 0;
    const char* end = text->data() + text->size();
    const bool shaped = (text->size() == 7 || text->size() == 9) && text->front() == '#';
    // The shape is tested first, so the parse starts after a real `#`. It must then reach the end,
    // which refuses any character that is no hex digit. At most eight digits always fit into 32
    // bits.
    if (!shaped || std::from_chars(text->data() + 1, end, bits, 16).ptr != end) reject(key, "#rrggbb or #rrggbbaa");
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, and the channels are 255, 128,
    // 0 and 255.
    if (text->size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color4(channel(24), channel(16), channel(8), channel(0));
}

std::optional<std::string> LayoutOptions::text(std::string_view key) {
    // A whole number skips translation. Other values go through `string`, so 1.5 is refused.
    if (const auto* value = take(key); value && value->IsInt()) return std::to_string(value->GetInt());
    const auto text = string(key);
    return text ? std::optional(context_.translate(*text)) : std::nullopt;
}

std::optional<std::string> LayoutOptions::file(std::string_view key) {
    const auto name = string(key);
    if (!name) return {};
    SpriteFrameCache& frames = Director::get().spriteFrames();
    // A name that matches as written wins over a picture in the layout's folder. If neither is
    // found, the name comes back unchanged.
    if (name->empty() || frames.hasFrame(*name) || frames.hasPicture(*name)) return std::string(*name);
    std::string beside = siblingPath(context_.layoutPath, *name);
    return frames.hasPicture(beside) ? beside : std::string(*name);
}

std::optional<int> LayoutOptions::indexAmong(std::string_view key, std::initializer_list<std::string_view> names) {
    const auto name = string(key);
    if (!name) return {};
    const auto found = std::find(names.begin(), names.end(), *name);
    if (found == names.end()) reject(key, fmt::format("one of {}", fmt::join(names, ", ")));
    // The position becomes the enumerator's value, so the order of `names` matters. Names must
    // match exactly, including case.
    return static_cast<int>(found - names.begin());
}

}  // namespace engine
