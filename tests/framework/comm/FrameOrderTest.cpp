#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

struct Listener {
    void onEvent(TEvent*) {}
};

// An ordinary engine update, scheduled like any game object's.
struct Probe {
    std::vector<std::string>* order = nullptr;
    void update(float) { order->push_back("other update"); }
};

// One engine frame runs the event purge first, then the per-frame callbacks, then every other
// update: a callback already sees the listeners and dispatchers given up before the frame freed.
TEST(FrameOrder, PurgeRunsFirstThenFrameCallbacksThenOtherUpdates) {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::Scheduler* scheduler = director->getScheduler();
    std::vector<std::string> order;
    // What earlier tests gave up may still wait for its purge: it goes first, so the frame
    // below purges only what this test gives up.
    TEventManager::getInstance()->update(0);

    TEventDispathcher* kept = TEventManager::createEventDsipathcer();
    TEventDispathcher* released = TEventManager::createEventDsipathcer();
    Listener listener;
    TEventHandle<Listener> handle(&listener, &Listener::onEvent);
    kept->addEventListener(1, handle);
    released->addEventListener(1, handle);
    kept->removeEventListener(1, handle);
    TEventManager::releaseEventDsipathcer(released);

    const int excusersBefore = getExcuserPool()->getUsedCount();
    const std::size_t dispatchersBefore = TEventManager::getInstance()->dispatcherCount();
    int excusersSeen = -1;
    std::size_t dispatchersSeen = 0;
    EnterFrameCallSystem* call = EnterFrameManager::createCall();
    call->callBack = [&](float) {
        order.push_back("frame callback");
        excusersSeen = getExcuserPool()->getUsedCount();
        dispatchersSeen = TEventManager::getInstance()->dispatcherCount();
    };
    call->start();
    Probe probe;
    probe.order = &order;
    scheduler->scheduleUpdate(&probe, 0, false);

    EXPECT_TRUE(scheduler->isUpdateScheduled(TEventManager::getInstance()));
    EXPECT_TRUE(scheduler->isUpdateScheduled(EnterFrameManager::getInstance()));

    director->mainLoop(1.0f / 60.0f);

    EXPECT_EQ(order, (std::vector<std::string>{"frame callback", "other update"}));
    EXPECT_EQ(excusersSeen, excusersBefore - 2);
    EXPECT_EQ(dispatchersSeen, dispatchersBefore - 1);

    scheduler->unscheduleUpdate(&probe);
    EnterFrameManager::releaseCall(call);
    TEventManager::releaseEventDsipathcer(kept);
    director->mainLoop(1.0f / 60.0f);
}

}  // namespace
