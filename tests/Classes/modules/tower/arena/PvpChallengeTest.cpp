// The one-to-one challenge (town 206): the tabs, the friends' rows and the selection frame;
// and its two tips (towns 207, 208): their lifetimes on the injected clock and their closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendListAnswer.pb.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "game/FriendDataManage.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/TouchEventData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/PvpChallengeTipsMVC.h"
#include "modules/tower/ui/arena/PvpOneChallengeUIMVC.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::PvpOneChallengeUIMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The friend store told by its own list answer of these friends, in this order.
void friends(const std::vector<std::string>& names) {
    // The answer is a set of parallel lists: entry i of every repeated field describes the same
    // friend, so each pass of the loop must add exactly one value to each of them.
    FriendListAnswer a;
    a.set_result(0);
    uint64_t id = 7000;
    for (const std::string& n : names) {
        // The id is raised before it is used, so the first friend is 7001. The fighting capacity
        // below derives from it: 7001 gives 10, 7002 gives 20, which keeps the rows
        // distinguishable.
        a.add_playerid(++id);
        a.add_name(n);
        a.add_fc(static_cast<uint32_t>(id % 1000) * 10);
        a.add_lv(20);
        a.add_state(0);
        a.add_exp(0);
        a.add_power_send(0);
        a.add_power_recv(0);
        a.add_job(2);
        a.add_viplevel(0);
    }
    a.set_power_send_count(0);
    a.set_power_recv_count(0);
    // The answer is handed to the handlers inside the process, with no server involved. The tests
    // read the store right after this call without running a frame.
    ServerTool::getInstance()->sendMsg(275, &a);
}

// The friend store and the town's mediators are singletons that outlive a test, so the fixture
// empties the store on both sides of each test and releases the mediators at the end.
class PvpChallenge : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        fightNS::GameServerData::getInstance()->inTown = true;
        friends({});
    }
    void TearDown() override {
        friends({});
        // The mediators go while the scene they were registered on is still there; the base
        // fixture is torn down last.
        town()->releaseAll();
        frame(0);
        ScreenTest::TearDown();
    }
    // As the PvP menu's sparring entry opens it.
    PvpOneChallengeUIMediator* open() {
        // With true the mediator is created when there is none, while screen() below passes false
        // and only looks it up. A null result is reported here and returned, so that the caller's
        // ASSERT can stop the test.
        auto* s = dynamic_cast<PvpOneChallengeUIMediator*>(town()->getMediator(206, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        // Only a mediator without a target is registered, so opening a screen that is already up
        // does not register it a second time.
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        s->setVisible(true);
        frames(2);
        return s;
    }
    // The mediator is looked up on each call rather than kept, since a close removes it; after
    // that this returns null.
    static PvpOneChallengeUIMediator* screen() { return dynamic_cast<PvpOneChallengeUIMediator*>(town()->getMediator(206, false)); }
    // The selector goes straight to the view's dispatcher, so neither the button's position nor
    // touch handling is part of what these tests check.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    static bool selected(const char* name) {
        auto* item = dynamic_cast<cocos2d::MenuItem*>(screen()->node(name));
        return item != nullptr && item->isSelected();
    }
    static bool shown(const char* name) { return screen()->node(name)->isVisible(); }
    // cellAtIndex gives null for a row the table has not laid out at the moment, so callers may
    // use only rows that are in view.
    static cocos2d::extension::TableViewCell* row(ssize_t i) { return screen()->getTable()->cellAtIndex(i); }
};

