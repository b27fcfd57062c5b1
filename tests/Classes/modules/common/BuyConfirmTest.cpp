// The purchase confirmation (town 146, battle 37) and the one-key decompose popup (town 196)
// against the local game server on loopback:
// what it shows, the purchase 196 as the server got it when the diamonds suffice, the recharge
// prompt or the battle notice when they do not, and that the popup goes in every case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommonRequest.pb.h"
#include "EquipOneKeyDecomposeRequest.pb.h"
#include "LoginRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "framework/game/LinkFixture.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/TouchEventData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "AttrIdDefine.h"
#include "support/RequestReports.h"

namespace {

using fightNS::BuyItemConfirmMediator;
using fightNS::DiamondRechargeMediator;

// The request's number is one above its answer's. Tests count kPropBuy in what the server received
// and kPropBuyAnswer in what the client heard, so swapping the two breaks both sides.
constexpr uint16_t kPropBuy = 196, kPropBuyAnswer = 195;
constexpr uint16_t kMarker = 65000;  // nothing answers it

// Passing false to getMediator only asks whether a popup is there, which lets a test prove
// absence. openDecompose passes true because it needs the mediator made.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::BattleMediatorManager* battle() { return fightNS::BattleMediatorManager::getInstance(); }

// Copies at most one byte less than the field holds and never writes the last byte, so a longer
// text is cut and the terminator is whatever tableRow left there.
tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}
tagItemAttrSet item(int id, const char* icon) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}
std::string str(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Logged in, over a running scene with the sample layouts; texts 19 "Too few diamonds" and
// 183 "Recharge in the city"; item 70010 drawn with the frame "item_potion.png".
class BuyConfirm : public LinkFixture {
protected:
    // The order matters: search path and scene before any popup is built, table rows before a
    // popup reads its texts and icon, and the login last. A failed ASSERT leaves the rest undone,
    // and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        LinkFixture::SetUp();
        const char* build = std::getenv("GAME_BINARY_DIR");
        ASSERT_NE(build, nullptr);
        // The true puts the sample directory ahead of the other search paths, so its layouts win
        // over files of the same name.
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(build) + "/sample_data/", true);
        scene_ = cocos2d::Scene::create();
        cocos2d::Director* director = cocos2d::Director::getInstance();
        // The director outlives a single test: the first one in the process starts it, and later
        // ones find a running scene and must replace it.
        if (director->getRunningScene())
            director->replaceScene(scene_);
        else
            director->runWithScene(scene_);
        // cocos2d changes scenes at a frame boundary, so one step is needed before the new scene
        // counts as running.
        step();
        auto& t = *fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t.m_Chinese, std::vector<tagChinese>{text(19, "Too few diamonds"), text(183, "Recharge in the city")});
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(t.m_ItemAttrSet,
                                                             std::vector<tagItemAttrSet>{item(70010, "item_potion.png")});
        // The flag chooses the manager that holds the purchase popup: town under 146, battle under
        // 37. It sits in a singleton, so TearDown sets it back to true for the next test.
        fightNS::GameServerData::getInstance()->inTown = true;
        // Listening for the login answer, id 2, begins before the request goes out, so a quick
        // answer is not missed.
        answers_.listen(2);
        connect(bus_);
        LoginRequest login;
        login.set_channel(1);
        login.set_openid("open");
        login.set_key("k");
        login.set_source("");
        login.set_raw_openid("raw");
        login.set_raw_sid("sid");
        ASSERT_GT(tool_->send(1, login), 0);
        ASSERT_TRUE(pump([&] { return !answers_.withId(2).empty(); })) << "no login answer";
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
    }
    // Mediators go first, while their nodes, the link and the table rows still exist. The rows go
    // last, so nothing torn down earlier can look up a text or item that has vanished.
    void TearDown() override {
        town()->releaseAll();
        battle()->releaseAll();
        fightNS::GameServerData::getInstance()->inTown = true;
        // scene_ is still null when SetUp stopped at the missing environment variable.
        if (scene_) scene_->removeAllChildren();
        LinkFixture::TearDown();
        items_.reset();
        texts_.reset();
    }
    // Sets only the client's own copy of the attribute. The popup's choice between buying and
    // prompting follows this number, and the server is not told of it.
    static void setDiamonds(int diamonds) {
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(fightNS::ATTR_DIAMOND, diamonds);
    }
    // The price is for the whole lot, not for each item: at 30 for a count of 5, holding 30
    // diamonds is enough, where a price per item would ask for 150.
    BuyItemConfirmMediator* openPopup(int price) {
        return BuyItemConfirmMediator::open(parent_, 70010, price, 5, "Buy five sweep tickets?");
    }
    // Fires the layout's selector as the button's tap does.
    static void press(BuyItemConfirmMediator* popup, const char* selector) {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(popup, nullptr);
        popup->getView()->getDispatcher()->dispatchEventWith(selector);
    }
    // A marker request after the step: once the server has it, anything sent before is there too.
    void flushed() {
        CommonRequest marker;
        // Counted before sending, because a test may flush more than once and an earlier marker
        // must not satisfy this wait.
        const size_t markers = server_.receivedWithId(kMarker).size();
        tool_->send(kMarker, marker);
        ASSERT_TRUE(server_.waitUntil(
            [&](const LocalGameServer& s) { return s.receivedWithId(kMarker).size() > markers; }, 30000));
    }
    // Asks both managers, since the popup's place depends on inTown at the moment it was opened.
    bool noPopup() const { return !town()->getMediator(146, false) && !battle()->getMediator(37, false); }

    cocos2d::Scene* scene_ = nullptr;
    cocos2d::Node* parent_ = nullptr;
    BusRecorder bus_;
    DispatchRecorder answers_;
    // Held by pointer so that TearDown can drop the rows at a chosen point, after the link is
    // down, rather than when the fixture is destroyed.
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
};

