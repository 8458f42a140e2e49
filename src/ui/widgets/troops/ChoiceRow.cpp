/*
 * Keeps one count between 0 and a maximum in step across a number field, a slider and two buttons.
 * Each input sets the count, redraws through `show` and then reports it to the listener given to
 * `bind`. The count is what is stored; the slider's percent is only derived from it by the rules
 * in `choice`.
 */
#include "ui/widgets/troops/ChoiceRow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/widgets/Slider.h"
#include "ui/GameWidget.h"
#include "ui/widgets/input/EditText.h"

using namespace engine;

namespace {

constexpr int kFull = 100;
constexpr float kFieldFontSize = 25;

}  // namespace

namespace choice {

int typedAmount(std::string_view text, int maximum) {
    const std::int64_t most = std::max(0, maximum);
    std::int64_t amount = 0;
    for (const char c : text) {
        // With a maximum of 50, "1a2" gives 12, while "999" runs 9, 51, 51 and is cut to 50 at the
        // end.
        if (c < '0' || c > '9') continue;
        // Past the maximum every further digit changes nothing.
        amount = std::min(amount * 10 + (c - '0'), most + 1);
    }
    return static_cast<int>(std::min(amount, most));
}

int percentOf(int amount, int maximum) {
    if (maximum <= 0) return 0;
    // Multiplied in 64 bits, since an amount above some 21 million times 100 overflows an int.
    // Rounds down: 1 of 3 is 33.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} * kFull / maximum, 0, kFull));
}

int amountAt(int percent, int maximum) {
    const double share = std::clamp(percent, 0, kFull) * 0.01;
    // Rounds down too, so the two rules are no exact inverses: 50 percent of 3 is 1, and 1 of 3 is
    // 33 percent.
    return std::clamp(static_cast<int>(share * std::max(0, maximum)), 0, std::max(0, maximum));
}

}  // namespace choice

void ChoiceRow::bind(GameWidget& row, const Paths& paths, std::function<void(int chosen)> changed) {
    changed_ = std::move(changed);
    slider_ = row.child<Slider>(paths.slider);
    // The listeners keep `this`, so the object must stay at its address as long as the controls
    // can call back.
    slider_->setChangeListener([this](int percent) { slide(percent); });
    row.onTap(paths.least, [this] { toLeast(); });
    row.onTap(paths.most, [this] { toMost(); });
    Widget* place = row.child(paths.field);
    field_ = GameWidget::require<EditText>();
    field_->setParentRect(place);
    field_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, paths.fieldLength,
                    EditTextFilterType::Digits, EditTextIMEOption::Done);
    field_->setFontSize(kFieldFontSize);
    field_->setFontColor(kBlack);
    place->addChild(field_);
    field_->addTextChangedEvent([this](EditTextEventType event) {
        if (event != EditTextEventType::Began) type(field_->getStringValue());
    });
}

void ChoiceRow::reset(int chosen, int maximum, bool notify) {
    // The maximum goes first, as the count is clamped to it; a negative one becomes 0 so that the
    // clamp's range stays valid.
    maximum_ = std::max(0, maximum);
    chosen_ = std::clamp(chosen, 0, maximum_);
    show(true);
    if (notify && changed_) changed_(chosen_);
}

void ChoiceRow::type(std::string_view text) {
    chosen_ = choice::typedAmount(text, maximum_);
    show(true);
    if (changed_) changed_(chosen_);
}

void ChoiceRow::slide(int percent) {
    chosen_ = choice::amountAt(percent, maximum_);
    // The slider stays where the player put it; setting it from the rounded count would pull it
    // from 50 back to 33 in the case of 3.
    show(false);
    if (changed_) changed_(chosen_);
}

void ChoiceRow::toLeast() {
    chosen_ = 0;
    show(true);
    if (changed_) changed_(chosen_);
}

void ChoiceRow::toMost() {
    chosen_ = maximum_;
    show(true);
    if (changed_) changed_(chosen_);
}

void ChoiceRow::show(bool moveSlider) {
    if (field_) field_->setText(std::to_string(chosen_));
    if (moveSlider && slider_) slider_->setPercent(static_cast<float>(choice::percentOf(chosen_, maximum_)));
}
