// The plunder target panel (town 122): what its fillers show, its two groups, its closes, the
// way into the henchman selection, and how the main screen fills it for a tapped collector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "ZhuizhaiPlayer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"

namespace {

using fightNS::MCHijackMVC_V2Mediator;

// Fills the panel through its setters and reads the nodes back, then checks its touches, its
// buttons and the main screen's way of opening it. openPanel creates the panel and hangs it on
// parent_ but doesn't show it; livePanel looks it up without creating it, so null means closed.
// Positions are compared with widths measured from the labels, since the name's place depends on
// how wide the level before it is. The last group goes through the main screen's controller, where
// guild, plunderable flag and attempts left decide what is shown.
class MCHijackPanelTest : public MCScreen {
protected:
    MCHijackMVC_V2Mediator* openPanel() {
        auto* panel = dynamic_cast<MCHijackMVC_V2Mediator*>(townScreens()->getMediator(122, true));
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) panel->registerTarget(parent_);
        return panel;
    }
    static MCHijackMVC_V2Mediator* livePanel() {
        return dynamic_cast<MCHijackMVC_V2Mediator*>(townScreens()->getMediator(122, false));
    }
    static cocos2d::Label* label(MCHijackMVC_V2Mediator* p, const char* name) {
        return dynamic_cast<cocos2d::Label*>(p->node(name));
    }
    static float width(cocos2d::Node* n) { return n->getContentSize().width; }
    // The width `text` takes in the label's font.
    static float textWidth(cocos2d::Label* like, const char* text) {
        // Measures a throwaway label made with the same font settings, so the width agrees with
        // what the real label would take for that text.
        return cocos2d::Label::createWithTTF(like->getTTFConfig(), text)->getContentSize().width;
    }
    // A point inside the node's box, `dx` from its centre.
    static cocos2d::Vec2 on(cocos2d::Node* n, float dx = 0) { return centreOf(n) + cocos2d::Vec2(dx, 0); }
};

TEST_F(MCHijackPanelTest, TheNameFollowsTheVipLevelAtTheLayoutsGapAndTheGuildItsBrackets) {
    MCHijackMVC_V2Mediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    cocos2d::Label* vip = label(p, "vip_num1");
    cocos2d::Label* name = label(p, "playerName1");
    // Measured before any setter runs: the distance from the right edge of the level to the left
    // of the name. Aligning must keep this gap whatever the level's width.
    const float gap = name->getPositionX() - vip->getPositionX() - width(vip);  // as the layout stands
    EXPECT_FALSE(shown(p->node("playerName3")));
    // An empty guild name still gets its brackets. The second level has five digits, so the name
    // has to move.
    const struct {
        const char* guild;
        const char* shownGuild;
        int vip;
    } cases[] = {{"", "[]", 0}, {"Pine", "[Pine]", 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guild);
        p->setVip(c.vip);
        p->setPlayerName("Li Wei");
        p->setGangName(c.guild);
        // Comes after the texts are set, as it places the name by the level's current width.
        p->alignVipAndName();
        EXPECT_EQ(text(vip), std::to_string(c.vip));
        EXPECT_EQ(text(name), "Li Wei");
        EXPECT_EQ(text(p->node("gangName2")), c.shownGuild);
        EXPECT_FLOAT_EQ(name->getPositionX(), vip->getPositionX() + width(vip) + gap);
        // The node gnSu begins where the closing bracket ends, so it moves with the length of the
        // guild's name.
        EXPECT_FLOAT_EQ(p->node("gnSu")->getPositionX(), p->node("gangName2")->getPositionX() + width(p->node("gangName2")));
    }
    // A longer level pushes the name further right.
    EXPECT_GT(name->getPositionX(), 420.0f);
}

