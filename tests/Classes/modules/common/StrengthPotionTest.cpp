// The stamina potions (town 152, battle 38) against the local game server: counts from the
// server's potion notice, gains, which potions react, the refusals (stamina full, no uses
// left, none held), the use 400 as the server got it, refilling on its answer, the main
// city's plus area, the close button's boxes and the way to the stamina purchase.
#include <string>
#include <vector>

#include "LocalPosts.h"
#include "PopupServerFixture.h"
#include "PropUseByIdRequest.pb.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "inc/TouchEventData.h"
#include "modules/common/FirstLayerMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"

namespace {

using fightNS::StrengthPotionController;
using fightNS::StrengthPotionMediator;

constexpr uint16_t kUseById = 400;

tagItemAttrSet potion(int id, int gain) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.value = gain;
    std::strncpy(r.icon, "item_potion.png", sizeof(r.icon) - 1);
    return r;
}

class StrengthPotion : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_Chinese, {textRow(382, "Stamina is full"), textRow(335, "No more today"), textRow(347, "None left")});
        setRows(t.m_ItemAttrSet, {potion(89100, 30), potion(89200, 60), potion(89300, 120)});
        tagVIPSet vip = tableRow<tagVIPSet>(1);
        putField(vip, 136, 3);  // three uses a day
        setRows(t.m_VIPSet, {vip});
        setAttr(fightNS::ATTR_VIP_LEVEL, 1);
        setAttr(fightNS::ATTR_POWER, 100);
        setPotions(0, 2, 1, 0);
        // In the city the popup's touches count only while the main-city interface is open.
        plus_ = cityWithPlus();
    }
    // The bag's potions as the server's notice (391) brings them.
    void setPotions(uint32_t small, uint32_t middle, uint32_t large, uint32_t usedToday) {
        HoldingsWorld w = server_.holdings().world();
        w.potions = {0, large, middle, small, usedToday};
        server_.holdings().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(391));
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        ASSERT_TRUE(pump([&] {
            return bag->getMinPowerPotionNum() == static_cast<int>(small) &&
                   bag->getMidPowerPotionNum() == static_cast<int>(middle) &&
                   bag->getMaxPowerPotionNum() == static_cast<int>(large) &&
                   bag->getUsePotionTimes() == static_cast<int>(usedToday);
        }));
    }
    // The city's popup as the main-city interface keeps it, shown.
    StrengthPotionMediator* cityPopup() {
        auto* popup = dynamic_cast<StrengthPotionMediator*>(townScreens()->getMediator(152, true));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->registerTarget(parent_);
        return popup;
    }
    StrengthPotionMediator* shownCityPopup() {
        StrengthPotionMediator* popup = cityPopup();
        TMessage::getInstance()->sendMsg(914);
        return popup;
    }
    static StrengthPotionController* controllerOf(StrengthPotionMediator* popup) {
        return static_cast<StrengthPotionController*>(popup->getControler());
    }
    static cocos2d::Node* node(StrengthPotionMediator* popup, const std::string& name) {
        return popup->getView()->getRegisterNodeByName(name.c_str());
    }
    static cocos2d::Vec2 worldOf(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    void tapNode(StrengthPotionMediator* popup, const std::string& name) {
        const cocos2d::Vec2 at = worldOf(node(popup, name));
        tap(at.x, at.y);
    }
    // The main city's interface with its stamina plus button moved to (700, 600).
    cocos2d::Node* cityWithPlus() {
        CMediator* city = townScreens()->getMediator(0, true);
        city->registerTarget(scene_);
        auto* view = static_cast<fightNS::FirstLayerMediator*>(city)->getView();
        cocos2d::Node* plus = view != nullptr ? view->getRegisterNodeByName("plus3") : nullptr;
        EXPECT_NE(plus, nullptr);
        if (plus == nullptr) return nullptr;
        layoutPlus_ = plus->getPosition();
        plus->setPosition(plus->getParent()->convertToNodeSpace(cocos2d::Vec2(700, 600)));
        return plus;
    }
    // A touch began on the scene's interface (301) at a GL point.
    void sceneTouch(float x, float y) {
        cocos2d::Touch touch;
        const cocos2d::Vec2 w = touches_.windowPointFor(cocos2d::Vec2(x, y));
        touch.setTouchInfo(0, w.x, w.y);
        std::vector<cocos2d::Touch*> list{&touch};
        TouchsEventData record(&list, nullptr);
        TMessage::getInstance()->sendMsg(301, &record);
    }

    // The stamina purchase the city keeps from its start: shown or not.
    static bool purchaseShown() {
        auto* recharge = dynamic_cast<fightNS::StrengthRechargeMediator*>(townScreens()->getMediator(96, false));
        return recharge != nullptr && recharge->isVisiable();
    }

    cocos2d::Node* plus_ = nullptr;
    cocos2d::Vec2 layoutPlus_;
};

