/*
 * Collects the new player's form into a CreateRoleRequest and keeps the confirm button locked
 * while the request is under way. bind fills the widget pointers that confirmClicked and reset
 * use, so it has to run first.
 */
#include "features/city/role/SceneCreateRole.h"

#include "protocol/User.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

constexpr int kProvince = 1;
constexpr int kFace = 0;
/// "sex" as the server counts it.
constexpr int kLady = 0;
// The gender box chooses between the two: selected sends 0, clear sends 1.
constexpr int kLord = 1;

}  // namespace

void SceneCreateRole::bind() {
    GameWidget* form = addLayout("KarthaneUI/CreateRoleUI.json");
    flagName_ = form->child<EditText>("img_form/TextFieldFlagName");
    playerName_ = form->child<EditText>("img_form/TextFieldPlayerName");
    cityName_ = form->child<EditText>("img_form/TextFieldCityName");
    province_ = form->child<EditText>("img_form/TextFieldProvince");
    gender_ = form->child<CheckBox>("img_form/CheckBoxGender");
    confirm_ = form->child<Button>("img_form/TextButtonConfirm");
    confirm_->setTapListener([this] { confirmClicked(); });
}

void SceneCreateRole::confirmClicked() {
    // Locked before the request goes out, so a second tap cannot send another one while the answer
    // is pending.
    confirm_->setTouchEnabled(false);
    confirm_->setBright(false);
    const User::CreateRoleRequest role{.flagChar = flagName_->getStringValue(),
                                       .userName = playerName_->getStringValue(),
                                       .cityName = cityName_->getStringValue(),
                                       .province = kProvince,
                                       .sex = gender_->isSelected() ? kLady : kLord,
                                       .face = kFace};
    // The handlers take a success into the city; only a refusal or a lost connection concerns the form.
    request(role, [] {}, {.busy = false, .onFailure = [this] { reset(); }});
}

// Undoes both button changes of confirmClicked. The text fields are left alone, so the player can
// correct what was typed.
void SceneCreateRole::reset() {
    confirm_->setTouchEnabled(true);
    confirm_->setBright(true);
}
