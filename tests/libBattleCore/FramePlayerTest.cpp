/*
 * Steps a frame player through acts whose key frames are given as first frame and length, and
 * checks where its play head stands. runFrame goes one frame on and setCurFrame places the head;
 * going past the last frame returns to frame 1, counts a loop and, for play type 0, raises event
 * 10 with the entity. Linked child players are stepped by their parent and are told of its end,
 * its waits and its resets. Other tests cover hit records and how an act settles gravity.
 */
#include <gtest/gtest.h>

#include "AbstractKeyFrame.h"
#include "GravitySystem.h"
#include "EntityFixture.h"

namespace {

using fightNS::FramePlayer;

class FramePlayback : public EntityTest {};

// Key frames 1-5, 6-8 and 9-12 played from frame 1, one step at a time.
TEST_F(FramePlayback, StepsEnterKeyFramesAndWrapAfterTheLast) {
    fightNS::Entity& e = entity();
    listen(e, 10);
    FramePlayer* p = e.getFramePlayer();
    p->playTarget(act({{1, 5}, {6, 3}, {9, 4}}, 0));
    // Placing the head on the first frame of a key frame counts as entering it.
    p->setCurFrame(1);
    EXPECT_TRUE(p->m_keyFrameEntered);
    EXPECT_EQ(p->m_curKeyFrame, 0);
    struct Step {
        int frame, keyFrame;
        bool entered;
    };
    // {6, 3} covers frames 6 to 8, so the entry flag is set at 6 alone and falls again at 7.
    const Step expected[] = {{2, 0, false}, {3, 0, false}, {4, 0, false}, {5, 0, false}, {6, 1, true},
                             {7, 1, false}, {8, 1, false}, {9, 2, true},  {10, 2, false}, {11, 2, false},
                             {12, 2, false}};
    fightNS::Entity& target = entity();
    for (const Step& s : expected) {
        p->runFrame();
        EXPECT_EQ(p->m_curFrame, s.frame);
        EXPECT_EQ(p->m_curKeyFrame, s.keyFrame) << "frame " << s.frame;
        EXPECT_EQ(p->m_keyFrameEntered, s.entered) << "frame " << s.frame;
        if (s.frame == 3 || s.frame == 4) p->increaseEntityHitTime(0, &target);
    }
    // The counts from frames 3 and 4 outlive the changes of key frame; only a new round clears
    // them.
    EXPECT_EQ(p->getHitTimes(0, &target), 2);
    EXPECT_TRUE(events.empty());
    p->runFrame();  // after frame 12
    EXPECT_EQ(p->m_loopCount, 1);
    EXPECT_EQ(p->m_curFrame, 1);
    EXPECT_EQ(p->m_curKeyFrame, 0);
    EXPECT_TRUE(p->m_keyFrameEntered);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, 10);
    EXPECT_EQ(events[0].data, &e);
    EXPECT_EQ(p->getHitTimes(0, &target), 2);  // cleared by the next step only
    // This step clears the counts per target, but m_landedHits keeps its total of 2 across the
    // loop.
    p->runFrame();
    EXPECT_EQ(p->m_curFrame, 2);
    EXPECT_EQ(p->m_curKeyFrame, 0);
    EXPECT_EQ(p->getHitTimes(0, &target), 0);
    EXPECT_EQ(p->m_landedHits, 2);
}

TEST_F(FramePlayback, LoopingPlayTypeReportsNothingUntilTheNextAct) {
    fightNS::Entity& e = entity();
    listen(e, 10);
    FramePlayer* p = e.getFramePlayer();
    fightNS::AnimationAct* a = act({{1, 2}});
    p->playTarget(a);
    // Set after playTarget, which puts the play type back to 0.
    p->m_playType = 1;
    // An act of two frames wraps on each second step, so six steps make three loops.
    for (int i = 0; i < 6; ++i) p->runFrame();
    EXPECT_EQ(p->m_loopCount, 3);
    EXPECT_TRUE(events.empty());
    p->playTarget(a);  // back to play type 0
    EXPECT_EQ(p->m_playType, 0);
    p->runFrame();
    p->runFrame();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FramePlayback, SetCurFramePlacesThePlayHead) {
    FramePlayer* p = entity().getFramePlayer();
    fightNS::AnimationAct* a = act({{1, 5}, {6, 3}, {9, 4}});
    struct Case {
        int frame, keyFrameBefore, keyFrame;
    };
    // Frames inside the act find their key frame from either side: 7 gives 1 coming from 0, and 5
    // gives 0 coming from 2. Both 13 and -1 give the last key frame, while 0 leaves the key frame
    // as it was. m_curFrame takes the number unchanged in each case.
    const Case cases[] = {{12, 0, 2}, {13, 0, 2}, {-1, 0, 2}, {0, 1, 1}, {7, 0, 1}, {1, 2, 0}, {5, 2, 0}, {8, 0, 1}};
    for (const Case& c : cases) {
        p->playTarget(a);
        p->m_curKeyFrame = c.keyFrameBefore;
        p->setCurFrame(c.frame);
        EXPECT_EQ(p->m_curKeyFrame, c.keyFrame) << c.frame;
        EXPECT_EQ(p->m_curFrame, c.frame);
    }
    p->playTarget(a);
    p->setCurFrame(13);
    p->runFrame();  // the next step ends the act
    EXPECT_EQ(p->m_loopCount, 1);
    p->playTarget(a);
    p->setCurFrame(0);
    // After this call the step from 0 to 1 lands in key frame 0 without reporting an entry.
    p->linkKeepFrame();
    p->runFrame();
    EXPECT_EQ(p->m_curFrame, 1);
    EXPECT_EQ(p->m_curKeyFrame, 0);
    EXPECT_FALSE(p->m_keyFrameEntered);
}

