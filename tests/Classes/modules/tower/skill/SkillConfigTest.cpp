// The battle skill configuration (town 23) from its layout: the list of the unlocked skills, the
// slots from the player's binding, selecting and placing by taps and by drags, and the save over
// loopback (272, answered by 273).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SkillConfig.pb.h"
#include "comm/Network.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Device.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/ConfigSkillMVC.h"
#include "modules/tower/ui/skill/SkillScrollView.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::SkillConfigMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The name and the icon come from the family, the thousands of the id: 2001 gives "S2" and
// jn_2000.png. The argument kind goes to bindable and seq to bindSlot, the number that the
// player's binding stores.
tagSkillSet skill(int id, int seq, int need, int kind = 1, int hidden = 0, int job = 1) {
    tagSkillSet r = tableRow<tagSkillSet>(id);
    std::snprintf(r.name, sizeof(r.name), "S%d", id / 1000);
    // Families above 6000 borrow the picture of 2000: 6000 keeps jn_6000.png, 7000 gets
    // jn_2000.png.
    std::snprintf(r.icon, sizeof(r.icon), "jn_%d.png", id / 1000 * 1000 > 6000 ? 2000 : id / 1000 * 1000);
    r.bindSlot = seq;
    r.iJob = job;
    r.needLevel = need;
    r.rank = 1;
    r.bindable = kind;
    r.hidden = hidden;
    r.skillClass = 1;
    return r;
}

// Listed at level 12: 2000 (seq 1), 3000 (seq 2), 6000 (seq 5), 7000 (seq 6); 5000 (seq 4) from
// level 20; never 4000 (kind 5), 8000 (hidden), 9000 (another job), 2001 (no base row).
std::vector<tagSkillSet> rows() {
    // The second level of family 2000, with the same seq 1. SetUp makes it the learned one, so the
    // list has to show its level on the family's single cell.
    tagSkillSet level2 = skill(2001, 1, 1);
    level2.rank = 2;
    return {skill(2000, 1, 1), level2,           skill(3000, 2, 1), skill(4000, 3, 1, 5), skill(5000, 4, 20),
            skill(6000, 5, 1), skill(7000, 6, 1), skill(8000, 7, 1, 1, 1), skill(9000, 8, 1, 1, 0, 2)};
}

struct Count {
    int n = 0;
    void on(TEvent*) { ++n; }
};

