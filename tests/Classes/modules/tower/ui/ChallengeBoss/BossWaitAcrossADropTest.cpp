// The boss screens' waiting indicator over the local game server, screen by screen: the summoned
// boss's enter (597), the summon confirmation's summon (595, answered to the summoned boss
// screen beneath) and the boss ranking (607). Each tap starts the indicator, which swallows
// every touch; the drop, the request's own report or its answer ends it and the screen takes
// touches again; a report naming another request leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossScreenFixture.h"
#include "comm/TEventHandle.h"
#include "framework/game/LinkFixture.h"
#include "game/HeldRequests.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/ui/ChallengeBoss/BossTips1.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"

namespace {

using fightNS::HeldRequests;
using fightNS::WaitUtil;

constexpr int kGorm = 31;
constexpr int kEnter = 597, kEnterAnswer = 598, kSummon = 595, kSummonAnswer = 596;
constexpr int kRank = 607, kRankAnswer = 604;
constexpr int kChat = 23;

enum class Screen { Enter, Summon, Ranking };
enum class Event {
    Drop,         // the drop's 906
    OwnReport,    // the drop's account of what was out: the request's own 933
    Answer,       // the server answers the request
    OtherReport,  // a 933 naming a request the screen did not send
};

struct WaitCase {
    const char* name;
    Screen screen;
    Event event;
};

// Counts the touches a view takes.
class TouchProbe {
public:
    explicit TouchProbe(GUILayer* view) : m_view(view) {
        if (m_view == nullptr) return;
        m_view->retain();
        m_view->getDispatcher()->addEventListener(kGUITouchBegan, m_began);
    }
    ~TouchProbe() {
        if (m_view == nullptr) return;
        m_view->getDispatcher()->removeEventListener(kGUITouchBegan, m_began);
        m_view->release();
    }
    TouchProbe(const TouchProbe&) = delete;
    TouchProbe& operator=(const TouchProbe&) = delete;
    int touches() const { return m_touches; }

private:
    void onBegan(TEvent*) { ++m_touches; }
    GUILayer* m_view;
    int m_touches = 0;
    TEventHandle<TouchProbe> m_began{this, &TouchProbe::onBegan};
};

class BossWaitAcrossADrop : public BossScreenTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    void SetUp() override {
        BossScreenTest::SetUp();
        if (HasFatalFailure()) return;
        fightNS::m_cur_page = 0;
        wasInGame_ = held().inGame();
        held().dropAll("a test of its own");
        held().setInGame(true);
        for (int id : {kEnterAnswer, kSummonAnswer, kRankAnswer}) answers_.listen(id);
    }
    void TearDown() override {
        WaitUtil::stopWaiting();
        held().dropAll("the test ends");
        held().setInGame(wasInGame_);
        fightNS::GameServerData::getInstance()->bossKind = 0;
        fightNS::m_cur_page = 0;
        BossScreenTest::TearDown();
    }
    static HeldRequests& held() { return HeldRequests::instance(); }
    static void report(int id, HeldRequests::Fate fate) {
        HeldRequests::NoAnswer r{id, fate, fightNS::HeldRequests::instance().newestTicketOf(id)};
        TMessage::getInstance()->sendMsg(HeldRequests::kMsgNotResent, &r);
    }
    static void post906(int value) { TMessage::getInstance()->sendMsg(906, &value); }

