// The first-generation henchman skill tip (town 88) from its sample layout, opened as the detail
// opens it: a skill, a locked and an open passive, an id of both tables, and closing by a touch
// that begins and ends outside the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OldHenchmenFixture.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenarySkillTipMediator.h"

namespace {

using fightNS::MercenarySkillTipMediator;
using namespace oldhenchmen;

// Opens the tip by sending a request with an id and a lock flag, then checks the labels it builds
// from rows the fixture puts into the text, skill and passive tables. The mediator looks the id up
// in those tables, so the rows must be in place before open is called. Remarks have no accessor
// and are found among the children of the description's parent. Closing is judged by asking the
// town manager again, since a closed tip is released.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

tagMaChaiSkillSet skill(int id, const char* name, int level, const char* desc) {
    tagMaChaiSkillSet r = skillRow(id, name);
    r.level = level;
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    return r;
}
// Both copies leave the last byte of their field as the base row set it, so a long text is cut
// instead of running into the next field.
tagMaChaiBuffSet passive(int id, const char* name, int level, const char* desc) {
    tagMaChaiBuffSet r = tableRow<tagMaChaiBuffSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.level = level;
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    return r;
}

const cocos2d::Vec2 kInside(480, 320), kOutside(100, 600), kOutsideToo(880, 60);

class HenchmanSkillTipTest : public OldHenchmenTest {
protected:
    void TearDown() override {
        town()->releaseMediator(88);
        OldHenchmenTest::TearDown();
    }
    // Looks the tip up without creating it, so null means that it has been released.
    MercenarySkillTipMediator* tip() { return dynamic_cast<MercenarySkillTipMediator*>(town()->getMediator(88, false)); }
    // The request is a local whose address goes out with the message; it stays alive through the
    // 12 frames that follow.
    MercenarySkillTipMediator* open(int id, bool locked) {
        auto* s = dynamic_cast<MercenarySkillTipMediator*>(town()->getMediator(88, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        fightNS::MercenarySkillTipRequest q;
        q.passiveLocked = locked;
        q.id = id;
        TMessage::getInstance()->sendMsg(1229, &q);
        frames(12);
        return s;
    }
    // The red labels added under the description's parent, top to bottom as added.
    static std::vector<std::string> remarks(MercenarySkillTipMediator* s) {
        std::vector<std::string> out;
        cocos2d::Label* desc = s->descLabel();
        for (cocos2d::Node* n : desc->getParent()->getChildren()) {
            auto* l = dynamic_cast<cocos2d::Label*>(n);
            // Pure red is the only mark of a remark, so one drawn in another colour would be
            // missing from the list. The description is left out whatever its colour.
            if (l != nullptr && l != desc && l->getTextColor() == cocos2d::Color4B(255, 0, 0, 255)) out.push_back(l->getString());
        }
        return out;
    }

    // Text 205 holds a %d that the tip must fill in; the cases expect it to read "Opens at quality
    // 3".
    TableRows<tagChinese> tipTexts_{store().m_Chinese, {textRow(479, "Used in battle"), textRow(205, "Opens at quality %d"),
                                                        textRow(169, "Skill"), textRow(170, "Passive")}};
    TableRows<tagMaChaiSkillSet> skills_{store().m_MaChaiSkillSet,
                                        {skill(301, "Slash", 2, "Cuts deep"), skill(501, "Both", 4, "Skill side")}};
    // Id 501 is in the skill table as well, with another level and description, so a test can tell
    // which row each label came from.
    TableRows<tagMaChaiBuffSet> passives_{store().m_MaChaiBuffSet,
                                         {passive(401, "Guard", 1, "Stands firm"), passive(501, "Both", 6, "Passive side")}};
};

// The remarks are compared as a whole list, so their order counts and an empty list demands that
// there are none.
struct TipCase {
    const char* name;
    int id;
    bool locked;
    const char *title, *desc, *type;
    std::vector<std::string> remarks;
};

class SkillTips : public HenchmanSkillTipTest, public ::testing::WithParamInterface<TipCase> {};

// The level is part of the title, as in "Slash Lv.2", so the separate level label must stay
// hidden.
TEST_P(SkillTips, ShowNameLevelKindDescriptionAndRemarks) {
    const TipCase& c = GetParam();
    MercenarySkillTipMediator* s = open(c.id, c.locked);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->nameLabel()), c.title);
    EXPECT_EQ(text(s->descLabel()), c.desc);
    EXPECT_EQ(text(s->typeLabel()), c.type);
    EXPECT_FALSE(shown(s->levelLabel()));
    EXPECT_EQ(remarks(s), c.remarks);
    EXPECT_FLOAT_EQ(s->descLabel()->getMaxLineWidth(), 440.0f);
}

// For an id in both tables the passive row gives the level and the description, 6 and not 4, while
// the kind stays "Skill" and the remarks of both kinds appear, the skill's first. The lock flag
// alone decides whether a passive gets its remark.
INSTANTIATE_TEST_SUITE_P(
    Screen, SkillTips,
    ::testing::Values(TipCase{"skill", 301, false, "Slash Lv.2", "Cuts deep", "Skill", {"Used in battle"}},
                      TipCase{"lockedPassive", 401, true, "Guard Lv.1", "Stands firm", "Passive", {"Opens at quality 3"}},
                      TipCase{"openPassive", 401, false, "Guard Lv.1", "Stands firm", "Passive", {}},
                      TipCase{"inBothTables", 501, true, "Both Lv.6", "Passive side", "Skill",
                              {"Used in battle", "Opens at quality 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The remark hangs from its top left corner at the description's lower edge: a description at y
// 300 that is 40 high puts it at 260. The first match ends the test, so reaching the end of the
// loop means that no remark was found.
TEST_F(HenchmanSkillTipTest, TheRemarkSitsBelowTheDescription) {
    MercenarySkillTipMediator* s = open(301, false);
    ASSERT_NE(s, nullptr);
    cocos2d::Label* desc = s->descLabel();
    for (cocos2d::Node* n : desc->getParent()->getChildren()) {
        auto* l = dynamic_cast<cocos2d::Label*>(n);
        if (l == nullptr || l->getString() != "Used in battle") continue;
        EXPECT_FLOAT_EQ(l->getPositionX(), desc->getPositionX());
        EXPECT_FLOAT_EQ(l->getPositionY(), desc->getPositionY() - desc->getContentSize().height);
        EXPECT_EQ(l->getAnchorPoint(), cocos2d::Vec2(0, 1));
        return;
    }
    ADD_FAILURE() << "no remark";
}

struct CloseCase {
    const char* name;
    cocos2d::Vec2 from, to;
    bool closes;
};

class SkillTipClose : public HenchmanSkillTipTest, public ::testing::WithParamInterface<CloseCase> {};

// The tip is looked up again after the touch, because the pointer from open may no longer be
// valid.
TEST_P(SkillTipClose, OnlyATouchOutsideFromStartToEndReleasesIt) {
    const CloseCase& c = GetParam();
    ASSERT_NE(open(301, false), nullptr);
    began(c.from.x, c.from.y);
    if (c.from != c.to) moved(c.to.x, c.to.y);
    ended(c.to.x, c.to.y);
    frames(12);
    EXPECT_EQ(tip() == nullptr, c.closes);
}

INSTANTIATE_TEST_SUITE_P(Screen, SkillTipClose,
                         ::testing::Values(CloseCase{"outside", kOutside, kOutsideToo, true},
                                           CloseCase{"inside", kInside, kInside, false},
                                           CloseCase{"beganInsideEndedOutside", kInside, kOutside, false},
                                           CloseCase{"beganOutsideEndedInside", kOutside, kInside, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
