// The bag, growth, store, quest and activity message types against their field tables: a body
// with every field set survives a parse and a re-serialisation byte for byte, every required
// field is required and nothing else is, and a table of hand-worked encodings.
#include <gtest/gtest.h>

#include <google/protobuf/stubs/common.h>

#include <set>
#include <string>

#include "proto/netproto/ItemActivityCatalogue.h"
#include "proto/netproto/WireSample.h"

namespace {

// Turns the catalogue tables into the schema that wiresample::encode walks, keyed by message name.
// A type listed twice would silently overwrite its earlier entry here, so uniqueness is checked by
// a separate test.
wiresample::Schema catalogueSchema() {
    wiresample::Schema schema;
    auto add = [&](const catalogue::Type& t) {
        wiresample::MessageSpec m;
        m.name = t.name;
        for (const catalogue::Field& f : t.fields) {
            wiresample::FieldSpec s;
            s.no = f.no;
            s.label = f.label;
            std::string type = f.type;
            const std::string suffix = " packed";
            // The catalogue marks packing inside the type text, so the suffix is cut off before
            // the type is stored: "uint32 packed" becomes type "uint32" with packed set. The
            // strict size comparison also guards the subtraction that follows it from wrapping.
            if (type.size() > suffix.size() && type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0) {
                s.packed = true;
                type.resize(type.size() - suffix.size());
            }
            s.type = type;
            s.name = f.name;
            m.fields.push_back(s);
        }
        schema[m.name] = m;
    };
    for (const catalogue::Type& t : catalogue::itemActivityTypes()) add(t);
    // These types enter the schema so that fields can refer to them, but they are not among the
    // parameters of EveryType.
    for (const catalogue::Type& t : catalogue::nestedFromElsewhere()) add(t);
    return schema;
}

// Built on first use and then shared read-only, so the per-type tests do not rebuild the tables.
const wiresample::Schema& schema() {
    static const wiresample::Schema s = catalogueSchema();
    return s;
}

class EveryType : public ::testing::TestWithParam<catalogue::Type> {};

TEST_P(EveryType, FullySetBodyRoundTripsByteForByte) {
    const catalogue::Type& t = GetParam();
    std::string sample, error;
    ASSERT_TRUE(wiresample::encode(schema(), t.name, sample, error)) << error;
    auto msg = t.make();
    EXPECT_EQ(msg->GetTypeName(), t.name);
    ASSERT_TRUE(msg->ParseFromString(sample)) << wiresample::hex(sample);
    EXPECT_TRUE(msg->IsInitialized());
    EXPECT_EQ(wiresample::hex(msg->SerializeAsString()), wiresample::hex(sample));
    auto copy = t.make();
    // Merging into a fresh message acts as a copy, and checks merging separately from parsing.
    // Both messages must have the same concrete type, which holds because both come from t.make().
    copy->CheckTypeAndMergeFrom(*msg);
    EXPECT_EQ(copy->SerializeAsString(), sample);
    msg->Clear();
    // Zero size shows that presence was cleared along with the values: a field still marked as set
    // would be written even when its value is zero.
    EXPECT_EQ(msg->ByteSizeLong(), 0u);
}

// Drops one field at a time from an otherwise full body. The strict parse must fail exactly when
// the dropped field is labelled required, so a wrong label in either direction is caught.
TEST_P(EveryType, OnlyRequiredFieldsAreNeededToParse) {
    const catalogue::Type& t = GetParam();
    // Failed strict parses log an error for the missing fields, and here those failures are
    // expected. Logging is silenced until the test returns.
    google::protobuf::LogSilencer quiet;
    for (const catalogue::Field& f : t.fields) {
        std::string without, error;
        // The last argument names the field number to leave out of the sample.
        ASSERT_TRUE(wiresample::encode(schema(), t.name, without, error, f.no)) << error;
        auto msg = t.make();
        const bool required = std::string(f.label) == "required";
        EXPECT_EQ(msg->ParseFromString(without), !required) << t.name << "." << f.name;
        // What was read stays even when the parse reports a missing field.
        auto partial = t.make();
        EXPECT_TRUE(partial->ParsePartialFromString(without)) << t.name << "." << f.name;
        // The partial serialiser is needed because the body may lack a required field.
        EXPECT_EQ(partial->SerializePartialAsString(), without) << t.name << "." << f.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryType, ::testing::ValuesIn(catalogue::itemActivityTypes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemActivityCatalogue, HoldsEachTypeOnce) {
    std::set<std::string> names;
    for (const catalogue::Type& t : catalogue::itemActivityTypes()) EXPECT_TRUE(names.insert(t.name).second) << t.name;
    // Pins the catalogue's size, so adding or removing a type means changing this number too.
    EXPECT_EQ(names.size(), 206u);
}

// The required check reaches into submessages. The body needs its explicit length of 12 because it
// contains zero bytes, at which a plain C string would end. The nested record is 1A 02 08 07:
// field 3, two bytes long, holding only itemid 7.
TEST(ItemActivityCatalogue, ANestedRecordLackingARequiredFieldFailsItsEnclosingMessage) {
    // RewardData{gold 1, exp 2, item{itemid 7} (no itemnum), dragonsoul 0, lieminggold 0}
    const std::string body("\x08\x01\x10\x02\x1a\x02\x08\x07\x20\x00\x28\x00", 12);
    google::protobuf::LogSilencer quiet;
    RewardData reward;
    EXPECT_FALSE(reward.ParseFromString(body));
    ASSERT_EQ(reward.item_size(), 1);
    EXPECT_EQ(reward.item(0).itemid(), 7u);
}

TEST(ItemActivityCatalogue, InstanceIdsKeepAllSixtyFourBits) {
    EquipProp piece;
    piece.set_id(10001);
    // This value needs 41 bits; cut to 32 bits it would come back as 5.
    piece.set_uuid((1ull << 40) + 5);
    piece.set_strengthenlevel(0);
    piece.set_upgradelevel(0);
    EquipItemProp entry;
    entry.set_pos(2);
    *entry.mutable_equipprop() = piece;
    EquipItemProp back;
    ASSERT_TRUE(back.ParseFromString(entry.SerializeAsString()));
    EXPECT_EQ(back.equipprop().uuid(), (1ull << 40) + 5);
}

// Hand-worked encodings.
struct Encoding {
    const char* name;
    // Builders use SerializePartialAsString, so they may set just the fields under test without
    // meeting the required check.
    std::string (*build)();
    // Upper-case hex pairs separated by single spaces, which must match the text wiresample::hex
    // produces.
    const char* bytes;
};

std::string oneKeyDecompose() {
    EquipOneKeyDecomposeRequest m;
    m.add_color(2);
    m.set_bagtype(3);
    return m.SerializePartialAsString();
}
// 1.5 as a double is 3FF8000000000000, written low byte first. Tag 41 is field 8 with the 64-bit
// wire type.
std::string rateEntry() {
    ActRateSetEntry m;
    m.set_rate(1.5);
    return m.SerializePartialAsString();
}
std::string singleUse() {
    PropUseRequest m;
    m.set_pos(4);
    // An explicitly set zero is still written, as 10 00.
    m.set_ext1(0);
    return m.SerializePartialAsString();
}
std::string redGiftGrab() {
    RedGiftGetRequest m;
    // Above the signed 32-bit maximum. Kept unsigned it takes five varint bytes; sign-extended to
    // 64 bits it would take ten.
    m.set_id(4000000000ull);
    m.set_type(1);
    return m.SerializePartialAsString();
}
std::string rechargeClaim() {
    RechargeGetRewardRequest m;
    m.set_id(5);
    return m.SerializePartialAsString();
}
std::string singleRechargeClaim() {
    DanbichongzhiRewardRequest m;
    m.set_id(5);
    return m.SerializePartialAsString();
}
std::string cumulativeClaim() {
    LeijichongzhiRewardRequest m;
    m.set_id(5);
    return m.SerializePartialAsString();
}
std::string ownWings() {
    WingGetRequest m;
    m.set_playerid(0);
    return m.SerializePartialAsString();
}
std::string stoneOn() {
    MinggeInstallRequest m;
    m.set_src_pos(1);
    m.set_dst_pos(2);
    return m.SerializePartialAsString();
}
std::string stoneOff() {
    MinggeUninstallRequest m;
    m.set_src_pos(1);
    m.set_dst_pos(2);
    return m.SerializePartialAsString();
}
std::string firstGenerationPlunder() {
    HijackRequest m;
    m.set_playerid(7);
    return m.SerializePartialAsString();
}
// The all-ones values stay unsigned, so each takes five bytes, FF FF FF FF 0F. Leaving both fields
// unset gives the shorter body built by olderHenchmanList.
std::string newerHenchmanList() {
    MaChaiListRequest m;
    m.set_id(0);
    m.set_pos(0xFFFFFFFFu);
    m.set_section(0xFFFFFFFFu);
    return m.SerializePartialAsString();
}
std::string olderHenchmanList() {
    MaChaiListRequest m;
    m.set_id(0);
    return m.SerializePartialAsString();
}
// Setters are called out of order on purpose; output follows field numbers. The packed equip list
// is 52 03 E0 CE 05: field 10, three bytes, 92000. Then pos follows as field 11.
std::string henchmanInNumberOrder() {
    MaChaiData m;
    m.set_pos(3);
    m.add_equip(92000);
    m.set_id(1);
    return m.SerializePartialAsString();
}
std::string carnivalInNumberOrder() {
    CarnivalConfigAnswer m;
    m.set_activityid(9);
    m.set_result(0);
    return m.SerializePartialAsString();
}
// With no elements added, a packed list leaves no trace, not even a tag with length zero.
std::string jewelWithoutAttributes() {
    JewelryProp m;
    m.set_id(60001);
    m.set_pos(0);
    return m.SerializePartialAsString();
}
std::string worshipResult() {
    CaishenjiadaoRewardAnswer m;
    m.set_result(0);
    m.set_id(2);
    // A float takes four bytes: tag 1D is field 3 with the 32-bit wire type, then 3FC00000 low
    // byte first.
    m.set_diamond(1.5f);
    return m.SerializePartialAsString();
}
std::string composeOne() {
    EquipComposeRequest m;
    m.set_compose_id(300);
    m.set_all(0);
    return m.SerializePartialAsString();
}

class HandWorked : public ::testing::TestWithParam<Encoding> {};

TEST_P(HandWorked, SerialisesToTheseBytes) {
    EXPECT_EQ(wiresample::hex(GetParam().build()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, HandWorked,
    ::testing::Values(Encoding{"OneKeyDecomposePurpleOnly", oneKeyDecompose, "0A 01 02 10 03"},
                      Encoding{"RateIsADoubleWithTag41", rateEntry, "41 00 00 00 00 00 00 F8 3F"},
                      Encoding{"SingleUseHasNoCount", singleUse, "08 04 10 00"},
                      Encoding{"RedGiftIdWidenedWithoutSign", redGiftGrab, "08 80 D0 AC F3 0E 10 01"},
                      Encoding{"RechargeClaim", rechargeClaim, "08 05"},
                      Encoding{"SingleRechargeClaim", singleRechargeClaim, "08 05"},
                      Encoding{"CumulativeClaim", cumulativeClaim, "08 05"},
                      Encoding{"OwnWingsCarryPlayerIdZero", ownWings, "08 00"},
                      Encoding{"StoneOn", stoneOn, "08 01 10 02"}, Encoding{"StoneOffEncodesAlike", stoneOff, "08 01 10 02"},
                      Encoding{"FirstGenerationPlunderCarriesFieldOneAlone", firstGenerationPlunder, "08 07"},
                      Encoding{"NewerHenchmanList", newerHenchmanList, "08 00 10 FF FF FF FF 0F 18 FF FF FF FF 0F"},
                      Encoding{"OlderHenchmanList", olderHenchmanList, "08 00"},
                      Encoding{"HenchmanWrittenInNumberOrder", henchmanInNumberOrder, "08 01 52 03 E0 CE 05 58 03"},
                      Encoding{"CarnivalWrittenInNumberOrder", carnivalInNumberOrder, "08 00 10 09"},
                      Encoding{"EmptyPackedListsAreNotWritten", jewelWithoutAttributes, "08 E1 D4 03 10 00"},
                      Encoding{"WorshipMultiplierIsAFloat", worshipResult, "08 00 10 02 1D 00 00 C0 3F"},
                      Encoding{"ComposeAlwaysCarriesAll", composeOne, "08 AC 02 10 00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tag 08 is field 1 as a single varint, whereas the packed form uses 0A. The parser must take both
// and append in order, so color(1) is the second value read, 2.
TEST(ItemActivityCatalogue, UnpackedListsAreAcceptedToo) {
    // color written as two unpacked varints, then bagtype.
    const std::string body("\x08\x00\x08\x02\x10\x0a", 6);
    EquipOneKeyDecomposeRequest m;
    ASSERT_TRUE(m.ParseFromString(body));
    ASSERT_EQ(m.color_size(), 2);
    EXPECT_EQ(m.color(1), 2u);
    EXPECT_EQ(m.bagtype(), 10u);
}

}  // namespace
