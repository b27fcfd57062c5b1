// The sweep item's popup (town 156) against the local game server: its label by the served
// bag, the use 194 as the server got it, the answers that close it and the ones that do not,
// the way to the first top-up screen, and the icon's tips by touch.
#include <string>
#include <vector>

#include "PopupServerFixture.h"
#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/SweepItemTipsMediator.h"
#include "modules/common/TipNullLayerMediator.h"

namespace {

using fightNS::SweepItemTipsMediator;

// The request id that the tests count and parse as PropUseRequest; the reply to it travels as 195.
constexpr uint16_t kUse = 194;
// The popup is opened for this item in almost every test. kOther stands beside it in the bag, so
// holding just anything can be told from holding the right thing.
constexpr int kTicket = 70020;
constexpr int kOther = 70030;

// Both copies stop one byte short of their field, so the last byte stays as tableRow left it.
// Every row gets the same name, so only the id tells two items apart.
tagItemAttrSet item(int id, const char* icon) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    std::strncpy(r.name, "Sweep ticket", sizeof(r.name) - 1);
    return r;
}

class SweepItemTips : public PopupServer {
protected:
    // Texts 457 and 456 are the two labels of the confirm button and 467 is the notice after a
    // successful use. Item 91005 has a row only for the icon test, where it must show no tips.
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_Chinese, {textRow(457, "Use it"), textRow(456, "Get it"), textRow(467, "Used")});
        setRows(t.m_ItemAttrSet, {item(kTicket, "item_potion.png"), item(kOther, "item_potion.png"), item(91005, "item_potion.png")});
    }
    // Makes the popup if it is not there, hangs it on parent_ and fills it. The null check is an
    // EXPECT with an explicit return because a gtest ASSERT works only in functions that return
    // void.
    SweepItemTipsMediator* open(int itemId) {
        auto* popup = dynamic_cast<SweepItemTipsMediator*>(townScreens()->getMediator(156, true));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->registerTarget(parent_);
        char text[] = "Sweeping needs a ticket";
        popup->setData(itemId, text);
        frames(10);  // the open effect settles
        return popup;
    }
    // Passing false looks the screen up without making it, so asking cannot open the popup.
    static bool isOpen() { return townScreens()->getMediator(156, false) != nullptr; }
    // Sends a 195 that no request asked for, with result 0 standing for success. A failed ASSERT
    // in here leaves only this helper; the calling test runs on.
    void answer(uint32_t result, uint32_t id) {
        PropUseAnswer a;
        a.set_result(result);
        a.set_id(id);
        a.set_num(1);
        ASSERT_TRUE(server_.sendMessage(195, a));
    }
};

TEST_F(SweepItemTips, ShowsTheCellTextAndALabelByTheServedBag) {
    struct Case {
        std::vector<HoldingsWorld::Item> bag;
        const char* label;
    };
    // The second bag is not empty but holds another item, so the label has to depend on the
    // popup's own id. The release at the end of each round makes the next open() build a new popup
    // over the new bag.
    for (const Case& c : {Case{{{4, kTicket, 2}}, "Use it"}, Case{{{4, kOther, 2}}, "Get it"}}) {
        SCOPED_TRACE(c.label);
        serveItems(c.bag);
        SweepItemTipsMediator* popup = open(kTicket);
        ASSERT_NE(popup, nullptr);
        GUILayer* view = popup->getView();
        EXPECT_EQ(view->getParent(), parent_);
        EXPECT_EQ(labelText(view->getRegisterNodeByName("sure")), c.label);
        EXPECT_EQ(labelText(view->getRegisterNodeByName("desc")), "Sweeping needs a ticket");
        EXPECT_EQ(popup->getPic()->getTag(), kTicket);
        EXPECT_EQ(popup->getPic()->getLocalZOrder(), 100);
        EXPECT_EQ(view->getRegisterNodeByName("frame")->getLocalZOrder(), 99);
        cocos2d::SpriteFrame* potion = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_potion.png");
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(popup->getPic()->getTexture(), potion->getTexture());
        townScreens()->releaseMediator(156);
    }
}

TEST_F(SweepItemTips, ConfirmWithTheItemSendsOneUseAndItsSuccessCloses) {
    // The ticket is second in the list but at place 4, so the expected pos of 4 shows that the
    // item's place is sent and not its index, which would be 1.
    serveItems({{1, kOther, 5}, {4, kTicket, 2}});
    SweepItemTipsMediator* popup = open(kTicket);
    press(popup->getView(), "onCertainClick");
    const auto sent = sentAt<PropUseRequest>(kUse, 0);
    EXPECT_EQ(sent.pos(), 4u);
    EXPECT_EQ(sent.ext1(), 0u);
    EXPECT_FALSE(sent.has_num());
    ASSERT_TRUE(pump([] { return !isOpen(); })) << "the server's 195 did not close it";
    EXPECT_EQ(noticeText(), "Used");
    // Counted after the popup has closed, so a second use sent on the way out would show here.
    EXPECT_EQ(sentCount(kUse), 1u);
}