TEST_F(PvpChallenge, EachTabSetsTheTabStates) {
    ASSERT_NE(open(), nullptr);
    // Tab k selects item k, shows light k and hides grey k, with the opposite for the other two.
    // For onFriendsClick, k is 1: item2 and light_friends are on, and grey_fujin and
    // grey_chengyuan show.
    const struct {
        const char* selector;
        int tab;
        bool items[3], light[3], grey[3];
    } cases[] = {{"onFujinClick", 0, {true, false, false}, {true, false, false}, {false, true, true}},
                 {"onFriendsClick", 1, {false, true, false}, {false, true, false}, {true, false, true}},
                 {"onChengyuanClick", 2, {false, false, true}, {false, false, true}, {true, true, false}}};
    const char* items[] = {"item1", "item2", "item3"};
    const char* light[] = {"light_fujin", "light_friends", "light_chengyuan"};
    const char* grey[] = {"grey_fujin", "grey_friends", "grey_chengyuan"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        press(c.selector);
        EXPECT_EQ(screen()->getCurSelectType(), c.tab);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(selected(items[k]), c.items[k]) << items[k];
            EXPECT_EQ(shown(light[k]), c.light[k]) << light[k];
            EXPECT_EQ(shown(grey[k]), c.grey[k]) << grey[k];
        }
    }
}

TEST_F(PvpChallenge, TheFriendsTabListsTheFriendsInOrderAndTheOthersNobody) {
    // The store is filled before the screen opens, so the zero rows expected next come from the
    // missing tab choice and not from an empty store.
    friends({"Astrid", "Bjorn", "Sigrid"});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTable()), 0) << "no tab chosen yet";
    press("onFriendsClick");
    ASSERT_EQ(screen()->numberOfCellsInTableView(screen()->getTable()), 3);
    // In the friend store's own order.
    const auto& list = fightNS::GameServerData::getInstance()->getFriendDataManage()->getFriends();
    // The size is asserted before the loop, since list is indexed directly in it.
    ASSERT_EQ(list.size(), 3u);
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        cocos2d::extension::TableViewCell* cell = row(i);
        ASSERT_NE(cell, nullptr);
        // The expected name and capacity are read back from the store rather than from the names
        // sent above, so the row order is checked against whatever order the store keeps.
        const fightNS::FrendData& f = list[static_cast<size_t>(i)];
        EXPECT_EQ(textOf(cell->getChildByName("name")), f.name);
        EXPECT_EQ(textOf(cell->getChildByName("capacity")), std::to_string(f.fightingCapacity));
        EXPECT_EQ(textOf(cell->getChildByName("fourth")), "0");
        ASSERT_NE(cell->getChildByName("stripe"), nullptr);
        // Rows 0 and 2 show the stripe and row 1 hides it; the node exists in every row, at the
        // full size of the cell.
        EXPECT_EQ(cell->getChildByName("stripe")->isVisible(), i % 2 == 0);
        EXPECT_EQ(cell->getChildByName("stripe")->getContentSize(), cocos2d::Size(600, 52));
    }
    EXPECT_EQ(screen()->tableCellSizeForIndex(screen()->getTable(), 2), cocos2d::Size(600, 52));
    press("onFriendsClick");  // the same tab again: the same list
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTable()), 3);
    press("onFujinClick");
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTable()), 0);
    press("onChengyuanClick");
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTable()), 0);
    // The store is emptied while the screen stays open, and pressing the friends tab again must
    // show the new state rather than the three rows listed before.
    friends({});
    press("onFriendsClick");
    EXPECT_EQ(screen()->numberOfCellsInTableView(screen()->getTable()), 0);
}

TEST_F(PvpChallenge, TheFrameFollowsTheTappedRowAndReturnCloses) {
    friends({"Astrid", "Bjorn"});
    ASSERT_NE(open(), nullptr);
    press("onFriendsClick");
    ASSERT_NE(screen()->getFrame(), nullptr);
    // The table's delegate method is called directly with the cell, in place of a real touch on
    // it.
    screen()->tableCellTouched(screen()->getTable(), row(1));
    EXPECT_EQ(screen()->getSelectedIndex(), 1);
    // There is one frame node, and it is moved by changing its parent: after the second touch it
    // hangs under row 0, hence no longer under row 1.
    EXPECT_EQ(screen()->getFrame()->getParent(), row(1));
    screen()->tableCellTouched(screen()->getTable(), row(0));
    EXPECT_EQ(screen()->getFrame()->getParent(), row(0));
    if (render()) savePicture("pvp_challenge");
    press("onReturnClick");
    // A null here means that the mediator itself is gone from the town, not merely hidden.
    EXPECT_EQ(screen(), nullptr);
}

