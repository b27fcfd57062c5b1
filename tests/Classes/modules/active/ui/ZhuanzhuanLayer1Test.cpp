// The carnival lottery screen over the local game server: its state on opening, the happy
// boxes by claimed rewards and happy value, the pool notice, a box claim and the close.
#include "CarnivalFixture.h"


// The configuration, the server's state and the happy value are all in place before
// openCarnival(), since the checks read what the screen holds right after opening. Two free draws
// left must show freeNode and hide payNode; the next test covers the opposite with none left.
TEST_F(CarnivalScreen, OpeningShowsTheConfigurationAndTheServersState) {
    storeConfig();
    setWorld(1234567, 2, {});
    me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 0);
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(label(layer, "Dia_num"), "1234567");
    EXPECT_EQ(layer->freeDraws(), 2);
    EXPECT_EQ(label(layer, "free"), "免费2次");
    EXPECT_TRUE(shown(layer, "freeNode"));
    EXPECT_FALSE(shown(layer, "payNode"));
    // Ten times the x28 that dianum1 shows for one draw in the next test.
    EXPECT_EQ(label(layer, "dianum2"), "x280");
    const std::pair<const char*, const char*> dates[] = {{"year", "2026"}, {"mon", "12"}, {"day", "20"},
                                                         {"year1", "2027"}, {"mon1", "1"}, {"day1", "3"}};
    for (const auto& [name, text] : dates) EXPECT_EQ(label(layer, name), text) << name;
    const char* percents[] = {"10%", "20%", "50%"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(label(layer, "percent" + std::to_string(i)), percents[i - 1]);
        EXPECT_EQ(label(layer, "little_percent" + std::to_string(i)), percents[i - 1]);
    }
    // An icon's tag carries the id of the item it shows, so tags are enough to tell which items
    // were placed. The first place is fixed; the other four are drawn from a list.
    EXPECT_EQ(tagOf(layer, "little_icon1"), static_cast<int>(kFixedItem));
    // Four of the five shown items, each once, and never the one not shown.
    std::set<int> picked;
    for (int i = 2; i <= 5; ++i) picked.insert(tagOf(layer, "little_icon" + std::to_string(i)));
    // A set drops repeats, so a size of 4 proves that the four icons hold four different ids.
    EXPECT_EQ(picked.size(), 4u);
    for (int id : picked) {
        EXPECT_NE(std::find(std::begin(kShown), std::end(kShown), static_cast<uint32_t>(id)), std::end(kShown)) << id;
        EXPECT_NE(id, static_cast<int>(kHidden));
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(layer->node("little_frame" + std::to_string(i))->getChildrenCount(), 1u) << i;
    EXPECT_FALSE(shown(layer, "rewardTips"));
    EXPECT_FALSE(shown(layer, "rewardItem"));
}

TEST_F(CarnivalScreen, WithoutFreeDrawsTheOneDrawCostShows) {
    storeConfig();
    setWorld(0, 0, {});
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(label(layer, "dianum1"), "x28");
    EXPECT_TRUE(shown(layer, "payNode"));
    EXPECT_FALSE(shown(layer, "freeNode"));
}

