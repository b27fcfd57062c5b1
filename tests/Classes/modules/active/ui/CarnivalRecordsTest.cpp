// The carnival's winners: the record store filled by the init answer and pushed records, the
// two lists under the lottery screen that follow it, and the rows' texts.
#include "CarnivalDiamondRecordData.pb.h"
#include "CarnivalFixture.h"
#include "CarnivalInitAnswer.pb.h"
#include "CarnivalItemRecordData.pb.h"
#include "comm/ServerTimeManager.h"
#include "modules/active/ZhuanzhuanManage.h"
#include "modules/active/ui/CSDataNode.h"
#include "modules/active/ui/CrossServerNode.h"
#include "modules/active/ui/LSDataNode.h"
#include "modules/active/ui/LocalServerNode.h"

using fightNS::ZhuanzhuanManage;

namespace {

// Derives each field from n: jackpot(3) is server "S3", player "P3", 300 diamonds, time 3. The
// time serves as the record's identity in the order checks.
CarnivalDiamondRecordData jackpot(uint32_t n) {
    CarnivalDiamondRecordData r;
    r.set_srvid(n), r.set_serverid("S" + std::to_string(n)), r.set_playerid(n), r.set_playername("P" + std::to_string(n));
    r.set_diamondnum(100 * n), r.set_time(n);
    return r;
}

CarnivalItemRecordData itemWin(uint32_t n) {
    CarnivalItemRecordData r;
    r.set_playerid(n), r.set_playername("P" + std::to_string(n)), r.set_itemid(70001), r.set_itemnum(n), r.set_time(n);
    return r;
}

}  // namespace

