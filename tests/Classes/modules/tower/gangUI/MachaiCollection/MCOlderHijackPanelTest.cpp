// The older plunder target panel (town 121): built on the same layout, its closes by touch and
// by its buttons, and the way into the older henchman selection.
#include <gtest/gtest.h>

#include <string>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCHijackMVC.h"

namespace {

using fightNS::MCHijackMediator;

class MCOlderHijackPanelTest : public MCScreen {
protected:
    // Builds the panel by asking for screen 121 with true, then registers it on parent_. A wrong
    // type or a missing panel is recorded as a failure but does not end the test, so null can come
    // back and callers assert on it before using the pointer.
    MCHijackMediator* openPanel() {
        auto* panel = dynamic_cast<MCHijackMediator*>(townScreens()->getMediator(121, true));
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) panel->registerTarget(parent_);
        return panel;
    }
    // Looks the panel up with false, so asking does not build one. Null here is how the tests
    // below tell that the panel has been released.
    static MCHijackMediator* livePanel() {
        return dynamic_cast<MCHijackMediator*>(townScreens()->getMediator(121, false));
    }
};

TEST_F(MCOlderHijackPanelTest, BuildsOnTheTargetPanelsLayoutWithNoTargetAndPlunderAllowed) {
    MCHijackMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getView(), nullptr);
    EXPECT_EQ(p->getView()->getParent(), parent_);
    EXPECT_NE(p->node("rootFrame"), nullptr);
    EXPECT_NE(p->node("close"), nullptr);
    EXPECT_EQ(p->playerId(), 0u);
    EXPECT_TRUE(p->canHijack());
    EXPECT_TRUE(p->isVisiable());
    // A cell may lack any of its three nodes, so null ones are passed over and the rest must be
    // hidden: with no target set there is nothing to show in them.
    for (int i = 0; i < MCHijackMediator::kItems; ++i) {
        const MCHijackMediator::ItemNode& cell = p->item(i);
        for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(cell.icon), static_cast<cocos2d::Node*>(cell.frame),
                                 static_cast<cocos2d::Node*>(cell.num)})
            if (n != nullptr) { EXPECT_FALSE(n->isVisible()); }
    }
}

TEST_F(MCOlderHijackPanelTest, ATouchBeganAndEndedOnCloseOrOutsideTheFrameClosesIt) {
    struct TouchCase {
        const char* what;
        const char* beganOn;  // "close", "frame" (inside, off the close) or "outside"
        const char* endedOn;
        bool closes;
    };
    // The close button and the space outside count alike at both ends of the touch, so the two
    // points need not match. A single end inside the frame keeps the panel open.
    const TouchCase cases[] = {{"on the close", "close", "close", true},
                               {"from the close to outside", "close", "outside", true},
                               {"from outside onto the close", "outside", "close", true},
                               {"outside", "outside", "outside", true},
                               {"from the close into the frame", "close", "frame", false},
                               {"from outside into the frame", "outside", "frame", false},
                               {"from the frame to outside", "frame", "outside", false},
                               {"inside the frame", "frame", "frame", false}};
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        MCHijackMediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        frames(5);
        // Turns a place's name into a screen point. The frame's point lies 150 left of the centre,
        // which keeps it off the close button.
        auto at = [&](const std::string& where) {
            if (where == "close") return centreOf(p->node("close"));
            if (where == "frame") return centreOf(p->node("rootFrame")) + cocos2d::Vec2(-150, 0);
            return cocos2d::Vec2(30, 30);
        };
        cocos2d::Node* close = p->node("close");
        began(at(c.beganOn).x, at(c.beganOn).y);
        // A touch that begins outside enlarges the close button as well, just as if the button
        // itself had been pressed.
        const bool pressed = std::string(c.beganOn) != "frame";
        EXPECT_FLOAT_EQ(close->getScale(), pressed ? 1.1f : 1.0f);
        // The end point is worked out before the touch ends, because at() reads nodes of the panel
        // and the panel may be gone afterwards.
        const cocos2d::Vec2 end = at(c.endedOn);
        ended(end.x, end.y);
        EXPECT_EQ(livePanel() == nullptr, c.closes);
        // The scale is read just when the panel has survived, since the button goes with the
        // panel.
        if (!c.closes) { EXPECT_FLOAT_EQ(close->getScale(), 1.0f); }
        // Cases that leave the panel open need this, so that the next one starts from a newly
        // built panel at scale 1.
        townScreens()->releaseMediator(121);
    }
}

TEST_F(MCOlderHijackPanelTest, TheLeaveButtonsReleaseTheChooserAndThePanel) {
    for (const char* selector : {"onLeaveClick", "onCertainClick"}) {
        SCOPED_TRACE(selector);
        // The chooser has to exist first. Otherwise its absence after the press would prove
        // nothing about the button.
        ASSERT_NE(townScreens()->getMediator(150, true), nullptr);
        MCHijackMediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        press(p->getView(), selector);
        EXPECT_EQ(livePanel(), nullptr);
        EXPECT_EQ(townScreens()->getMediator(150, false), nullptr);
    }
}

// Counts 1542 and notes what it carried and whether the older selection was there by then.
struct OlderSelectionOpened {
    int count = 0, value = 0;
    bool selectionThere = false;
    // A message without data is noted as 0, which differs from the -1 the test expects. The lookup
    // is made while the message is being delivered, so it records whether the selection was
    // already registered at that moment, which a check after the press could not tell.
    void on(TEvent* e) {
        ++count;
        value = e != nullptr && e->data != nullptr ? *static_cast<int*>(e->data) : 0;
        selectionThere = townScreens()->getMediator(119, false) != nullptr;
    }
};

TEST_F(MCOlderHijackPanelTest, PlunderRegistersTheOlderSelectionBeforeTellingItWhom) {
    OlderSelectionOpened opened;
    TEventHandle<OlderSelectionOpened> handle(&opened, &OlderSelectionOpened::on);
    TMessage::getInstance()->listenMsg(1542, handle);
    MCHijackMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    press(p->getView(), "onJIelunClick");
    EXPECT_EQ(opened.count, 1);
    // Plunder sends -1 where the prepare screen's start button sends the debtor's level.
    EXPECT_EQ(opened.value, -1);
    EXPECT_TRUE(opened.selectionThere);
    CMediator* selection = townScreens()->getMediator(119, false);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->getTarget(), p->getTarget());
    EXPECT_EQ(townScreens()->getMediator(120, false), nullptr);  // not the newer one
    EXPECT_NE(livePanel(), nullptr);
    EXPECT_EQ(noticeText(), "");
    TMessage::getInstance()->removeMsg(1542, handle);
}

}  // namespace