// Boxes by claimed rewards and happy value: the group shown, each box's reward and circle
// state, the bar's height.
TEST_F(CarnivalScreen, HappyBoxesFollowClaimsAndHappyValue) {
    // Added to a box's number in its circle's tag when the box is reached but unclaimed. For box 5
    // the tag is 100000005 when reached, plain 5 when not reached, and 0 once claimed.
    constexpr int kReached = 100000000;
    struct Case {
        const char* what;
        std::vector<uint32_t> claimed;
        uint32_t happy;
        // The rewards the four boxes stand for. With 1 to 4 claimed the screen moves on to 5 to 8,
        // and it stays on that last group even when all eight are claimed.
        int boxTags[4];
        int circleTags[4];
        bool open[4];
        // The heights follow 9 per point above the group's floor, between 14 and 387. A value of
        // 25 in the first group gives 225; 50 in the second, whose floor is 40, gives 10 * 9 = 90;
        // 100 would give 540 and is held at 387.
        float bar;
    };
    const Case cases[] = {
        {"nothing claimed, nothing reached", {}, 0, {1, 2, 3, 4}, {1, 2, 3, 4}, {}, 14.0f},
        {"two reached in group 0", {}, 25, {1, 2, 3, 4}, {kReached + 1, kReached + 2, 3, 4}, {}, 225.0f},
        {"five of eight claimed", {1, 2, 3, 4, 5}, 50, {5, 6, 7, 8}, {0, 6, 7, 8}, {true, false, false, false}, 90.0f},
        {"all eight claimed", {1, 2, 3, 4, 5, 6, 7, 8}, 100, {5, 6, 7, 8}, {0, 0, 0, 0}, {true, true, true, true}, 387.0f},
        {"at the group's top", {1, 2, 3, 4}, 80, {5, 6, 7, 8}, {kReached + 5, kReached + 6, kReached + 7, kReached + 8}, {}, 360.0f},
        {"at the group's floor", {1, 2, 3, 4}, 40, {5, 6, 7, 8}, {5, 6, 7, 8}, {}, 14.0f},
    };
    storeConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWorld(0, 0, c.claimed);
        me()->setAttr(fightNS::ATTR_HAPPY_VALUE, c.happy);
        ZhuanzhuanLayer1* layer = openCarnival();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(label(layer, "percentLabel"), std::to_string(c.happy));
        for (int k = 1; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            EXPECT_EQ(tagOf(layer, "box" + n), c.boxTags[k - 1]) << k;
            EXPECT_EQ(tagOf(layer, "Circle" + n), c.circleTags[k - 1]) << k;
            EXPECT_EQ(boxShows(layer, k, "OpenBox.png"), c.open[k - 1]) << k;
            EXPECT_EQ(boxShows(layer, k, "CloseBox2.png"), !c.open[k - 1]) << k;
            // Reward n needs a happy value of 10 * n, so box 1 of the second group reads 50. A
            // value equal to the threshold counts as reached, as the case with 80 and reward 8
            // shows.
            EXPECT_EQ(label(layer, "percentLabel" + n), std::to_string(10 * c.boxTags[k - 1])) << k;
            // Only a reached, unclaimed box glows.
            EXPECT_EQ(layer->node("box" + n)->getChildrenCount(), c.circleTags[k - 1] > kReached ? 1u : 0u) << k;
        }
        EXPECT_FLOAT_EQ(barHeight(layer), c.bar);
        // Each case opens a layer of its own, so the last one leaves the scene before the next
        // state is set.
        layer->removeFromParent();
    }
}

// A list that ends inside a group leaves the boxes past its end hidden; an empty one hides all.
TEST_F(CarnivalScreen, ShortHappyListsHideTheMissingBoxes) {
    // With six rewards and the first four claimed, the second group holds just 5 and 6, so boxes 3
    // and 4 have nothing to show. A happy value of 55 reaches reward 5 (50) but not reward 6 (60),
    // hence the two kinds of circle tag below.
    for (int rewards : {6, 0}) {
        SCOPED_TRACE(rewards);
        storeConfig(rewards);
        setWorld(0, 0, rewards == 6 ? std::vector<uint32_t>{1, 2, 3, 4} : std::vector<uint32_t>{});
        me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 55);
        ZhuanzhuanLayer1* layer = openCarnival();
        ASSERT_NE(layer, nullptr);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(shown(layer, "box" + std::to_string(k)), rewards == 6 && k <= 2) << k;
        if (rewards == 6) {
            EXPECT_EQ(tagOf(layer, "box1"), 5);
            EXPECT_EQ(tagOf(layer, "Circle1"), 100000005);
            EXPECT_EQ(tagOf(layer, "Circle2"), 6);
        }
        layer->removeFromParent();
    }
}

