/*
 * Drives the popup that tells where an item is obtained, town mediator 61, against config rows and
 * player records laid down for each test. The rows decide what the popup may show: an item's way
 * row names raids or a text, each raid row gives chapter, kind, limit and name, and the player's
 * records decide whether a raid counts as open. Most tests hang the popup themselves, load an item
 * and read back labels, positions or posted events; the last one lets the workshop open it and
 * closes it by touch. The popup has to be registered and its layout attached before an item is
 * loaded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../common/LocalPosts.h"
#include "WorkshopFixture.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"

using fightNS::MaterialOriginUIMediator;

namespace {

constexpr int kOre = 83310, kGem = 83311, kScrap = 83312, kNothing = 83313, kCrowded = 83314;

// Ore drops in six raids: 1201 elite (limit 3), 1202 normal, 1203 of chapter 0, 1204 of
// chapter 11, 1205 of a kind without caption, 9999 without a stage row. Gem comes from a shop
// (text 700), scrap has a way row naming no text, nothing has no way row; crowded claims 20.
class MaterialOrigin : public Workshop {
protected:
    // A fatal failure in the base SetUp returns from that function alone, so it is asked for here
    // before the tables are touched.
    void SetUp() override {
        Workshop::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // The count is the full size of the list, while the loop copies sixteen places at most.
        auto way = [](int item, std::vector<int> raids, int text = 0) {
            tagGetEquipWay w = tableRow<tagGetEquipWay>(item);
            w.textId = text;
            w.stageCount = static_cast<int>(raids.size());
            for (size_t i = 0; i < raids.size() && i < 16; ++i) w.stages[i] = raids[i];
            return w;
        };
        tagGetEquipWay crowded = way(kCrowded, {1201, 1202, 1201, 1202, 1201, 1202, 1201, 1202, 1201, 1202, 1201, 1202,
                                                1201, 1202, 1201, 1202});
        // The count is raised past the sixteen filled places; the popup is expected to list 16
        // rows, not 20.
        crowded.stageCount = 20;
        setRows(t.m_GetEquipWay, {way(kOre, {1201, 1202, 1203, 1204, 1205, 9999}), way(kGem, {}, 700),
                                  way(kScrap, {}), crowded});
        // A limit left at 0 stands for a raid without an entry count: its row shows no "n/limit"
        // label.
        auto raid = [](int id, int type, int chapter, const char* name, int limit = 0) {
            tagMapSet m = tableRow<tagMapSet>(id);
            m.type = type;
            m.chapter = chapter;
            m.dailyLimit = limit;
            std::strncpy(m.name, name, sizeof(m.name) - 1);
            return m;
        };
        setRows(t.m_MapSet, {raid(1201, 2, 3, "Cave", 3), raid(1202, 1, 10, "Road"), raid(1203, 1, 0, "Yard"),
                             raid(1204, 1, 11, "Moor"), raid(1205, 3, 2, "Pit")});
        // No item row is set for kNothing or kCrowded, so loading them also covers items without a
        // name or quality.
        tagItemAttrSet ore = itemRow(kOre, "Ore", 0);
        ore.quality = 3;
        setRows(t.m_ItemAttrSet, {ore, itemRow(kGem, "Gem", 0), itemRow(kScrap, "Scrap", 0)});
        std::vector<tagChinese> texts;
        // Text ids of the captions of chapters 1 to 10. They are not one run: chapter 8 is text
        // 100, chapter 9 is 525 and chapter 10 is 526, so an id cannot be had by adding the
        // chapter to 92 throughout.
        const int chapters[10] = {93, 94, 95, 96, 97, 98, 99, 100, 525, 526};
        for (int k = 0; k < 10; ++k) texts.push_back(textRow(chapters[k], ("Ch" + std::to_string(k + 1)).c_str()));
        for (auto [id, text] : std::vector<std::pair<int, const char*>>{
                 {177, "elite"}, {178, "normal"}, {199, "unseen"}, {468, "not open"}, {700, "sold in the shop"}})
            texts.push_back(textRow(id, text));
        setRows(t.m_Chinese, texts);
        // Only 1201 and 1202 have a record; the other raids of the ore must come out as "(unseen)"
        // and refuse the touch.
        me()->m_raidRecords = {{1201, 2}, {1202, 1}};
        me()->m_raidEntriesLeft = {{1201, 3}};
    }
    // The player object is shared through a singleton, so records left in it would reach the tests
    // that follow.
    void TearDown() override {
        me()->m_raidRecords.clear();
        me()->m_raidEntriesLeft.clear();
        Workshop::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // The popup as an opener hangs it: created, registered, its layout under our node.
    MaterialOriginUIMediator* hung() {
        // With true the mediator is created when it is missing; the tests pass false where they
        // only ask whether it is still there.
        auto* o = dynamic_cast<MaterialOriginUIMediator*>(townScreens()->getMediator(61, true));
        // EXPECT with an explicit return, because gtest's ASSERT macros return void and cannot be
        // used in a function that returns a pointer. Callers have to check for null themselves.
        EXPECT_NE(o, nullptr);
        if (o == nullptr) return nullptr;
        o->registerTarget(parent_);
        EXPECT_NE(o->getView(), nullptr);
        // A cocos2d node may have one parent only, so a view that registration has already
        // attached is left where it is.
        if (o->getView() != nullptr && o->getView()->getParent() == nullptr) parent_->addChild(o->getView());
        return o;
    }
    // The labels of row `index` in drawing order, with their colours.
    static std::vector<std::pair<std::string, cocos2d::Color3B>> row(MaterialOriginUIMediator* o, int index) {
        // The popup is asked for the cell directly instead of the table's existing cells. That
        // reaches rows outside the view and shows changed player data without a reload. A missing
        // cell and a cell without labels both give an empty list.
        std::vector<std::pair<std::string, cocos2d::Color3B>> out;
        cocos2d::extension::TableViewCell* cell = o->tableCellAtIndex(o->table(), index);
        if (cell == nullptr) return out;
        for (cocos2d::Node* n : cell->getChildren())
            if (auto* l = dynamic_cast<cocos2d::Label*>(n)) out.emplace_back(l->getString(), l->getColor());
        return out;
    }
    static std::string label(MaterialOriginUIMediator* o, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(o->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
};

const cocos2d::Color3B kGreen(0, 255, 42), kRed(255, 0, 0), kWhite(255, 255, 255);

TEST_F(MaterialOrigin, ListsTheRaidsWithChapterKindEntriesAndRecord) {
    MaterialOriginUIMediator* o = hung();
    ASSERT_NE(o, nullptr);
    o->loadItemID(kOre);
    EXPECT_EQ(o->getcurItemId(), kOre);
    // Raid 9999 has no stage row but still takes a place in the list; its row is merely empty.
    ASSERT_EQ(o->numberOfCellsInTableView(o->table()), 6);
    EXPECT_FALSE(o->textLabel()->isVisible());
    EXPECT_EQ(label(o, "label1"), "Ore");
    EXPECT_EQ(o->node("label1")->getColor(), cocos2d::Color3B(255, 144, 0)) << "quality 3";
    EXPECT_EQ(o->tableCellSizeForIndex(o->table(), 3), cocos2d::Size(565, 85));
    EXPECT_EQ(o->table()->getViewSize(), cocos2d::Size(350, 210));
    using Row = std::vector<std::pair<std::string, cocos2d::Color3B>>;
    // Each row drops or adds labels by its data. Type 2 reads "(elite)", type 1 "(normal)", type 3
    // has no kind label; chapters 0 and 11 lie outside 1 to 10 and fall back to "Ch1"; the red
    // "(unseen)" comes last where no record exists.
    const struct {
        int index;
        Row labels;
    } cases[] = {
        {0, {{"Ch3", kGreen}, {"(elite)", kWhite}, {"3/3", kRed}, {"Cave", kWhite}}},
        {1, {{"Ch10", kGreen}, {"(normal)", kWhite}, {"Road", kWhite}}},
        {2, {{"Ch1", kGreen}, {"(normal)", kWhite}, {"Yard", kWhite}, {"(unseen)", kRed}}},
        {3, {{"Ch1", kGreen}, {"(normal)", kWhite}, {"Moor", kWhite}, {"(unseen)", kRed}}},
        {4, {{"Ch2", kGreen}, {"Pit", kWhite}, {"(unseen)", kRed}}},
        {5, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(row(o, c.index), c.labels) << "row " << c.index;
    // One entry used: the count leaves the red.
    me()->m_raidEntriesLeft[1201] = 2;
    // Label 2 is the entry count: 3 against the limit of 3 was red, 2 against 3 is white.
    EXPECT_EQ(row(o, 0)[2], std::make_pair(std::string("2/3"), kWhite));
}

TEST_F(MaterialOrigin, TheKindAndNameSitInOneLineAfterTheChapter) {
    MaterialOriginUIMediator* o = hung();
    ASSERT_NE(o, nullptr);
    o->loadItemID(kOre);
    cocos2d::extension::TableViewCell* cell = o->tableCellAtIndex(o->table(), 0);
    ASSERT_NE(cell, nullptr);
    std::vector<cocos2d::Label*> labels;
    for (cocos2d::Node* n : cell->getChildren())
        if (auto* l = dynamic_cast<cocos2d::Label*>(n)) labels.push_back(l);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0]->getPosition(), cocos2d::Vec2(45, 48));
    // Each x follows from the measured width of the label before it, so the check holds for
    // whatever font is loaded. The entry count, label 2, stands a further 30 points off, and the
    // raid's name, label 3, goes on the lower line at y 11.
    EXPECT_FLOAT_EQ(labels[1]->getPositionX(), 45 + labels[0]->getContentSize().width);
    EXPECT_FLOAT_EQ(labels[2]->getPositionX(), labels[1]->getPositionX() + labels[1]->getContentSize().width + 30);
    EXPECT_EQ(labels[3]->getPosition(), cocos2d::Vec2(45, 11));
}

TEST_F(MaterialOrigin, WithoutRaidsTheWayTextOrTheLayoutsTextShows) {
    MaterialOriginUIMediator* o = hung();
    ASSERT_NE(o, nullptr);
    // Taken before the first load, since an item with its own way text overwrites the label. For
    // the same reason the two cases that expect this text come before the gem.
    const std::string layoutText = o->textLabel()->getString();
    const struct {
        int item;
        std::string text;
        int rows;
    } cases[] = {{kScrap, layoutText, 0}, {kNothing, layoutText, 0}, {kGem, "sold in the shop", 0}, {kCrowded, "", 16}};
    for (const auto& c : cases) {
        o->loadItemID(c.item);
        EXPECT_EQ(o->numberOfCellsInTableView(o->table()), c.rows) << c.item;
        EXPECT_EQ(o->textLabel()->isVisible(), c.rows == 0) << c.item;
        if (c.rows == 0) {
            EXPECT_EQ(o->textLabel()->getString(), c.text) << c.item;
        }
    }
    // Places alternate between 1201 and 1202, so index 15 is 1202: chapter, kind and name, with no
    // count and no "(unseen)".
    EXPECT_EQ(row(o, 15).size(), 3u) << "the last of the sixteen places is drawn";
    // A second item while open reuses the popup and reloads its list.
    o->loadItemID(kOre);
    EXPECT_EQ(townScreens()->getMediator(61, false), o);
    EXPECT_EQ(o->table()->cellAtIndex(0) != nullptr, true);
    EXPECT_FALSE(o->textLabel()->isVisible());
}

TEST_F(MaterialOrigin, ARecordedRaidOpensItsDetailAndAnUnseenOneSaysNotOpen) {
    MaterialOriginUIMediator* o = hung();
    ASSERT_NE(o, nullptr);
    o->loadItemID(kOre);
    // The detail mediator is registered before the touch, so its controller can be read for the
    // stage afterwards.
    townScreens()->getMediator(13, true)->registerTarget(scene_);
    LocalPosts posts({310});
    cocos2d::extension::TableViewCell* first = o->table()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    o->tableCellTouched(o->table(), first);
    ASSERT_EQ(posts.of(310).size(), 1u);
    EXPECT_EQ(posts.of(310)[0].value, 1201);
    auto* detail = dynamic_cast<fightNS::RaidDetailMediator*>(townScreens()->getMediator(13, false));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getRaidDetailController(), nullptr);
    EXPECT_EQ(detail->getRaidDetailController()->getStage(), 1201);
    // Row 2 is raid 1203, which has no record. It starts 2 x 85 = 170 points into the 210-point
    // view, so the table holds a cell for it; rows further down may have none.
    o->tableCellTouched(o->table(), o->table()->cellAtIndex(2));
    EXPECT_EQ(posts.of(310).size(), 1u) << "nothing more posted";
    EXPECT_EQ(noticeText(), "not open");
}

TEST_F(MaterialOrigin, ItSitsBesideThePointAndLeftOfItPastTheMiddle) {
    MaterialOriginUIMediator* o = hung();
    ASSERT_NE(o, nullptr);
    const float w = cocos2d::Director::getInstance()->getVisibleSize().width;
    const float bgWidth = o->node("bg")->getContentSize().width, bgHeight = o->node("bg")->getContentSize().height;
    ASSERT_GT(bgWidth, 0);
    // The middle itself still counts as the left half; one point further the popup moves left by
    // its width plus 85. The height is the point's y cut to a whole number plus the background's
    // height, at most 640: 641 is lowered to 640, and 100.7 counts as 100.
    const struct {
        cocos2d::Vec2 point, placed;
    } cases[] = {
        {{w / 2, 100}, {w / 2, 100 + bgHeight}},
        {{w / 2 + 1, 100}, {w / 2 + 1 - bgWidth - 85, 100 + bgHeight}},
        {{40, 640 - bgHeight}, {40, 640}},
        {{40, 641 - bgHeight}, {40, 640}},
        {{40, 100.7f}, {40, 100 + bgHeight}},
    };
    for (const auto& c : cases) {
        o->setUiNodePA(c.point);
        EXPECT_EQ(o->getView()->getPosition(), c.placed) << c.point.x << "," << c.point.y;
    }
    o->setUiNodePA(cocos2d::Vec2(100, 50));
    // The background hangs below the layout's origin: its area runs from the point up.
    EXPECT_TRUE(o->isInRect(cocos2d::Vec2(110, 60)));
    // One point inside the far corner; the exact edge is left unchecked.
    EXPECT_TRUE(o->isInRect(cocos2d::Vec2(100 + bgWidth - 1, 50 + bgHeight - 1)));
    EXPECT_FALSE(o->isInRect(cocos2d::Vec2(110, 40)));
    EXPECT_FALSE(o->isInRect(cocos2d::Vec2(100 + bgWidth + 1, 60)));
}

TEST_F(MaterialOrigin, ItsReturnButtonReleasesIt) {
    MaterialOriginUIMediator* o = hung();
    ASSERT_NE(o, nullptr);
    o->setReturnBtnVisible(false);
    EXPECT_FALSE(o->node("returnBtn")->isVisible());
    EXPECT_FALSE(o->node("returnSp")->isVisible());
    o->setReturnBtnVisible(true);
    EXPECT_TRUE(o->node("returnBtn")->isVisible());
    o->getView()->getDispatcher()->dispatchEventWith("onReturnClick");
    // The lookup tells that the popup is gone; the pointer o must not be used after the click.
    EXPECT_EQ(townScreens()->getMediator(61, false), nullptr);
    frames(2);
}

TEST_F(MaterialOrigin, TheWorkshopHangsItInItsTipLayerAndATouchOutsideClosesIt) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    // This one call does what hung() and loadItemID do in the other tests, and hides the return
    // button as well.
    w->creatMaterialTip(kOre, cocos2d::Vec2(100, 150));
    auto* o = dynamic_cast<MaterialOriginUIMediator*>(townScreens()->getMediator(61, false));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getView()->getParent(), w->node("tipNode"));
    EXPECT_FALSE(o->node("returnBtn")->isVisible());
    EXPECT_EQ(o->numberOfCellsInTableView(o->table()), 6);
    EXPECT_TRUE(w->isMaterialTipOpen());
    // A second material reuses the open popup.
    w->creatMaterialTip(kGem, cocos2d::Vec2(100, 150));
    EXPECT_EQ(townScreens()->getMediator(61, false), o);
    EXPECT_EQ(o->getcurItemId(), kGem);
    EXPECT_EQ(o->getView()->getParent(), w->node("tipNode"));
    frame();
    // 50 points right of and above the point the tip was given, so within a background that runs
    // up and right from there; the tap at (900, 40) lies below it.
    tap(150, 200);  // inside
    EXPECT_NE(townScreens()->getMediator(61, false), nullptr);
    tap(900, 40);  // outside
    EXPECT_EQ(townScreens()->getMediator(61, false), nullptr);
    EXPECT_FALSE(w->isMaterialTipOpen());
    frames(2);
}

}  // namespace
