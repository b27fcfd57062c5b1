// The chat window (common 1): opening, sending with its flood, repeat and guild rules and the
// local echo, the team echo, the red points, the row popup and its three actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChatNotify.pb.h"
#include "ChatRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "FriendListAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameApp.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableViewCell.h"
#include "game/ChatData.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "modules/tower/ui/chat/CharUIController.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../TownTestSupport.h"

namespace {

using fightNS::CharUIMediator;

// SetUp gives the player kOwnId. kAnnId is somebody else, a stranger unless a test befriends her.
constexpr uint64_t kOwnId = 9001, kAnnId = 40001;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::ChatData* store() { return fightNS::GameServerData::getInstance()->getChatData(); }

// The chat store is a singleton that outlives each test, so both its lines and its four unread
// flags are reset before and after.
void clearStore() {
    store()->clear();
    store()->setWorldRedDisappear();
    store()->setPrivateRedDisappear();
    store()->setBangHuiRedDisappear();
    store()->setTeamRedDisappear();
}

// A line as the server pushes it.
void receive(uint32_t type, uint64_t sender, const char* name, const std::string& content, uint32_t vip = 0) {
    // The chat types used in these tests are 0 world, 1 guild, 2 private, 3 notice and 4 team.
    ChatNotify n;
    n.set_chattype(type);
    n.set_senderid(sender);
    n.set_sendername(name);
    n.set_chatcontent(content);
    n.set_viplv(vip);
    // This hands the line to the listeners inside the client, without the server, and tests check
    // the result straight after with no pump. The message is a local, so a listener has to copy
    // what it wants to keep.
    ServerTool::getInstance()->sendMsg(25, &n);
}

std::vector<tagDirtyWords> words(const std::vector<std::string>& list) {
    std::vector<tagDirtyWords> rows;
    int id = 1;
    for (const std::string& w : list) {
        tagDirtyWords r = tableRow<tagDirtyWords>(id++);
        std::memcpy(r.word, w.data(), w.size());
        rows.push_back(r);
    }
    return rows;
}

struct Heard {
    std::vector<intptr_t> red;         // 923 values
    std::vector<std::string> echoes;   // 25 contents
    // For 923 the data pointer is itself the number, 0 or 1, and must not be dereferenced. For 25
    // it points to the message, from which the text is copied.
    void onRed(TEvent* e) { red.push_back(reinterpret_cast<intptr_t>(e->data)); }
    void onLine(TEvent* e) { echoes.push_back(static_cast<const ChatNotify*>(e->data)->chatcontent()); }
};

// The fixture works on process-wide state: the player, the chat store, the game tables and the
// font widths. What SetUp replaces there, TearDown has to put back, or later tests would see it.
class CharUITest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        savedWidths_ = GameApp::fontWidthCache;
        // Fixed widths make line breaks the same on every machine: each single-byte character is
        // 10 wide, so 75 of them take 750.
        for (int b = 1; b < 128; ++b) GameApp::fontWidthCache[static_cast<unsigned char>(b)] = 10.0f;
        GameApp::fontWidthCache[128] = 20.0f;
        std::vector<tagChinese> texts;
        // Each text reads as t and its id, so a check for t449 names the table row expected. A
        // test that reaches another text needs its id added here.
        for (int id : {53, 54, 55, 59, 630, 56, 57, 58, 203, 249, 293, 349, 402, 449, 501})
            texts.push_back(towntest::text(id, ("t" + std::to_string(id)).c_str()));
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese, texts);
        // The word list holds just "bad", which the filter turns into a single star.
        words_ = std::make_unique<TableRows<tagDirtyWords>>(fightNS::GameConfigData::getInstance()->m_DirtyWords,
                                                           words({"bad"}));
        savedId_ = me()->getId();
        savedName_ = me()->getName();
        me()->setId(kOwnId);
        me()->setName("Me");
        // Attribute 31 is the VIP level that the player's own lines carry; the world line test
        // reads the 2 back from the store.
        me()->setAttr(31, 2);
        me()->setAttr(41, 20);  // above the level the player view's buttons ask for
        // Each test starts without a guild and without friends; those that need either set it up
        // themselves, before the step that depends on it.
        towntest::leaveGuild();
        towntest::befriend(0);
        clearStore();
        // Listening begins after clearStore(), so anything the clearing posts stays out of heard_.
        TMessage::getInstance()->listenMsg(923, redHandle_);
        ServerTool::getInstance()->listenMsg(25, lineHandle_);
    }
    void TearDown() override {
        // The handles go first, so that nothing posted while the windows are released and the
        // store is cleared reaches heard_. The windows go before the text and word tables, which
        // they may still read.
        TMessage::getInstance()->removeMsg(923, redHandle_);
        ServerTool::getInstance()->removeMsg(25, lineHandle_);
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        clearStore();
        towntest::befriend(0);
        towntest::leaveGuild();
        me()->setAttr(31, 0);
        me()->setAttr(41, 0);
        me()->setId(savedId_);
        me()->setName(savedName_);
        words_.reset();
        texts_.reset();
        GameApp::fontWidthCache = savedWidths_;
        OverLocalServer<ScreenTest>::TearDown();
    }

    CharUIMediator* open() { return CharUIMediator::open(scene_); }
    // The lookup does not create the window, so the result is null while the chat is closed. The
    // helpers below that go through chat() need it open.
    CharUIMediator* chat() const {
        return dynamic_cast<CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    }
    fightNS::CharUIController* controller() const {
        return static_cast<fightNS::CharUIController*>(chat()->getControler());
    }
    // The selector is dispatched straight to the view, with no touch involved, so it also works
    // for a button that is hidden at the time.
    void select(const char* selector) { chat()->getView()->getDispatcher()->dispatchEventWith(selector); }
    void type(const std::string& text) { chat()->getBox()->setText(text); }
    void send(const std::string& text) {
        type(text);
        select("onSend");
    }
    bool shown(const char* name) const {
        cocos2d::Node* n = chat()->node(name);
        return n != nullptr && n->isVisible();
    }
    std::string label(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(chat()->node(name));
        // A missing node, or one that is not a label, gives a text that no caption has, so the
        // comparison fails instead of the test crashing.
        return l != nullptr ? l->getString() : "<none>";
    }
    // The requests of that id the server has, oldest first.
    std::vector<ChatRequest> requests(uint16_t id) {
        // Requests may still be on their way, so they are flushed before the server's list is
        // read; without that, an empty result would not prove that nothing was sent. World,
        // private and team lines go out as 23 and guild lines as 390, with the same message body.
        flushed();
        std::vector<ChatRequest> out;
        for (const auto& r : server_.receivedWithId(id)) {
            ChatRequest c;
            c.ParseFromString(r.body);
            out.push_back(c);
        }
        return out;
    }
    // The player ids of each friend request (276) the server has, oldest first.
    std::vector<std::vector<uint64_t>> askedFriends() {
        flushed();
        std::vector<std::vector<uint64_t>> out;
        for (const auto& asked : server_.receivedWithId(276)) {
            FriendOperatorRequest r;
            r.ParseFromString(asked.body);
            out.emplace_back(r.playerid().begin(), r.playerid().end());
        }
        return out;
    }
    // The test clock counts in milliseconds and is moved by hand, so the flood waits cost no real
    // time.
    void later(int seconds) { clock_.advance(static_cast<int64_t>(seconds) * 1000); }
    // Picks a row as a touch that began inside the chat area (or not) does.
    void pick(int row, bool inside = true) {
        // The touch normally sets this global mark before the table reports the cell. Calling
        // tableCellTouched() directly skips that, so the mark is set here. The reload brings the
        // cells in line with the store before the row's cell is looked up.
        fightNS::charUIMediatorisCanTalkMark = inside;
        chat()->getTable()->reloadData();
        chat()->tableCellTouched(chat()->getTable(), chat()->getTable()->cellAtIndex(row));
    }

    std::map<unsigned char, float> savedWidths_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<TableRows<tagDirtyWords>> words_;
    uint64_t savedId_ = 0;
    std::string savedName_;
    // Declared before the two handles that hold its address, so it is destroyed after them.
    Heard heard_;
    TEventHandle<Heard> redHandle_{&heard_, &Heard::onRed};
    TEventHandle<Heard> lineHandle_{&heard_, &Heard::onLine};
};

