// The pet window (town 198) over the local game server: the grid of a type and its pages and
// dots, what a cell shows, the red points, taps on cells and menu entries, the day gate of the
// renown and pet-boss tabs, the tabs' screens and what closing releases.
#include "PetFixture.h"

namespace {

using namespace pettest;

TEST_F(PetMainTest, ShowingAsksForThePetBagAndShowsTheTotalCapacityOnPageOne) {
    // The holdings are in place before open(), and their capacities 4000 and 321 add up to the
    // 4321 read from fightCap below.
    holdings([](HoldingsWorld& w) { w.pets = {{301, 2, {}, 4000}, {302, 1, {}, 321}}; });
    catalogue(ofType(1, 9));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    ListBagRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(26).back().body));
    EXPECT_EQ(asked.bagtype(), 12u);
    EXPECT_EQ(textOf(s->node("fightCap")), "4321");
    EXPECT_EQ(s->getPageView()->getPageNum(), 1);
    EXPECT_TRUE(s->isVisiable());
}

// The figures follow from the pet count: pets / 8 rounded up gives the pages, ten at most, and one
// dot per page stands at x = 30 * (page - pages / 2) in whole-number division. Four pages run from
// 30 * (0 - 2) = -60 to 30, so an even count sits half a step left of the centre.
struct GridCase {
    const char* name;
    int pets;
    int cells;
    int pages;
    std::vector<float> dotX;
};

class PetGrid : public PetMainTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PetGrid, PagesOfEightWithTheirDotsCentredBelow) {
    const GridCase& c = GetParam();
    std::vector<Pet> list = ofType(1, c.pets);
    for (Pet& p : ofType(2, 3, 5000)) list.push_back(p);  // another type's pets are not drawn
    catalogue(list);
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPageView()->getPageSize(), c.pages);
    EXPECT_EQ(static_cast<int>(shownCells().size()), c.cells);
    ASSERT_EQ(dotCount(), static_cast<int>(c.dotX.size()));
    for (size_t p = 0; p < c.dotX.size(); ++p) {
        EXPECT_FLOAT_EQ(s->pageDot(static_cast<int>(p))->getPositionX(), c.dotX[p]);
        EXPECT_FLOAT_EQ(s->pageDot(static_cast<int>(p))->getPositionY(), -200);
        // A lit dot carries one child and an unlit one none, so the child count tells which page
        // is marked as current.
        EXPECT_EQ(s->pageDot(static_cast<int>(p))->getChildrenCount(), p == 0 ? 1u : 0u) << "page 1 is lit";
    }
    // Four columns stand 145 apart from x = 75, in rows at y = 270 and y = 90. Index 7 is column 7
    // % 4 = 3 of the second row, so x = 75 + 435 = 510; index 8 begins the second page at the
    // first place again.
    if (c.pets == 9) {
        PetNode* ninth = cellOf(1008);
        ASSERT_NE(ninth, nullptr);
        EXPECT_EQ(ninth->getParent(), s->pageLayer(1));
        EXPECT_FLOAT_EQ(ninth->getPositionX(), 75);
        EXPECT_FLOAT_EQ(ninth->getPositionY(), 270);
        PetNode* eighth = cellOf(1007);
        ASSERT_NE(eighth, nullptr);
        EXPECT_FLOAT_EQ(eighth->getPositionX(), 75 + 3 * 145);
        EXPECT_FLOAT_EQ(eighth->getPositionY(), 90);
    }
}

