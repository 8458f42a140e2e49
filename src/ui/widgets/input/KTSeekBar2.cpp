#include "ui/widgets/input/KTSeekBar2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "ui/widgets/input/CustomUISlider.h"
#include "ui/widgets/input/EditText.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kFullPercent = 100;

/// The number that the digits of a typed text make, ignoring anything else. It saturates rather than overflows.
std::int64_t readDigits(std::string_view text) {
    constexpr std::int64_t kCeiling = std::numeric_limits<int>::max();
    std::int64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        number = std::min(number * 10 + (c - '0'), kCeiling + 1);
    }
    return number;
}

}  // namespace

KTSeekBar2::KTSeekBar2() : GameWidget("KarthaneUI/city_common_seek_bar.json") {}

void KTSeekBar2::bind() {
    back_ = child("img_seek_bar_back");
    slider_ = child<CustomUISlider>("img_seek_bar_back/sld_bar");
    field_ = child<EditText>("img_seek_bar_back/tfd_current_value");
    // The limits are written by path, but must be there.
    child("img_seek_bar_back/lbl_min_value");
    child("img_seek_bar_back/lbl_max_value");
    fittedWidth_ = size().width;

    onTap("img_seek_bar_back/btn_reduce", [this] { change(SeekBarEvent::Minimum, kMinValue, 0); });
    onTap("img_seek_bar_back/btn_add", [this] { change(SeekBarEvent::Maximum, maximum_, kFullPercent); });
    slider_->setChangeListener([this](int percent) {
        const auto value = static_cast<std::int64_t>(static_cast<double>(maximum_) * percent / kFullPercent);
        change(SeekBarEvent::Moved, value, static_cast<float>(percent));
    });
    field_->addTextChangedEvent([this](EditTextEventType event) {
        if (event == EditTextEventType::Changed) change(SeekBarEvent::Moved, readDigits(field_->getStringValue()));
    });
    refresh();
}

void KTSeekBar2::setMaxValue(int maximum) {
    maximum_ = std::max(maximum, kMinValue);
    value_ = std::min(value_, maximum_);
    refresh();
}

void KTSeekBar2::setCurrentValue(int value) {
    change(SeekBarEvent::Set, value);
}

void KTSeekBar2::change(SeekBarEvent event, std::int64_t value, float percent) {
    value_ = static_cast<int>(std::clamp<std::int64_t>(value, kMinValue, maximum_));
    refresh();
    if (percent >= 0) slider_->setPercent(percent);
    if (const auto listener = listener_) listener(*this, event, value_);
}

void KTSeekBar2::refresh() {
    if (!slider_) return;
    const double fraction = maximum_ > kMinValue ? static_cast<double>(value_) / maximum_ : 0;
    slider_->setPercent(static_cast<float>(kFullPercent * fraction));
    field_->setText(std::to_string(value_));
    setText("img_seek_bar_back/lbl_min_value", StringUtil::formatIntWithComma(kMinValue));
    setText("img_seek_bar_back/lbl_max_value", StringUtil::formatIntWithComma(maximum_));
}

void KTSeekBar2::setInputEnabled(bool enabled) {
    field_->setVisible(enabled);
    field_->setTouchEnabled(enabled);
}

void KTSeekBar2::setLimitsShown(bool shown) {
    setShown("img_seek_bar_back/lbl_min_value", shown);
    setShown("img_seek_bar_back/lbl_max_value", shown);
}

void KTSeekBar2::onSizeChanged() {
    if (!slider_) return;
    const float growth = size().width - std::exchange(fittedWidth_, size().width);
    // The parts are placed from this widget's anchor point, which moves as it grows.
    back_->setWidth(back_->size().width + growth);
    back_->setPositionX(back_->position().x - growth * anchorPoint().x);
    slider_->setWidth(slider_->size().width + growth);
    slider_->setPositionX(slider_->position().x + growth / 2);
    for (Widget* part :
         {back_->childByName("btn_add"), back_->childByName("lbl_max_value"), static_cast<Widget*>(field_)}) {
        part->setPositionX(part->position().x + growth);
    }
}

void KTSeekBar2::copyFrom(const Node& source) {
    GameWidget::copyFrom(source);
    const auto& other = static_cast<const KTSeekBar2&>(source);
    fittedWidth_ = other.fittedWidth_;
    maximum_ = other.maximum_;
    value_ = other.value_;
}
