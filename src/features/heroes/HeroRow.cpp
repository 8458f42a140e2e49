/*
 * Supplies the pieces that several hero screens share: filling a row from a hero record, counting
 * the free places in the city, and putting ready-made widgets into a layout's panels. The fill
 * functions can be called again for each new record, while the place functions add a new child at
 * each call and so belong in binding.
 */
#include "features/heroes/HeroRow.h"

#include "data/stores/CityStore.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "util/LocalizationManager.h"

void showAttributes(engine::Widget& root, const AttributeLabels& labels, const MemHero& hero, AttributeGround ground) {
    for (int attribute = 0; attribute < heroRules::kAttributeCount; ++attribute) {
        const auto which = static_cast<heroRules::Attribute>(attribute);
        // The label array is indexed by attribute, so its order must match the enum. A layout
        // without one of the labels just skips it.
        if (auto* label = root.find<engine::Label>(labels[static_cast<std::size_t>(attribute)]))
            setAttributeText(*label, heroRules::plainSum(hero, which), heroRules::shownValue(hero, which), ground);
    }
}

void showHeroRow(GameWidget& row, HeroFace& face, const MemHero& hero) {
    face.refresh(hero.face, hero.star, static_cast<int>(hero.icTalentList.size()));
    row.setText("label_hero_name", heroRules::nameWithLevel(hero));
    row.setText("txt_hero_loyalty", std::to_string(hero.loyalty));
    showAttributes(row, kRowAttributeLabels, hero);
    row.setText("panel_hero_state/label_hero_state", heroRules::stateName(hero.state));
    // An empty badge name means the state has no icon. The icon is then hidden and its image left
    // alone, so an empty path is not loaded.
    const std::string badge = heroRules::stateBadge(hero.state);
    row.setShown("panel_hero_state/imageview_icon", !badge.empty());
    if (!badge.empty()) row.setImage("panel_hero_state/imageview_icon", badge);
    row.setImage("panel_hero_state/imageview_bg", heroRules::stateBack(hero.state));
}

int cityFreeHeroPlaces() {
    const CityStore& data = cityStore();
    const MemBuilding* hall = data.getFirstBuildingInCity(BuildingKind::Office);
    // A city without a recruit hall counts as level 0 instead of failing on the null pointer.
    return heroRules::freeHeroPlaces(hall ? hall->level : 0, data.city.currentCityHeroCount);
}

HeroFace* placeFace(GameWidget& root, std::string_view panel) {
    auto* face = GameWidget::require<HeroFace>();
    engine::Widget* place = root.child(panel);
    // The size comes from the layout's panel, so the face fits wherever it is placed; the panel
    // then holds it as a child.
    face->setFaceSize(place->size());
    place->addChild(face);
    return face;
}

KTNeedPanel* placeHireNeeds(GameWidget& root, std::string_view panel) {
    auto* needs = GameWidget::require<KTNeedPanel>();
    engine::Widget* place = root.child(panel);
    needs->setNameTitle(tr("hotel_recruit_need_name"));
    needs->setNeedTitle(tr("hotel_recruit_need_need"));
    needs->setHight(place->size().height);
    // Height is set directly, but width is reached by scaling: a panel 300 wide and needs 600 wide
    // give a factor of 0.5, which narrows the contents as well.
    needs->setScaleX(place->size().width / needs->size().width);
    place->addChild(needs);
    return needs;
}

RecruitHeroBufInfo* placeBuffs(GameWidget& root, std::string_view panel) {
    auto* buffs = GameWidget::require<RecruitHeroBufInfo>();
    engine::Widget* place = root.child(panel);
    // Sized from the panel before being added, in the same way as the face.
    buffs->setInfoSize(place->size());
    place->addChild(buffs);
    return buffs;
}
