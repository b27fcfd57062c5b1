/*
 * Checks how timed calls wait in a queue and how fight events are turned into records. Calls go in
 * through push and come out through takeDue once the time passed in has reached their timestamp.
 * The buff tests check which table row a quality level selects, how a buff is recorded with whole
 * numbers, and which operation belongs to a kind. The fight action tests wrap a serialised message
 * with its type name, parse it back, and check the size limit of the body.
 */
#include <gtest/gtest.h>

#include "FightRecordEntries.h"
#include "MazaiCallQueue.h"
#include "SyncDamageDataRequest.pb.h"

namespace {

// Sets only the id and the time. The time must be in the same unit as the value given to takeDue,
// because the two are compared.
SyncCallMazaiEntityNotify call(int realid, uint64_t at) {
    SyncCallMazaiEntityNotify c;
    c.set_realid(realid);
    c.set_timestamp(at);
    return c;
}

// The later call is pushed first and must not hold back the one behind it, so takeDue has to look
// past entries that are not due. The bound is inclusive: at now + 1999 nothing comes out, at now +
// 2000 the call does. Calls that were handed out leave the queue, which is why the size ends at 0.
TEST(MazaiCalls, WaitUntilTheirServerTime) {
    MazaiCallQueue q;
    // Too large for 32 bits, so a timestamp narrowed anywhere on the way through the queue would
    // make these checks fail.
    const uint64_t now = 1700000000000ull;
    q.push(call(1, now + 2000));
    q.push(call(2, now - 5000));  // already past: next battle frame
    auto due = q.takeDue(now);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].realid(), 2);
    EXPECT_TRUE(q.takeDue(now + 1999).empty());
    due = q.takeDue(now + 2000);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].realid(), 1);
    EXPECT_EQ(q.size(), 0u);
}

// Both calls are due at 10, and they come out in the order they were pushed: 7 with time 10 before
// 8 with time 5. The queue does not sort by timestamp.
TEST(MazaiCalls, KeepArrivalOrderAndTheirOwnCopy) {
    MazaiCallQueue q;
    SyncCallMazaiEntityNotify received = call(7, 10);
    q.push(received);
    q.push(call(8, 5));
    // Changed after the push, so a queue that kept a pointer or reference to this message would
    // hand out 99 instead of 7.
    received.set_realid(99);  // the dispatch's message is reused after the handler
    auto due = q.takeDue(10);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].realid(), 7);
    EXPECT_EQ(due[1].realid(), 8);
}

// Level 3 selects the base row itself and each further level moves on by one, so level 5 gives 400
// + (5 - 3) = 402. Levels 2 and 0 give no row, and a base of 0 gives none even at level 5, where
// plain arithmetic would return 2.
TEST(HenchmanBuffs, OnlyAboveQualityLevel2) {
    EXPECT_FALSE(henchmanBuffRow(400, 2).has_value());
    EXPECT_FALSE(henchmanBuffRow(400, 0).has_value());
    EXPECT_EQ(henchmanBuffRow(400, 3), 400);
    EXPECT_EQ(henchmanBuffRow(400, 5), 402);
    EXPECT_FALSE(henchmanBuffRow(0, 5).has_value());
}

// The id 4294967299 is 2^32 + 3, so storing it in 32 bits would leave 3. The floats lose their
// fraction instead of being rounded: 2.5 becomes 2 and 0.8 becomes 0.
TEST(HenchmanBuffs, RecordedWithWholeParts) {
    SyncAddBufRequest r = makeAddBufRecord(4294967299ull, 5, 2.5f, 0.8f);
    EXPECT_EQ(r.attackerentityid(), 4294967299ull);
    EXPECT_EQ(r.bufid(), 5);
    EXPECT_EQ(r.lasttime(), 2);
    EXPECT_EQ(r.bufvalue(), 0);
    // Proves that makeAddBufRecord fills every required field; without that the record would not
    // count as complete when it is serialised or parsed.
    EXPECT_TRUE(r.IsInitialized());
}

