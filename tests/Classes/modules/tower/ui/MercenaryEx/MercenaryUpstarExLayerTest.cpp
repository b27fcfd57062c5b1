// The henchman star-up window from its layout in the sample data, over a local game server:
// stars now and after, the level caps, the attributes at this star and the next, the chip bar,
// the request sent only with enough chips, the answer that applies the star and closes the
// window (and a refused or foreign one that does not), the chip sources and the closing touches.
#include <gtest/gtest.h>

#include "game/HeldRequests.h"

#include <string>
#include <vector>

#include "HenchmanServerFixture.h"
#include "MaChaiUpgradeAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/MercenaryEx/MercenaryUpstarExLayer.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryUpstarExLayer;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

constexpr int kA = 101001;

// A triple holds the attribute's type, its base value and its growth. Four are given although the
// window has three rows, so the fourth must stay out of view.
tagMachaiExSet fourAttributes() {
    tagMachaiExSet r = henchman(kA, 1, "Aka");
    r.attrCount = 4;
    r.attrs[0] = {1.0f, 100.0f, 10.0f};
    r.attrs[1] = {2.0f, 50.0f, 5.0f};
    r.attrs[2] = {3.0f, 20.0f, 2.0f};
    r.attrs[3] = {4.0f, 9.0f, 1.0f};
    return r;
}
// Star s multiplies the base by 1 + s and the growth by 2 + s; its level cap is 10 (s + 1).
tagMachaiStarUpExSet factorStar(int s) {
    // The same 50 chips are asked at every star, so the bar and the send check do not depend on
    // the star. The factors differ from star to star, so a figure worked out with the wrong star
    // shows up in the text.
    tagMachaiStarUpExSet r = star(s);
    r.chips = 50;
    r.baseFactor = 1.0f + static_cast<float>(s);
    r.growthFactor = 2.0f + static_cast<float>(s);
    return r;
}

// Counts a local message while alive.
struct Heard {
    // Listens from construction to destruction, so only messages sent within its scope are
    // counted. The event's data are not looked at.
    explicit Heard(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~Heard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    void heard(TEvent*) { ++count; }
    int id_;
    int count = 0;
    TEventHandle<Heard> handle_{this, &Heard::heard};
};

// Sets up one henchman, its star rows and its chips, and opens the star-up window on it. Requests
// go out as 159 and answers come back as 160, and the tests follow both.
class UpstarTest : public HenchmanServerTest {
protected:
    // The chip sources window is mediator 84 of the town screens and is not owned by the star-up
    // window, so it is released on its own.
    void TearDown() override {
        if (layer_ != nullptr) layer_->release();
        layer_ = nullptr;
        townScreens()->releaseMediator(84);
        HenchmanServerTest::TearDown();
    }
    // The henchman at star 2 with `have` of its chips in the chip bag.
    MercenaryInfoEx* served(int have) {
        // For kA the remainder 101001 % 100 is 1, so the chips are served as item 78001.
        serveChips(78000 + kA % 100, have);  // the henchman row's chip item
        serve({{kA, 7, 0, 0, 10}});
        return record(kA, 7);
    }
    // The henchman is set before the window is added to the parent, so that it opens with its
    // data. The retained reference lets a test ask about the window after it has closed.
    MercenaryUpstarExLayer* open(MercenaryInfoEx* r) {
        layer_ = MercenaryUpstarExLayer::create();
        if (layer_ == nullptr || r == nullptr) return nullptr;
        layer_->retain();
        layer_->setMercenary(r);
        parent_->addChild(layer_);
        frames(12);  // the opening effect
        return layer_;
    }
    cocos2d::Node* node(const char* name) { return layer_->node(name); }
    // A node missing from the layout counts as not shown, the same as a hidden one. Only the
    // node's own flag is read, not that of its parents.
    bool shown(const std::string& name) { return layer_->node(name) != nullptr && layer_->node(name)->isVisible(); }
    std::string text(const std::string& name) { return labelText(layer_->node(name)); }
    // The window is open as long as it has a parent. Reading this after closing relies on the
    // reference taken in open().
    bool isOpen() const { return layer_->getParent() != nullptr; }
    // The server's star-up result from now on.
    void starUpResult(uint32_t result) {
        editWorld([&](SocialWorld& w) { w.starUpResult = result; });
    }

