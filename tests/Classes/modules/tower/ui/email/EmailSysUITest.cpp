// The mail box (town 16) over the local game server and the reward service: its rows, opening a
// mail, the pane's currencies and items, taking, deleting, the item tips and closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MailDelRequest.pb.h"
#include "MailGetAttachAnswer.pb.h"
#include "MailGetAttachRequest.pb.h"
#include "MailReadRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "framework/game/LinkFixture.h"
#include "game/HeldRequests.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "support/HolderRows.h"
#include "support/TzGuard.h"
#include "support/WorldBox.h"
#include "../social/RewardMailFixture.h"
#include "../../TownTestSupport.h"
#include "support/RequestReports.h"

namespace {

using fightNS::EmailSysUIMediator;
using namespace rewardmail;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
// Passing false looks the mediator up without creating it, so this is null once the box has been
// released.
EmailSysUIMediator* mailBox() { return dynamic_cast<EmailSysUIMediator*>(town()->getMediator(16, false)); }

// The value-initialised mail has no currencies or items until a test adds them. Title and content
// carry the id, so a label tells which mail it shows. The tests pass attachment state 2 for a mail
// with something to take; 0 means there is nothing.
CityWorld::Mail serverMail(uint64_t id, uint32_t sent, uint32_t attach = 0) {
    CityWorld::Mail m{};
    m.id = id;
    m.title = "server " + std::to_string(id);
    m.read = 0;
    m.sendTime = sent;
    m.attachState = attach;
    m.content = "hello " + std::to_string(id);
    return m;
}

// A null node or one of another type gives a text that matches no expected label, so a failed
// lookup fails the comparison instead of crashing the test.
std::string labelOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "<no label>";
}

// Listens for event 911. The event's data is read as a pointer to an int, and the value is copied
// out while the event is being delivered.
struct Heard {
    std::vector<int> redPointsOff;
    void onOff(TEvent* e) { redPointsOff.push_back(*static_cast<int*>(e->data)); }
};

class EmailSysUITest : public RewardMailTest {
protected:
    void SetUp() override {
        RewardMailTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // Each text the box may show becomes "t" and its id, so a test recognises a notice by
        // number: text 45 reads "t45".
        std::vector<tagChinese> texts;
        for (int id : {45, 122, 137, 350, 407, 443, 666, 737})
            texts.push_back(towntest::text(id, ("t" + std::to_string(id)).c_str()));
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese, texts);
        TMessage::getInstance()->listenMsg(911, offHandle_);
    }
    void TearDown() override {
        // Listening ends before the screens are released, so nothing sent while they close reaches
        // the recorder. The texts go after the screens, which may still look them up until then.
        TMessage::getInstance()->removeMsg(911, offHandle_);
        town()->releaseAll();
        texts_.reset();
        RewardMailTest::TearDown();
    }

    // The box opened as the main city opens it, once the list answer is in.
    EmailSysUIMediator* open(const std::vector<CityWorld::Mail>& mails, size_t expected) {
        // The server gets its mails before the mediator exists, so the first list request is
        // already answered with them.
        CityWorld w;
        w.mails = mails;
        server_.city().setWorld(w);
        auto* box = dynamic_cast<EmailSysUIMediator*>(town()->getMediator(16, true));
        if (box == nullptr) return nullptr;
        box->registerTarget(scene_);
        box->setvisible(true);
        // The expected size counts reward mails too. Size alone would not do: a test expecting 0
        // mails would pass before anything had been asked, hence the check on request 105. EXPECT
        // is used because ASSERT cannot return from a function that has a value to return.
        EXPECT_TRUE(pump([&] { return sent(105) >= 1 && box->modle()->getMailList().size() == expected; }, 30000));
        frames(10);
        return box;
    }
    cocos2d::extension::TableViewCell* row(EmailSysUIMediator* box, int i) { return box->getTable()->cellAtIndex(i); }
    // Calls the table's touch handler directly with the row's cell, so no real touch or screen
    // position is involved.
    void touchRow(EmailSysUIMediator* box, int i) { box->tableCellTouched(box->getTable(), row(box, i)); }
    // Decodes every received request of this id and lists the mail ids in the order they arrived.
    // Id 0 is what the box sends for "all mails". A body that does not parse is skipped, so it
    // shows as a missing id.
    template <class Request>
    std::vector<uint64_t> ids(uint16_t id) {
        std::vector<uint64_t> out;
        for (const auto& r : server_.receivedWithId(id)) {
            Request q;
            if (q.ParseFromString(r.body)) out.push_back(q.mailid());
        }
        return out;
    }
    // Looks the dialog up without creating it, so a test can tell a dialog that never opened from
    // one with the wrong text.
    std::string dialogText() {
        auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        return d != nullptr && d->getView() != nullptr ? labelOf(d->getView()->getRegisterNodeByName("desc"))
                                                       : "<no dialog>";
    }
    // Sends the button's selector straight to the view's dispatcher, so it works wherever the
    // button is and whether or not it is visible.
    void press(EmailSysUIMediator* box, const char* selector) {
        box->getView()->getDispatcher()->dispatchEventWith(selector, nullptr);
    }

    // Declared before the handle, which keeps its address: members are built in this order and
    // destroyed in reverse, so the recorder outlives the handle.
    Heard heard_;
    TEventHandle<Heard> offHandle_{&heard_, &Heard::onOff};
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

