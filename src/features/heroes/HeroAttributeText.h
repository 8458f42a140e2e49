#pragma once

namespace engine {
class Label;
}

/// Whether a hero's attribute stands on a light page or on a dark card, which decide its colours.
enum class AttributeGround { Light, Dark };

/// Writes a hero's shown attribute: green when goods, skills or equipment raise it above its plain sum.
void setAttributeText(engine::Label& label, int sum, int shown, AttributeGround ground = AttributeGround::Light);
