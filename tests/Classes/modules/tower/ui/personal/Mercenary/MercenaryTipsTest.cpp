// The henchman tip (town 91) from its layout in the sample data, in a town with an entity
// manager: the row at its initial level and star (name with its blank, colour, capacity, stars,
// attributes, head and quality frame, the live figure under its tag), a second henchman
// replacing the figure, a henchman without rows, and the close button.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../../CityFixture.h"
#include "../../MercenaryEx/HenchmanRows.h"
#include "Entity.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "support/HolderRows.h"
#include "support/TableRows.h"

namespace {

using fightNS::MercenaryTipsMediator;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

constexpr int kAka = 101001, kPale = 101002, kNoAvatar = 101003;
constexpr int kModelTag = 65535, kFrameTag = 100;

// Fills only the fields these tests depend on; the rest stays as tableRow made it. Each strncpy
// stops one byte short of the array, so the last byte is never written and a long name is cut
// instead of overrunning.
tagMachaiExSet tipRow(int id, const char* name, int quality, int level, int star, int avatar) {
    tagMachaiExSet r = tableRow<tagMachaiExSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.expClass = 1;
    r.quality = quality;
    r.level = level;
    r.star = star;
    r.maxStar = 10;
    r.avatarId = avatar;
    r.attrCount = 3;
    // Each triple is an attribute id, its base value and its gain per level. The ids have to match
    // the rows in names_, since the tip shows the names found there.
    r.attrs[0] = {1.0f, 100.0f, 10.0f};
    r.attrs[1] = {2.0f, 50.0f, 5.0f};
    r.attrs[2] = {3.0f, 20.0f, 2.0f};
    return r;
}
// The row id is the star itself. The first factor multiplies an attribute's base value, the second
// its gain per level, so a row of 1.0 and 1.0 leaves both unchanged.
tagMachaiStarUpExSet starRow(int star, float base, float growth) {
    tagMachaiStarUpExSet r = tableRow<tagMachaiStarUpExSet>(star);
    r.baseFactor = base;
    r.growthFactor = growth;
    return r;
}
tagAvatarResSet avatarRow(int id, const char* model, const char* icon) {
    tagAvatarResSet r = tableRow<tagAvatarResSet>(id);
    std::strncpy(r.model, model, sizeof(r.model) - 1);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

// The henchman, star and name rows are plain members, in place before SetUp runs. The formula and
// avatar rows sit behind unique_ptr because they may only be put in after the base SetUp has
// loaded the town's tables, and must go before the base TearDown.
class MercenaryTipsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Capacity weighs life twice, nothing else; the town's own rows stay.
        std::vector<tagFormulaConstantSet> rows;
        const ResMapTempete<tagFormulaConstantSet>& table = store().m_FormulaConstant;
        // The rows are copied without id 1, so the weights row appended below is the only one with
        // that id. Two rows with id 1 would leave it open which weights a lookup finds.
        for (int i = 0; i < table.getCount(); ++i)
            if (table.getData()[i].id != 1) rows.push_back(table.getData()[i]);
        tagFormulaConstantSet weights = tableRow<tagFormulaConstantSet>(1);
        const float life = 2.0f;
        // The life weight is written by position, eight bytes into the row, so this line depends
        // on the layout of tagFormulaConstantSet and must follow if its fields move. memcpy copies
        // the float's bytes without treating the row as a float array.
        std::memcpy(reinterpret_cast<unsigned char*>(&weights) + 8, &life, sizeof(life));
        rows.push_back(weights);
        // The town's tables are loaded by now: the hero's avatar gains a head picture.
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            store().m_AvatarResSet, std::vector<tagAvatarResSet>{avatarRow(kHeroAvatar, "hero1", "merc_chip.png")});
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(table_of(), rows);
    }
    static ResMapTempete<tagFormulaConstantSet>& table_of() { return store().m_FormulaConstant; }
    void TearDown() override {
        // The tip is released first, while the rows it was drawn from are still in place. Then the
        // rows go, and the town is torn down last.
        town()->releaseMediator(91);
        formulas_.reset();
        avatars_.reset();
        CityTest::TearDown();
    }
    static fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
    // As every opener does it.
    MercenaryTipsMediator* open(int id) {
        // The second argument makes the town create the mediator if it does not exist yet; the
        // tests pass false when they only want to know whether it is still there. The result is
        // null if the town yields another type, so each test asserts on it before use.
        auto* tip = dynamic_cast<MercenaryTipsMediator*>(town()->getMediator(91, true));
        if (tip == nullptr) return nullptr;
        tip->registerTarget(layer_);
        tip->setVisible(true);
        int shown = id;
        // The message carries only a pointer to the id, not the id. The local variable outlives
        // the call and the frames below, up to the return. The tip already has its parent and is
        // visible when the id arrives.
        TMessage::getInstance()->sendMsg(1230, &shown);
        frames(12);  // the opening effect
        return tip;
    }
    static std::string text(cocos2d::Node* n) {
        auto* l = dynamic_cast<cocos2d::Label*>(n);
        return l != nullptr ? l->getString() : "<none>";
    }
    // Looks at the node's own flag only, not at its parents. A missing node counts as not shown,
    // so an EXPECT_FALSE on this also passes for a name the layout does not have.
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    // Takes a world point and turns it into window coordinates, the form the injector wants. Press
    // and lift are separate helpers so that a touch can begin on one spot and end on another; both
    // use touch 0 and so belong to the same finger.
    void began(cocos2d::Vec2 at) {
        const cocos2d::Vec2 w = touches_.windowPointFor(at);
        touches_.began(0, w.x, w.y);
    }
    void ended(cocos2d::Vec2 at) {
        const cocos2d::Vec2 w = touches_.windowPointFor(at);
        touches_.ended(0, w.x, w.y);
    }
    // A node's position is given in its parent's space, so the parent does the conversion. The
    // node must have a parent.
    static cocos2d::Vec2 centreOf(cocos2d::Node* n) {
        return n->getParent()->convertToWorldSpace(n->getPosition());  // anchored at its middle
    }
    // Counts active entities other than the hero and skips null entries. The town may hold others
    // of its own, so compare the result with a count taken earlier, not with a fixed number.
    int figures() const {
        int n = 0;
        for (fightNS::Entity* e : manager_->getEntityList())
            if (e != nullptr && e->m_active != 0 && e != hero_) ++n;
        return n;
    }

    cocos2d::TouchInjector touches_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
    // One row for each case: quality 2 at level 4 with three stars, quality 6 with no star, and
    // avatar id 999, which has no avatar row.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {tipRow(kAka, "Aka", 2, 4, 3, kHeroAvatar), tipRow(kPale, "Pale", 6, 1, 0, kHeroAvatar),
         tipRow(kNoAvatar, "Lost", 1, 1, 0, 999)}};
    // Stars 0 and 3 are the ones the henchmen above start with; a new henchman row with another
    // star needs its factors here too.
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {starRow(0, 1.0f, 1.0f), starRow(3, 1.5f, 2.0f), starRow(10, 1.0f, 1.0f)}};
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> names_{
        store().m_TipAttribute, {attrName(1, "Life"), attrName(2, "Attack"), attrName(3, "Defence")}};
};

}  // namespace