TEST_F(EmailSysUITest, ServerAndRewardMailsListNewestFirstWithDateReadAndAttachmentIcons) {
    // The date depends on the time zone. 100 seconds after the epoch is 1970-01-01 in UTC but
    // still 1969-12-31 in zones to the west.
    TzGuard tz("UTC");
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(7, 150) + "]}");
    ASSERT_EQ(fetch().size(), 1u);
    CityWorld::Mail read = serverMail(2, 200);
    read.read = 1;
    EmailSysUIMediator* box = open({serverMail(1, 100), read}, 3);
    ASSERT_NE(box, nullptr);
    const auto& list = box->modle()->getMailList();
    ASSERT_EQ(box->numberOfCellsInTableView(box->getTable()), 3);
    EXPECT_EQ(list[0].mailId, 2u);
    EXPECT_EQ(list[1].mailId, 7u);
    EXPECT_EQ(list[2].mailId, 1u);
    // Compares icons by their rectangle in the sheet. A node without a sprite or frame gives an
    // empty rectangle, which cannot equal a real icon's.
    auto frameOf = [](cocos2d::Node* n) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(n);
        return s != nullptr && s->getSpriteFrame() != nullptr ? s->getSpriteFrame()->getRect() : cocos2d::Rect();
    };
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    // Tag 10 is the read icon and tag 11 the attachment icon. Row 0 is the read mail 2, row 2 the
    // unread mail 1.
    EXPECT_EQ(frameOf(row(box, 0)->getChildByTag(10)), cache->getSpriteFrameByName("OpenEmailIcon.png")->getRect());
    EXPECT_EQ(frameOf(row(box, 2)->getChildByTag(10)), cache->getSpriteFrameByName("EmailIcon.png")->getRect());
    // The reward mail holds its attachment until claimed.
    EXPECT_NE(row(box, 1)->getChildByTag(11), nullptr);
    EXPECT_EQ(row(box, 0)->getChildByTag(11), nullptr);
    cocos2d::Node* bg = row(box, 2)->getChildren().at(0);
    bool dated = false;
    // The date is looked for among all the background's children, so the test does not depend on
    // the order they were added in.
    for (cocos2d::Node* child : bg->getChildren()) dated = dated || labelOf(child) == "1970-01-01";
    EXPECT_TRUE(dated);
    // The picture is saved only when the run really draws; the checks above need no drawing.
    if (drawing()) {
        ASSERT_TRUE(render());
        savePicture("mail_box.png");
    }
}

// A row's system icon, date and title each keep to their own place, for the widest date.
TEST_F(EmailSysUITest, ARowsIconDateAndTitleLieApart) {
    EmailSysUIMediator* box = open({serverMail(1, 100)}, 1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->numberOfCellsInTableView(box->getTable()), 1);
    cocos2d::Node* bg = row(box, 0)->getChildren().at(0);
    std::vector<cocos2d::Rect> boxes;
    for (cocos2d::Node* child : bg->getChildren()) {
        if (auto* label = dynamic_cast<cocos2d::Label*>(child)) {
            // The date is told from the title by its length: "1970-01-01" has ten characters and
            // "server 1" eight. The text is replaced before the box is measured, so the wider size
            // is the one compared.
            if (label->getString().size() == 10) label->setString("2088-08-28");  // the widest digits
        }
        boxes.push_back(worldBox(child));
    }
    // Guards the loop below: with a child missing, fewer pairs would be compared and the test
    // could pass without checking much.
    ASSERT_EQ(boxes.size(), 3u);  // icon, date, title
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxesOverlap(boxes[i], boxes[j])) << i << " " << j;
}