    MercenaryUpstarExLayer* layer_ = nullptr;
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{store().m_MachaiExSet, {fourAttributes()}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {factorStar(0), factorStar(1), factorStar(2), factorStar(3), factorStar(4), factorStar(5)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{store().m_Chinese, {textRow(68, "starred"), textRow(146, "few chips")}};
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> attrs_{
        store().m_TipAttribute, {attrName(1, "Life"), attrName(2, "Attack"), attrName(3, "Defence"), attrName(4, "Hit")}};
};

}  // namespace

// The henchman is at level 3 and star 2, so the left side shows two stars and a cap of 30, the
// right side three stars and a cap of 40.
TEST_F(UpstarTest, ShowsTheStarsCapsAndThreeAttributesNowAndOneStarHigher) {
    MercenaryInfoEx* r = served(30);
    ASSERT_NE(open(r), nullptr);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(shown("stars1_" + std::to_string(k)), k <= 2) << k;
        EXPECT_EQ(shown("stars2_" + std::to_string(k)), k <= 3) << k;
    }
    EXPECT_EQ(text("life1"), "3/30");
    EXPECT_EQ(text("life2"), "3/40");
    // At level 3, star 3 (next): life 100 x 4 + 3 x 10 x 5 = 550, attack 200 + 75, defence 80 + 30.
    const std::vector<std::pair<std::string, std::string>> after = {{"Life", "550"}, {"Attack", "275"}, {"Defence", "110"}};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(text("at" + n), after[i - 1].first) << n;
        EXPECT_EQ(text("ar" + n), after[i - 1].second) << n;
        EXPECT_TRUE(shown("al" + n)) << n;
    }
    // The present figure is taken from the record, cut to a whole number, and is not worked out
    // again from the table.
    EXPECT_EQ(text("al1"), std::to_string(static_cast<int>(r->attrs[1])));
    EXPECT_FALSE(shown("chipBt"));
}

// One state of the chip bar: the chips held, the fill from 0 to 1, whether the light at its end
// shows, and the label.
struct BarCase {
    const char* name;
    int have;
    float scale;
    bool light;
    const char* text;
};
class UpstarChipBar : public UpstarTest, public ::testing::WithParamInterface<BarCase> {};

