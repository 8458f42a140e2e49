/*
 * Builds a two-tab call for help for one of the player's cities and sends it as a share request.
 * Amounts move between pages as a need text: the resource panel writes it, the dialog keeps it in
 * savedNeeds_, and a newly built panel is filled from it. The page on show decides what send()
 * asks for: resources when the resource page is current, troops otherwise. prepareShow relies on
 * the pages and the destination box that bind creates.
 */
#include "features/chat/reinforce/RequestReinforceDialog.h"

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Chat.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/types/Troops.h"
#include "ui/widgets/input/ComboBoxView.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace reinforce;

namespace {

constexpr int kFieldLength = 10;
constexpr float kStoresSeconds = 1;
constexpr float kTabFont = 24;
constexpr engine::Color3 kTabNormal{72, 50, 39};
constexpr engine::Color3 kTabSelected{234, 222, 200};

const ChoiceRow::Paths kChoice{.slider = "slider_count",
                               .least = "btn_reduce",
                               .most = "btn_add",
                               .field = "imageview_input_bg/panel_input",
                               .fieldLength = kFieldLength};

// Gold has a different number in the two enums and needs its own case. The other codes are cast
// unchanged, so they must stay equal in both: Wood, 2, becomes the ResourceType with value 2.
ResourceType resourceOf(Need need) {
    return need == Need::Gold ? ResourceType::Gold : static_cast<ResourceType>(static_cast<int>(need));
}

// A city without a government counts as level 0, which mostOf answers with its fallback of 20,000.
int governmentLevel() {
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    return government ? government->level : 0;
}

// The member pointer lets one loop read differently named fields. Label and field names need not
// agree: the text_silver label shows gold.
struct Store {
    const char* label;
    float MemCityResource::*amount;
};

constexpr Store kStores[] = {
    {"imageview_resources/text_food", &MemCityResource::food},
    {"imageview_resources/text_wood", &MemCityResource::wood},
    {"imageview_resources/text_rock", &MemCityResource::rock},
    {"imageview_resources/text_iron", &MemCityResource::iron},
    {"imageview_resources/text_silver", &MemCityResource::gold},
};

}  // namespace

void ReinforceResourceItem::bind() {
    child<engine::ImageView>("imageview_icon");
    // Nothing has to react to a moved slider, as the count is read through getCount when it is
    // needed.
    choice_.bind(*this, kChoice, [](int) {});
}

void ReinforceResourceItem::prepareShow(Need need) {
    need_ = need;
    setImage("imageview_icon", ResourceUtil::getResourceIcon(resourceOf(need)));
    // The limit is taken from the government here, and setCount later reuses it through
    // choice_.maximum(). This must therefore run before any setCount, as the panel's bind makes
    // sure.
    choice_.reset(0, mostOf(governmentLevel()), false);
}

void RequestReinforceResourcePanel::bind() {
    for (const Store& store : kStores) child(store.label);
    auto* list = child("listview_items");
    // Starts at the list's height and subtracts each item's height before placing it. In a list
    // 500 high with items 100 high, the positions are 400, 300, 200, 100 and 0.
    float y = list->size().height;
    for (const Need need : kNeeds) {
        auto* item = require<ReinforceResourceItem>();
        y -= item->size().height;
        item->setPosition({0, y});
        list->addChild(item);
        item->prepareShow(need);
        items_.push_back(item);
    }
    // Keeps the stores current while the panel stands; prepareShow also refreshes them at once
    // rather than waiting for the first tick.
    schedule("stores", kStoresSeconds, [this](float) { refreshStores(); });
}

void RequestReinforceResourcePanel::prepareShow(const std::string& needs) {
    const auto amounts = StringUtil::splitStringToHashmap<int, int>(needs);
    for (ReinforceResourceItem* item : items_) {
        // A code missing from the text sets its slider to 0, so no amount from an earlier filling
        // lingers.
        const auto found = amounts.find(static_cast<int>(item->need()));
        item->setCount(found == amounts.end() ? 0 : found->second);
    }
    refreshStores();
}

std::string RequestReinforceResourcePanel::getResourcesStr() const {
    std::map<int, int> amounts;
    for (const ReinforceResourceItem* item : items_) amounts[static_cast<int>(item->need())] = item->getCount();
    return needText(amounts);
}

void RequestReinforceResourcePanel::refreshStores() {
    for (const Store& store : kStores) {
        // The stores are floats and the cast drops the fraction, so 1234.9 is formatted as 1234.
        setText(store.label,
                StringUtil::intToFormatString(static_cast<std::int64_t>(cityStore().cityResource.*store.amount), 1));
    }
}

void ReinforceDestinationItem::prepareShow(int cityId, const std::string& name) {
    setText("text_name", destinationName(cityId, name));
}

