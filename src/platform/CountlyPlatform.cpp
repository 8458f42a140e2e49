/*
 * Builds usage events and hands them to the shell's analytics. The named senders all go through
 * the two recordEvent forms, which differ only in whether the event carries a segment, a key with
 * its value.
 */
#include "platform/CountlyPlatform.h"

#include <fmt/format.h>

#include "platform/Shell.h"

namespace {

// The last steps that count: goal step 25 is sent as GOAL_STEP_25, and step 26 records nothing.
constexpr int kLastGoalStep = 25;
constexpr int kLastGuideStep = 16;

}  // namespace

void CountlyPlatform::recordEvent(const std::string& name, int count, std::optional<float> sum) {
    currentShell().analytics().recordEvent({name, std::nullopt, count, sum});
}

void CountlyPlatform::recordEvent(const std::string& name, const std::string& segmentKey,
                                  const std::string& segmentValue, int count, std::optional<float> sum) {
    currentShell().analytics().recordEvent({name, AnalyticsEvent::Segment{segmentKey, segmentValue}, count, sum});
}

void CountlyPlatform::sendEventGoalStep(int step) {
    if (step <= kLastGoalStep) recordEvent(fmt::format("GOAL_STEP_{}", step));
}

void CountlyPlatform::sendEventGuideStep(int step) {
    if (step <= kLastGuideStep) recordEvent(fmt::format("TUTORIAL_STEP_{}", step));
}

void CountlyPlatform::sendEventBuyStuff(const std::string& name, int count, float sum) {
    recordEvent("BUY_STUFF", "NAME", name, count, sum);
}

void CountlyPlatform::sendEventBuyArmor(const std::string& name, int count, float sum) {
    recordEvent("BUY_ARMOR", "NAME", name, count, sum);
}

void CountlyPlatform::sendEventBuyGoods(int goodsId, int count, float sum) {
    recordEvent("BUY_ITEM", "NAME", std::to_string(goodsId), count, sum);
}

// One purchase gives two events with the same price, a plain one and one split by product. Adding
// both sums would count the money twice.
void CountlyPlatform::sendEventIAP(const std::string& productId, float price) {
    recordEvent("IAP", 1, price);
    recordEvent("IAP_PAY_SUCCESS", "TYPE", productId, 1, price);
}