TEST_F(CharUITest, OpeningShowsTheWorldChannelWithTheNewestLineInView) {
    // Twenty rows are needed to outgrow the view's 360; with fewer the table might not scroll and
    // the offset check would say nothing.
    for (int i = 0; i < 20; ++i) receive(0, kAnnId, "Ann", "line " + std::to_string(i));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(chat()->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(chat()->getView()->getParent(), scene_);
    EXPECT_TRUE(chat()->getView()->isVisible());
    EXPECT_EQ(chat()->getChatType(), 0);
    EXPECT_EQ(chat()->getSelectedRow(), -1);
    EXPECT_EQ(label("CharTypeLabel"), "t53");
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(chat()->node("m_world"))->isSelected());
    EXPECT_TRUE(shown("high_world"));
    EXPECT_FALSE(shown("grey_world"));
    // Every other tab shows its grey caption alone.
    for (const char* tab : {"guild", "private"}) {
        EXPECT_TRUE(shown(("grey_" + std::string(tab)).c_str())) << tab;
        EXPECT_FALSE(shown(("high_" + std::string(tab)).c_str())) << tab;
    }
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_FLOAT_EQ(chat()->getTable()->getViewSize().width, 880);
    EXPECT_FLOAT_EQ(chat()->getTable()->getViewSize().height, 360);
    EXPECT_EQ(chat()->numberOfCellsInTableView(chat()->getTable()), 20);
    // The rows are taller than the view and the bottom, where the newest line is, shows.
    ASSERT_GT(chat()->getTable()->getContainer()->getContentSize().height, 360);
    // At offset 0 the container's bottom edge lies on the view's. Row 19 is the last and lowest,
    // and cellAtIndex() gives a cell only for rows currently laid out in view.
    EXPECT_EQ(chat()->getTable()->getContentOffset(), cocos2d::Vec2(0, 0));
    EXPECT_NE(chat()->getTable()->cellAtIndex(19), nullptr);
    EXPECT_EQ(chat()->getBox()->getMaxLength(), 37);
}

