#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonScreenList.h"

namespace {

using fightNS::CommonMediatorManager;

// A factory of its own, counting how often the registry asks it.
class CountingFactory : public CommonMediatorManager {
public:
    CMediator* createMediator(unsigned int id) override {
        ++asked;
        return CommonMediatorManager::createMediator(id);
    }
    int asked = 0;
};

class CommonFactory : public ::testing::Test {
protected:
    void SetUp() override {
        node_ = cocos2d::Node::create();
        node_->retain();
    }
    void TearDown() override {
        factory_.releaseAll();
        node_->release();
    }
    CountingFactory factory_;
    cocos2d::Node* node_ = nullptr;
};

struct CommonCase {
    unsigned id;
    const std::type_info* type;  // null: no screen
};

// Written out by hand: the waiting room and the chat window, nothing else.
const CommonCase kCases[] = {{0, &typeid(fightNS::MultiPlayerWaitingMediator)},
                             {1, &typeid(fightNS::CharUIMediator)},
                             {2, nullptr},
                             {3, nullptr},
                             {17, nullptr},
                             {214, nullptr},
                             {1000, nullptr}};

TEST_F(CommonFactory, ZeroIsTheWaitingRoomOneTheChatAndOtherNumbersNothingCached) {
    for (const CommonCase& c : kCases) {
        CMediator* screen = factory_.getMediator(c.id, true);
        if (c.type == nullptr) {
            EXPECT_EQ(screen, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(screen, nullptr) << c.id;
        EXPECT_EQ(typeid(*screen), *c.type) << c.id;
    }
    EXPECT_EQ(factory_.count(), 2u);  // only the two screens are held
    // The list the switch expands names exactly these two.
    std::set<unsigned> listed;
#define LISTED(number, Class) listed.insert(number);
    COMMON_SCREEN_LIST(LISTED)
#undef LISTED
    EXPECT_EQ(listed, (std::set<unsigned>{0, 1}));
}

TEST_F(CommonFactory, AnIdAskedTwiceIsConstructedOnce) {
    CMediator* chat = factory_.getMediator(1, true);
    EXPECT_EQ(factory_.getMediator(1, true), chat);
    EXPECT_EQ(factory_.getMediator(1, false), chat);
    EXPECT_EQ(factory_.asked, 1);
    factory_.releaseMediator(1);
    EXPECT_EQ(factory_.getMediator(1, false), nullptr);
    EXPECT_NE(factory_.getMediator(1, true), nullptr);
    EXPECT_EQ(factory_.asked, 2);
}

// Both are registered on a node later: an empty view there, shown and hidden by the chat's
// own call, gone from the node with the screen.
TEST_F(CommonFactory, AScreenRegisteredOnANodeHasItsViewThereUntilReleased) {
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(factory_.getMediator(1, true));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getView(), nullptr);  // constructing loads nothing
    chat->registerTarget(node_);
    ASSERT_NE(chat->getView(), nullptr);
    EXPECT_EQ(chat->getView()->getParent(), node_);
    chat->setvisible(false);
    EXPECT_FALSE(chat->isVisiable());
    chat->setvisible(true);
    EXPECT_TRUE(chat->isVisiable());
    auto* room = dynamic_cast<fightNS::MultiPlayerWaitingMediator*>(factory_.getMediator(0, true));
    ASSERT_NE(room, nullptr);
    room->registerTarget(node_);
    EXPECT_EQ(node_->getChildrenCount(), 2);
    factory_.releaseAll();
    EXPECT_EQ(node_->getChildrenCount(), 0);
}

// The chat opened on a town's node stays registered when the town's scene goes: its view is
// only detached then, and goes with the screen's release.
TEST_F(CommonFactory, AViewWhoseTargetGoesFirstIsDetachedAndFreedWithTheScreen) {
    cocos2d::Node* town = cocos2d::Node::create();
    town->retain();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();  // the test's is its one reference
    CMediator* chat = factory_.getMediator(1, true);
    ASSERT_NE(chat, nullptr);
    chat->registerTarget(town);
    GUILayer* view = static_cast<fightNS::CharUIMediator*>(chat)->getView();
    ASSERT_NE(view, nullptr);
    view->retain();  // the test's own look at it
    EXPECT_EQ(view->getReferenceCount(), 3u);  // the town, the screen, the test
    town->release();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(view->getReferenceCount(), 2u);
    EXPECT_FALSE(chat->isVisiable());
    factory_.releaseMediator(1);
    EXPECT_EQ(view->getReferenceCount(), 1u);
    view->release();
}

}  // namespace
