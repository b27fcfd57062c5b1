// The chat line node: captions and colours by channel, the VIP mark, the name's wording by
// channel and direction, and the content broken by the glyph-width cache.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameApp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/ChatDataBase.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/chat/ChatLineNode.h"
#include "support/HolderRows.h"
#include "support/ScreenFixture.h"
#include "../../TownTestSupport.h"

namespace {

// Id given to the player while a test runs. A line whose senderId equals it counts as the player's
// own; the cases for received lines use other ids, such as 40001.
constexpr uint64_t kOwnId = 9001;

// Every ASCII byte 10 points, every other character 20.
std::map<unsigned char, float> evenWidths() {
    // Keyed by byte value, with key 128 holding the one width shared by all characters outside
    // ASCII. Byte 0 gets no entry.
    std::map<unsigned char, float> widths;
    for (int b = 1; b < 128; ++b) widths[static_cast<unsigned char>(b)] = 10.0f;
    widths[128] = 20.0f;
    return widths;
}

// Replaces the state the chat line code reads from globals: the glyph widths, the text rows and
// the player's id. With these fixed, expected strings and break positions can be written down as
// literals instead of depending on a font or on the game's tables.
class ChatLineNodeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The cache is static and outlives the test, so the old content is kept here and put back
        // in TearDown; otherwise later tests would break lines by these even widths.
        savedWidths_ = GameApp::fontWidthCache;
        GameApp::fontWidthCache = evenWidths();
        // Rows 53, 54, 55, 59 and 630 are the captions of the world, private, guild, notice and
        // team channels. Rows 56 to 58 are the pieces put around a name in private lines, and
        // their blanks matter: "to " + "Ann" + " said" + ":" must give "to Ann said:".
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(53, "[W]"), towntest::text(54, "[P]"), towntest::text(55, "[G]"),
                                    towntest::text(59, "[S]"), towntest::text(630, "[T]"), towntest::text(56, "to "),
                                    towntest::text(57, " said"), towntest::text(58, " tells you")});
        savedId_ = me()->getId();
        me()->setId(kOwnId);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, and before the base fixture is taken down.
        me()->setId(savedId_);
        texts_.reset();
        GameApp::fontWidthCache = savedWidths_;
        ScreenTest::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // Collects direct children only, in child order. The tests index into the result: caption
    // first, then the level number if there is a VIP mark, then the name, then the content lines.
    // A change in the order in which the node adds its labels therefore shifts every index used
    // below.
    static std::vector<cocos2d::Label*> labels(cocos2d::Node* node) {
        std::vector<cocos2d::Label*> out;
        for (cocos2d::Node* child : node->getChildren())
            if (auto* l = dynamic_cast<cocos2d::Label*>(child)) out.push_back(l);
        return out;
    }
    static std::vector<cocos2d::Sprite*> sprites(cocos2d::Node* node) {
        std::vector<cocos2d::Sprite*> out;
        for (cocos2d::Node* child : node->getChildren())
            if (auto* s = dynamic_cast<cocos2d::Sprite*>(child)) out.push_back(s);
        return out;
    }

    std::map<unsigned char, float> savedWidths_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    uint64_t savedId_ = 0;
};

struct ChannelCase {
    const char* name;
    int type;
    const char* caption;
    // When false, colour is ignored and the test expects the colour a newly created label has.
    bool coloured;
    cocos2d::Color3B colour;
    const char* shownName;
    cocos2d::Color3B nameColour;
};

