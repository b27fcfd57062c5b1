// The title gallery (town 10): which tab opens, the grid's geometry and grey titles, the time
// left, the bonuses, the action button's four states, wearing, taking off and activating with
// their answers, the pending title item's dialog, and closing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ListBagRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "TitleInstallRequest.pb.h"
#include "comm/Network.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "framework/game/LinkFixture.h"
#include "core/GameSceneManage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../TownTestSupport.h"
#include "support/RequestReports.h"

namespace {

using fightNS::PersonalTitleUIMediator;

// Title k has the id kFirstTitle + k and is activated by the item kFirstItem + k: k = 5 gives
// title 59006 and item 83506. The tests build both ids from the same k, so the two ranges must
// keep running in step.
constexpr int kFirstTitle = 59001, kFirstItem = 83501;
// The largest 32-bit value as an expiry marks a title without an end. It must not go through time
// arithmetic, since adding anything to it wraps round to a small time.
constexpr uint32_t kNever = 4294967295u;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }

// Title k (0 to 6): HP 10(k+1), attack k, so its power is 10(k+1) + 2k with the weights below.
tagPlayerTitleSet title(int k) {
    tagPlayerTitleSet r = tableRow<tagPlayerTitleSet>(kFirstTitle + k);
    r.itemId = kFirstItem + k;
    // The seven titles share one picture, so a colour check on a cell depends on whether the title
    // is owned and not on which title it is.
    std::strncpy(r.icon, "title_hero.png", sizeof(r.icon) - 1);
    // The number in the texts tells the titles apart on the labels, so a test can see from
    // "Title4" which row a selection reached.
    std::snprintf(r.text1, sizeof(r.text1), "Title%d", k);
    std::snprintf(r.text2, sizeof(r.text2), "About%d", k);
    // Each pair is an attribute id and its value. Title 0 has an attack of 0, while title 4 has HP
    // 50 and attack 4.
    r.attrCount = 2;
    r.attrs[0] = {1, 10 * (k + 1)};
    r.attrs[1] = {2, k};
    return r;
}
// The expected power is worked out here on its own, not read from the screen: power(4) is 50 + 8 =
// 58 and power(1) is 20 + 2 = 22. It has to change together with title() and weights().
int power(int k) { return 10 * (k + 1) + 2 * k; }

tagFormulaConstantSet weights() {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(1);
    const float hp = 1.0f, attack = 2.0f;
    r.value1 = 2;
    // Copying the bytes keeps the float's bit pattern in the column. An assignment could convert
    // the number to the column's own type and leave a different weight behind.
    std::memcpy(&r.value2, &hp, sizeof(float));
    std::memcpy(&r.value3, &attack, sizeof(float));
    return r;
}

// Counts what the client dispatches while a test runs. The counters only go up, so a test takes a
// mark and compares with it rather than expecting an absolute number of bag answers.
struct Heard {
    int bags = 0;
    int finished = 0;  // 918
    void onBag(TEvent*) { ++bags; }
    void onFinished(TEvent*) { ++finished; }
};

