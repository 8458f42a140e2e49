/*
 * Unpacks the comma-separated texts of equipment records into maps and lists. The onDecode methods
 * of suits and pieces read members such as attribute, so the declared fields have to be filled
 * before they run.
 */
#include "data/records/Equipment.h"

namespace {

/// Reads "key,value,key,value...", which has no count in front. A repeated key keeps its first value.
template <class Value>
std::map<int, Value> splitPairs(std::string_view text, Value (*convert)(std::string_view)) {
    std::map<int, Value> pairs;
    const auto pieces = StringUtil::splitStringToStringList(text);
    // Each step takes one pair, and the at + 1 bound drops a trailing key without a value:
    // "3,10,4" yields only 3 with 10.
    for (std::size_t at = 0; at + 1 < pieces.size(); at += 2) {
        pairs.emplace(StringUtil::toInt(pieces[at]), convert(pieces[at + 1]));
    }
    return pairs;
}

}  // namespace

void MemSuitEffectInfo::onDecode(const Json::Value&) {
    attributeMap = splitPairs(attribute, StringUtil::toInt);
    soldierKinds = StringUtil::splitStringToIntList(soldiers);
}

void MemUserArmorInfo::onDecode(const Json::Value& object) {
    attributeMap = splitPairs(attribute, StringUtil::toInt);
    randAttributeMap = splitPairs(randAttribute, StringUtil::toInt);
    attriBaseGrowthMap = splitPairs(attriBaseGrowth, StringUtil::toDouble);
    soldierKinds = StringUtil::splitStringToIntList(soldiers);
    // emplace never overwrites, so without this clear the names of an earlier decode would
    // survive.
    suitArmorNames.clear();
    for (const Json::Value& piece : json::elements(json::member(object, "suitArmorNameList"))) {
        suitArmorNames.emplace(json::get<int>(piece, "cfgId"), json::get<std::string>(piece, "name"));
    }
}

void MemArmorSynthPropParam::onDecode(const Json::Value& array) {
    // The loop follows the fixed size of values, ten, not the length of the received array.
    for (Json::ArrayIndex i = 0; i < values.size(); ++i) values[i] = json::toFloat(json::elements(array)[i]);
}
