#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "modules/common/EnableTouch.h"
#include "modules/tower/MainCityAniManager.h"

namespace {

using fightNS::MainCityAniManager;

std::string g_log;

void note(const std::string& what) { g_log += (g_log.empty() ? "" : " ") + what; }
void start(unsigned long long data, int) { note("s" + std::to_string(data)); }
void finish(unsigned long long data, int) { note("e" + std::to_string(data)); }
// A start with nothing to show: hands the queue on at once.
void startAndStep(unsigned long long data, int) {
    note("s" + std::to_string(data));
    MainCityAniManager::getInstance()->runNextMainCityAni();
    note("back" + std::to_string(data));
}

struct RedPointListener {
    void onRefresh(TEvent*) { note("908"); }
};

// A script of queue operations, one word each:
//   aN / AN  add entry N with / without an end callback, priority 100, touches blocked
//   pN       add entry N with an end callback and priority 200
//   nN       add entry N with an end callback that does not block touches
//   iN       add entry N whose start steps at once (with an end callback)
//   r        runNextMainCityAni      c  clearAllMainCityAni
//   b / u    note whether touches are blocked ("B") or not ("U")
//   ?N       note getCurrentAniState
struct QueueCase {
    const char* name;
    const char* script;
    const char* log;
};

class AniQueue : public ::testing::TestWithParam<QueueCase> {
protected:
    void SetUp() override {
        g_log.clear();
        TMessage::getInstance()->listenMsg(908, handle);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(908, handle);
        MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::EnableTouch::getInstance()->Enable();
    }
    RedPointListener listener;
    TEventHandle<RedPointListener> handle{&listener, &RedPointListener::onRefresh};
};

void run(const std::string& script) {
    MainCityAniManager* q = MainCityAniManager::getInstance();
    std::istringstream words(script);
    std::string w;
    while (words >> w) {
        unsigned long long n = w.size() > 1 ? std::stoull(w.substr(1)) : 0;
        switch (w[0]) {
            case 'a': q->addMainCityAni(&start, n, 0, &finish, n); break;
            case 'A': q->addMainCityAni(&start, n, 0, nullptr, 0); break;
            case 'p': q->addMainCityAni(&start, n, 0, &finish, n, 200); break;
            case 'n': q->addMainCityAni(&start, n, 0, &finish, n, 100, false); break;
            case 'i': q->addMainCityAni(&startAndStep, n, 0, &finish, n); break;
            case 'r': q->runNextMainCityAni(); break;
            case 'c': q->clearAllMainCityAni(); break;
            case 'b': note(fightNS::EnableTouch::getInstance()->getBlocker() ? "B" : "U"); break;
            case '?': note("state" + std::to_string(q->getCurrentAniState())); break;
        }
        note("|");
    }
}

TEST_P(AniQueue, RunsItsEntriesOneStepAtATime) {
    run(GetParam().script);
    EXPECT_EQ(g_log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AniQueue,
    ::testing::Values(
        QueueCase{"addedToEmptyStartsBeforeAddReturns", "a1 ?", "s1 | state2 |"},
        QueueCase{"secondWaitsForTheFirstsEnd", "a1 a2 r r", "s1 | | e1 | s2 |"},
        QueueCase{"equalPrioritiesInOrder", "a1 a2 a3 r r r r r r", "s1 | | | e1 | s2 | e2 | s3 | e3 | 908 |"},
        QueueCase{"higherPriorityGoesBehindTheRunningOne", "a1 a2 a3 p4 r r r r", "s1 | | | | e1 | s4 | e4 | s2 |"},
        QueueCase{"startThatStepsRunsItsEndBeforeReturning", "i1 ?", "s1 e1 back1 | state4 |"},
        QueueCase{"withoutEndTheNextStepRemovesIt", "A1 ? r ?", "s1 | state4 | 908 | state0 |"},
        QueueCase{"emptyingPosts908OnceEachTime", "a1 r r a2 r r", "s1 | e1 | 908 | s2 | e2 | 908 |"},
        QueueCase{"clearPostsNothing", "a1 a2 c ?", "s1 | | | state0 |"},
        QueueCase{"blockingFrontBlocksTouches", "a1 b", "s1 | B |"},
        QueueCase{"nonBlockingFrontLiftsThePreviousBlock", "a1 n2 b r r b", "s1 | | B | e1 | s2 | U |"},
        QueueCase{"clearKeepsTheBlock", "a1 c b", "s1 | | B |"},
        QueueCase{"emptyingLiftsTheBlock", "a1 r r b", "s1 | e1 | 908 | U |"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AniQueue, IsAniExistFindsAStartedEntryUntilItIsRemoved) {
    MainCityAniManager* q = MainCityAniManager::getInstance();
    q->addMainCityAni(&start, 7, 3, &finish, 8);
    EXPECT_TRUE(q->isAniExist(3, &start, 7, &finish, 8, true));
    EXPECT_FALSE(q->isAniExist(3, &start, 7, &finish, 8, false));
    EXPECT_FALSE(q->isAniExist(4, &start, 7, &finish, 8, true));
    EXPECT_FALSE(q->isAniExist(3, &start, 7, nullptr, 8, true));
    q->runNextMainCityAni();  // end callback, entry done
    EXPECT_TRUE(q->isAniExist(3, &start, 7, &finish, 8, true));
    q->runNextMainCityAni();  // removed
    EXPECT_FALSE(q->isAniExist(3, &start, 7, &finish, 8, true));
}

}  // namespace
