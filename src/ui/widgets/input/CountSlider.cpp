#include "ui/widgets/input/CountSlider.h"

#include <algorithm>
#include <cmath>

#include "ui/widgets/input/EditText.h"
#include "util/StringUtil.h"

using namespace engine;

void CountSlider::bind() {
    slider_ = child<Slider>("sld_count");
    field_ = child<EditText>("img_input/txt_count");
    fittedWidth_ = size().width;

    onTap("btn_minus", [this] { choose(std::int64_t{value_} - 1); });
    onTap("btn_plus", [this] { choose(std::int64_t{value_} + 1); });
    slider_->setChangeListener([this](int percent) {
        choose(minimum_ + std::llround((static_cast<double>(maximum_) - minimum_) * percent / 100));
    });
    field_->addTextChangedEvent([this](EditTextEventType event) {
        if (event == EditTextEventType::Changed) choose(StringUtil::toInt(field_->getStringValue()));
    });
    setValue(0);
}

void CountSlider::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void CountSlider::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    const double span = static_cast<double>(maximum_) - minimum_;
    const double fraction = span > 0 ? (static_cast<double>(value_) - minimum_) / span : value_ > 0;
    slider_->setPercent(static_cast<float>(100 * fraction));
    field_->setText(std::to_string(value_));
}

void CountSlider::choose(std::int64_t value) {
    const int before = value_;
    setValue(static_cast<int>(std::clamp<std::int64_t>(value, minimum_, maximum_)));
    if (const auto listener = listener_; listener && value_ != before) listener(value_);
}

void CountSlider::onSizeChanged() {
    if (!slider_) return;
    const float growth = size().width - std::exchange(fittedWidth_, size().width);
    slider_->setWidth(slider_->size().width + growth);
    slider_->setPositionX(slider_->position().x + growth / 2);
    for (Widget* part : {childByName("btn_plus"), field_->parentWidget()}) {
        part->setPositionX(part->position().x + growth);
    }
}

void CountSlider::copyFrom(const Node& source) {
    GameWidget::copyFrom(source);
    const auto& other = static_cast<const CountSlider&>(source);
    fittedWidth_ = other.fittedWidth_;
    minimum_ = other.minimum_;
    maximum_ = other.maximum_;
    value_ = other.value_;
}
