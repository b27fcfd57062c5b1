// The rename screen (town 158): the name rules, the price by level, the random name from the
// name service (and what a reply it cannot use leaves), and the answers to 442.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "EntityHeaderNode.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "LocalHttpServer.h"
#include "PlayerRenameRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "framework/game/LinkFixture.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/SideTransfers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../TownTestSupport.h"
#include "support/RequestReports.h"

namespace {

using fightNS::ChangeNameUIMediator;

constexpr const char* kNamePath = "/cgi-bin/cgi_game_get_name";
// The reply shape the screen accepts: code 0, with the proposed name in reason.
constexpr const char* kProposal = "{\"code\":0,\"reason\":\"Name\"}";

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Value-initialised, so every column not set here is zero.
tagRenameSet price(int from, int to, int diamonds) {
    tagRenameSet r{};
    r.minLevel = from;
    r.maxLevel = to;
    r.diamonds = diamonds;
    return r;
}

// Counts message 900, which a successful rename is expected to post once.
struct Posts {
    int attrs = 0;
    void onAttrs(TEvent*) { ++attrs; }
};

// Runs the rename screen against two local servers: the base fixture's game server, which receives
// request 442 and answers it, and an HTTP server that plays the name service. The screen hangs in
// the personal panel's view, so the panel is made first. Opening the screen sends a name request
// straight away, so texts, prices, attributes and the HTTP answer all have to be in place before
// open().
class ChangeNameUITest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(http_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        // Copied by value before the reference is used to change host and port, so TearDown can
        // put the real settings back.
        savedSettings_ = s;
        s.cgiHost = "127.0.0.1";
        s.cgiPort = http_.port();
        // Set before any screen opens, since the opening itself asks for a name.
        http_.answerJson(kNamePath, kProposal);
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(48, "blank"), towntest::text(408, "invalid"),
                                                  towntest::text(411, "length"), towntest::text(30, "taken"),
                                                  towntest::text(19, "few diamonds")});
        // A later row holding the level wins: 100 at level 25.
        prices_ = std::make_unique<HolderRows<ResMapTempete<tagRenameSet>, tagRenameSet>>(
            t->m_RenameSet, std::vector<tagRenameSet>{price(1, 30, 50), price(20, 60, 100)});
        // The rules test types "myvilename", which shows that the word is refused inside a longer
        // name too.
        dirty_ = std::make_unique<HolderRows<ResMapTempete<tagDirtyWords>, tagDirtyWords>>(
            t->m_DirtyWords, std::vector<tagDirtyWords>{towntest::rowWithText(1, &tagDirtyWords::word, "vile")});
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        // The shortage prompt is the town's while the player is in town.
        fightNS::GameServerData::getInstance()->inTown = true;
        // Attribute 41 is the level, 38 the diamonds and 42 the job. Level 25 lies in both price
        // rows and so costs 100, and 1000 diamonds keep the shortage check out of the way of tests
        // that are about something else.
        me()->setAttr(41, 25);
        me()->setAttr(38, 1000);
        me()->setAttr(42, 1);
        savedName_ = me()->getName();
        panel_ = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(2, true));
        panel_->registerTarget(scene_);
        // Listens before any rename, so the count in posts_ covers the whole test.
        TMessage::getInstance()->listenMsg(900, attrsHandle_);
    }
    void TearDown() override {
        // The listener refers to members of this fixture and must be gone before they are
        // destroyed.
        TMessage::getInstance()->removeMsg(900, attrsHandle_);
        town()->releaseAll();
        // Drops name requests still under way before their server stops, so none carries over into
        // the next test.
        fightNS::SideTransfers::cancelAll();
        http_.stop();
        fightNS::HttpServiceSettings::get() = savedSettings_;
        me()->setName(savedName_);
        dirty_.reset();
        prices_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Opens the screen on the panel and waits for the name service's proposal to land.
    ChangeNameUIMediator* open(bool waitForName = true) {
        auto* screen = dynamic_cast<ChangeNameUIMediator*>(town()->getMediator(158, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        screen->registerTarget(panel_->getView());
        // Without this wait a late proposal could overwrite the text a test types next.
        if (waitForName) {
            EXPECT_TRUE(pump([] { return fightNS::SideTransfers::pending() == 0; }));
        }
        return screen;
    }
    // Looks the screen up afresh on each call and never creates it, so it turns null once the
    // screen has closed. Tests use it for both checks, and holding on to an old pointer would not
    // be safe after an answer.
    ChangeNameUIMediator* screen() const { return dynamic_cast<ChangeNameUIMediator*>(town()->getMediator(158, false)); }
    // The screen must be open, as the lookup is used without a null check.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // Flushes first, so that an empty list means nothing was sent and not that it is still on its
    // way. The list covers every 442 since the test began: after two renames it holds both names
    // in order.
    std::vector<std::string> sentNames() {
        flushed();
        std::vector<std::string> names;
        for (const auto& r : server_.receivedWithId(442)) {
            PlayerRenameRequest request;
            EXPECT_TRUE(request.ParseFromString(r.body));
            names.push_back(request.name());
        }
        return names;
    }
    void setRenameAnswer(uint32_t result, uint32_t cost = 0) {
        // Works on a copy of the server's world and hands it back whole, so the other fields keep
        // their values.
        PlayerWorld w = server_.playerWorld().world();
        w.renameResult = result;
        w.renameCost = cost;
        server_.playerWorld().setWorld(w);
    }
    // Mediator 94 is only looked up, never created, so asking cannot open the prompt. One that
    // exists but is hidden counts as not shown.
    bool rechargeShown() {
        CMediator* prompt = town()->getMediator(94, false);
        return prompt != nullptr && prompt->isVisiable();
    }

    LocalHttpServer http_;
    fightNS::HttpServiceSettings savedSettings_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagRenameSet>, tagRenameSet>> prices_;
    std::unique_ptr<HolderRows<ResMapTempete<tagDirtyWords>, tagDirtyWords>> dirty_;
    fightNS::PersonalEuipUIMediator* panel_ = nullptr;
    std::string savedName_;
    Posts posts_;
    // Keeps the address of posts_, so both have to live for as long as the listener is registered.
    TEventHandle<Posts> attrsHandle_{&posts_, &Posts::onAttrs};
};

struct NameCase {
    const char* name;
    const char* typed;
    const char* notice;  // "" when the name goes out
    // Compared only when notice is empty; refused cases leave it blank.
    const char* sent;
};

class ChangeNameRules : public ChangeNameUITest, public ::testing::WithParamInterface<NameCase> {};

// The cases fix the length at 4 to 12 units, a letter counting 1 and a CJK character 2: "abc" (3)
// and one CJK character (2) are too short, two CJK characters (4) pass, twelve letters pass, and
// thirteen letters or seven CJK characters (14) are too long. Leading spaces are dropped, but a
// trailing space makes the name invalid. An empty box gives the length notice, while spaces alone
// give the blank one.
TEST_P(ChangeNameRules, RefuseWithANoticeOrSendTheNameWithoutLeadingSpaces) {
    const NameCase& c = GetParam();
    setRenameAnswer(7);  // an answer that changes nothing: the screen stays for the checks however soon it comes
    ASSERT_NE(open(), nullptr);
    screen()->getBox()->setText(c.typed);
    press("onCertainClick");
    EXPECT_EQ(towntest::notice(), c.notice);
    const std::vector<std::string> sent = sentNames();
    if (*c.notice == '\0') {
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    } else {
        EXPECT_TRUE(sent.empty());
    }
    // Trimming applies to the name that is sent, not to the box: " abcd" goes out as "abcd" and
    // stays on screen with its space.
    EXPECT_EQ(screen()->getBox()->getText(), c.typed) << "the box keeps what was typed";
}

// "\xe4\xb8\xad" is one CJK character: 2 units.
INSTANTIATE_TEST_SUITE_P(
    Names, ChangeNameRules,
    ::testing::Values(NameCase{"empty", "", "length", ""},
                      NameCase{"onlySpaces", "   ", "blank", ""},
                      NameCase{"threeLetters", "abc", "length", ""},
                      NameCase{"oneCjk", "\xe4\xb8\xad", "length", ""},
                      NameCase{"twoCjk", "\xe4\xb8\xad\xe6\x96\x87", "", "\xe4\xb8\xad\xe6\x96\x87"},
                      NameCase{"fourLetters", "abcd", "", "abcd"},
                      NameCase{"leadingSpaceDropped", " abcd", "", "abcd"},
                      NameCase{"trailingSpace", "abcd ", "invalid", ""},
                      NameCase{"innerSign", "ab@cd", "invalid", ""},
                      NameCase{"twelveLetters", "abcdefghijkl", "", "abcdefghijkl"},
                      NameCase{"thirteenLetters", "abcdefghijklm", "length", ""},
                      NameCase{"sevenCjk", "\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad",
                               "length", ""},
                      NameCase{"dirtyWord", "myvilename", "invalid", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct PriceCase {
    const char* name;
    int level;
    int price;
};

class ChangeNamePrices : public ChangeNameUITest, public ::testing::WithParamInterface<PriceCase> {};

// The rows are levels 1 to 30 for 50 and 20 to 60 for 100. Level 10 matches only the first, 45
// only the second, 25 both and so takes 100, and 70 matches neither, which gives a price of 0.
TEST_P(ChangeNamePrices, TheLastRowHoldingTheLevelGivesThePrice) {
    const PriceCase& c = GetParam();
    // Replaces the fixture's level 25 before the screen opens and works out its price.
    me()->setAttr(41, c.level);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen()->getPrice(), c.price);
    auto* label = dynamic_cast<cocos2d::Label*>(screen()->node("dia_num"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), std::to_string(c.price));
}

INSTANTIATE_TEST_SUITE_P(Levels, ChangeNamePrices,
                         ::testing::Values(PriceCase{"firstRowOnly", 10, 50}, PriceCase{"bothRowsLaterWins", 25, 100},
                                           PriceCase{"secondRowOnly", 45, 100}, PriceCase{"noRow", 70, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeNameUITest, ExactlyThePriceInDiamondsRenamesOneLessOpensTheRechargePrompt) {
    // One short of the 100 that level 25 costs. The client stops here by itself: the prompt opens
    // and no request leaves.
    me()->setAttr(38, 99);
    ASSERT_NE(open(), nullptr);
    screen()->getBox()->setText("abcd");
    press("onCertainClick");
    EXPECT_TRUE(rechargeShown());
    EXPECT_TRUE(sentNames().empty());
    me()->setAttr(38, 100);
    // The screen stayed open with "abcd" still in its box, so a second press is enough once the
    // diamonds match the price exactly.
    press("onCertainClick");
    EXPECT_EQ(sentNames(), std::vector<std::string>{"abcd"});
}

struct SexCase {
    const char* name;
    int job;
    const char* sex;
};

class ChangeNameSex : public ChangeNameUITest, public ::testing::WithParamInterface<SexCase> {};

// Only job 3 asks for sex 2. Jobs 1, 2 and 4 ask for 1, and so does the unknown job 9, which makes
// 1 the fallback.
TEST_P(ChangeNameSex, TheRandomNameIsAskedForTheJobsSex) {
    me()->setAttr(42, GetParam().job);
    // Set before opening, because the request goes out with the opening.
    ASSERT_NE(open(), nullptr);
    const auto asked = http_.requestsFor(kNamePath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].query.find(std::string("sex=") + GetParam().sex), std::string::npos) << asked[0].query;
    EXPECT_EQ(screen()->getBox()->getText(), "Name");
}

INSTANTIATE_TEST_SUITE_P(Jobs, ChangeNameSex,
                         ::testing::Values(SexCase{"blade", 1, "1"}, SexCase{"fist", 2, "1"}, SexCase{"gun", 3, "2"},
                                           SexCase{"fourth", 4, "1"}, SexCase{"unknown", 9, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeNameUITest, TheDiceAsksAgainAndItsNameReplacesTheBoxs) {
    ASSERT_NE(open(), nullptr);
    screen()->getBox()->setText("typed");
    // Changed only after the opening has taken "Name", so "Other" in the box can come from the
    // dice alone.
    http_.answerJson(kNamePath, "{\"code\":0,\"reason\":\"Other\"}");
    press("onDiceClick");
    ASSERT_TRUE(pump([] { return fightNS::SideTransfers::pending() == 0; }));
    // One request from the opening and one from the dice.
    EXPECT_EQ(http_.requestsFor(kNamePath).size(), 2u);
    EXPECT_EQ(screen()->getBox()->getText(), "Other");
}

struct ReplyCase {
    const char* name;
    std::string body;
    int status;
    const char* box;  // the box's text once the reply is taken
};

// Pads a valid proposal with trailing spaces, which JSON ignores, so only the length decides
// whether it is taken. The head is 26 bytes, so padded(1023) adds 997 spaces. A size below 26
// would wrap the unsigned subtraction.
std::string padded(size_t bytes) {
    const std::string head = "{\"code\":0,\"reason\":\"Long\"}";
    return head + std::string(bytes - head.size(), ' ');
}

class ChangeNameReplies : public ChangeNameUITest, public ::testing::WithParamInterface<ReplyCase> {};

// An unusable reply is ignored silently and the box keeps its text. The cases cover a code that is
// non-zero, missing or a string, a reason that is missing or not a string, a body that is no
// object or no JSON, and a good body under status 500. The size limit lies between 1023 bytes,
// still taken, and 1024, refused with the same JSON in it.
TEST_P(ChangeNameReplies, OnlyAnObjectWithCodeZeroAndAStringReasonProposesAName) {
    const ReplyCase& c = GetParam();
    ASSERT_NE(open(), nullptr);
    // Overwrites the opening's "Name", so a refused reply is recognised by "typed" still being
    // there.
    screen()->getBox()->setText("typed");
    http_.answerJson(kNamePath, c.body, c.status);
    press("onDiceClick");
    ASSERT_TRUE(pump([] { return fightNS::SideTransfers::pending() == 0; }));
    EXPECT_EQ(screen()->getBox()->getText(), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ChangeNameReplies,
    ::testing::Values(ReplyCase{"proposal", "{\"code\":0,\"reason\":\"Fresh\"}", 200, "Fresh"},
                      ReplyCase{"refusedCode", "{\"code\":3,\"reason\":\"Fresh\"}", 200, "typed"},
                      ReplyCase{"negativeCode", "{\"code\":-1,\"reason\":\"Fresh\"}", 200, "typed"},
                      ReplyCase{"codeAsText", "{\"code\":\"0\",\"reason\":\"Fresh\"}", 200, "typed"},
                      ReplyCase{"noCode", "{\"reason\":\"Fresh\"}", 200, "typed"},
                      ReplyCase{"noReason", "{\"code\":0}", 200, "typed"},
                      ReplyCase{"reasonNotText", "{\"code\":0,\"reason\":7}", 200, "typed"},
                      ReplyCase{"array", "[0]", 200, "typed"},
                      ReplyCase{"notJson", "Fresh", 200, "typed"},
                      ReplyCase{"empty", "", 200, "typed"},
                      ReplyCase{"serverError", "{\"code\":0,\"reason\":\"Fresh\"}", 500, "typed"},
                      ReplyCase{"fillsTheBuffer", padded(1023), 200, "Long"},
                      ReplyCase{"oneBytePastTheBuffer", padded(1024), 200, "typed"}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts a battle entity with a name label in place of the real entity list, so a test can see
// whether an answer also renames the figure on the map. The manager and the entity are plain
// members, while the header node is reference counted.
class ChangeNameAnswers : public ChangeNameUITest {
protected:
    void SetUp() override {
        ChangeNameUITest::SetUp();
        if (HasFatalFailure()) return;
        // The manager pointer is static and shared with everything else, so it is kept and put
        // back in TearDown.
        savedEntities_ = fightNS::IBattleInterface::entityManager;
        fightNS::IBattleInterface::entityManager = &entities_;
        hero_.init();
        hero_.objectType = 2;  // of no pool
        // Created with new, so the fixture holds a reference of its own, which TearDown releases.
        head_ = new fightNS::EntityHeaderNode();
        head_->setNameText("old");
        hero_.m_headNode = head_;
        entities_.m_entityList.push_back(&hero_);
        // The base SetUp has already saved the real name, so this one is undone with the rest.
        me()->setName("old");
    }
    void TearDown() override {
        // The list and the entity let go of their pointers before the header node is released and
        // the members are destroyed, so no destructor meets an object that has gone.
        entities_.m_entityList.clear();
        hero_.m_headNode = nullptr;
        if (head_) head_->release();
        fightNS::IBattleInterface::entityManager = savedEntities_;
        ChangeNameUITest::TearDown();
    }
    // The name goes out, then the player edits the box before the answer comes. Answers are
    // handled on this thread while it pumps, so the edit must come before the first pump: a
    // quick success closes the screen inside that pump.
    void renameAndEdit() {
        ASSERT_NE(open(), nullptr);
        // The leading space shows that the role later gets the trimmed name that was sent, not the
        // raw text of the box.
        screen()->getBox()->setText(" Newname");
        press("onCertainClick");
        screen()->getBox()->setText("edited");
        flushed();
    }

    fightNS::EntityManager entities_;
    fightNS::EntityManager* savedEntities_ = nullptr;
    fightNS::EntityMonster hero_;
    fightNS::EntityHeaderNode* head_ = nullptr;
};

TEST_F(ChangeNameAnswers, SuccessNamesTheRoleWithTheNameSentAndCloses) {
    setRenameAnswer(0, 100);
    renameAndEdit();
    // Closing is the sign to wait for: the mediator is gone once the success has been handled.
    ASSERT_TRUE(pump([] { return town()->getMediator(158, false) == nullptr; }));
    // The box said "edited" when the answer came, so the screen must have kept the name it sent.
    EXPECT_EQ(me()->getName(), "Newname");
    EXPECT_EQ(head_->m_nameLabel->getString(), "Newname");
    EXPECT_EQ(posts_.attrs, 1);
    const PlayerWorld w = server_.playerWorld().world();
    EXPECT_EQ(w.name, "Newname");
    // This is the server's own count, 20 left, and has nothing to do with the 1000 set on the
    // client.
    EXPECT_EQ(w.attrs.at(38), 120u - 100u);  // the default world holds 120
}

// The client holds 1000 diamonds for a price of 100, so its own check lets the rename out. The
// prompt can therefore only come from the server's result 5.
TEST_F(ChangeNameAnswers, TooFewDiamondsOpensTheRechargePromptAndStays) {
    setRenameAnswer(5);
    renameAndEdit();
    ASSERT_TRUE(pump([this] { return rechargeShown(); }));
    EXPECT_NE(screen(), nullptr);
    EXPECT_EQ(me()->getName(), "old");
    EXPECT_EQ(posts_.attrs, 0);
}

// The server's result 41 is translated to text 30; the two numbers are separate.
TEST_F(ChangeNameAnswers, ANameTakenShowsNoticeThirtyAndStays) {
    setRenameAnswer(41);
    renameAndEdit();
    ASSERT_TRUE(pump([] { return towntest::notice() == "taken"; }));
    EXPECT_NE(screen(), nullptr);
    EXPECT_FALSE(rechargeShown());
    EXPECT_EQ(me()->getName(), "old");
}

TEST_F(ChangeNameAnswers, AnyOtherRefusalChangesNothing) {
    setRenameAnswer(7);
    renameAndEdit();
    // A refusal that does nothing leaves no event to wait for. Frames on both sides of the flush
    // give the answer time to arrive and be handled before the test looks for changes.
    frames(10);
    flushed();
    frames(5);
    EXPECT_NE(screen(), nullptr);
    EXPECT_FALSE(rechargeShown());
    EXPECT_EQ(towntest::notice(), "");
    EXPECT_EQ(me()->getName(), "old");
    EXPECT_EQ(head_->m_nameLabel->getString(), "old");
}

// What reaches the client between two renames, and the names the server has after the second.
struct BetweenRenames {
    const char* name;
    int answerResult;  // the rename's answer (443) with this result, -1 for none
    int reportedId;    // a report after a drop naming this request, 0 for none
    // All names the server has received by the end, the first rename included, so a blocked second
    // one leaves just "abcd".
    std::vector<std::string> sent;
};

// Each case presses confirm three times: once with "abcd", once with "efgh" while the first is
// unanswered, and once more after the event under test. Only the third press may get "efgh"
// through, and only if that event ended the first request.
class ChangeNameOneOut : public ChangeNameUITest, public ::testing::WithParamInterface<BetweenRenames> {};

// A rename costs diamonds: a second confirm before the answer, even with another name typed,
// sends nothing; a refusal or the request's report after a drop opens it again.
TEST_P(ChangeNameOneOut, ASecondRenameBeforeTheAnswerSendsNothing) {
    const BetweenRenames& c = GetParam();
    ASSERT_NE(open(), nullptr);
    // Keeps the server from answering 442 by itself, so the first rename stays open until the test
    // sends an answer or a report.
    server_.playerWorld().setMode(442, AnswerMode::Withhold);
    screen()->getBox()->setText("abcd");
    press("onCertainClick");
    screen()->getBox()->setText("efgh");
    press("onCertainClick");
    EXPECT_EQ(sentNames(), std::vector<std::string>{"abcd"});
    if (c.answerResult >= 0) {
        // The cases use result 41, a refusal, because a success would close the screen and leave
        // nothing to press.
        CommonAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        ASSERT_TRUE(answerHeard(server_, 443, a, [this](auto done) { return pump(done); })) << "no rename answer";
    }
    // The report has to name the rename's own request: 442 allows another try, while 440 belongs
    // to a different request and must leave the rename blocked.
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    ASSERT_NE(screen(), nullptr);
    press("onCertainClick");
    EXPECT_EQ(sentNames(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Between, ChangeNameOneOut,
    ::testing::Values(BetweenRenames{"Nothing", -1, 0, {"abcd"}},
                      BetweenRenames{"AnotherRequestsReport", -1, 440, {"abcd"}},
                      BetweenRenames{"ANameTaken", 41, 0, {"abcd", "efgh"}},
                      BetweenRenames{"ItsReportAfterADrop", -1, 442, {"abcd", "efgh"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeNameUITest, CancelReleasesTheScreenAndTheNextOpeningAsksAgain) {
    ASSERT_NE(open(), nullptr);
    press("onCancelClick");
    // Checked without running a frame: the cancel releases the screen within the press.
    EXPECT_EQ(screen(), nullptr);
    // The level drops from 25 to 10 between the openings, so a price of 50 proves the new screen
    // worked it out afresh and did not keep the 100.
    me()->setAttr(41, 10);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(http_.requestsFor(kNamePath).size(), 2u);
    EXPECT_EQ(screen()->getPrice(), 50);
}

TEST_F(ChangeNameUITest, Picture) {
    ASSERT_NE(open(), nullptr);
    panel_->setVisible(true);  // the screen hangs in the panel and is drawn only while it shows
    frame();
    // Skips only the colour checks; the screen has been opened and run through a frame by now.
    if (!render()) GTEST_SKIP() << "no drawing";
    savePicture("rename");
    // A corner of the dice and of the confirm button, clear of their words, and the panel
    // beneath between them.
    const auto probe = [this](const char* name, cocos2d::Vec2 local) {
        cocos2d::Node* n = screen()->node(name);
        // A missing node gives an all-zero colour, so the comparison below fails on its own line
        // and the test does not crash.
        if (n == nullptr) return cocos2d::Color4B();
        // The offset is in the node's own space, counted from its lower left corner, so the probe
        // follows the node wherever the layout puts it.
        const cocos2d::Vec2 p = n->convertToWorldSpace(local);
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(near(probe("dice", {4, 4}), 70, 110, 170));
    EXPECT_TRUE(near(probe("certainBtn", {4, 4}), 70, 110, 170));
    // The panel's colour differs from the buttons', which shows that the two probes above hit the
    // buttons and not the background behind them.
    EXPECT_TRUE(near(probe("bg", {4, 4}), 40, 40, 60));
}

}  // namespace
