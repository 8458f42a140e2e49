/*
 * Two popups that explain things about the city list and change no data. The warning picks its
 * three texts by the kind it is given, building the localization keys from that kind's word in
 * kStates. The introduction shows its layout as it is and needs only its close button.
 */
#include "features/cityadmin/cities/CityWarnings.h"

#include <array>
#include <string>

#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/CityAdmin.h"
#include "util/LocalizationManager.h"

namespace {

constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kGreen{54, 255, 0};

/// The keys of each state's texts: "city_warning_<state>_title", "..._content" and "..._note".
constexpr std::array<const char*, 5> kStates{"movecity", "nowar", "protect", "normal", "nationalwar"};

}  // namespace

SwitchCityWarningDialog::SwitchCityWarningDialog()
    : PopupDialog(DialogType::SwitchCityWarningDialog, "KarthaneUI/switchcity_dialog_warning.json") {}

void SwitchCityWarningDialog::bind() {
    closeOn("img_back/btn_close");
    for (const char* path :
         {"img_back/warning_city_title", "img_back/warning_city_content", "img_back/warning_city_note"})
        child(path);
}

void SwitchCityWarningDialog::prepareShow(Kind kind) {
    // The kind's number is the index into kStates, so the enum and the array must keep the same
    // order: Protect is 2, which gives "city_warning_protect_title". A number past the end leaves
    // the texts as they were.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kStates.size()) return;
    const std::string key = std::string("city_warning_") + kStates[index];
    setText("img_back/warning_city_title", tr(key + "_title"));
    setText("img_back/warning_city_content", tr(key + "_content"));
    setText("img_back/warning_city_note", tr(key + "_note"));
    // Only the normal state gets the green note; a kind added later turns red unless it is named
    // here.
    setTextColor("img_back/warning_city_note", kind == Kind::Normal ? kGreen : kRed);
}

EmptyCityIntroductionDialog::EmptyCityIntroductionDialog()
    : PopupDialog(DialogType::EmptyCityIntroductionDialog, "KarthaneUI/switchcity_dialog_build_new_city.json") {}

void EmptyCityIntroductionDialog::bind() {
    closeOn("img_back/btn_close");
}
