// Every message class of these families against its field table: a body built from the table
// (every field set, 64-bit values beyond 32 bits, negative int32, packed lists) parses
// completely and serialises back to the same bytes; leaving out a required field makes the
// parse incomplete while keeping every field that was read; leaving out an optional or
// repeated field does not.
#include <gtest/gtest.h>
#include <google/protobuf/stubs/logging.h>

#include "proto/netproto/OurMessages.h"
#include "proto/netproto/WireBuilder.h"

// Found by argument lookup, so it lives beside the global MessageFactory.
void PrintTo(const MessageFactory& f, std::ostream* os) { *os << f.name; }

namespace {

std::string hex(const std::string& s) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
        out += ' ';
    }
    return out;
}

class MessageLayout : public ::testing::TestWithParam<MessageFactory> {};

TEST_P(MessageLayout, FullBodySurvivesRoundTrip) {
    const MessageFactory& f = GetParam();
    auto message = f.make();
    ASSERT_EQ(message->GetTypeName(), f.name);
    const std::string body = WireBuilder::body(f.name);
    ASSERT_TRUE(message->ParseFromString(body)) << f.name;
    EXPECT_TRUE(message->IsInitialized());
    EXPECT_EQ(hex(message->SerializeAsString()), hex(body)) << f.name;
    EXPECT_EQ(message->ByteSizeLong(), body.size());

    auto copy = message->New();
    copy->CheckTypeAndMergeFrom(*message);
    EXPECT_EQ(copy->SerializeAsString(), body);
    delete copy;
}

TEST_P(MessageLayout, MissingFieldFollowsItsLabel) {
    google::protobuf::LogSilencer quiet;
    const MessageFactory& f = GetParam();
    const WireMessageLayout* layout = findWireMessageLayout(f.name);
    ASSERT_NE(layout, nullptr);
    for (const WireFieldLayout& field : layout->fields) {
        SCOPED_TRACE(std::string(f.name) + " without field " + std::to_string(field.number));
        auto message = f.make();
        const std::string body = WireBuilder::body(f.name, field.number);
        const bool complete = message->ParseFromString(body);
        EXPECT_EQ(complete, field.label != 'r');
        // What was read stays, complete or not: the receive rule dispatches it anyway.
        EXPECT_EQ(hex(message->SerializePartialAsString()), hex(body));
    }
}

TEST_P(MessageLayout, EmptyBodyParsesOnlyWithoutRequiredFields) {
    google::protobuf::LogSilencer quiet;
    const MessageFactory& f = GetParam();
    const WireMessageLayout* layout = findWireMessageLayout(f.name);
    bool anyRequired = false;
    for (const WireFieldLayout& field : layout->fields) anyRequired |= field.label == 'r';
    auto message = f.make();
    EXPECT_EQ(message->ParseFromString(std::string()), !anyRequired) << f.name;
    EXPECT_EQ(message->SerializePartialAsString(), std::string());
}

INSTANTIATE_TEST_SUITE_P(AllClasses, MessageLayout, ::testing::ValuesIn(ourMessageFactories()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLayoutTables, EveryClassHasATableAndEveryTableOfOursAClass) {
    size_t ours = 0;
    for (const auto& layout : wireMessageLayouts()) ours += layout.ours;
    EXPECT_EQ(ours, ourMessageFactories().size());
    for (const auto& f : ourMessageFactories()) {
        const WireMessageLayout* layout = findWireMessageLayout(f.name);
        ASSERT_NE(layout, nullptr) << f.name;
        EXPECT_TRUE(layout->ours) << f.name;
    }
}

}  // namespace
