#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// What is wrong with a layout. It never leaves `LayoutReader`.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The "options" of one widget of a layout. Each reader gives nothing for an absent option and throws `LayoutError`
/// for one of the wrong type. It notes what was asked for, so that a misspelt option does not go unnoticed.
class LayoutOptions {
public:
    struct Context {
        std::string_view layoutPath;
        std::function<std::string(std::string_view)> translate;
    };

    LayoutOptions(const rapidjson::Value& object, const Context& context);

    bool has(std::string_view key) const;
    std::optional<bool> flag(std::string_view key);
    std::optional<float> number(std::string_view key);
    std::optional<int> integer(std::string_view key);
    std::optional<std::string_view> string(std::string_view key);
    /// Points, or a percentage of `whole`.
    std::optional<float> length(std::string_view key, float whole);
    /// [x, y], or one number for both.
    std::optional<Vec2> pair(std::string_view key);
    std::optional<Insets> insets(std::string_view key);
    std::optional<Color4> color(std::string_view key);
    /// Translated. A whole number stands for its digits.
    std::optional<std::string> text(std::string_view key);
    /// The name by which the picture or file is found, be it given from the content root or the layout's folder.
    std::optional<std::string> file(std::string_view key);

    /// `names` are those of the enumerators 0, 1, 2...
    template <class Enum>
    std::optional<Enum> choice(std::string_view key, std::initializer_list<std::string_view> names) {
        const auto index = indexAmong(key, names);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    /// Throws for an option that nobody has asked for.
    void requireAllRead() const;

private:
    const rapidjson::Value* take(std::string_view key);
    std::optional<std::vector<float>> numbers(std::string_view key);
    std::optional<int> indexAmong(std::string_view key, std::initializer_list<std::string_view> names);

    struct Option {
        std::string_view key;
        const rapidjson::Value* value = nullptr;
        bool read = false;
    };

    std::vector<Option> options_;
    const Context& context_;
};

}  // namespace engine
