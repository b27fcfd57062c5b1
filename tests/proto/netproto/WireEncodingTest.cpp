/*
 * Pins the exact protobuf bytes of a handful of messages, and the parser's answers to hand-made or
 * partial input. The tests work in both directions: filled messages are serialised and compared
 * with literal bytes, and literal bytes are parsed and read through the getters. A tag in these
 * literals is the field number times 8 plus the wire type, followed by a value or a length. Each
 * test builds its own messages, so none depends on another.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "LoginRequest.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "PlayerBaseInfo.pb.h"
#include "UserInfo.pb.h"

namespace {

// Each int is cut to one byte, so values above 0x7F can be listed plainly, and zero bytes stay in
// the string.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

TEST(WireEncoding, SharedRequestIsEmptyAndSharedAnswerIsTwoBytes) {
    EXPECT_EQ(CommonRequest().SerializeAsString(), "");
    CommonAnswer ok;
    ok.set_result(0);
    // proto2 tracks presence, so a field set to its default 0 still goes out as tag 0x08 and value
    // 0x00.
    EXPECT_EQ(ok.SerializeAsString(), bytes({0x08, 0x00}));
    EXPECT_EQ(ok.GetTypeName(), "CommonAnswer");
}

TEST(WireEncoding, PackedListsAreOneFieldOrNothing) {
    PlayerAttrByIdRequest r;
    r.set_playerid(5);
    EXPECT_EQ(r.SerializeAsString(), bytes({0x08, 0x05}));
    r.add_attrid(1);
    r.add_attrid(2);
    r.add_attrid(300);
    // 0x12 is field 2 with wire type 2; the four payload bytes hold 1, 2 and 300 as 0xAC 0x02 (44
    // + 2 * 128).
    EXPECT_EQ(r.SerializeAsString(), bytes({0x08, 0x05, 0x12, 0x04, 0x01, 0x02, 0xAC, 0x02}));
}

TEST(WireEncoding, ReaderAlsoAcceptsTheUnpackedForm) {
    PlayerAttrByIdRequest r;
    ASSERT_TRUE(r.ParseFromString(bytes({0x08, 0x05, 0x10, 0x01, 0x10, 0xAC, 0x02})));
    ASSERT_EQ(r.attrid_size(), 2);
    EXPECT_EQ(r.attrid(0), 1u);
    EXPECT_EQ(r.attrid(1), 300u);
}

TEST(WireEncoding, EmptyRequiredTextsAreStillWritten) {
    LoginRequest dev;
    dev.set_channel(65535);
    dev.set_openid("a");
    dev.set_key("b");
    dev.set_source("winTest");
    dev.set_raw_openid("a");
    dev.set_raw_sid("");
    const std::string wire = dev.SerializeAsString();
    EXPECT_EQ(wire.substr(wire.size() - 2), bytes({0x32, 0x00}));   // field 6, length 0

    EnterGameRequest enter;
    enter.set_playerid(1);
    enter.set_platform(1);
    enter.set_ad_channel(1);
    enter.set_open_id("x");
    enter.set_channel("");
    const std::string e = enter.SerializeAsString();
    EXPECT_EQ(e.substr(e.size() - 2), bytes({0x2A, 0x00}));         // field 5, length 0
}

TEST(WireEncoding, PlayerRecordWithoutCampOrMasterFailsToParse) {
    PlayerBaseInfo full;
    full.set_playerid(1);
    full.set_name("n");
    full.set_camptype(1);
    full.set_master(0);
    PlayerBaseInfo parsed;
    EXPECT_TRUE(parsed.ParseFromString(full.SerializeAsString()));

    PlayerBaseInfo noCamp = full;
    noCamp.clear_camptype();
    // The partial form leaves out the check for required fields, so the parser is the one that
    // refuses.
    EXPECT_FALSE(parsed.ParseFromString(noCamp.SerializePartialAsString()));
    PlayerBaseInfo noMaster = full;
    noMaster.clear_master();
    EXPECT_FALSE(parsed.ParseFromString(noMaster.SerializePartialAsString()));
}

TEST(WireEncoding, OpponentRecordNeedsOnlyItsFirstElevenFields) {
    UserInfo u;
    u.set_playerid(1); u.set_score(2); u.set_name("n"); u.set_level(3); u.set_job(4); u.set_type(0);
    u.set_wing(5); u.set_avataid(6); u.set_exp(7); u.set_viplevel(8);
    EXPECT_FALSE(u.IsInitialized());
    u.set_state(0);
    EXPECT_TRUE(u.IsInitialized());
    u.set_guild_name("g");
    UserInfo back;
    ASSERT_TRUE(back.ParseFromString(u.SerializeAsString()));
    EXPECT_EQ(back.guild_name(), "g");
    EXPECT_FALSE(back.has_skinid());
}

TEST(WireEncoding, UnknownFieldsAreSkipped) {
    CommonAnswer a;
    ASSERT_TRUE(a.ParseFromString(bytes({0x08, 0x03, 0x78, 0x09})));   // field 15 is not declared
    EXPECT_EQ(a.result(), 3u);
}

}  // namespace
