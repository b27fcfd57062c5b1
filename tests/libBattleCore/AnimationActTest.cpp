/*
 * Checks how AnimationAct::init() turns the message of one act into key frames and hands the act's
 * other sets out to them. The images on the main layer become the key frames, sorted by start
 * frame, and the remaining sets are attached to the key frames their spans reach. A set's type
 * code decides which list of the key frame it enters. The sets are reference counted and shared
 * between key frames, and the act keeps a pointer to the message, so the message has to outlive
 * the act.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "EntityAction.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "ToolDataWriter.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::AbstractKeyFrame;
using fightNS::AnimationAct;
using toolData::actionDataSet::ActSetD;

// Covers the frames from .. from + count - 1, so {6, 4} is 6 to 9.
struct Span {
    int from, count;
};

// Gives the images indices from 1 in the order listed, not in order of their start frames, and
// leaves them on the default layer, which makes them key frames.
ActSetD actWithFrames(const std::vector<Span>& frames) {
    ActSetD act = tw::act(3, "attack");
    int idx = 1;
    for (const Span& f : frames) tw::addImage(act, idx++, "", f.from, f.count, {10, 10, 5, 5});
    return act;
}

// Which key frames receive one set over the given key frames.
struct AttachCase {
    const char* what;
    std::vector<Span> frames;
    Span set;
    bool hit;  // a hit rectangle (every overlapping key frame) or a sound (first only)
    std::vector<int> expected;
};

class ActAttach : public ::testing::TestWithParam<AttachCase> {};

// Each case adds a single set, so a count above 0 in the list looked at can only come from that
// set.
TEST_P(ActAttach, SetGoesWhereItsSpanSays) {
    const AttachCase& c = GetParam();
    ActSetD data = actWithFrames(c.frames);
    if (c.hit) {
        tw::addHitRect(data, c.set.from, c.set.count, 0, {0, 10, 10, 10});
    } else {
        auto* sound = data.add_soundframeset();
        sound->set_fromframe(c.set.from);
        sound->set_framecount(c.set.count);
        sound->set_type(18);
    }
    AnimationAct act;
    act.init(data);
    std::vector<int> got;
    for (int i = 0; i < act.getKeyFrameCount(); ++i) {
        const AbstractKeyFrame* f = act.getKeyFrame(i);
        // Hit rectangles and sounds end up in different lists of the key frame, so the case
        // decides which one is counted.
        if ((c.hit ? f->hitRects : f->m_actions)->count() > 0) got.push_back(i);
    }
    EXPECT_EQ(got, c.expected) << c.what;
}

// A sound goes to the first key frame in order that covers its start: 7 lies in both [0..9] and
// [5..9], and the first takes it. For hits the end is strict: {0, 6} has last frame 5, the very
// frame on which the second key frame starts, and that is not enough, while 3..12 passes 10 and so
// reaches the third.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActAttach,
    ::testing::Values(
        AttachCase{"sound at 7 over [0..5] [6..9]", {{0, 6}, {6, 4}}, {7, 1}, false, {1}},
        AttachCase{"sound at 7 over [0..9] [5..9]", {{0, 10}, {5, 5}}, {7, 1}, false, {0}},
        AttachCase{"hit 3..12 over three", {{0, 5}, {5, 5}, {10, 5}}, {3, 10}, true, {0, 1, 2}},
        AttachCase{"hit 0..5 ends on the second's first frame", {{0, 5}, {5, 5}}, {0, 6}, true, {0}},
        AttachCase{"hit after the last key frame", {{0, 5}, {5, 5}}, {10, 3}, true, {}},
        AttachCase{"sound after the last key frame", {{0, 5}, {5, 5}}, {12, 1}, false, {}}));

TEST(AnimationAct, KeyFramesAreSortedAndCounted) {
    // Listed out of order on purpose. The total of 14 is 5 + 5 + 4, which is also where the last
    // key frame ends, 10 + 4.
    ActSetD data = actWithFrames({{10, 4}, {0, 5}, {5, 5}});
    data.set_level(2);
    data.set_lockframe(true);
    AnimationAct act;
    act.init(data);
    ASSERT_EQ(act.getKeyFrameCount(), 3);
    EXPECT_EQ(act.getKeyFrame(0)->m_fromFrame, 0);
    EXPECT_EQ(act.getKeyFrame(1)->m_fromFrame, 5);
    EXPECT_EQ(act.getKeyFrame(2)->m_fromFrame, 10);
    EXPECT_EQ(act.m_totalFrames, 14);
    EXPECT_EQ(act.m_actId, 3);
    EXPECT_EQ(act.m_name, "attack");
    EXPECT_EQ(act.m_level, 2);
    EXPECT_TRUE(act.m_lockFrame);
    // The act points at the caller's message and makes no copy; data is declared before act here,
    // so it is destroyed after it.
    EXPECT_EQ(act.m_data, &data);
}

TEST(AnimationAct, HitSetsOfOneManagerShareOneGroup) {
    ActSetD data = actWithFrames({{0, 10}});
    tw::addHitRect(data, 0, 3, 0, {0, 10, 10, 10}).set_manageridx(4);
    tw::addHitRect(data, 4, 3, 0, {0, 10, 10, 10}).set_manageridx(2);
    tw::addHitRect(data, 6, 3, 0, {0, 10, 10, 10}).set_manageridx(4);
    AnimationAct act;
    act.init(data);
    // The groups are listed once each in order of first appearance, not sorted. Grouping does not
    // merge the sets: all three still hang on the key frame.
    EXPECT_EQ(act.m_hitGroups, (std::vector<int>{4, 2}));
    EXPECT_EQ(act.getKeyFrame(0)->hitRects->count(), 3);
}

// Where a set lands depends on its own type code only.
TEST(AnimationAct, TypeCodePicksTheList) {
    fightNS::LoadDataCache cache;
    fightNS::IMapInterFace::loadDataCache = &cache;
    ActSetD data = actWithFrames({{0, 10}});
    // Index 50 has an image code and joins the key frame's images, though it is on another layer;
    // index 51 has a code that sends it to the actions, although it comes from the same image
    // list.
    tw::addImage(data, 50, "", 2, 3, {10, 10, 5, 5}, 1).set_type(1);   // other layer
    tw::addImage(data, 51, "", 2, 3, {10, 10, 5, 5}, 2).set_type(26);   // odd code
    auto& defend = tw::addDefendRect(data, 0, 10, {0, 10, 10, 10});
    defend.set_type(4);
    auto& hit = tw::addHitRect(data, 0, 10, 0, {0, 10, 10, 10});
    hit.set_type(3);
    auto* event = data.add_eventset();
    event->set_fromframe(1);
    event->set_framecount(1);
    event->set_type(26);
    auto* oddDefend = data.add_framedefendrectset();  // a defend entry that says it is a sound
    oddDefend->set_fromframe(1);
    oddDefend->set_framecount(1);
    oddDefend->set_type(18);

    AnimationAct act;
    act.init(data);
    const AbstractKeyFrame* frame = act.getKeyFrame(0);
    ASSERT_EQ(frame->m_images.size(), 2u);
    EXPECT_EQ(frame->m_images[0]->m_index, 1);  // its own image first
    EXPECT_EQ(frame->m_images[1]->m_index, 50);
    EXPECT_EQ(frame->m_defendRects->count(), 1);
    EXPECT_EQ(frame->hitRects->count(), 1);
    // The type code chooses the list, but the object's class still follows the message it was read
    // from. The order here is image, event, defend, not start frame: the image starts at 2 and the
    // other two at 1.
    ASSERT_EQ(frame->m_actions->count(), 3);
    auto* first = static_cast<fightNS::EntityAction*>(frame->m_actions->getObjectAtIndex(0));
    EXPECT_NE(dynamic_cast<fightNS::FrameImageSet*>(first), nullptr);
    EXPECT_EQ(first->m_idx, 51);
    EXPECT_NE(dynamic_cast<fightNS::EventSet*>(frame->m_actions->getObjectAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::FrameDefendRectSet*>(frame->m_actions->getObjectAtIndex(2)), nullptr);
    fightNS::IMapInterFace::loadDataCache = nullptr;
}

TEST(AnimationAct, BadFrameDataIsLeftOut) {
    // The second image has a negative length, so it makes no key frame and adds nothing to the
    // total. The hit set with length -2 is dropped as well, before its group 7 is recorded.
    ActSetD data = actWithFrames({{0, 5}, {5, -3}});
    tw::addHitRect(data, 0, -2, 0, {0, 10, 10, 10}).set_manageridx(7);
    AnimationAct act;
    act.init(data);
    ASSERT_EQ(act.getKeyFrameCount(), 1);
    EXPECT_EQ(act.m_totalFrames, 5);
    EXPECT_EQ(act.getKeyFrame(0)->hitRects->count(), 0);
    EXPECT_TRUE(act.m_hitGroups.empty());

    // Without an image on the main layer there are no key frames, so the hit set has nowhere to
    // go. getKeyFrame() answers null for an index outside the list, including a negative one.
    ActSetD noMain = actWithFrames({{0, 5}});
    noMain.set_mainlayerindex(3);  // no image on that layer
    tw::addHitRect(noMain, 0, 3, 0, {0, 10, 10, 10});
    AnimationAct empty;
    empty.init(noMain);
    EXPECT_EQ(empty.getKeyFrameCount(), 0);
    EXPECT_EQ(empty.m_totalFrames, 0);
    EXPECT_EQ(empty.getKeyFrame(0), nullptr);
    EXPECT_EQ(empty.getKeyFrame(-1), nullptr);
}

TEST(AnimationAct, SetsLiveAsLongAsTheirKeyFrames) {
    ActSetD data = actWithFrames({{0, 5}, {5, 5}});
    tw::addHitRect(data, 0, 10, 0, {0, 10, 10, 10});
    auto* act = new AnimationAct();
    act->init(data);
    // The hit set spans 0..9 and so reaches both key frames, which hold the same object and not a
    // copy each.
    cocos2d::Ref* set = act->getKeyFrame(0)->hitRects->getObjectAtIndex(0);
    EXPECT_EQ(set, act->getKeyFrame(1)->hitRects->getObjectAtIndex(0));
    EXPECT_EQ(set->getReferenceCount(), 2u);  // one per key frame, none left over
    AbstractKeyFrame* frame = act->getKeyFrame(0);
    // Keeps the first key frame alive past the act. Releasing the act frees the second one, which
    // gives up its reference and takes the set from 2 to 1; the final release then frees both
    // frame and set.
    frame->retain();
    act->release();
    EXPECT_EQ(set->getReferenceCount(), 1u);
    frame->release();
}

}  // namespace