// A row's height is measured, not built, when the chat opens: it must be the height of the row
// it draws. Two lines of one text from names of different lengths break differently.
TEST_F(CharUITest, ARowIsAsTallAsTheLineItDrawsWhateverItsTextSharesWithAnother) {
    const std::string text(75, 'x');
    receive(0, kAnnId, "A", text);
    receive(0, kAnnId + 1, "AMuchLongerNameThanTheFirstOne", text);
    ASSERT_NE(open(), nullptr);
    fightNS::chatTableView* table = chat()->getTable();
    ASSERT_EQ(chat()->numberOfCellsInTableView(table), 2);
    std::vector<float> heights;
    for (ssize_t row = 0; row < 2; ++row) {
        // tableCellAtIndex() builds the row that is drawn, while tableCellSizeForIndex() measures
        // it without building. The two must agree, or rows would overlap or leave gaps.
        cocos2d::extension::TableViewCell* cell = chat()->tableCellAtIndex(table, row);
        ASSERT_EQ(cell->getChildrenCount(), 1);
        const float drawn = cell->getChildren().at(0)->getContentSize().height;
        EXPECT_FLOAT_EQ(chat()->tableCellSizeForIndex(table, row).height, drawn) << row;
        heights.push_back(drawn);
    }
    // The names are 1 and 30 characters long, so with 75 characters of text the lines need at
    // least 760 and 1050 against a table 880 wide. Unequal heights show that a measurement kept by
    // text alone would be wrong for one of them.
    EXPECT_NE(heights[0], heights[1]);
}

TEST_F(CharUITest, OpeningAgainStartsAfreshOnTheWorldChannel) {
    ASSERT_NE(open(), nullptr);
    chat()->setPrivateChar(kAnnId, "Ann");
    send("first");
    // The window is still open here, so this is a second open() on a live window. The private
    // partner, the send time and the last text must all be gone, or the flood and repeat rules
    // would carry over.
    CharUIMediator* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getChatType(), 0);
    EXPECT_EQ(again->getPriavateId(), 0u);
    EXPECT_EQ(again->getLastSendTime(), 0);
    EXPECT_EQ(controller()->getLastText(), "");
}

struct FloodCase {
    const char* name;
    int firstChannel;  // 0 world, 1 guild
    int seconds;
    bool secondGoes;
};

class ChatFlood : public CharUITest, public ::testing::WithParamInterface<FloodCase> {};

// One limit explains both waits: more than 10 seconds must lie between the stored send time and
// now. A line off the world channel stores a time 7 seconds back, as the private line test below
// shows, so 3 seconds count as 10 and are refused, while 4 count as 11 and pass.
TEST_P(ChatFlood, AWorldLineWaitsTenSecondsAfterAWorldLineAndThreeAfterAnother) {
    const FloodCase& c = GetParam();
    towntest::joinGuild("G");
    ASSERT_NE(open(), nullptr);
    if (c.firstChannel == 1) select("onGuildCheck");
    send("one");
    if (c.firstChannel == 1) select("onWorldCheck");
    later(c.seconds);
    // The second text differs from the first, so that the repeat rule cannot be what refuses it.
    send("two");
    const std::vector<ChatRequest> world = requests(23);
    // Only world lines arrive as 23. In the guild cases the first line is missing from this count,
    // so fourAfterGuild expects 1 and elevenAfterWorld 2.
    EXPECT_EQ(world.size(), (c.firstChannel == 0 ? 1u : 0u) + (c.secondGoes ? 1u : 0u));
    EXPECT_EQ(towntest::notice(), c.secondGoes ? "" : "t449");
    EXPECT_EQ(chat()->getBox()->getText(), c.secondGoes ? "" : "two");
}

