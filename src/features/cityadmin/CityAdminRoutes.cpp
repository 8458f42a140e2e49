// The ways into the city's administration.

#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/IncreaseMoraleDialog.h"
#include "routes/CityAdmin.h"
#include "ui/ViewController.h"

namespace {

CityInfoDialog* showCityInfoDialog(CityInfoDialog::ShowType type) {
    auto* dialog = engine::create<CityInfoDialog>();
    if (!dialog) return nullptr;
    ViewController::getInstance().showDialog(dialog);
    dialog->prepareShow(type);
    return dialog;
}

}  // namespace

void routes::showCityInfo() {
    showCityInfoDialog(CityInfoDialog::ShowType::Inspect);
}

void routes::showCityResource(ResourceType resource) {
    if (CityInfoDialog* dialog = showCityInfoDialog(CityInfoDialog::ShowType::TopUp))
        dialog->switchResourcePanel(resourceRules::tabOf(resource));
}
