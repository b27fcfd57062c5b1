// After a landed hit the pass builds again only the rectangles of the fighters the hit changed.
// What a hit may change, each seen by the next hit of the same pass; how many fighters are
// built; and a varied scene whose hits match those of rectangles built fresh for every pair.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BattleLoopFixture.h"
#include "HitTestManager.h"
#include "RootInner.h"

namespace {

namespace tw = tooldata_writer;

// A fighter that logs "attacker>target" for every hit it takes and then runs its hook.
class Logged : public fightNS::Entity {
public:
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    int hurtBy(fightNS::Entity* attacker, const toolData::actionDataSet::HitRectProperSetD*,
               const cocos2d::Vec2&) override {
        const auto* from = dynamic_cast<const Logged*>(attacker);
        log_.push_back((from != nullptr ? from->name_ : std::string("?")) + ">" + name_);
        if (onHurt) onHurt();
        return 1;
    }
    const std::string& name() const { return name_; }
    std::function<void()> onHurt;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

constexpr int kStand = 1, kWalk = 2, kAttack = 3, kLateGuard = 8, kFarGuard = 9;

// Fighters of the test role: stand (defend 0..40 x 0..80), walk (no boxes), attack (defend and
// hit 0..60 x 0..80), lateGuard (defended from its fourth frame on) and farGuard (defended
// 160..200 x 0..80 ahead of its body, nothing nearer).
class HitRebuild : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        toolData::ERoleSetD role = fighterRole("rebuilt");
        auto& lateGuard = tw::addAct(role, kLateGuard, "lateGuard");
        tw::addImage(lateGuard, 1, "", 1, 3, {});
        tw::addImage(lateGuard, 2, "", 4, 9, {});
        tw::addDefendRect(lateGuard, 4, 9, {0, 80, 40, 80});
        auto& farGuard = tw::addAct(role, kFarGuard, "farGuard");
        tw::addImage(farGuard, 1, "", 1, 9, {});
        tw::addDefendRect(farGuard, 1, 9, {160, 80, 40, 80});
        writeRole("rebuilt", role);
        group_ = manager_->getDataCache()->GetRoleAnimation(rolePath("rebuilt"), false, true);
        ASSERT_NE(group_, nullptr);
    }
    void TearDown() override {
        manager_->clear();
        entities_.clear();
        layers_.clear();
        BattleLoopTest::TearDown();
    }

    Logged& listed(const std::string& name, int camp, int act, float x, bool faceRight = true) {
        Logged& e = unlisted(name, camp, act, x, faceRight);
        manager_->addEntityToList(&e);
        return e;
    }
    Logged& unlisted(const std::string& name, int camp, int act, float x, bool faceRight = true) {
        entities_.push_back(std::make_unique<Logged>(log, name));
        Logged& e = *entities_.back();
        e.init();
        e.m_checkWalk = 0;
        e.setData(group_);
        e.m_controller->setActId(act, 1);
        e.m_camp = camp;
        e.m_entityId = entities_.size();
        e.setPixPosXZ(x, 0);
        e.turnFaceRight(faceRight);
        return e;
    }
    cocos2d::Node* layerAt(float x) {
        layers_.emplace_back(new cocos2d::Node(), [](cocos2d::Node* n) { n->release(); });
        layers_.back()->setPosition(x, 0);
        return layers_.back().get();
    }
    fightNS::HitTestManager& hits() { return *manager_->getHitTestManager(); }
    void step() { manager_->onEnterFrame(1 / 60.0f + 0.001f); }

    fightNS::AnimationGroup* group_ = nullptr;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Logged>> entities_;
    std::vector<std::unique_ptr<cocos2d::Node, void (*)(cocos2d::Node*)>> layers_;
};

// The scene's own steps reached from a hit's hook.
class HitScene : public HitRebuild {
public:
    Logged& add(const std::string& name, int camp, int act, float x) { return listed(name, camp, act, x); }
    fightNS::EntityManager& manager() { return *manager_; }
};