INSTANTIATE_TEST_SUITE_P(Waits, ChatFlood, ::testing::Values(
    FloodCase{"tenAfterWorld", 0, 10, false},
    FloodCase{"elevenAfterWorld", 0, 11, true},
    FloodCase{"threeAfterGuild", 1, 3, false},
    FloodCase{"fourAfterGuild", 1, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharUITest, TheSameWorldLineTwiceIsRefusedButOnTheGuildChannelBothGo) {
    towntest::joinGuild("G");
    ASSERT_NE(open(), nullptr);
    send("same");
    // Twenty seconds are past the flood wait, which leaves the repeat rule as the only reason for
    // the refusal and its notice t501.
    later(20);
    send("same");
    EXPECT_EQ(towntest::notice(), "t501");
    EXPECT_EQ(requests(23).size(), 1u);

    select("onGuildCheck");
    later(20);
    send("again");
    later(20);
    send("again");
    const std::vector<ChatRequest> guild = requests(390);
    ASSERT_EQ(guild.size(), 2u);
    EXPECT_EQ(guild[1].chatcontent(), "again");
    EXPECT_EQ(guild[1].chattype(), 1u);
}

TEST_F(CharUITest, TheGuildChannelWithoutAGuildRefusesAndKeepsTheText) {
    ASSERT_NE(open(), nullptr);
    select("onGuildCheck");
    // The refusal comes before anything else happens: no echo, no request, and the text stays in
    // the box to be sent elsewhere.
    send("hello");
    EXPECT_EQ(towntest::notice(), "t349");
    EXPECT_EQ(chat()->getBox()->getText(), "hello");
    EXPECT_TRUE(requests(390).empty());
    EXPECT_TRUE(heard_.echoes.empty());
}

TEST_F(CharUITest, APrivateLineWithoutAPartnerGoesNowhereButCountsAsSent) {
    ASSERT_NE(open(), nullptr);
    select("onPrivateCheck");
    const auto now = static_cast<int64_t>(clock_.now() / 1000);
    send("psst");
    EXPECT_TRUE(requests(23).empty());
    EXPECT_TRUE(heard_.echoes.empty());
    EXPECT_EQ(chat()->getBox()->getText(), "psst");
    EXPECT_EQ(controller()->getLastText(), "psst");
    // The line was not sent and stays in the box, yet it is recorded as the last text and starts
    // the short wait: stored 7 seconds back, it leaves 3 of the 10.
    EXPECT_EQ(chat()->getLastSendTime(), now - 7);
}

TEST_F(CharUITest, AnOwnWorldLineIsFilteredEchoedIntoTheStoreAndSent) {
    ASSERT_NE(open(), nullptr);
    send("a bad word");
    // The echo is checked with no pump after send(), so it is made locally and already filtered;
    // the server gets the same filtered text.
    ASSERT_EQ(heard_.echoes, std::vector<std::string>{"a * word"});
    ASSERT_EQ(store()->getMsgList(0).size(), 1u);
    const fightNS::ChatDataBase& line = *store()->getMsgList(0).back();
    EXPECT_EQ(line.senderId, kOwnId);
    EXPECT_EQ(line.senderName, "Me");
    EXPECT_EQ(line.vipLevel, 2);
    const std::vector<ChatRequest> sent = requests(23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].chatcontent(), "a * word");
    EXPECT_EQ(sent[0].chattype(), 0u);
    EXPECT_EQ(sent[0].chattarget(), 0u);
    EXPECT_EQ(chat()->getBox()->getText(), "");
    // The server's answer brings another player's line after it.
    ASSERT_TRUE(pump([] { return store()->getMsgList(0).size() == 2; }));
    EXPECT_EQ(store()->getMsgList(0).back()->senderName, "talker");
    EXPECT_EQ(chat()->numberOfCellsInTableView(chat()->getTable()), 2);
}

TEST_F(CharUITest, AnOwnPrivateLineCarriesThePartnersNameAndGoesToThePartner) {
    ASSERT_NE(open(), nullptr);
    chat()->setPrivateChar(kAnnId, "Ann");
    send("hi Ann");
    ASSERT_EQ(store()->getMsgList(2).size(), 1u);
    // The player's own private line is stored with his own id but the partner's name, so the id is
    // what tells whose line it is.
    EXPECT_EQ(store()->getMsgList(2).back()->senderName, "Ann");
    EXPECT_EQ(store()->getMsgList(2).back()->senderId, kOwnId);
    const std::vector<ChatRequest> sent = requests(23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].chattarget(), kAnnId);
    EXPECT_EQ(sent[0].chattype(), 2u);
}

TEST_F(CharUITest, TheTeamLineShowsFilteredOnceTheServerAnswers) {
    ASSERT_NE(open(), nullptr);
    chat()->setInTeam(true);
    EXPECT_TRUE(shown("m_team"));
    // Leading spaces are dropped from the line shown in the team list but kept in the request, and
    // the filter applies to both.
    send("  bad plan");
    EXPECT_TRUE(heard_.echoes.empty());  // nothing before the answer
    ASSERT_TRUE(pump([] { return !store()->getMsgList(4).empty(); }));
    EXPECT_EQ(store()->getMsgList(4).back()->content, "* plan");
    EXPECT_EQ(store()->getMsgList(4).back()->senderName, "Me");
    const std::vector<ChatRequest> sent = requests(23);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].chatcontent(), "  * plan");
    EXPECT_EQ(chat()->getBox()->getText(), "");
}

