// A controller's listeners on its screen's view: bound to one view only, all taken off when the
// holder goes, even after the screen has purged the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/ViewEvents.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::ViewEvents;

struct Heard {
    std::vector<std::string> lines;
    void began(TEvent*) { lines.push_back("began"); }
    void ended(TEvent*) { lines.push_back("ended"); }
    void ok(TEvent*) { lines.push_back("ok"); }
    void back(TEvent*) { lines.push_back("back"); }
};

class ViewEventsTest : public ScreenTest {
protected:
    // A view on the scene whose only other reference is the test's.
    GUILayer* hungView() {
        auto* view = new GUILayer();
        scene_->addChild(view);
        return view;  // the test's reference
    }
    static void fire(GUILayer* view) {
        TEventDispathcher* d = view->getDispatcher();
        d->dispatchEventWith(kGUITouchBegan);
        d->dispatchEventWith("onOkClick");
        d->dispatchEventWith(kGUITouchEnded);
        d->dispatchEventWith("onBackClick");
    }

    Heard heard_;
};

TEST_F(ViewEventsTest, TheListenersHearTheirViewUntilTheHolderGoes) {
    GUILayer* view = hungView();
    {
        ViewEvents<Heard> events;
        events.on(view, kGUITouchBegan, &heard_, &Heard::began);
        events.on(view, "onOkClick", &heard_, &Heard::ok);
        fire(view);
        EXPECT_EQ(heard_.lines, (std::vector<std::string>{"began", "ok"}));
    }
    heard_.lines.clear();
    fire(view);
    EXPECT_TRUE(heard_.lines.empty());
    view->release();
}

TEST_F(ViewEventsTest, OnlyTheFirstViewIsBoundAndANullViewBindsNothing) {
    GUILayer* first = hungView();
    GUILayer* second = hungView();
    ViewEvents<Heard> events;
    events.on(nullptr, kGUITouchBegan, &heard_, &Heard::began);
    events.on(first, "onOkClick", &heard_, &Heard::ok);
    events.on(second, kGUITouchEnded, &heard_, &Heard::ended);
    events.on(second, "onBackClick", &heard_, &Heard::back);
    fire(second);
    EXPECT_TRUE(heard_.lines.empty());
    fire(first);
    EXPECT_EQ(heard_.lines, (std::vector<std::string>{"ok"}));
    first->release();
    second->release();
}

// The screen purges the view and lets it go before its controller's holder goes: the holder's
// own reference keeps the view whole, so the listeners come off a live dispatcher and the view
// is freed with the holder (ASan sees a late touch).
TEST_F(ViewEventsTest, AHolderThatOutlivesThePurgedViewLetsItGoCleanly) {
    GUILayer* view = hungView();
    std::weak_ptr<const void> life = view->lifetime();
    auto events = std::make_unique<ViewEvents<Heard>>();
    events->on(view, kGUITouchBegan, &heard_, &Heard::began);
    view->purge();
    view->release();
    frame(0);
    ASSERT_FALSE(life.expired());
    EXPECT_EQ(view->getParent(), nullptr);
    events.reset();
    frame(0);
    EXPECT_TRUE(life.expired());
}

TEST_F(ViewEventsTest, AModalBindingSwallowsOneTouchAtATimeAndHearsTheTouchAndTheSelectors) {
    GUILayer* view = hungView();
    view->setSwallowsTouches(false);
    ViewEvents<Heard> events;
    events.bindModal(view, &heard_, &Heard::began, &Heard::ended,
                     {{"onOkClick", &Heard::ok}, {"onBackClick", &Heard::back}});
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(view->isSwallowsTouches());
    EXPECT_EQ(view->getTouchMode(), cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    fire(view);
    EXPECT_EQ(heard_.lines, (std::vector<std::string>{"began", "ok", "ended", "back"}));
    view->release();
}

}  // namespace
