// The city's function buttons over the sample interface layout and its button menu: slots filled
// by the function table's order, the functions left out, the unlock's re-placing and the next
// full placing, the fixed buttons, the first top-up row and its refresh, the next function's
// button and the clicks reaching the handlers by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../active/ActivityMarks.h"
#include "../../common/KitLog.h"
#include "AttrIdDefine.h"
#include "RechargeRewardListAnswer.pb.h"
#include "comm/TEventDispathcher.h"
#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::MainCityButtons;

// One row of the function table in short form. {2, 0, 2, 3, 1} reads as function 2 on panel 0, row
// 2, with order 3, opening at level 1; the VIP, days and quest conditions stay 0 unless a case
// gives them.
struct Fn {
    int id, panel, row, order, level;
    int vip = 0, days = 0, quest = 0;
};

// The one order number goes into both order and previewOrder, so a case that ranks a function for
// the slots ranks it the same for the preview of what opens next.
tagUISet ui(const Fn& f) {
    tagUISet u = tableRow<tagUISet>(f.id);
    u.kind = f.panel;
    u.announce = f.row;
    u.order = f.order;
    u.previewOrder = f.order;
    u.openLevel = f.level;
    u.openVip = f.vip;
    u.openDays = f.days;
    u.openQuest = f.quest;
    return u;
}

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Feeds the top-up state in through message 403, as an answer with result 0. topUp(0, 0) is the
// state SetUp and TearDown put back; topUp(600, 1) is a player who has paid and been rewarded.
void topUp(uint32_t total, uint32_t flag) {
    RechargeRewardListAnswer a;
    a.set_result(0);
    a.set_totalrmb(total);
    a.set_dayrmb(0);
    a.set_flag(flag);
    ServerTool::getInstance()->sendMsg(403, &a);
}

class MainCityButtonsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Read before the two setAttr calls below overwrite them, since the player is a singleton
        // that outlives this test.
        savedLevel_ = me()->getAttr(fightNS::ATTR_LEVEL);
        savedVip_ = me()->getAttr(fightNS::ATTR_VIP_LEVEL);
        // The cases are built around level 20: a function opening at 20 is open, one opening at 21
        // is closed.
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        me()->m_createTime = 0;
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        me()->m_serverRecords.clear();  // no server record closes the friends' function
        topUp(0, 0);
        fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = false;
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", scene_, cocos2d::Size(960, 640));
        // Gives up the reference from new. main_ is a plain pointer from here on, kept alive by
        // the scene it was loaded into, so it must not be used once the scene is gone.
        main_->release();
        menu_ = MainCityButtons::loadMenu(main_);
        // A fatal failure here skips the test body but TearDown still runs, so TearDown has to
        // cope with buttons_ and rows_ that were never made.
        ASSERT_NE(menu_, nullptr);
    }
    void TearDown() override {
        // The buttons end first, while the rows they were placed from and the layers they work on
        // still stand; the base class's TearDown comes last for the same reason.
        buttons_.reset();
        rows_.reset();
        fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = false;
        // The marks, the carnival flag, the list of next functions and the top-up state live in
        // singletons, so whatever a test set there would reach the tests after it.
        monthlyCardMark(false);
        functionMarks({});
        fightNS::NewBieManager::getInstance()->m_nextOpenFuncs.clear();
        topUp(0, 0);
        // The own player's level and VIP level go back: with the VIP level of 3 left here, a later
        // dragon-soul exchange test counted -2 purchases of 0 and waited for an answer in vain.
        me()->setAttr(fightNS::ATTR_LEVEL, savedLevel_);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, savedVip_);
        ScreenTest::TearDown();
    }
    void functions(std::vector<Fn> fns) {
        std::vector<tagUISet> rows;
        for (const Fn& f : fns) rows.push_back(ui(f));
        // make_unique builds the new object before the assignment destroys the old one. Without
        // this reset two TableRows would stand on m_UISet at once, and the older one would end
        // after the newer had begun.
        rows_.reset();
        rows_ = std::make_unique<TableRows<tagUISet>>(fightNS::GameConfigData::getInstance()->m_UISet, rows);
    }
    MainCityButtons* make() {
        // The handler only records the name it is given, so a test can compare whole click
        // sequences. Here the new buttons are built before the old ones are destroyed, so the
        // older ones' end must not disturb the newer. The returned pointer is borrowed and lasts
        // until the next make() or TearDown.
        buttons_ = std::make_unique<MainCityButtons>(main_, menu_, [this](const std::string& h, TEvent*) { clicks_.push_back(h); });
        return buttons_.get();
    }
    cocos2d::Node* slot(const char* name) const {
        // Panel 0's slots lie on the main layer, the others in the menu: "button021" is looked up
        // in main_, "button121" in menu_. Both layers have a "button211", and this returns the
        // menu's; the fixed buttons are therefore looked up on main_ directly.
        std::string n(name);
        return n.compare(0, 7, "button0") == 0 ? main_->getRegisterNodeByName(n) : menu_->getRegisterNodeByName(n);
    }
    // The function ids shown in the slots named, "-" for a hidden slot.
    std::string placed(std::vector<const char*> names) const {
        std::string out;
        for (const char* n : names) {
            if (!out.empty()) out += " ";
            const fightNS::CcbButtonInfo* s = nullptr;
            for (int i = 0; i < fightNS::kButtonSlots; ++i)
                if (std::string(fightNS::getButtonSlots()[i].nodeName) == n) s = &fightNS::getButtonSlots()[i];
            // Hiding is done by scale, not by visibility: a slot in use stands at exactly 1.
            const bool shown = slot(n)->getScale() == 1.0f;
            // A slot at full scale that names no function gives "?", so a mismatch between the
            // node and the slot table fails the comparison instead of passing for a hidden slot.
            out += (s != nullptr && s->info != nullptr && shown) ? std::to_string(s->info->id) : (shown ? "?" : "-");
        }
        return out;
    }
    // Compares frame pointers with the cache's entry and wants the same frame in the normal and
    // the highlighted state. A frame name the cache does not know gives false, so a mistyped name
    // cannot match an empty button.
    static bool shows(cocos2d::Node* node, const char* frame) {
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node);
        if (button == nullptr) return false;
        cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        auto* normal = button->getBackgroundSpriteForState(cocos2d::extension::Control::State::NORMAL);
        auto* high = button->getBackgroundSpriteForState(cocos2d::extension::Control::State::HIGH_LIGHTED);
        return f != nullptr && normal != nullptr && high != nullptr && normal->getSpriteFrame() == f && high->getSpriteFrame() == f;
    }
    // A node that is no ControlButton gives an empty size, which fails against the sizes expected
    // here.
    static cocos2d::Size preferred(cocos2d::Node* node) {
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node);
        return button != nullptr ? button->getPreferredSize() : cocos2d::Size();
    }

    GUILayer* main_ = nullptr;

    double savedLevel_ = 0, savedVip_ = 0;
    GUINode* menu_ = nullptr;
    std::unique_ptr<TableRows<tagUISet>> rows_;
    std::unique_ptr<MainCityButtons> buttons_;
    std::vector<std::string> clicks_;
};

// The digits of a slot's name are panel, row and place: these are the six places of panel 0, row
// 2. Function 16 on panel 1, row 2 likewise lands in "button121".
const std::vector<const char*> kBottom = {"button021", "button022", "button023", "button024", "button025", "button026"};