// The second base supplies GetParam(); it is added separately because the fixture already derives
// from ScreenTest.
class ChatLineChannels : public ChatLineNodeTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChatLineChannels, CaptionNameAndContentTakeTheChannelsLook) {
    const ChannelCase& c = GetParam();
    fightNS::ChatDataBase line;
    line.senderId = 40001;
    line.senderName = "Ann";
    line.content = "hi";
    line.chatType = c.type;
    // A width of 600 leaves "hi", 20 points by the cache, on a single line, so exactly three
    // labels are expected.
    cocos2d::Node* node = fightNS::createChatNode(25, 600, &line);
    const std::vector<cocos2d::Label*> l = labels(node);
    ASSERT_EQ(l.size(), 3u);  // caption, name, one content line
    EXPECT_EQ(l[0]->getString(), c.caption);
    EXPECT_EQ(l[1]->getString(), c.shownName);
    EXPECT_EQ(l[2]->getString(), "hi");
    // Read from a fresh label, so the test does not fix the engine's default colour itself.
    const cocos2d::Color3B plain = cocos2d::Label::create()->getColor();
    const cocos2d::Color3B expected = c.coloured ? c.colour : plain;
    EXPECT_EQ(l[0]->getColor(), expected);
    EXPECT_EQ(l[2]->getColor(), expected);
    EXPECT_EQ(l[1]->getColor(), c.nameColour);
    // createChatNode works out isMine and writes it into the record it is given; sender 40001 is
    // not the player, so it must be false here.
    EXPECT_FALSE(line.isMine);
}

