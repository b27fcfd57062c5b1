/*
 * Checks how messages are packed into frames, sealed, cut out of a byte buffer again and parsed
 * into the prototype registered for their id. The round-trip cases drive that whole path in order:
 * pack, seal with a sequence number, cut, parse. Packing writes into one shared buffer and parsing
 * writes into one shared object per class, so a result has to be used or copied before the next
 * call that reuses it. The remaining tests cover the id table, bodies that fail to parse and the
 * size limit for packing.
 */
#include "comm/ProtoPackTool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "CreatePlayerAnswer.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "DeletePlayerAnswer.pb.h"
#include "DeletePlayerRequest.pb.h"
#include "EnterGameAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "ExpCardTimeNotify.pb.h"
#include "FunctionAvailableAnswer.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "GuideSaveProcessRequest.pb.h"
#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "NoticeTextNotify.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "PlayerRenameRequest.pb.h"
#include "PowerPotionNumNotify.pb.h"
#include "SceneAddPlayerNotify.pb.h"
#include "SceneRemovePlayerNotify.pb.h"
#include "SendSystemNoticeRequest.pb.h"
#include "TransferSceneAnswer.pb.h"
#include "TransferSceneRequest.pb.h"
#include "UpgradeAttrNotify.pb.h"
#include "comm/FrameCodec.h"

using google::protobuf::MessageLite;