TEST_F(CarnivalScreen, AFailedStateAnswerChangesNothing) {
    storeConfig();
    // The 7 makes the state answer a failure. The pool of 999 and the three draws it carries would
    // show up in the checks if the screen took them over.
    setWorld(999, 3, {}, 7);
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(label(layer, "Dia_num"), "0");
    EXPECT_EQ(layer->freeDraws(), 0);
}

TEST_F(CarnivalScreen, PoolNoticesOfOtherActivitiesAreIgnored) {
    storeConfig();
    setWorld(100, 0, {});
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    // Both notices carry 777, so the activity id alone decides the outcome. The foreign one goes
    // first, while the label still reads 100; after the screen's own notice, an ignored one could
    // not be told from an accepted one.
    for (const auto& [activity, expected] : std::vector<std::pair<uint32_t, const char*>>{{kActivity + 1, "100"}, {kActivity, "777"}}) {
        ActivityWorld w = server_.activities().world();
        w.carnivalActivityId = activity;
        w.carnivalPool = 777;
        server_.activities().setWorld(w);
        // The listener exists before the push, so the notice cannot slip past it. Its count proves
        // arrival, without which an unchanged label would prove nothing.
        Heard notice(777);
        ASSERT_TRUE(server_.pushNotice(777));
        ASSERT_TRUE(pump([&] { return notice.count > 0; }, 30000));
        EXPECT_EQ(label(layer, "Dia_num"), expected) << activity;
    }
}

// A touch on a reached box claims it; the answer fills the reward popup and asks the state
// again, which opens the box. A claimed box then asks nothing.
TEST_F(CarnivalScreen, AReachedBoxIsClaimedByATouch) {
    storeConfig();
    setWorld(0, 0, {});
    {
        ActivityWorld w = server_.activities().world();
        w.carnivalClaimItems = {{kFixedItem, 3}};
        server_.activities().setWorld(w);
    }
    // 15 lies between the thresholds of the first two rewards, 10 and 20, so box 1 can be claimed
    // and box 2 cannot.
    me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 15);
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    // Box 2 is not reached: no claim.
    const size_t claims = sent(773);
    const cocos2d::Vec2 second = centreOf(layer->node("box2"));
    tap(second.x, second.y);
    flushed();
    EXPECT_EQ(sent(773), claims);

    Heard state(768), answer(774);
    const cocos2d::Vec2 first = centreOf(layer->node("box1"));
    tap(first.x, first.y);
    // Waits for both messages: the claim's answer alone does not open the box, the state that
    // follows it does.
    ASSERT_TRUE(pump([&] { return answer.count > 0 && state.count > 0; }, 30000));
    EXPECT_EQ(sent(773), claims + 1);
    EXPECT_EQ(layer->claimedHappyRewards(), std::vector<uint32_t>{1});
    EXPECT_TRUE(boxShows(layer, 1, "OpenBox.png"));
    EXPECT_EQ(tagOf(layer, "Circle1"), 0);
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getTarget(), nullptr);

    // The same point again, now over a claimed box: the count of claims must stay where the first
    // touch left it.
    tap(first.x, first.y);
    flushed();
    EXPECT_EQ(sent(773), claims + 1);
}

TEST_F(CarnivalScreen, CloseTellsTheServerAndRemovesTheLayer) {
    storeConfig();
    setWorld(0, 0, {});
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    // Taken before the close, so that the wait below looks for one more message and not for one
    // sent earlier.
    const size_t left = sent(776);
    layer->onCloseClick(nullptr);
    ASSERT_TRUE(pump([&] { return sent(776) > left; }, 30000));
    frames(30);
    // Looks through the scene's children and leaves `layer` alone, because the pointer may dangle
    // once the layer has been removed.
    for (cocos2d::Node* child : scene_->getChildren()) EXPECT_EQ(dynamic_cast<ZhuanzhuanLayer1*>(child), nullptr);
}