TEST_F(StrengthPotion, ShowsCountsAndGainsAndOnlyHeldPotionsReact) {
    StrengthPotionMediator* popup = shownCityPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisiable());
    struct Row {
        const char* count;
        const char* gain;
    };
    const Row rows[3] = {{"x0", "+30"}, {"x2", "+60"}, {"x1", "+120"}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string i = std::to_string(n);
        EXPECT_EQ(labelText(node(popup, "count" + i)), rows[n - 1].count);
        auto* gain = dynamic_cast<cocos2d::Label*>(node(popup, "increment" + i));
        ASSERT_NE(gain, nullptr);
        EXPECT_EQ(gain->getString(), rows[n - 1].gain);
        EXPECT_EQ(gain->getOutlineSize(), 1);
        EXPECT_EQ(gain->getEffectColor(), cocos2d::Color4B::BLACK);
        EXPECT_EQ(node(popup, "mixture" + i)->getLocalZOrder(), 100);
        EXPECT_EQ(node(popup, "frame" + i)->getLocalZOrder(), 99);
        EXPECT_EQ(node(popup, "count" + i)->getLocalZOrder(), 101);
    }
    const auto& touchable = controllerOf(popup)->getTouchable();
    ASSERT_EQ(touchable.size(), 2u);
    EXPECT_EQ(touchable[0]->getTag(), 89200);
    EXPECT_EQ(touchable[1]->getTag(), 89300);
    // The small one is held by nobody: its tap sends nothing.
    tapNode(popup, "mixture1");
    flushed();
    EXPECT_EQ(sentCount(kUseById), 0u);
}

TEST_F(StrengthPotion, ATapOnAHeldPotionSendsOneUseAndItsAnswerRefillsFromTheBag) {
    StrengthPotionMediator* popup = shownCityPopup();
    const size_t answers = heard_.withId(195).size();
    tapNode(popup, "mixture2");
    const auto sent = sentAt<PropUseByIdRequest>(kUseById, 0);
    EXPECT_EQ(sent.id(), 89200u);
    EXPECT_EQ(sent.num(), 1u);
    // The next potion goes out once this one is answered.
    waitHeard(195, answers + 1);
    frames(5);
    // The server's notice alone does not refill; the next potion answer does.
    setPotions(0, 1, 1, 1);
    EXPECT_EQ(labelText(node(popup, "count2")), "x2");
    tapNode(popup, "mixture3");
    sentAt<PropUseByIdRequest>(kUseById, 1);
    ASSERT_TRUE(pump([&] { return labelText(node(popup, "count2")) == "x1"; }));
    EXPECT_EQ(controllerOf(popup)->getUseTimes(), 1);
}

// A potion is used up: a second tap before the answer sends nothing.
TEST_F(StrengthPotion, ASecondTapBeforeTheAnswerSendsNothing) {
    server_.holdings().setMode(kUseById, AnswerMode::Withhold);
    StrengthPotionMediator* popup = shownCityPopup();
    tapNode(popup, "mixture2");
    tapNode(popup, "mixture3");
    flushed();
    EXPECT_EQ(sentCount(kUseById), 1u);
}