TEST_F(EmailSysUITest, OpeningAMailSendsItsReadAndTheLastUnreadOneSwitchesTheRedPointOff) {
    EmailSysUIMediator* box = open({serverMail(1, 100), serverMail(2, 200)}, 2);
    ASSERT_NE(box, nullptr);
    // Rows run newest first, so row 1 is mail 1 and row 0 is mail 2. After the first touch one
    // mail is still unread and event 911 must stay silent; the second touch leaves none and sends
    // it once, with the value 3.
    touchRow(box, 1);
    EXPECT_EQ(box->getCurIndex(), 1);
    EXPECT_EQ(labelOf(box->node("text")), "hello 1");
    EXPECT_TRUE(box->node("BtnNode1")->isVisible());
    EXPECT_FALSE(box->node("BtnNode")->isVisible());
    EXPECT_TRUE(heard_.redPointsOff.empty());
    touchRow(box, 0);
    EXPECT_EQ(heard_.redPointsOff, std::vector<int>{3});
    // Requests reach the server a little later, so they are flushed before its record is read. The
    // ids come in the order of opening, not in the order of the list.
    flushed();
    EXPECT_EQ(ids<MailReadRequest>(110), (std::vector<uint64_t>{1, 2}));
}

TEST_F(EmailSysUITest, GoldAloneTakesTheFirstCurrencyRowAndFiveItemsFillFourSlots) {
    // State 2 with gold and five items, but no diamonds or stamina: the unused currency nodes must
    // hide and the gold move up to the first place.
    CityWorld::Mail m = serverMail(1, 100, 2);
    m.gold = 500;
    for (uint32_t id : {10001u, 10002u, 10003u, 10004u, 10005u}) m.items.push_back({id, 2});
    EmailSysUIMediator* box = open({m}, 1);
    ASSERT_NE(box, nullptr);
    touchRow(box, 0);
    EXPECT_TRUE(box->node("goldsp")->isVisible());
    EXPECT_FALSE(box->node("diamondsp")->isVisible());
    EXPECT_FALSE(box->node("Phy")->isVisible());
    EXPECT_EQ(labelOf(box->node("goldNum")), "x500");
    EXPECT_TRUE(box->node("getBtnNode")->isVisible());
    // Gold sits where the first row goes, the items two rows below it, 100 apart.
    const float firstRow = box->node("goldsp")->getPositionY();
    EXPECT_FLOAT_EQ(box->node("goldNum")->getPositionY(), firstRow + 2);
    const float y1 = firstRow - 35 - 25;
    // The items start 60 below the gold row and stand three to a line at x 50, 150 and 250. The
    // fourth wraps to x 50, another 100 down. The fifth item, 10005, has no slot of its own here.
    const float want[4][2] = {{50, y1}, {150, y1}, {250, y1}, {50, y1 - 100}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        fightNS::Slot* slot = box->getSlot(i);
        EXPECT_FLOAT_EQ(slot->getPositionX(), want[i][0]);
        EXPECT_FLOAT_EQ(slot->getPositionY(), want[i][1]);
        EXPECT_EQ(slot->m_mediator->m_index, 10001 + i);
    }
}

TEST_F(EmailSysUITest, TakingOneSendsItsIdAndTakingAllClaimsTheRewardMailsFirst) {
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(7, 150) + "," + mailJson(8, 160) + "]}");
    ASSERT_EQ(fetch().size(), 2u);
    // By time the rows are reward mail 8 (160), reward mail 7 (150) and server mail 1 (100), which
    // is why the server's mail is touched at row 2.
    EmailSysUIMediator* box = open({serverMail(1, 100, 2)}, 3);
    ASSERT_NE(box, nullptr);
    DispatchRecorder taken;
    // Listening starts before the first press, so that the answer to it cannot slip by unrecorded.
    taken.listen(108);
    touchRow(box, 2);
    press(box, "onGetAnEmail");
    EXPECT_EQ(box->getLastMailAction(), 3);
    ASSERT_TRUE(pump([&] { return ids<MailGetAttachRequest>(107) == std::vector<uint64_t>{1}; }, 30000));
    // The next take waits for this one's answer.
    ASSERT_TRUE(pump([&] { return !taken.withId(108).empty(); }, 30000));
    press(box, "onGetAllEmail");
    EXPECT_EQ(box->getLastMailAction(), 4);
    ASSERT_TRUE(pump([&] { return ids<MailGetAttachRequest>(107).size() == 2; }, 30000));
    // Taking all goes to the server as one request with mail id 0, whatever the number of mails.
    EXPECT_EQ(ids<MailGetAttachRequest>(107).back(), 0u);
    settle();
    // The reward mails are claimed one by one over HTTP, in the order the service listed them, 7
    // then 8, not in the box's newest-first order. The claims have to settle before they are
    // counted.
    ASSERT_EQ(claimQueries().size(), 2u);
    EXPECT_NE(claimQueries()[0].find("id=7"), std::string::npos);
    EXPECT_NE(claimQueries()[1].find("id=8"), std::string::npos);
    EXPECT_TRUE(mails()->getEmailList().empty());
}

