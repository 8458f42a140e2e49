#include "ui/widgets/input/KTSeekBar.h"

#include <algorithm>

#include "ui/layout/UISoundButton.h"
#include "ui/widgets/input/CustomUISlider.h"

using namespace engine;

namespace {

constexpr float kFullPercent = 100;
constexpr float kGap = 8;
constexpr Size kDefaultSize{560, 64};
constexpr float kBarHeight = 28;

UISoundButton* makeSideButton(const char* sign) {
    auto* button = create<UISoundButton>();
    const std::string picture = std::string("theme/") + sign;
    button->loadTextures(picture + ".png", picture + "_pressed.png");
    return button;
}

}  // namespace

void KTSeekBar::bind() {
    auto* slider = require<CustomUISlider>();
    slider->loadTrackTexture("KarthaneUI/slider_bar.png");
    slider->loadTexture("KarthaneUI/silder_progressBar.png");
    slider->loadThumbTexture("KarthaneUI/slider_bar_button.png");
    slider->setSlice({12, 0, 12, 0});
    slider->setInset(3);
    slider->setTrackHeight(kBarHeight);
    slider->setPercent(0);
    setSlider(slider);
    setReduceButton(makeSideButton("minus"));
    setAddButton(makeSideButton("plus"));
    if (size().width <= 0) setSize(kDefaultSize);
}

template <class Part>
void KTSeekBar::replace(Part*& slot, Part* part, const char* name) {
    if (!part || part == slot) return;
    if (slot) slot->removeFromParent();
    slot = part;
    part->setName(name);
    addChild(part);
    arrange();
}

void KTSeekBar::setSlider(CustomUISlider* slider) {
    const float percent = slider_ ? slider_->percent() : 0;
    replace(slider_, slider, "sld_bar");
    slider_->setPercent(percent);
    slider_->setChangeListener([this](int percent) {
        if (const auto listener = listener_) listener(*this, percent);
    });
}

void KTSeekBar::setReduceButton(Button* button) {
    replace(reduce_, button, "btn_reduce");
    reduce_->setTapListener([this] { step(-kStepPercent); });
}

void KTSeekBar::setAddButton(Button* button) {
    replace(add_, button, "btn_add");
    add_->setTapListener([this] { step(kStepPercent); });
}

void KTSeekBar::step(int percent) {
    slider_->setPercent(std::clamp(slider_->percent() + static_cast<float>(percent), 0.f, kFullPercent));
    slider_->invokePercentChangeEvent();
}

void KTSeekBar::setTotalAmount(int total) {
    const int amount = getCurrentAmount();
    total_ = std::max(total, 0);
    setCurrentAmount(amount);
}

void KTSeekBar::setCurrentAmount(int amount) {
    const int kept = std::clamp(amount, 0, total_);
    slider_->setPercent(total_ > 0 ? static_cast<float>(kFullPercent * kept / total_) : 0);
}

int KTSeekBar::getCurrentAmount() const {
    return static_cast<int>(static_cast<double>(total_) * slider_->percent() / kFullPercent);
}

void KTSeekBar::arrange() {
    if (!slider_ || !reduce_ || !add_) return;
    const Size whole = size();
    const float middle = whole.height / 2;
    for (Widget* part : {static_cast<Widget*>(reduce_), static_cast<Widget*>(add_), static_cast<Widget*>(slider_)}) {
        part->setAnchorPoint({0.5f, 0.5f});
    }
    reduce_->setPosition({reduce_->size().width / 2, middle});
    add_->setPosition({whole.width - add_->size().width / 2, middle});
    const float left = reduce_->size().width + kGap;
    const float right = whole.width - add_->size().width - kGap;
    slider_->setSize({std::max(right - left, 0.f), whole.height});
    slider_->setPosition({(left + right) / 2, middle});
}

void KTSeekBar::copyFrom(const Node& source) {
    GameWidget::copyFrom(source);
    total_ = static_cast<const KTSeekBar&>(source).total_;
}