TEST_F(MercenaryTipsTest, ShowsTheRowAtItsInitialLevelAndStar) {
    MercenaryTipsMediator* tip = open(kAka);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisiable());
    auto* name = dynamic_cast<cocos2d::Label*>(tip->node("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Aka ");
    EXPECT_EQ(name->getTextColor(), cocos2d::Color4B(246, 0, 255, 255));
    // Level 4, star 3 (x1.5 base, x2 growth): life 100 x 1.5 + 4 x 10 x 2, weighed twice.
    EXPECT_EQ(text(tip->node("label7")), "460");
    // The same sum as for life, without the capacity weight: attack is 50 x 1.5 + 4 x 5 x 2 = 115,
    // defence 20 x 1.5 + 4 x 2 x 2 = 46. Life is 230 here and 460 only in the capacity.
    const std::vector<std::pair<std::string, std::string>> attrs = {{"Life", "230"}, {"Attack", "115"}, {"Defence", "46"}};
    for (size_t i = 0; i < attrs.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_TRUE(shown(tip->node("t" + n))) << n;
        EXPECT_EQ(text(tip->node("t" + n)), attrs[i].first) << n;
        EXPECT_EQ(text(tip->node("v" + n)), attrs[i].second) << n;
    }
    // The row has an attrCount of 3, so the lines from the fourth on have to be hidden.
    EXPECT_FALSE(shown(tip->node("t4")));
    EXPECT_FALSE(shown(tip->node("v5")));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(shown(tip->node("yellow_star" + std::to_string(k))), k <= 3) << k;
    ASSERT_NE(tip->headPicture(), nullptr);
    // The picture is compared by sprite frame with the icon that SetUp wrote into the hero's
    // avatar row, which shows that the head comes from that row and not from the layout.
    EXPECT_TRUE(tip->headPicture()->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("merc_chip.png")));
    EXPECT_NE(tip->node("head")->getChildByTag(kFrameTag), nullptr);
    ASSERT_NE(tip->model(), nullptr);
    EXPECT_EQ(tip->model()->getParent(), tip->node("logoRoot"));
}

