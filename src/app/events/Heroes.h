#pragma once

#include <cstdint>
#include <vector>

#include "app/events/BusEvent.h"

struct MemHero;
struct MemHeroTalent;
struct MemRumorHeroInfo;
struct MemUserArmorInfo;
struct MemUserSkillBook;

/// The events of heroes, their equipment, skill books and horses. Values are lent for the call only, and a pointer may
/// be null.
namespace LogicTriggerEvent {

using CityChiefAppointed = BusEvent<69, void(const MemHero* hero)>;
using HeroExpAdded = BusEvent<70, void(const MemHero&)>;
using HeroRenamed = BusEvent<71, void(const MemHero&)>;
using HeroReleased = BusEvent<73, void(int64_t heroId)>;
using HeroDismissed = BusEvent<74, void(int64_t heroId)>;
using HeroPointsChanged = BusEvent<75, void(const MemHero&)>;
using HeroSummoned = BusEvent<76, void(const MemHero&)>;
using HeroRecalled = BusEvent<77, void(const MemHero&)>;
using HeroBuffed = BusEvent<126, void(const MemHero&, int64_t largessTime)>;
using HeroEquipmentChanged = BusEvent<127, void(const MemHero&)>;
using RumorChosen = BusEvent<135, void(int rumorId, const MemRumorHeroInfo&)>;
using HeroLevelledUp = BusEvent<171, void(int cityId)>;
using HeroFleeTimeChanged = BusEvent<179, void(const MemHero&)>;
using HeroSkillPutOn = BusEvent<197, void(int bookId, std::int64_t hid, const MemHeroTalent& talent)>;
using SkillBookTakenOff = BusEvent<198, void(int bookId)>;
/// The talent is null when no hero holds the book.
using SkillBookUpgraded = BusEvent<199, void(const MemUserSkillBook& book, const MemHeroTalent* talent)>;
using StuffSynthesisClosed = BusEvent<211>;
using CraftStuffChosen = BusEvent<212, void(int templateCfgId, int slot, int stuffCfgId)>;
using StuffGoodsChanged = BusEvent<213>;
using EquipmentCrafted = BusEvent<214>;
using EquipmentBrokenDown = BusEvent<215, void(int armorId)>;
/// The horse as it was, the horse fed to it, and the horse it became.
using HorseEvolved = BusEvent<221, void(const MemUserArmorInfo& evolved, const MemUserArmorInfo& material,
                                        const MemUserArmorInfo& result)>;
using HorseTakenOff = BusEvent<223>;
/// The horses that breaking one down gave.
using HorsesBrokenDown = BusEvent<224, void(const std::vector<MemUserArmorInfo>&)>;

}  // namespace LogicTriggerEvent