// A (camp 1, attacking, facing right: its hit box spans x 0..60) hits T at 10 first; T's
// reaction changes X (or A itself), listed after T, and the same sweep looks for X as it now is.
struct ChangeCase {
    const char* name;
    float xAt;
    int xAct;
    bool xFacingRight;
    std::function<void(Logged& a, Logged& x, HitScene& scene)> change;
    std::vector<std::string> hits;
};

class HitChanges : public HitScene, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HitChanges, TheNextHitOfTheSweepSeesTheChange) {
    const ChangeCase& c = GetParam();
    Logged& a = listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, c.xAct, c.xAt, c.xFacingRight);
    bool once = false;
    t.onHurt = [&] {
        if (!once) c.change(a, x, *this);
        once = true;
    };
    step();
    EXPECT_EQ(log, c.hits);
}

const std::vector<std::string> kBoth{"A>T", "A>X"};
const std::vector<std::string> kFirst{"A>T"};

INSTANTIATE_TEST_SUITE_P(Cases, HitChanges, ::testing::Values(
    ChangeCase{"placedIntoReach", 900, kStand, true, [](Logged&, Logged& x, HitScene&) { x.setPixPosXZ(10, 0); }, kBoth},
    ChangeCase{"placedOutOfReach", 10, kStand, true, [](Logged&, Logged& x, HitScene&) { x.setPixPosXZ(900, 0); }, kFirst},
    ChangeCase{"liftedOutOfReach", 10, kStand, true, [](Logged&, Logged& x, HitScene&) { x.setPixPosXY(10, 200); }, kFirst},
    // Its box 70..110 turns to 30..70.
    ChangeCase{"turnedIntoReach", 70, kStand, true, [](Logged&, Logged& x, HitScene&) { x.turnFaceRight(false); }, kBoth},
    // Its box -30..10 turns to -70..-30.
    ChangeCase{"turnedOutOfReach", -30, kStand, true, [](Logged&, Logged& x, HitScene&) { x.turnFaceRight(false); }, kFirst},
    // Its box -50..-10 grows to -50..30.
    ChangeCase{"grownIntoReach", -50, kStand, true, [](Logged&, Logged& x, HitScene&) { x.setModeSize(2); }, kBoth},
    ChangeCase{"actWithoutBoxes", 10, kStand, true, [](Logged&, Logged& x, HitScene&) { x.m_controller->setActId(kWalk, 1); }, kFirst},
    ChangeCase{"actWithBoxes", 10, kWalk, true, [](Logged&, Logged& x, HitScene&) { x.m_controller->setActId(kStand, 1); }, kBoth},
    ChangeCase{"keyFrameGuarded", 10, kLateGuard, true, [](Logged&, Logged& x, HitScene&) { x.setToFrame(5); }, kBoth},
    // The attacker's own box 0..60 turns to -60..0 and meets X's -50..-10.
    ChangeCase{"attackerTurned", -50, kStand, true, [](Logged& a, Logged&, HitScene&) { a.turnFaceRight(false); }, kBoth},
    ChangeCase{"attackerMoved", 910, kStand, true, [](Logged& a, Logged&, HitScene&) { a.setPixPosXZ(900, 0); }, kBoth},
    ChangeCase{"listed", 900, kStand, true, [](Logged&, Logged&, HitScene& s) {
        s.add("Y", 2, kStand, 20);
    }, std::vector<std::string>{"A>T", "A>Y"}},
    ChangeCase{"unlisted", 10, kStand, true, [](Logged&, Logged& x, HitScene& s) {
        s.manager().getEntityList().remove(&x);
    }, kFirst}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes that need X set up further before the step.
class HitChangesOfSetUp : public HitScene {
protected:
    cocos2d::Node* layer(float x) { return layerAt(x); }
};

TEST_F(HitChangesOfSetUp, BodyFlippedDownIntoReach) {
    Logged& a = listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, kStand, 10);
    x.setPixPosXY(10, 100);  // its box 100..180, above the hit box 0..80
    t.onHurt = [&] { x.m_bodyNode->setScaleY(-1); };  // down to 20..100
    (void)a;
    step();
    EXPECT_EQ(log, kBoth);
}

TEST_F(HitChangesOfSetUp, TakenOffAFarLayerIntoReach) {
    listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, kStand, 10);
    layer(900)->addChild(x.getHolder());  // its box at 910..950
    t.onHurt = [&] {
        if (x.getHolder()->getParent() != nullptr) x.getHolder()->removeFromParent();
    };
    step();
    EXPECT_EQ(log, kBoth);
}

