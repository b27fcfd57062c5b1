// The tower's sweep result (town 184): the rows of the floors passed, their items line, and the
// close that asks for the tower again and takes the rapid pass with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "comm/Network.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/TableView.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepNode.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::SHVSweepData;
using fightNS::SHVSweepMediator;
using fightNS::SHVSweepNode;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The rows built, wherever under the list they are kept.
void collectRows(cocos2d::Node* node, std::vector<SHVSweepNode*>& rows) {
    for (cocos2d::Node* child : node->getChildren()) {
        // A found row is not searched any further. Other nodes are, because the list may keep its
        // rows inside cells.
        if (auto* row = dynamic_cast<SHVSweepNode*>(child)) rows.push_back(row);
        else collectRows(child, rows);
    }
}

// Counts rows that exist under the container, whether in sight or not, so it measures how many the
// list has built and not how many can be seen.
std::vector<SHVSweepNode*> builtRows(SHVSweepMediator* screen) {
    std::vector<SHVSweepNode*> rows;
    collectRows(screen->getList()->getContainer(), rows);
    return rows;
}

// The built row of a floor, or null.
SHVSweepNode* rowOfFloor(SHVSweepMediator* screen, int floor) {
    // Matches by the text shown, so a row that was built but not filled with its floor is not
    // found.
    for (SHVSweepNode* row : builtRows(screen))
        if (textOf(row->node("Num1")) == std::to_string(floor)) return row;
    return nullptr;
}