TEST_F(BuyConfirm, ShowsTheItemCountPriceAndText) {
    BuyItemConfirmMediator* popup = openPopup(30);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, town()->getMediator(146, false));
    GUILayer* view = popup->getView();
    EXPECT_EQ(view->getParent(), parent_);
    EXPECT_TRUE(popup->isVisiable());
    EXPECT_EQ(str(view->getRegisterNodeByName("txtCount")), "5");
    EXPECT_EQ(str(view->getRegisterNodeByName("txtDiamonds")), "x30");
    EXPECT_EQ(str(view->getRegisterNodeByName("desc")), "Buy five sweep tickets?");
    auto* icon = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName("iconStuff"));
    cocos2d::SpriteFrame* potion = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_potion.png");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(potion, nullptr);
    // Frames can share one texture, so the texture alone does not prove the right icon; the
    // rectangle's origin tells which frame was cut from it.
    EXPECT_EQ(icon->getTexture(), potion->getTexture());
    EXPECT_EQ(icon->getTextureRect().origin, potion->getRect().origin);
}

// Covers the boundary: 30 diamonds against a price of 30 must buy, as must 31. The 29 that must
// not is tested with the recharge prompt.
TEST_F(BuyConfirm, DiamondsAtTheOrAbovePriceSendTheIdAndCount) {
    answers_.listen(kPropBuyAnswer);
    for (int diamonds : {30, 31}) {
        SCOPED_TRACE(diamonds);
        setDiamonds(diamonds);
        // The server's and the recorder's lists keep growing across both rounds, so each round
        // compares with its own starting counts.
        const size_t before = server_.receivedWithId(kPropBuy).size();
        const size_t heard = answers_.withId(kPropBuyAnswer).size();
        BuyItemConfirmMediator* popup = openPopup(30);
        press(popup, "onCertainClick");
        // Kept, deaf, while the purchase is out: it holds the purchase's lock.
        ASSERT_EQ(town()->getMediator(146, false), popup);
        EXPECT_FALSE(popup->getView()->isTouchEnabled());
        ASSERT_TRUE(server_.waitUntil(
            [&](const LocalGameServer& s) { return s.receivedWithId(kPropBuy).size() == before + 1; }, 30000));
        PropBuyRequest sent;
        ASSERT_TRUE(sent.ParseFromString(server_.receivedWithId(kPropBuy).back().body));
        EXPECT_EQ(sent.id(), 70010u);
        EXPECT_EQ(sent.count(), 5u);
        // Mediator 94 is the recharge prompt; it must stay away when the diamonds suffice.
        EXPECT_EQ(town()->getMediator(94, false), nullptr);
        // The answer has to arrive before the next round, because until then the purchase's lock
        // would swallow that round's confirm.
        ASSERT_TRUE(pump([&] { return answers_.withId(kPropBuyAnswer).size() > heard; })) << "no purchase answer";
    }
}