TEST_F(MercenaryTipsTest, AnUnknownQualityIsWhiteWithoutAFrameAndStarZeroShowsNone) {
    MercenaryTipsMediator* tip = open(kPale);
    ASSERT_NE(tip, nullptr);
    auto* name = dynamic_cast<cocos2d::Label*>(tip->node("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getTextColor(), cocos2d::Color4B(255, 255, 255, 255));
    EXPECT_EQ(tip->node("head")->getChildByTag(kFrameTag), nullptr);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(shown(tip->node("yellow_star" + std::to_string(k)))) << k;
}

TEST_F(MercenaryTipsTest, ASecondHenchmanReplacesTheFigure) {
    // Taken before the tip opens, so that the later counts show just the figures the tip added.
    const int before = figures();
    MercenaryTipsMediator* tip = open(kAka);
    ASSERT_NE(tip, nullptr);
    // This variable hides the fixture's shown() for the rest of the test. The id goes to the tip
    // that is already open, without opening it again.
    int shown = kPale;
    TMessage::getInstance()->sendMsg(1230, &shown);
    frame();
    EXPECT_EQ(text(tip->node("name")), "Pale ");
    EXPECT_EQ(tip->node("logoRoot")->getChildrenCount(), 1u);
    // One more than before, not two: the first figure must leave the entity manager as well as
    // logoRoot. After the release the count is back where it started.
    EXPECT_EQ(figures(), before + 1);
    town()->releaseMediator(91);
    frame();
    EXPECT_EQ(figures(), before);
}

TEST_F(MercenaryTipsTest, AHenchmanWithoutItsAvatarRowShowsNothing) {
    MercenaryTipsMediator* tip = open(kNoAvatar);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip->node("name")), "名字");  // the layout's
    EXPECT_EQ(tip->model(), nullptr);
    EXPECT_FALSE(shown(tip->node("t1")));
}

TEST_F(MercenaryTipsTest, TheCloseReleasesTheTipOnlyWhenTheTouchBeginsAndEndsOnIt) {
    MercenaryTipsMediator* tip = open(kAka);
    ASSERT_NE(tip, nullptr);
    const cocos2d::Vec2 close = centreOf(tip->closeButton());
    began(close);
    EXPECT_FLOAT_EQ(tip->closeButton()->getScale(), 1.1f);
    // Lifting far from the button undoes the pressed scale of 1.1 but leaves the tip open.
    ended(close - cocos2d::Vec2(200, 200));
    EXPECT_FLOAT_EQ(tip->closeButton()->getScale(), 1.0f);
    ASSERT_EQ(town()->getMediator(91, false), tip);
    // The opposite case: the press lands elsewhere and only the lift is on the button, which must
    // not close it either.
    began(cocos2d::Vec2(300, 200));
    ended(close);
    ASSERT_EQ(town()->getMediator(91, false), tip);
    began(close);
    ended(close);
    // Asking without creating gives null once the tip is released. The tip pointer must not be
    // used from here on.
    EXPECT_EQ(town()->getMediator(91, false), nullptr);
    frames(12);  // the purge effect
}