// The body is binary, so it has to be copied by length. Many fields here are set to zero, which
// puts zero bytes into the serialised form; a copy that stops at the first zero byte, as C string
// functions do, would cut it short.
TEST(FightActions, HoldTheWholeBinaryBody) {
    SyncDamageDataRequest hit;
    hit.set_actid(0);
    hit.set_attackentityid(0);
    // 2^32, whose low 32 bits are all zero. An id narrowed to 32 bits would come back as 0.
    hit.set_sufferentityid(4294967296ull);
    hit.set_hitproperid(0);
    hit.set_damageresult(0);
    hit.set_stateflag(1);
    hit.mutable_hitpoint()->set_x(0);
    hit.mutable_hitpoint()->set_y(-1);
    hit.set_curstate(5);
    hit.mutable_sufferpoint()->set_x(0);
    hit.mutable_sufferpoint()->set_y(0);
    hit.mutable_sufferpoint()->set_z(0);
    hit.set_timestamp(0);
    hit.set_curframe(0);
    FightAction entry = makeFightAction(hit);
    EXPECT_EQ(entry.datatype(), "SyncDamageDataRequest");
    EXPECT_EQ(entry.datacontent().size(), hit.ByteSizeLong());
    // Makes sure the sample really contains a zero byte. Without one, the checks on size and
    // content would also pass for a copy made as a C string.
    EXPECT_NE(entry.datacontent().find('\0'), std::string::npos);
    SyncDamageDataRequest back;
    // Parsing also fails when a required field is missing, so this shows that the stored body is
    // complete before its fields are compared.
    ASSERT_TRUE(back.ParseFromString(entry.datacontent()));
    EXPECT_EQ(back.sufferentityid(), 4294967296ull);
    EXPECT_EQ(back.hitpoint().y(), -1);

    // The entry itself travels intact inside the record.
    FightAction copy;
    ASSERT_TRUE(copy.ParseFromString(entry.SerializeAsString()));
    EXPECT_EQ(copy.datacontent(), entry.datacontent());
}

// The scratch buffer holds 512 bytes: a body of exactly 512 is kept, one of 513 stored empty.
TEST(FightActions, ABodyLargerThanTheScratchBufferIsStoredEmpty) {
    // The two sizes lie on either side of the limit. For 512 the content is 512 - 6 = 506
    // characters, for 513 it is 507; both lengths need two bytes as a varint, so the overhead of 6
    // holds for both.
    for (size_t size : {size_t{512}, size_t{513}}) {
        FightAction inner;
        inner.set_datatype("x");
        // "x" takes 3 bytes (tag, length, text); the content a tag, a two-byte length and itself.
        inner.set_datacontent(std::string(size - 3 - 1 - 2, 'a'));
        // Confirms the overhead arithmetic first. If the message layout changed, the test would
        // stop here instead of checking the limit with a body of the wrong size.
        ASSERT_EQ(inner.ByteSizeLong(), size);
        FightAction entry = makeFightAction(inner);
        EXPECT_EQ(entry.datatype(), "FightAction");
        // A body that is too large is dropped whole, not cut to 512 bytes, and the type name is
        // recorded all the same. A reader can therefore meet an entry with a name and an empty
        // body.
        EXPECT_EQ(entry.datacontent().size(), size == 512 ? 512u : 0u) << size;
    }
}

}  // namespace

namespace {

// Samples the mapping from kind to operation, scale and timing. Kinds 0 and 21 lie just outside
// the mapped kinds sampled here, 1 and 20, and both give None. The scale tells what the table
// value is multiplied by: kind 9 uses the value alone, kind 4 multiplies it by the current HP and
// kind 6 by the defence. Kinds 3, 14 and 18 are not timed.
TEST(HenchmanBuffs, KindsMapToOperations) {
    EXPECT_EQ(henchmanBuffOf(1).op, HenchmanBuffOp::Invincibility);
    EXPECT_EQ(henchmanBuffOf(3).op, HenchmanBuffOp::HpRecover);
    EXPECT_FALSE(henchmanBuffOf(3).timed);
    EXPECT_EQ(henchmanBuffOf(4).scale, BuffScale::ValueTimesCurrentHp);
    EXPECT_EQ(henchmanBuffOf(9).op, HenchmanBuffOp::HpAdd);
    EXPECT_EQ(henchmanBuffOf(9).scale, BuffScale::Value);
    EXPECT_EQ(henchmanBuffOf(6).scale, BuffScale::ValueTimesDefence);
    EXPECT_FALSE(henchmanBuffOf(14).timed);
    EXPECT_FALSE(henchmanBuffOf(18).timed);
    EXPECT_EQ(henchmanBuffOf(20).op, HenchmanBuffOp::DelEnemyModelSize);
    EXPECT_EQ(henchmanBuffOf(0).op, HenchmanBuffOp::None);
    EXPECT_EQ(henchmanBuffOf(21).op, HenchmanBuffOp::None);
}

}  // namespace
