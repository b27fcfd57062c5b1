// The item popups and prompts as drawn over their sample layouts, read back from the rendered
// window: each item cell's own picture in the middle of its quality frame, the decompose
// popup's check marks by the qualities chosen, the unlock prompt's function icon.
#include <functional>
#include <string>
#include <vector>

#include "PopupServerFixture.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/ItemUseAllTips.h"
#include "modules/common/SweepItemTipsMediator.h"
#include "modules/common/UnlockFunctionTipsMediator.h"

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
        tagUISet guild = tableRow<tagUISet>(9);
        guild.openLevel = 25;
        setRows(t.m_UISet, {guild});
    }
};

fightNS::DecomposeAllTipsMediator* decompose(cocos2d::Node* parent) {
    auto* popup = static_cast<fightNS::DecomposeAllTipsMediator*>(townScreens()->getMediator(196, true));
    popup->registerTarget(parent);
    popup->setType(3);
    popup->setVisible(true);
    return popup;
}
void unlock(cocos2d::Node* parent, int function) {
    auto* prompt = static_cast<fightNS::UnlockFunctionTipsMediator*>(townScreens()->getMediator(161, true));
    prompt->registerTarget(parent);
    // The main city has its buttons' sheet loaded; here the frame comes from the items' sheet.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/ItemAttr.plist");
    prompt->setUiFunction(function, "item_potion.png");
}

// The 40 x 40 icon covers the middle of its 64 x 64 frame, which shows 20 to 32 points out.
TEST_P(ItemPopupPicture, IsDrawnAsItsStateSays) {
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
// (100, 220). The decompose popup's 500 x 300 shows its grey 64 x 64 check marks at (100, 170),
// (250, 170) and (400, 170) over the panel (40, 40, 60); the unlock prompt's 580 x 280 its
// icon at (290, 200), grey as loaded.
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
                    {{330, 380, 90, 40, 200}, {356, 380, 150, 0, 150}}},
        PictureCase{"decomposeAtFirst", [](cocos2d::Node* parent) { decompose(parent); },
                    {{330, 340, 90, 90, 90}, {480, 340, 90, 90, 90}, {630, 340, 40, 40, 60}}},
        PictureCase{"decomposeGreenOffPurpleOn",
                    [](cocos2d::Node* parent) {
                        GUILayer* view = decompose(parent)->getView();
                        view->getDispatcher()->dispatchEventWith("onGreenClick");
                        view->getDispatcher()->dispatchEventWith("onPurpleClick");
                    },
                    {{330, 340, 40, 40, 60}, {480, 340, 90, 90, 90}, {630, 340, 90, 90, 90}}},
        PictureCase{"unlockKnownFunction", [](cocos2d::Node* parent) { unlock(parent, 9); },
                    {{480, 380, 200, 40, 40}, {480, 405, 40, 40, 60}}},
        PictureCase{"unlockNoRow", [](cocos2d::Node* parent) { unlock(parent, 77); }, {{480, 380, 90, 90, 90}}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