const cocos2d::Color3B kWhite(255, 255, 255);
INSTANTIATE_TEST_SUITE_P(Types, ChatLineChannels, ::testing::Values(
    ChannelCase{"world", 0, "[W]", true, {0, 255, 42}, "Ann:", kWhite},
    ChannelCase{"guild", 1, "[G]", true, {0, 255, 42}, "Ann:", kWhite},
    ChannelCase{"privateReceived", 2, "[P]", true, {246, 0, 255}, "Ann tells you:", kWhite},
    ChannelCase{"noticeOrangeWithoutColon", 3, "[S]", true, {255, 255, 0}, "Ann", {255, 120, 0}},
    ChannelCase{"team", 4, "[T]", true, {0, 246, 255}, "Ann:", kWhite},
    ChannelCase{"unknownAsWorldUncoloured", 9, "[W]", false, {0, 0, 0}, "Ann:", kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

// For the player's own private line, senderName holds the partner's name, so the wording turns
// from "Ann tells you:" to "to Ann said:".
TEST_F(ChatLineNodeTest, AnOwnPrivateLineNamesThePartnerAndIsMarkedAsOwn) {
    fightNS::ChatDataBase line;
    line.senderId = kOwnId;
    line.senderName = "Ann";
    line.content = "hi";
    line.chatType = 2;
    cocos2d::Node* node = fightNS::createChatNode(25, 600, &line);
    ASSERT_EQ(labels(node).size(), 3u);
    EXPECT_EQ(labels(node)[1]->getString(), "to Ann said:");
    EXPECT_TRUE(line.isMine);
}

TEST_F(ChatLineNodeTest, VipLevelZeroShowsNoMarkAndThreeShowsTheMarkAndItsNumber) {
    // The frames must be loaded before the lookup by name below, which supplies the expected
    // picture.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/EmailWord.plist");
    cocos2d::SpriteFrame* mark = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ChatVip.png");
    ASSERT_NE(mark, nullptr);
    fightNS::ChatDataBase line;
    line.senderName = "Ann";
    line.content = "hi";
    line.vipLevel = 0;
    cocos2d::Node* plain = fightNS::createChatNode(25, 600, &line);
    EXPECT_TRUE(sprites(plain).empty());
    EXPECT_EQ(labels(plain).size(), 3u);

    line.vipLevel = 3;
    cocos2d::Node* vip = fightNS::createChatNode(25, 600, &line);
    ASSERT_EQ(sprites(vip).size(), 1u);
    // Compared by texture and rectangle, not by pointer, so a different frame object showing the
    // same picture also passes.
    cocos2d::SpriteFrame* shown = sprites(vip)[0]->getSpriteFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTexture(), mark->getTexture());
    EXPECT_EQ(shown->getRect(), mark->getRect());
    const std::vector<cocos2d::Label*> l = labels(vip);
    ASSERT_EQ(l.size(), 4u);
    // The trailing blank is part of the label and keeps the number apart from the name that
    // follows it.
    EXPECT_EQ(l[1]->getString(), "3 ");
    EXPECT_EQ(l[1]->getColor(), cocos2d::Color3B(255, 255, 0));
    // Caption, mark, level and name stand side by side.
    const float afterCaption = l[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(sprites(vip)[0]->getPositionX(), afterCaption);
    EXPECT_FLOAT_EQ(l[1]->getPositionX(), afterCaption + sprites(vip)[0]->getContentSize().width);
    EXPECT_FLOAT_EQ(l[2]->getPositionX(), l[1]->getPositionX() + l[1]->getContentSize().width);
}

// One call of chatLineBreaks: firstRoom is the width left beside the name, room the width of each
// further line. The expected lines are lengths in bytes, not characters, so three "中" count as 9.
struct BreakCase {
    const char* name;
    std::string content;
    float firstRoom, room;
    std::vector<size_t> lines;
};

class ChatLineBreaks : public ChatLineNodeTest, public ::testing::WithParamInterface<BreakCase> {};

// The character that reaches the limit stays on the line. With a room of 50 the limit is 45: four
// "a" make 40 and a fifth makes 50, so the line takes five. With 46 the limit is 41 and four still
// fall short. With no room the limit is negative, yet each line takes one character, so breaking
// always moves on.
TEST_P(ChatLineBreaks, ALineEndsAtTheCharacterThatReachesTheRoomLessFive) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(fightNS::chatLineBreaks(c.content, c.firstRoom, c.room), c.lines);
}

// ASCII 10 each, other characters 20 each; "中" is three bytes, "é" two.
INSTANTIATE_TEST_SUITE_P(Widths, ChatLineBreaks, ::testing::Values(
    BreakCase{"fitsOnTheFirstLine", "aaaa", 50, 100, {4}},
    BreakCase{"reachingTheLimitEndsTheLine", "aaaaaaaaaa", 50, 100, {5, 5}},
    BreakCase{"furtherLinesHaveTheFullRoom", std::string(25, 'a'), 50, 100, {5, 10, 10}},
    BreakCase{"wideCharactersStepByTheirLength", "中中中中", 50, 100, {9, 3}},
    BreakCase{"twoByteCharacters", "ééé", 45, 100, {4, 2}},
    BreakCase{"justBelowTheLimitStays", "aaaa", 46, 100, {4}},
    BreakCase{"noRoomGivesACharacterALine", "abc", 0, 0, {1, 1, 1}},
    BreakCase{"empty", "", 50, 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatLineNodeTest, ContentLinesHangBelowOneAnotherAndGiveTheNodeItsHeight) {
    fightNS::ChatDataBase line;
    line.senderName = "A";
    line.content = std::string(60, 'x');
    cocos2d::Node* node = fightNS::createChatNode(25, 300, &line);
    const std::vector<cocos2d::Label*> l = labels(node);
    ASSERT_GE(l.size(), 4u);
    // Taken from the built labels, since their widths come from the font and not from the cache.
    // The 9.999 added below rounds up to whole characters: with x = 60, 235 points are needed, and
    // 244.999 / 10 gives 24 characters, or 240 points.
    const float x = l[0]->getContentSize().width + l[1]->getContentSize().width;
    // The first line has 300 - x, so it ends at the character whose sum reaches 295 - x.
    const auto firstLength = static_cast<size_t>((295.0f - x + 9.999f) / 10.0f);
    EXPECT_EQ(l[2]->getString(), std::string(firstLength, 'x'));
    EXPECT_FLOAT_EQ(l[2]->getPositionX(), x);
    EXPECT_FLOAT_EQ(l[2]->getPositionY(), 0);
    // Further lines start at 0 with 30 characters (300 - 5 is reached at the 30th).
    EXPECT_EQ(l[3]->getString(), std::string(std::min<size_t>(30, 60 - firstLength), 'x'));
    EXPECT_FLOAT_EQ(l[3]->getPositionX(), 0);
    // The first content line sits at y = 0 and further ones go down into negative y, each by the
    // height of the line above.
    EXPECT_FLOAT_EQ(l[3]->getPositionY(), -l[2]->getContentSize().height);
    // Starts at index 2 because caption and name share the first line and add nothing to the
    // node's height.
    float height = 0;
    for (size_t i = 2; i < l.size(); ++i) height += l[i]->getContentSize().height;
    EXPECT_FLOAT_EQ(node->getContentSize().height, height);
    EXPECT_FLOAT_EQ(node->getContentSize().width, 300);
}

TEST_F(ChatLineNodeTest, LeadingBlanksGoAndAnAllBlankLineShowsOneBlank) {
    fightNS::ChatDataBase line;
    line.senderName = "A";
    line.content = "   hi";
    std::vector<cocos2d::Label*> l = labels(fightNS::createChatNode(25, 600, &line));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2]->getString(), "hi");
    // Stripping every blank would leave no line at all, so one blank is kept and the line still
    // has a height. Truly empty content, tested next, gets no content label and a height of 0.
    line.content = "    ";
    l = labels(fightNS::createChatNode(25, 600, &line));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2]->getString(), " ");
    line.content = "";
    cocos2d::Node* empty = fightNS::createChatNode(25, 600, &line);
    EXPECT_EQ(labels(empty).size(), 2u);
    EXPECT_FLOAT_EQ(empty->getContentSize().height, 0);
}