TEST_F(HitChangesOfSetUp, ActivatedAgainInReach) {
    listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, kStand, 10);
    x.m_active = 0;  // listed, but out of the fight when the pass builds
    t.onHurt = [&] { x.init(); };
    step();
    EXPECT_EQ(log, kBoth);
}

// One made and freed inside a hit's reaction, never listed, has told the pass of its changes;
// the pass does not look at it once it is gone (the sanitizer build sees a look).
TEST_F(HitChangesOfSetUp, AFighterMadeAndGoneWithinAHitIsNotLookedAt) {
    listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, kStand, 900);
    t.onHurt = [&] {
        auto passing = std::make_unique<fightNS::Entity>();
        passing->init();
        passing->setPixPosXZ(10, 0);
        passing.reset();
        x.setPixPosXZ(10, 0);
    };
    step();
    EXPECT_EQ(log, kBoth);
}

// A fighter taken off the list moves those after it up: Z, after X, is still found where it
// stands and X is not.
TEST_F(HitChangesOfSetUp, UnlistedBeforeAnotherInReach) {
    listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, kStand, 10);
    Logged& w = listed("W", 2, kStand, 900);
    listed("Z", 2, kStand, 20);
    t.onHurt = [&] {
        manager_->getEntityList().remove(&x);
        w.setPixPosXZ(900, 0);
    };
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"A>T", "A>Z"}));
}

// B's box meets X's along x but not along y, so the pass builds X for B; A's hit on T then
// brings X down to A, and A looks at X as it now stands, not as B's look built it.
TEST_F(HitChangesOfSetUp, AFighterBuiltBeforeAHitIsBuiltAgainAfterIt) {
    listed("B", 1, kAttack, 820);  // hit box 820..880 x 0..80
    listed("A", 1, kAttack, 0);
    Logged& t = listed("T", 2, kStand, 10);
    Logged& x = listed("X", 2, kStand, 850);
    x.setPixPosXY(850, 200);  // its box 850..890 x 200..280
    t.onHurt = [&] { x.setPixPosXY(10, 0); };
    step();
    EXPECT_EQ(log, kBoth);
}

// A reach spans the farthest rectangle of the act: X's and Y's boxes lie 160..200 ahead of
// their bodies, which stand far outside the hit boxes of A (0..60) and B (2000..2060) while
// the boxes reach into them, facing either way.
TEST_F(HitChangesOfSetUp, ABoxAtTheFarEndOfItsActIsFound) {
    listed("A", 1, kAttack, 0);
    listed("X", 2, kFarGuard, -150, true);  // its box 10..50
    listed("B", 1, kAttack, 2000);
    listed("Y", 2, kFarGuard, 2250, false);  // its box 2050..2090
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"A>X", "B>Y"}));
}

// What a fighter's reach is kept from step to step must follow every change made between the
// steps: X stands out of A's reach (A's hit box 0..60) in the first step, is changed, and is
// found in reach in the second.
struct BetweenStepsCase {
    const char* name;
    float xAt;
    int xAct;
    bool xFacingRight;
    bool onFarLayer;  // X's holder on a layer placed at 900
    std::function<void(Logged& x, cocos2d::Node* layer)> change;
};

class ChangedBetweenSteps : public HitScene, public ::testing::WithParamInterface<BetweenStepsCase> {};