    // The summoned boss screen on Gorm, summoned and open to enter.
    fightNS::CallBossUIMediator* openSummonedBosses() {
        CityWorld w = server_.city().world();
        CityWorld::BossRaid gorm{kGorm, 1, 0, 0, 0};
        gorm.allCalls = 1;
        w.bossRaids = {gorm};
        server_.city().setWorld(w);
        auto* s = dynamic_cast<fightNS::CallBossUIMediator*>(
            townScreens()->getMediator(fightNS::CallBossUIMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->inited(parent_);
        EXPECT_TRUE(pump([&] { return !s->getBossList().empty(); }));
        return s;
    }

    // The screen's tap that sends its request and starts the wait; the view the touches are to
    // reach once the wait is over (null when the screen could not be opened).
    GUILayer* tapThatWaits(Screen screen, bool answered) {
        const AnswerMode mode = answered ? AnswerMode::Normal : AnswerMode::Withhold;
        switch (screen) {
            case Screen::Enter: {
                BattleWorld w = server_.battle().world();
                w.bossCreateResult = 48;  // a refusal: an answered enter stays in the city
                server_.battle().setWorld(w);
                server_.battle().setMode(kEnter, mode);
                fightNS::CallBossUIMediator* s = openSummonedBosses();
                if (s == nullptr) return nullptr;
                press(s->getView(), "onEnterClick");
                return s->getView();
            }
            case Screen::Summon: {
                CityWorld w = server_.city().world();
                w.bossSummonResult = 45;
                server_.city().setWorld(w);
                server_.city().setMode(kSummon, mode);
                fightNS::CallBossUIMediator* bosses = openSummonedBosses();
                auto* confirm = dynamic_cast<fightNS::BossTips1Mediator*>(
                    townScreens()->getMediator(fightNS::BossTips1Mediator::kScreen, true));
                if (bosses == nullptr || confirm == nullptr) return nullptr;
                confirm->inited(parent_, kGorm);
                press(confirm->getView(), "onCall1Click");
                auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
                if (dialog == nullptr) return nullptr;
                press(dialog->getView(), "onCertainClick");
                // The confirmation closes with the summon sent: the summoned boss screen is left.
                return bosses->getView();
            }
            case Screen::Ranking: {
                fightNS::GameServerData::getInstance()->bossKind = 2;
                server_.city().setMode(kRank, mode);
                auto* s = dynamic_cast<fightNS::WorldBossRankListMediator*>(
                    townScreens()->getMediator(fightNS::WorldBossRankListMediator::kTownScreen, true));
                if (s == nullptr) return nullptr;
                s->inited(parent_, kGorm, 2);
                return s->getView();
            }
        }
        return nullptr;
    }
    static int requestOf(Screen screen) {
        return screen == Screen::Enter ? kEnter : screen == Screen::Summon ? kSummon : kRank;
    }
    static int answerOf(Screen screen) {
        return screen == Screen::Enter ? kEnterAnswer : screen == Screen::Summon ? kSummonAnswer : kRankAnswer;
    }
    // A view of the scene shrinks on its way out (it gave its dispatcher back).
    bool windowLeaving() const {
        std::vector<cocos2d::Node*> todo{scene_};
        while (!todo.empty()) {
            cocos2d::Node* n = todo.back();
            todo.pop_back();
            if (auto* v = dynamic_cast<GUILayer*>(n); v != nullptr && v->getDispatcher() == nullptr) return true;
            for (cocos2d::Node* child : n->getChildren()) todo.push_back(child);
        }
        return false;
    }
    bool touchReaches(GUILayer* view, const TouchProbe& probe) {
        const int before = probe.touches();
        // A corner of the view, clear of its buttons, which take a touch before their layer.
        const cocos2d::Vec2 at = view->convertToWorldSpace(cocos2d::Vec2(4, 4));
        tap(at.x, at.y);
        return probe.touches() > before;
    }

    DispatchRecorder answers_;
    bool wasInGame_ = false;
};

TEST_P(BossWaitAcrossADrop, TheIndicatorFollowsItsOwnRequest) {
    const WaitCase& c = GetParam();
    at(12, 0, 0);
    GUILayer* view = tapThatWaits(c.screen, c.event == Event::Answer);
    ASSERT_NE(view, nullptr);
    TouchProbe probe(view);
    ASSERT_TRUE(WaitUtil::waiting());
    ASSERT_EQ(WaitUtil::waitingFor(), requestOf(c.screen));
    if (c.event == Event::Answer) {
        ASSERT_TRUE(pump([&] { return !answers_.withId(answerOf(c.screen)).empty() && !windowLeaving(); }));
    } else {
        // The summon's confirmation shrinks away first; it takes touches of its own meanwhile.
        ASSERT_TRUE(pump([this] { return !windowLeaving(); }));
        flushed();
        ASSERT_EQ(sentCount(requestOf(c.screen)), 1u);
        EXPECT_FALSE(touchReaches(view, probe)) << "the indicator swallows the touch";
    }
    switch (c.event) {
        case Event::Drop:
            post906(1);
            break;
        case Event::OwnReport:
            // Written whole with no answer: nothing makes any of them anew outside a fight, so
            // each fails and the screen is told at once.
            held().onLinkLost({});
            held().resendAfterRelogin();
            break;
        case Event::Answer:
            break;
        case Event::OtherReport:
            report(kChat, HeldRequests::Fate::Failed);
            report(kChat, HeldRequests::Fate::Superseded);
            break;
    }
    const bool ends = c.event != Event::OtherReport;
    EXPECT_EQ(WaitUtil::waiting(), !ends);
    EXPECT_EQ(touchReaches(view, probe), ends);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BossWaitAcrossADrop,
    ::testing::Values(WaitCase{"enterTheDropEndsIt", Screen::Enter, Event::Drop},
                      WaitCase{"enterItsReportEndsIt", Screen::Enter, Event::OwnReport},
                      WaitCase{"enterItsAnswerEndsIt", Screen::Enter, Event::Answer},
                      WaitCase{"enterAnotherReportLeavesIt", Screen::Enter, Event::OtherReport},
                      WaitCase{"summonTheDropEndsIt", Screen::Summon, Event::Drop},
                      WaitCase{"summonItsReportEndsIt", Screen::Summon, Event::OwnReport},
                      WaitCase{"summonItsAnswerEndsIt", Screen::Summon, Event::Answer},
                      WaitCase{"summonAnotherReportLeavesIt", Screen::Summon, Event::OtherReport},
                      WaitCase{"rankingTheDropEndsIt", Screen::Ranking, Event::Drop},
                      WaitCase{"rankingItsReportEndsIt", Screen::Ranking, Event::OwnReport},
                      WaitCase{"rankingItsAnswerEndsIt", Screen::Ranking, Event::Answer},
                      WaitCase{"rankingAnotherReportLeavesIt", Screen::Ranking, Event::OtherReport}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