TEST_F(StrengthPotion, RefusalsShowTheirNoticeAndSendNothing) {
    StrengthPotionMediator* popup = shownCityPopup();
    setPotions(0, 2, 1, 3);  // today's three uses are gone
    tapNode(popup, "mixture2");
    EXPECT_EQ(noticeText(), "No more today");
    setPotions(0, 2, 1, 0);
    controllerOf(popup)->useItem(89100);  // none of the small ones
    EXPECT_EQ(noticeText(), "None left");
    setAttr(fightNS::ATTR_POWER, 999);
    controllerOf(popup)->useItem(89200);
    EXPECT_EQ(noticeText(), "Stamina is full");
    flushed();
    EXPECT_EQ(sentCount(kUseById), 0u);
}

TEST_F(StrengthPotion, FullStaminaRefusesThePlusAreaAPotionAndBuy) {
    cocos2d::Node* plus = plus_;
    StrengthPotionMediator* popup = cityPopup();
    setAttr(fightNS::ATTR_POWER, 999);
    LocalPosts posts({913});
    const cocos2d::Vec2 p = worldOf(plus);
    sceneTouch(p.x, p.y);
    EXPECT_EQ(noticeText(), "Stamina is full");
    EXPECT_FALSE(popup->isVisiable());
    TMessage::getInstance()->sendMsg(914);
    fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
    tapNode(popup, "mixture2");
    EXPECT_EQ(noticeText(), "Stamina is full");
    fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
    press(popup->getView(), "onBuyClick");
    EXPECT_EQ(noticeText(), "Stamina is full");
    EXPECT_TRUE(popup->isVisiable());
    EXPECT_FALSE(purchaseShown());
    EXPECT_TRUE(posts.of(913).empty());
    flushed();
    EXPECT_EQ(sentCount(kUseById), 0u);
}