TEST_F(EmailSysUITest, TakingARewardMailClaimsItAndAsksForTheListAgain) {
    http_.answerJson(kListPath, R"({"code":0,"reward":[)" + mailJson(7, 150) + "]}");
    ASSERT_EQ(fetch().size(), 1u);
    EmailSysUIMediator* box = open({serverMail(1, 100)}, 2);
    ASSERT_NE(box, nullptr);
    // Opening the box has already asked for the list, so the later count is measured from here.
    const size_t lists = sent(105);
    touchRow(box, 0);
    press(box, "onGetAnEmail");
    settle();
    ASSERT_EQ(claimQueries().size(), 1u);
    EXPECT_NE(claimQueries()[0].find("id=7"), std::string::npos);
    // Asked at once and again once the claim ended, which leaves the server's mail alone.
    ASSERT_TRUE(pump([&] { return sent(105) == lists + 2 && box->modle()->getMailList().size() == 1; }, 30000));
    EXPECT_FALSE(box->modle()->getMailList()[0].fromHttp);
    // A reward mail is claimed from the reward service only; the game server gets no take request
    // for it.
    EXPECT_EQ(sent(107), 0u);
}

TEST_F(EmailSysUITest, AFullBagShowsTheTakenNoticeAndThenItsOwn) {
    EmailSysUIMediator* box = open({serverMail(1, 100, 2)}, 1);
    ASSERT_NE(box, nullptr);
    // The current world is copied and only the take result changed, so the mail opened above stays
    // on the server.
    CityWorld w = server_.city().world();
    w.mailTakeResult = 9;
    server_.city().setWorld(w);
    const size_t lists = sent(105);
    touchRow(box, 0);
    press(box, "onGetAnEmail");
    // Waits for the bag notice, which replaces the one shown at the press. Checking straight after
    // the press would be too early, as this one depends on the server's answer.
    ASSERT_TRUE(pump([] { return towntest::notice() == "t122"; }, 30000));
    flushed();
    EXPECT_EQ(sent(105), lists);  // a refused take does not ask for the list
    // The refused mail stays open, so the player can try again once there is room.
    EXPECT_EQ(box->getCurIndex(), 0);
}

// What reaches the client between two takes, and the button pressed second.
struct BetweenTakes {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* name;
    const char* second;  // "onGetAnEmail" or "onGetAllEmail"
    int answerResult;    // the take's answer (108) with this result, -1 for none
    int reportedId;      // a report after a drop naming this request, 0 for none
    size_t takes;        // what the server has after the second take
};

// Adds the case parameter to the mail box fixture, so the cases use the same helpers to open the
// box and press its buttons.
class EmailTakeOut : public EmailSysUITest, public ::testing::WithParamInterface<BetweenTakes> {};

// A take moves the attachments into the bag: a second press before the answer, on the mail or on
// take-all, sends nothing; the answer, a refusal too, or the request's report after a drop opens it.
TEST_P(EmailTakeOut, ASecondTakeBeforeTheAnswerSendsNothing) {
    const BetweenTakes& c = GetParam();
    EmailSysUIMediator* box = open({serverMail(1, 100, 2)}, 1);
    ASSERT_NE(box, nullptr);
    // The server keeps back its answer to request 107, so the first take stays open until the case
    // itself ends it. Otherwise a quick answer could arrive between the two presses.
    server_.city().setMode(107, AnswerMode::Withhold);
    touchRow(box, 0);
    press(box, "onGetAnEmail");
    press(box, c.second);
    flushed();
    // Holds in all the cases: the second press comes before any answer or report, so only the
    // first take has gone out.
    EXPECT_EQ(sent(107), 1u);
    if (c.answerResult >= 0) {
        MailGetAttachAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        // Returns only once the client has heard the answer, so the next press meets the state the
        // answer left behind.
        ASSERT_TRUE(answerHeard(server_, 108, a, [this](auto done) { return pump(done); })) << "no take answer";
    }
    // Only a report naming request 107 ends the wait. One naming 105, the list request, leaves the
    // take closed and the next press sends nothing.
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    press(box, "onGetAnEmail");
    flushed();
    // This is the third press. The count is 1 if the take is still waiting and 2 if the answer or
    // the report has opened it again.
    EXPECT_EQ(sent(107), c.takes);
}