namespace {

// Attribute ids and values are parallel lists matched by position: 41 goes with 30, and 37 with
// 4000000001. The second value is above 2147483647, so handling it as a signed 32-bit number would
// show. Callers pass a message that already sits inside its parent, which keeps ownership.
void fillPlayer(PlayerBaseInfo* p, uint64_t id, const char* name) {
    p->set_playerid(id);
    p->set_name(name);
    p->add_attrid(41);
    p->add_attrval(30);
    p->add_attrid(37);
    p->add_attrval(4000000001u);
    p->set_camptype(2);
    p->set_master(1);
}

// Holds a factory instead of a finished message: the test framework copies its parameters and a
// unique_ptr cannot be copied, while a std::function can. Each call of make also gives the test a
// fresh message of its own.
struct RoundTripCase {
    const char* type;
    int id;
    std::function<std::unique_ptr<MessageLite>()> make;
};

// T has to be named by the caller, since it cannot be deduced from a lambda passed as a
// std::function. The return converts the pointer to the base class, which is all the round trip
// needs.
template <class T>
std::unique_ptr<MessageLite> build(const std::function<void(T&)>& fill) {
    auto m = std::make_unique<T>();
    fill(*m);
    return m;
}

// A local static is built on first use, so the list is ready whenever the suite registration or a
// test asks for it. Each type may appear once only, because the type becomes the name of the test.
// A message has to have its required fields set here, or the parse at the end of the round trip
// returns false.
const std::vector<RoundTripCase>& roundTripCases() {
    static const std::vector<RoundTripCase> cases = {
        {"CommonRequest", 49, [] { return build<CommonRequest>([](CommonRequest&) {}); }},
        {"CommonAnswer", 443, [] { return build<CommonAnswer>([](CommonAnswer& m) { m.set_result(41); }); }},
        {"LoginRequest", 1, [] { return build<LoginRequest>([](LoginRequest& m) {
             m.set_channel(65535); m.set_openid("oid"); m.set_key("k3y"); m.set_source("winTest");
             m.set_raw_openid("raw"); m.set_raw_sid(""); }); }},
        {"LoginAnswer", 2, [] { return build<LoginAnswer>([](LoginAnswer& m) {
             // The largest unsigned 32-bit value, which a signed reading would turn into -1.
             m.set_result(0); m.set_openid(4294967295u); m.set_pwd("pw"); }); }},
        {"PlayerInfoRequest", 3, [] { return build<PlayerInfoRequest>([](PlayerInfoRequest& m) { m.set_openid("raw"); }); }},
        {"PlayerInfoAnswer", 4, [] { return build<PlayerInfoAnswer>([](PlayerInfoAnswer& m) {
             m.set_result(0); fillPlayer(m.add_playerinfo(), 1, "a"); fillPlayer(m.add_playerinfo(), 2, "b"); }); }},
        {"CreatePlayerRequest", 5, [] { return build<CreatePlayerRequest>([](CreatePlayerRequest& m) {
             // Three bytes with the high bit set, to see that text outside ASCII comes back
             // unchanged.
             m.set_name("\xe5\x90\x8d"); m.set_job(4); }); }},
        {"CreatePlayerAnswer", 6, [] { return build<CreatePlayerAnswer>([](CreatePlayerAnswer& m) {
             m.set_result(0); fillPlayer(m.add_playerinfo(), 9, "new"); }); }},
        {"DeletePlayerRequest", 7, [] { return build<DeletePlayerRequest>([](DeletePlayerRequest& m) {
             // All 64 bits are set, so cutting the id to 32 bits anywhere on the way would change
             // the bytes compared at the end.
             m.set_playerid(0xFFFFFFFFFFFFFFFFull); }); }},
        {"DeletePlayerAnswer", 8, [] { return build<DeletePlayerAnswer>([](DeletePlayerAnswer& m) {
             m.set_result(0); m.set_playerid(123456789012345ull); }); }},
        {"EnterGameRequest", 9, [] { return build<EnterGameRequest>([](EnterGameRequest& m) {
             m.set_playerid(77); m.set_platform(1); m.set_ad_channel(1); m.set_open_id("raw"); m.set_channel(""); }); }},
        {"EnterGameAnswer", 10, [] { return build<EnterGameAnswer>([](EnterGameAnswer& m) {
             m.set_result(0); m.set_posx(100); m.set_posy(200); m.set_sceneid(1002);
             fillPlayer(m.mutable_playerinfo(), 77, "me"); m.add_guideinfo(0); m.add_guideinfo(7);
             m.set_create_time(1700000000); }); }},
        {"SceneAddPlayerNotify", 11, [] { return build<SceneAddPlayerNotify>([](SceneAddPlayerNotify& m) {
             // The player data sits two levels down, inside a repeated entry, so nested lengths
             // have to survive as well.
             ScenePlayerInfo* s = m.add_playerinfo(); fillPlayer(s->mutable_playerinfo(), 5, "p");
             s->set_curhp(900); s->set_pos(2); s->set_lock(0); s->set_buycount(1); s->set_dekaroncount(3); s->set_status(1); }); }},
        {"SceneRemovePlayerNotify", 12, [] { return build<SceneRemovePlayerNotify>([](SceneRemovePlayerNotify& m) {
             m.set_playerid(5); m.set_captain_id(6); }); }},
        {"TransferSceneRequest", 13, [] { return build<TransferSceneRequest>([](TransferSceneRequest& m) { m.set_sceneid(1003); }); }},
        {"TransferSceneAnswer", 14, [] { return build<TransferSceneAnswer>([](TransferSceneAnswer& m) {
             m.set_result(0); m.set_sceneid(1003); }); }},
        {"PlayerAttrByIdRequest", 47, [] { return build<PlayerAttrByIdRequest>([](PlayerAttrByIdRequest& m) {
             m.set_playerid(77); for (uint32_t id : {42u, 33u, 34u, 31u}) m.add_attrid(id); }); }},
        {"PlayerAttrByIdAnswer", 48, [] { return build<PlayerAttrByIdAnswer>([](PlayerAttrByIdAnswer& m) {
             m.set_result(0); m.set_playerid(77); PlayerAttr* a = m.add_attr(); a->set_id(8); a->set_value(0.25f); }); }},
        {"GuideSaveProcessRequest", 192, [] { return build<GuideSaveProcessRequest>([](GuideSaveProcessRequest& m) { m.set_guide(7); }); }},
        {"FunctionAvailableNotify", 193, [] { return build<FunctionAvailableNotify>([](FunctionAvailableNotify& m) {
             m.set_result(0); m.add_type(28); m.add_ts(1700000000); }); }},
        {"FunctionAvailableAnswer", 256, [] { return build<FunctionAvailableAnswer>([](FunctionAvailableAnswer& m) {
             m.set_result(0); FunctionAvailableRaid* r = m.add_actlist(); r->set_maptype(1); r->set_actid(2); r->set_count(3); r->set_ts(4); }); }},
        {"GetUserDetailRequest", 257, [] { return build<GetUserDetailRequest>([](GetUserDetailRequest& m) { m.set_playerid(5); }); }},
        {"GetUserDetailAnswer", 258, [] { return build<GetUserDetailAnswer>([](GetUserDetailAnswer& m) {
             m.set_result(0); fillPlayer(m.mutable_info(), 5, "p");
             // The uuid is 2 to the power of 32; its low 32 bits are all zero, so a truncated copy
             // would read 0.
             EquipProp* e = m.add_equip(); e->set_id(10001); e->set_uuid(0x100000000ull); e->set_strengthenlevel(3); e->set_upgradelevel(2);
             m.add_attr(0.0f); m.add_attr(1234.5f);
             MaChaiData* c = m.add_machai(); c->set_id(101001); c->set_state(0); c->set_starexp(1); c->set_levelexp(2);
             c->set_fc(3); c->set_lv(4); c->set_star_lv(5); c->set_quality(2); c->set_quality_lv(1); c->add_equip(92001);
             BagMinggeProp* g = m.add_mingge(); g->set_pos(0); g->set_id(8001); g->set_level(1); g->set_exp(5); g->set_locked(0); }); }},
        {"NoticeTextNotify", 348, [] { return build<NoticeTextNotify>([](NoticeTextNotify& m) {
             m.set_result(0); NoticeTextData* d = m.add_data(); d->set_id(12); d->add_txt_param("x"); d->add_txt_param("");
             // The second entry sets id_param alone, so the two entries differ in which fields are
             // present and that difference has to survive.
             m.add_data()->set_id_param(70001); }); }},
        {"UpgradeAttrNotify", 353, [] { return build<UpgradeAttrNotify>([](UpgradeAttrNotify& m) {
             m.set_result(0); m.set_prew_power(1); m.set_prew_hp(2); m.set_prew_attack(3); m.set_prew_defence(4);
             m.set_cur_power(5); m.set_cur_hp(6); m.set_cur_attack(7); m.set_cur_defence(8); m.set_prew_level(9); m.set_cur_level(10); }); }},
        {"ExpCardTimeNotify", 354, [] { return build<ExpCardTimeNotify>([](ExpCardTimeNotify& m) { m.set_result(0); m.set_ts(99); }); }},
        {"PowerPotionNumNotify", 391, [] { return build<PowerPotionNumNotify>([](PowerPotionNumNotify& m) {
             m.set_result(0); m.set_big_bottle(1); m.set_mid_bottle(2); m.set_min_bottle(3); m.set_count(4); }); }},
        {"SendSystemNoticeRequest", 408, [] { return build<SendSystemNoticeRequest>([](SendSystemNoticeRequest& m) {
             m.set_interval(60); m.set_number(3); m.set_message("hello"); }); }},
        {"PlayerRenameRequest", 442, [] { return build<PlayerRenameRequest>([](PlayerRenameRequest& m) { m.set_name("renamed"); }); }},
    };
    return cases;
}

class LoginFlowRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Sealing works in place on the packed frame and must come before the cut, which checks the CRC.
// The parsed message is the shared prototype and not the object that was sent, so equality is
// judged by serialized bytes; MessageLite offers no field-by-field comparison.
TEST_P(LoginFlowRoundTrip, PackSealCutAndParseGiveTheMessageBack) {
    const RoundTripCase& c = GetParam();
    std::unique_ptr<MessageLite> sent = c.make();
    char* frame = nullptr;
    int length = 0;
    ASSERT_EQ(ProtoPackTool::getByteFromProto(c.id, sent.get(), &frame, length), 1);
    // Ten header bytes stand before the body, and the returned length counts both. A message with
    // an empty body still gives a frame of 10.
    ASSERT_EQ(static_cast<size_t>(length), sent->ByteSizeLong() + 10);
    auto* bytes = reinterpret_cast<uint8_t*>(frame);
    // 321 does not fit in one byte, so a sequence number cut to 8 bits would come back as 65.
    ASSERT_EQ(FrameCodec::sealFrame(bytes, 321), static_cast<size_t>(length));

    // The copy also detaches the bytes from the pack buffer, which the next pack reuses.
    std::vector<uint8_t> wire(bytes, bytes + length);   // as the socket would have buffered it
    FrameCodec::CutFrame cut;
    ASSERT_EQ(FrameCodec::cutFrame(wire.data(), wire.size(), cut), FrameCodec::Cut::Frame);
    EXPECT_EQ(cut.id, c.id);
    EXPECT_EQ(cut.seq, 321);

    char* parsed = nullptr;
    ASSERT_TRUE(ProtoPackTool::getProtoFromByte(cut.id, cut.body, static_cast<int>(cut.bodyLength), &parsed));
    auto* message = reinterpret_cast<MessageLite*>(parsed);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetTypeName(), c.type);
    EXPECT_EQ(message->SerializeAsString(), sent->SerializeAsString());
}