// 24 answers every chat request: only the answer to a team line this window sent shows that
// line, once; the box's text at the time is not what is shown.
TEST_F(CharUITest, ATeamLineShowsOnceOnItsOwnAnswerOnly) {
    ASSERT_NE(open(), nullptr);
    chat()->setInTeam(true);
    struct Answers {
        size_t count = 0;
        void on(TEvent*) { ++count; }
        // The handle keeps the address of this local object, which is why it is removed again
        // before the test ends.
        TEventHandle<Answers> handle{this, &Answers::on};
    } answers;
    ServerTool::getInstance()->listenMsg(24, answers.handle);
    struct Step {
        const char* name;
        const char* typed;
        bool sent;  // else the server answers on its own
        std::vector<std::string> team;
        const char* boxAfter;
    };
    const Step steps[] = {
        {"anotherSendersAnswer", "draft", false, {}, "draft"},
        {"ownLine", "bad plan", true, {"* plan"}, ""},
        {"thatAnswerAgain", "next", false, {"* plan"}, "next"},
    };
    // The steps share one window and build on each other: the third can only show that the line is
    // used up because the second has sent and shown it. team holds the whole list after the step,
    // not just what the step added.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const size_t before = answers.count;
        // Something is typed in every step, so a handler that showed the box's text instead of the
        // line sent would add "draft" or "next" to the list.
        type(s.typed);
        if (s.sent) {
            select("onSend");
        } else {
            CommonAnswer a;
            a.set_result(0);
            ASSERT_TRUE(server_.sendMessage(24, a));
        }
        ASSERT_TRUE(pump([&] { return answers.count > before; }));
        std::vector<std::string> team;
        for (const auto& line : store()->getMsgList(4)) team.push_back(line->content);
        EXPECT_EQ(team, s.team);
        EXPECT_EQ(chat()->getBox()->getText(), s.boxAfter);
    }
    ServerTool::getInstance()->removeMsg(24, answers.handle);
    EXPECT_EQ(requests(23).size(), 1u);
}

struct RedCase {
    const char* name;
    const char* tab;  // selector, or "" for the world tab the window opens on
    uint32_t lineType;
    const char* point;
    // pointShown is the red point on the tab, flagLeft the store's unread flag after the line. A
    // line of the channel in view leaves neither.
    bool pointShown;
    bool flagLeft;
};

class ChatRedPoints : public CharUITest, public ::testing::WithParamInterface<RedCase> {};

bool flagOf(uint32_t type) {
    switch (type) {
        case 1: return store()->getBangPaiRed();
        case 2: return store()->getPrivateRed();
        case 4: return store()->getTeamRed();
        default: return store()->getWorldRed();
    }
}

TEST_P(ChatRedPoints, ALineOfAnotherChannelLightsItsPointAndTheCurrentOneClearsItsFlag) {
    const RedCase& c = GetParam();
    ASSERT_NE(open(), nullptr);
    if (*c.tab) select(c.tab);
    // Selecting a tab may post 923 as well, so earlier values are dropped and back() below belongs
    // to the line received next.
    heard_.red.clear();
    receive(c.lineType, kAnnId, "Ann", "news");
    EXPECT_EQ(shown(c.point), c.pointShown);
    EXPECT_EQ(flagOf(c.lineType), c.flagLeft);
    // The store's last word follows the world, private and guild flags alone.
    ASSERT_FALSE(heard_.red.empty());
    // The team flag is left out on purpose of the rule checked: in teamLineOnWorld the team flag
    // stays set and its point shows, yet the last 923 value is 0.
    const bool anyLeft = store()->getWorldRed() || store()->getPrivateRed() || store()->getBangPaiRed();
    EXPECT_EQ(heard_.red.back(), anyLeft ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChatRedPoints, ::testing::Values(
    RedCase{"guildLineOnWorld", "", 1, "red1", true, true},
    RedCase{"privateLineOnWorld", "", 2, "red", true, true},
    RedCase{"worldLineOnWorld", "", 0, "red2", false, false},
    RedCase{"worldLineOnGuild", "onGuildCheck", 0, "red2", true, true},
    RedCase{"guildLineOnGuild", "onGuildCheck", 1, "red1", false, false},
    RedCase{"teamLineOnWorld", "", 4, "red3", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharUITest, ChoosingTheChannelClearsItsFlagAndThePrivateTabPostsZero) {
    ASSERT_NE(open(), nullptr);
    receive(1, kAnnId, "Ann", "guild news");
    receive(2, kAnnId, "Ann", "whisper");
    ASSERT_TRUE(store()->getBangPaiRed());
    // Choosing a tab clears the flag of that channel only, so the unread private line keeps its
    // point until its own tab is chosen.
    select("onGuildCheck");
    EXPECT_FALSE(store()->getBangPaiRed());
    EXPECT_FALSE(shown("red1"));
    EXPECT_TRUE(shown("red"));
    EXPECT_EQ(chat()->getChatType(), 1);
    EXPECT_EQ(label("CharTypeLabel"), "t55");
    heard_.red.clear();
    select("onPrivateCheck");
    // At least two posts are expected, the tab's own 0 and then the store's, which is 0 too
    // because the guild flag was cleared earlier.
    ASSERT_GE(heard_.red.size(), 2u);
    EXPECT_EQ(heard_.red.front(), 0);
    EXPECT_EQ(heard_.red.back(), 0);  // nothing unread is left
    EXPECT_FALSE(store()->getPrivateRed());
    EXPECT_FALSE(shown("red"));
}

TEST_F(CharUITest, TheCurrentTabAgainOnlyUnselectsTheTabs) {
    ASSERT_NE(open(), nullptr);
    select("onWorldCheck");
    EXPECT_FALSE(dynamic_cast<cocos2d::MenuItem*>(chat()->node("m_world"))->isSelected());
    EXPECT_EQ(chat()->getChatType(), 0);
    EXPECT_TRUE(shown("high_world"));
}

// The team switch greys every caption, its own tab's too; the private one lights its own, greys
// the world's and the guild's and leaves the team tab's as it was.
TEST_F(CharUITest, TheTeamAndPrivateSwitchesSetEveryTabCaption) {
    ASSERT_NE(open(), nullptr);
    chat()->setInTeam(true);
    for (const char* grey : {"grey_world", "grey_guild", "grey_private", "grey_team"}) EXPECT_TRUE(shown(grey)) << grey;
    for (const char* high : {"high_world", "high_guild", "high_private", "high_team"}) EXPECT_FALSE(shown(high)) << high;
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(chat()->node("m_team"))->isSelected());
    // Coming from the team channel, the private switch lights high_private and greys the others.
    // grey_team still shows only because the team switch had already greyed it.
    chat()->setPrivateChar(kAnnId, "Ann");
    for (const char* on : {"grey_world", "grey_guild", "high_private", "grey_team"}) EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"high_world", "high_guild", "grey_private", "high_team"}) EXPECT_FALSE(shown(off)) << off;
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(chat()->node("m_private"))->isSelected());
    EXPECT_EQ(label("CharTypeLabel"), "Ann");
}