TEST_F(StrengthPotion, ThePlusAreaOfTheMainCityOpensTheHiddenPopup) {
    const cocos2d::Vec2 p = worldOf(plus_);
    struct Case {
        float dx, dy;
        bool opens;
    };
    const std::vector<Case> cases = {{-120, 60, true}, {41, -60, true}, {0, 0, true},
                                     {-121, 0, false}, {42, 0, false},  {0, 61, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SCOPED_TRACE(c.dy);
        StrengthPotionMediator* popup = cityPopup();
        ASSERT_FALSE(popup->isVisiable());
        sceneTouch(p.x + c.dx, p.y + c.dy);
        EXPECT_EQ(popup->isVisiable(), c.opens);
        townScreens()->releaseMediator(152);
    }
    // Without a potion the plus area does nothing here.
    setPotions(0, 0, 0, 0);
    StrengthPotionMediator* popup = cityPopup();
    sceneTouch(p.x, p.y);
    EXPECT_FALSE(popup->isVisiable());
}

// The main-city interface's sample layout puts its stamina plus button "plus3" at (260, 610):
// its area runs from x 140 to 301 and y 550 to 670.
TEST_F(StrengthPotion, TheSampleMainInterfacesStaminaPlusOpensThePopup) {
    plus_->setPosition(layoutPlus_);  // back where the interface's layout put it
    const struct {
        float x, y;
        bool opens;
    } cases[] = {{260, 610, true}, {140, 550, true}, {301, 670, true}, {139, 610, false}, {302, 610, false},
                 {260, 671, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        StrengthPotionMediator* popup = cityPopup();
        ASSERT_FALSE(popup->isVisiable());
        sceneTouch(c.x, c.y);
        EXPECT_EQ(popup->isVisiable(), c.opens);
        townScreens()->releaseMediator(152);
    }
}

TEST_F(StrengthPotion, TheCloseButtonEndsInASmallerBoxThanItBegins) {
    StrengthPotionMediator* popup = shownCityPopup();
    cocos2d::Node* close = popup->getClose();
    const cocos2d::Vec2 c = worldOf(close);
    began(c.x, c.y - 40);
    EXPECT_FLOAT_EQ(close->getScale(), 1.1f);
    ended(c.x, c.y - 40);
    EXPECT_FLOAT_EQ(close->getScale(), 1.0f);
    EXPECT_TRUE(popup->isVisiable());
    began(c.x + 60, c.y - 30);
    ended(c.x + 60, c.y - 30);
    EXPECT_FALSE(popup->isVisiable());
    EXPECT_EQ(townScreens()->getMediator(152, false), popup);  // the city keeps it
}

TEST_F(StrengthPotion, WithoutTheMainCityInterfaceTheCityPopupTakesNoTouch) {
    StrengthPotionMediator* popup = shownCityPopup();
    townScreens()->releaseMediator(0);
    tapNode(popup, "mixture2");
    flushed();
    EXPECT_EQ(sentCount(kUseById), 0u);
}

TEST_F(StrengthPotion, ATouchEndingOnAnotherPotionUsesNone) {
    StrengthPotionMediator* popup = shownCityPopup();
    const cocos2d::Vec2 a = worldOf(node(popup, "mixture2"));
    const cocos2d::Vec2 b = worldOf(node(popup, "mixture3"));
    began(a.x, a.y);
    EXPECT_FLOAT_EQ(node(popup, "mixture2")->getScale(), 1.1f);
    ended(b.x, b.y);
    EXPECT_FLOAT_EQ(node(popup, "mixture2")->getScale(), 1.0f);
    flushed();
    EXPECT_EQ(sentCount(kUseById), 0u);
}

TEST_F(StrengthPotion, BuyLeadsToTheSceneStaminaPurchase) {
    LocalPosts posts({913});
    StrengthPotionMediator* popup = shownCityPopup();
    press(popup->getView(), "onBuyClick");
    auto* recharge = dynamic_cast<fightNS::StrengthRechargeMediator*>(townScreens()->getMediator(96, false));
    ASSERT_NE(recharge, nullptr);
    EXPECT_TRUE(recharge->isVisiable());
    EXPECT_FALSE(popup->isVisiable());
    EXPECT_EQ(posts.of(913).size(), 1u);
    // In battle the popup is made for the caller and released on the way.
    fightNS::GameServerData::getInstance()->inTown = false;
    posts.clear();
    StrengthPotionMediator::openFromPlus(parent_);
    auto* battlePopup = dynamic_cast<StrengthPotionMediator*>(battleScreens()->getMediator(38, false));
    ASSERT_NE(battlePopup, nullptr);
    EXPECT_TRUE(battlePopup->isVisiable());
    press(battlePopup->getView(), "onBuyClick");
    EXPECT_EQ(battleScreens()->getMediator(38, false), nullptr);
    CMediator* battleRecharge = battleScreens()->getMediator(19, false);
    ASSERT_NE(battleRecharge, nullptr);
    EXPECT_EQ(battleRecharge->getTarget(), parent_);
    EXPECT_EQ(posts.of(913).size(), 1u);
}

TEST_F(StrengthPotion, WithoutPotionsThePlusButtonOpensThePurchase) {
    setPotions(0, 0, 0, 0);
    LocalPosts posts({913, 914});
    auto* kept = dynamic_cast<StrengthPotionMediator*>(townScreens()->getMediator(152, false));
    ASSERT_NE(kept, nullptr);  // the city made it hidden
    ASSERT_FALSE(purchaseShown());
    StrengthPotionMediator::openFromPlus(parent_);
    EXPECT_FALSE(kept->isVisiable());
    EXPECT_TRUE(purchaseShown());
    EXPECT_EQ(posts.of(913).size(), 1u);
    EXPECT_TRUE(posts.of(914).empty());
}

// The plus button with potions held: the city's kept popup is shown and filled, no purchase.
TEST_F(StrengthPotion, WithPotionsThePlusButtonShowsTheKeptPopupFilled) {
    StrengthPotionMediator* popup = cityPopup();
    ASSERT_FALSE(popup->isVisiable());
    LocalPosts posts({913, 914});
    StrengthPotionMediator::openFromPlus(parent_);
    EXPECT_EQ(townScreens()->getMediator(152, false), popup);
    EXPECT_TRUE(popup->isVisiable());
    EXPECT_EQ(posts.of(914).size(), 1u);
    EXPECT_TRUE(posts.of(913).empty());
    EXPECT_FALSE(purchaseShown());
    EXPECT_EQ(labelText(node(popup, "count1")), "x0");
    EXPECT_EQ(labelText(node(popup, "count2")), "x2");
    EXPECT_EQ(labelText(node(popup, "count3")), "x1");
}

}  // namespace
