#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "ui/scene/BaseSubScene.h"
#include "ui/widgets/input/EditText.h"

/// Where a new player names a lord, a flag and a city. The user reply handler takes the player into the city once
/// the server has founded it; a refusal gives the form back.
class SceneCreateRole : public BaseSubScene {
public:
    SceneCreateRole() : BaseSubScene(SubSceneType::CreateRole) {}

    void confirmClicked();
    /// Makes the form usable again.
    void reset();

protected:
    void bind() override;

private:
    EditText* flagName_ = nullptr;
    EditText* playerName_ = nullptr;
    EditText* cityName_ = nullptr;
    EditText* province_ = nullptr;
    engine::CheckBox* gender_ = nullptr;
    engine::Button* confirm_ = nullptr;
};
