/*
 * Gives a new scene the director's design size, read once.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::get().designSize());
}

}  // namespace engine