TEST_P(ChangedBetweenSteps, TheNextStepFindsTheFighterInReach) {
    const BetweenStepsCase& c = GetParam();
    listed("A", 1, kAttack, 0);
    Logged& x = listed("X", 2, c.xAct, c.xAt, c.xFacingRight);
    cocos2d::Node* layer = nullptr;
    if (c.onFarLayer) {
        layer = layerAt(900);
        layer->addChild(x.getHolder());
    }
    step();
    ASSERT_TRUE(log.empty());
    c.change(x, layer);
    step();
    EXPECT_EQ(log, std::vector<std::string>{"A>X"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedBetweenSteps, ::testing::Values(
    BetweenStepsCase{"placed", 900, kStand, true, false, [](Logged& x, cocos2d::Node*) { x.setPixPosXZ(10, 0); }},
    BetweenStepsCase{"placedFarThenNear", 900, kStand, true, false, [](Logged& x, cocos2d::Node*) {
        x.setPixPosXZ(5000, 0);
        x.setPixPosXZ(20, 0);
    }},
    // Facing left its box 210..250 grows to -150..250.
    BetweenStepsCase{"grown", 250, kStand, false, false, [](Logged& x, cocos2d::Node*) { x.setModeSize(10); }},
    // Walking it has no boxes at all.
    BetweenStepsCase{"givenAnActWithBoxes", 10, kWalk, true, false,
                     [](Logged& x, cocos2d::Node*) { x.m_controller->setActId(kStand, 1); }},
    BetweenStepsCase{"itsLayerMoved", 10, kStand, true, true,
                     [](Logged&, cocos2d::Node* layer) { layer->setPosition(0, 0); }},
    // The layer lets go of it without a word to the fighter (the layer is not on a stage).
    BetweenStepsCase{"takenOffItsLayer", 10, kStand, true, true,
                     [](Logged&, cocos2d::Node* layer) { layer->removeAllChildren(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Fighters built in one pass: the attacker and those in its reach it may strike, each when first
// looked at, then again each such fighter a landed hit changed (however often) when looked at
// once more, or all again when a hit took one off the list. Ten listed: A (the only one with a
// hit box), T (at 10, in reach unless placed away) and eight far off at 2000 and beyond.
struct RebuildCase {
    const char* name;
    bool tInReach;
    std::function<void(std::vector<Logged*>& all, HitScene& scene)> onHurt;
    int64_t built;
};

class RectRebuilds : public HitScene, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RectRebuilds, OnlyWhatAHitChangedIsBuiltAgain) {
    const RebuildCase& c = GetParam();
    std::vector<Logged*> all{&listed("A", 1, kAttack, 0), &listed("T", 2, kStand, c.tInReach ? 10.0f : 900.0f)};
    for (int i = 0; i < 8; ++i) all.push_back(&listed("far" + std::to_string(i), 2, kStand, 2000.0f + 100.0f * i));
    bool once = false;
    all[1]->onHurt = [&] {
        if (!once && c.onHurt) c.onHurt(all, *this);
        once = true;
    };
    step();
    EXPECT_EQ(log.size(), c.tInReach ? 1u : 0u);
    EXPECT_EQ(hits().rectsBuilt(), c.built);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectRebuilds, ::testing::Values(
    RebuildCase{"noHit", false, nullptr, 1},
    RebuildCase{"aHitThatChangesNothing", true, nullptr, 2},
    // T comes before none of A's later targets: it is not looked at again.
    RebuildCase{"theTargetTurned", true, [](std::vector<Logged*>& all, HitScene&) { all[1]->turnFaceRight(false); }, 2},
    RebuildCase{"theAttackerTurned", true, [](std::vector<Logged*>& all, HitScene&) { all[0]->turnFaceRight(false); }, 3},
    RebuildCase{"twoFarOnesMoved", true, [](std::vector<Logged*>& all, HitScene&) {
        all[3]->setPixPosXZ(3000, 0);
        all[4]->setPixPosXZ(3100, 0);
    }, 2},
    RebuildCase{"aFarOneMovedIntoReach", true, [](std::vector<Logged*>& all, HitScene&) {
        all[5]->setPixPosXY(20, 200);  // within A's span along x, above its box
    }, 3},
    RebuildCase{"oneChangedThreeWays", true, [](std::vector<Logged*>& all, HitScene&) {
        all[5]->setPixPosXZ(3000, 0);
        all[5]->turnFaceRight(false);
        all[5]->m_controller->setActId(kWalk, 1);
    }, 2},
    RebuildCase{"oneListedInReach", true, [](std::vector<Logged*>&, HitScene& s) {
        s.add("new", 1, kStand, 20);  // A's own camp: never built
        s.add("new", 2, kStand, 4000);
    }, 2},
    // All listed anew: A is built again; T lies before the targets still to come.
    RebuildCase{"oneUnlisted", true, [](std::vector<Logged*>& all, HitScene& s) {
        s.manager().getEntityList().remove(all[9]);
    }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A varied crowd whose hits move, turn, re-act, re-frame, grow, list and bring back fighters:
// the pass gives the same hits, in the same order, as comparing every pair with rectangles
// built fresh for it (the manager's single-attacker test), step after step.
class FreshForEveryPair : public HitRebuild {
protected:
    std::vector<std::string> play(bool freshPerPair) {
        // The clear lets go of the role's parse too: it is read again.
        manager_->clear();
        entities_.clear();
        log.clear();
        group_ = manager_->getDataCache()->GetRoleAnimation(rolePath("rebuilt"), false, true);
        EXPECT_NE(group_, nullptr);
        if (group_ == nullptr) return log;
        std::mt19937 place(2024);
        std::mt19937 react(77);
        std::uniform_real_distribution<float> x(0, 600);
        std::uniform_int_distribution<int> pick(0, 99);
        std::vector<Logged*> crowd;
        for (int i = 0; i < 40; ++i) {
            const int roll = pick(place);
            const int act = roll < 40 ? kAttack : roll < 80 ? kStand : roll < 90 ? kLateGuard : kWalk;
            const int camp = 1 + pick(place) % 3;
            Logged& e = listed("e" + std::to_string(i), camp, act, x(place), pick(place) % 2 == 0);
            e.setPixPosXZ(e.getPixPosX(), static_cast<float>(pick(place)));
            crowd.push_back(&e);
        }
        int spawned = 0;
        for (Logged* e : crowd) {
            e->onHurt = [this, e, &crowd, &react, &pick, &x, &spawned] {
                Logged& other = *crowd[static_cast<size_t>(pick(react)) % crowd.size()];
                switch (pick(react) % 9) {
                case 0: other.setPixPosXZ(x(react), other.getPixPosZ()); break;
                case 1: other.turnFaceRight(!other.isFaceRight()); break;
                case 2: other.m_controller->setActId(pick(react) % 2 == 0 ? kAttack : kStand, 1); break;
                case 3: other.setToFrame(1 + pick(react) % 9); break;
                case 4: other.setModeSize(0.5f + static_cast<float>(pick(react) % 4) * 0.5f); break;
                case 5: e->setPixPosXY(e->getPixPosX(), static_cast<float>(pick(react) % 3) * 60); break;
                case 6:
                    if (spawned < 20) {
                        ++spawned;
                        crowd.push_back(&listed("s" + std::to_string(spawned), 1 + pick(react) % 3, kAttack, x(react)));
                    }
                    break;
                case 7: other.m_active = 0; break;  // out of the fight: the rules skip it
                default:
                    if (other.m_active == 0) other.init();
                    break;
                }
            };
        }
        for (int s = 0; s < 30; ++s) {
            fightNS::EntityList& list = manager_->getEntityList();
            for (fightNS::Entity* e : list)
                if (e->m_active != 0) e->nextFrameLogic();
            if (freshPerPair) {
                for (auto it = list.begin(); it != list.end(); ++it)
                    if ((*it)->m_active != 0) hits().hitTest(&list, *it);
            } else {
                hits().hitTestPass(list);
            }
            for (fightNS::Entity* e : list)
                if (e->m_active != 0) e->onEnterFrame();
            log.push_back("step");
        }
        return log;
    }
};

TEST_F(FreshForEveryPair, GivesTheSameHitsInTheSameOrder) {
    const std::vector<std::string> fresh = play(true);
    const std::vector<std::string> swept = play(false);
    // A scene where hits happen and change the crowd, or the comparison says nothing.
    ASSERT_GT(fresh.size(), 30u + 200u) << swept.size();
    EXPECT_EQ(swept, fresh);
}

}  // namespace
