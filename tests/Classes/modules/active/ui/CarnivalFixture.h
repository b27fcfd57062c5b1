/*
 * Feeds the lottery screen its configuration and server state, opens it and reads back what its
 * nodes show. A test calls storeConfig, which delivers the configuration as message 766, and
 * setWorld, which decides what the server will answer; then openCarnival creates the layer and
 * waits for the answer 768 to its request 767. The world has to be set before opening, because the
 * layer asks as it opens. Configuration and world share one activity id. The static readers look
 * nodes up by name and return a marker value for a missing one, so a test fails on a comparison
 * instead of a null pointer.
 */
#pragma once
// The carnival lottery screen over the local game server: the configuration as the activity
// service keeps it, the server's carnival state, and the screen opened once its state came.
#include <functional>
#include <set>

#include "CarnivalConfigAnswer.pb.h"
#include "RewardTabFixture.h"
#include "engine/Sprite.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/common/CommonRewardTip.h"

using fightNS::ZhuanzhuanLayer1;

namespace {
constexpr uint32_t kActivity = 4401;
constexpr uint32_t kFixedItem = 70001;
const uint32_t kShown[] = {70002, 70003, 70004, 70005, 70006};
// Listed in the configuration with its show flag at 0, so a test can tell a filtered item from an
// absent one.
constexpr uint32_t kHidden = 70009;
}  // namespace

class CarnivalScreen : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        if (HasFatalFailure()) return;
        useTexts({{388, "%d年%d月%d日"}, {490, "免费%d次"}, {714, "临时背包已满"}, {19, "钻石不足"}});
        // The player's happy value is changed by tests and outlives them, so it is kept here and
        // put back in TearDown.
        savedHappy_ = me()->getAttr(fightNS::ATTR_HAPPY_VALUE);
    }
    void TearDown() override {
        me()->setAttr(fightNS::ATTR_HAPPY_VALUE, savedHappy_);
        RewardTabTest::TearDown();
    }
    double savedHappy_ = 0;

    // The configuration as the activity service keeps it, with `rewards` happy rewards of ids
    // 1, 2, ... and thresholds 10, 20, ...
    static void storeConfig(int rewards = 8, const std::function<void(CarnivalConfigAnswer&)>& adjust = {}) {
        CarnivalConfigAnswer c;
        c.set_result(0), c.set_activityid(kActivity);
        // The period runs from 20 December 2026 to 3 January 2027; crossing a year makes start and
        // end differ in year, month and day alike.
        c.set_startyear(2026), c.set_startmonth(12), c.set_startday(20);
        c.set_endyear(2027), c.set_endmonth(1), c.set_endday(3);
        c.set_rewardpercent1(10), c.set_rewardpercent2(20), c.set_rewardpercent3(50);
        c.set_fixeditemrewardid(kFixedItem), c.set_fixeditemrewardnum(1);
        for (uint32_t id : kShown) {
            auto* s = c.add_itemshow();
            s->set_itemid(id), s->set_isshow(1);
        }
        auto* hidden = c.add_itemshow();
        hidden->set_itemid(kHidden), hidden->set_isshow(0);
        // Ten draws cost exactly ten single ones, 10 x 28 = 280.
        c.set_onedrawcost(28), c.set_tendrawcost(280), c.set_diamondaddpercent(0);
        // With the default of eight the last threshold is 80; with 0 the reward list stays empty.
        for (int i = 1; i <= rewards; ++i) {
            auto* r = c.add_happyrewardlist();
            r->set_id(static_cast<uint32_t>(i)), r->set_needval(static_cast<uint32_t>(10 * i)), r->set_dropid(0);
        }
        // Runs last, so a test can override any field set above before the message goes out.
        if (adjust) adjust(c);
        ServerTool::getInstance()->sendMsg(766, &c);
    }
    // Starts from the server's current world and replaces the carnival fields named here only;
    // winners or other state stored earlier stay in place. An initResult other than 0 makes the
    // init answer a failed one.
    void setWorld(uint32_t pool, uint32_t freeDraws, std::vector<uint32_t> claimed, uint32_t initResult = 0) {
        ActivityWorld w = server_.activities().world();
        w.carnivalPool = pool;
        w.carnivalFreeDraws = freeDraws;
        w.carnivalClaimed = std::move(claimed);
        w.carnivalInitResult = initResult;
        w.carnivalActivityId = kActivity;
        server_.activities().setWorld(w);
    }
    // The screen once its state has come.
    ZhuanzhuanLayer1* openCarnival() {
        // Listening starts before the layer exists, so the answer to its first request cannot be
        // missed.
        Heard state(768);
        const size_t asked = sent(767);
        ZhuanzhuanLayer1* layer = ZhuanzhuanLayer1::create();
        if (layer == nullptr) return nullptr;
        scene_->addChild(layer);
        // A function that returns a value cannot use ASSERT, so after a timeout the failure is
        // noted and the layer is still returned.
        EXPECT_TRUE(pump([&] { return state.count > 0; }, 30000));
        // Opening must ask for the state exactly once.
        EXPECT_EQ(sent(767), asked + 1);
        return layer;
    }
    static std::string label(ZhuanzhuanLayer1* layer, const std::string& name) {
        auto* l = dynamic_cast<cocos2d::Label*>(layer->node(name));
        // Differs from an empty string, so a missing label is not taken for a blank one.
        return l != nullptr ? l->getString() : "<none>";
    }
    static int tagOf(ZhuanzhuanLayer1* layer, const std::string& name) {
        cocos2d::Node* n = layer->node(name);
        // cocos2d gives an untagged node -1 as well, so this value means either no node or no tag.
        return n != nullptr ? n->getTag() : -1;
    }
    static bool shown(ZhuanzhuanLayer1* layer, const std::string& name) {
        cocos2d::Node* n = layer->node(name);
        return n != nullptr && n->isVisible();
    }
    static float barHeight(ZhuanzhuanLayer1* layer) {
        cocos2d::Node* bar = layer->node("loading");
        return bar != nullptr ? bar->getContentSize().height : -1.0f;
    }
    static bool boxShows(ZhuanzhuanLayer1* layer, int k, const char* frameName) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(layer->node("box" + std::to_string(k)));
        cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return s != nullptr && sameFrame(s->getSpriteFrame(), f);
    }
};