// What reaches the client between two purchases, and whether the second one goes out.
struct BetweenCase {
    const char* name;
    bool inTown;
    int answeredItem;   // a purchase answer naming this item, 0 for none
    int reportedId;     // a report after a drop naming this request, 0 for none
    // Stays 1 while the lock still holds at the last confirm, and becomes 2 once something has
    // opened it.
    size_t purchases;   // what the server has after the second confirm
};

class BuyConfirmOnePurchaseOut : public BuyConfirm, public ::testing::WithParamInterface<BetweenCase> {};

// A purchase spends diamonds: reopened before its answer, the popup's confirm sends nothing; its
// own answer or its report after a drop opens it again, another item's answer does not.
TEST_P(BuyConfirmOnePurchaseOut, ASecondConfirmBeforeTheAnswerSendsNothing) {
    const BetweenCase& c = GetParam();
    fightNS::GameServerData::getInstance()->inTown = c.inTown;
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    setDiamonds(100);
    // The server records the request but leaves it unanswered, so the lock stays closed until the
    // test itself sends an answer or a report.
    server_.holdings().setMode(kPropBuy, AnswerMode::Withhold);
    press(openPopup(30), "onCertainClick");
    // Opens the popup anew while the first purchase is still out, so the lock has to outlast a
    // reopening.
    press(openPopup(30), "onCertainClick");
    flushed();
    EXPECT_EQ(server_.receivedWithId(kPropBuy).size(), 1u);
    if (c.answeredItem != 0) {
        answers_.listen(kPropBuyAnswer);
        PropUseAnswer answer;
        answer.set_result(0);
        // The item id decides: 70010 matches the purchase and opens the lock, while 70011 leaves
        // it closed although the result is a success.
        answer.set_id(static_cast<uint32_t>(c.answeredItem));
        answer.set_num(5);
        ASSERT_TRUE(server_.sendMessage(kPropBuyAnswer, answer));
        ASSERT_TRUE(pump([&] { return !answers_.withId(kPropBuyAnswer).empty(); })) << "no purchase answer";
    }
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    // The deciding confirm. With 70010 answered the server ends at 2 purchases; with 70011
    // answered, or a report naming 194 instead of 196, it ends at 1.
    press(openPopup(30), "onCertainClick");
    flushed();
    EXPECT_EQ(server_.receivedWithId(kPropBuy).size(), c.purchases);
}