// Runs the gallery against the local server with small tables of its own. SetUp puts in the rows,
// brings up the panel that hosts the gallery and starts listening; a test then calls hold() to
// give server and client the same holdings, and open() to show the screen and wait for its bag
// answers. After that a test drives the screen by its click methods or by touches, and checks
// nodes on one side and the requests the server received on the other.
class PersonalTitleUITest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before anything is built on the server and the scene.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        std::vector<tagPlayerTitleSet> rows;
        for (int k = 0; k < 7; ++k) rows.push_back(title(k));
        // The row holders are kept in unique_ptrs so that TearDown, or a test that swaps a table,
        // decides when the rows go.
        titles_ = std::make_unique<HolderRows<ResMapTempete<tagPlayerTitleSet>, tagPlayerTitleSet>>(t->m_PlayerTitleSet, rows);
        formula_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{weights()});
        // Names for the two attributes that title() uses. The bonus line joins name and value, so
        // title 1 reads "HP20,ATK1".
        captions_ = std::make_unique<HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute>>(
            t->m_TipAttribute, std::vector<tagTipAttribute>{towntest::rowWithText(1, &tagTipAttribute::name, "HP"),
                                          towntest::rowWithText(2, &tagTipAttribute::name, "ATK")});
        // The time label is put together from three of these texts: "Left ", the days with "d "
        // and the hours with "h", as in "Left 3d 5h". Text 188 is the question in the activation
        // dialog.
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(129, "worn"), towntest::text(130, "usable"),
                                                  towntest::text(188, "activate?"), towntest::text(195, "Left "),
                                                  towntest::text(196, "d "), towntest::text(197, "h")});
        // The bag keeps only items that have a row: the title items (kind 12).
        std::vector<tagItemAttrSet> items;
        for (int k = 0; k < 7; ++k) {
            tagItemAttrSet item = tableRow<tagItemAttrSet>(kFirstItem + k);
            item.kind = 12;
            items.push_back(item);
        }
        items_ = std::make_unique<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>>(t->m_ItemAttrSet, items);
        // The player object outlives a test, so attribute 47, which a test sets to the id of its
        // worn title, starts from 0 and is put back to 0 in TearDown.
        me()->setAttr(47, 0);
        // The panel has to exist before open(), which places the gallery on the panel's target.
        panel_ = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(2, true));
        panel_->registerTarget(scene_);
        ServerTool::getInstance()->listenMsg(27, bagHandle_);
        TMessage::getInstance()->listenMsg(918, finishedHandle_);
        // The overlays go on this test's scene.
        GameSceneManage::getInstance()->forgetCurrentScene();
    }
    void TearDown() override {
        // The handles point into this fixture, so they are taken off both dispatchers before the
        // fixture is destroyed.
        ServerTool::getInstance()->removeMsg(27, bagHandle_);
        TMessage::getInstance()->removeMsg(918, finishedHandle_);
        // The screens go first, while the rows they were built from are still in the tables. The
        // bag is emptied next and the rows are dropped last.
        town()->releaseAll();
        bag()->ClearTitle();
        bag()->ClearBagItem();
        me()->setAttr(47, 0);
        texts_.reset();
        items_.reset();
        captions_.reset();
        formula_.reset();
        titles_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The same holdings on the server and, as the bag answers left them, in the bag manager.
    void hold(const std::vector<HoldingsWorld::Title>& owned, const std::vector<HoldingsWorld::Item>& items = {}) {
        // The world is read, changed and written back, so settings made before this call survive.
        // The refused-wear test depends on that: it sets the server's result first and calls
        // hold() afterwards.
        HoldingsWorld w = server_.holdings().world();
        // Bag 8 holds the titles and bag 1 the items, the same two numbers the screen sends when
        // it opens.
        w.bags[8].titles = owned;
        w.bags[1].items = items;
        server_.holdings().setWorld(w);
        bag()->ClearTitle();
        // The order of the list is kept and becomes the order of the owned tab: with titles 4 and
        // 1 passed in that order, index 0 on that tab is title 4.
        for (const HoldingsWorld::Title& t : owned) {
            fightNS::PlayerTitle title;
            title.id = t.id;
            title.status = static_cast<int32_t>(t.status);
            title.expiry = t.ts;
            bag()->AddTitleItem(title);
        }
        bag()->ClearBagItem();
        for (const HoldingsWorld::Item& i : items) {
            fightNS::ItemBase item;
            item.id = i.id;
            item.count = static_cast<int32_t>(i.num);
            // The server position is what an activation later sends, so it must match the one in
            // the server's world: an item held at 6 is used with pos 6.
            item.serverPos = static_cast<int32_t>(i.pos);
            bag()->AddBagItem(item);
        }
    }
    // Opens the gallery on the panel and waits for both bag answers.
    PersonalTitleUIMediator* open(int pendingItem = 0) {
        auto* screen = dynamic_cast<PersonalTitleUIMediator*>(town()->getMediator(10, true));
        EXPECT_NE(screen, nullptr);
        // The function returns a value, so a fatal gtest assertion cannot be used in it. The
        // failure is recorded above and the caller's ASSERT_NE on the null result stops the test.
        if (screen == nullptr) return nullptr;
        // Where the panel's title button puts it: on the panel's own target.
        screen->registerTarget(panel_->getTarget());
        // The pending item is set before the screen is shown, because showing it is what selects
        // the title and raises the dialog. 0 means that nothing is pending.
        screen->m_shownItemId = pendingItem;
        // The mark is taken before the screen is shown, so an answer that comes in during the call
        // still counts. Two are awaited, one for the titles and one for the items.
        const int before = heard_.bags;
        screen->setVisible(true);
        EXPECT_TRUE(pump([&] { return heard_.bags >= before + 2; }));
        return screen;
    }
    // Looks the screen up anew on each call and does not create it. After closing it returns null,
    // which is how the tests see that the screen was released.
    PersonalTitleUIMediator* screen() const { return dynamic_cast<PersonalTitleUIMediator*>(town()->getMediator(10, false)); }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<cocos2d::Label*>(screen()->node(name));
        return label ? label->getString() : "<none>";
    }
    bool shown(const char* name) const {
        cocos2d::Node* n = screen()->node(name);
        return n != nullptr && n->isVisible();
    }
    // Sends out what is still queued, then lists the bag type of the requests received since the
    // test began. The list is cumulative, so tests remember its size and look for asked + 1, with
    // the newest type at the back.
    std::vector<uint32_t> bagsAsked() {
        flushed();
        std::vector<uint32_t> types;
        for (const auto& r : server_.receivedWithId(26)) {
            ListBagRequest request;
            request.ParseFromString(r.body);
            types.push_back(request.bagtype());
        }
        return types;
    }
    // Waits for a bag answer after the mark taken before the touch: the answer can arrive while
    // the request is still being flushed.
    void bagAnswerAfter(int mark) {
        // A timeout fails the test but returns only from this helper, so the caller's later checks
        // still run and may fail as well.
        ASSERT_TRUE(pump([&] { return heard_.bags > mark; }));
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagPlayerTitleSet>, tagPlayerTitleSet>> titles_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formula_;
    std::unique_ptr<HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute>> captions_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>> items_;
    // Owned by the mediator manager; the pointer is good until releaseAll() in TearDown.
    fightNS::PersonalEuipUIMediator* panel_ = nullptr;
    // Must stay declared before the two handles, which take its address when they are constructed.
    Heard heard_;
    TEventHandle<Heard> bagHandle_{&heard_, &Heard::onBag};
    TEventHandle<Heard> finishedHandle_{&heard_, &Heard::onFinished};
};

