/*
 * Takes a colour pair by the ground, uses its raised colour only when `shown` exceeds `sum`, so
 * that an equal or lower value stays plain, and writes the number.
 */
#include "features/heroes/HeroAttributeText.h"

#include <string>

#include "engine/widgets/Label.h"

namespace {

struct Colours {
    engine::Color3 raised;
    engine::Color3 plain;
};

constexpr Colours kLight{{0, 129, 6}, {0, 0, 0}};
constexpr Colours kDark{{54, 255, 0}, {255, 255, 255}};

}  // namespace

void setAttributeText(engine::Label& label, int sum, int shown, AttributeGround ground) {
    const Colours& colours = ground == AttributeGround::Light ? kLight : kDark;
    label.setColor(shown > sum ? colours.raised : colours.plain);
    label.setText(std::to_string(shown));
}
