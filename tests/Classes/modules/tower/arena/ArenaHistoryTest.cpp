// The arena history (town 57) against the local game server: the slots the records take, the
// list's size and offset, each record's marks and time, a shorter answer after a longer one,
// and the taps that close the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/ArenaHistoryMVC.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TzGuard.h"

namespace {

using fightNS::ArenaHistoryMediator;
using Fight = ArenaWorld::Fight;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// 3 February 2026, 20:05 UTC: 21:05 an hour east of it.
constexpr uint32_t kFebruaryThird = 1770149100;

// Record i is i hours older than the first, with state i % 4, place 100 + i, name "foe" + i and
// level 20 + i. Record 1 is thus an hour older, in state 1, at place 101, "foe1", level 21. Since
// the values differ per record, a row in the wrong slot shows up.
std::vector<Fight> fights(int n) {
    std::vector<Fight> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Fight{kFebruaryThird - 3600u * static_cast<uint32_t>(i), static_cast<uint32_t>(i % 4),
                            100u + static_cast<uint32_t>(i), "foe" + std::to_string(i), 20u + static_cast<uint32_t>(i), 1});
    return out;
}

// Opens the history panel against the local server and reads its ten slots back. A test calls
// serve() first and then open(), which returns once the answer has arrived; both may be repeated
// on the same screen to see how a new answer changes the old rows.
class ArenaHistory : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameServerData::getInstance()->inTown = true;
        ServerTool::getInstance()->listenMsg(229, heard_);
    }
    void TearDown() override {
        // heard_ points at this fixture, so it has to be off the server tool before the fixture is
        // destroyed.
        ServerTool::getInstance()->removeMsg(229, heard_);
        town()->releaseAll();
        frame(0);
        OverLocalServer<ScreenTest>::TearDown();
    }
    void serve(std::vector<Fight> records, uint32_t result = 0) {
        // Starts from the current world, so only the history and its result change. Any result but
        // the default 0 is used here to stand for a refusal.
        ArenaWorld w = server_.arena().world();
        w.history = std::move(records);
        w.historyResult = result;
        server_.arena().setWorld(w);
    }
    // As the arena's history button opens it the first time: made on a target, then 339.
    void open() {
        // answers_ runs on through the whole test, so a repeated open() has to wait for one more
        // than it had before sending.
        const int before = answers_;
        CMediator* s = town()->getMediator(57, true);
        ASSERT_NE(s, nullptr);
        // A screen that was opened before keeps its target, so only the first open registers one.
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        TMessage::getInstance()->sendMsg(339);
        ASSERT_TRUE(pump([&] { return answers_ > before; }, 30000)) << "no 229";
        frames(30);  // the open effect to its end
    }
    static ArenaHistoryMediator* screen() { return dynamic_cast<ArenaHistoryMediator*>(town()->getMediator(57, false)); }
    static bool slotShown(int k) { return screen()->slot("node", k)->isVisible(); }
    static bool markShown(const char* kind, int k) { return screen()->slot(kind, k)->isVisible(); }
    static std::vector<int> shownSlots() {
        std::vector<int> out;
        // Slots are numbered from 1 to 10.
        for (int k = 1; k <= 10; ++k)
            if (slotShown(k)) out.push_back(k);
        return out;
    }
    static cocos2d::Vec2 originOf(const char* name) {
        cocos2d::Node* n = screen()->node(name);
        // A node's position is given in its parent's space, so the parent has to convert it; the
        // result can be passed to tap().
        return n->getParent()->convertToWorldSpace(n->getPosition());
    }
    // Counts refused answers too, which lets open() return in the refusal test.
    void heard(TEvent*) { ++answers_; }

    int answers_ = 0;
    TEventHandle<ArenaHistory> heard_{this, &ArenaHistory::heard};
};

TEST_F(ArenaHistory, ThreeRecordsTakeSlotsSevenToNineWithTheirMarks) {
    // In this notation a minus means east of Greenwich: CET-1 is UTC plus one hour, without summer
    // time.
    TzGuard zone("CET-1");
    serve(fights(3));
    open();
    EXPECT_EQ(sent(228), 1u);
    // A short list starts at slot 7, not at slot 1.
    EXPECT_EQ(shownSlots(), (std::vector<int>{7, 8, 9}));
    cocos2d::extension::ScrollView* list = screen()->getScroll();
    EXPECT_EQ(list->getContentSize().width, 600);
    EXPECT_EQ(list->getContentSize().height, 454);
    // The offset is 520 less the content height: 520 - 454 = 66 here, and 520 - 1120 = -600 for
    // ten records.
    EXPECT_EQ(list->getContentOffset(), cocos2d::Vec2(0, 66));
    EXPECT_EQ(textOf(screen()->slot("time", 7)), "02/03  21:05");
    EXPECT_EQ(textOf(screen()->slot("name", 7)), "foe0");
    EXPECT_EQ(textOf(screen()->slot("level", 8)), "21");
    // State 0 won and rose, 1 won, 2 lost and fell.
    const struct {
        int slot;
        // figure tells whether the place is shown. Slot 8 won without rising, so it has no arrow
        // and no place, and its text isn't compared.
        bool vic, fail, up, down, figure;
        const char* place;
    } marks[] = {{7, true, false, true, false, true, "100"}, {8, true, false, false, false, false, ""},
                 {9, false, true, false, true, true, "102"}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.slot);
        EXPECT_EQ(markShown("vic", m.slot), m.vic);
        EXPECT_EQ(markShown("fail", m.slot), m.fail);
        EXPECT_EQ(markShown("up", m.slot), m.up);
        EXPECT_EQ(markShown("down", m.slot), m.down);
        EXPECT_EQ(markShown("figure", m.slot), m.figure);
        if (m.figure) { EXPECT_EQ(textOf(screen()->slot("figure", m.slot)), m.place); }
    }
    // The picture is only saved when the run really renders.
    if (render()) savePicture("arena_history");
}

