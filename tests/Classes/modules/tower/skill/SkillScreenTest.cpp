// The skill screen (town 22) from its layout against the local game server: the carousel built
// from the role job's skill families, the learned levels and marks from 134, the scaling and the
// snaps, the detail panel, the upgrade with its refusals and 135/136 over loopback, the way to the
// configuration, the guide hooks and closing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SkillListAnswer.pb.h"
#include "SkillUpgradeRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Device.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/skill/SkillScrollView.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"
#include "../../common/KitSounds.h"

namespace {

using fightNS::SkillController;
using fightNS::SkillMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// id, seq, need level, rank, gold, hidden, type
tagSkillSet skill(int id, int seq, int need, int rank, int gold, int hidden = 0, int type = 1, int job = 1) {
    tagSkillSet r = tableRow<tagSkillSet>(id);
    std::snprintf(r.name, sizeof(r.name), "S%d", id / 1000);
    std::snprintf(r.desc, sizeof(r.desc), "level text %d", id);
    std::snprintf(r.nextDesc, sizeof(r.nextDesc), "info text %d", id);
    // All levels of a family share the picture of its base row: 4001 shows jn_4000.png.
    std::snprintf(r.icon, sizeof(r.icon), "jn_%d.png", id / 1000 * 1000);
    r.bindSlot = seq;
    r.iJob = job;
    r.needLevel = need;
    r.rank = rank;
    r.upgradeCost = gold;
    r.hidden = hidden;
    r.skillClass = type;
    r.bindable = 1;
    return r;
}

// Five families of job 1 as the sample data has them, and rows that must never show: another
// job's family, a hidden family, a row of type 2 in family 4.
std::vector<tagSkillSet> sampleSkills() {
    // At level 12 the families 2000, 3000 and 4000 are open, 5000 and 6000 locked. 2003 is hidden,
    // which makes 2002 the top of its family, and 3002 needs level 30, so 3001 can be refused for
    // level alone. 4005 shares family and seq with 4001 but is of type 2, so it is neither a
    // learned level nor a next one.
    return {skill(2000, 1, 1, 1, 0),    skill(2001, 1, 1, 2, 100),     skill(2002, 1, 5, 3, 200),
            skill(2003, 1, 5, 4, 400, 1), skill(3000, 2, 1, 1, 0),    skill(3001, 2, 1, 2, 150),
            skill(3002, 2, 30, 3, 300), skill(4000, 3, 1, 1, 0),      skill(4001, 3, 1, 2, 120),
            skill(4005, 3, 1, 6, 10, 0, 2), skill(5000, 4, 20, 1, 0), skill(6000, 5, 25, 1, 0),
            skill(7000, 6, 1, 1, 0, 0, 1, 2), skill(8000, 7, 1, 1, 0, 1)};
}

// The event is the name under which the tests count the starts of a sound, as in
// started("fx/tap").
tagMusicResSet music(int id, const char* event) {
    tagMusicResSet r = tableRow<tagMusicResSet>(id);
    std::strncpy(r.event, event, sizeof(r.event) - 1);
    return r;
}

struct Count {
    int n = 0;
    void on(TEvent*) { ++n; }
};

// Each test gets its own tables, sounds and player values. The learned skills live on the server,
// so tests change them there with learned() and then call open().
class SkillScreenTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        cocos2d::Device::setDPI(160);
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        skills_ = std::make_unique<HolderRows<ResMapTempete<tagSkillSet>, tagSkillSet>>(t->m_SkillSet, sampleSkills());
        // Text 18 goes into the gold prompt, 27 and 37 are notices, and 272 serves both the locked
        // cells and the refused way to the configuration.
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(18, "gold short"), towntest::text(27, "level short"),
                                                  towntest::text(37, "top level"), towntest::text(272, "Lv %d opens")});
        tagFormulaConstantSet gate = tableRow<tagFormulaConstantSet>(32);
        // The bytes of the float are copied into value2 unconverted, so the row carries the bit
        // pattern of 15.0f. The configuration button reads its level from this row.
        const float level = 15.0f;
        std::memcpy(&gate.value2, &level, sizeof(level));
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{gate});
        sounds_ = std::make_unique<KitSounds>(build_);
        musics_ = std::make_unique<TableRows<tagMusicResSet>>(
            t->m_MusicResSet, std::vector<tagMusicResSet>{music(6, "fx/click"), music(7, "fx/close"),
                                                          music(10, "fx/open"), music(22, "fx/tap")});
        savedId_ = me()->getId();
        savedSlots_ = me()->m_skillSlots;
        me()->setId(0);  // the role the local server names in its skill lists
        me()->setAttr(42, 1);
        // Level 12 leaves three families open and two locked, the state that most expected offsets
        // below start from.
        me()->setAttr(41, 12);
        // Attribute 37 is the gold; it is enough here for the 120 of the skill that is selected on
        // opening.
        me()->setAttr(37, 1000);
        me()->setAttr(38, 50);
        me()->m_skillSlots = {{1, 1}, {2, 2}, {3, 3}, {4, 0}};
        // Message 918 reports a finished guide step; the guide and closing tests count it.
        TMessage::getInstance()->listenMsg(918, guideDoneHandle_);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(918, guideDoneHandle_);
        // The screens are released while the tables and sounds they use are still in place; those
        // go afterwards, in the reverse order of their making.
        town()->releaseAll();
        me()->setId(savedId_);
        me()->m_skillSlots = savedSlots_;
        for (int attr : {37, 38, 41, 42}) me()->setAttr(attr, 0);
        musics_.reset();
        sounds_.reset();
        formulas_.reset();
        texts_.reset();
        skills_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Must run before open(), because the server puts this list into its answer to the request
    // that showing the screen sends. The rest of the server's battle state is kept.
    void learned(std::vector<uint32_t> ids) {
        BattleWorld w = server_.battle().world();
        w.learnedSkills = std::move(ids);
        server_.battle().setWorld(w);
    }
    // Opens 22 as the city's button does and waits until the learned list has been read.
    SkillMediator* open() {
        // A screen that a test has made before is reused: it gets no second target, and showing it
        // is what sends the request.
        auto* s = dynamic_cast<SkillMediator*>(town()->getMediator(SkillMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        s->setVisible(true);
        TMessage::getInstance()->sendMsg(SkillController::kMsgShow);
        // sent() counts over the whole test, so this wait fits the first showing. A test that
        // shows the screen again has to wait for a count of 2 itself.
        EXPECT_TRUE(pump([&] { return sent(133) == 1 && listRead(s); }, 30000));
        frame(0);
        return s;
    }
    // The level label of a cell stays hidden until a learned skill of its family arrives. A list
    // given to learned() must therefore hold a skill of the first family, or open() waits until
    // its time is up.
    static bool listRead(SkillMediator* s) {
        // The sample list learns 2001 by default: the first cell then reads its level.
        GUINode* first = s->cell(0);
        return first != nullptr && first->getRegisterNodeByName("lv")->isVisible();
    }
    SkillMediator* screen() const {
        return dynamic_cast<SkillMediator*>(town()->getMediator(SkillMediator::kScreen, false));
    }
    // Slots without a cell give null here, whereas an unopened screen is not checked for.
    cocos2d::Node* part(int slot, const char* name) const {
        GUINode* c = screen()->cell(slot);
        return c ? c->getRegisterNodeByName(name) : nullptr;
    }
    float offsetX() const { return screen()->getScrollView()->getContentOffset().x; }
    // The world centre of the icon of the cell in `slot`.
    cocos2d::Vec2 iconAt(int slot) const {
        cocos2d::Node* icon = part(slot, "skill1");
        return icon->getParent()->convertToWorldSpace(icon->getPosition());
    }
    // Goes through a real touch at the node's centre, so whatever lies above the node can take the
    // tap.
    void tapNode(cocos2d::Node* n) {
        const cocos2d::Vec2 c = centreOf(n);
        tap(c.x, c.y);
    }
    void tapButton(const char* member) { tapNode(screen()->node(member)); }

    std::unique_ptr<HolderRows<ResMapTempete<tagSkillSet>, tagSkillSet>> skills_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
    std::unique_ptr<KitSounds> sounds_;
    std::unique_ptr<TableRows<tagMusicResSet>> musics_;
    Count guideDone_;
    TEventHandle<Count> guideDoneHandle_{&guideDone_, &Count::on};
    uint64_t savedId_ = 0;
    std::map<int32_t, int32_t> savedSlots_;
};

TEST_F(SkillScreenTest, ThreeOpenAndTwoLockedFamiliesCentreTheLastOpenOneWithItsTurningRing) {
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::SkillScrollView* carousel = s->getScrollView();
    // The content reaches as far as the first locked cell: 550 plus 200 for each cell up to it,
    // here 550 + 4 * 200 = 1350.
    EXPECT_EQ(carousel->getContentSize().width, 750 + 200 * 3);
    // A cell is centred at -200 times its slot, so -400 is slot 2, the last open family.
    EXPECT_EQ(offsetX(), -400);
    for (int slot = 0; slot < 5; ++slot) EXPECT_NE(s->cell(slot), nullptr) << slot;
    EXPECT_EQ(s->cell(5), nullptr);  // another job's family
    EXPECT_EQ(s->cell(6), nullptr);  // a hidden family
    EXPECT_FLOAT_EQ(s->cell(2)->getScale(), 1.5f);
    EXPECT_EQ(s->selectedSkillId(), 4000);
    cocos2d::Node* ring = part(2, "selected");
    ASSERT_TRUE(ring->isVisible());
    // The ring node itself stands still and its single child turns, which is why the child's
    // rotation is measured.
    ASSERT_EQ(ring->getChildren().size(), 1u);
    const float before = ring->getChildren().front()->getRotation();
    frames(60);
    EXPECT_NEAR(ring->getChildren().front()->getRotation() - before, 36.0f, 1.0f);
    EXPECT_FALSE(part(1, "selected")->isVisible());
    // Locked: the lock, the level the family needs, a grey copy over the icon.
    EXPECT_FALSE(part(2, "lock")->isVisible());
    EXPECT_TRUE(part(3, "lock")->isVisible());
    EXPECT_EQ(textOf(part(3, "desc1")), "Lv 20 opens");
    EXPECT_EQ(textOf(part(4, "desc1")), "Lv 25 opens");
    // The one child of a locked icon is its grey copy; an open icon has none.
    EXPECT_EQ(part(3, "skill1")->getChildren().size(), 1u);
    EXPECT_TRUE(part(2, "skill1")->getChildren().empty());
    // Open cells and the first locked one take taps; the last open one is listed twice.
    const std::vector<GUINode*>& taps = s->getController()->touchNodes();
    // The order matters as well as the members, because the vectors are compared element by
    // element.
    std::vector<GUINode*> expected = {s->cell(0), s->cell(1), s->cell(2), s->cell(3), s->cell(2)};
    EXPECT_EQ(taps, expected);
    // The checks below read pixels, so they are left out when the run does not draw.
    if (!drawing()) return;
    ASSERT_TRUE(render());
    savePicture("skill_screen");
    const cocos2d::Vec2 locked = iconAt(3);
    // Sampled 30 points left of and above the centre of the icon. Grey shows as three nearly equal
    // channels, whatever the brightness.
    const cocos2d::Color4B grey = pixel(static_cast<int>(locked.x) - 30, static_cast<int>(locked.y) + 30);
    EXPECT_NEAR(grey.r, grey.g, 2);
    EXPECT_NEAR(grey.g, grey.b, 2);
    const cocos2d::Vec2 openIcon = iconAt(1);  // (60, 200, 97) from its sheet
    EXPECT_TRUE(near(pixel(static_cast<int>(openIcon.x) - 30, static_cast<int>(openIcon.y) + 30), 60, 200, 97));
}

// width and offset are in points; centred is the slot that must stand at scale 1.5.
struct OpenCase {
    const char* name;
    int level;
    float width, offset;
    int centred;
};

class SkillOpening : public SkillScreenTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SkillOpening, TheWidthAndTheCentredCellFollowTheOpenFamilies) {
    const OpenCase& c = GetParam();
    me()->setAttr(41, static_cast<float>(c.level));
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getScrollView()->getContentSize().width, c.width);
    EXPECT_EQ(offsetX(), c.offset);
    EXPECT_FLOAT_EQ(s->cell(c.centred)->getScale(), 1.5f);
}