// With 50 needed, 30 chips fill 30 / 50 = 0.6. At 80 the fill stops at 1, while the label still
// reads "80/50". The light shows on a partly filled bar and is gone once the bar is full.
TEST_P(UpstarChipBar, FillsToTheShareOfChipsHeld) {
    const BarCase& c = GetParam();
    ASSERT_NE(open(served(c.have)), nullptr);
    EXPECT_EQ(text("exp2"), c.text);
    cocos2d::Node* bar = node("exp_green1");
    EXPECT_FLOAT_EQ(bar->getScaleX(), c.scale);
    EXPECT_EQ(shown("light1"), c.light);
    if (c.light) {
        // The light sits where the fill ends, so its place moves with the scale.
        EXPECT_FLOAT_EQ(node("light1")->getPositionX(), bar->getPositionX() + c.scale * bar->getContentSize().width);
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Chips, UpstarChipBar,
                         ::testing::Values(BarCase{"short", 30, 0.6f, true, "30/50"}, BarCase{"exactly", 50, 1.0f, false, "50/50"},
                                           BarCase{"over", 80, 1.0f, false, "80/50"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 49 is one short of the 50 needed, the nearest count that must be refused. The notice comes from
// the client and no request leaves.
TEST_F(UpstarTest, TooFewChipsSendNothing) {
    ASSERT_NE(open(served(49)), nullptr);
    press(layer_->view(), "onUpClick");
    EXPECT_EQ(noticeText(), "few chips");
    flushed();
    EXPECT_EQ(sentCount(159), 0u);
}

// Three answers arrive in turn: one not asked for, one refused and one successful. Only the last
// may change the star, post message 2005 and close the window, so the redraw count ends at 1. The
// number given to waitHeard is the running total of answers.
TEST_F(UpstarTest, TheAnswersSuccessAppliesTheStarPostsAndCloses) {
    MercenaryInfoEx* r = served(60);
    ASSERT_NE(open(r), nullptr);
    Heard redraw(2005);
    ASSERT_TRUE(server_.pushNotice(160));  // not ours: nothing asked yet
    waitHeard(160, 1);
    EXPECT_EQ(r->star_lv, 2);
    EXPECT_EQ(redraw.count, 0);
    starUpResult(5);  // refused
    press(layer_->view(), "onUpClick");
    const MaChaiUpgradeRequest sent = sentAt<MaChaiUpgradeRequest>(159, 0);
    // The id and position together name the henchman, since several may share an id. Position 7 is
    // the one it was served at.
    EXPECT_EQ(sent.id(), static_cast<uint32_t>(kA));
    EXPECT_EQ(sent.propid(), 0u);
    EXPECT_EQ(sent.pos(), 7u);
    waitHeard(160, 2);
    EXPECT_EQ(r->star_lv, 2);
    EXPECT_TRUE(isOpen());
    starUpResult(0);
    press(layer_->view(), "onUpClick");
    waitHeard(160, 3);
    EXPECT_EQ(r->star_lv, 3);
    EXPECT_EQ(r->id, kA);
    EXPECT_EQ(redraw.count, 1);
    EXPECT_EQ(noticeText(), "starred");
    ASSERT_TRUE(pump([&] { return !isOpen(); }));
}

// Chips for four stars are held, so a missing request is due to the wait and not to the chips. The
// count of requests sent is followed through a double tap, a refusal and a lost link.
TEST_F(UpstarTest, OneStarUpIsOutAtATimeUntilItsAnswerOrALostLink) {
    MercenaryInfoEx* r = served(200);
    ASSERT_NE(open(r), nullptr);
    starUpResult(5);  // refused: the window stays for the next tap
    press(layer_->view(), "onUpClick");
    press(layer_->view(), "onUpClick");
    flushed();
    EXPECT_EQ(sentCount(159), 1u) << "a double tap before the answer";
    waitHeard(160, 1);
    press(layer_->view(), "onUpClick");
    flushed();
    EXPECT_EQ(sentCount(159), 2u) << "the answer opens the button again";
    waitHeard(160, 2);
    // A link that dropped with the request out never answers it: the drop reports it failed.
    server_.social().setMode(159, AnswerMode::Withhold);
    press(layer_->view(), "onUpClick");
    flushed();
    int lost = 1;
    // Message 906 by itself must not open the button again, as the press after it shows: the count
    // stays at 3.
    TMessage::getInstance()->sendMsg(906, &lost);
    press(layer_->view(), "onUpClick");
    flushed();
    EXPECT_EQ(sentCount(159), 3u) << "the drop alone says nothing of this request";
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    // HeldRequests is a single shared object, so its in-game flag is kept here and put back
    // afterwards for the tests that follow.
    const bool wasInGame = held.inGame();
    held.setInGame(true);
    // The loss is reported before message 906 and the re-login comes last, the order the window
    // has to cope with. After these steps the next press sends the fourth request.
    held.onLinkLost({});  // as the link reports the drop
    TMessage::getInstance()->sendMsg(906, &lost);
    held.resendAfterRelogin();  // the re-login is done; nothing was kept
    held.setInGame(wasInGame);
    press(layer_->view(), "onUpClick");
    flushed();
    EXPECT_EQ(sentCount(159), 4u);
}

// The answer reports success, but the henchman it was for is gone. The window must have dropped
// its record, post no redraw and stay open, since there is no star to apply.
TEST_F(UpstarTest, AnAnswerAfterThePlayersDataWasClearedChangesNothing) {
    ASSERT_NE(open(served(60)), nullptr);
    Heard redraw(2005);
    press(layer_->view(), "onUpClick");
    flushed();
    ASSERT_EQ(sentCount(159), 1u);
    fightNS::GameServerData::getInstance()->clear();  // back to login with the request out
    waitHeard(160, 1);
    EXPECT_EQ(redraw.count, 0);
    EXPECT_EQ(layer_->mercenary(), nullptr);
    EXPECT_TRUE(isOpen());
}

// Tapping the chip area does two things: it sends message 1206 with the chips held and needed, and
// it opens the sources window with the star-up window as its target.
TEST_F(UpstarTest, TheChipAreaOpensTheSourcesOnTheWindow) {
    ASSERT_NE(open(served(30)), nullptr);
    int heard = 0;
    fightNS::MercenaryChipSource last;
    // The carried data are copied while the message is being delivered, so the checks below do not
    // depend on the pointer lasting beyond it.
    struct Hear {
        int* count;
        fightNS::MercenaryChipSource* last;
        void on(TEvent* e) {
            ++*count;
            *last = *static_cast<const fightNS::MercenaryChipSource*>(e->data);
        }
    } hear{&heard, &last};
    TEventHandle<Hear> handle(&hear, &Hear::on);
    TMessage::getInstance()->listenMsg(1206, handle);
    const cocos2d::Vec2 at = centreOf(node("chipRect"));
    tap(at.x, at.y);
    // The handle points at a local object, so it is taken out before the test can end.
    TMessage::getInstance()->removeMsg(1206, handle);
    ASSERT_EQ(heard, 1);
    EXPECT_EQ(last.owned, 30);
    EXPECT_EQ(last.needed, 50);
    CMediator* sources = townScreens()->getMediator(84, false);
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->getTarget(), layer_);
}

// Both ends of the touch must lie outside the frame. A touch begun at 20, 20 and ended at 480, 320
// leaves the window open, while a tap with both ends at 20, 20 closes it.
TEST_F(UpstarTest, ATouchBegunAndEndedOutsideTheFrameClosesIt) {
    ASSERT_NE(open(served(30)), nullptr);
    began(20, 20);
    ended(480, 320);  // ended inside
    // Long enough for a close to have run its course, so a window that was wrongly closing would
    // be noticed.
    frames(30);
    EXPECT_TRUE(isOpen());
    tap(20, 20);
    ASSERT_TRUE(pump([&] { return !isOpen(); }));
}

class UpstarDamagedAttrs : public UpstarTest, public ::testing::WithParamInterface<DamagedAttrCase> {};

// Runs the window over attribute rows damaged in their type and over odd life values. Either the
// clamped figure is shown, or the row is left out and the next attribute's title moves up to first
// place.
TEST_P(UpstarDamagedAttrs, ShowTheClampedFigureOrLeaveTheRowOut) {
    const DamagedAttrCase& c = GetParam();
    tagMachaiExSet row = fourAttributes();
    // The damaged row goes into the same table as the fixture's good one and must be there before
    // the henchman is served and the window opens.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> rows{store().m_MachaiExSet, {damagedAttrs(row, c.type)}};
    MercenaryInfoEx* r = served(30);
    ASSERT_NE(r, nullptr);
    // The life value is set on the record after serving, since the window reads the present figure
    // from there.
    r->attrs[1] = c.life;
    ASSERT_NE(open(r), nullptr);
    EXPECT_EQ(text("at1"), c.firstTitle);
    // When the first title is not "Life", that row was left out and there is no life figure to
    // compare.
    if (std::string(c.firstTitle) == "Life") {
        EXPECT_EQ(text("al1"), c.lifeText);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, UpstarDamagedAttrs, ::testing::ValuesIn(kDamagedAttrCases), damagedCaseName);