// A use takes the item: a second confirm before the answer sends nothing.
TEST_F(SweepItemTips, ASecondConfirmBeforeTheAnswerSendsNothing) {
    serveItems({{4, kTicket, 2}});
    // With the answer held back the popup cannot close between the two presses, so the second one
    // really reaches an open popup.
    server_.holdings().setMode(kUse, AnswerMode::Withhold);
    SweepItemTipsMediator* popup = open(kTicket);
    press(popup->getView(), "onCertainClick");
    press(popup->getView(), "onCertainClick");
    // Anything still on its way must arrive before the count, or a second request could be missed.
    flushed();
    EXPECT_EQ(sentCount(kUse), 1u);
}

TEST_F(SweepItemTips, ARefusedUseKeepsItOpenAndSilent) {
    serveItems({{4, kTicket, 2}});
    HoldingsWorld w = server_.holdings().world();
    // Any result but 0 would do for a refusal. It has to be in the server's world before the
    // confirm, since the server answers the use by itself.
    w.propUse.result = 3;
    server_.holdings().setWorld(w);
    SweepItemTipsMediator* popup = open(kTicket);
    press(popup->getView(), "onCertainClick");
    sentAt<PropUseRequest>(kUse, 0);
    // Without this wait the popup would be found open merely because the refusal had not arrived
    // yet.
    waitHeard(195, 1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(noticeText(), "");
}

TEST_F(SweepItemTips, AnotherItemsOrAnUnaskedAnswerLeavesItOpen) {
    serveItems({{4, kTicket, 2}});
    SweepItemTipsMediator* popup = open(kTicket);
    // Right item and a success, yet the popup has no use under way, so it must not take the answer
    // for its own.
    answer(0, kTicket);  // before any use of its own
    waitHeard(195, 1);
    EXPECT_TRUE(isOpen());
    HoldingsWorld w = server_.holdings().world();
    // The server refuses the popup's own use, so the only success after the confirm is the one for
    // kOther. Were the real use to succeed, the popup would close for the right reason and prove
    // nothing.
    w.propUse.result = 3;
    server_.holdings().setWorld(w);
    press(popup->getView(), "onCertainClick");
    sentAt<PropUseRequest>(kUse, 0);
    answer(0, kOther);  // another screen's use
    // Three answers by now: the unasked one, the server's refusal and the one for the other item.
    waitHeard(195, 3);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(noticeText(), "");
}

TEST_F(SweepItemTips, WithoutTheItemConfirmOpensTheFirstTopUpOnTheSameParent) {
    // One item of another kind, so the confirm takes the top-up path although the bag is not
    // empty.
    serveItems({{4, kOther, 1}});
    press(open(kTicket)->getView(), "onCertainClick");
    EXPECT_FALSE(isOpen());
    CMediator* topUp = townScreens()->getMediator(153, false);
    ASSERT_NE(topUp, nullptr);
    // The popup is already gone here; its target must have been handed on to the new screen.
    EXPECT_EQ(topUp->getTarget(), parent_);
    flushed();
    EXPECT_EQ(sentCount(kUse), 0u);
}

TEST_F(SweepItemTips, CancelReleasesIt) {
    press(open(kTicket)->getView(), "onCancelClick");
    EXPECT_FALSE(isOpen());
}

TEST_F(SweepItemTips, AnIconTouchShowsTipsForPlainItemsOnly) {
    struct Case {
        int item;
        float endDx;  // where the touch ends, right of the icon's centre
        bool tips;
    };
    // An end 42 right of the centre still counts and 43 does not. Item 91005 ends on the very
    // centre, so there it is the item and not the position that keeps the tips away.
    for (const Case& c : {Case{kTicket, 42.0f, true}, Case{kTicket, 43.0f, false}, Case{91005, 0.0f, false}}) {
        SCOPED_TRACE(c.item);
        SCOPED_TRACE(c.endDx);
        SweepItemTipsMediator* popup = open(c.item);
        cocos2d::Sprite* pic = popup->getPic();
        const cocos2d::Vec2 at = pic->getParent()->convertToWorldSpace(pic->getPosition());
        // Every case begins on the icon's upper left corner, 42 off on both axes, which must still
        // count as a hit.
        began(at.x - 42.0f, at.y + 42.0f);
        EXPECT_FLOAT_EQ(pic->getScale(), 1.1f);
        ended(at.x + c.endDx, at.y);
        EXPECT_FLOAT_EQ(pic->getScale(), 1.0f);
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
        // The layer alone is not enough: it may exist without a tip in it.
        EXPECT_EQ(layer != nullptr && layer->getTips() != nullptr, c.tips);
        // A tip left over from this round would be taken for the next one's.
        townScreens()->releaseMediator(74);
        townScreens()->releaseMediator(156);
    }
}

TEST_F(SweepItemTips, ATouchBeginningOffTheIconScalesNothing) {
    SweepItemTipsMediator* popup = open(kTicket);
    cocos2d::Sprite* pic = popup->getPic();
    const cocos2d::Vec2 at = pic->getParent()->convertToWorldSpace(pic->getPosition());
    // One unit past the edge. The touch then ends on the centre, which must not make up for a
    // beginning outside.
    began(at.x + 43.0f, at.y);
    EXPECT_FLOAT_EQ(pic->getScale(), 1.0f);
    ended(at.x, at.y);
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
}

}  // namespace