// Starts each test with an empty record store and counts message 380, the store's notice of a
// change, in changed_.
class CarnivalRecords : public CarnivalScreen {
protected:
    void SetUp() override {
        CarnivalScreen::SetUp();
        if (HasFatalFailure()) return;
        useTexts({{388, "%d年%d月%d日"}, {490, "免费%d次"}, {12, "【"}, {13, "】"}, {367, "%d分钟前"}, {368, "很久以前"},
                  {369, "%d天前"}, {370, "%d小时前"}, {389, "%d个月前"}});
        // A new store, so winners from an earlier test cannot show up in the counts.
        fightNS::ActivityHelper::getInstance()->_zhuanzhuanManage = std::make_unique<ZhuanzhuanManage>();
        TMessage::getInstance()->listenMsg(380, changedHandle_);
    }
    void TearDown() override {
        // Unregistered while the handle still exists; it is a member and dies with the fixture.
        TMessage::getInstance()->removeMsg(380, changedHandle_);
        CarnivalScreen::TearDown();
    }
    static const ZhuanzhuanManage& store() { return *fightNS::ActivityHelper::getInstance()->_zhuanzhuanManage; }
    // Sends message 768 directly, the same one the server answers 767 with, so the store is filled
    // without a screen. The jackpot and item lists are numbered from 1, the oldest first.
    static void init(uint32_t jackpots, uint32_t items, uint32_t result = 0) {
        CarnivalInitAnswer a;
        a.set_result(result), a.set_activityid(kActivity), a.set_diamondpool(0), a.set_onedrawfree(0);
        for (uint32_t i = 1; i <= jackpots; ++i) *a.add_diamondrecordlist() = jackpot(i);
        for (uint32_t i = 1; i <= items; ++i) *a.add_itemrecordlist() = itemWin(i);
        ServerTool::getInstance()->sendMsg(768, &a);
    }
    static void pushJackpot(uint32_t n) {
        CarnivalDiamondRecordData r = jackpot(n);
        ServerTool::getInstance()->sendMsg(778, &r);
    }
    static void pushItem(uint32_t n) {
        CarnivalItemRecordData r = itemWin(n);
        ServerTool::getInstance()->sendMsg(779, &r);
    }
    // Lists the times in the store's own order, so one comparison checks which records are held
    // and how they are sorted.
    static std::vector<uint32_t> jackpotTimes() {
        std::vector<uint32_t> t;
        for (const auto& r : store().crossServerRecords()) t.push_back(r.time);
        return t;
    }
    static std::vector<uint32_t> itemTimes() {
        std::vector<uint32_t> t;
        for (const auto& r : store().localServerRecords()) t.push_back(r.time);
        return t;
    }
    // Both ends are included: range(2, 4) is 2, 3, 4.
    static std::vector<uint32_t> range(uint32_t from, uint32_t to) {
        std::vector<uint32_t> v;
        for (uint32_t i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
    struct Count {
        int n = 0;
        void on(TEvent*) { ++n; }
    } changed_;
    // Declared after changed_, so it is destroyed first and never points to a dead counter.
    TEventHandle<Count> changedHandle_{&changed_, &Count::on};
};

// An init answer's lists are kept whole; a pushed record drops the oldest once ten or more are
// held, so a longer list keeps its length and a shorter one grows up to ten.
TEST_F(CarnivalRecords, PushedRecordsKeepAtMostTenBeyondTheInitAnswer) {
    // The lengths lie on either side of ten: 15 jackpots and 9 items.
    init(15, 9);
    EXPECT_EQ(changed_.n, 1);
    EXPECT_EQ(jackpotTimes(), range(1, 15));
    EXPECT_EQ(itemTimes(), range(1, 9));

    // With 15 held, the jackpot push drops time 1 and adds 16, leaving 15. With 9 held, the item
    // push drops nothing and fills the list to ten.
    pushJackpot(16);
    pushItem(10);
    EXPECT_EQ(changed_.n, 3);
    EXPECT_EQ(jackpotTimes(), range(2, 16));
    EXPECT_EQ(itemTimes(), range(1, 10));

    // Now ten are held, so time 1 goes as 11 comes in.
    pushItem(11);
    EXPECT_EQ(itemTimes(), range(2, 11));
    EXPECT_EQ(store().localServerRecords().back().playername, "P11");
    EXPECT_EQ(store().localServerRecords().back().itemnum, 11u);

    // An empty list in a successful answer replaces what was held, so both lists are cleared.
    init(0, 0);
    EXPECT_TRUE(store().crossServerRecords().empty());
    EXPECT_TRUE(store().localServerRecords().empty());
    // Two init answers and three pushes, one notice each.
    EXPECT_EQ(changed_.n, 5);
}

TEST_F(CarnivalRecords, AFailedInitAnswerKeepsTheRecordsAndPostsNothing) {
    init(3, 2);
    // Result 9 marks the answer as failed; had its lists been taken, one record each would be left
    // instead of three and two.
    init(1, 1, 9);
    EXPECT_EQ(jackpotTimes(), range(1, 3));
    EXPECT_EQ(itemTimes(), range(1, 2));
    EXPECT_EQ(changed_.n, 1);
}

// The lists under the lottery screen have a row per record and reload on every change.
TEST_F(CarnivalRecords, TheScreensListsFollowTheStore) {
    storeConfig();
    setWorld(0, 0, {});
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    // Checked before front() is called, which is undefined on an empty child list.
    ASSERT_EQ(layer->node("csNode")->getChildrenCount(), 1u);
    auto* jackpots = dynamic_cast<fightNS::CrossServerNode*>(layer->node("csNode")->getChildren().front());
    auto* items = dynamic_cast<fightNS::LocalServerNode*>(layer->node("lsNode")->getChildren().front());
    ASSERT_NE(jackpots, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_FLOAT_EQ(jackpots->table()->getViewSize().height, 250.0f);
    EXPECT_FLOAT_EQ(items->table()->getViewSize().height, 115.0f);
    // The screen's own 767 brought the server's empty lists.
    EXPECT_EQ(jackpots->numberOfCellsInTableView(jackpots->table()), 0);

    init(4, 2);
    EXPECT_EQ(jackpots->numberOfCellsInTableView(jackpots->table()), 4);
    EXPECT_EQ(items->numberOfCellsInTableView(items->table()), 2);
    // Four rows of 90 make 360, more than the view's 250, so the table need not build a cell for
    // every record.
    EXPECT_FLOAT_EQ(jackpots->table()->getContainer()->getContentSize().height, 4 * 90.0f);
    pushItem(3);
    EXPECT_FLOAT_EQ(items->table()->getContainer()->getContentSize().height, 3 * 55.0f);
    // Every shown row is bound to its record.
    std::set<std::string> names;
    // Walks the cells the table has built; the row view sits in its cell under tag 255, and
    // children without one are skipped.
    for (cocos2d::Node* cell : jackpots->table()->getContainer()->getChildren())
        if (auto* row = dynamic_cast<fightNS::CSDataNode*>(cell->getChildByTag(255)))
            names.insert(dynamic_cast<cocos2d::Label*>(row->node("name2"))->getString());
    // A view of 250 has room for two whole rows of 90. The set drops repeats, so rows all bound to
    // the same record would leave a single name and fail.
    EXPECT_GE(names.size(), 2u);
    for (const std::string& n : names) EXPECT_TRUE(n == "P1" || n == "P2" || n == "P3" || n == "P4") << n;
}

// How long ago a jackpot was won, by its age against the server clock.
TEST_F(CarnivalRecords, TheAgeOfAJackpot) {
    // The age is computed from two given times, so a fixed now keeps the cases independent of the
    // running clock.
    constexpr uint32_t kNow = 1500000000;
    const struct {
        const char* what;
        uint32_t stamp;
        const char* text;
    } cases[] = {
        {"90 seconds", kNow - 90, "1分钟前"},
        {"59 seconds", kNow - 59, "0分钟前"},
        {"stamped later", kNow + 500, "0分钟前"},
        {"two hours", kNow - 7200, "2小时前"},
        {"three days", kNow - 3 * 86400 - 5, "3天前"},
        {"45 days", kNow - 45 * 86400, "1个月前"},
        {"359 days", kNow - 359 * 86400, "11个月前"},
        {"400 days", kNow - 400 * 86400, "很久以前"},
    };
    // Units are cut down, not rounded: 90 seconds give 1 minute and 59 give 0. The month cases fit
    // 30 days each, 45 / 30 = 1 and 359 / 30 = 11, while 400 days have left the month range. A
    // stamp 500 seconds ahead must read as 0 minutes, although an unsigned subtraction would wrap
    // to a huge age.
    for (const auto& c : cases) EXPECT_EQ(fightNS::carnivalRecordAge(kNow, c.stamp), c.text) << c.what;
}

TEST_F(CarnivalRecords, RowsShowTheirRecords) {
    // The row is bound without a table or scene, so the texts depend on bindData alone.
    fightNS::CSDataNode* row = fightNS::CSDataNode::create();
    ASSERT_NE(row, nullptr);
    fightNS::CrossServerData d;
    d.serverid = "双线1区", d.playername = "赢家", d.diamondnum = 246913;
    // The tests' clock may start near zero: a stamp ahead of it reads as just now.
    d.time = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()) + 100;
    row->bindData(d);
    auto text = [](cocos2d::Node* n) { return dynamic_cast<cocos2d::Label*>(n)->getString(); };
    EXPECT_EQ(text(row->node("name2")), "赢家");
    // The server's name is set between the brackets of texts 12 and 13.
    EXPECT_EQ(text(row->node("name1")), "【双线1区】");
    EXPECT_EQ(text(row->node("gold1")), "246913");
    EXPECT_EQ(text(row->node("time1")), "0分钟前");
    const cocos2d::Color3B green = row->node("time1")->getColor();
    // The colour's bytes are widened to int, so a failure prints numbers instead of characters.
    EXPECT_EQ(std::vector<int>({green.r, green.g, green.b}), std::vector<int>({0, 255, 42}));

    fightNS::LSDataNode* item = fightNS::LSDataNode::create();
    ASSERT_NE(item, nullptr);
    fightNS::LocalServerData i;
    i.playername = "幸运儿", i.itemid = 70001, i.itemnum = 12;
    item->bindData(i);
    EXPECT_EQ(text(item->node("name1")), "幸运儿");
    EXPECT_EQ(text(item->node("num1")), "x12");
    cocos2d::Node* name = item->node("gold1");
    // The count starts where the name's width ends, so a longer item name pushes it to the right.
    EXPECT_FLOAT_EQ(item->node("num1")->getPositionX(), name->getPositionX() + name->getContentSize().width);
}

// The state the screen asks for on opening brings the server's winners into the lists.
TEST_F(CarnivalRecords, OpeningBringsTheServersWinners) {
    storeConfig();
    {
        // Written into the world first; the setWorld call below copies that world and leaves these
        // winners in it.
        ActivityWorld w = server_.activities().world();
        w.carnivalJackpots = {{"S1", "first", 10, 5}, {"S2", "second", 20, 6}};
        w.carnivalItemWins = {{"third", 70001, 3, 7}};
        server_.activities().setWorld(w);
    }
    setWorld(0, 0, {});
    ZhuanzhuanLayer1* layer = openCarnival();
    ASSERT_NE(layer, nullptr);
    // The size is asserted before the records are indexed; they must keep the server's order,
    // first before second.
    ASSERT_EQ(store().crossServerRecords().size(), 2u);
    EXPECT_EQ(store().crossServerRecords()[0].playername, "first");
    EXPECT_EQ(store().crossServerRecords()[1].serverid, "S2");
    EXPECT_EQ(store().crossServerRecords()[1].diamondnum, 20u);
    ASSERT_EQ(store().localServerRecords().size(), 1u);
    EXPECT_EQ(store().localServerRecords()[0].itemnum, 3u);
    auto* items = dynamic_cast<fightNS::LocalServerNode*>(layer->node("lsNode")->getChildren().front());
    ASSERT_NE(items, nullptr);
    // The list on the screen has followed the store from the opening answer alone, with no push.
    EXPECT_EQ(items->numberOfCellsInTableView(items->table()), 1);
}