// Repacks each case from scratch and damages copies of the sealed frame, so the two positions
// tried are independent of each other.
TEST(LoginFlowFrames, OneFlippedBodyByteFailsTheCrc) {
    for (const RoundTripCase& c : roundTripCases()) {
        std::unique_ptr<MessageLite> sent = c.make();
        // With a ten-byte frame, index 10 would lie past the end and length - 1 would hit the
        // header instead of the body.
        if (sent->ByteSizeLong() == 0) continue;   // CommonRequest has no body to damage
        SCOPED_TRACE(c.type);
        char* frame = nullptr;
        int length = 0;
        ASSERT_EQ(ProtoPackTool::getByteFromProto(c.id, sent.get(), &frame, length), 1);
        FrameCodec::sealFrame(reinterpret_cast<uint8_t*>(frame), 1);
        // The first and the last body byte, to show that the checksum spans the body to both ends.
        // For a 12-byte frame these are 10 and 11.
        for (int at : {10, length - 1}) {
            std::vector<uint8_t> wire(frame, frame + length);
            wire[at] ^= 0x80;
            FrameCodec::CutFrame cut;
            EXPECT_EQ(FrameCodec::cutFrame(wire.data(), wire.size(), cut), FrameCodec::Cut::Damaged) << at;
            // Even for a damaged frame the full length is reported, which a reader needs in order
            // to step past it to the next one.
            EXPECT_EQ(cut.length, static_cast<size_t>(length));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, LoginFlowRoundTrip, ::testing::ValuesIn(roundTripCases()),
                         [](const auto& info) { return std::string(info.param.type); });

// The login-flow rows: each class with every id it travels under.
struct IdRow { const char* type; std::vector<int> ids; };

// The first two rows have to stay in front, because the count test below reaches them by index. No
// id list may be empty, since the suite takes its front element as the reference.
const std::vector<IdRow>& loginFlowRows() {
    static const std::vector<IdRow> rows = {
        {"CommonRequest", {49, 58, 76, 78, 84, 86, 90, 105, 127, 133, 177, 181, 183, 190, 210, 212, 214, 216, 220, 226, 228, 239, 243, 247, 249, 253, 255, 259, 265, 270, 274, 291, 293, 297, 302, 304, 308, 312, 316, 322, 330, 336, 338, 342, 344, 352, 356, 358, 360, 366, 372, 374, 376, 378, 380, 382, 386, 388, 394, 401, 406, 410, 412, 418, 420, 423, 427, 431, 433, 435, 451, 453, 457, 459, 464, 466, 469, 473, 477, 479, 481, 483, 485, 489, 491, 495, 497, 501, 503, 507, 509, 513, 517, 519, 521, 525, 527, 531, 533, 537, 539, 543, 545, 549, 551, 555, 557, 561, 563, 567, 569, 573, 575, 579, 585, 589, 605, 609, 610, 611, 623, 625, 627, 629, 631, 635, 637, 654, 662, 669, 676, 678, 693, 699, 711, 725, 731, 733, 740, 744, 748, 750, 755, 763, 769, 775, 776, 783, 792, 800, 804}},
        {"CommonAnswer", {24, 33, 35, 41, 52, 59, 67, 85, 87, 100, 102, 104, 109, 112, 124, 130, 132, 142, 144, 152, 158, 162, 166, 168, 172, 176, 180, 187, 197, 201, 203, 223, 225, 227, 268, 273, 300, 307, 309, 311, 315, 317, 319, 321, 323, 325, 327, 329, 331, 333, 335, 341, 343, 362, 371, 381, 387, 397, 407, 409, 415, 443, 445, 580, 592, 594, 596, 600, 606, 616, 618, 636, 642, 644, 646, 648, 650, 652, 659, 661, 667, 670, 672, 679, 691, 702, 706, 708, 714, 718, 722, 724, 734, 741, 743, 747, 762, 764, 782, 795, 799, 801, 811, 813, 815}},
        {"LoginRequest", {1}}, {"LoginAnswer", {2}}, {"PlayerInfoRequest", {3}}, {"PlayerInfoAnswer", {4}},
        {"CreatePlayerRequest", {5}}, {"CreatePlayerAnswer", {6}}, {"DeletePlayerRequest", {7}},
        {"DeletePlayerAnswer", {8}}, {"EnterGameRequest", {9}}, {"EnterGameAnswer", {10}},
        {"SceneAddPlayerNotify", {11}}, {"SceneRemovePlayerNotify", {12}}, {"TransferSceneRequest", {13}},
        {"TransferSceneAnswer", {14}}, {"PlayerAttrByIdRequest", {47}}, {"PlayerAttrByIdAnswer", {48, 414}},
        {"GuideSaveProcessRequest", {192}}, {"FunctionAvailableNotify", {193, 463}},
        {"FunctionAvailableAnswer", {256}}, {"GetUserDetailRequest", {257}}, {"GetUserDetailAnswer", {258, 357}},
        {"NoticeTextNotify", {348}}, {"UpgradeAttrNotify", {353}}, {"ExpCardTimeNotify", {354}},
        {"PowerPotionNumNotify", {391}}, {"SendSystemNoticeRequest", {408}}, {"PlayerRenameRequest", {442}},
    };
    return rows;
}

// Guards the two long lists above: an id dropped while editing them would otherwise just go
// untested.
TEST(MessageIdTable, SharedClassesCarryTheirFullIdCounts) {
    EXPECT_EQ(loginFlowRows()[0].ids.size(), 151u);
    EXPECT_EQ(loginFlowRows()[1].ids.size(), 105u);
}

class LoginFlowIds : public ::testing::TestWithParam<IdRow> {};

// The class name is checked once, on the first id. The other ids must yield the same address,
// which carries the name over to them and rules out a second object of the class.
TEST_P(LoginFlowIds, EveryIdOfAClassYieldsItsOneSharedPrototype) {
    const IdRow& row = GetParam();
    MessageLite* first = ProtoPackTool::getPrototype(row.ids.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTypeName(), row.type);
    for (int id : row.ids) EXPECT_EQ(ProtoPackTool::getPrototype(id), first) << "id " << id;
}

INSTANTIATE_TEST_SUITE_P(Rows, LoginFlowIds, ::testing::ValuesIn(loginFlowRows()),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(MessageIdTable, IdsWithoutAClassYieldNone) {
    // Covers a value below the range, a gap inside it, the first id past the end, a negative id
    // and the largest 16-bit value.
    for (int id : {0, 53, 816, -1, 65535}) {
        // Starts out non-null by pointing at itself, so the null seen afterwards must have been
        // written by the call.
        char* message = reinterpret_cast<char*>(&message);
        EXPECT_FALSE(ProtoPackTool::getProtoFromByte(id, "", 0, &message)) << id;
        EXPECT_EQ(message, nullptr) << id;
        EXPECT_EQ(ProtoPackTool::getPrototype(id), nullptr) << id;
    }
}

// Requests whose answer comes under the next id, with the answer's class.
struct Pair { int request; const char* answer; };

// Each pair ties a request id to the class expected one id higher, for example 13 to
// TransferSceneAnswer under 14.
class AnsweredAtNextId : public ::testing::TestWithParam<Pair> {};

TEST_P(AnsweredAtNextId, TheNextIdHoldsTheAnswerClass) {
    MessageLite* answer = ProtoPackTool::getPrototype(GetParam().request + 1);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetTypeName(), GetParam().answer);
    // Guards against a table shifted by one, where the request id would hold the answer's object
    // too.
    EXPECT_NE(ProtoPackTool::getPrototype(GetParam().request), answer);
}

// Tests are named by request id because answer classes repeat: 257 and 356 both lead to
// GetUserDetailAnswer, and test names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Pairs, AnsweredAtNextId, ::testing::Values(
    Pair{1, "LoginAnswer"}, Pair{3, "PlayerInfoAnswer"}, Pair{5, "CreatePlayerAnswer"},
    Pair{7, "DeletePlayerAnswer"}, Pair{9, "EnterGameAnswer"}, Pair{13, "TransferSceneAnswer"},
    Pair{47, "PlayerAttrByIdAnswer"}, Pair{255, "FunctionAvailableAnswer"},
    Pair{257, "GetUserDetailAnswer"}, Pair{356, "GetUserDetailAnswer"}, Pair{442, "CommonAnswer"}),
    [](const auto& info) { return "id" + std::to_string(info.param.request); });