TEST_F(PersonalTitleUITest, WithoutTitlesEveryTitleShowsGreyInRowsOfThree) {
    hold({});
    ASSERT_NE(open(), nullptr);
    auto* all = dynamic_cast<cocos2d::MenuItem*>(screen()->node("m_all"));
    ASSERT_NE(all, nullptr);
    // With no title owned the screen opens on the tab with all titles, not on an empty owned tab.
    EXPECT_TRUE(all->isSelected());
    EXPECT_TRUE(shown("m_HighAll"));
    EXPECT_FALSE(shown("m_HighExist"));
    const auto& slots = screen()->getSlots();
    ASSERT_EQ(slots.size(), 7u);
    // Seven cells in rows of three need three rows, 330 high. Two cells need one row, which the
    // next test finds 110 high.
    EXPECT_FLOAT_EQ(screen()->getContainer()->getContentSize().height, 330);
    for (int i = 0; i < 7; ++i) {
        // Index 5 is row 1, column 2, so x = 110 + 290 = 400 and y = 285 - 100 = 185. Index 6
        // begins the third row at (110, 85).
        const int r = i / 3, c = i % 3;
        EXPECT_FLOAT_EQ(slots[i]->getPositionX(), 110 + 145 * c) << i;
        EXPECT_FLOAT_EQ(slots[i]->getPositionY(), 285 - 100 * r) << i;
        EXPECT_EQ(slots[i]->m_mediator->m_index, i);
        EXPECT_EQ(slots[i]->m_mediator->m_slotType, 19);
    }
    EXPECT_EQ(text("fight_num"), "0");
    // The titles are asked for before the items, and one opening sends exactly these two requests.
    EXPECT_EQ(bagsAsked(), (std::vector<uint32_t>{8, 1}));
    if (!render()) return;
    // The picture is (250, 200, 100): grey is 0.1 R + 0.6 G + 0.3 B = 175.
    const cocos2d::Vec2 at = centreOf(slots[0]);
    EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 175, 175, 175));
    savePicture("titles_all");
}