RequestReinforceDialog::RequestReinforceDialog()
    : BaseDialog(DialogType::RequestReinforceDialog, "KarthaneUI/reinforce_ui_request_reinforce_dlg.json",
                 DialogMotion::popUp()) {}

void RequestReinforceDialog::bind() {
    closeOn("btn_close");
    closeOn("btn_cancel");
    onTap("btn_send", [this] { send(); });
    pages_ = TabbedPages::placeIn(*child("panel_content"));
    tabs_ = child<TabGroup>("tabs");
    tabs_->setNormalTexture("KarthaneUI/reinforce_ui/reinforce_ui_tab_normal.png");
    tabs_->setSelectTexture("KarthaneUI/reinforce_ui/reinforce_ui_tab_clicked.png");
    tabs_->setNormalFont({.size = kTabFont, .color = kTabNormal});
    tabs_->setSelectFont({.size = kTabFont, .color = kTabSelected});
    tabs_->setText({tr("reinforce_ui_tab_resource"), tr("reinforce_ui_tab_troop")});
    if (pages_) {
        // Runs when the resource page is built and fills it from savedNeeds_, so amounts typed
        // earlier must have been stored by then.
        pages_->setPages(tabs_, {[this]() -> engine::Widget* {
                                     auto* resources = require<RequestReinforceResourcePanel>();
                                     pages_->addChild(resources);
                                     resources->prepareShow(savedNeeds_);
                                     return resources;
                                 },
                                 [] { return require<RequestReinforceTroopPanel>(); }});
        // keepNeeds looks at whichever page is current when this runs; if that is the troop page,
        // the stored text stays as it was.
        pages_->setTabTapListener([this](int) { keepNeeds(); });
    }
    auto* place = child("pnl_destination");
    destinations_ = require<ComboBoxView>();
    destinations_->setSize(place->size());
    place->addChild(destinations_);
    destinations_->addComboItemSelectEvebtListener([this](int index) { choose(index); });
}

void RequestReinforceDialog::prepareShow() {
    switchTo(RequestReinforceType::Resource);
    cities_.clear();
    for (const CityListInfo& city : playerStore().cityList) {
        cities_.push_back(city);
        auto* entry = require<ReinforceDestinationItem>();
        entry->prepareShow(city.cid, city.name);
        destinations_->pushBackItem(entry);
    }
    // Without a city, selected_ keeps its initial -1 in a new dialog and send() returns without
    // asking.
    if (!cities_.empty()) choose(0);
}

void RequestReinforceDialog::choose(int index) {
    // The index counts into cities_. One outside it is ignored, leaving both the selection and the
    // shown entry unchanged.
    if (index < 0 || index >= static_cast<int>(cities_.size())) return;
    selected_ = index;
    const CityListInfo& city = cities_[static_cast<std::size_t>(index)];
    // The box's own view gets a separate widget, so the entry in the list is not taken out of it.
    auto* shown = require<ReinforceDestinationItem>();
    shown->prepareShow(city.cid, city.name);
    destinations_->setSelectView(shown);
}

void RequestReinforceDialog::switchTo(RequestReinforceType type) {
    // Must come before showPage: once another page is current, resourcePage() no longer gives the
    // sliders to read.
    keepNeeds();
    if (pages_) pages_->showPage(static_cast<int>(type));
}

void RequestReinforceDialog::keepNeeds() {
    if (const RequestReinforceResourcePanel* resources = resourcePage()) savedNeeds_ = resources->getResourcesStr();
}

// Callers take null to mean that the resource page is not on show, which covers missing pages_ as
// well.
RequestReinforceResourcePanel* RequestReinforceDialog::resourcePage() const {
    return pages_ ? pages_->current<RequestReinforceResourcePanel>() : nullptr;
}

void RequestReinforceDialog::send() {
    if (selected_ < 0 || selected_ >= static_cast<int>(cities_.size())) return;
    const CityListInfo& city = cities_[static_cast<std::size_t>(selected_)];
    // Starts out as a call for troops; the block below turns it into one for resources by changing
    // helpType and adding resNeed.
    VTProtocol::Chat::ShareEthRequest ask{.shareType = ChatShareType::UnionRequest,
                                          .helpType = ReinforcementNeed::Troops,
                                          .cityId = city.cid,
                                          .cityName = city.name};
    if (const RequestReinforceResourcePanel* resources = resourcePage()) {
        const std::string needs = resources->getResourcesStr();
        // With all sliders at 0 the text still holds five codes, so testing for emptiness alone
        // would let a request for nothing through. The dialog stays open after the toast.
        if (needs.empty() || isResourceStrAllZero(needs)) {
            return showToast(ToastType::Fail, tr("toast_message_reinforce_request_resource_empty"));
        }
        ask.helpType = ReinforcementNeed::Resources;
        ask.resNeed = needs;
    }
    // Hiding is left to the request's callback, so the choices remain on screen until then.
    request(ask, [this] { hideDialog(); });
}