// Shows the price of sharing a prototype. The pointer obtained under 48 reads player 2 and result
// 3 once 414 has been parsed, so a handler must take what it needs before another body of the same
// class arrives, under whichever id.
TEST(MessageIdTable, TwoIdsOfOneClassOverwriteEachOther) {
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(1);
    PlayerAttrByIdAnswer b;
    b.set_result(3);
    b.set_playerid(2);
    const std::string wa = a.SerializeAsString(), wb = b.SerializeAsString();
    char* m48 = nullptr;
    char* m414 = nullptr;
    ASSERT_TRUE(ProtoPackTool::getProtoFromByte(48, wa.data(), static_cast<int>(wa.size()), &m48));
    ASSERT_TRUE(ProtoPackTool::getProtoFromByte(414, wb.data(), static_cast<int>(wb.size()), &m414));
    EXPECT_EQ(m48, m414);
    EXPECT_EQ(reinterpret_cast<PlayerAttrByIdAnswer*>(m48)->playerid(), 2u);
    EXPECT_EQ(reinterpret_cast<PlayerAttrByIdAnswer*>(m48)->result(), 3u);
}

// A false return does not mean that there is no message: the pointer is set and the fields that
// arrived can be read, here result 38. Code that looks at them after a failure has to test for
// presence first, as has_pwd does.
TEST(MessageIdTable, AMissingRequiredFieldFailsButKeepsWhatWasRead) {
    LoginAnswer partial;
    partial.set_result(38);   // openid and pwd left out
    // The partial variant skips the check for required fields that SerializeAsString makes in
    // debug builds.
    const std::string wire = partial.SerializePartialAsString();
    char* message = nullptr;
    EXPECT_FALSE(ProtoPackTool::getProtoFromByte(2, wire.data(), static_cast<int>(wire.size()), &message));
    auto* answer = reinterpret_cast<LoginAnswer*>(message);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->result(), 38u);
    EXPECT_FALSE(answer->has_pwd());
}