TEST_F(PersonalTitleUITest, OwnedTitlesOpenTheirTabInTheirOrderCountingAllTheirPower) {
    // Title 4 comes before title 1 on purpose: the order by id would be the other way round, so
    // the test can tell the holding order from a sorted one. Title 1 has status 1, worn, and title
    // 4 has status 0.
    hold({{kFirstTitle + 4, 0, kNever}, {kFirstTitle + 1, 1, kNever}});
    me()->setAttr(47, kFirstTitle + 1);
    ASSERT_NE(open(), nullptr);
    auto* exist = dynamic_cast<cocos2d::MenuItem*>(screen()->node("m_exist"));
    ASSERT_NE(exist, nullptr);
    EXPECT_TRUE(exist->isSelected());
    ASSERT_EQ(screen()->getSlots().size(), 2u);
    EXPECT_FLOAT_EQ(screen()->getContainer()->getContentSize().height, 110);
    // 58 + 22 = 80: the title that is not worn counts too.
    EXPECT_EQ(text("fight_num"), std::to_string(power(4) + power(1)));
    screen()->onSelectIndex(0);
    EXPECT_EQ(text("label1"), "Title4");
    EXPECT_EQ(text("label3"), "About4");
    EXPECT_EQ(text("fight_number"), std::to_string(power(4)));
    // The all tab counts the owned ones only, worn or not.
    screen()->onAllClick();
    EXPECT_EQ(screen()->getSlots().size(), 7u);
    EXPECT_EQ(text("fight_num"), std::to_string(power(4) + power(1)));
    if (!render()) return;
    // On the tab with all titles the index equals k, so cell 4 is the owned title 4. It keeps the
    // picture's own colours where a title not owned would be grey.
    const cocos2d::Vec2 owned = centreOf(screen()->getSlots()[4]);
    EXPECT_TRUE(near(pixel(static_cast<int>(owned.x), static_cast<int>(owned.y)), 250, 200, 100));
    savePicture("titles_owned");
}

struct TimeCase {
    const char* name;
    long long left;  // seconds; kNever for a title without end
    // Where a case gives no text, the test expects the time label to be hidden instead of
    // comparing it.
    const char* text;
};

class PersonalTitleTimes : public PersonalTitleUITest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(PersonalTitleTimes, TheTimeLeftReadsInHoursUpToADayThenDaysAndHours) {
    const TimeCase& c = GetParam();
    // The title is held from the start so that the screen opens on the owned tab with this title
    // at index 0. Its expiry is replaced below.
    hold({{kFirstTitle, 0, kNever}});
    ASSERT_NE(open(), nullptr);
    // Put straight into the bag manager, read at once: no clock moves in between. The clock
    // goes well past the start of time first, so that an end two hours ago is a real time.
    clock_.advance(86400LL * 1000);
    // Read after the clock was moved on. Taken earlier, each end time would be a day too early.
    const long long now = static_cast<long long>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    fightNS::PlayerTitle owned;
    owned.id = kFirstTitle;
    // The expiry is an absolute second. A title without end is passed on unchanged, because now +
    // 4294967295 cut to 32 bits is now - 1, a time already past.
    owned.expiry = c.left == kNever ? kNever : static_cast<uint32_t>(now + c.left);
    bag()->ClearTitle();
    bag()->AddTitleItem(owned);
    // Selecting reads the title from the bag manager again and writes the label, so the exchanged
    // title shows without a new answer.
    screen()->onSelectIndex(0);
    if (*c.text == '\0') {
        EXPECT_FALSE(shown("haveTime"));
    } else {
        EXPECT_TRUE(shown("haveTime"));
        EXPECT_EQ(text("haveTime"), c.text);
    }
}