TEST_F(ChatLineNodeTest, ATwoThousandCharacterLineOfMixedTextIsLaidOutWhole) {
    fightNS::ChatDataBase line;
    line.senderName = "A";
    std::string content;
    for (int i = 0; i < 1334; ++i) content += i % 2 ? "中" : "ab";  // 2,001 characters
    // This byte opens a three-byte character whose other two bytes are absent, so stepping by the
    // announced length would run past the end of the string.
    content += "\xE4";  // a character cut short at the end
    line.content = content;
    cocos2d::Node* node = fightNS::createChatNode(25, 300, &line);
    std::string joined;
    const std::vector<cocos2d::Label*> l = labels(node);
    for (size_t i = 2; i < l.size(); ++i) joined += l[i]->getString();
    // Compares bytes, so a character lost, doubled or split wrongly at a break shows up. It works
    // because the content has no blanks, which would be stripped at the start.
    EXPECT_EQ(joined, content);
}

// The measured height of a line is the height of the node built for it, whatever the channel,
// the VIP mark, the name's wording, blanks or line feeds.
struct MeasuredLine {
    const char* name;
    int type;
    uint64_t sender;
    int vip;
    std::string content;
};

class ChatLineHeights : public ChatLineNodeTest, public ::testing::WithParamInterface<MeasuredLine> {};

TEST_P(ChatLineHeights, TheMeasuredHeightIsTheBuiltNodesHeight) {
    const MeasuredLine& c = GetParam();
    fightNS::ChatDataBase line;
    line.chatType = c.type;
    line.senderId = c.sender;
    line.senderName = "Ann";
    line.vipLevel = c.vip;
    line.content = c.content;
    // Copied before the node is built, because createChatNode writes isMine into its record. The
    // copy shows that chatNodeHeight sets the flag by itself and needs no earlier build.
    fightNS::ChatDataBase copy = line;
    cocos2d::Node* node = fightNS::createChatNode(22, 400, &line);
    // Both calls must get the same font size and width, as the breaks and so the number of lines
    // depend on them.
    EXPECT_FLOAT_EQ(fightNS::chatNodeHeight(22, 400, &copy), node->getContentSize().height);
    EXPECT_EQ(copy.isMine, line.isMine);
}

// The long rows exceed 400 points by the cache, such as 60 "b" at 600, so they wrap. The VIP mark
// and the private wording narrow the first line's room, which a measurement that ignored them
// would get wrong. The names become part of the test names, so they must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(Lines, ChatLineHeights, ::testing::Values(
    MeasuredLine{"short", 0, 1, 0, "hi"},
    MeasuredLine{"wrapped", 0, 1, 0, std::string(95, 'a')},
    MeasuredLine{"wide", 1, 1, 0, "世界世界世界世界世界世界世界世界世界世界世界世界"},
    MeasuredLine{"vipWrapped", 4, 1, 3, std::string(60, 'b')},
    MeasuredLine{"ownPrivate", 2, kOwnId, 0, std::string(50, 'c')},
    MeasuredLine{"receivedPrivate", 2, 7, 12, std::string(50, 'c')},
    MeasuredLine{"notice", 3, 0, 0, std::string(120, 'd')},
    MeasuredLine{"blanks", 0, 1, 0, "      "},
    MeasuredLine{"empty", 0, 1, 0, ""},
    MeasuredLine{"lineFeeds", 0, 1, 0, "one\ntwo\n" + std::string(40, 'e')}),
    [](const ::testing::TestParamInfo<MeasuredLine>& info) { return std::string(info.param.name); });

}  // namespace
