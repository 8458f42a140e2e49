/*
 * Stores scalars by key in one JSON value and reads them back by type. The writers share a slot
 * for each key, so a later write replaces an earlier one even if its type differs.
 */
#include "util/BundleData.h"

#include "util/json/Convert.h"

void BundleData::addInt(std::string_view key, int value) {
    json::slot(values_, key) = value;
}

void BundleData::addFloat(std::string_view key, float value) {
    json::slot(values_, key) = value;
}

void BundleData::addBool(std::string_view key, bool value) {
    json::slot(values_, key) = value;
}

void BundleData::addString(std::string_view key, const std::string& value) {
    json::slot(values_, key) = value;
}

int BundleData::getInt(std::string_view key) const {
    return json::toInt(json::member(values_, key));
}

float BundleData::getFloat(std::string_view key) const {
    const Json::Value& value = json::member(values_, key);
    // Text is turned away before the conversion, so a stored "1.5" reads as 0 and is not parsed.
    return value.isString() ? 0.0f : json::toFloat(value);
}

bool BundleData::getBool(std::string_view key) const {
    const Json::Value& value = json::member(values_, key);
    // Text is false here, whatever it says.
    return !value.isString() && json::toBool(value);
}

std::string BundleData::getString(std::string_view key) const {
    const Json::Value& value = json::member(values_, key);
    return value.isString() ? value.asString() : std::string();
}

bool BundleData::isMember(std::string_view key) const {
    // Tells a missing key from a stored zero, false or empty text, which the getters cannot.
    return json::has(values_, key);
}
