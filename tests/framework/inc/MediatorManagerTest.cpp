/*
 * Drives a screen registry with test screens that write a line to a shared journal when they are
 * inited or deleted, then compares that journal with the expected order. The factory builds a
 * mediator, whose init methods build the controller and model for the same number, so one number
 * ties the three lines together. The fixture owns the lines and points the global journal at them
 * for the length of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/MediatorManager.h"

namespace {

// Every screen notes its steps as "<number> <role> <step>" in one journal.
std::vector<std::string>* journal = nullptr;
void note(unsigned int id, const std::string& what) {
    journal->push_back(std::to_string(id) + " " + what);
}

class TestModle : public CModle {
public:
    explicit TestModle(unsigned int id) : id_(id) {}
    ~TestModle() override { note(id_, "model deleted"); }
    void inited() override {
        note(id_, "model inited");
        // Evaluated at the moment of the call, so it proves the links to mediator and controller
        // were already set when inited ran, not just some time later.
        linkedRight = m_mediator != nullptr && m_controller != nullptr && m_controller->m_mediator == m_mediator;
    }
    bool linkedRight = false;

private:
    unsigned int id_;
};

class TestControler : public CControler {
public:
    explicit TestControler(unsigned int id) : id_(id) {}
    // A derived destructor body runs before the base destructor. For the model's line to come
    // first, the model must be deleted before deletion of the controller begins; the same goes for
    // the controller inside the mediator.
    ~TestControler() override { note(id_, "controller deleted"); }
    void initModle() override { m_modle = new TestModle(id_); }
    void inited() override { note(id_, "controller inited"); }

private:
    unsigned int id_;
};

class TestMediator : public CMediator {
public:
    explicit TestMediator(unsigned int id) : id_(id) {}
    ~TestMediator() override { note(id_, "mediator deleted"); }
    void initContorler() override { m_controller = new TestControler(id_); }
    void inited() override { note(id_, "mediator inited"); }
    bool isVisiable() override { return visible; }
    bool visible = true;

private:
    unsigned int id_;
};

class TestFactory : public MediatorManager {
public:
    // Number 99 returns before the increment, so created counts real builds and a refused number
    // leaves it alone.
    CMediator* createMediator(unsigned int id) override {
        if (id == 99) return nullptr;  // a number this scene does not know
        ++created;
        return new TestMediator(id);
    }
    int created = 0;
    std::vector<unsigned int> outliving;

protected:
    bool outlivesOthers(unsigned int id) const override {
        return std::find(outliving.begin(), outliving.end(), id) != outliving.end();
    }
};

class ScreenRegistry : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines_; }
    void TearDown() override {
        // Deleting screens calls note, which writes through journal, so the release has to come
        // before the pointer is set to null.
        factory_.releaseAll();
        journal = nullptr;
    }
    std::vector<std::string> lines_;
    TestFactory factory_;
    cocos2d::Node target_;  // targets are nodes of another owner
};

TEST_F(ScreenRegistry, RegisterTargetRunsTheInitedChainOnceInOrder) {
    CMediator* m = factory_.getMediator(3, true);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(lines_.empty());  // not bound yet
    m->registerTarget(&target_);
    EXPECT_EQ(lines_, (std::vector<std::string>{"3 mediator inited", "3 controller inited", "3 model inited"}));
    EXPECT_TRUE(static_cast<TestModle*>(m->getModle())->linkedRight);
    EXPECT_EQ(m->getTarget(), &target_);
    EXPECT_EQ(m->getControler()->getTarget(), &target_);

    // The same target again must change nothing: a second run of the chain would bring the journal
    // to six lines.
    m->registerTarget(&target_);
    EXPECT_EQ(lines_.size(), 3u);
}

TEST_F(ScreenRegistry, AnotherTargetReplacesControllerAndModel) {
    CMediator* m = factory_.getMediator(6, true);
    m->registerTarget(&target_);
    // Dies at the end of this body, before TearDown releases screen 6, so that release happens
    // with the target already gone.
    cocos2d::Node other;
    lines_.clear();
    m->registerTarget(&other);
    // No "6 mediator deleted" line appears: the mediator object stays and is inited again with a
    // new controller and model.
    EXPECT_EQ(lines_, (std::vector<std::string>{"6 model deleted", "6 controller deleted", "6 mediator inited",
                                                "6 controller inited", "6 model inited"}));
    EXPECT_EQ(m->getControler()->getTarget(), &other);
}

TEST_F(ScreenRegistry, OneScreenPerNumberUntilReleased) {
    EXPECT_EQ(factory_.getMediator(5, false), nullptr);
    EXPECT_EQ(factory_.created, 0);
    CMediator* first = factory_.getMediator(5, true);
    EXPECT_EQ(factory_.getMediator(5, true), first);
    EXPECT_EQ(factory_.getMediator(5, false), first);
    EXPECT_EQ(factory_.created, 1);
    EXPECT_EQ(factory_.getMediator(99, true), nullptr);
    EXPECT_EQ(factory_.count(), 1u);

    factory_.releaseMediator(5);
    EXPECT_EQ(factory_.getMediator(5, false), nullptr);
    factory_.releaseMediator(5);  // not held: nothing
    // Only non-null is checked, since the allocator may hand back the old address; created
    // reaching 2 is what proves a new build.
    EXPECT_NE(factory_.getMediator(5, true), nullptr);
    EXPECT_EQ(factory_.created, 2);
}

TEST_F(ScreenRegistry, IsMediatorShowAsksTheHeldScreen) {
    EXPECT_FALSE(factory_.isMediatorShow(4));
    auto* m = static_cast<TestMediator*>(factory_.getMediator(4, true));
    EXPECT_TRUE(factory_.isMediatorShow(4));
    m->visible = false;
    EXPECT_FALSE(factory_.isMediatorShow(4));
}

TEST_F(ScreenRegistry, ReleaseAllDisposesInAscendingNumberOrderModelFirst) {
    // Neither ascending nor descending, so the expected 2, 17, 30 cannot come from creation order
    // or its reverse.
    for (unsigned int id : {30u, 2u, 17u}) factory_.getMediator(id, true)->registerTarget(&target_);
    lines_.clear();
    factory_.releaseAll();
    EXPECT_EQ(factory_.count(), 0u);
    EXPECT_EQ(lines_, (std::vector<std::string>{"2 model deleted", "2 controller deleted", "2 mediator deleted",
                                                "17 model deleted", "17 controller deleted", "17 mediator deleted",
                                                "30 model deleted", "30 controller deleted", "30 mediator deleted"}));
}

// The screens others hang their views on go last, still in number order among themselves.
TEST_F(ScreenRegistry, ReleaseAllDisposesTheOutlivingScreensAfterTheOthers) {
    // Splits 5, 0, 3, 12 into two groups: 3 and 12 go first, then 0 and 5, although 0 is the
    // lowest number.
    factory_.outliving = {0, 5};
    for (unsigned int id : {5u, 0u, 3u, 12u}) factory_.getMediator(id, true)->registerTarget(&target_);
    lines_.clear();
    factory_.releaseAll();
    std::vector<std::string> mediators;
    for (const std::string& line : lines_)
        if (line.find("mediator deleted") != std::string::npos) mediators.push_back(line);
    EXPECT_EQ(mediators, (std::vector<std::string>{"3 mediator deleted", "12 mediator deleted", "0 mediator deleted",
                                                   "5 mediator deleted"}));
    EXPECT_EQ(factory_.count(), 0u);
}

// A screen outliving the node it was registered on forgets it: the screen, its controller, and
// a new node that happens to stand at the old one's address all see the change.
TEST_F(ScreenRegistry, ATargetThatGoesIsForgottenByTheScreenAndItsController) {
    CMediator* m = factory_.getMediator(8, true);
    auto* town = new cocos2d::Node();
    m->registerTarget(town);
    ASSERT_EQ(m->getTarget(), town);
    // A new node starts with one reference, held by this test, so the release deletes it at once
    // provided registerTarget took no reference of its own.
    town->release();
    EXPECT_EQ(m->getTarget(), nullptr);
    EXPECT_EQ(m->getControler()->getTarget(), nullptr);
    EXPECT_FALSE(m->lifetime().expired());  // the screen itself lives on

    auto* next = new cocos2d::Node();
    lines_.clear();
    m->registerTarget(next);  // even at the freed node's address, a new target binds anew
    // Two deletions and three inited lines, as for a replaced target; an empty journal would mean
    // the new node was taken for the old one.
    EXPECT_EQ(lines_.size(), 5u);
    EXPECT_EQ(m->getTarget(), next);
    next->release();
}

}  // namespace
