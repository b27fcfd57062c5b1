#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "comm/TMessage.h"

namespace {

using Log = std::vector<std::string>;

// Writes its name into a shared log when called, then runs an optional action.
class Listener {
public:
    Listener(std::string name, Log* log) : name_(std::move(name)), log_(log) {}

    void onEvent(TEvent* event) {
        log_->push_back(name_);
        last = event;
        if (action) action(event);
    }
    void onOther(TEvent*) { log_->push_back(name_ + ".other"); }

    TEventHandle<Listener> handle() { return TEventHandle<Listener>(this, &Listener::onEvent); }
    TEventHandle<Listener> otherHandle() { return TEventHandle<Listener>(this, &Listener::onOther); }

    std::function<void(TEvent*)> action;
    TEvent* last = nullptr;

private:
    std::string name_;
    Log* log_;
};

// A listener of another class, so that one key can hold handles of two classes.
class Other {
public:
    Other(std::string name, Log* log) : name_(std::move(name)), log_(log) {}

    void onEvent(TEvent* event) {
        log_->push_back(name_);
        if (action) action(event);
    }

    TEventHandle<Other> handle() { return TEventHandle<Other>(this, &Other::onEvent); }

    std::function<void(TEvent*)> action;

private:
    std::string name_;
    Log* log_;
};

void purge() {
    TEventManager::getInstance()->update(0);
}

int usedExcusers() {
    return getExcuserPool()->getUsedCount();
}

int usedHandles() {
    return getHandlePool()->getUsedCount();
}

class Dispatch : public ::testing::Test {
protected:
    // What earlier tests gave up waits for a purge that may not have come (their director
    // went first): it goes now, so the counts below are this test's own.
    void SetUp() override {
        purge();
        d = TEventManager::createEventDsipathcer();
    }
    void TearDown() override {
        TEventManager::releaseEventDsipathcer(d);
        purge();
    }

    void add(int key, Listener& l) {
        auto h = l.handle();
        d->addEventListener(key, h);
    }
    void remove(int key, Listener& l) {
        auto h = l.handle();
        d->removeEventListener(key, h);
    }
    void add(int key, Other& o) {
        auto h = o.handle();
        d->addEventListener(key, h);
    }
    void remove(int key, Other& o) {
        auto h = o.handle();
        d->removeEventListener(key, h);
    }

    TEventDispathcher* d = nullptr;
    Log log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
    Other x{"x", &log}, y{"y", &log}, z{"z", &log};
};

TEST_F(Dispatch, CallsListenersInRegistrationOrderWithTheEvent) {
    add(5, b);
    add(5, c);
    add(5, a);
    int payload = 17;
    d->dispatchEventWith(5, &payload, false);
    EXPECT_EQ(log, (Log{"b", "c", "a"}));
    ASSERT_NE(a.last, nullptr);
    int key = 0;
    // The event lives only during the dispatch; read what it carried through the listener.
    a.action = [&](TEvent* e) {
        e->getType(key);
        EXPECT_EQ(e->target, d);
        EXPECT_EQ(e->data, &payload);
        EXPECT_EQ(e->getKind(), TEvent::KeyKind::Int);
    };
    d->dispatchEventWith(5, &payload, false);
    EXPECT_EQ(key, 5);
}

TEST_F(Dispatch, RegistersOneObjectAndMemberFunctionOncePerKey) {
    add(1, a);
    add(1, a);
    auto other = a.otherHandle();
    d->addEventListener(1, other);  // same object, another member function
    add(2, a);                      // same listener, another key
    d->dispatchEventWith(1, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "a.other"}));
    log.clear();
    d->dispatchEventWith(2, nullptr, false);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(Dispatch, ListenerRemovingItselfIsNotCalledAgainAndTheRestStillRun) {
    add(3, a);
    add(3, b);
    add(3, c);
    b.action = [&](TEvent*) { remove(3, b); };
    d->dispatchEventWith(3, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    log.clear();
    d->dispatchEventWith(3, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "c"}));
    purge();
    log.clear();
    d->dispatchEventWith(3, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "c"}));
}