TEST_F(MCHijackPanelTest, TheBoxFrameShowsTheLevelsQualityAndTheHeadOnlyAJobsPicture) {
    MCHijackMVC_V2Mediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->boxFrame(), nullptr);
    ASSERT_NE(p->mercenaryFrame(), nullptr);
    // The frames sit just above their marks, the pictures above them.
    EXPECT_EQ(p->boxFrame()->getLocalZOrder(), p->node("BoxFrame1")->getLocalZOrder() + 1);
    // Two above the mark leaves room for the frame one above it: mark, frame, picture.
    EXPECT_EQ(p->node("Box")->getLocalZOrder(), p->node("BoxFrame1")->getLocalZOrder() + 2);
    EXPECT_EQ(p->node("icon1")->getLocalZOrder(), p->node("iconFrame1")->getLocalZOrder() + 2);
    fightNS::IconManager* icons = fightNS::IconManager::getInstance();
    // Level 3 is of quality 2.
    p->setBoxLevel(3);
    EXPECT_TRUE(shows(p->boxFrame(), icons->getEquipColorByType(2)));
    // An unknown level leaves the frame as it was, here the one level 3 gave.
    p->setBoxLevel(99);  // no such level
    EXPECT_TRUE(shows(p->boxFrame(), icons->getEquipColorByType(2)));
    cocos2d::Node* head = p->node("head");
    cocos2d::SpriteFrame* layoutHead = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("guild_icon_1.png");
    // Must hold before the setters run, otherwise "unchanged" after job 7 would prove nothing.
    ASSERT_TRUE(shows(head, layoutHead));
    // No picture belongs to 7, so the layout's head stays; 2 is a job and replaces it.
    p->setPlayerHead(7);
    EXPECT_TRUE(shows(head, layoutHead));
    p->setPlayerHead(2);
    EXPECT_TRUE(shows(head, icons->getHeadIconSpriteFrameByJob(2)));
    // A henchman the full list lacks leaves the cell as the layout shows it.
    p->setMercenary(424242);
    EXPECT_EQ(text(p->node("name1")), "马仔");
}

TEST_F(MCHijackPanelTest, TheEnemyFlagShowsExactlyOneGroup) {
    MCHijackMVC_V2Mediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    // Going back to true at the end shows that the groups can be switched repeatedly and that
    // neither stays hidden from an earlier call.
    for (bool enemy : {true, false, true}) {
        p->setIsEnemy(enemy);
        EXPECT_EQ(shown(p->node("node4")), enemy);
        EXPECT_EQ(shown(p->node("node5")), !enemy);
    }
}

TEST_F(MCHijackPanelTest, OnlyATouchBeganAndEndedOnCloseOrOutsideTheFrameClosesIt) {
    struct TouchCase {
        const char* what;
        const char* beganOn;  // "close", "frame" (inside, off the close) or "outside"
        const char* endedOn;
        bool closes;
    };
    // Begin and end must both count as closing places. A touch that starts or ends on the frame
    // away from the close leaves the panel open.
    const TouchCase cases[] = {{"on the close", "close", "close", true},
                               {"from the close into the frame", "close", "frame", false},
                               {"outside", "outside", "outside", true},
                               {"from outside into the frame", "outside", "frame", false},
                               {"from the frame to outside", "frame", "outside", false}};
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        MCHijackMVC_V2Mediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        p->setVisible(true);
        frames(30);
        // Turns a place's name into a point: 150 left of the frame's centre lies inside the frame
        // but off the close, and (30, 30) lies outside the frame.
        auto at = [&](const std::string& where) {
            if (where == "close") return on(p->node("close"));
            if (where == "frame") return on(p->node("rootFrame"), -150);
            return cocos2d::Vec2(30, 30);
        };
        cocos2d::Node* close = p->node("close");
        began(at(c.beganOn).x, at(c.beganOn).y);
        if (std::string(c.beganOn) == "close") { EXPECT_FLOAT_EQ(close->getScale(), 1.1f); }
        // Worked out before the touch ends, while the panel's nodes are certain to exist.
        const cocos2d::Vec2 end = at(c.endedOn);
        ended(end.x, end.y);
        EXPECT_EQ(livePanel() == nullptr, c.closes);
        // `close` may be read just when the panel stayed open, since it goes with the panel. Its
        // size must be back to normal after a touch that closed nothing.
        if (!c.closes) { EXPECT_FLOAT_EQ(close->getScale(), 1.0f); }
        // Removes a panel that stayed open, so the next round starts from a newly created one.
        townScreens()->releaseMediator(122);
    }
}

TEST_F(MCHijackPanelTest, TheLeaveButtonsCloseIt) {
    for (const char* selector : {"onLeaveClick", "onCertainClick"}) {
        SCOPED_TRACE(selector);
        MCHijackMVC_V2Mediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        press(p->getView(), selector);
        EXPECT_EQ(livePanel(), nullptr);
    }
}

