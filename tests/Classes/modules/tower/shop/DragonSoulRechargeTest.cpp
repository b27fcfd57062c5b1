// The dragon-soul shortage prompt (town 172): its own pair of buttons on the common box; "buy"
// opens the dragon-soul purchase under the context only when that is new and posts 372, the
// other opens the hero challenge under the prompt's own parent and posts 351; a tap outside the
// background closes it, one inside does nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"
#include "modules/tower/ui/shop/DragonSoulRechargeMediator.h"
#include "support/ScreenFixture.h"
#include "../../common/LocalPosts.h"

namespace {

using fightNS::DragonSoulRechargeMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

class DragonSoulRecharge : public ScreenTest {
protected:
    // The two nodes are siblings under the scene, so a screen's target tells whether it was opened
    // under the prompt's parent or under the context.
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->inTown = true;
        parent_ = cocos2d::Node::create();
        context_ = cocos2d::Node::create();
        scene_->addChild(parent_);
        scene_->addChild(context_);
    }
    void TearDown() override {
        // The manager is a singleton, so a screen left standing would still be found by the next
        // test's lookups. The screens are released while the scene is still there.
        town()->releaseAll();
        frame(0);
        ScreenTest::TearDown();
    }
    // As the dragon pattern opens it: made, bound to its own node, the text and its context.
    DragonSoulRechargeMediator* opened() {
        auto* p = dynamic_cast<DragonSoulRechargeMediator*>(town()->getMediator(172, true));
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        std::string text = "Short of dragon soul";
        p->setContent(text.data(), context_);
        frames(2, 0);
        return p;
    }
    // False for a name the view does not register as well as for a hidden node, so a false answer
    // does not tell the two apart. isVisible reads the node's own flag, not its ancestors'.
    static bool shown(DragonSoulRechargeMediator* p, const char* name) {
        cocos2d::Node* n = p->getView()->getRegisterNodeByName(name);
        return n != nullptr && n->isVisible();
    }
    // Passing false looks the prompt up without making it, so null means it has closed.
    static DragonSoulRechargeMediator* prompt() { return dynamic_cast<DragonSoulRechargeMediator*>(town()->getMediator(172, false)); }
    // Sends the button's selector straight to the view's dispatcher, with no touch involved. It
    // dereferences the prompt, so one must be open.
    static void press(const char* selector) { prompt()->getView()->getDispatcher()->dispatchEventWith(selector); }

    cocos2d::Node* parent_ = nullptr;
    cocos2d::Node* context_ = nullptr;
};

TEST_F(DragonSoulRecharge, ShowsTheTextWithItsOwnButtons) {
    DragonSoulRechargeMediator* p = opened();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisiable());
    EXPECT_EQ(p->getDesc()->getString(), "Short of dragon soul");
    EXPECT_TRUE(shown(p, "copy"));
    EXPECT_TRUE(shown(p, "buy"));
    EXPECT_FALSE(shown(p, "sure"));
    EXPECT_FALSE(shown(p, "cancel"));
    if (render()) savePicture("dragon_soul_prompt");
}

TEST_F(DragonSoulRecharge, BuyOpensThePurchaseUnderTheContextOnlyWhenNew) {
    // The recorder stands before the first press and counts through the whole test, which is why
    // the second round expects 2 posts and not 1.
    LocalPosts posts({372});
    opened();
    press("onCertainClick");
    EXPECT_EQ(prompt(), nullptr);
    CMediator* exchange = town()->getMediator(171, false);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->getTarget(), context_);
    EXPECT_EQ(posts.of(372).size(), 1u);
    // A purchase screen that exists keeps its place.
    cocos2d::Node* elsewhere = cocos2d::Node::create();
    scene_->addChild(elsewhere);
    // The purchase made by the first press is replaced by one placed elsewhere. Had the second
    // press registered it again, its target would be context_.
    town()->releaseMediator(171);
    town()->getMediator(171, true)->registerTarget(elsewhere);
    opened();
    press("onCertainClick");
    EXPECT_EQ(town()->getMediator(171, false)->getTarget(), elsewhere);
    EXPECT_EQ(posts.of(372).size(), 2u);
}

TEST_F(DragonSoulRecharge, TheOtherButtonOpensTheHeroChallengeUnderThePromptsParent) {
    LocalPosts posts({351});
    cocos2d::Node* elsewhere = cocos2d::Node::create();
    scene_->addChild(elsewhere);
    // The opposite case to the purchase: the challenge already exists under another node, and the
    // button must still move it to the prompt's parent.
    town()->getMediator(76, true)->registerTarget(elsewhere);
    opened();
    press("onCancelClick");
    EXPECT_EQ(prompt(), nullptr);
    auto* challenge = dynamic_cast<fightNS::HeroChallengeUIMediator*>(town()->getMediator(76, false));
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->getTarget(), parent_) << "even when it had a place";
    EXPECT_EQ(posts.of(351).size(), 1u);
}

TEST_F(DragonSoulRecharge, ATapOutsideTheBackgroundClosesIt) {
    DragonSoulRechargeMediator* p = opened();
    cocos2d::Node* bg = p->getView()->getRegisterNodeByName("bg");
    ASSERT_NE(bg, nullptr);
    const cocos2d::Rect box = bg->getBoundingBox();
    // The box is in the space of the background's parent, so that parent converts it to world
    // points for the tap. Both points share the middle x and lie 5 to either side of the top edge:
    // a top at 400 gives 395 inside and 405 outside.
    const cocos2d::Vec2 inside = bg->getParent()->convertToWorldSpace(cocos2d::Vec2(box.origin.x + box.size.width / 2, box.getMaxY() - 5));
    const cocos2d::Vec2 outside = bg->getParent()->convertToWorldSpace(cocos2d::Vec2(box.origin.x + box.size.width / 2, box.getMaxY() + 5));
    // The inside tap goes first, since the outside one removes the prompt.
    tap(inside.x, inside.y);
    ASSERT_NE(prompt(), nullptr) << "inside does nothing";
    tap(outside.x, outside.y);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(town()->getMediator(171, false), nullptr) << "and opens nothing";
    EXPECT_EQ(town()->getMediator(76, false), nullptr);
}

}  // namespace