// Four open families and five open ones have the same width, 1550: with four the locked fifth cell
// is still within reach, and with five there is no locked cell to add. The offset goes on by 200
// per open family.
INSTANTIATE_TEST_SUITE_P(Levels, SkillOpening,
                         ::testing::Values(OpenCase{"threeOpen", 12, 750 + 600, -400, 2},
                                           OpenCase{"fourOpen", 20, 750 + 800, -600, 3},
                                           OpenCase{"allOpen", 25, 550 + 1000, -800, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillScreenTest, AJobWithoutAnOpenSkillShowsItsLockedCellsNoneCentredOrRinged) {
    // The sample rows all need at least level 1, so level 0 locks every family.
    me()->setAttr(41, 0);
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    // The first locked cell alone counts towards the width: 550 + 200.
    EXPECT_EQ(s->getScrollView()->getContentSize().width, 750);
    EXPECT_EQ(offsetX(), 0);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(part(slot, "lock")->isVisible());
        EXPECT_FALSE(part(slot, "selected")->isVisible());
        EXPECT_NE(s->cell(slot)->getScale(), 1.5f);
    }
    // Only the first locked cell takes taps.
    EXPECT_EQ(s->getController()->touchNodes(), std::vector<GUINode*>{s->cell(0)});
}

TEST_F(SkillScreenTest, AnotherPlayersListChangesNothingTheOwnOnePutsTheLearnedLevelsInPlace) {
    // The ids 1, 10000001 and 9999 have no row and must be passed over without disturbing the good
    // ones around them.
    learned({2001, 1, 10000001, 3001, 4005, 9999});
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    // The learned id takes the place of the base row in its slot and becomes the cell's tag.
    EXPECT_EQ(s->skillId(0), 2001);
    EXPECT_EQ(s->cell(0)->getTag(), 2001);
    auto* lv = dynamic_cast<cocos2d::Label*>(part(0, "lv"));
    EXPECT_EQ(textOf(lv), "Lv.2");
    EXPECT_EQ(textOf(part(1, "lv")), "Lv.2");
    EXPECT_EQ(s->skillId(1), 3001);
    // 4005 is of another type: the family keeps its base row and shows no level.
    EXPECT_EQ(s->skillId(2), 4000);
    EXPECT_FALSE(part(2, "lv")->isVisible());

    SkillListAnswer other;
    other.set_result(0);
    // The screen's player has id 0. 2002 is a real level of the first family, so a list taken over
    // by mistake would show as "Lv.3".
    other.set_playerid(77);
    other.add_skilllist(2002);
    other.set_propnum(0);
    other.set_cdpropnum(0);
    // The answer is handed to the listeners in the process, without the server, and its effect is
    // checked right after the call.
    ServerTool::getInstance()->sendMsg(134, &other, false);
    EXPECT_EQ(s->skillId(0), 2001);
    EXPECT_EQ(textOf(part(0, "lv")), "Lv.2");
}

// bound holds the expected answer for seqs 1 to 5 in order, so seq n is at index n - 1.
struct BindCase {
    const char* name;
    std::map<int32_t, int32_t> slots;
    int bound[5];  // seqs 1 to 5
};

// No screen or server is needed, as isEquip reads the player's binding alone. There is no TearDown
// either, so the test puts the binding back itself.
class SkillBinding : public ::testing::TestWithParam<BindCase> {};

TEST_P(SkillBinding, ASkillIsBoundWhenTheMapHoldsItOrAnUnsetPlayerFightsWithTheFirstThree) {
    const BindCase& c = GetParam();
    const auto saved = me()->m_skillSlots;
    me()->m_skillSlots = c.slots;
    // The expectation is not fatal, so the binding is restored even when a seq fails.
    for (int seq = 1; seq <= 5; ++seq) EXPECT_EQ(SkillController::isEquip(seq), c.bound[seq - 1]) << "seq " << seq;
    me()->m_skillSlots = saved;
}

// A zero in slots 1 to 3 adds seqs 1 to 3 to those in the map: {2, 0, 4, 0} binds 1, 2, 3 and 4. A
// zero in slot 4 alone adds nothing, so {5, 2, 4, 0} binds 2, 4 and 5. An empty map binds none.
INSTANTIATE_TEST_SUITE_P(Maps, SkillBinding,
                         ::testing::Values(BindCase{"empty", {}, {0, 0, 0, 0, 0}},
                                           BindCase{"aGapAmongTheFirstThree", {{1, 2}, {2, 0}, {3, 4}, {4, 0}}, {1, 1, 1, 1, 0}},
                                           BindCase{"onlyTheFourthEmpty", {{1, 5}, {2, 2}, {3, 4}, {4, 0}}, {0, 1, 0, 1, 1}},
                                           BindCase{"full", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {1, 1, 1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillScreenTest, TheBoundMarkShowsOnLearnedSkillsAndFollowsASavedConfiguration) {
    me()->m_skillSlots = {{1, 2}, {2, 5}, {3, 4}, {4, 1}};
    // Only seqs 1 and 2 are learned, so although 4 and 5 are in the map too, the marks checked
    // first are those of cells 0 and 1.
    learned({2001, 3001});
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(part(0, "have_equ")->isVisible());
    EXPECT_TRUE(part(1, "have_equ")->isVisible());
    EXPECT_FALSE(part(2, "have_equ")->isVisible());  // not in the list: left as built
    // Slot 3 is zero, yet seqs 1 and 2 lose their marks: on the saved message the marks follow the
    // values in the map, without the first three being filled in. They also reach cells that are
    // not learned, such as seq 5, which is locked at level 12.
    me()->m_skillSlots = {{1, 3}, {2, 5}, {3, 0}, {4, 0}};
    TMessage::getInstance()->sendMsg(SkillController::kMsgConfigSaved);
    EXPECT_FALSE(part(0, "have_equ")->isVisible());
    EXPECT_FALSE(part(1, "have_equ")->isVisible());
    EXPECT_TRUE(part(2, "have_equ")->isVisible());
    EXPECT_TRUE(part(4, "have_equ")->isVisible());
}

TEST_F(SkillScreenTest, CellsGrowTowardTheCentreAndTheNearestLowerCellWinsATie) {
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::SkillScrollView* carousel = s->getScrollView();
    // The offset is set without animation, so the scales can be read at once.
    carousel->setContentOffset(cocos2d::Vec2(-400 + 60, 0), false);  // cell 2 at 60 right of the centre
    // Scale falls by 0.004 per point from the centre: 1.5 - 60 * 0.004 = 1.26.
    EXPECT_NEAR(s->cell(2)->getScale(), 1.26f, 1e-4);
    EXPECT_NEAR(s->cell(1)->getScale(), 1.0f, 1e-6);
    carousel->setContentOffset(cocos2d::Vec2(-400 - 60, 0), false);
    EXPECT_NEAR(s->cell(2)->getScale(), 1.26f, 1e-4);
    carousel->setContentOffset(cocos2d::Vec2(-400 + 75, 0), false);
    // At 75 points the cell is back at 1.0, not at the 1.2 the slope would give, so the growth
    // ends in a step.
    EXPECT_NEAR(s->cell(2)->getScale(), 1.0f, 1e-6);
    // Slot 1 is centred at -200 and slot 2 at -400, so -300 is equally far from both and the lower
    // slot is chosen.
    carousel->setContentOffset(cocos2d::Vec2(-300, 0), false);  // cells 1 and 2 both 100 off
    EXPECT_EQ(s->getController()->getSelectNode(), 1);
}

TEST_F(SkillScreenTest, ATapCentresItsCellSlowlyWithASoundAPressMovedSeventyPointsSnapsTheNearestAtOnce) {
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Starting 60 points away from the -200 that centres cell 1 gives the tap a distance to
    // travel.
    s->getScrollView()->setContentOffset(cocos2d::Vec2(-260, 0), false);  // cell 1 at 60 right of the centre
    sounds_->clear();
    const cocos2d::Vec2 at = iconAt(1);
    tap(at.x, at.y);
    EXPECT_EQ(sounds_->started("fx/tap"), 1);
    // Two times six frames of 0.02 s make 0.24 s, so the second check comes after the 0.2 s of the
    // movement.
    frames(6, 0.02f);
    EXPECT_NE(offsetX(), -200);  // 0.12 s of 0.2 s
    frames(6, 0.02f);
    EXPECT_EQ(offsetX(), -200);
    EXPECT_EQ(s->selectedSkillId(), 3000);

    // The nearest cell is 2, 60 points from its place at -400, while the press below lands on cell
    // 1. The snap must follow the distance and not the cell that was pressed.
    s->getScrollView()->setContentOffset(cocos2d::Vec2(-340, 0), false);  // cell 2 at 60 left
    sounds_->clear();
    const cocos2d::Vec2 press = iconAt(1);
    began(press.x, press.y);
    moved(press.x, press.y + 70);  // up: no scrolling, but too far for a tap
    ended(press.x, press.y + 70);
    // 0.08 s is less than half the time a tap's movement takes, so arriving by now shows that the
    // snap is the faster one.
    frames(4, 0.02f);
    EXPECT_EQ(offsetX(), -400);
    EXPECT_EQ(sounds_->started("fx/tap"), 0);
}

TEST_F(SkillScreenTest, ArrowsStepOneCellWithASoundOnlyWhenReadyAndNeverPastAnEnd) {
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    sounds_->clear();
    tapButton("rightArrow");
    EXPECT_EQ(sounds_->started("fx/click"), 1);
    tapButton("rightArrow");  // still moving: not ready
    EXPECT_EQ(sounds_->started("fx/click"), 1);
    // The arrows become ready again when the step has finished; 0.24 s is enough for it.
    frames(12, 0.02f);
    EXPECT_EQ(offsetX(), -600);
    EXPECT_TRUE(s->arrowsReady());
    // Slot 3 is the first locked cell, where the content ends, so -600 is the last offset at level
    // 12 although slot 4 has a cell.
    tapButton("rightArrow");  // at the far end
    frames(12, 0.02f);
    EXPECT_EQ(offsetX(), -600);
    tapButton("leftArrow");
    frames(12, 0.02f);
    EXPECT_EQ(offsetX(), -400);
}

TEST_F(SkillScreenTest, TheDetailTellsTheNextLevelInTheColoursOfWhatIsShortAndTheTopLevel) {
    // 100 gold is short of the 120 that 4001 costs, while level 12 is above the level 1 it needs,
    // so one label turns red and the other does not.
    me()->setAttr(37, 100);
    learned({2002, 3001});
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    // 4000 selected: the next level costs 120 at level 1.
    EXPECT_EQ(textOf(s->node("name")), "S4");
    EXPECT_EQ(textOf(s->node("label1")), "info text 4000");
    EXPECT_EQ(textOf(s->node("label3")), "level text 4000");
    EXPECT_EQ(textOf(s->node("label5")), "level text 4001");
    EXPECT_EQ(textOf(s->node("needGold")), "120");
    EXPECT_EQ(textOf(s->node("label10")), "1");
    EXPECT_EQ(s->node("needGold")->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(s->node("label10")->getColor(), cocos2d::Color3B(240, 206, 10));
    EXPECT_FALSE(s->node("manji_node")->isVisible());
    // The next row is 3002, which needs level 30 against the player's 12.
    s->selectSkill(3001);  // next needs level 30
    EXPECT_EQ(s->node("label10")->getColor(), cocos2d::Color3B(255, 0, 0));
    s->selectSkill(2002);  // 2003 is hidden: the top
    EXPECT_TRUE(s->node("manji_node")->isVisible());
    EXPECT_FALSE(s->node("lv_node")->isVisible());
    // Red points where gold and level suffice: 100 gold pays none of 2002's, 3001's, 4000's next.
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(part(slot, "red_skill1")->isVisible()) << slot;
    // Setting the attribute alone does not redraw anything; the purse message makes the screen
    // read the gold again.
    me()->setAttr(37, 120);
    TMessage::getInstance()->sendMsg(SkillController::kMsgPurse);
    EXPECT_TRUE(part(2, "red_skill1")->isVisible());  // equal is enough
    EXPECT_FALSE(part(1, "red_skill1")->isVisible());
    EXPECT_EQ(textOf(s->node("goldNum")), "120");
}

// notice is empty when the refusal opens the gold prompt instead of showing a text.
struct RefusalCase {
    const char* name;
    int selected;
    int gold;
    const char* notice;
    bool goldPrompt;
};

class SkillUpgradeRefusal : public SkillScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SkillUpgradeRefusal, IsToldAndNothingIsSent) {
    const RefusalCase& c = GetParam();
    me()->setAttr(37, static_cast<float>(c.gold));
    learned({2002, 3001});
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Brings the wanted skill to the centre, as the upgrade works on the selected one: 2002 is in
    // slot 0, 3001 in slot 1 and 4000 in slot 2.
    s->getScrollView()->setContentOffset(cocos2d::Vec2(c.selected == 2002 ? 0 : c.selected == 3001 ? -200 : -400, 0), false);
    ASSERT_EQ(s->selectedSkillId(), c.selected);
    sounds_->clear();
    tapButton("upgradeBtn");
    EXPECT_EQ(sounds_->started("fx/open"), 1);
    EXPECT_EQ(towntest::notice(), c.notice);
    // Asked for with false, so looking for the prompt does not make one.
    auto* prompt = dynamic_cast<fightNS::GoldRechargeMediator*>(town()->getMediator(95, false));
    EXPECT_EQ(prompt != nullptr, c.goldPrompt);
    if (prompt != nullptr) {
        EXPECT_EQ(textOf(prompt->getDesc()), "gold short");
    }
    // A request on its way would not be counted yet, so the connection is flushed before checking
    // that none was sent.
    flushed();
    EXPECT_EQ(sent(135), 0u);
}

// Each case has one reason to be refused: with 1000 gold the first two can pay any price in the
// rows, and the third is a single gold piece below 120.
INSTANTIATE_TEST_SUITE_P(Refusals, SkillUpgradeRefusal,
                         ::testing::Values(RefusalCase{"topLevel", 2002, 1000, "top level", false},
                                           RefusalCase{"levelShort", 3001, 1000, "level short", false},
                                           RefusalCase{"goldShort", 4000, 119, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillScreenTest, AnUpgradeGoesOutAndTheAcceptedAnswerPlaysOnTheCellAndLowersTheGold) {
    // After the 120 for 4001 this leaves 1234567, which also shows the grouping of the digits. The
    // server keeps a purse of its own, so it is given the same amount.
    me()->setAttr(37, 1234687);
    PlayerWorld purse = server_.playerWorld().world();
    purse.attrs[37] = 1234687;
    server_.playerWorld().setWorld(purse);
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapButton("upgradeBtn");
    // Waits for both the new skill and the new gold, so that neither is checked before it has
    // reached the screen.
    ASSERT_TRUE(pump([&] { return s->skillId(2) == 4001 && textOf(s->node("goldNum")) == "1,234,567"; }, 30000));
    const auto requests = server_.receivedWithId(135);
    ASSERT_EQ(requests.size(), 1u);
    SkillUpgradeRequest r;
    ASSERT_TRUE(r.ParseFromString(requests[0].body));
    EXPECT_EQ(r.oldskillid(), 4000u);
    EXPECT_EQ(r.newskillid(), 4001u);
    EXPECT_EQ(s->cell(2)->getTag(), 4001);
    EXPECT_EQ(textOf(part(2, "lv")), "Lv.2");
    EXPECT_TRUE(part(2, "effect")->isVisible());
    EXPECT_EQ(s->selectedSkillId(), 4001);
    // 4001 is the top of its family: the one higher row, 4005, is of another type.
    EXPECT_TRUE(s->node("manji_node")->isVisible());
    if (drawing()) {
        render();
        savePicture("skill_screen_upgraded");
    }
}

TEST_F(SkillScreenTest, ARefusedUpgradeChangesNothing) {
    BattleWorld w = server_.battle().world();
    w.skillUpgradeResult = 5;
    server_.battle().setWorld(w);
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapButton("upgradeBtn");
    // Waits for the request only; flushed() and the frames after it give the refusal time to
    // arrive, without which the unchanged values would prove nothing.
    ASSERT_TRUE(pump([&] { return sent(135) == 1; }, 30000));
    flushed();
    frames(3);
    EXPECT_EQ(s->skillId(2), 4000);
    EXPECT_FALSE(part(2, "effect")->isVisible());
    EXPECT_EQ(textOf(s->node("goldNum")), "1,000");
}

TEST_F(SkillScreenTest, TheConfigurationNeedsTheLevelOfItsRow) {
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapButton("configBtn");
    // The 15 is the float stored in formula row 32, put into text 272.
    EXPECT_EQ(towntest::notice(), "Lv 15 opens");
    EXPECT_EQ(town()->getMediator(23, false), nullptr);
    // Reaching the level exactly is enough.
    me()->setAttr(41, 15);
    tapButton("configBtn");
    ASSERT_NE(town()->getMediator(23, false), nullptr);
    // The configuration opens in the same parent as the skill screen.
    EXPECT_EQ(town()->getMediator(23, false)->getTarget(), s->getTarget());
}

// Through the guide's position table, as the tutorial calls them (rows 200, 201, 21).
bool guideRow(int posId, const fightNS::GuiPareStruct& guide) {
    // An unknown row or one without a call is returned as false, the same answer a hook gives when
    // it has no node to frame.
    fightNS::GuidePosition* row = fightNS::findGuidePosition(posId);
    EXPECT_NE(row, nullptr);
    if (row == nullptr || row->call == nullptr) return false;
    return row->call(fightNS::guideScreenOf(*row), guide, posId);
}

TEST_F(SkillScreenTest, GuideHooksFrameTheirNodeOncePerKindAndTheUpgradeTakesItAwayOnce) {
    fightNS::GuiPareStruct mask;
    mask.circle = true;
    fightNS::GuiPareStruct rect;
    // Made and given a target but not shown, so it has no cells yet and has sent no request;
    // open() can still wait for the first one.
    auto* s = dynamic_cast<SkillMediator*>(town()->getMediator(SkillMediator::kScreen, true));
    s->registerTarget(scene_);
    EXPECT_FALSE(guideRow(200, mask));  // no cells yet
    s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(guideRow(200, mask));
    // The second call for the same row succeeds but must not add a layer; the count of one mask
    // below checks that.
    EXPECT_TRUE(guideRow(200, mask));
    EXPECT_TRUE(guideRow(201, rect));
    int masks = 0, rects = 0;
    for (cocos2d::Node* child : scene_->getChildren()) {
        const bool isMask = dynamic_cast<fightNS::GuideLayer*>(child) != nullptr;
        const bool isRect = dynamic_cast<fightNS::GuideRectLayer*>(child) != nullptr;
        masks += isMask;
        rects += isRect;
        if (isMask || isRect) {
            EXPECT_EQ(child->getLocalZOrder(), 20);
        }
    }
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(rects, 1);
    // The mask lets only its hole through: the guided press reaches the button's action.
    s->getController()->onUpgrateClick(nullptr);
    EXPECT_EQ(guideDone_.n, 1);
    EXPECT_EQ(s->guides().layer, nullptr);
    // The upgrade ends the step of the mask and leaves the rectangle, which goes with the stop
    // message.
    EXPECT_NE(s->guides().rectLayer, nullptr);

    TMessage::getInstance()->sendMsg(SkillController::kMsgGuideStop);
    EXPECT_EQ(s->guides().rectLayer, nullptr);
    s->getController()->onCloseClick(nullptr);
    // With no guide left, closing reports no further finished step.
    EXPECT_EQ(guideDone_.n, 1);
}

TEST_F(SkillScreenTest, ClosingPlaysItsSoundReleasesTheScreenAndHearsNothingAfter) {
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Sets a guide up before closing, so that closing has a step to report: the count goes to 1.
    EXPECT_TRUE(guideRow(21, fightNS::GuiPareStruct()));
    sounds_->clear();
    tapButton("closeBtn");
    EXPECT_EQ(sounds_->started("fx/close"), 1);
    EXPECT_EQ(guideDone_.n, 1);
    EXPECT_EQ(screen(), nullptr);
    // The messages that the open screen reacted to are sent again. A listener left behind would
    // run on a released screen or ask for the list once more.
    TMessage::getInstance()->sendMsg(SkillController::kMsgShow);
    TMessage::getInstance()->sendMsg(SkillController::kMsgPurse);
    TMessage::getInstance()->sendMsg(SkillController::kMsgRest);
    SkillListAnswer a;
    a.set_result(0);
    a.set_playerid(0);
    a.set_propnum(0);
    a.set_cdpropnum(0);
    ServerTool::getInstance()->sendMsg(134, &a, false);
    // Carries the body of a 134, since no one should be left to read it.
    ServerTool::getInstance()->sendMsg(136, &a, false);
    flushed();
    // The one request is that of open().
    EXPECT_EQ(sent(133), 1u);
}

TEST_F(SkillScreenTest, ASecondShowingRebuildsTheCellsAndBadRowsAndListsBreakNothing) {
    std::vector<tagSkillSet> rows = sampleSkills();
    rows.push_back(skill(9000, 51, 1, 1, 0));  // seq outside 1 to 50
    // The old rows are dropped before the new ones are made. In a plain assignment the new object
    // would be built while the old one still held the table, and the old one's destructor would
    // run last.
    skills_.reset();
    skills_ = std::make_unique<HolderRows<ResMapTempete<tagSkillSet>, tagSkillSet>>(
        fightNS::GameConfigData::getInstance()->m_SkillSet, rows);
    texts_.reset();
    // This text does not fit the single number it is given, so the cell must show it as it stands
    // rather than format it.
    texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
        fightNS::GameConfigData::getInstance()->m_Chinese, std::vector<tagChinese>{towntest::text(272, "%s and %d")});
    std::vector<uint32_t> many;
    // 400 ids without a row come before the one real skill; the list has to be read through to its
    // end for 2001 to count.
    for (uint32_t id = 100000; id < 100400; ++id) many.push_back(id);
    many.push_back(2001);
    learned(many);
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(textOf(part(3, "desc1")), "%s and %d");
    const size_t cells = s->getScrollView()->getContainer()->getChildren().size();
    // Five cells, so the row with seq 51 got none.
    EXPECT_EQ(cells, 5u);
    TMessage::getInstance()->sendMsg(SkillController::kMsgShow);
    // The count includes the request of open(), hence 2.
    ASSERT_TRUE(pump([&] { return sent(133) == 2 && listRead(s); }, 30000));
    // The second showing replaces the cells; were they added, there would be ten.
    EXPECT_EQ(s->getScrollView()->getContainer()->getChildren().size(), cells);
    EXPECT_EQ(s->skillId(0), 2001);
}

// Two taps before the answer send one upgrade, and the skill goes up one level.
TEST_F(SkillScreenTest, ASecondTapBeforeTheAnswerSendsNoSecondUpgrade) {
    me()->setAttr(37, 1234687);
    // As the server checks and lowers its own purse, it must hold the same gold as the player.
    PlayerWorld purse = server_.playerWorld().world();
    purse.attrs[37] = 1234687;
    server_.playerWorld().setWorld(purse);
    SkillMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapButton("upgradeBtn");
    // Follows without a wait for the answer, while the first upgrade is still open.
    tapButton("upgradeBtn");
    ASSERT_TRUE(pump([&] { return s->skillId(2) == 4001; }, 30000));
    // Gives a second request the time to be counted, so that the 1 below is final.
    flushed();
    frames(3);
    EXPECT_EQ(sent(135), 1u);
    EXPECT_EQ(s->skillId(2), 4001);
}

}  // namespace