TEST_F(ArenaHistory, TenRecordsFillEverySlotAndMoreShowTheFirstTen) {
    serve(fights(10));
    open();
    EXPECT_EQ(shownSlots().size(), 10u);
    EXPECT_EQ(screen()->getScroll()->getContentSize().height, 1120);
    EXPECT_EQ(screen()->getScroll()->getContentOffset(), cocos2d::Vec2(0, -600));
    serve(fights(100));
    open();
    EXPECT_EQ(shownSlots().size(), 10u);
    // With a full list the first record moves up to slot 1; records 10 to 99 get no slot.
    EXPECT_EQ(textOf(screen()->slot("name", 1)), "foe0");
    EXPECT_EQ(textOf(screen()->slot("name", 10)), "foe9");
}

TEST_F(ArenaHistory, AShorterAnswerHidesTheRowsOfTheLongerOneBefore) {
    serve(fights(10));
    open();
    serve(fights(1));
    open();
    EXPECT_EQ(shownSlots(), (std::vector<int>{7}));
    // An empty answer hides every row, but the content keeps its smallest height of 454 and
    // doesn't shrink to 0.
    serve({});
    open();
    EXPECT_TRUE(shownSlots().empty());
    EXPECT_EQ(screen()->getScroll()->getContentSize().height, 454);
}

TEST_F(ArenaHistory, ARefusedAnswerKeepsTheRows) {
    serve(fights(2));
    open();
    // Five records come with a result other than 0; had they been taken, more than slots 7 and 8
    // would show.
    serve(fights(5), 3);
    open();
    EXPECT_EQ(shownSlots(), (std::vector<int>{7, 8}));
}

TEST_F(ArenaHistory, AnUnknownStateLeavesTheMarksAsTheyWere) {
    std::vector<Fight> records = fights(1);
    serve(records);
    open();  // state 0: victory, up
    // Outside the states 0 to 3 that fights() gives. The first answer is needed to set marks that
    // can be seen to stay.
    records[0].state = 9;
    serve(records);
    open();
    EXPECT_TRUE(markShown("vic", 7));
    EXPECT_TRUE(markShown("up", 7));
    EXPECT_FALSE(markShown("fail", 7));
}

TEST_F(ArenaHistory, TapsInsideNeverCloseOutsideAndOnTheCloseButtonDo) {
    serve(fights(2));
    open();
    const cocos2d::Vec2 bg = originOf("bg"), close = originOf("close");
    tap(bg.x + 100, bg.y + 100);  // inside the panel
    frames(30);
    EXPECT_TRUE(screen()->isVisiable());
    // With the tap at 376 below, this pins the right edge between 374 and 376 from the panel's
    // origin.
    tap(bg.x + 374, bg.y);  // just inside the panel's edge
    frames(30);
    EXPECT_TRUE(screen()->isVisiable());
    tap(bg.x + 376, bg.y + 10);  // outside
    frames(30);
    EXPECT_FALSE(screen()->isVisiable());
    // Closing only hides the panel: screen() still finds it above, and open() shows the same one
    // again.
    open();
    tap(close.x, close.y);
    frames(30);
    EXPECT_FALSE(screen()->isVisiable());
}

// A plain TEST, since formatting a time needs neither the server nor a screen.
TEST(ArenaHistoryTime, ReadsInTheDevicesZone) {
    TzGuard zone("UTC0");
    EXPECT_EQ(fightNS::arenaHistoryTime(kFebruaryThird), "02/03  20:05");
    // Nine hours east, 20:05 becomes 05:05 of the next day, so the date has to follow the zone as
    // well. The guards are destroyed in reverse order, this one first.
    TzGuard east("XYZ-9");
    EXPECT_EQ(fightNS::arenaHistoryTime(kFebruaryThird), "02/04  05:05");
}

}  // namespace