TEST_F(FramePlayback, PausedHoldsAndNoActDoesNothing) {
    FramePlayer* p = entity().getFramePlayer();
    EXPECT_FALSE(p->isLastKeyFrame());
    EXPECT_EQ(p->getCurAbstractFrame(), nullptr);
    // With no act, stepping and placing are both ignored and the head stays at 1.
    p->runFrame();
    p->setCurFrame(4);
    EXPECT_EQ(p->m_curFrame, 1);
    p->playTarget(act({{1, 5}, {6, 3}}));
    p->setCurFrame(4);
    p->pause();
    for (int i = 0; i < 10; ++i) p->runFrame();
    EXPECT_EQ(p->m_curFrame, 4);
    p->reStart();
    // Two steps from the held frame 4 reach 6, the start of the last key frame; the ten paused
    // steps are not made up for.
    p->runFrame();
    p->runFrame();
    EXPECT_EQ(p->m_curFrame, 6);
    EXPECT_TRUE(p->isLastKeyFrame());
    p->playTarget(act({}));  // no key frames
    p->runFrame();
    EXPECT_EQ(p->m_curFrame, 1);
}

TEST_F(FramePlayback, FrameLinkedChildWrapsOnItsOwnAndIsDroppedWithTheParent) {
    fightNS::Entity& parent = entity();
    fightNS::Entity& child = entity(fightNS::ENTITY_EFFECT);
    listen(child, 10);
    FramePlayer* p = parent.getFramePlayer();
    FramePlayer* c = child.getFramePlayer();
    p->playTarget(act({{1, 12}}));
    p->setCurFrame(1);
    c->playTarget(act({{1, 5}}));
    c->setCurFrame(1);
    c->m_playType = 1;
    p->addFramePlayer(c, fightNS::LINK_TYPE_FRAME);
    EXPECT_TRUE(c->m_linked);
    EXPECT_EQ(c->m_parent, p);
    // Otherwise the child would move twice in a frame, once by its entity and once by its parent.
    child.nextFrameLogic();  // a linked player is not advanced by its entity
    EXPECT_EQ(c->m_curFrame, 1);
    // The child's five frames are used up by five parent steps, while the parent has only reached
    // frame 6.
    for (int i = 0; i < 5; ++i) p->runFrame();
    EXPECT_EQ(c->m_loopCount, 1);
    EXPECT_EQ(c->m_curFrame, 1);
    // The parent goes from 6 to 12 and ends on the seventh step. The child wraps once more on the
    // way, and the parent's end counts as its third loop.
    for (int i = 0; i < 7; ++i) p->runFrame();  // the parent ends: the child's end handling too
    EXPECT_EQ(p->m_loopCount, 1);
    EXPECT_EQ(c->m_loopCount, 3);
    EXPECT_EQ(p->m_children->count(), 0);
    EXPECT_TRUE(events.empty());  // play type 1
}

TEST_F(FramePlayback, ChildOfPlayTypeZeroReportsWhenTheParentEnds) {
    fightNS::Entity& parent = entity();
    fightNS::Entity& child = entity(fightNS::ENTITY_EFFECT);
    listen(child, 10);
    FramePlayer* p = parent.getFramePlayer();
    FramePlayer* c = child.getFramePlayer();
    p->playTarget(act({{1, 4}}));
    c->playTarget(act({{1, 20}}));
    p->addFramePlayer(c, fightNS::LINK_TYPE_FRAME);
    // The child is far from the end of its 20 frames, yet the parent's end finishes it too: it
    // returns to frame 1 and reports with its own entity.
    for (int i = 0; i < 4; ++i) p->runFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, &child);
    EXPECT_EQ(c->m_curFrame, 1);
}

