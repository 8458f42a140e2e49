#pragma once

#include "ui/dialog/BaseDialog.h"
#include "ui/scene/BaseSubScene.h"

/// Says that a city has been lost to another lord; its only button closes the connection and returns to the logon, so
/// that the next login finds the player's new situation. It cannot be closed otherwise.
class CityLostDialog : public BaseDialog {
public:
    enum class Kind { Current, Last };

    explicit CityLostDialog(Kind kind);

    void prepareShow() {}

protected:
    void bind() override;
};

/// The notice of the lost city shown alone, or when the player has none left, the last one.
template <CityLostDialog::Kind kKind>
class CityLostDialogOf : public CityLostDialog {
public:
    CityLostDialogOf() : CityLostDialog(kKind) {}
};
using CurrentCityLostDialog = CityLostDialogOf<CityLostDialog::Kind::Current>;
using LastCityLostDialog = CityLostDialogOf<CityLostDialog::Kind::Last>;

/// A bare scene over the game's background, entered when a city of the player has been taken.
class SceneCityLost : public BaseSubScene {
public:
    SceneCityLost() : BaseSubScene(SubSceneType::CityLost) {}

    void onCreated(const BundleData& bundle) override;
};
