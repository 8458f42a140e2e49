#pragma once

/// The codes of a hero's equipment on the wire.

/// A hero's six equipment slots; horses are the pieces of the last.
enum class EquipmentPartType { Helmet = 1, Armour = 2, Shoes = 3, Accessory = 4, Weapon = 5, Horse = 6 };
