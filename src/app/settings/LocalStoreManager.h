#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "util/Singleton.h"

class Preferences;

/// The way to the small values that are kept on the device between runs. Game code reaches it through the typed keys
/// of `Settings.h`. Nothing is cached: a value that is set survives the process.
class LocalStoreManager : public Singleton<LocalStoreManager> {
public:
    void init(Preferences& preferences) { preferences_ = &preferences; }

    /// Null without a shell: every read then gives its default and every write is dropped.
    Preferences* preferences() const { return preferences_; }

private:
    Preferences* preferences_ = nullptr;
};

/// The kind of setting that the shell protects.
struct SecureString;

namespace detail {
template <class Kind>
inline constexpr bool kIsText = std::is_same_v<Kind, std::string> || std::is_same_v<Kind, SecureString>;
}

/// One stored value with its key and default. `Kind` is int, float, bool, std::string or SecureString.
template <class Kind>
struct Setting {
    using Value = std::conditional_t<detail::kIsText<Kind>, std::string, Kind>;
    using Literal = std::conditional_t<detail::kIsText<Kind>, std::string_view, Kind>;

    std::string_view key;
    Literal fallback{};

    Value get() const { return getOr(Value(fallback)); }
    /// For the few settings whose default depends on the moment.
    Value getOr(const Value& otherwise) const;
    void set(const Value& value) const;
};
