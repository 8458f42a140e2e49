/*
 * Carries typed settings to and from the device's `Preferences`, picking the getter and setter by
 * the setting's kind at compile time.
 */
#include "app/settings/LocalStoreManager.h"

#include "platform/Preferences.h"

namespace {

// A kind without a specialisation gets a null pointer, which has no `first` or `second`, so its
// use does not compile.
template <class Kind>
constexpr auto kAccessors = nullptr;
template <>
constexpr auto kAccessors<int> = std::pair(&Preferences::getInt, &Preferences::setInt);
template <>
constexpr auto kAccessors<float> = std::pair(&Preferences::getFloat, &Preferences::setFloat);
template <>
constexpr auto kAccessors<bool> = std::pair(&Preferences::getBoolean, &Preferences::setBoolean);
template <>
constexpr auto kAccessors<std::string> = std::pair(&Preferences::getString, &Preferences::setString);
// `SecureString` is just a tag; the value handled is a `std::string`.
template <>
constexpr auto kAccessors<SecureString> = std::pair(&Preferences::getSecureString, &Preferences::setSecureString);

}  // namespace

template <class Kind>
auto Setting<Kind>::getOr(const Value& otherwise) const -> Value {
    Preferences* preferences = LocalStoreManager::getInstance().preferences();
    return preferences ? (preferences->*kAccessors<Kind>.first)(std::string(key), otherwise) : otherwise;
}

template <class Kind>
void Setting<Kind>::set(const Value& value) const {
    Preferences* preferences = LocalStoreManager::getInstance().preferences();
    if (preferences) (preferences->*kAccessors<Kind>.second)(std::string(key), value);
}

// The member bodies live in this source, so a new kind needs both an accessor pair above and a
// line here, or its users fail to link.
template struct Setting<int>;
template struct Setting<float>;
template struct Setting<bool>;
template struct Setting<std::string>;
template struct Setting<SecureString>;