// The change to days comes after 86400 seconds, not at it: 86400 reads "24h" and 86401 reads "1d
// 0h". Parts of an hour are dropped, so 3599 is "0h" and the 59 seconds in the fourth case vanish.
// An end two hours past stays at "0h" and does not turn negative.
INSTANTIATE_TEST_SUITE_P(Ends, PersonalTitleTimes,
                         ::testing::Values(TimeCase{"aDayIsTwentyFourHours", 86400, "Left 24h"},
                                           TimeCase{"aSecondMoreIsADay", 86401, "Left 1d 0h"},
                                           TimeCase{"underAnHour", 3599, "Left 0h"},
                                           TimeCase{"daysAndHours", 3 * 86400 + 5 * 3600 + 59, "Left 3d 5h"},
                                           TimeCase{"twoHoursPast", -7200, "Left 0h"},
                                           TimeCase{"noEnd", kNever, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
    const char* name;
    uint32_t status;  // of the owned title; 2 not owned
    // Whether item 83503, which activates title 2, lies in the bag at position 6.
    bool itemHeld;
    // The one caption expected to be visible; the test checks that the other three are hidden.
    const char* caption;
    bool enabled;
};

class PersonalTitleButton : public PersonalTitleUITest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PersonalTitleButton, OffersWhatTheTitlesStateAllows) {
    const ButtonCase& c = GetParam();
    std::vector<HoldingsWorld::Title> owned;
    // 2 is the table's own mark for "not owned" and is not sent to the server: the title is left
    // out of the holdings.
    if (c.status != 2) owned.push_back({kFirstTitle + 2, c.status, kNever});
    std::vector<HoldingsWorld::Item> items;
    if (c.itemHeld) items.push_back({6, kFirstItem + 2, 1});
    hold(owned, items);
    ASSERT_NE(open(), nullptr);
    // A title that is not owned has no cell on the owned tab. On this tab index 2 is title 2 in
    // all four cases.
    screen()->onAllClick();
    screen()->onSelectIndex(2);
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(screen()->node("useBtn"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->isEnabled(), c.enabled);
    for (const char* caption : {"spUseTitle1", "unload", "act", "spUseTitle2"})
        EXPECT_EQ(shown(caption), std::string(caption) == c.caption) << caption;
}

// The button stays visible throughout and is disabled in the last case alone, where there is
// neither the title nor its item. Holding the item is enough to enable it for a title not yet
// owned.
INSTANTIATE_TEST_SUITE_P(States, PersonalTitleButton,
                         ::testing::Values(ButtonCase{"worn", 1, false, "unload", true},
                                           ButtonCase{"ownedNotWorn", 0, false, "spUseTitle1", true},
                                           ButtonCase{"itemInTheBag", 2, true, "act", true},
                                           ButtonCase{"nothing", 2, false, "spUseTitle2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonalTitleUITest, BonusesSkipZeroValuesButKeepTheCommaBeforeTheLastPair) {
    tagPlayerTitleSet odd = title(0);
    // The third pair has the value 0 and prints nothing, but the comma after the second pair is
    // still written because a pair follows it by count. The line therefore ends in a comma:
    // "HP5,ATK3,".
    odd.attrCount = 3;
    odd.attrs[0] = {1, 5};
    odd.attrs[1] = {2, 3};
    odd.attrs[2] = {1, 0};
    tagPlayerTitleSet plain = title(1);
    // The old holder is destroyed before the new one is made. With the assignment alone the new
    // holder would be constructed first and the old one's destructor would run after it, on the
    // same table.
    titles_.reset();
    titles_ = std::make_unique<HolderRows<ResMapTempete<tagPlayerTitleSet>, tagPlayerTitleSet>>(
        fightNS::GameConfigData::getInstance()->m_PlayerTitleSet, std::vector<tagPlayerTitleSet>{odd, plain});
    hold({});
    ASSERT_NE(open(), nullptr);
    screen()->onSelectIndex(0);
    EXPECT_EQ(text("label2"), "HP5,ATK3,");
    screen()->onSelectIndex(1);
    EXPECT_EQ(text("label2"), "HP20,ATK1");
}

TEST_F(PersonalTitleUITest, WearingAndTakingOffFlipTheCaptionsAtOnceAndTheirAnswersAskForTheTitles) {
    // The one owned title sits at index 0 of the owned tab, although its id is 59004.
    hold({{kFirstTitle + 3, 0, kNever}});
    ASSERT_NE(open(), nullptr);
    screen()->onSelectIndex(0);
    ASSERT_TRUE(shown("spUseTitle1"));
    // Taken after opening, so the opening's own requests are in the baseline and each later step
    // adds exactly one.
    const size_t asked = bagsAsked().size();
    int mark = heard_.bags;
    screen()->onUseClick();
    // Checked before anything is flushed: the captions change with the press and do not wait for
    // the server.
    EXPECT_TRUE(shown("unload"));
    EXPECT_FALSE(shown("spUseTitle1"));
    flushed();
    ASSERT_EQ(sent(200), 1u);
    TitleInstallRequest wear;
    ASSERT_TRUE(wear.ParseFromString(server_.receivedWithId(200)[0].body));
    EXPECT_EQ(wear.id(), static_cast<uint32_t>(kFirstTitle + 3));
    bagAnswerAfter(mark);
    // The wear answer makes the screen ask for bag 8 again, and for nothing else. By now that list
    // has come back too, so the caption checked below rests on the server's state and not on the
    // early flip.
    std::vector<uint32_t> types = bagsAsked();
    ASSERT_EQ(types.size(), asked + 1);
    EXPECT_EQ(types.back(), 8u);
    EXPECT_TRUE(shown("unload")) << "the world wears it now";

    // A fresh mark, since the first one is already passed. The same button now takes the title off
    // and sends message 202 instead of 200.
    mark = heard_.bags;
    screen()->onUseClick();
    EXPECT_FALSE(shown("unload"));
    EXPECT_TRUE(shown("spUseTitle1"));
    flushed();
    ASSERT_EQ(sent(202), 1u);
    bagAnswerAfter(mark);
    types = bagsAsked();
    ASSERT_EQ(types.size(), asked + 2);
    EXPECT_EQ(types.back(), 8u);
}

TEST_F(PersonalTitleUITest, ARefusedWearAsksForNothing) {
    HoldingsWorld w = server_.holdings().world();
    // A result other than 0 is a refusal. It is set before hold(), which keeps it.
    w.titleWearResult = 9;
    server_.holdings().setWorld(w);
    hold({{kFirstTitle + 3, 0, kNever}});
    ASSERT_NE(open(), nullptr);
    screen()->onSelectIndex(0);
    const size_t asked = bagsAsked().size();
    screen()->onUseClick();
    flushed();
    // There is no event to wait for when nothing should happen, so the test runs some frames in
    // which a follow-up request would have shown up.
    frames(20);
    EXPECT_EQ(bagsAsked().size(), asked);
}

TEST_F(PersonalTitleUITest, ActivationUsesTheItemByItsBagPositionAndHearsOnlyItsOwnAnswer) {
    hold({}, {{6, kFirstItem + 5, 1}});
    ASSERT_NE(open(), nullptr);
    const size_t asked = bagsAsked().size();
    // An item-use answer to someone else's request.
    PropUseAnswer other;
    other.set_result(0);
    // 83300 lies outside the title items 83501 to 83507, so a successful use of it must not make
    // the gallery reload the titles.
    other.set_id(83300);
    other.set_num(1);
    // Dispatched straight to the client's listeners without going through the server, so the
    // effect can be checked on the next line.
    ServerTool::getInstance()->sendMsg(195, &other);
    EXPECT_EQ(bagsAsked().size(), asked);

    screen()->onSelectIndex(5);
    ASSERT_TRUE(shown("act"));
    const int mark = heard_.bags;
    screen()->onUseClick();
    flushed();
    ASSERT_EQ(sent(194), 1u);
    PropUseRequest use;
    ASSERT_TRUE(use.ParseFromString(server_.receivedWithId(194)[0].body));
    // The request names the item by its bag position, 6 here, and not by its item id 83506.
    EXPECT_EQ(use.pos(), 6u);
    EXPECT_EQ(use.ext1(), 0u);
    bagAnswerAfter(mark);
    const std::vector<uint32_t> types = bagsAsked();
    ASSERT_EQ(types.size(), asked + 1);
    // Only the title list is asked for again after an activation; the item list is not.
    EXPECT_EQ(types.back(), 8u);
}

// What reaches the client between two activations, and whether the second goes out.
struct BetweenActivations {
    const char* name;
    int answerResult;  // the use's answer (195) with this result, -1 for none
    int reportedId;    // a report after a drop naming this request, 0 for none
    size_t uses;       // what the server has after the second activation
};

class TitleActivationOut : public PersonalTitleUITest, public ::testing::WithParamInterface<BetweenActivations> {};

// An activation uses up the title's item: a second press before the answer sends nothing; the
// answer, a refusal too, or the request's report after a drop opens it again.
TEST_P(TitleActivationOut, ASecondActivationBeforeTheAnswerSendsNothing) {
    const BetweenActivations& c = GetParam();
    hold({}, {{6, kFirstItem + 5, 1}});
    ASSERT_NE(open(), nullptr);
    // With the answer held back, what happens between the presses is decided by the case alone. A
    // quick answer would otherwise let the second press through.
    server_.holdings().setMode(194, AnswerMode::Withhold);
    screen()->onSelectIndex(5);
    ASSERT_TRUE(shown("act"));
    screen()->onUseClick();
    screen()->onUseClick();
    flushed();
    EXPECT_EQ(sent(194), 1u);
    if (c.answerResult >= 0) {
        PropUseAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        // The answer has to carry this title's own item, since the screen ignores a use answer for
        // another one.
        a.set_id(static_cast<uint32_t>(kFirstItem + 5));
        a.set_num(1);
        ASSERT_TRUE(answerHeard(server_, 195, a, [this](auto done) { return pump(done); })) << "no use answer";
    }
    // Only a report that names request 194 lets the button send again. One that names 200 belongs
    // to wearing a title and changes nothing here.
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    screen()->onUseClick();
    flushed();
    // The count includes the first activation: 1 means the press was still blocked, 2 that it went
    // out.
    EXPECT_EQ(sent(194), c.uses);
}

INSTANTIATE_TEST_SUITE_P(Between, TitleActivationOut,
                         ::testing::Values(BetweenActivations{"Nothing", -1, 0, 1},
                                           BetweenActivations{"AnotherRequestsReport", -1, 200, 1},
                                           BetweenActivations{"ARefusal", 5, 0, 2},
                                           BetweenActivations{"ItsReportAfterADrop", -1, 194, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonalTitleUITest, APendingTitleItemSelectsItsTitleAndAsksInTheDialog) {
    // The owned title 0 would normally bring up the owned tab. The pending item 83503 belongs to
    // title 2, which is not owned, so the screen has to open on the tab with all titles to select
    // it.
    hold({{kFirstTitle, 0, kNever}}, {{3, kFirstItem + 2, 1}});
    ASSERT_NE(open(kFirstItem + 2), nullptr);
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(screen()->node("m_all"))->isSelected());
    EXPECT_EQ(screen()->m_selectedIndex, 2);
    EXPECT_EQ(screen()->m_selectedTitleId, kFirstTitle + 2);
    // Looked up without creating it, so a result other than null proves that the screen itself
    // opened the dialog.
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisiable());
    auto* desc = dynamic_cast<cocos2d::Label*>(dialog->getView()->getRegisterNodeByName("desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString(), "activate?");
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // Confirming uses up the pending item, so it is back at 0 as soon as the button's event has
    // been handled.
    EXPECT_EQ(screen()->m_shownItemId, 0);
    flushed();
    ASSERT_EQ(sent(194), 1u);
    PropUseRequest use;
    ASSERT_TRUE(use.ParseFromString(server_.receivedWithId(194)[0].body));
    EXPECT_EQ(use.pos(), 3u);
}

TEST_F(PersonalTitleUITest, ATitleItemWithoutATitleShowsTheGridWithoutADialog) {
    hold({{kFirstTitle, 0, kNever}});
    // 99999 is the item of no title in the table. The pending item still leads to the tab with all
    // titles, although one title is owned, but there is nothing to select or ask.
    ASSERT_NE(open(99999), nullptr);
    EXPECT_TRUE(dynamic_cast<cocos2d::MenuItem*>(screen()->node("m_all"))->isSelected());
    EXPECT_EQ(screen()->getSlots().size(), 7u);
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
}

TEST_F(PersonalTitleUITest, ATapSelectsASmallDragStillTapsAndTheCloseAreaReleasesTheScreen) {
    hold({});
    ASSERT_NE(open(), nullptr);
    frame();
    const cocos2d::Vec2 cell = centreOf(screen()->getSlots()[4]);
    began(cell.x, cell.y);
    // Moving by (5, -5) still counts as a tap, while (6, 0) below does not. The first is the
    // longer way, about 7.1, so the limit of 5 holds for each axis and not for the straight
    // distance.
    moved(cell.x + 5, cell.y - 5);
    ended(cell.x + 5, cell.y - 5);
    EXPECT_EQ(screen()->m_selectedIndex, 4);
    EXPECT_EQ(text("label1"), "Title4");
    const cocos2d::Vec2 other = centreOf(screen()->getSlots()[1]);
    began(other.x, other.y);
    moved(other.x + 6, other.y);
    ended(other.x + 6, other.y);
    EXPECT_EQ(screen()->m_selectedIndex, 4) << "a drag of 6 selects nothing";
    cocos2d::Node* close = screen()->node("close");
    // The position is taken before the tap, because the tap releases the screen and the node goes
    // with it.
    const cocos2d::Vec2 at = centreOf(close);
    tap(at.x, at.y);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(panel_->getView()->isVisible());
}

// The two offsets differ in size and sign so that swapped axes would show. expectFramed() repeats
// them as + 7 and - 3, so both places change together.
fightNS::GuiPareStruct rectStep() {
    fightNS::GuiPareStruct g;
    g.offset = cocos2d::Vec2(7, -3);
    return g;
}

// The rectangle a step frames: the node's world position moved by the step's offset, with its
// content size.
void expectFramed(const PersonalTitleUIMediator* screen, cocos2d::Node* node) {
    const fightNS::GuideRectLayer* overlay = screen->getGuideOverlays().rectLayer;
    ASSERT_NE(overlay, nullptr);
    // A node's position is given in its parent's coordinates, so the parent has to convert it.
    const cocos2d::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    const cocos2d::Rect got = overlay->getObRect();
    EXPECT_FLOAT_EQ(got.origin.x, at.x + 7);
    EXPECT_FLOAT_EQ(got.origin.y, at.y - 3);
    EXPECT_FLOAT_EQ(got.size.width, node->getContentSize().width);
    EXPECT_FLOAT_EQ(got.size.height, node->getContentSize().height);
    EXPECT_EQ(overlay->getLocalZOrder(), 20);
}

TEST_F(PersonalTitleUITest, TheFirstTitleGuideFramesTheFirstCellOnceAndATapOnATitleEndsIt) {
    hold({});
    ASSERT_NE(open(), nullptr);
    frame();
    const fightNS::GuidePosition* row = fightNS::findGuidePosition(17);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->call, nullptr);
    // The table row must lead to this very screen, or the guide would call the hook on another
    // one.
    ASSERT_EQ(fightNS::guideScreenOf(*row), screen());
    ASSERT_TRUE(row->call(screen(), rectStep(), 17));
    expectFramed(screen(), screen()->getSlots()[0]);
    // The hook returns true when it has put up an overlay. With one already there it refuses and
    // leaves the first in place.
    EXPECT_FALSE(row->call(screen(), rectStep(), 17)) << "one overlay of a kind";
    // The overlay lets through only the touches in its box, which starts at the cell's centre.
    const cocos2d::Vec2 cell = centreOf(screen()->getSlots()[0]);
    // The box starts at (+7, -3) from the cell's centre, so a touch at (+10, +5) falls 3 to the
    // right of and 8 above its corner. A touch on the centre itself would lie outside the box.
    tap(cell.x + 10, cell.y + 5);
    EXPECT_EQ(screen()->m_selectedIndex, 0);
    EXPECT_EQ(screen()->getGuideOverlays().rectLayer, nullptr);
    // The tap both selects the title and ends the step, which sends 918 once.
    EXPECT_EQ(heard_.finished, 1);
}

TEST_F(PersonalTitleUITest, TheWearGuideEndsWithTheWearAndTheCloseGuideWithClosing) {
    hold({{kFirstTitle, 0, kNever}});
    ASSERT_NE(open(), nullptr);
    screen()->onSelectIndex(0);
    const fightNS::GuidePosition* wear = fightNS::findGuidePosition(18);
    ASSERT_NE(wear, nullptr);
    ASSERT_NE(wear->call, nullptr);
    ASSERT_TRUE(wear->call(screen(), rectStep(), 18));
    expectFramed(screen(), screen()->node("useBtn"));
    screen()->onUseClick();
    // The overlay has to be gone before the second guide starts, since its hook refuses while one
    // is up.
    EXPECT_EQ(screen()->getGuideOverlays().rectLayer, nullptr);
    EXPECT_EQ(heard_.finished, 1);

    const fightNS::GuidePosition* close = fightNS::findGuidePosition(19);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->call, nullptr);
    ASSERT_TRUE(close->call(screen(), rectStep(), 19));
    expectFramed(screen(), screen()->node("close"));
    screen()->onCloseClick();
    EXPECT_EQ(screen(), nullptr);
    // The count runs through the whole test: one for the wear step and one for the close step.
    EXPECT_EQ(heard_.finished, 2);
}

TEST_F(PersonalTitleUITest, StoppingTheStepForgetsTheOverlaysWithoutEndingIt) {
    hold({});
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(screen()->guideCloseBtn(rectStep()));
    // Message 369 stops the running step. The overlay is forgotten without 918, and closing
    // afterwards does not send it either, so a stopped step is not reported as finished.
    TMessage::getInstance()->sendMsg(369);
    EXPECT_EQ(screen()->getGuideOverlays().rectLayer, nullptr);
    screen()->onCloseClick();
    EXPECT_EQ(heard_.finished, 0);
}

}  // namespace