// Each test runs against the local server with its own skill rows. The player is a singleton that
// outlives the test, so whatever SetUp changes in it TearDown has to undo.
class SkillConfigTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the set-up would go on without a server or scene.
        if (HasFatalFailure()) return;
        cocos2d::Device::setDPI(160);
        skills_ = std::make_unique<HolderRows<ResMapTempete<tagSkillSet>, tagSkillSet>>(
            fightNS::GameConfigData::getInstance()->m_SkillSet, rows());
        // shows() looks frames up by name in this cache, and a name that is not loaded makes it
        // return false.
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/MercenarySkill.plist");
        savedSlots_ = me()->m_skillSlots;
        std::memcpy(savedSkills_, me()->m_skills, sizeof(savedSkills_));
        std::memset(me()->m_skills, 0, sizeof(me()->m_skills));
        // 2001 stands as learned: the first cell then reads "Lv.2" and carries the tag 2001, while
        // skillId(0) stays the base row 2000.
        me()->m_skills[0] = 2001;
        me()->setAttr(42, 1);
        // Attribute 41 is the level that decides which rows are listed; at 12 the row 5000, which
        // needs 20, stays out. Tests that want another level set it before open().
        me()->setAttr(41, 12);
        // Message 373 tells that a configuration was saved; saved_ counts it, once for an accepted
        // save and not at all for a refused one.
        TMessage::getInstance()->listenMsg(373, savedHandle_);
    }
    void TearDown() override {
        // The handle and its counter die with the fixture, so the listener has to go first. The
        // screens follow, before the player's data and the skill rows they were built from are put
        // back.
        TMessage::getInstance()->removeMsg(373, savedHandle_);
        town()->releaseAll();
        me()->m_skillSlots = savedSlots_;
        std::memcpy(me()->m_skills, savedSkills_, sizeof(savedSkills_));
        me()->setAttr(41, 0);
        me()->setAttr(42, 0);
        skills_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The binding is written before the screen is made, because the slots are filled from it on
    // opening. A failure here is recorded but not fatal, so callers still assert that the result
    // is not null.
    SkillConfigMediator* open(std::map<int32_t, int32_t> slots) {
        me()->m_skillSlots = std::move(slots);
        auto* s = dynamic_cast<SkillConfigMediator*>(town()->getMediator(SkillConfigMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        // A mediator that already has a target is left alone, so the screen is not put into the
        // scene twice.
        if (s != nullptr && s->getTarget() == nullptr) s->registerTarget(scene_);
        frames(10);
        return s;
    }
    // Passing false asks for the screen without making it, so null means that it has been closed.
    SkillConfigMediator* screen() const {
        return dynamic_cast<SkillConfigMediator*>(town()->getMediator(SkillConfigMediator::kScreen, false));
    }
    // Slots count from 1, as the keys of the binding do: k = 1 is the node "skill01". The screen
    // must be open, since it is not checked for null.
    cocos2d::Sprite* slot(int k) const {
        return dynamic_cast<cocos2d::Sprite*>(screen()->node(("skill0" + std::to_string(k)).c_str()));
    }
    // A slot's tag is 10 plus the seq of the skill in it, so 15 means seq 5 and a plain 10 an
    // empty slot.
    std::vector<int> slotTags() const {
        std::vector<int> tags;
        for (int k = 1; k <= 4; ++k) tags.push_back(slot(k)->getTag());
        return tags;
    }
    // The index is the place in the list, not the seq: at level 20 index 2 is 5000 with seq 4, at
    // level 12 it is 6000 with seq 5.
    cocos2d::Node* part(int index, const char* name) const { return screen()->cell(index)->getRegisterNodeByName(name); }
    cocos2d::Vec2 iconAt(int index) const {
        cocos2d::Node* icon = part(index, "skill1");
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    }
    cocos2d::Vec2 slotAt(int k) const { return slot(k)->getParent()->convertToWorldSpace(slot(k)->getPosition()); }
    void tapAt(cocos2d::Vec2 p) { tap(p.x, p.y); }
    // Whether the sprite shows the sheet's frame of that name (same picture, same place in it).
    static bool shows(cocos2d::Sprite* sprite, const char* name) {
        // Two frame objects can describe the same picture, so texture and rectangle are compared
        // rather than pointers.
        cocos2d::SpriteFrame* want = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        cocos2d::SpriteFrame* has = sprite->getSpriteFrame();
        return want != nullptr && has != nullptr && want->getTexture() == has->getTexture() && want->getRect() == has->getRect();
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagSkillSet>, tagSkillSet>> skills_;
    std::map<int32_t, int32_t> savedSlots_;
    uint32_t savedSkills_[fightNS::PlayerMyself::kSkillSlots];
    Count saved_;
    // Holds the address of saved_, so both must stay alive for as long as 373 is listened to.
    TEventHandle<Count> savedHandle_{&saved_, &Count::on};
};

// The expected width is 180 for each listed skill: 4 give 720, 5 give 900.
struct ListCase {
    const char* name;
    int level;
    std::vector<int> ids;
    float width, height;
};

class SkillConfigList : public SkillConfigTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SkillConfigList, KeepsTheOwnJobsBaseRowsReachedAndOfferedOneHundredEightyApart) {
    const ListCase& c = GetParam();
    me()->setAttr(41, static_cast<float>(c.level));
    SkillConfigMediator* s = open({{1, 1}, {2, 2}, {3, 5}, {4, 6}});
    ASSERT_NE(s, nullptr);
    std::vector<int> listed;
    // The list has no gaps, so the first id of 0 ends it; kSlots bounds the loop when all places
    // are taken.
    for (int k = 0; k < SkillConfigMediator::kSlots && s->skillId(k) != 0; ++k) listed.push_back(s->skillId(k));
    EXPECT_EQ(listed, c.ids);
    // A cell sits in the middle of its 180 points: the first at 90, the second at 270, the fourth
    // at 630.
    for (size_t k = 0; k < listed.size(); ++k) EXPECT_EQ(s->cell(static_cast<int>(k))->getPositionX(), 90 + 180 * k);
    EXPECT_EQ(s->getScrollView()->getContentSize().width, c.width);
    EXPECT_EQ(s->getScrollView()->getContentSize().height, c.height);
    // leftVec is a global that holds one entry per listed skill; closing the screen has to empty
    // it again.
    EXPECT_EQ(fightNS::leftVec.size(), listed.size());
}

// At level 20 the row 5000 joins at index 2 by its seq and moves 6000 and 7000 one place on.
INSTANTIATE_TEST_SUITE_P(Levels, SkillConfigList,
                         ::testing::Values(ListCase{"four", 12, {2000, 3000, 6000, 7000}, 720, 210},
                                           ListCase{"five", 20, {2000, 3000, 5000, 6000, 7000}, 900, 220}),
                         [](const auto& info) { return std::string(info.param.name); });

// filled is the expected size of rightVec, which equals the number of tags other than 10.
struct SlotCase {
    const char* name;
    std::map<int32_t, int32_t> binding;
    std::vector<int> tags;
    size_t filled;
};

class SkillConfigSlots : public SkillConfigTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SkillConfigSlots, ComeFromTheDefaultsTheSavedBindingOrNothing) {
    const SlotCase& c = GetParam();
    SkillConfigMediator* s = open(c.binding);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(slotTags(), c.tags);
    EXPECT_EQ(fightNS::rightVec.size(), c.filled);
    EXPECT_EQ(textOf(part(0, "lv")), "Lv.2");
    EXPECT_EQ(s->cell(0)->getTag(), 2001);
}

// A zero in the binding discards all of it: the 6 in slot 1 is replaced by the seqs of the first
// four listed skills, 1, 2, 5 and 6. An empty map is a different case, for which no defaults are
// put in.
INSTANTIATE_TEST_SUITE_P(Bindings, SkillConfigSlots,
                         ::testing::Values(SlotCase{"anEmptySlotGivesTheFirstFourListed", {{1, 6}, {2, 0}, {3, 0}, {4, 0}}, {11, 12, 15, 16}, 4},
                                           SlotCase{"aFullMapGivesItsOwn", {{1, 2}, {2, 5}, {3, 1}, {4, 6}}, {12, 15, 11, 16}, 4},
                                           SlotCase{"noMapGivesNone", {}, {10, 10, 10, 10}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillConfigTest, ATapSelectsASkillAndATapOnASlotPutsItThereSwappingWithItsOldSlot) {
    // Level 20 brings 5000 into the list, the one listed skill that this binding leaves without a
    // slot.
    me()->setAttr(41, 20);
    SkillConfigMediator* s = open({{1, 2}, {2, 5}, {3, 1}, {4, 6}});
    ASSERT_NE(s, nullptr);
    tapAt(iconAt(0));  // seq 1, in slot 3
    EXPECT_EQ(s->getController()->marked(0), 1);
    EXPECT_TRUE(part(0, "selected")->isVisible());
    // Selecting a skill that is already bound moves the slot marker to its slot, here slot 3.
    EXPECT_EQ(s->node("selectSkill")->getPosition(), slot(3)->getPosition());
    tapAt(slotAt(1));
    // Seq 1 moves from slot 3 to slot 1, and seq 2, which was there, takes slot 3 in exchange. A
    // skill is thus never in two slots here.
    EXPECT_EQ(slotTags(), (std::vector<int>{11, 15, 12, 16}));
    EXPECT_EQ(s->node("selectSkill")->getPosition(), slot(1)->getPosition());
    EXPECT_TRUE(shows(slot(1), "jn_2000.png"));
    EXPECT_TRUE(shows(slot(3), "jn_3000.png"));

    tapAt(iconAt(2));  // 5000, seq 4, in no slot
    tapAt(slotAt(2));
    // Seq 4 has no old slot to hand over, so seq 5 drops out of the configuration instead of being
    // swapped.
    EXPECT_EQ(slotTags(), (std::vector<int>{11, 14, 12, 16}));
    EXPECT_TRUE(shows(slot(2), "jn_5000.png"));
    EXPECT_TRUE(part(2, "have_equ")->isVisible());
    EXPECT_FALSE(part(3, "have_equ")->isVisible());  // seq 5 left the slots
}

TEST_F(SkillConfigTest, DraggingTheSelectedSkillFreezesTheListAndADropWithinSixtyPointsSwapsTheSlots) {
    SkillConfigMediator* s = open({{1, 2}, {2, 5}, {3, 1}, {4, 6}});
    ASSERT_NE(s, nullptr);
    // The tap selects the skill first; the press that follows on the selected icon is what starts
    // the drag.
    tapAt(iconAt(2));  // seq 5, in slot 2
    const cocos2d::Vec2 from = iconAt(2), to = slotAt(4);
    began(from.x, from.y);
    ASSERT_NE(s->getController()->dragSprite(), nullptr);
    moved(from.x - 150, from.y);  // far along the list: it does not follow
    EXPECT_EQ(s->getScrollView()->getContentOffset().x, 0);
    // Exactly 60 points from the slot's centre still counts as a hit. Slots 2 and 4 then exchange
    // seq 5 and seq 6.
    moved(to.x + 60, to.y);
    EXPECT_EQ(s->getController()->dragSprite()->getPosition(), cocos2d::Vec2(to.x + 60, to.y));
    ended(to.x + 60, to.y);
    EXPECT_EQ(slotTags(), (std::vector<int>{12, 16, 11, 15}));
    EXPECT_EQ(s->getController()->dragSprite(), nullptr);

    const std::vector<int> before = slotTags();
    tapAt(iconAt(0));
    const cocos2d::Vec2 again = iconAt(0);
    began(again.x, again.y);
    // One point further is a miss: the slots stay as they were, yet the dragged picture has to go
    // all the same.
    moved(to.x + 61, to.y);
    ended(to.x + 61, to.y);
    EXPECT_EQ(slotTags(), before);
    EXPECT_EQ(s->getController()->dragSprite(), nullptr);
}

TEST_F(SkillConfigTest, WithNoBindingNoSlotTakesASkill) {
    SkillConfigMediator* s = open({});
    ASSERT_NE(s, nullptr);
    tapAt(iconAt(0));
    tapAt(slotAt(1));
    EXPECT_EQ(slotTags(), (std::vector<int>{10, 10, 10, 10}));
}

TEST_F(SkillConfigTest, ClosingSendsTheFilledSlotsAndTheServersYesRebindsTellsAndCloses) {
    SkillConfigMediator* s = open({{1, 6}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_NE(s, nullptr);
    BattleWorld w = server_.battle().world();
    // A result other than 0 is a refusal.
    w.skillConfigResult = 3;
    server_.battle().setWorld(w);
    s->getController()->onCloseClick(nullptr);
    // The request having left does not mean that the answer has been handled, so flushed() and two
    // more frames come before checking that nothing changed.
    ASSERT_TRUE(pump([&] { return sent(272) == 1; }, 30000));
    flushed();
    frames(2);
    EXPECT_NE(screen(), nullptr);  // refused: still open
    EXPECT_EQ(saved_.n, 0);
    // The defaults shown in the slots are not written to the player's binding until the server
    // accepts them.
    EXPECT_EQ(me()->m_skillSlots.at(2), 0);

    w.skillConfigResult = 0;
    server_.battle().setWorld(w);
    // After a refusal the same screen must be able to send again. Once it has closed, s may no
    // longer be used, so the later checks go through the server and the player.
    s->getController()->onCloseClick(nullptr);
    ASSERT_TRUE(pump([&] { return screen() == nullptr; }, 30000));
    SkillConfig sentConfig;
    // The refused request is still in the server's list, hence back() for the latest one. It
    // carries seqs in slot order, not skill ids.
    ASSERT_TRUE(sentConfig.ParseFromString(server_.receivedWithId(272).back().body));
    EXPECT_EQ(std::vector<uint32_t>(sentConfig.skillconf().begin(), sentConfig.skillconf().end()),
              (std::vector<uint32_t>{1, 2, 5, 6}));
    EXPECT_EQ(me()->m_skillSlots, (std::map<int32_t, int32_t>{{1, 1}, {2, 2}, {3, 5}, {4, 6}}));
    EXPECT_EQ(saved_.n, 1);
    EXPECT_TRUE(fightNS::leftVec.empty());
}

TEST_F(SkillConfigTest, OnlyFilledSlotsGoOutAndTheEmptyOnesAreSavedAsNone) {
    SkillConfigMediator* s = open({});
    ASSERT_NE(s, nullptr);
    s->getController()->onCloseClick(nullptr);
    ASSERT_TRUE(pump([&] { return screen() == nullptr; }, 30000));
    SkillConfig sentConfig;
    ASSERT_TRUE(sentConfig.ParseFromString(server_.receivedWithId(272).back().body));
    EXPECT_EQ(sentConfig.skillconf_size(), 0);
    // The binding goes from no entries to four zeros. These are not the same state: an empty map
    // opens with empty slots, while a zero in the map brings in the defaults.
    EXPECT_EQ(me()->m_skillSlots, (std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

}  // namespace
