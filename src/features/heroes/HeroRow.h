#pragma once

#include <array>

#include "data/records/Hero.h"
#include "features/heroes/HeroAttributeText.h"
#include "features/heroes/HeroRules.h"
#include "ui/GameWidget.h"

class HeroFace;
class KTNeedPanel;
class RecruitHeroBufInfo;

/// The labels of a layout that show command, affairs, bravery and wisdom, in that order.
using AttributeLabels = std::array<const char*, heroRules::kAttributeCount>;
inline constexpr AttributeLabels kRowAttributeLabels{"txt_hero_leadership", "txt_hero_politic", "txt_hero_strength",
                                                     "txt_hero_intelligence"};

/// Writes a hero's shown attributes, green where goods, skills or equipment raise them.
void showAttributes(engine::Widget& root, const AttributeLabels& labels, const MemHero& hero,
                    AttributeGround ground = AttributeGround::Light);

/// Fills what the rows of a city's heroes share: face, name with level, loyalty, attributes and state.
void showHeroRow(GameWidget& row, HeroFace& face, const MemHero& hero);

/// The rooms that the current city's recruit hall has left for a hero.
int cityFreeHeroPlaces();

/// Puts a face into a panel of the layout, at the panel's size. For binding only, as `GameWidget::child` is.
HeroFace* placeFace(GameWidget& root, std::string_view panel);
/// The needs of hiring a hero, as a panel of the layout holds them. For binding only.
KTNeedPanel* placeHireNeeds(GameWidget& root, std::string_view panel);
/// A hero's buffs and skills, at the panel's size. For binding only.
RecruitHeroBufInfo* placeBuffs(GameWidget& root, std::string_view panel);
