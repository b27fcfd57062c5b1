// The lost boss fight's screen over the sample data (30 s to the free relive, 20 diamonds to
// relive at once) and the local game server: its two digits, the free relive at the deadline,
// the paid one, the relive's answer and leaving.
#include <gtest/gtest.h>

#include <string>

#include "BossScreenFixture.h"
#include "CommonRequest.pb.h"
#include "ReliveAnswer.pb.h"
#include "inc/GameConfigData.h"
#include "support/TableRows.h"
#include <cstring>
#include "ReliveRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossFail.h"

namespace {

using fightNS::WorldBossFailUIMediator;

// Counts how often a message is heard and ignores its content. A test binds it to a message id
// through TEventHandle.
struct Heard {
    int count = 0;
    void on(TEvent*) { ++count; }
};

class BossFail : public BossScreenTest {
protected:
    // Creates the screen, then sets the flag before attaching the view, so the relive part is
    // already right when a test reads it straight after opening. Gives null when the mediator is
    // missing or of another type.
    WorldBossFailUIMediator* open(bool cannotRelive) {
        auto* s = dynamic_cast<WorldBossFailUIMediator*>(battleScreens()->getMediator(WorldBossFailUIMediator::kScreen, true));
        if (s == nullptr) return nullptr;
        s->setCannotRelive(cannotRelive);
        s->registerTarget(parent_);
        return s;
    }
    static WorldBossFailUIMediator* screen() {
        return dynamic_cast<WorldBossFailUIMediator*>(battleScreens()->getMediator(WorldBossFailUIMediator::kScreen, false));
    }
    // The digit a sprite shows, or -1 when hidden or none.
    static int digit(cocos2d::Node* node) {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
        if (sprite == nullptr || !sprite->isVisible()) return -1;
        for (int d = 0; d <= 9; ++d) {
            cocos2d::SpriteFrame* f =
                cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Fight" + std::to_string(d) + ".png");
            // Frames are matched by where their rectangle starts, not by pointer. The first digit
            // with the same origin wins, so the ten digit frames need different origins.
            if (f != nullptr && sprite->getSpriteFrame() != nullptr &&
                sprite->getSpriteFrame()->getRect().origin == f->getRect().origin)
                return d;
        }
        // A visible sprite whose frame matches no digit also reads as -1.
        return -1;
    }
};

TEST_F(BossFail, CountsTheWaitDownInTwoDigitsAndAsksForTheFreeReliveOnceAtTheEnd) {
    // The clock is set before the screen opens because the wait is counted from there: opened at
    // 21:00:00, the free relive falls due at 21:00:30.
    tick(21, 0, 0);
    WorldBossFailUIMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(labelText(s->node("number")), "20");
    EXPECT_TRUE(shown(s->node("reliveNode")));
    struct Step {
        int second, tens, ones;
    };
    // A leading zero is hidden, not drawn. At second 20 there are 10 s left and the digits read 1
    // and 0; at second 21 there are 9 s left, so the tens sprite is gone and reads -1.
    for (const Step& st : {Step{0, 3, 0}, Step{1, 2, 9}, Step{20, 1, 0}, Step{21, -1, 9}, Step{29, -1, 1}}) {
        tick(21, 0, st.second);
        EXPECT_EQ(digit(s->node("Pic2")), st.tens) << st.second;
        EXPECT_EQ(digit(s->node("Pic1")), st.ones) << st.second;
    }
    flushed();
    // One second was left at the last step, so nothing may have been asked yet.
    EXPECT_EQ(sentCount(88), 0u);
    tick(21, 0, 30);
    // A tick past the deadline would send a second request if the screen did not remember that it
    // had asked.
    tick(21, 0, 31);
    const auto r = sentAt<ReliveRequest>(88, 0);
    EXPECT_EQ(r.type(), 2u);
    // This field tells the free relive from the paid one, which leaves it unset.
    EXPECT_EQ(r.autorelive(), 1u);
    // The server's answer may already have released the screen.
    if (WorldBossFailUIMediator* still = screen()) {
        EXPECT_FALSE(shown(still->node("Pic1")));
        EXPECT_FALSE(shown(still->node("Pic2")));
    }
    flushed();
    EXPECT_EQ(sentCount(88), 1u) << "once";
    // The release comes with the server's answer, so it has to be pumped for.
    EXPECT_TRUE(pump([] { return screen() == nullptr; })) << "the server's relive closes it";
}

TEST_F(BossFail, AWaitOfAHundredOrMoreShowsTheLastTwoDigits) {
    tagFormulaConstantSet row = tableRow<tagFormulaConstantSet>(38);
    const float wait = 105.0f, price = 20.0f;
    // The wait and the price are written as raw floats at bytes 8 and 12 of row 38, so these
    // offsets must follow any change to the row's layout.
    std::memcpy(reinterpret_cast<char*>(&row) + 8, &wait, 4);
    std::memcpy(reinterpret_cast<char*>(&row) + 12, &price, 4);
    // The row has to be in the table before the screen opens and reads its wait.
    setRows(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {row});
    tick(21, 0, 0);
    WorldBossFailUIMediator* s = open(false);
    tick(21, 0, 0);
    // With 105 s left the hundreds are dropped and 05 remains; its leading zero is hidden, leaving
    // the 5.
    EXPECT_EQ(digit(s->node("Pic2")), -1) << "105: the tens digit is 0";
    EXPECT_EQ(digit(s->node("Pic1")), 5);
    // Six seconds later 99 s are left, the first moment here when both digits are drawn.
    tick(21, 0, 6);
    EXPECT_EQ(digit(s->node("Pic2")), 9);
    EXPECT_EQ(digit(s->node("Pic1")), 9);
}

// One purse against the price of 20 diamonds: an equal amount is enough, and 19 is refused.
struct PriceCase {
    const char* name;
    int diamonds;
    bool sent;
};

class BossFailPrice : public BossFail, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(BossFailPrice, RelivesNowWhenTheDiamondsCoverThePrice) {
    const PriceCase& c = GetParam();
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    tick(21, 0, 0);
    WorldBossFailUIMediator* s = open(false);
    press(s->getView(), "onReliveClick");
    flushed();
    // A refusal must be decided on the client, so the count stays 0 and the notice is checked
    // instead.
    ASSERT_EQ(sentCount(88), c.sent ? 1u : 0u);
    if (c.sent) {
        const auto r = sentAt<ReliveRequest>(88, 0);
        EXPECT_EQ(r.type(), 2u);
        // The paid request leaves the field out altogether, so presence is tested and not its
        // value.
        EXPECT_FALSE(r.has_autorelive());
        return;
    }
    EXPECT_EQ(noticeText(), "钻石不足");
    // The refused press leaves the deadline alone: 25 s remain at second 5, so the ones digit is
    // 5.
    tick(21, 0, 5);
    EXPECT_EQ(digit(s->node("Pic1")), 5) << "the countdown goes on";
}

INSTANTIATE_TEST_SUITE_P(Purses, BossFailPrice,
                         ::testing::Values(PriceCase{"equal", 20, true}, PriceCase{"more", 500, true},
                                           PriceCase{"oneShort", 19, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal is handed over first because the granted answer releases the screen, after which s
// must not be used.
TEST_F(BossFail, AGrantedReliveRevivesThePlayerAndClosesARefusedOneStays) {
    tick(21, 0, 0);
    WorldBossFailUIMediator* s = open(false);
    Heard relive;
    TEventHandle<Heard> handle(&relive, &Heard::on);
    TMessage::getInstance()->listenMsg(631, handle);
    ReliveAnswer refused;
    // A nonzero result is a refusal: message 631 is not sent and the same screen stays up.
    refused.set_result(3);
    refused.set_lefttimes(0);
    TEvent e;
    // The event carries a plain pointer to the local answer, which stays alive for the whole
    // direct call.
    e.data = &refused;
    s->onReliveAnswer(&e);
    EXPECT_EQ(relive.count, 0);
    ASSERT_EQ(screen(), s);
    ReliveAnswer granted;
    granted.set_result(0);
    granted.set_lefttimes(0);
    e.data = &granted;
    s->onReliveAnswer(&e);
    TMessage::getInstance()->removeMsg(631, handle);
    EXPECT_EQ(relive.count, 1);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(BossFail, LostOnTimeItOffersOnlyLeaving) {
    tick(21, 0, 0);
    WorldBossFailUIMediator* s = open(true);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->node("reliveNode")));
    // A minute on, the 30 s wait would long be over, so a countdown still running would have sent
    // its free relive by now.
    tick(21, 1, 0);
    // The handler is pressed even though its node is hidden, which shows that the screen itself
    // refuses and does not depend on the button being out of sight.
    press(s->getView(), "onReliveClick");
    flushed();
    EXPECT_EQ(sentCount(88), 0u) << "no countdown, no relive";
    press(s->getView(), "onCancelClick");
    EXPECT_EQ(sentAt<CommonRequest>(599, 0).ByteSizeLong(), 0u) << "the leave request has an empty body";
    // The raw length is checked as well, since a parsed message could drop bytes it does not know
    // from its fields.
    EXPECT_EQ(server_.receivedWithId(599)[0].body.size(), 0u);
    EXPECT_EQ(screen(), nullptr);
}

// Two taps before the answer send one paid relive.
TEST_F(BossFail, ASecondTapBeforeTheAnswerSendsNoSecondRelive) {
    // 500 diamonds would pay for many relives at 20 each, so a lack of money cannot be what stops
    // the second tap.
    setAttr(fightNS::ATTR_DIAMOND, 500);
    tick(21, 0, 0);
    WorldBossFailUIMediator* s = open(false);
    press(s->getView(), "onReliveClick");
    press(s->getView(), "onReliveClick");
    flushed();
    EXPECT_EQ(sentCount(88), 1u);
}

}  // namespace
