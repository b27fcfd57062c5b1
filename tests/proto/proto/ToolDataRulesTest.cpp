/*
 * Tests the rules applied to tool data after decoding, and the reader that turns files or buffers
 * into messages. The rule tests feed small tables of inputs to free functions: key frame kinds,
 * branch states, command masks, rectangles, weights and curves. The command table is the
 * exception, since it keeps state and the order of registration decides the result. The file tests
 * write their input to a temporary folder first, then check the result code and the message that
 * was read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ERoleSetD.pb.h"
#include "ToolDataFile.h"
#include "ToolDataRules.h"
#include "engine/FileUtils.h"
#include "support/ProcessTempDir.h"

namespace {

using toolData::actionDataSet::ActSetD;

// Each list of an act with the kind code its entries carry (0: lists without a handled code).
struct ActList {
    const char* list;
    int kind;
    // Takes the kind as an argument so one loop can fill all lists; the entries without a handled
    // code ignore it.
    std::function<void(ActSetD&, int)> add;
};

// Built on the first call and then shared, so the loop that fills the act and the loop that checks
// it walk the same rows.
const std::vector<ActList>& actLists() {
    static const std::vector<ActList> lists = {
        {"frameimageset", 1, [](ActSetD& a, int t) { a.add_frameimageset()->set_type(t); }},
        {"appearwholeobjectset", 2, [](ActSetD& a, int t) { a.add_appearwholeobjectset()->set_type(t); }},
        {"framehitrectset", 3, [](ActSetD& a, int t) { a.add_framehitrectset()->set_type(t); }},
        {"framedefendrectset", 4, [](ActSetD& a, int t) { a.add_framedefendrectset()->set_type(t); }},
        {"cancelconditionset", 5, [](ActSetD& a, int t) { a.add_cancelconditionset()->set_type(t); }},
        {"appearobjectset", 6, [](ActSetD& a, int t) { a.add_appearobjectset()->set_type(t); }},
        {"appeareffectset", 7, [](ActSetD& a, int t) { a.add_appeareffectset()->set_type(t); }},
        {"scriptgotoset", 8, [](ActSetD& a, int t) { a.add_scriptgotoset()->set_type(t); }},
        {"scriptstopset", 10, [](ActSetD& a, int t) { a.add_scriptstopset()->set_type(t); }},
        {"objectmoveset", 11, [](ActSetD& a, int t) { a.add_objectmoveset()->set_type(t); }},
        {"branchactset", 12, [](ActSetD& a, int t) { a.add_branchactset()->set_type(t); }},
        {"branchcommandset", 14, [](ActSetD& a, int t) { a.add_branchcommandset()->set_type(t); }},
        {"appearwholeeffectset", 16, [](ActSetD& a, int t) { a.add_appearwholeeffectset()->set_type(t); }},
        {"colorblendmodeset", 17, [](ActSetD& a, int t) { a.add_colorblendmodeset()->set_type(t); }},
        {"soundframeset", 18, [](ActSetD& a, int t) { a.add_soundframeset()->set_type(t); }},
        {"remainshadowset", 19, [](ActSetD& a, int t) { a.add_remainshadowset()->set_type(t); }},
        {"screenshakeeffectset", 20, [](ActSetD& a, int t) { a.add_screenshakeeffectset()->set_type(t); }},
        {"pauseframeset", 22, [](ActSetD& a, int t) { a.add_pauseframeset()->set_type(t); }},
        {"bindeffectset", 24, [](ActSetD& a, int t) { a.add_bindeffectset()->set_type(t); }},
        {"eventset", 26, [](ActSetD& a, int t) { a.add_eventset()->set_type(t); }},
        {"objectalphaset", 27, [](ActSetD& a, int t) { a.add_objectalphaset()->set_type(t); }},
        {"objectsizeset", 28, [](ActSetD& a, int t) { a.add_objectsizeset()->set_type(t); }},
        {"objectangleset", 29, [](ActSetD& a, int t) { a.add_objectangleset()->set_type(t); }},
        {"cameraframeset", 30, [](ActSetD& a, int t) { a.add_cameraframeset()->set_type(t); }},
        {"branchbodyset", 0, [](ActSetD& a, int) { a.add_branchbodyset(); }},
        {"colorflickerset", 0, [](ActSetD& a, int) { a.add_colorflickerset(); }},
        {"particleframeset", 0, [](ActSetD& a, int) { a.add_particleframeset(); }},
        {"scriptloopset", 0, [](ActSetD& a, int) { a.add_scriptloopset(); }},
        {"branchnocommandset", 0, [](ActSetD& a, int) { a.add_branchnocommandset(); }},
        {"branchparamset", 0, [](ActSetD& a, int) { a.add_branchparamset(); }},
    };
    return lists;
}

TEST(KeyFrameKinds, EveryListOfAFullActIsReachedUnderItsCode) {
    ActSetD act;
    // One entry per list means each handled code must count exactly 1 below. A code mapped to the
    // wrong list, or an entry lost in the round trip, changes that count.
    for (const ActList& l : actLists()) l.add(act, l.kind);
    std::string bytes = act.SerializeAsString();
    ActSetD parsed;
    ASSERT_TRUE(parsed.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    for (const ActList& l : actLists()) {
        // Code 0 stands for six lists at once and has no handler, so these are checked by their
        // sizes after the loop.
        if (l.kind == 0) continue;
        EXPECT_EQ(toolData::countEntriesOfKind(parsed, l.kind), 1) << l.list;
        EXPECT_TRUE(toolData::isHandledKind(l.kind)) << l.list;
    }
    EXPECT_EQ(parsed.branchbodyset_size() + parsed.colorflickerset_size() + parsed.particleframeset_size() +
                  parsed.scriptloopset_size() + parsed.branchnocommandset_size() + parsed.branchparamset_size(),
              6);
}

TEST(KeyFrameKinds, CodesWithoutHandlerAndAttachRules) {
    // 9, 13, 15, 21, 23 and 25 are the gaps in the table of lists above; 0, 31 and -1 lie outside
    // its range of 1 to 30. The count for them is -1, which cannot be mistaken for a number of
    // entries.
    for (int code : {0, 9, 13, 15, 21, 23, 25, 31, -1}) {
        EXPECT_FALSE(toolData::isHandledKind(code)) << code;
        EXPECT_EQ(toolData::countEntriesOfKind(ActSetD(), code), -1) << code;
    }
    for (int code : {1, 3, 4, 5, 14}) EXPECT_TRUE(toolData::isAttachedToEachOverlap(code)) << code;
    for (int code : {2, 8, 11, 18, 30, 0}) EXPECT_FALSE(toolData::isAttachedToEachOverlap(code)) << code;
}

struct StateCase {
    const char* name;
    int state;
    toolData::BranchFacts facts;
    bool holds;
};

// The arguments are positional, and the two counts and the two flags sit side by side: absorbed
// before landed, dead before own. Swapping a pair still compiles but tests another state.
toolData::BranchFacts facts(float h, float vy, int absorbed, int landed, bool dead, bool own) {
    toolData::BranchFacts f;
    f.height = h;
    f.verticalSpeed = vy;
    f.absorbedHits = absorbed;
    f.landedHits = landed;
    f.dead = dead;
    f.ownFighter = own;
    return f;
}

class BranchState : public ::testing::TestWithParam<StateCase> {};

TEST_P(BranchState, HoldsAsItsCodeSays) {
    EXPECT_EQ(toolData::branchStateHolds(GetParam().state, GetParam().facts), GetParam().holds);
}

// Most rows set just the fact their code depends on. Code 3 needs a speed above zero, while code 4
// holds at exactly zero. Code 12 needs both an own fighter and a landed hit, hence its two rows.
// The "never" rows set both counts and both flags, so only the code itself can make them false.
INSTANTIATE_TEST_SUITE_P(
    Codes, BranchState,
    ::testing::Values(StateCase{"always", 1, facts(50, 3, 0, 0, false, false), true},
                      StateCase{"groundAtZero", 2, facts(0, 0, 0, 0, false, false), true},
                      StateCase{"groundInAir", 2, facts(0.5f, 0, 0, 0, false, false), false},
                      StateCase{"rising", 3, facts(10, 0.1f, 0, 0, false, false), true},
                      StateCase{"notRisingAtZeroSpeed", 4, facts(10, 0, 0, 0, false, false), true},
                      StateCase{"absorbed", 5, facts(0, 0, 1, 0, false, false), true},
                      StateCase{"absorbedNone", 5, facts(0, 0, 0, 3, false, false), false},
                      StateCase{"landed", 6, facts(0, 0, 0, 1, false, false), true},
                      StateCase{"dead", 10, facts(0, 0, 0, 0, true, false), true},
                      StateCase{"own", 11, facts(0, 0, 0, 0, false, true), true},
                      StateCase{"ownLandedNeedsHit", 12, facts(0, 0, 0, 0, false, true), false},
                      StateCase{"ownLanded", 12, facts(0, 0, 0, 2, false, true), true},
                      StateCase{"codeSevenNever", 7, facts(0, 0, 5, 5, true, true), false},
                      StateCase{"codeZeroNever", 0, facts(0, 0, 5, 5, true, true), false},
                      StateCase{"negativeNever", -2, facts(0, 0, 5, 5, true, true), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Keeps the keys in the given order; an empty list makes a command without keys.
toolData::actionDataSet::CommandSetD command(const char* name, int actIdx, std::vector<int> keys) {
    toolData::actionDataSet::CommandSetD c;
    c.set_name(name);
    c.set_actidx(actIdx);
    for (int k : keys) c.add_commandlist()->set_commandvalue(k);
    return c;
}

TEST(CommandKeys, MaskIsTheLastTableEntryContained) {
    // Bits outside the chosen mask are dropped, as in 0x10001, which gives 0x10000. 0x1050000
    // contains both 0x50000 and 0x1010000, and the later table entry wins. 0x4000000 alone
    // contains no entry and gives 0.
    struct Case { int value; int mask; } cases[] = {
        {0x50000, 0x50000}, {0x10001, 0x10000},   {0x4000000, 0},         {0x4010000, 0x4010000},
        {0x40000, 0x40000}, {0x1050000, 0x1010000}, {0x0, 0},             {0x7FFFFFFF, 0x4010000},
    };
    for (const Case& c : cases) EXPECT_EQ(toolData::commandKeyMaskFor(c.value), c.mask) << std::hex << c.value;
}

TEST(CommandKeys, FirstCommandOfAMaskStaysAndKeylessOnesRegisterNothing) {
    toolData::CommandKeyTable table;
    // Command "a" takes only the mask 0x50000. Its second key 0x10000 claims nothing, which is why
    // "c" can still register under that mask at the end.
    EXPECT_TRUE(table.registerCommand(command("a", 7, {0x50000, 0x10000})));
    EXPECT_FALSE(table.registerCommand(command("b", 8, {0x50000})));
    EXPECT_FALSE(table.registerCommand(command("none", 9, {})));
    // 0x4000000 has mask 0, so this command is turned away like the one without keys.
    EXPECT_FALSE(table.registerCommand(command("unknown", 9, {0x4000000})));
    EXPECT_TRUE(table.registerCommand(command("c", 3, {0x10001})));
    ASSERT_EQ(table.size(), 2u);
    ASSERT_NE(table.find(0x50000), nullptr);
    EXPECT_EQ(table.find(0x50000)->name, "a");
    EXPECT_EQ(table.find(0x50000)->actIdx, 7);
    EXPECT_EQ(table.find(0x10000)->name, "c");
}

TEST(RectangleGeometry, YPointsUpAndScaleMultipliesAll) {
    flash::geom::RectangleD r;
    r.set_x(10);
    r.set_y(40);
    r.set_width(20);
    r.set_height(30);
    // The expected y is y minus height, then scaled: (40 - 30) * 1 = 10, and (40 - 30) * 2 = 20.
    struct Case { float scale, x, y, w, h; } cases[] = {{1, 10, 10, 20, 30}, {2, 20, 20, 40, 60}};
    for (const Case& c : cases) {
        toolData::ScaledRect s = toolData::scaledRect(r, c.scale);
        EXPECT_FLOAT_EQ(s.x, c.x);
        EXPECT_FLOAT_EQ(s.y, c.y);
        EXPECT_FLOAT_EQ(s.width, c.w);
        EXPECT_FLOAT_EQ(s.height, c.h);
    }
}

// The change is force divided by weight, 600 / 300 = 2; a weight of zero or below gives 0 instead
// of a division.
TEST(RoleWeight, ZeroWeightTakesNoSpeedFromForces) {
    EXPECT_FLOAT_EQ(toolData::speedChangeFromForce(600, 300), 2.0f);
    EXPECT_FLOAT_EQ(toolData::speedChangeFromForce(600, 0), 0.0f);
    EXPECT_FLOAT_EQ(toolData::speedChangeFromForce(600, -5), 0.0f);
}

TEST(KeyPointCurves, FollowTheirPointsWithImplicitEnds) {
    using Pts = std::vector<std::pair<float, float>>;
    // Without points of their own at the ends, curves start at (0, 0) and finish at (1, 1).
    // "climbsBackToOne" is halfway from (0.8, 0) to (1, 1), so 0.5; "singlePointAfter" is halfway
    // from 0.4 to 1, so 0.7. An empty list is a case of its own and gives 0, not the line between
    // the two ends.
    struct Case { const char* name; Pts pts; float f; float v; } cases[] = {
        {"startsAtFirstPoint", {{0, 0.2f}, {1, 1}}, 0, 0.2f},
        {"reachesLast", {{0, 0.2f}, {1, 1}}, 1, 1},
        {"midSegment", {{0, 0.2f}, {1, 1}}, 0.5f, 0.6f},
        {"risesFromZero", {{0.5f, 1}, {0.8f, 0}}, 0.25f, 0.5f},
        {"peak", {{0.5f, 1}, {0.8f, 0}}, 0.5f, 1},
        {"falls", {{0.5f, 1}, {0.8f, 0}}, 0.8f, 0},
        {"climbsBackToOne", {{0.5f, 1}, {0.8f, 0}}, 0.9f, 0.5f},
        {"noPoints", {}, 0.7f, 0},
        {"singlePointBefore", {{0.5f, 0.4f}}, 0.25f, 0.2f},
        {"singlePointAfter", {{0.5f, 0.4f}}, 0.75f, 0.7f},
    };
    for (const Case& c : cases) EXPECT_NEAR(toolData::keyPointCurveValue(c.pts, c.f), c.v, 1e-5) << c.name;
}

TEST(KeyPointCurves, SpeedStartsFromOneAndColoursMovePerChannel) {
    // Without points the speed curve gives 1, where the plain curve gives 0.
    EXPECT_FLOAT_EQ(toolData::speedCurveValue({}, 0.3f), 1.0f);
    EXPECT_NEAR(toolData::speedCurveValue({{0.5f, 10}, {1, 10}}, 0.25f), 6.0f, 1e-5);
    // A point at 0 replaces the implicit start of 1: 4 + (8 - 4) * 0.5 = 6.
    EXPECT_NEAR(toolData::speedCurveValue({{0, 4}, {1, 8}}, 0.5f), 6.0f, 1e-5);
    // Red to blue passes through (127, 0, 127), not through the halfway packed number.
    uint32_t mid = toolData::colorCurveValue({{0, float(0xFF0000)}, {1, float(0x0000FF)}}, 0.5f);
    // Half of 255 is 127.5, cut to 127. The packed colours survive the trip through float because
    // whole numbers below 2^24 are exact there.
    EXPECT_EQ(mid >> 16, 127u);
    EXPECT_EQ((mid >> 8) & 0xFF, 0u);
    EXPECT_EQ(mid & 0xFF, 127u);
}

class ToolDataFileRead : public ::testing::Test {
protected:
    std::string dir = processTempDir();
    std::string write(const char* name, const std::string& bytes) {
        // No separator is added, so dir has to end with one.
        std::string path = dir + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(ToolDataFileRead, RefusesMissingEmptyAndDamagedFilesWithAReason) {
    toolData::ERoleSetD role;
    std::string error;
    EXPECT_EQ(toolData::readToolDataFile(dir + "missing.mobile", role, &error), toolData::ReadResult::NoData);
    EXPECT_EQ(toolData::readToolDataFile(write("empty.mobile", ""), role, &error), toolData::ReadResult::NoData);
    // Field 1 with a length of 0xFFFFFFFF, written as a five-byte varint, and no payload behind
    // it.
    std::string garbage("\x0a\xff\xff\xff\xff\x0f", 6);
    EXPECT_EQ(toolData::readToolDataFile(write("bad.mobile", garbage), role, &error), toolData::ReadResult::Damaged);
    EXPECT_NE(error.find("bad.mobile"), std::string::npos);
    EXPECT_NE(error.find("toolData.ERoleSetD"), std::string::npos);

    toolData::ERoleSetD good;
    good.set_weight(300);
    good.add_acts()->set_name("stand");
    // The same role and error are used again after the failed reads, so an earlier failure must
    // not spoil a later success.
    ASSERT_EQ(toolData::readToolDataFile(write("good.mobile", good.SerializeAsString()), role, &error),
              toolData::ReadResult::Ok);
    EXPECT_EQ(role.weight(), 300);
    EXPECT_EQ(role.acts(0).name(), "stand");
}

TEST_F(ToolDataFileRead, EmptyFileCanReadAsAnEmptyMessage) {
    toolData::ERoleSetD role;
    // The old weight shows that reading an empty message clears the target rather than leaving it
    // as it was. It is set again before the absent file, which this mode treats like an empty one.
    // The null error pointer is accepted as well.
    role.set_weight(5);
    EXPECT_EQ(toolData::readToolDataFile(write("empty-role.mobile", ""), role, nullptr, toolData::EmptyInput::EmptyMessage),
              toolData::ReadResult::Ok);
    EXPECT_EQ(role.weight(), 0);
    EXPECT_EQ(role.acts_size(), 0);
    role.set_weight(5);
    EXPECT_EQ(toolData::readToolDataFile(dir + "absent.mobile", role, nullptr, toolData::EmptyInput::EmptyMessage),
              toolData::ReadResult::Ok);
    EXPECT_EQ(role.weight(), 0);
    // Damaged bytes stay damaged.
    EXPECT_EQ(toolData::parseToolData("\x0a\xff", 2, role, nullptr, toolData::EmptyInput::EmptyMessage),
              toolData::ReadResult::Damaged);
}

// A well-formed message of exactly `total` bytes: one unknown length-delimited field 1000
// (a two-byte tag and a four-byte length before its payload).
std::string messageOfSize(size_t total) {
    // total has to be at least 6, or the unsigned subtraction wraps to a huge payload.
    const size_t payload = total - 6;
    std::string out = "\xc2\x3e";
    // The length is padded to four groups of seven bits even when fewer would do, so the header
    // stays at six bytes for every size. 28 bits reach just under 256 MiB, enough for the sizes
    // tested here.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(((payload >> (7 * i)) & 0x7F) | (i < 3 ? 0x80 : 0)));
    out.append(payload, 'x');
    return out;
}

// Exactly 64 MiB (67108864 bytes) is accepted and one byte more is refused. Both buffers are well
// formed, so only the size can cause the refusal, and the error text confirms it.
TEST(ToolDataParse, BuffersOver64MiBFailToParse) {
    toolData::ERoleSetD role;
    std::string error;
    const std::string limit = messageOfSize(size_t{64} << 20);
    EXPECT_EQ(toolData::parseToolData(limit.data(), limit.size(), role, &error), toolData::ReadResult::Ok);
    const std::string over = messageOfSize((size_t{64} << 20) + 1);
    EXPECT_EQ(toolData::parseToolData(over.data(), over.size(), role, &error), toolData::ReadResult::Damaged);
    EXPECT_EQ(error, "larger than 64 MiB");
}

}  // namespace