TEST_F(CharUITest, ARowOpensThePopupOnlyForATouchBegunInsideAndTheSameRowAgainHidesIt) {
    receive(0, kAnnId, "Ann", "hello");
    receive(3, 0, "System", "notice");
    receive(0, 0, "", "nobody's");  // a world line without a sender
    ASSERT_NE(open(), nullptr);
    // The rows follow the order of arrival: 0 is Ann's line, 1 the notice, listed among the world
    // lines, and 2 the line without a sender. The last two have sender 0 and get no popup.
    pick(0, false);
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_EQ(chat()->getSelectedRow(), -1);
    pick(0);
    EXPECT_TRUE(shown("m_NodeForBtn"));
    EXPECT_EQ(chat()->getSelectedRow(), 0);
    EXPECT_EQ(chat()->node("m_NodeForBtn")->getLocalZOrder(), 2000);
    pick(0);
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_EQ(chat()->getSelectedRow(), -1);
    pick(1);  // a notice
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_EQ(chat()->getSelectedRow(), -1);
    pick(2);
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_EQ(chat()->getSelectedRow(), -1);
}

TEST_F(CharUITest, ATouchOnTheTableNotesWhetherItBeganInTheChatArea) {
    receive(0, kAnnId, "Ann", "hello");
    ASSERT_NE(open(), nullptr);
    const cocos2d::Rect area = chat()->getTalkRect();
    ASSERT_GT(area.size.width, 0);
    // The area keeps its lower left corner but is only 10 high, so a tap near the top of the table
    // still hits row 0 while lying outside the area. Putting the full area back makes the same tap
    // open the popup.
    chat()->getTable()->setRect(cocos2d::Rect(area.origin.x, area.origin.y, area.size.width, 10));
    const cocos2d::Rect table = fightNS::worldBox(chat()->node("m_tableView"));
    tap(table.origin.x + 20, table.origin.y + table.size.height - 10);  // row 0, above the narrowed area
    EXPECT_FALSE(fightNS::charUIMediatorisCanTalkMark);
    EXPECT_FALSE(shown("m_NodeForBtn"));
    chat()->getTable()->setRect(area);
    tap(table.origin.x + 20, table.origin.y + table.size.height - 10);
    EXPECT_TRUE(fightNS::charUIMediatorisCanTalkMark);
    EXPECT_TRUE(shown("m_NodeForBtn"));
}

TEST_F(CharUITest, OnPrivateRefusesTheOwnNameAndOtherwiseOpensThePrivateConversation) {
    receive(0, kOwnId, "Me", "mine");
    receive(0, kAnnId, "Ann", "hers");
    ASSERT_NE(open(), nullptr);
    pick(0);
    select("onPrivate");
    EXPECT_EQ(towntest::notice(), "t293");
    EXPECT_EQ(chat()->getChatType(), 0);
    // The refusal left the window on the world channel. From Ann's row the same action takes both
    // the partner's id and the caption from the line's sender.
    pick(1);
    select("onPrivate");
    EXPECT_EQ(chat()->getChatType(), 2);
    EXPECT_EQ(chat()->getPriavateId(), kAnnId);
    EXPECT_EQ(label("CharTypeLabel"), "Ann");
    EXPECT_TRUE(shown("high_private"));
    EXPECT_FALSE(shown("m_NodeForBtn"));
}