// ---------------------------------------------------------------- the tips

class PvpTips : public ScreenTest {
protected:
    void TearDown() override {
        town()->releaseAll();
        frame(0);
        ScreenTest::TearDown();
    }
    // T has to be the class the town creates for this id, otherwise the cast gives null and the
    // opening is reported as failed.
    template <class T>
    T* open(unsigned id) {
        auto* s = dynamic_cast<T*>(town()->getMediator(id, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        // A view that registering has not already put somewhere is added to the scene centred on
        // (480, 320). The touch test computes all its points from that centre.
        if (s->getView() != nullptr && s->getView()->getParent() == nullptr) {
            s->getView()->setPosition(cocos2d::Vec2(480, 320));
            scene_->addChild(s->getView());
        }
        return s;
    }
    static bool exists(unsigned id) { return town()->getMediator(id, false) != nullptr; }
    // The touch end the city posts (303) at a GL point.
    static void touchEnded(float x, float y) {
        cocos2d::Touch touch;
        // setTouchInfo expects y counted from the top, while callers pass a GL point counted from
        // the bottom, hence the flip. At a window height of 640, a GL y of 220 becomes 420.
        touch.setTouchInfo(0, x, director()->getWinSize().height - y);
        std::vector<cocos2d::Touch*> touches{&touch};
        TouchsEventData data(&touches, nullptr);
        TMessage::getInstance()->sendMsg(303, &data);
    }
};

TEST_F(PvpTips, TheApplyTipClosesAtFifteenSecondsOrOnConfirm) {
    ASSERT_NE(open<fightNS::PvpApplyTipMediator>(208), nullptr);
    // Fourteen frames of one second leave the tip open and the fifteenth closes it, so the limit
    // is inclusive. Whole seconds add up exactly in floating point, which makes the edge testable.
    frames(14, 1.0f);
    EXPECT_TRUE(exists(208));
    frame(1.0f);
    EXPECT_FALSE(exists(208)) << "closed on the frame 15 s had passed";
    auto* again = open<fightNS::PvpApplyTipMediator>(208);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->elapsed(), 0) << "every opening counts from 0";
    again->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_FALSE(exists(208));
}

TEST_F(PvpTips, TheResponseTipClosesAfterThirtySecondsNotAtThem) {
    ASSERT_NE(open<fightNS::PvpApplyResponseTipMediator>(207), nullptr);
    // Here the limit is exclusive, unlike the apply tip's: a total of exactly 30 keeps the tip,
    // and the further 0.1 second closes it.
    frames(30, 1.0f);
    EXPECT_TRUE(exists(207)) << "at exactly 30 s it stays";
    frame(0.1f);
    EXPECT_FALSE(exists(207));
}

TEST_F(PvpTips, TheResponseTipClosesOnCancelAndOnATouchEndingOnIt) {
    auto* tip = open<fightNS::PvpApplyResponseTipMediator>(207);
    ASSERT_NE(tip, nullptr);
    if (render()) savePicture("pvp_response_tip");
    // Centred on (480, 320), the frame covers x from 280 to 680 and y from 200 to 440. This touch
    // at x 681 misses it by one unit, and y 441 below misses it likewise, while (281, 201) lies
    // just inside a corner.
    touchEnded(480 + 201, 320);  // beside the 400 x 240 frame
    EXPECT_TRUE(exists(207));
    EXPECT_FALSE(tip->isInRect(cocos2d::Vec2(480, 320 + 121)));
    EXPECT_TRUE(tip->isInRect(cocos2d::Vec2(480 - 199, 320 - 119)));
    touchEnded(480 + 150, 320 - 100);
    EXPECT_FALSE(exists(207));
    // The touch has closed the first tip, so the pointer must be replaced by the newly opened one
    // before it is used again.
    tip = open<fightNS::PvpApplyResponseTipMediator>(207);
    ASSERT_NE(tip, nullptr);
    tip->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
    EXPECT_FALSE(exists(207));
}

}  // namespace