// The good parse leaves 9 in the shared object, so the 0 read at the end shows that nothing of the
// earlier message is left after the failed ones.
TEST(MessageIdTable, AnUnparsableBodyFailsAndClearsThePrototype) {
    TransferSceneAnswer before;
    before.set_result(0);
    before.set_sceneid(9);
    const std::string good = before.SerializeAsString();
    char* message = nullptr;
    ASSERT_TRUE(ProtoPackTool::getProtoFromByte(14, good.data(), static_cast<int>(good.size()), &message));
    // 0A announces field 1 as length-delimited and 7F claims 127 bytes, but only one byte follows.
    const char garbage[] = {'\x0A', '\x7F', '\x01'};   // a length-delimited field longer than the body
    EXPECT_FALSE(ProtoPackTool::getProtoFromByte(14, garbage, sizeof garbage, &message));
    EXPECT_FALSE(ProtoPackTool::getProtoFromByte(14, nullptr, -5, &message));
    EXPECT_EQ(reinterpret_cast<TransferSceneAnswer*>(message)->sceneid(), 0u);
}

// Sizes around the limit: field 1 tag, a three-byte length and the text.
struct PackSizeCase { const char* name; size_t textLength; int result; int frameLength; };

// A text of more than 16383 bytes needs three length bytes, so the body is the text plus 4 and the
// frame is the text plus 14.
class PackLimit : public ::testing::TestWithParam<PackSizeCase> {};

