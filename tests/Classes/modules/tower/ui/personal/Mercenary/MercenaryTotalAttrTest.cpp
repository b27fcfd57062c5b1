// The support henchmen's total attributes (town 90) in the common explanation popup: the one
// line without support henchmen, the sums, skills and open passives of two, a support id owned
// by no one, and no passive heading when every passive is locked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OldHenchmenFixture.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTotalAttrMediator.h"

namespace {

using fightNS::MercenaryTotalAttrMediator;
using namespace oldhenchmen;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Adds the level and description that the popup prints to the shared skillRow, which sets only the
// id and name.
tagMaChaiSkillSet skill(int id, const char* name, int level, const char* desc) {
    tagMaChaiSkillSet r = skillRow(id, name);
    r.level = level;
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    return r;
}
tagMaChaiBuffSet buff(int id, const char* name, int level, const char* desc) {
    tagMaChaiBuffSet r = tableRow<tagMaChaiBuffSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.level = level;
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    return r;
}

// A test first fills the manager through placed() and owned(), then calls content() once to open
// the popup and read it back as a flat list of strings. The text, skill and passive rows are
// members, so they are in place before any popup opens.
class TotalAttrTest : public OldHenchmenTest {
protected:
    void TearDown() override {
        town()->releaseMediator(90);
        OldHenchmenTest::TearDown();
    }
    // The texts of the content's labels, in the order they were laid out.
    std::vector<std::string> content() {
        // The manager has to be filled before this call, since the popup is read right after it is
        // shown. If the mediator has another type the list is empty, which fails every comparison
        // in these tests.
        auto* popup = dynamic_cast<MercenaryTotalAttrMediator*>(town()->getMediator(90, true));
        if (popup == nullptr) return {};
        popup->registerTarget(scene_);
        popup->setVisible(true);
        frames(12);
        // Kept as a side effect, so title_ is valid only after content() has run.
        title_ = text(popup->getTitleLabel());
        std::vector<std::string> texts;
        collect(popup->getScrollView()->getContainer(), texts);
        return texts;
    }
    // Walks the tree depth first: a node's own entry comes before those of its children, and
    // siblings keep their order. Labels give their text and nine-slice sprites the mark "<rule>",
    // so the dividing line can be checked in its place among the texts.
    static void collect(cocos2d::Node* n, std::vector<std::string>& texts) {
        for (cocos2d::Node* c : n->getChildren()) {
            if (auto* l = dynamic_cast<cocos2d::Label*>(c)) texts.push_back(l->getString());
            if (dynamic_cast<cocos2d::extension::Scale9Sprite*>(c) != nullptr) texts.push_back("<rule>");
            collect(c, texts);
        }
    }
    // Makes an owned henchman and enters its id in a support slot, counted from 0. The manager's
    // slot holds just the id, so the popup has to find the record among the owned ones.
    fightNS::_MercenaryInfo* placed(int slot, int id, int life, int attack, int defence, int skillId, int passiveId,
                                     bool locked) {
        fightNS::_MercenaryInfo* h = owned(id, "h");
        h->attrs[0] = life;
        h->attrs[1] = attack;
        h->attrs[2] = defence;
        h->skillId = skillId;
        h->passiveId = passiveId;
        h->passiveLocked = locked;
        manager()->m_support[slot] = id;
        return h;
    }
    std::string title_;
    // These words are what the tests expect back: 213 is the title, 304 the first line, 216 the
    // line for no support henchmen, and the others name the attributes and headings.
    TableRows<tagChinese> popupTexts_{store().m_Chinese,
                                      {textRow(213, "Support"), textRow(304, "Together"), textRow(216, "Nobody placed"),
                                       textRow(166, "Life"), textRow(167, "Attack"), textRow(168, "Defence"),
                                       textRow(169, "Skills"), textRow(170, "Passives")}};
    TableRows<tagMaChaiSkillSet> skills_{store().m_MaChaiSkillSet,
                                         {skill(7, "Fire", 2, "Burns"), skill(8, "Ice", 1, "Freezes")}};
    TableRows<tagMaChaiBuffSet> buffs_{store().m_MaChaiBuffSet,
                                       {buff(11, "Guard", 3, "Shields"), buff(12, "Rage", 1, "Angers")}};
};

TEST_F(TotalAttrTest, WithoutSupportHenchmenShowsOneLine) {
    // Being owned is not enough to count; this henchman stands in no slot.
    owned(101103, "idle");
    manager()->m_support[0] = 555;  // owned by no one
    EXPECT_EQ(content(), (std::vector<std::string>{"Together", "<rule>", "\nNobody placed"}));
    EXPECT_EQ(title_, "Support");
}

TEST_F(TotalAttrTest, SumsSkillsAndOpenPassivesOfTheSupportHenchmen) {
    // Slots 0 and 3 count, slot 2 stays at 0 and slot 1 holds an unknown id, so gaps must not end
    // the sum. Life is 100 + 50 = 150, attack 20 + 10 = 30 and defence 5 + 3 = 8. Both skills are
    // listed, but the second passive is locked and "Rage" does not appear.
    placed(0, 101101, 100, 20, 5, 7, 11, false);
    manager()->m_support[1] = 999;  // owned by no one: adds nothing
    placed(3, 101102, 50, 10, 3, 8, 12, true);
    owned(101103, "idle")->attrs[0] = 1000;  // not placed
    EXPECT_EQ(content(), (std::vector<std::string>{"Together", "<rule>", "Life: 150", "Attack: 30", "Defence: 8", "\nSkills: ",
                                                   "Fire  ", "Lv.2", "Burns", "Ice  ", "Lv.1", "Freezes", "\nPassives: ",
                                                   "Guard  ", "Lv.3", "Shields"}));
}

TEST_F(TotalAttrTest, EveryPassiveLockedLeavesOutTheirHeading) {
    // The only henchman has a passive with a valid row, 11, but it is locked. The list therefore
    // ends after the skill, with no heading over an empty section.
    placed(2, 101101, 1, 2, 3, 7, 11, true);
    EXPECT_EQ(content(), (std::vector<std::string>{"Together", "<rule>", "Life: 1", "Attack: 2", "Defence: 3", "\nSkills: ",
                                                   "Fire  ", "Lv.2", "Burns"}));
}

}  // namespace