struct FindCase {
    const char* name;
    bool inTown;
    bool isFriend;
    unsigned screen;
    bool addShown;
};

class ChatFindInfo : public CharUITest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(ChatFindInfo, OnFindInfoOpensTheSendersViewWithTheButtonForAStrangerOrAFriend) {
    const FindCase& c = GetParam();
    // inTown decides which set of screens the view is opened in: number 97 in town, 35 in battle.
    fightNS::GameServerData::getInstance()->inTown = c.inTown;
    if (c.isFriend) towntest::befriend(kAnnId);
    receive(0, kAnnId, "Ann", "hers");
    ASSERT_NE(open(), nullptr);
    pick(0);
    select("onFindInfo");
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(
        c.inTown ? fightNS::TowerMediatorManager::getInstance()->getMediator(c.screen, false)
                 : fightNS::sceneFactory()->getMediator(c.screen, false));
    // The flag is put back before the assertion, since a failing ASSERT_NE leaves the test at once
    // and later tests would run as if in battle.
    fightNS::GameServerData::getInstance()->inTown = true;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTarget(), chat()->getTarget());
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
    EXPECT_EQ(view->controller()->getPlayerId(), kAnnId);
    ASSERT_NE(view->node("add_fri"), nullptr);
    EXPECT_EQ(view->node("add_fri")->isVisible(), c.addShown);
    EXPECT_EQ(view->node("delete_fri")->isVisible(), !c.addShown);
    EXPECT_FALSE(shown("m_NodeForBtn"));
    // TearDown releases the common chat window and the tower screens but not the battle ones, so
    // the view opened in battle is released here.
    if (!c.inTown) fightNS::BattleMediatorManager::getInstance()->releaseAll();
}