TEST_P(PackLimit, BodiesUpTo40950BytesFit) {
    const PackSizeCase& c = GetParam();
    PlayerRenameRequest big;
    big.set_name(std::string(c.textLength, 'n'));
    // The output arguments start with values a successful pack would not produce, so the refusal
    // branch can tell that they were left untouched.
    char* frame = reinterpret_cast<char*>(&big);
    int length = -7;
    // Mark the header so a refused pack can be seen to leave it alone.
    CommonRequest empty;
    char* shared = nullptr;
    int sharedLength = 0;
    // Leaves length 10 and id 0x0102 in the shared header. Its address is kept in shared for
    // comparison with the second pack.
    ASSERT_EQ(ProtoPackTool::getByteFromProto(0x0102, &empty, &shared, sharedLength), 1);

    ASSERT_EQ(ProtoPackTool::getByteFromProto(442, &big, &frame, length), c.result);
    if (c.result == 1) {
        // Both packs return the same address, so the second has overwritten the first; a frame has
        // to be copied or sent before anything else is packed.
        EXPECT_EQ(frame, shared);
        EXPECT_EQ(length, c.frameLength);
        uint16_t len = 0, id = 0;
        // memcpy reads the fields without relying on the alignment of the buffer. The length comes
        // first and the id second, two bytes each in the byte order of the host.
        std::memcpy(&len, frame, 2);
        std::memcpy(&id, frame + 2, 2);
        EXPECT_EQ(len, c.frameLength);
        EXPECT_EQ(id, 442);
    } else {
        EXPECT_EQ(frame, reinterpret_cast<char*>(&big));
        EXPECT_EQ(length, -7);
        uint16_t len = 0, id = 0;
        std::memcpy(&len, shared, 2);
        std::memcpy(&id, shared + 2, 2);
        // The header still belongs to the earlier pack, so the size has to be checked before the
        // length or id is written.
        EXPECT_EQ(len, 10);
        EXPECT_EQ(id, 0x0102);
    }
}