INSTANTIATE_TEST_SUITE_P(
    Between, BuyConfirmOnePurchaseOut,
    ::testing::Values(BetweenCase{"NothingInTown", true, 0, 0, 1}, BetweenCase{"NothingInBattle", false, 0, 0, 1},
                      BetweenCase{"AnotherItemsAnswer", true, 70011, 0, 1},
                      BetweenCase{"AnotherRequestsReport", true, 0, 194, 1},
                      BetweenCase{"ItsAnswer", true, 70010, 0, 2}, BetweenCase{"ItsAnswerInBattle", false, 70010, 0, 2},
                      BetweenCase{"ItsReportAfterADrop", true, 0, kPropBuy, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// One diamond short, 29 against 30. The flush comes before the count, as otherwise a zero could
// merely mean that the request had not arrived yet.
TEST_F(BuyConfirm, TooFewDiamondsInTheCityOpenTheRechargePromptWithText19) {
    setDiamonds(29);
    press(openPopup(30), "onCertainClick");
    flushed();
    EXPECT_EQ(server_.receivedWithId(kPropBuy).size(), 0u);
    EXPECT_TRUE(noPopup());
    auto* prompt = dynamic_cast<DiamondRechargeMediator*>(town()->getMediator(94, false));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisiable());
    EXPECT_EQ(prompt->getDesc()->getString(), "Too few diamonds");
    EXPECT_EQ(prompt->getView()->getParent(), parent_);
    EXPECT_EQ(prompt->getHeld(), parent_);
}

TEST_F(BuyConfirm, TooFewDiamondsInBattleShowOnlyNotice183) {
    fightNS::GameServerData::getInstance()->inTown = false;
    // The tips need the current scene before the confirm, since the notice checked below is taken
    // from this manager.
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    setDiamonds(0);
    BuyItemConfirmMediator* popup = openPopup(30);
    // With inTown false the same open call puts the popup in the battle manager under 37.
    ASSERT_EQ(popup, battle()->getMediator(37, false));
    press(popup, "onCertainClick");
    flushed();
    EXPECT_EQ(server_.receivedWithId(kPropBuy).size(), 0u);
    EXPECT_TRUE(noPopup());
    EXPECT_EQ(battle()->getMediator(22, false), nullptr);
    // The town's recharge prompt must not open from a battle either; the notice is the only
    // reaction.
    EXPECT_EQ(town()->getMediator(94, false), nullptr);
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(str(notice->getRegisterNodeByName("desc")), "Recharge in the city");
}

TEST_F(BuyConfirm, CancelSendsNothingAndReleasesTheScenesPopup) {
    struct Case {
        bool inTown;
    };
    // Enough for the price of 30, so the missing request is due to the cancel and not to a
    // shortage.
    setDiamonds(100);
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.inTown);
        fightNS::GameServerData::getInstance()->inTown = c.inTown;
        press(openPopup(30), "onCancelClick");
        EXPECT_TRUE(noPopup());
    }
    flushed();
    EXPECT_EQ(server_.receivedWithId(kPropBuy).size(), 0u);
}

// The decompose popup over the bag's view: texts 678 "Choose a quality".
class DecomposeAll : public BuyConfirm {
protected:
    // Adds its text to the rows the base has set up, and hands the tips the scene that the base
    // created, so the base must run first.
    void SetUp() override {
        BuyConfirm::SetUp();
        notice_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese,
                                                          std::vector<tagChinese>{text(678, "Choose a quality")});
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // The base releases the popup before its text row is dropped.
    void TearDown() override {
        BuyConfirm::TearDown();
        notice_.reset();
    }
    // The 196 here is a mediator id and has nothing to do with the purchase request of the same
    // number. ASSERT cannot be used in a function that returns a value, hence the EXPECT and the
    // null return. Target and bag type are set before the popup is shown.
    fightNS::DecomposeAllTipsMediator* openDecompose(int bagType) {
        auto* popup = dynamic_cast<fightNS::DecomposeAllTipsMediator*>(town()->getMediator(196, true));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->registerTarget(parent_);
        popup->setType(bagType);
        popup->setVisible(true);
        return popup;
    }
    static void click(fightNS::DecomposeAllTipsMediator* popup, const std::vector<const char*>& selectors) {
        for (const char* s : selectors) popup->getView()->getDispatcher()->dispatchEventWith(s);
    }
    std::unique_ptr<TableRows<tagChinese>> notice_;
};

// Each tick toggles a quality. The popup starts with 0 and 1 chosen and 2 not: green twice changes
// nothing, green, blue and purple together leave only 2, and purple alone gives 0, 1 and 2.
TEST_F(DecomposeAll, ChosenQualitiesAndBagTypeReachTheServerAndTheAnswerReleases) {
    struct Case {
        int bagType;
        std::vector<const char*> ticks;
        std::vector<uint32_t> colours;
        uint32_t result;
    };
    const Case cases[] = {
        {3, {}, {0, 1}, 0},
        {3, {"onGreenClick", "onGreenClick"}, {0, 1}, 0},
        {10, {"onGreenClick", "onBlueClick", "onPurpleClick"}, {2}, 0},
        {10, {"onPurpleClick"}, {0, 1, 2}, 5},  // a refusal closes it too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bagType);
        // The world is read, changed in one field and written back, so the server's other holdings
        // stay as they were.
        HoldingsWorld w = server_.holdings().world();
        w.decomposeResult = c.result;
        server_.holdings().setWorld(w);
        const size_t before = server_.receivedWithId(719).size();
        answers_.listen(720);
        fightNS::DecomposeAllTipsMediator* popup = openDecompose(c.bagType);
        ASSERT_NE(popup, nullptr);
        click(popup, c.ticks);
        click(popup, {"onCertainClick"});
        // Confirming hides the popup at once, but it is released only when the answer comes, which
        // the pump below waits for.
        EXPECT_FALSE(popup->isVisiable());
        ASSERT_TRUE(pump([&] { return town()->getMediator(196, false) == nullptr; })) << "not released";
        ASSERT_EQ(server_.receivedWithId(719).size(), before + 1);
        EquipOneKeyDecomposeRequest sent;
        ASSERT_TRUE(sent.ParseFromString(server_.receivedWithId(719).back().body));
        EXPECT_EQ(std::vector<uint32_t>(sent.color().begin(), sent.color().end()), c.colours);
        EXPECT_EQ(sent.bagtype(), static_cast<uint32_t>(c.bagType));
    }
}