INSTANTIATE_TEST_SUITE_P(Senders, ChatFindInfo, ::testing::Values(
    FindCase{"strangerInTown", true, false, 97, true},
    FindCase{"friendInTown", true, true, 97, false},
    FindCase{"strangerInBattle", false, false, 35, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharUITest, OnFindInfoOnTheOwnLineOpensNothing) {
    receive(0, kOwnId, "Me", "mine");
    ASSERT_NE(open(), nullptr);
    pick(0);
    select("onFindInfo");
    // The lookup does not create the screen, so null means that it was not opened.
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(97, false), nullptr);
}

struct AddCase {
    const char* name;
    uint64_t sender;
    bool isFriend;
    const char* notice;
    bool sent;
};

class ChatAddFriend : public CharUITest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(ChatAddFriend, OnAddFriendRefusesOneselfAndFriendsAndAsksForAStranger) {
    const AddCase& c = GetParam();
    if (c.isFriend) towntest::befriend(c.sender);
    receive(0, c.sender, "Someone", "line");
    ASSERT_NE(open(), nullptr);
    pick(0);
    select("onAddFriend");
    // All three cases give a notice, the successful one too, so only the list of requests below
    // tells a refusal from a request sent.
    EXPECT_EQ(towntest::notice(), c.notice);
    EXPECT_FALSE(shown("m_NodeForBtn"));
    using Asked = std::vector<std::vector<uint64_t>>;
    EXPECT_EQ(askedFriends(), c.sent ? Asked{{c.sender}} : Asked{});
}

INSTANTIATE_TEST_SUITE_P(Senders, ChatAddFriend, ::testing::Values(
    AddCase{"oneself", kOwnId, false, "t249", false},
    AddCase{"aFriend", kAnnId, true, "t402", false},
    AddCase{"aStranger", kAnnId, false, "t203", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A full channel drops its oldest line for each new one, so the rows shift under the popup.
TEST_F(CharUITest, AFriendRequestGoesToThePopupsSenderWhenANewLineShiftsTheRows) {
    // The loop runs kKeptLines + 1 times, which fills the channel exactly: the first sender,
    // 50009, is still at the front, and one more line pushes it out.
    for (uint64_t k = 0; k <= fightNS::ChatData::kKeptLines; ++k)
        receive(0, 50009 + k, ("P" + std::to_string(k)).c_str(), "line " + std::to_string(k));
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(store()->getMsgList(0).front()->senderId, 50009u);
    pick(0);
    ASSERT_TRUE(shown("m_NodeForBtn"));
    receive(0, 50100, "Late", "late line");
    ASSERT_EQ(store()->getMsgList(0).front()->senderId, 50010u);
    // Row 0 now belongs to 50010. The request must still name 50009, so the popup has to remember
    // the sender at the pick and not look the row up again.
    select("onAddFriend");
    EXPECT_EQ(askedFriends(), (std::vector<std::vector<uint64_t>>{{50009u}}));
}

TEST_F(CharUITest, ThePopupsActionsDoNothingBeforeARowIsPicked) {
    receive(0, kAnnId, "Ann", "hers");
    ASSERT_NE(open(), nullptr);
    // Dispatching the selector reaches the action although the popup is hidden, which tests the
    // action's own check for a picked row.
    select("onAddFriend");
    EXPECT_EQ(towntest::notice(), "");
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_TRUE(askedFriends().empty());
}

// The store is emptied at a re-login; the popup still acts for the player it was opened on.
TEST_F(CharUITest, ThePopupsActionsGoToItsSenderOnceTheRowIsGone) {
    receive(0, kAnnId, "Ann", "hers");
    ASSERT_NE(open(), nullptr);
    pick(0);
    clearStore();
    select("onAddFriend");
    EXPECT_EQ(towntest::notice(), "t203");
    EXPECT_FALSE(shown("m_NodeForBtn"));
    EXPECT_EQ(askedFriends(), (std::vector<std::vector<uint64_t>>{{kAnnId}}));
}

TEST_F(CharUITest, CloseReleasesTheWindow) {
    ASSERT_NE(open(), nullptr);
    select("onClose");
    // Unlike a window that is merely hidden, the chat is released on closing, so helpers that go
    // through chat() cannot be used from here on.
    EXPECT_EQ(chat(), nullptr);
}

// Sends a marker frame from inside the first 25 it hears, so the server's order of arrival
// shows whether the echo came before the line left.
struct EchoMarker {
    static constexpr uint16_t kMarker = 65001;
    // Only the first 25 sends the marker; a line pushed later by the server must not send another.
    bool sent = false;
    void onLine(TEvent*) {
        if (sent) return;
        sent = true;
        CommonRequest marker;
        ServerTool::getInstance()->send(kMarker, marker);
    }
};

class ChatEchoOrder : public CharUITest, public ::testing::WithParamInterface<std::pair<const char*, uint16_t>> {};

// The marker is sent from within the echo's own dispatch and over the same connection as the line,
// so whichever is sent first is also received first.
TEST_P(ChatEchoOrder, TheOwnEchoReachesTheStoreBeforeTheLineLeaves) {
    const auto& [tab, requestId] = GetParam();
    towntest::joinGuild("Guild");
    ASSERT_NE(open(), nullptr);
    if (requestId == 390) select(tab);  // the window opens on the world tab
    EchoMarker marker;
    TEventHandle<EchoMarker> handle{&marker, &EchoMarker::onLine};
    ServerTool::getInstance()->listenMsg(25, handle);
    send("first");
    // The handler is removed right after send(), before any pump, so a marker sent by then can
    // only come from the local echo and not from a line the server pushed.
    ServerTool::getInstance()->removeMsg(25, handle);
    ASSERT_TRUE(marker.sent);
    flushed();
    // Each index keeps the first arrival and stays -1 if there was none. The two checks for 0 or
    // more are needed because a missing marker at -1 would pass as earlier than the line.
    int markerAt = -1, lineAt = -1, i = 0;
    for (const auto& r : server_.received()) {
        if (r.id == EchoMarker::kMarker && markerAt < 0) markerAt = i;
        if (r.id == requestId && lineAt < 0) lineAt = i;
        ++i;
    }
    ASSERT_GE(markerAt, 0);
    ASSERT_GE(lineAt, 0);
    EXPECT_LT(markerAt, lineAt);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChatEchoOrder, ::testing::Values(std::make_pair("onWorldCheck", uint16_t{23}),
                                                                    std::make_pair("onGuildCheck", uint16_t{390})),
                         [](const auto& info) { return std::string(info.param.second == 23 ? "world" : "guild"); });

TEST_F(CharUITest, ALineWithMissingFieldsReadsEmptyAndIsShown) {
    ASSERT_NE(open(), nullptr);
    ChatNotify partial;
    partial.set_chattype(0);
    partial.set_chatcontent("no sender");
    // This line comes from the server rather than through receive(), so it is parsed from the
    // wire, and fields that were not set read as empty text and 0.
    ASSERT_TRUE(server_.sendMessage(25, partial));
    ASSERT_TRUE(pump([] { return !store()->getMsgList(0).empty(); }));
    const fightNS::ChatDataBase& line = *store()->getMsgList(0).back();
    EXPECT_EQ(line.content, "no sender");
    EXPECT_EQ(line.senderName, "");
    EXPECT_EQ(line.senderId, 0u);
    EXPECT_EQ(line.vipLevel, 0);
    frames(2);
    EXPECT_EQ(chat()->numberOfCellsInTableView(chat()->getTable()), 1);
}

TEST_F(CharUITest, TheWindowDrawsItsPanelOverWhateverLiesBelow) {
    // Without drawing there are no pixels to compare, so the test is reported as skipped instead
    // of passed.
    if (!drawing()) GTEST_SKIP() << "drawing is off";
    ASSERT_NE(open(), nullptr);
    frames(30);  // the open effect settles
    ASSERT_TRUE(render());
    savePicture("chat_window");
    // Corners and middle of the window, away from the tabs, the table and the box: the panel.
    for (const auto& [x, y] : {std::pair{8, 8}, std::pair{950, 630}, std::pair{480, 120}, std::pair{940, 300}})
        EXPECT_TRUE(near(pixel(x, y), 30, 36, 48)) << x << ", " << y;
}

}  // namespace