// Counts 1542 and notes what it carried and whether the selection was there by then.
struct SelectionOpened {
    int count = 0, value = 0;
    bool selectionThere = false;
    void on(TEvent* e) {
        ++count;
        // The message carries a pointer to an int. A missing event or pointer is noted as 0, which
        // can't be mistaken for the expected -1.
        value = e != nullptr && e->data != nullptr ? *static_cast<int*>(e->data) : 0;
        // Looked up during the message itself, because the order matters: the selection has to
        // exist by the time 1542 is sent, or it couldn't hear it.
        selectionThere = townScreens()->getMediator(120, false) != nullptr;
    }
};

TEST_F(MCHijackPanelTest, PlunderWithoutAttemptsTellsSoAndWithThemOpensTheSelectionFirst) {
    SelectionOpened opened;
    TEventHandle<SelectionOpened> handle(&opened, &SelectionOpened::on);
    TMessage::getInstance()->listenMsg(1542, handle);
    MCHijackMVC_V2Mediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    p->setPlayerID(4321);
    // The panel starts without attempts, so this first press meets the refusal: a notice, no
    // selection and no 1542.
    press(p->getView(), "onJIelunClick");
    EXPECT_EQ(noticeText(), "no attempts");
    EXPECT_EQ(townScreens()->getMediator(120, false), nullptr);
    EXPECT_EQ(opened.count, 0);
    p->setHasAttackTime(true);
    press(p->getView(), "onJIelunClick");
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(opened.value, -1);
    EXPECT_TRUE(opened.selectionThere);
    EXPECT_NE(livePanel(), nullptr);  // it stays open under the selection
    TMessage::getInstance()->removeMsg(1542, handle);
}

// The main screen's opener for a collector, on an own state with `attempts` left.
struct TargetCase {
    // `guild`, `plunderable` and `attempts` go in; the rest is what the panel must show.
    // `enemyGroup` and `attackTime` are separate, because a target may be plunderable while no
    // attempts are left.
    const char* what;
    uint32_t guild;
    uint32_t plunderable;
    uint32_t attempts;
    bool enemyGroup;
    bool attackTime;
    const char* guildShown;
    const char* notice;
};

class MCTargetOpener : public MCHijackPanelTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(MCTargetOpener, FillsThePanelAndShowsTheGroupTheTargetAllows) {
    const TargetCase& c = GetParam();
    fightNS::MCMainMediator* main = openMain();
    ASSERT_NE(main, nullptr);
    // The attempts are told to the main screen first, as opening the panel hands on whether there
    // are any.
    tellState(c.attempts);
    ZhuizhaiPlayer target;
    target.set_playerid(9009);
    target.set_name("Zhang San");
    target.set_guildid(c.guild);
    target.set_canbehijack(c.plunderable);
    target.set_viplv(123);
    target.set_job(3);
    target.set_zhuizhailv(4);
    static_cast<fightNS::MCMainControllor*>(main->getControler())->openTargetPanel(target);
    MCHijackMVC_V2Mediator* p = livePanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTarget(), main->getTarget());
    EXPECT_TRUE(p->getView()->isTouchEnabled());
    EXPECT_EQ(p->playerId(), 9009u);
    EXPECT_EQ(text(p->node("gangName2")), c.guildShown);
    EXPECT_EQ(text(p->node("playerName1")), "Zhang San");
    // Aligned after the level and name were set: the layout's gap after "123", not after "0".
    cocos2d::Label* vip = label(p, "vip_num1");
    // In the layout the level "0" starts at 392 and the name at 420, so the gap is 28 less the
    // width of "0".
    const float layoutGap = 420.0f - 392.0f - textWidth(vip, "0");
    EXPECT_FLOAT_EQ(p->node("playerName1")->getPositionX(), 392.0f + textWidth(vip, "123") + layoutGap);
    EXPECT_EQ(shown(p->node("node4")), c.enemyGroup);
    EXPECT_EQ(shown(p->node("node5")), !c.enemyGroup);
    EXPECT_EQ(p->hasAttackTime(), c.attackTime);
    EXPECT_EQ(noticeText(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MCTargetOpener,
    ::testing::Values(TargetCase{"anotherGuildsPlunderable", MCScreen::kOtherGuild, 1, 4, true, true, "[Pine]", ""},
                      TargetCase{"plunderableWithoutAttempts", MCScreen::kOtherGuild, 1, 0, true, false, "[Pine]", ""},
                      TargetCase{"ownGuild", MCScreen::kOwnGuild, 1, 4, false, false, "[Oak]", ""},
                      TargetCase{"notPlunderable", MCScreen::kOtherGuild, 0, 4, false, false, "[Pine]", "same guild"},
                      TargetCase{"unlistedGuild", 555, 1, 4, true, true, "[]", ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