TEST_F(MainCityButtonsTest, OpenFunctionsTakeTheSlotsOfTheirPanelAndRowByOrder) {
    // In the second case function 4 needs level 21 and stays out, 99 has the lowest order but no
    // button of its own, and 7 (order 7) comes before 1 (order 9), giving "7 1". In the third,
    // seven functions compete for six places and 8, the last by order, is dropped, while 9 on
    // another panel is not affected. In the last, function 1 meets neither VIP 5 nor 999 days, and
    // 2 and 3 each meet one of the two.
    const struct {
        const char* what;
        std::vector<Fn> fns;
        const char* bottom;
        const char* menuRowOne;  // button111 button112
    } cases[] = {
        {"two in order", {{1, 0, 2, 9, 1}, {2, 0, 2, 3, 1}}, "2 1 - - - -", "- -"},
        {"closed by level and without a row",
         {{1, 0, 2, 9, 1}, {4, 0, 2, 5, 21}, {99, 0, 2, 1, 1}, {7, 0, 2, 7, 20}}, "7 1 - - - -", "- -"},
        {"more than the slots",
         {{1, 0, 2, 1, 1}, {2, 0, 2, 2, 1}, {3, 0, 2, 3, 1}, {4, 0, 2, 4, 1}, {6, 0, 2, 5, 1}, {7, 0, 2, 6, 1},
          {8, 0, 2, 7, 1}, {9, 1, 1, 8, 1}},
         "1 2 3 4 6 7", "9 -"},
        {"the arena entry of panel 3 is never placed", {{36, 3, 2, 1, 1}, {12, 1, 1, 2, 1}}, "- - - - - -", "12 -"},
        {"VIP or days open it", {{1, 0, 2, 1, 1, 5, 999}, {2, 0, 2, 2, 1, 0, 999}, {3, 0, 2, 3, 1, 5, 0}}, "2 3 - - - -", "- -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        functions(c.fns);
        // The nodes are the same from case to case, so a placing must also hide what an earlier
        // one showed: the third case fills all six slots and the fourth expects six dashes.
        make()->initAllClickButton();
        EXPECT_EQ(placed(kBottom), c.bottom);
        EXPECT_EQ(placed({"button111", "button112"}), c.menuRowOne);
    }
}

// The slot table outlives the city: once the buttons that placed the functions go, no slot
// names a function (a guide looking for one would find a node of a city gone).
TEST_F(MainCityButtonsTest, TheirEndLeavesNoFunctionPlaced) {
    functions({{16, 1, 2, 1, 1}, {6, 2, 1, 1, 1}});
    make()->initAllClickButton();
    ASSERT_STREQ(MainCityButtons::getButtonName(16), "button121");
    // A second set of buttons over the same layers, placing the same functions in the same shared
    // slot table. Its handler does nothing, so clicks_ stays out of this test.
    auto later = std::make_unique<MainCityButtons>(main_, menu_, [](const std::string&, TEvent*) {});
    later->initAllClickButton();
    buttons_.reset();
    EXPECT_STREQ(MainCityButtons::getButtonName(16), "button121") << "the older buttons' end leaves the later ones' places";
    later.reset();
    EXPECT_EQ(MainCityButtons::getButtonName(16), nullptr);
    EXPECT_EQ(MainCityButtons::getButtonName(6), nullptr);
}

TEST_F(MainCityButtonsTest, APlacedSlotGetsTheRowsIconSizeAndNameAndItsClick) {
    functions({{16, 1, 2, 1, 1}, {18, 1, 2, 2, 1}, {6, 2, 1, 1, 1}});
    MainCityButtons* b = make();
    b->initAllClickButton();
    EXPECT_TRUE(shows(slot("button121"), "Mall.png"));
    EXPECT_EQ(preferred(slot("button121")), cocos2d::Size(63, 63));
    EXPECT_TRUE(shows(slot("button122"), "SginIn.png"));
    EXPECT_EQ(preferred(slot("button211")), cocos2d::Size(78, 81));
    EXPECT_STREQ(MainCityButtons::getButtonName(16), "button121");
    EXPECT_STREQ(MainCityButtons::getButtonName(6), "button211");
    // Function 1 has no row in this test's table, so it has no slot and its name comes back null.
    EXPECT_EQ(MainCityButtons::getButtonName(1), nullptr);
    // The events go straight to the menu's dispatcher, without a touch. Of the four, two reach a
    // handler, and clicks_ must hold just those two names in the order sent.
    menu_->getDispatcher()->dispatchEventWith("onClickbutton121");
    menu_->getDispatcher()->dispatchEventWith("onClickbutton122");  // the sign-in row has no handler
    menu_->getDispatcher()->dispatchEventWith("onClickbutton211");
    menu_->getDispatcher()->dispatchEventWith("onClickbutton123");  // empty
    EXPECT_EQ(clicks_, (std::vector<std::string>{"onShopBtn", "onMercenaryClick"}));
    // Placing again does not bind a slot twice.
    b->initAllClickButton();
    // Cleared after the second placing, so what follows counts one click alone; a slot bound twice
    // would record "onShopBtn" two times.
    clicks_.clear();
    menu_->getDispatcher()->dispatchEventWith("onClickbutton121");
    EXPECT_EQ(clicks_, (std::vector<std::string>{"onShopBtn"}));
}

TEST_F(MainCityButtonsTest, AnUnlockPlacesItsFunctionByLevelAndQuestUntilTheNextFullPlacing) {
    // 2 waits for VIP 5 or 999 days; 3 became open by VIP while the city stood.
    functions({{1, 0, 2, 5, 1}, {2, 0, 2, 1, 10, 5, 999}, {3, 0, 2, 2, 1, 3, 999}});
    MainCityButtons* b = make();
    b->initAllClickButton();
    EXPECT_EQ(placed(kBottom), "1 - - - - -");
    me()->setAttr(fightNS::ATTR_VIP_LEVEL, 3);
    // The named function is placed although VIP 3 meets neither its VIP 5 nor its 999 days; level
    // 10 is enough. It takes the first slot by its order 1, and function 1 moves on to the second.
    // Function 3, open since the VIP level rose, does not appear, because only the named function
    // is added.
    b->addClickButton(2);
    EXPECT_EQ(placed(kBottom), "2 1 - - - -");
    // A full placing checks each condition again: function 2 drops out and 3, now open by VIP 3,
    // comes in.
    b->initAllClickButton();
    EXPECT_EQ(placed(kBottom), "3 1 - - - -");
    // The level still counts for the named function.
    functions({{1, 0, 2, 5, 1}, {2, 0, 2, 1, 30}});
    b->initAllClickButton();
    // Level 30 is above the player's 20, so the call changes nothing and function 1 keeps its slot
    // alone.
    b->addClickButton(2);
    EXPECT_EQ(placed(kBottom), "1 - - - - -");
}

TEST_F(MainCityButtonsTest, FixedButtonsShowWhenOpenAndTheCarnivalAlsoNeedsItsFlag) {
    functions({{50, 0, 0, 0, 1}, {14, 0, 0, 0, 1}, {51, 0, 0, 0, 40}, {53, 0, 0, 0, 1}, {56, 0, 0, 0, 1}});
    // In the order of the rows above, which is also the order of the scales below. Function 51
    // needs level 40, so its button has scale 0 in both cases.
    const char* const names[] = {"button_boss", "button211", "button_wujinzhita", "button_jiaoyisuo", "button_kuanghuan"};
    const struct {
        bool flag;
        float scales[5];
        bool holder;
    } cases[] = {{false, {1, 1, 0, 1, 0}, false}, {true, {1, 1, 0, 1, 1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // Set before initBossButton, which is where the flag takes effect. Function 56 is open by
        // level in both cases, so the flag alone makes the difference.
        fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = c.flag;
        make()->initBossButton();
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(main_->getRegisterNodeByName(names[k])->getScale(), c.scales[k]) << names[k];
        EXPECT_EQ(main_->getRegisterNodeByName("KuanghuanNode")->isVisible(), c.holder);
    }
    EXPECT_STREQ(fightNS::GetBossButtonName(14), "button211");
    // Function 13 is not among the fixed buttons, so it has no name to give.
    EXPECT_EQ(fightNS::GetBossButtonName(13), nullptr);
}

TEST_F(MainCityButtonsTest, TheFirstTopUpRowFollowsTheOfferAndItsSlotIsRefreshedOn926) {
    functions({{32, 0, 2, 1, 1}});
    MainCityButtons* b = make();
    b->initAllClickButton();
    ASSERT_STREQ(MainCityButtons::getButtonName(32), "button021");
    EXPECT_TRUE(shows(slot("button021"), "FirstRechargeIcon.png"));
    EXPECT_EQ(preferred(slot("button021")), cocos2d::Size(96, 69));
    cocos2d::Node* effect = main_->getRegisterNodeByName("first_rechargenode");
    // The effect is a node of its own on the main layer, moved to 35 points above whichever slot
    // function 32 got.
    EXPECT_EQ(effect->getPosition(), slot("button021")->getPosition() + cocos2d::Vec2(0, 35));
    main_->getDispatcher()->dispatchEventWith("onClickbutton021");
    topUp(600, 1);  // paid and rewarded: the monthly card instead
    // Called directly, with no event. It changes the icon, the size and the click's handler of the
    // placed slot without another full placing, so it must come after the new top-up state has
    // arrived.
    b->CheckIsHaveTOPup(nullptr);
    EXPECT_TRUE(shows(slot("button021"), "YuekaIcon.png"));
    EXPECT_EQ(preferred(slot("button021")), cocos2d::Size(81, 81));
    // The same event name as before the refresh, now leading to the monthly card's handler.
    main_->getDispatcher()->dispatchEventWith("onClickbutton021");
    EXPECT_EQ(clicks_, (std::vector<std::string>{"onFirstClick", "onYuekaClick"}));
    // Not placed: the effect shrinks away.
    functions({{32, 0, 2, 1, 50}});
    b->initAllClickButton();
    EXPECT_FLOAT_EQ(effect->getScale(), 0.0f);
}

// The first top-up's effect stands on its slot only while activity type 10 wants a red point.
TEST_F(MainCityButtonsTest, TheFirstTopUpEffectShowsWithItsRedPoint) {
    functions({{32, 0, 2, 1, 1}});
    cocos2d::Node* effect = main_->getRegisterNodeByName("first_rechargenode");
    const struct {
        const char* name;
        void (*mark)();
        bool shown;
    } cases[] = {{"type 10 on", [] { monthlyCardMark(true); }, true},
                 {"type 10 off", [] { monthlyCardMark(false); }, false},
                 {"type 9 on", [] { functionMarks({9}); }, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.mark();
        // Starts from the opposite of what is expected, so the check passes only if the placing
        // itself sets the visibility.
        effect->setVisible(!c.shown);
        make()->initAllClickButton();
        EXPECT_EQ(effect->isVisible(), c.shown);
        // Function 32 is placed in each case, so the scale stays 1 and only visibility follows the
        // mark. Scale 0 is kept for a function that has no slot.
        EXPECT_FLOAT_EQ(effect->getScale(), 1.0f);
        monthlyCardMark(false);
        functionMarks({});
    }
}

// An icon missing from the sheets is logged and its function left out: the slot goes to the
// next function of its row.
TEST_F(MainCityButtonsTest, AFunctionWhoseIconIsMissingGivesItsSlotToTheNext) {
    functions({{1, 0, 2, 1, 1}, {2, 0, 2, 2, 1}, {3, 0, 2, 3, 1}});
    fightNS::buttonInfo* activities = fightNS::getButtonInfo(2);
    ASSERT_NE(activities, nullptr);
    // The pointer leads into the shared button table, so the name is copied before it is
    // overwritten and put back right after the placing, ahead of the checks; later tests then find
    // the table as it was.
    const std::string icon = activities->icon;
    activities->icon = "NoSuchIcon.png";
    // Has to stand before the placing, whose log line is looked for at the end.
    KitLog log;
    make()->initAllClickButton();
    activities->icon = icon;
    EXPECT_EQ(placed(kBottom), "1 3 - - - -");
    EXPECT_EQ(MainCityButtons::getButtonName(2), nullptr);
    const auto& lines = KitLog::lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const KitLog::Line& l) { return l.text.find("NoSuchIcon.png") != std::string::npos; }));
}

TEST_F(MainCityButtonsTest, TheNextFunctionButtonShowsTheLowestOrderStillClosed) {
    cocos2d::Node* holder = main_->getRegisterNodeByName("OpenFuncNode");
    cocos2d::Node* button = main_->getRegisterNodeByName("openFuncBtn");
    // In the first case function 1 is open and 32 is passed over despite its order 1 and level 99,
    // which leaves 8 (order 4) ahead of 7 (order 6). In the second, 10 wins over 8 on equal orders
    // because its row comes first, although 8 opens at a lower level.
    const struct {
        const char* what;
        std::vector<Fn> fns;
        bool shown;
        const char* icon;
    } cases[] = {
        {"lowest order of the closed", {{7, 0, 2, 6, 30}, {8, 0, 2, 4, 25}, {1, 0, 2, 2, 1}, {32, 0, 2, 1, 99}}, true, "Skill.png"},
        {"equal orders: the first", {{10, 0, 2, 4, 30}, {8, 0, 2, 4, 25}}, true, "Dragon.png"},
        {"none closed", {{1, 0, 2, 2, 1}}, false, nullptr},
        {"order 999 is none", {{1, 0, 2, 999, 90}}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        functions(c.fns);
        // Must run after the rows are in place and before nextOpenFunction, which shows what this
        // has worked out.
        fightNS::NewBieManager::getInstance()->initNextOpenFunc();
        make()->nextOpenFunction();
        EXPECT_EQ(holder->isVisible(), c.shown);
        // The cases with nothing to show have no icon, and a null name must not reach the frame
        // lookup.
        if (c.icon != nullptr) { EXPECT_TRUE(shows(button, c.icon)); }
        // Shown again so that a following case expecting a hidden holder can pass only if
        // nextOpenFunction hides it.
        holder->setVisible(true);
    }
}

}  // namespace