// No pets make neither a page nor a dot. Counts one over a multiple of eight (9, 17, 25) show that
// the remainder gets its own page, and 90 pets lose the ten past 10 * 8 = 80.
INSTANTIATE_TEST_SUITE_P(Counts, PetGrid,
                         ::testing::Values(GridCase{"none", 0, 0, 0, {}}, GridCase{"onePage", 8, 8, 1, {0}},
                                           GridCase{"nineOnTwoPages", 9, 9, 2, {-30, 0}},
                                           GridCase{"threePages", 17, 17, 3, {-30, 0, 30}},
                                           GridCase{"fourPages", 25, 25, 4, {-60, -30, 0, 30}},
                                           GridCase{"tenPagesAtMost", 90, 80, 10, {-150, -120, -90, -60, -30, 0, 30, 60, 90, 120}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetMainTest, TheMenuListsEachTypeWithItsCountsAndChoosingOneRedrawsTheGrid) {
    std::vector<Pet> list = ofType(1, 3);
    for (Pet& p : ofType(2, 10, 5000)) list.push_back(p);
    // 5000 and 5003 are owned among the ten of type 2, 1001 among the three of type 1, which gives
    // 2 / 10 and 1 / 3. A type without pets keeps its entry and reads 0 / 0.
    catalogue(list, {{5000, 1}, {5003, 1}, {1001, 1}});
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->menuEntry(2), nullptr);
    EXPECT_EQ(s->menuEntry(3), nullptr);
    EXPECT_EQ(textOf(s->menuEntry(0)->node("label")), "1 / 3");
    EXPECT_EQ(textOf(s->menuEntry(1)->node("label")), "2 / 10");
    EXPECT_EQ(textOf(s->menuEntry(2)->node("label")), "0 / 0");
    EXPECT_EQ(textOf(s->menuEntry(1)->node("actName1")), "Guards");
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s->menuEntry(i)->getPositionY(), s->getMenuView()->getContentSize().height - 85 * (i + 1));
    EXPECT_TRUE(s->menuEntry(0)->node("sel1")->isVisible());

    // A tap on the second entry's mark.
    const cocos2d::Vec2 at = worldOf(s->menuEntry(1)->node("sel1"));
    // The choice is made by a touch at the mark's world position, so it also shows that the entry
    // answers where it is drawn. Two frames pass before the new grid is read.
    tap(at.x, at.y);
    frames(2);
    EXPECT_EQ(s->controller()->getCurType(), 2);
    EXPECT_FALSE(s->menuEntry(0)->node("sel1")->isVisible());
    EXPECT_TRUE(s->menuEntry(1)->node("sel1")->isVisible());
    EXPECT_EQ(shownCells().size(), 10u);
    EXPECT_EQ(s->getPageView()->getPageSize(), 2);
    EXPECT_EQ(dotCount(), 2);
    // The first type's cells are reused for the second type's first page.
    EXPECT_NE(cellOf(5000), nullptr);
    EXPECT_EQ(cellOf(1000), nullptr);
}