// Decomposing takes the bag's equipment: a second confirm before the answer sends nothing.
TEST_F(DecomposeAll, ASecondConfirmBeforeTheAnswerSendsNothing) {
    // Without an answer the popup is not released, so the pointer is still good for the second
    // click.
    server_.holdings().setMode(719, AnswerMode::Withhold);
    fightNS::DecomposeAllTipsMediator* popup = openDecompose(3);
    ASSERT_NE(popup, nullptr);
    click(popup, {"onCertainClick", "onCertainClick"});
    flushed();
    EXPECT_EQ(server_.receivedWithId(719).size(), 1u);
}

TEST_F(DecomposeAll, NothingChosenShowsNotice678AndSendsNothing) {
    fightNS::DecomposeAllTipsMediator* popup = openDecompose(3);
    ASSERT_NE(popup, nullptr);
    // Green and blue start ticked, so one click on each leaves no quality chosen when the confirm
    // comes.
    click(popup, {"onGreenClick", "onBlueClick", "onCertainClick"});
    flushed();
    EXPECT_EQ(server_.receivedWithId(719).size(), 0u);
    // Unlike a sent request, a refused confirm leaves the popup open so that the player can still
    // choose.
    EXPECT_TRUE(popup->isVisiable());
    GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(str(notice->getRegisterNodeByName("desc")), "Choose a quality");
    EXPECT_FALSE(popup->getCheck(0)->isVisible());
    EXPECT_FALSE(popup->getCheck(1)->isVisible());
    EXPECT_FALSE(popup->getCheck(2)->isVisible());
}

TEST_F(DecomposeAll, CancelOrATouchEndingOnCloseReleasesWithoutARequest) {
    // Cancel releases the mediator, so the touch part below opens a new one.
    click(openDecompose(3), {"onCancelClick"});
    EXPECT_EQ(town()->getMediator(196, false), nullptr);
    fightNS::DecomposeAllTipsMediator* popup = openDecompose(3);
    ASSERT_NE(popup, nullptr);
    cocos2d::Node* close = popup->getClose();
    ASSERT_NE(close, nullptr);
    // The close node is 40 x 40 around its position.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    cocos2d::Touch touch;
    // Window points run down from the top: the GL point (x, y) is the window's (x, top - y).
    touch.setTouchInfo(0, 0, 0);
    // A touch at window y 0 reads back as the GL height of the top edge, which gives the value to
    // flip by without asking for the window's size.
    const float top = touch.getLocation().y;
    auto send = [&](float x, float y) {
        touch.setTouchInfo(0, x, top - y);
        TouchEventData data(&touch, nullptr);
        popup->getView()->getDispatcher()->dispatchEventWith(1000003, &data);
    };
    // Half the node's width is 20, so 25 to the right is outside and the popup must stay.
    send(at.x + 25, at.y);
    EXPECT_EQ(town()->getMediator(196, false), popup);
    // 19 across and 19 down are both within 20, a point just inside the corner, so this touch
    // closes the popup.
    send(at.x + 19, at.y - 19);
    EXPECT_EQ(town()->getMediator(196, false), nullptr);
    flushed();
    EXPECT_EQ(server_.receivedWithId(719).size(), 0u);
}

}  // namespace