TEST_F(Dispatch, ListenerRemovedByAnEarlierOneIsSkippedInThatDispatch) {
    add(3, a);
    add(3, b);
    add(3, c);
    a.action = [&](TEvent*) { remove(3, c); };
    d->dispatchEventWith(3, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(Dispatch, RemovedAndAddedAgainInOneFrameKeepsItsPlace) {
    add(4, a);
    add(4, b);
    add(4, c);
    remove(4, a);
    add(4, a);
    d->dispatchEventWith(4, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    purge();
    log.clear();
    d->dispatchEventWith(4, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(Dispatch, StopAtFirstCallsOnlyTheFirstLiveListener) {
    add(6, a);
    add(6, b);
    add(6, c);
    remove(6, a);
    d->dispatchEventWith(6, nullptr, true);
    EXPECT_EQ(log, (Log{"b"}));
}

// A listener appended during a call is reached in the same dispatch, unless the one being
// called was then the last of the list.
struct AppendCase {
    const char* name;
    bool appendWhileLastRuns;
    Log expected;
};

class DispatchAppend : public Dispatch, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(DispatchAppend, ReachesAListenerAppendedDuringTheDispatch) {
    const AppendCase& tc = GetParam();
    add(8, a);
    add(8, b);
    Listener& adder = tc.appendWhileLastRuns ? b : a;
    bool added = false;
    adder.action = [&](TEvent*) {
        if (added) return;
        added = true;
        add(8, c);
    };
    d->dispatchEventWith(8, nullptr, false);
    EXPECT_EQ(log, tc.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatchAppend,
                         ::testing::Values(AppendCase{"fromTheFirst", false, {"a", "b", "c"}},
                                           AppendCase{"fromTheLast", true, {"a", "b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Listeners of two classes registered in turns under one key.
struct MixedCase {
    const char* name;
    bool removeXAndB;
    bool removeA;
    bool stopAtFirst;
    Log expected;
};

class DispatchMixed : public Dispatch, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(DispatchMixed, CallsListenersOfTwoClassesInRegistrationOrder) {
    const MixedCase& tc = GetParam();
    add(9, a);
    add(9, x);
    add(9, y);
    add(9, b);
    add(9, z);
    if (tc.removeXAndB) {
        remove(9, x);
        remove(9, b);
    }
    if (tc.removeA) remove(9, a);
    d->dispatchEventWith(9, nullptr, tc.stopAtFirst);
    EXPECT_EQ(log, tc.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatchMixed,
                         ::testing::Values(MixedCase{"all", false, false, false, {"a", "x", "y", "b", "z"}},
                                           MixedCase{"someRemoved", true, false, false, {"a", "y", "z"}},
                                           MixedCase{"stopAtFirstAfterARemovedOne", false, true, true, {"x"}},
                                           MixedCase{"stopAtFirstOfTheFirstClass", true, false, true, {"a"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatch, ListenerOfOneClassChangesTheListOfTheOtherDuringADispatch) {
    add(10, a);
    add(10, x);
    add(10, b);
    add(10, c);
    // x appends one and removes one of the other class, both behind itself.
    x.action = [&](TEvent*) {
        add(10, y);
        remove(10, b);
    };
    d->dispatchEventWith(10, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "x", "c", "y"}));
}

// The inner dispatch appends while its last listener runs (the array moves under the outer one);
// the outer dispatch goes on from its own place and then reaches the appended listener.
TEST_F(Dispatch, ListenerDispatchingTheSameKeyAgainLeavesTheOuterDispatchInPlace) {
    add(12, a);
    add(12, b);
    bool nested = false;
    a.action = [&](TEvent*) {
        if (nested) return;
        nested = true;
        d->dispatchEventWith(12, nullptr, false);
    };
    bool added = false;
    b.action = [&](TEvent*) {
        if (added) return;
        added = true;
        add(12, c);
    };
    d->dispatchEventWith(12, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "a", "b", "b", "c"}));
}

// A listener that runs the purge compacts the list under the dispatch; the listeners behind it
// are each called once.
TEST_F(Dispatch, PurgeRunByAListenerDuringADispatchCallsEachLaterListenerOnce) {
    add(11, a);
    add(11, b);
    add(11, c);
    remove(11, b);
    a.action = [&](TEvent*) { purge(); };
    d->dispatchEventWith(11, nullptr, false);
    EXPECT_EQ(log, (Log{"a", "c"}));
}

// With a marked listener ahead of the one that runs the purge, compacting the list would move
// the listeners behind it under the dispatch: the purge waits for the next frame.
TEST_F(Dispatch, PurgeRunByAListenerAfterAMarkedOneWaitsAndTheRestRunOnce) {
    Listener e{"e", &log};
    add(11, a);
    add(11, b);
    add(11, c);
    add(11, e);
    remove(11, a);
    const int excusers = usedExcusers();
    b.action = [&](TEvent*) { purge(); };
    d->dispatchEventWith(11, nullptr, false);
    EXPECT_EQ(log, (Log{"b", "c", "e"}));
    EXPECT_EQ(usedExcusers(), excusers);
    b.action = nullptr;
    purge();
    EXPECT_EQ(usedExcusers(), excusers - 1);
    log.clear();
    d->dispatchEventWith(11, nullptr, false);
    EXPECT_EQ(log, (Log{"b", "c", "e"}));
}

// A first base with a virtual table puts the second one at an offset inside the object.
class Tagged {
public:
    virtual ~Tagged() = default;
    long tag = 0;
};

class Reader {
public:
    // Only records who it was called on: with a wrong object, touching a member would be
    // undefined.
    void onEvent(TEvent*) { calledOn = this; }
    static const void* calledOn;
    long reads = 0;  // not empty, so it does not share the first base's place
};
const void* Reader::calledOn = nullptr;

class TaggedReader : public Tagged, public Reader {};

TEST_F(Dispatch, MemberOfASecondBaseIsCalledOnThatBase) {
    TaggedReader listener;
    ASSERT_NE(static_cast<void*>(&listener), static_cast<void*>(static_cast<Reader*>(&listener)));
    TEventHandle<TaggedReader> h(&listener, &TaggedReader::onEvent);
    d->addEventListener(13, h);
    Reader::calledOn = nullptr;
    d->dispatchEventWith(13, nullptr, false);
    EXPECT_EQ(Reader::calledOn, static_cast<Reader*>(&listener));
    d->removeEventListener(13, h);
}

// Registered by the base's constructor, when the object is not yet of its own class.
class Screen {
public:
    Screen(TEventDispathcher* d, Log* log) : log_(log) {
        TEventHandle<Screen> h(this, &Screen::onEvent);
        d->addEventListener(14, h);
    }
    virtual ~Screen() = default;
    virtual void onEvent(TEvent*) { log_->push_back("screen"); }

protected:
    Log* log_;
};

class Popup : public Screen {
public:
    using Screen::Screen;
    void onEvent(TEvent*) override { log_->push_back("popup"); }
};

TEST_F(Dispatch, VirtualMemberFunctionIsTheOverrideOfTheObjectWhenCalled) {
    {
        Popup popup(d, &log);
        d->dispatchEventWith(14, nullptr, false);
        d->dispatchEventWith(14, nullptr, true);
        TEventHandle<Screen> h(&popup, &Screen::onEvent);
        d->removeEventListener(14, h);
    }
    EXPECT_EQ(log, (Log{"popup", "popup"}));
}

TEST_F(Dispatch, IntegerAndStringKeysNeverMeet) {
    add(7, a);
    auto hb = b.handle();
    d->addEventListener("7", hb);
    d->dispatchEventWith(7, nullptr, false);
    EXPECT_EQ(log, (Log{"a"}));
    log.clear();
    std::string text;
    b.action = [&](TEvent* e) {
        text = e->getStringType();
        EXPECT_EQ(e->getKind(), TEvent::KeyKind::String);
    };
    d->dispatchEventWith("7", nullptr, false);
    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(text, "7");
    log.clear();
    // Removing under the string leaves the integer key alone.
    d->removeEventListener(std::string("7"), hb);
    auto ha = a.handle();
    d->removeEventListener("7", ha);
    d->dispatchEventWith("7", nullptr, false);
    d->dispatchEventWith(7, nullptr, false);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(Dispatch, RemoveEventListenersMarksEveryListenerOfAStringKey) {
    auto ha = a.handle();
    auto hb = b.handle();
    d->addEventListener("close", ha);
    d->addEventListener("close", hb);
    add(1, c);
    d->removeEventListeners("close");
    d->removeEventListeners("unknown");
    d->dispatchEventWith("close", nullptr, false);
    d->dispatchEventWith(1, nullptr, false);
    EXPECT_EQ(log, (Log{"c"}));
}

TEST_F(Dispatch, IgnoresUnknownKeysAndListeners) {
    add(1, a);
    remove(2, a);
    remove(1, b);
    d->dispatchEventWith(99, nullptr, false);
    d->dispatchEventWith("nothing", nullptr, false);
    d->dispatchEventWith(1, nullptr, false);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(Dispatch, PurgeFreesRemovedListenersAndEmptyKeys) {
    const int excusers = usedExcusers();
    const int handles = usedHandles();
    add(1, a);
    add(1, b);
    add(2, c);
    EXPECT_EQ(usedExcusers(), excusers + 3);
    EXPECT_EQ(usedHandles(), handles + 2);
    remove(1, a);
    remove(2, c);
    EXPECT_EQ(usedExcusers(), excusers + 3) << "removal only marks";
    purge();
    EXPECT_EQ(usedExcusers(), excusers + 1);
    EXPECT_EQ(usedHandles(), handles + 1) << "key 2 has no listener left";
    d->dispatchEventWith(1, nullptr, false);
    d->dispatchEventWith(2, nullptr, false);
    EXPECT_EQ(log, (Log{"b"}));
    // A key that was dropped can be used again.
    add(2, c);
    d->dispatchEventWith(2, nullptr, false);
    EXPECT_EQ(log, (Log{"b", "c"}));
}

// The purge keeps a dropped key's entry for the next new key; that key must answer alone.
TEST_F(Dispatch, KeyAddedAfterAPurgeDroppedAnotherAnswersOnlyItsOwn) {
    add(1, a);
    auto h = b.handle();
    d->addEventListener("long key name past a short string's own room", h);
    remove(1, a);
    d->removeEventListener("long key name past a short string's own room", h);
    purge();
    add(7, c);
    d->addEventListener("k", h);
    for (int key : {1, 7}) d->dispatchEventWith(key, nullptr, false);
    for (const char* key : {"long key name past a short string's own room", "k"}) d->dispatchEventWith(key, nullptr, false);
    EXPECT_EQ(log, (Log{"c", "b"}));
    EXPECT_EQ(d->liveListenerCount(1), 0u);
    EXPECT_EQ(d->liveListenerCount(7), 1u);
}

TEST_F(Dispatch, ClearEventsWithoutReleaseOnlyMarks) {
    const int excusers = usedExcusers();
    add(1, a);
    auto hb = b.handle();
    d->addEventListener("s", hb);
    d->clearEvents(false);
    d->dispatchEventWith(1, nullptr, false);
    d->dispatchEventWith("s", nullptr, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(usedExcusers(), excusers + 2);
    purge();
    EXPECT_EQ(usedExcusers(), excusers);
}

TEST_F(Dispatch, ClearEventsWithReleaseDuringADispatchStopsIt) {
    const int excusers = usedExcusers();
    const int handles = usedHandles();
    add(1, a);
    add(1, b);
    add(2, c);
    a.action = [&](TEvent*) { d->clearEvents(true); };
    d->dispatchEventWith(1, nullptr, false);
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(usedExcusers(), excusers);
    EXPECT_EQ(usedHandles(), handles);
}

TEST_F(Dispatch, ListenerReleasingTheDispatcherStopsTheDispatchAfterItself) {
    const int excusers = usedExcusers();
    const std::size_t dispatchers = TEventManager::getInstance()->dispatcherCount();
    TEventDispathcher* own = TEventManager::createEventDsipathcer();
    auto ha = a.handle();
    auto hb = b.handle();
    own->addEventListener(1, ha);
    own->addEventListener(1, hb);
    a.action = [&](TEvent*) {
        TEventManager::releaseEventDsipathcer(own);
        TEventManager::releaseEventDsipathcer(own);  // a second release changes nothing
    };
    own->dispatchEventWith(1, nullptr, false);
    EXPECT_EQ(log, (Log{"a"}));
    own->dispatchEventWith(1, nullptr, false);
    EXPECT_EQ(log, (Log{"a"})) << "a released dispatcher delivers nothing";
    EXPECT_EQ(TEventManager::getInstance()->dispatcherCount(), dispatchers + 1);
    purge();
    EXPECT_EQ(TEventManager::getInstance()->dispatcherCount(), dispatchers);
    EXPECT_EQ(usedExcusers(), excusers);
}

TEST(TMessage, GlobalBusDeliversByIdAndStopsAfterRemoval) {
    Log log;
    Listener l("l", &log);
    TMessage* bus = TMessage::getInstance();
    EXPECT_EQ(bus, TMessage::getInstance());
    auto h = l.handle();
    bus->listenMsg(930, h);
    bus->listenMsg("net_connect", h);
    int flag = 1;
    void* received = nullptr;
    l.action = [&](TEvent* e) { received = e->data; };
    bus->sendMsg(930, &flag, false);
    EXPECT_EQ(received, &flag);
    bus->sendMsg("net_connect", nullptr, false);
    bus->removeMsg(930, h);
    bus->removeMsg("net_connect", h);
    bus->sendMsg(930, &flag, false);
    bus->sendMsg("net_connect", nullptr, false);
    EXPECT_EQ(log, (Log{"l", "l"}));
    purge();
}

TEST(TMessage, OwnBusReleasesItsDispatcherWhenDestroyed) {
    purge();  // what earlier tests gave up, as in the dispatch tests' set-up
    const std::size_t dispatchers = TEventManager::getInstance()->dispatcherCount();
    {
        TMessage bus;
        EXPECT_EQ(TEventManager::getInstance()->dispatcherCount(), dispatchers + 1);
        EXPECT_FALSE(bus.getDispatcher()->_dispose);
    }
    purge();
    EXPECT_EQ(TEventManager::getInstance()->dispatcherCount(), dispatchers);
}

}  // namespace
