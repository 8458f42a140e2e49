#include "ui/widgets/troops/ArmyAvatar.h"

#include "ui/ResourceUtil.h"

using namespace engine;

namespace {

constexpr Vec2 kDefencePicture{77, 69};
constexpr Vec2 kSoldierPicture{77, 86};
constexpr Color3 kLockedTint{150, 150, 150};

}  // namespace

void ArmyAvatar::prepareShow(int id, bool locked, bool defence) {
    setImage("img_avatar", defence ? ResourceUtil::getDefenceIconBig(id) : ResourceUtil::getSoldierIconBig(id));
    if (Widget* picture = find<Widget>("img_avatar")) picture->setPosition(defence ? kDefencePicture : kSoldierPicture);
    setColor(locked ? kLockedTint : kWhite);
    setShown("img_lock_back", locked);
    // The well, with the strip along its foot; a defence's picture is a plate of its own.
    setShown("img_avatar_back", !defence);
}
