// The item popups as drawn: each popup's item cell over its sample layout, the icon's own
// picture in the middle of its quality frame, read back from the rendered window.
#include <functional>
#include <string>
#include <vector>

#include "PopupServerFixture.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/ItemUseAllTips.h"
#include "modules/common/SweepItemTipsMediator.h"

namespace {

constexpr int kRed = 70020;     // "item_potion.png" (200, 40, 40), quality 1: blue frame (0, 0, 200)
constexpr int kViolet = 70040;  // "item_gem.png" (90, 40, 200), quality 2: purple frame (150, 0, 150)

tagItemAttrSet item(int id, const char* icon, int quality) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.kind = 1;
    r.quality = quality;
    std::strncpy(r.name, "Cell", sizeof(r.name) - 1);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

struct Probe {
    float x, y;
    int r, g, b;
};
struct PictureCase {
    const char* name;
    std::function<void(cocos2d::Node* parent)> open;
    std::vector<Probe> probes;
};

class ItemPopupPicture : public PopupServer, public testing::WithParamInterface<PictureCase> {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_ItemAttrSet, {item(kRed, "item_potion.png", 1), item(kViolet, "item_gem.png", 2)});
        tagEquipExchangeSet row = tableRow<tagEquipExchangeSet>(1);
        row.goodsId = kRed;
        row.goodsCount = 1;
        row.priceItem = kViolet;
        row.priceCount = 5;
        row.limit = 1;
        setRows(t.m_EquipExchangeSet, {row});
    }
};

// The 40 x 40 icon covers the middle of its 64 x 64 frame, which shows 20 to 32 points out.
TEST_P(ItemPopupPicture, TheCellShowsTheItemsIconInItsQualityFrame) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    GetParam().open(parent_);
    frames(30);  // the open effects settle
    ASSERT_TRUE(render());
    savePicture(std::string("item_popup_") + GetParam().name);
    for (const Probe& p : GetParam().probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(near(pixel(p.x, p.y), p.r, p.g, p.b));
    }
}

// Boxes centred on (480, 320): the sweep popup's 500 x 300 holds its cell at (100, 190), the
// exchange popup's 560 x 360 the goods at (90, 260) and the price at (90, 140), the buy
// confirmation's 500 x 300 its icon at (110, 190), the use-all popup's 500 x 320 its cell at
// (100, 220).
INSTANTIATE_TEST_SUITE_P(
    Popups, ItemPopupPicture,
    testing::Values(
        PictureCase{"sweep",
                    [](cocos2d::Node* parent) {
                        CMediator* popup = townScreens()->getMediator(156, true);
                        popup->registerTarget(parent);
                        char text[] = "Sweep";
                        static_cast<fightNS::SweepItemTipsMediator*>(popup)->setData(kRed, text);
                    },
                    {{330, 360, 200, 40, 40}, {304, 360, 0, 0, 200}, {330, 389, 0, 0, 200}, {330, 395, 40, 40, 60}}},
        PictureCase{"exchange",
                    [](cocos2d::Node* parent) {
                        auto* popup = static_cast<fightNS::ExchangeTipsMediator*>(townScreens()->getMediator(195, true));
                        popup->registerTarget(parent);
                        popup->initData(1, 0);
                        popup->setVisible(true);
                    },
                    {{290, 400, 200, 40, 40},
                     {264, 400, 0, 0, 200},
                     {290, 280, 90, 40, 200},
                     {316, 280, 150, 0, 150}}},
        PictureCase{"buy",
                    [](cocos2d::Node* parent) { fightNS::BuyItemConfirmMediator::open(parent, kViolet, 10, 1, "Buy"); },
                    {{340, 360, 90, 40, 200}, {340, 375, 90, 40, 200}}},
        PictureCase{"useAll",
                    [](cocos2d::Node* parent) {
                        auto* popup = static_cast<fightNS::ItemUseAllTipsMediator*>(townScreens()->getMediator(197, true));
                        popup->registerTarget(parent);
                        popup->setData(kViolet, 3, 3, 0);
                        popup->setVisible(true);
                    },
                    {{330, 380, 90, 40, 200}, {356, 380, 150, 0, 150}}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