// 40946 + 4 gives a body of 40950 and a frame of 40960, the largest accepted; one more byte is
// refused. The frame for 70000 would be 70014 bytes, which does not fit the 16-bit length field
// and would wrap to 4478.
INSTANTIATE_TEST_SUITE_P(Sizes, PackLimit, ::testing::Values(
    PackSizeCase{"exactly40950", 40946, 1, 40960},
    PackSizeCase{"oneByteMore", 40947, 0, 0},
    PackSizeCase{"farTooLong", 70000, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call has a single reason to be refused: the null message comes with a usable id, and the
// bad ids come with a usable message. Cut to 16 bits, 65536 would turn into 0 and -1 into 65535,
// so the range has to be tested before the id is narrowed.
TEST(Pack, RefusesANullMessageAndAnIdBeyondSixteenBits) {
    CommonRequest empty;
    char* frame = nullptr;
    int length = 0;
    EXPECT_EQ(ProtoPackTool::getByteFromProto(1, nullptr, &frame, length), 0);
    EXPECT_EQ(ProtoPackTool::getByteFromProto(65536, &empty, &frame, length), 0);
    EXPECT_EQ(ProtoPackTool::getByteFromProto(-1, &empty, &frame, length), 0);
    EXPECT_EQ(frame, nullptr);
}

// Packing reports success for a request with only its channel set, so filling in the required
// fields is up to the sender. The gap shows only when the body is parsed.
TEST(Pack, DoesNotCheckRequiredFields) {
    LoginRequest half;
    half.set_channel(1);
    char* frame = nullptr;
    int length = 0;
    ASSERT_EQ(ProtoPackTool::getByteFromProto(1, &half, &frame, length), 1);
    // Ten header bytes plus a two-byte body, the tag of field 1 and the value 1.
    EXPECT_EQ(length, 12);   // 08 01
}

}  // namespace