INSTANTIATE_TEST_SUITE_P(Between, EmailTakeOut,
                         ::testing::Values(BetweenTakes{"TheSameMail", "onGetAnEmail", -1, 0, 1},
                                           BetweenTakes{"TakeAll", "onGetAllEmail", -1, 0, 1},
                                           BetweenTakes{"AnotherRequestsReport", "onGetAnEmail", -1, 105, 1},
                                           BetweenTakes{"ABagFullRefusal", "onGetAnEmail", 9, 0, 2},
                                           BetweenTakes{"ItsReportAfterADrop", "onGetAnEmail", -1, 107, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmailSysUITest, DeletingRefusesAnUntakenAttachmentAndAllAsksFirst) {
    EmailSysUIMediator* box = open({serverMail(1, 100, 2), serverMail(2, 200)}, 2);
    ASSERT_NE(box, nullptr);
    // Row 1 is mail 1, sent earlier and with its attachment untaken. The refusal is a notice only;
    // no delete request for id 1 appears in the list checked at the end.
    touchRow(box, 1);
    press(box, "onDelAnEmail");
    EXPECT_EQ(towntest::notice(), "t737");
    touchRow(box, 0);
    press(box, "onDelAnEmail");
    EXPECT_EQ(box->getCurIndex(), -1);
    // Waits until the deleted mail has left the list, so that deleting all starts from the one
    // remaining mail.
    ASSERT_TRUE(pump([&] { return box->modle()->getMailList().size() == 1; }, 30000));
    press(box, "onDelAllEmail");
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelOf(dialog->getView()->getRegisterNodeByName("text1")), "t137");
    EXPECT_EQ(labelOf(dialog->getView()->getRegisterNodeByName("text2")), "t407");
    // Nothing is sent for "all" until the dialog is confirmed.
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick", nullptr);
    flushed();
    // Mail 2 was deleted by its own id; the 0 after it is the request for all.
    EXPECT_EQ(ids<MailDelRequest>(111), (std::vector<uint64_t>{2, 0}));
}

TEST_F(EmailSysUITest, NoOpenMailOrAnEmptyListShowsTheNoMailDialog) {
    EmailSysUIMediator* box = open({}, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(heard_.redPointsOff, std::vector<int>{3});  // nothing left unread
    for (const char* selector : {"onGetAnEmail", "onDelAnEmail", "onGetAllEmail"}) {
        SCOPED_TRACE(selector);
        // The dialog of the previous button is released first, or its text would satisfy the check
        // even if this button opened nothing.
        town()->releaseMediator(42);
        press(box, selector);
        EXPECT_EQ(dialogText(), "t45");
    }
    flushed();
    // Each of the three buttons stops in the client: neither a take nor a delete request reaches
    // the server.
    EXPECT_EQ(sent(107) + sent(111), 0u);
}

TEST_F(EmailSysUITest, ItemTipsByRange) {
    EmailSysUIMediator* box = open({}, 0);
    ASSERT_NE(box, nullptr);
    // Id 65000 has no tip to show: the player gets a notice, and nothing is added to the tip's
    // parent.
    box->creatTip(65000, cocos2d::Vec2(100, 100));
    EXPECT_EQ(towntest::notice(), "t666");
    EXPECT_EQ(box->getTipParent()->getChildrenCount(), 0u);
}

TEST_F(EmailSysUITest, ATouchEndingOnTheCloseAreaReleasesTheBox) {
    EmailSysUIMediator* box = open({serverMail(1, 100)}, 1);
    ASSERT_NE(box, nullptr);
    // The close node's centre is read where it stands at that moment, so the box gets 30 frames to
    // come to rest before the tap is aimed.
    frames(30);
    const cocos2d::Vec2 at = centreOf(box->node("close"));
    tap(at.x, at.y);
    frames(2);
    // The mediator itself must be gone, not merely hidden, since the lookup creates nothing.
    EXPECT_EQ(mailBox(), nullptr);
}

}  // namespace