TEST_F(FramePlayback, KeyFrameLinkedChildFollowsKeyFrames) {
    FramePlayer* p = entity().getFramePlayer();
    FramePlayer* c = entity(fightNS::ENTITY_EFFECT).getFramePlayer();
    p->playTarget(act({{1, 2}, {3, 2}, {5, 2}}));
    c->playTarget(act({{1, 9}, {10, 9}, {19, 9}}));
    c->m_playType = 1;
    p->addFramePlayer(c, fightNS::LINK_TYPE_KEYFRAME);
    p->runFrame();
    EXPECT_EQ(c->m_curKeyFrame, 0);
    // The parent's second step enters its key frame at frame 3, and the child takes over the index
    // 1 and the entry flag.
    p->runFrame();
    EXPECT_EQ(c->m_curKeyFrame, 1);
    EXPECT_TRUE(c->m_keyFrameEntered);
    EXPECT_EQ(c->m_curFrame, 1);  // key frames only, no frames
}

TEST_F(FramePlayback, ResetFreesTheChildrensEntities) {
    fightNS::Entity& parent = entity();
    fightNS::Entity& child = entity(fightNS::ENTITY_EFFECT);
    FramePlayer* p = parent.getFramePlayer();
    FramePlayer* c = child.getFramePlayer();
    p->playTarget(act({{1, 12}}));
    c->playTarget(act({{1, 5}}));
    p->addFramePlayer(c, fightNS::LINK_TYPE_FRAME);
    // The reset goes down the link: the child's entity becomes inactive, and its player loses its
    // act, its parent and its linked mark.
    p->playTarget(act({{1, 6}}));  // a new act resets the player
    EXPECT_EQ(p->m_children->count(), 0);
    EXPECT_EQ(child.m_active, 0);
    EXPECT_EQ(c->m_parent, nullptr);
    EXPECT_EQ(c->getAnimationData(), nullptr);
    EXPECT_FALSE(c->m_linked);
    c->playTarget(act({{1, 5}}));
    p->addFramePlayer(c, fightNS::LINK_TYPE_FRAME);
    c->reset();  // a child's own reset unlinks it from the parent
    EXPECT_EQ(p->m_children->count(), 0);
}

TEST_F(FramePlayback, HitRecordsOfAGroupTheActLacks) {
    FramePlayer* p = entity().getFramePlayer();
    fightNS::Entity& target = entity();
    p->playTarget(act({{1, 5}}, 3));
    EXPECT_EQ(p->m_hitRecords.size(), 1u);
    EXPECT_EQ(p->increaseEntityHitTime(3, &target), 1);
    // The answer is 1 although nothing is stored, so the return value alone does not prove that a
    // hit was counted. The lookup must not create a record for 9 either, as the last check shows.
    EXPECT_EQ(p->increaseEntityHitTime(9, &target), 1);  // nothing recorded
    EXPECT_EQ(p->getHitTimes(9, &target), 0);
    EXPECT_EQ(p->getHitTimes(3, &target), 1);
    EXPECT_EQ(p->m_hitRecords.count(9), 0u);
}

TEST_F(FramePlayback, WaitFramesReachTheChildrensEntities) {
    fightNS::Entity& parent = entity();
    fightNS::Entity& child = entity(fightNS::ENTITY_EFFECT);
    parent.getFramePlayer()->playTarget(act({{1, 5}}));
    parent.getFramePlayer()->addFramePlayer(child.getFramePlayer(), fightNS::LINK_TYPE_FRAME);
    // The wait is handed down through the linked players, which keeps parent and child held for
    // the same number of frames.
    parent.setWiatFrame(4);
    EXPECT_EQ(parent.getWaitFrame(), 4);
    EXPECT_EQ(child.getWaitFrame(), 4);
}

// Fighters fall unless the act ignores gravity; effects never do.
TEST_F(FramePlayback, ActsDecideGravity) {
    fightNS::Entity& fighter = entity(1);
    fightNS::Entity& effect = entity(fightNS::ENTITY_EFFECT);
    fightNS::AnimationAct* plain = act({{1, 5}});
    fighter.getFramePlayer()->playTarget(plain);
    EXPECT_FALSE(fighter.m_gravity->isIgnoringGravity());
    effect.getFramePlayer()->playTarget(plain);
    EXPECT_TRUE(effect.m_gravity->isIgnoringGravity());
    fightNS::AnimationAct* floating = act({{1, 5}});
    // m_data is read-only to its users, hence the cast. The flag has to be set before playTarget,
    // which is where the act's gravity setting takes effect.
    const_cast<toolData::actionDataSet::ActSetD*>(floating->m_data)->set_ignoregravity(true);
    fighter.getFramePlayer()->playTarget(floating);
    EXPECT_TRUE(fighter.m_gravity->isIgnoringGravity());
}

}  // namespace