TEST_F(PetMainTest, ACellShowsNameInItsQualitysColourDegreeLockAndItsAttributeLines) {
    // A row gives id, type, quality, the item and count asked for activation, then attribute id
    // and value. Quality 3 colours the name (255, 144, 0), quality 1 (0, 246, 255). Pet 2002 has
    // 55 of attribute 1 in its row, so a cell that read the table for an owned pet would not show
    // Atk+40.
    catalogue({{2001, 1, 3, 0, 0, 10, 0}, {2002, 1, 1, 0, 0, 1, 55}}, {{2002, 4}});
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    PetNode* locked = cellOf(2001);
    PetNode* owned = cellOf(2002);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(textOf(locked->node("name")), "P2001");
    EXPECT_EQ(locked->node("name")->getColor(), cocos2d::Color3B(255, 144, 0));
    EXPECT_EQ(owned->node("name")->getColor(), cocos2d::Color3B(0, 246, 255));
    EXPECT_TRUE(locked->node("lock")->isVisible());
    EXPECT_FALSE(owned->node("lock")->isVisible());
    EXPECT_EQ(textOf(locked->node("label5")), "Degree 0");
    EXPECT_EQ(textOf(owned->node("label5")), "Degree 4");
    // The locked pet shows its table line, the owned one the server's (attack 40).
    EXPECT_EQ(textOf(locked->node("label1_1")), "Crit+200.0%");
    EXPECT_EQ(textOf(owned->node("label1_1")), "Atk+40");
    auto* icon = dynamic_cast<cocos2d::Sprite*>(owned->node("actPic1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("pet_5.png")));
}

struct AttrCase {
    const char* name;
    int id, value;
    const char* text;
};

class PetAttrLine : public PetMainTest, public ::testing::WithParamInterface<AttrCase> {};

// Divisors: d4 1000 (attribute 10), d5 1000 (21), d9 400 (25).
TEST_P(PetAttrLine, ReadsAsTheAttributesKindSays) {
    // Crit is 200% plus value / 1000 as a percentage, so 500 gives 200 + 50 = 250.0%. Hit 25 /
    // 1000 and dodge 10 / 400 both come to 2.5%. A plain kind prints its number even when it is 0,
    // so an empty text means that the attribute has no line.
    EXPECT_EQ(PetNode::attrText(GetParam().id, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lines, PetAttrLine,
                         ::testing::Values(AttrCase{"plainHp", 1, 300, "HP+300"}, AttrCase{"plainAttack", 2, 0, "Atk+0"},
                                           AttrCase{"critOfNone", 10, 0, "Crit+200.0%"},
                                           AttrCase{"critOfHalf", 10, 500, "Crit+250.0%"},
                                           AttrCase{"hitTenths", 21, 25, "Hit+2.5%"},
                                           AttrCase{"dodgeOverItsOwnDivisor", 25, 10, "Dodge+2.5%"},
                                           AttrCase{"otherKindNothing", 4, 70, ""}, AttrCase{"noNameNothing", 3, 70, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// An owned pet is judged by the row of its present degree, a locked one by its activation cost.
// Pet 3002 at degree 1 needs the 3 bones of row 1, not the 9 of row 2, and holds them as stacks of
// 1 and 2, so stacks are added up. The exact amount is enough (3005, 4 of 4), one short is not
// (3004, 4 of 5).
TEST_F(PetMainTest, RedPointsNeverAtTheTopDegreeAlwaysForAnEmptyActivationList) {
    // 3001 owned at its top degree 2 (two rows); 3002 owned at 1 with the step's 3 bones held;
    // 3003 locked with nothing to pay; 3004 locked, 5 claws asked and 4 held; 3005 locked, 4 held.
    catalogue({{3001, 1, 0}, {3002, 1, 0}, {3003, 1, 0}, {3004, 1, 0, kClaw, 5}, {3005, 1, 0, kClaw, 4}},
              {{3001, 2}, {3002, 1}}, {{kBone, 1}, {kBone, 2}, {kClaw, 4}},
              {degreeRow(3001, 1, kBone, 1), degreeRow(3001, 2, kBone, 1), degreeRow(3002, 1, kBone, 3),
               degreeRow(3002, 2, kBone, 9)});
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    const struct {
        int pet;
        bool red;
    } cases[] = {{3001, false}, {3002, true}, {3003, true}, {3004, false}, {3005, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        ASSERT_NE(cellOf(c.pet), nullptr);
        EXPECT_EQ(cellOf(c.pet)->node("mark1")->isVisible(), c.red);
    }
    // One pet that can be paid for is enough to mark its type's entry and the window's menu mark,
    // although 3001 and 3004 have no red point. Type 2 has no pets here and stays unmarked.
    EXPECT_TRUE(s->node("menu_red1")->isVisible());
    EXPECT_TRUE(s->menuEntry(0)->node("mark1")->isVisible());
    EXPECT_FALSE(s->menuEntry(1)->node("mark1")->isVisible());
}

TEST_F(PetMainTest, ATapOnACellOpensItsDetailAndADragOverEightyPointsDoesNot) {
    catalogue(ofType(1, 9));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    const cocos2d::Vec2 second = worldOf(cellOf(1001));
    // Moved 90 points away and released there: nothing.
    began(second.x, second.y);
    moved(second.x, second.y + 90);
    ended(second.x, second.y + 90);
    frames(2);
    EXPECT_FALSE(open(199));
    // Out beyond 80 and back within it: a tap again.
    began(second.x, second.y);
    moved(second.x, second.y + 90);
    // The release point decides, not the farthest point reached: (10, 20) is about 22 from the
    // start, well within the 80.
    moved(second.x + 10, second.y + 20);
    ended(second.x + 10, second.y + 20);
    frames(2);
    auto* detail = dynamic_cast<fightNS::PetDetailUIMediator*>(town()->getMediator(199, false));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getPetId(), 1001);
    EXPECT_TRUE(detail->isVisiable());
    town()->releaseMediator(199);
    // The cell's reach is 75 across and 90 up and down.
    tap(second.x + 74, second.y - 89);
    frames(2);
    ASSERT_TRUE(open(199));
    EXPECT_EQ(dynamic_cast<fightNS::PetDetailUIMediator*>(town()->getMediator(199, false))->getPetId(), 1001);
}

TEST_F(PetMainTest, ASwipeTurnsThePageAndTheDotsFollow) {
    catalogue(ofType(1, 17));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    const cocos2d::Vec2 centre = worldOf(s->node("pageView"));
    began(centre.x + 200, centre.y);
    // Five moves of 60 carry the finger 300 points left, from +200 to -100, with a frame before
    // each so that the drag spreads over time. That is far more than a tap allows, so no detail
    // may open. The 60 frames after the release let the page come to rest.
    for (int i = 1; i <= 5; ++i) {
        frame();
        moved(centre.x + 200 - 60 * i, centre.y);
    }
    ended(centre.x - 100, centre.y);
    frames(60);
    EXPECT_EQ(s->getPageView()->getPageNum(), 2);
    EXPECT_EQ(s->pageDot(0)->getChildrenCount(), 0u);
    EXPECT_EQ(s->pageDot(1)->getChildrenCount(), 1u);
    EXPECT_FALSE(open(199));
}

struct GateCase {
    const char* name;
    int64_t createdDaysAgo;  // at noon, UTC
    bool opens;
};

class PetDayGate : public PetMainTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PetDayGate, TheRenownAndBossTabsWaitThreeCalendarDays) {
    // The zone is fixed because the gate counts local dates; in another zone the same noon could
    // fall on a different day.
    const TzGuard zone("UTC");
    // The day of creation is day 1, so three midnights must have passed: an account made two days
    // ago is on day 3 and shut out, one made three days ago is on day 4 and let in.
    me()->m_createTime = static_cast<uint32_t>(kNoonDay10 - 86400 * GetParam().createdDaysAgo);
    catalogue(ofType(1, 2));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    press("onList2");
    frames(2);
    EXPECT_EQ(open(202), GetParam().opens);
    EXPECT_EQ(towntest::notice(), GetParam().opens ? "" : "Opens on day 4");
    press("onList3");
    EXPECT_EQ(open(200), GetParam().opens);
    press("onList4");
    EXPECT_EQ(open(201), GetParam().opens);
    // The follow setting has no gate.
    press("onList5");
    EXPECT_TRUE(open(204));
}

INSTANTIATE_TEST_SUITE_P(Days, PetDayGate,
                         ::testing::Values(GateCase{"createdToday", 0, false}, GateCase{"createdYesterday", 1, false},
                                           GateCase{"twoDaysAgo", 2, false}, GateCase{"threeDaysAgo", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetMainTest, TheDayGateCountsCalendarDaysInTheDevicesZone) {
    // The account is 67.5 hours old. Shanghai is eight hours ahead of UTC, which puts the creation
    // on the 13th there, so a count in UTC would reach three and open the tab while the local
    // count stops at two.
    const TzGuard zone("Asia/Shanghai");
    // Created at 00:30 local on the 13th (16:30 UTC on the 12th); now is 20:00 local on the 15th:
    // two boundaries there, three in UTC.
    me()->m_createTime = static_cast<uint32_t>(kNoonDay10 - 3 * 86400 + 4 * 3600 + 1800);
    catalogue(ofType(1, 1));
    ASSERT_NE(open(), nullptr);
    press("onList2");
    EXPECT_FALSE(open(202));
    EXPECT_EQ(towntest::notice(), "Opens on day 4");
}

TEST_F(PetMainTest, WithoutTheUiRowTheGatedTabsDoNothing) {
    ui_.reset();
    // The empty table is a local and stays in place until the test ends. The account is 30 days
    // old, so the tabs stay shut for want of the row and not because of the day gate, which would
    // have left a notice.
    const HolderRows<ResMapTempete<tagUISet>, tagUISet> none(fightNS::GameConfigData::getInstance()->m_UISet, {});
    me()->m_createTime = static_cast<uint32_t>(kNoonDay10 - 86400 * 30);
    catalogue(ofType(1, 1));
    ASSERT_NE(open(), nullptr);
    for (const char* tab : {"onList2", "onList3", "onList4"}) press(tab);
    EXPECT_FALSE(open(202));
    EXPECT_FALSE(open(200));
    EXPECT_FALSE(open(201));
    EXPECT_EQ(towntest::notice(), "");
}

TEST_F(PetMainTest, TabsShowOverTheWindowOrInsteadAndClosingReleasesTheFamilyButTheDetailAndPreparation) {
    // Five days pass the gate, which leaves what each tab does to the window: the screens of
    // onList2 and onList3 lie over it, those of onList4 and onList5 hide it.
    me()->m_createTime = static_cast<uint32_t>(kNoonDay10 - 86400 * 5);
    catalogue(ofType(1, 2));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    press("onList2");
    EXPECT_TRUE(shown(202));
    EXPECT_TRUE(s->isVisiable());
    press("onList3");
    EXPECT_TRUE(shown(200));
    EXPECT_TRUE(s->isVisiable());
    press("onList4");
    EXPECT_TRUE(shown(201));
    EXPECT_FALSE(s->isVisiable());
    // onList4 has hidden the window, so it is shown again by hand; otherwise the check after
    // onList5 would pass without onList5 hiding anything.
    s->setVisible(true);
    press("onList5");
    EXPECT_TRUE(shown(204));
    EXPECT_FALSE(s->isVisiable());
    // Back by the follow setting's pets tab.
    dynamic_cast<fightNS::PetConfigUIMediator*>(town()->getMediator(204, false))->getView()->getDispatcher()->dispatchEventWith("onList1");
    EXPECT_FALSE(shown(204));
    EXPECT_TRUE(s->isVisiable());
    // The screens shown over the window would leave by their own tabs; they are hidden as those do.
    dynamic_cast<fightNS::PetBossUIMediator*>(town()->getMediator(202, false))->setVisible(false);
    dynamic_cast<fightNS::PetFameAwardUIMediator*>(town()->getMediator(200, false))->setVisible(false);
    dynamic_cast<fightNS::PetFameRankUIMediator*>(town()->getMediator(201, false))->setVisible(false);
    const cocos2d::Vec2 cell = worldOf(cellOf(1000));
    tap(cell.x, cell.y);
    ASSERT_TRUE(open(199));
    town()->getMediator(203, true)->registerTarget(scene_);
    press("onReturnClick");
    for (unsigned gone : {198u, 200u, 201u, 202u, 204u}) EXPECT_FALSE(open(gone)) << gone;
    EXPECT_TRUE(open(199));
    EXPECT_TRUE(open(203));
}

TEST_F(PetMainTest, APetListRefreshRebuildsTheGridAndCapacity) {
    catalogue(ofType(1, 3));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(cellOf(1002)->node("lock")->isVisible());
    holdings([](HoldingsWorld& w) {
        w.pets = {{1002, 3, {{1, 77.0f, 0.0f}}, 999}};
    });
    // The count taken here lets the wait tell the new request from earlier ones. The capacity text
    // is awaited as well, because a sent request does not yet mean that its answer has been drawn.
    const size_t before = sent(725);
    pets()->initPetData();
    ASSERT_TRUE(pump([&] { return sent(725) > before && textOf(s->node("fightCap")) == "999"; }, 30000));
    EXPECT_FALSE(cellOf(1002)->node("lock")->isVisible());
    EXPECT_EQ(textOf(cellOf(1002)->node("label5")), "Degree 3");
    EXPECT_EQ(textOf(s->menuEntry(0)->node("label")), "1 / 3");
}

TEST_F(PetMainTest, TheWindowIsDrawnFromItsLayoutWithTheCellsIcons) {
    if (!drawing()) GTEST_SKIP() << "no drawing";
    catalogue(ofType(1, 9));
    PetMainUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    frames(2);
    ASSERT_TRUE(render());
    savePicture("pets_window");
    // The first cell's icon (pet 1000 draws "pet_2.png", (120, 250, 120)) at its place.
    const cocos2d::Vec2 icon = cellOf(1000)->node("actPic1")->getParent()->convertToWorldSpace(cellOf(1000)->node("actPic1")->getPosition());
    EXPECT_TRUE(near(pixel(static_cast<int>(icon.x) - 20, static_cast<int>(icon.y) + 20), 120, 250, 120));
    // Page 1's lit dot.
    const cocos2d::Vec2 dot = worldOf(s->pageDot(0));
    EXPECT_TRUE(near(pixel(static_cast<int>(dot.x), static_cast<int>(dot.y)), 40, 140, 255));
}

}  // namespace
