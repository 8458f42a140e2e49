/*
 * Fills one detail panel from several sources. `bind` hides every part, and each way of filling it
 * turns on the parts it has values for. Goods and things asked for by id come back through
 * `prepareShow` once the server replies, while an armor material has its own shorter path.
 */
#include "features/shop/GoodsIntroductionDialog.h"

#include "data/EquipmentUtil.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Goods = VTProtocol::Goods;

namespace {

constexpr const char* kParts[] = {"img_icon",    "img_border",      "lbl_name",          "lbl_have",
                                  "lbl_special", "lbl_description", "img_icon/lbl_count"};

}  // namespace

GoodsIntroductionDialog::GoodsIntroductionDialog()
    : BaseDialog(DialogType::GoodsIntroductionDialog, "KarthaneUI/goods_main_ui_goods_introduction.json",
                 DialogMotion::popUp()) {}

void GoodsIntroductionDialog::bind() {
    closeOn("btn_close");
    for (const char* part : kParts) {
        child(part);
        setShown(part, false);
    }
}

void GoodsIntroductionDialog::prepareShow(const GoodsIntroduction& item) {
    for (const char* part : {"img_icon", "img_border", "lbl_name", "lbl_description"}) setShown(part, true);
    setShown("img_icon/lbl_count", false);
    setText("lbl_name", item.name);
    setText("lbl_description", item.description);
    auto* icon = find<ImageView>("img_icon");
    // `kind` has two uses: it marks a thing or goods, or else it is itself the amount to print. A
    // kind of 1500 falls to the last branch and shows "1,500" on the lucky spin icon.
    if (item.kind == GoodsIntroduction::kThing) {
        GoodsUtil::loadThingIcon(icon, item.iconId);
    } else if (item.kind == GoodsIntroduction::kGoods) {
        GoodsUtil::loadGoodsIcon(icon, item.iconId, true);
        // Only goods show an owned count, so this branch alone turns on the label that `bind` hid.
        setShown("lbl_have", true);
        setText("lbl_have", tr("goods_btn_have") + " " + std::to_string(item.ownedCount));
    } else {
        GoodsUtil::loadLuckySpinIcon(icon);
        setShown("img_icon/lbl_count", true);
        setText("img_icon/lbl_count", StringUtil::formatIntWithComma(item.kind));
    }
    setShown("lbl_special", !item.extra.empty());
    setText("lbl_special", item.extra);
}

void GoodsIntroductionDialog::prepareShowGoods(int gid) {
    request(Goods::GetSingleGoodsRequest{.gid = gid}, [this](const Goods::GetSingleGoodsResponse& reply) {
        const MemGood& good = reply.goods;
        // The braces fill `GoodsIntroduction` by position, so the values must keep the order of
        // its fields. The panel's parts are filled only when this reply runs.
        prepareShow({good.name, good.description, good.special, good.count, good.gid, GoodsIntroduction::kGoods});
    });
}

void GoodsIntroductionDialog::prepareShowThings(int tid) {
    // `tid` is captured by value because the reply comes after this call has returned; it then
    // serves as the icon's id. The thing's count is handed over too, but `prepareShow` prints it
    // for goods only.
    request(Goods::GetSingleThingsRequest{.tid = tid}, [this, tid](const Goods::GetSingleThingsResponse& reply) {
        const MemThing& thing = reply.things;
        prepareShow({thing.name, thing.description, thing.special, thing.count, tid, GoodsIntroduction::kThing});
    });
}

// Fills the panel without `prepareShow`, since a material's picture is found by its group and not
// by an icon id. The border, the special line and the owned count are not turned on here.
void GoodsIntroductionDialog::prepareShowArmorStuff(const MemStuff& stuff) {
    for (const char* part : {"img_icon", "lbl_name", "lbl_description"}) setShown(part, true);
    // Showing the icon shows its count too, which a material has none of here.
    setShown("img_icon/lbl_count", false);
    setText("lbl_name", stuff.name);
    setText("lbl_description", stuff.description);
    find<ImageView>("img_icon")->loadTexture(EquipmentUtil::getStuffImageByGroup(stuff.group));
}