// Where a node sits in the list's own space: the view's bottom left is 0, 0.
cocos2d::Vec2 inList(SHVSweepMediator* screen, cocos2d::Node* node) {
    // Goes through world space into the space of the list itself and not of its container, so the
    // result changes as the list is scrolled.
    return screen->getList()->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

// Counts start at 2 and go up by one with each id, so {91500, 70010} reads "Runex2 Stonex3 ".
// Different counts show which slot a text came from. The message owns the entry that add_data()
// returns.
void addFloor(ThousandTowerRaidSweepAnswer& a, uint32_t floor, uint32_t score, std::initializer_list<uint32_t> ids) {
    ThousandTowerRaidSweepData* d = a.add_data();
    d->set_serial_num(floor);
    d->set_score(score);
    d->set_gold(0);
    d->set_exp(0);
    d->set_dragonsoul(0);
    d->set_lieminggold(0);
    uint32_t count = 2;
    for (uint32_t id : ids) {
        d->add_id(id);
        d->add_num(count++);
    }
}

tagItemAttrSet item(int id, const char* name) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

class SHVSweepTest : public OverLocalServer<ScreenTest> {
protected:
    // Item 60000 gets a row although its id lies outside the accepted ranges. When its name stays
    // away, the range must be the reason and not a missing row.
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        items_ = std::make_unique<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>>(
            fightNS::GameConfigData::getInstance()->m_ItemAttrSet,
            std::vector<tagItemAttrSet>{item(70010, "Stone"), item(91500, "Rune"), item(60000, "Outside")});
    }
    // The screens go before the item rows, since the rows on screen take their names from that
    // table.
    void TearDown() override {
        town()->releaseAll();
        items_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The answer is given straight to the screen, so no server takes part in showing the rows. The
    // frame afterwards lets the list settle before positions are read.
    SHVSweepMediator* open(const ThousandTowerRaidSweepAnswer& answer) {
        auto* screen = dynamic_cast<SHVSweepMediator*>(town()->getMediator(SHVSweepMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(scene_);
        screen->setData(answer);
        frame();
        return screen;
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>> items_;
};

TEST_F(SHVSweepTest, RowsWithAndWithoutItemsFillTheListFromTheTop) {
    ThousandTowerRaidSweepAnswer a;
    a.set_result(0);
    addFloor(a, 11, 110, {70010});
    addFloor(a, 12, 120, {91500, 70010});
    addFloor(a, 13, 130, {});
    SHVSweepMediator* screen = open(a);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(builtRows(screen).size(), 3u);
    // The first row's top is the list's top; each row hangs below the one before.
    const float ys[] = {370, 298, 226};
    SHVSweepNode* rows[3] = {};
    for (int k = 0; k < 3; ++k) {
        rows[k] = rowOfFloor(screen, 11 + k);
        ASSERT_NE(rows[k], nullptr) << k;
        EXPECT_FLOAT_EQ(inList(screen, rows[k]).y, ys[k]) << k;
        EXPECT_FLOAT_EQ(inList(screen, rows[k]).x, 315) << k;
    }
    EXPECT_EQ(textOf(rows[1]->node("Num1")), "12");
    EXPECT_EQ(textOf(rows[1]->node("Num2")), "120");
    // Every item is followed by a space, the last one too.
    EXPECT_EQ(textOf(rows[1]->node("award")), "Runex2 Stonex3 ");
    EXPECT_TRUE(rows[1]->node("node2")->isVisible());
    // Without items the whole line is hidden, not just left blank.
    EXPECT_FALSE(rows[2]->node("node2")->isVisible());
    // The score follows the label after the floor, which follows the floor's own width.
    cocos2d::Node* floor = rows[0]->node("Num1");
    cocos2d::Node* between = rows[0]->node("Label2");
    // The labels are chained by their widths, so a floor with more digits pushes the rest to the
    // right.
    EXPECT_FLOAT_EQ(between->getPositionX(), floor->getPositionX() + floor->getContentSize().width);
    EXPECT_FLOAT_EQ(rows[0]->node("Num2")->getPositionX(), between->getPositionX() + between->getContentSize().width);
    ASSERT_TRUE(render());
    savePicture("tower_sweep_three");
}

// Ten rows of 72 make 720. The offset 370 - 720 = -350 puts the first row's top at the top of the
// view; an offset of 0 would show the end of the list.
TEST_F(SHVSweepTest, ManyRowsGrowTheListAndTheFirstStaysOnTop) {
    ThousandTowerRaidSweepAnswer a;
    a.set_result(0);
    for (uint32_t f = 1; f <= 10; ++f) addFloor(a, f, f, {70010});
    SHVSweepMediator* screen = open(a);
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->getList()->getContentSize().height, 720);
    EXPECT_FLOAT_EQ(screen->getList()->getContentOffset().y, 370 - 720);
    ASSERT_NE(rowOfFloor(screen, 1), nullptr);
    EXPECT_FLOAT_EQ(inList(screen, rowOfFloor(screen, 1)).y, 370);
    screen->getList()->setContentOffset(cocos2d::Vec2(0, 0), false);  // scrolled to the end
    // No frame runs after the scroll, so setting the offset has to build the last row by itself.
    // Its top is one row height, 72, above the bottom.
    ASSERT_NE(rowOfFloor(screen, 10), nullptr);
    EXPECT_FLOAT_EQ(inList(screen, rowOfFloor(screen, 10)).y, 72);
}

TEST_F(SHVSweepTest, ItemsTextNamesOnlyItemsOfTheRangesWithARow) {
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        const char* text;
    } cases[] = {
        {"named", {70010, 0, 0}, "Stonex2 "},
        {"outsideTheRanges", {60000, 0, 0}, "2 "},
        {"noRow", {80000, 0, 0}, "2 "},
        {"emptyMiddleSlot", {70010, 0, 91500}, "Stonex2 Runex4 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SHVSweepData r;
        // Exactly three slots are filled, so each case must list three ids. Slot k holds the count
        // k + 2, and id 0 is skipped without ending the text: the Rune in slot 2 still shows its
        // count of 4.
        for (size_t k = 0; k < 3; ++k) {
            r.ids[k] = c.ids[k];
            r.counts[k] = static_cast<int32_t>(k) + 2;
        }
        EXPECT_EQ(SHVSweepNode::itemsText(r), c.text);
    }
}

TEST_F(SHVSweepTest, AFourthItemIsDroppedAndAnEmptyAnswerShowsAnEmptyList) {
    ThousandTowerRaidSweepAnswer a;
    a.set_result(0);
    // A record keeps three items. The counts 2, 3 and 4 show that the first three stay, and the
    // Rune with count 5 is the one left out.
    addFloor(a, 5, 50, {70010, 70010, 70010, 91500});
    SHVSweepMediator* screen = open(a);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(rowOfFloor(screen, 5), nullptr);
    EXPECT_EQ(textOf(rowOfFloor(screen, 5)->node("award")), "Stonex2 Stonex3 Stonex4 ");
    ThousandTowerRaidSweepAnswer none;
    none.set_result(0);
    // Given to the screen that is already open: new data must replace the old records and remove
    // their rows at once, without waiting for a frame.
    screen->setData(none);
    EXPECT_TRUE(builtRows(screen).empty());
    EXPECT_TRUE(screen->records().empty());
}

// Only the rows in sight and the next are built; scrolled to the end, the last floor is shown
// with its own figures and items, at the bottom.
TEST_F(SHVSweepTest, HundredsOfFloorsAreShownWithoutTrouble) {
    ThousandTowerRaidSweepAnswer a;
    a.set_result(0);
    float height = 0;
    for (uint32_t f = 1; f <= 300; ++f) {
        if (f % 3 == 0) addFloor(a, f, f * 10, {70010});
        else addFloor(a, f, f * 10, {});
        // Adds up the expected height row by row, 72 with items and 36 without: 100 * 72 + 200 *
        // 36 = 14400.
        height += f % 3 == 0 ? 72 : 36;
    }
    SHVSweepMediator* screen = open(a);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->records().size(), 300u);
    EXPECT_FLOAT_EQ(screen->getList()->getContentSize().height, height);
    // Works from the shortest row: 370 / 36 is 10 in whole numbers, and the 2 allow for a row cut
    // off at the edge and the next one. At most 12 of the 300 rows may exist at a time.
    constexpr size_t kAtMost = 370 / 36 + 2;
    EXPECT_LE(builtRows(screen).size(), kAtMost);
    ASSERT_NE(rowOfFloor(screen, 1), nullptr);
    EXPECT_FLOAT_EQ(inList(screen, rowOfFloor(screen, 1)).y, 370);
    // A list that built all its rows at once would already fail here.
    EXPECT_EQ(rowOfFloor(screen, 300), nullptr);
    screen->getList()->setContentOffset(cocos2d::Vec2(0, 0), false);  // scrolled to the end
    frame();
    EXPECT_LE(builtRows(screen).size(), kAtMost);
    SHVSweepNode* last = rowOfFloor(screen, 300);
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(inList(screen, last).y, 72);
    EXPECT_EQ(textOf(last->node("Num2")), "3000");
    EXPECT_EQ(textOf(last->node("award")), "Stonex2 ");
    EXPECT_TRUE(last->node("node2")->isVisible());
    // Floor 300 has items and is 72 high, and 299 is the row above it with 36, so its top is at 72
    // + 36 = 108. Its hidden items line would also give away a row that still showed another
    // floor's state.
    SHVSweepNode* before = rowOfFloor(screen, 299);
    ASSERT_NE(before, nullptr);
    EXPECT_FLOAT_EQ(inList(screen, before).y, 108);
    EXPECT_FALSE(before->node("node2")->isVisible());
    // Rows that are scrolled away must go, or the number built would grow along the way.
    EXPECT_EQ(rowOfFloor(screen, 1), nullptr);
}

TEST_F(SHVSweepTest, CloseAsksForTheTowerOnceAndTakesTheRapidPassWithIt) {
    // The rapid pass is opened first so that there is something for the sweep's close to take
    // along.
    auto* rapid = dynamic_cast<fightNS::SHVRapidPassUIMediator*>(town()->getMediator(183, true));
    ASSERT_NE(rapid, nullptr);
    rapid->registerTarget(scene_);
    ThousandTowerRaidSweepAnswer a;
    a.set_result(0);
    addFloor(a, 1, 10, {});
    SHVSweepMediator* screen = open(a);
    ASSERT_NE(screen, nullptr);
    cocos2d::Node* close = screen->node("close");
    // Taken before the tap, because the close button goes away with its screen.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    tap(at.x, at.y);
    EXPECT_EQ(town()->getMediator(184, false), nullptr);
    EXPECT_EQ(town()->getMediator(183, false), nullptr);
    flushed();
    // The rapid pass sends 629 on its own close as well, so one request for two closed screens
    // shows that it is not asked for twice.
    EXPECT_EQ(sent(629), 1u);
}

}  // namespace
