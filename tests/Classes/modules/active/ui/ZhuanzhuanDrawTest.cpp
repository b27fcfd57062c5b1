// Carnival draws over the local game server: the checks before a draw, the draw prompt, the
// won items, the jackpot display and the preview of a box not yet reached.
#include "CarnivalDrawRequest.pb.h"
#include "CarnivalFixture.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/UserDefault.h"
#include "modules/active/ui/ZhuanzhuanDialog.h"
#include "modules/active/ui/ZhuanzhuanWinningLayer.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "support/RequestReports.h"
#include "../../common/KitSounds.h"

using fightNS::ZhuanzhuanDialog;
using fightNS::ZhuanzhuanWinningLayer;

namespace {

// Plays draws on the carnival screen against the local server, from the button press through the
// prompt and the answer to the results panel, the jackpot display and the box preview. Each test
// first stores the config, then sets the server's draw answer and the player's diamonds through
// openForDraws, and fills the temporary bag through serveTempBag. Draw requests are 771 with type
// 1 for one draw and 2 for ten, and their answer is 772. The fixture clears the stored prompt
// setting before and after each test, because it would otherwise carry over.
constexpr int kTempBagLimit = 3;
constexpr int kPetWithRow = 105001, kPetWithoutRow = 105002;

// Row 64 holds the temporary bag's capacity as a float at byte offset 8, written through its
// bytes.
tagFormulaConstantSet tempBagLimit(float limit) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(64);
    std::memcpy(reinterpret_cast<char*>(&r) + 8, &limit, 4);
    return r;
}

// Entry i gets id 70001 + i and count i + 1, so the seventh entry reads x7 in a preview.
tagCommonRewardSet bundle(int id, int items) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.count = items;
    for (int i = 0; i < items; ++i) r.entries[i] = {70001 + i, i + 1, {}};
    return r;
}

tagPetItemSet petRow(int id, int quality) {
    tagPetItemSet r = tableRow<tagPetItemSet>(id);
    r.quality = quality;
    return r;
}

}  // namespace

class CarnivalDraws : public CarnivalScreen {
protected:
    void SetUp() override {
        CarnivalScreen::SetUp();
        // The base SetUp's fatal failure doesn't stop this function by itself.
        if (HasFatalFailure()) return;
        formulas_ = std::make_unique<TableRows<tagFormulaConstantSet>>(fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                                                       std::vector<tagFormulaConstantSet>{tempBagLimit(kTempBagLimit)});
        // Bundle 901 has more items than the seven rows of the preview, and 902 has fewer.
        bundles_ = std::make_unique<TableRows<tagCommonRewardSet>>(fightNS::GameConfigData::getInstance()->m_CommonRewardSet,
                                                                   std::vector<tagCommonRewardSet>{bundle(901, 9), bundle(902, 2)});
        // Only kPetWithRow gets a row; kPetWithoutRow stays unknown to the client on purpose.
        pets_ = std::make_unique<TableRows<tagPetItemSet>>(fightNS::GameConfigData::getInstance()->m_PetItemSet,
                                                           std::vector<tagPetItemSet>{petRow(kPetWithRow, 3)});
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        // TearDown puts this value back, as the tests set the diamonds on the shared player
        // object.
        savedDiamonds_ = me()->getAttr(fightNS::ATTR_DIAMOND);
        // With no stored value the dialog's default applies, which is to ask before a paid draw.
        cocos2d::UserDefault::getInstance()->deleteValueForKey(ZhuanzhuanDialog::kPromptKey);
    }
    void TearDown() override {
        cocos2d::UserDefault::getInstance()->deleteValueForKey(ZhuanzhuanDialog::kPromptKey);
        me()->setAttr(fightNS::ATTR_DIAMOND, savedDiamonds_);
        // 94 is the diamond shortage window, which a test may have left open.
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(94);
        fightNS::GameServerData::getInstance()->getBagItems()->ClearTempItem();
        formulas_.reset();
        bundles_.reset();
        pets_.reset();
        CarnivalScreen::TearDown();
    }
    // The temporary bag holds `items` things, as the server serves it, once the client has it.
    void serveTempBag(uint32_t items) {
        HoldingsWorld h = server_.holdings().world();
        // Index 13 is the temporary bag; only its contents are replaced, and the other holdings
        // stay.
        h.bags[13].items.clear();
        for (uint32_t i = 0; i < items; ++i) h.bags[13].items.push_back({i, 70001 + i, 1});
        server_.holdings().setWorld(h);
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        const size_t asked = sent(26);
        bag->RequestBagData(13);
        // The size alone isn't enough: with the same number of items as before it would match at
        // once, so a new request must have reached the server too.
        ASSERT_TRUE(pump([&] { return sent(26) > asked && bag->getTempItems().size() == items; }, 30000));
    }
    // Opens the carnival with the draw answer's items and hits set, and `diamonds` held.
    ZhuanzhuanLayer1* openForDraws(uint32_t freeDraws, uint32_t diamonds,
                                   std::vector<std::pair<uint32_t, uint32_t>> items = {{kFixedItem, 1}},
                                   std::vector<ActivityWorld::CarnivalHit> hits = {}) {
        // The answer's items and hits must be in the server's world before the draw, and the pool
        // of 5000 and the free tries before the screen opens.
        ActivityWorld w = server_.activities().world();
        w.carnivalDrawItems = std::move(items);
        w.carnivalHits = std::move(hits);
        server_.activities().setWorld(w);
        setWorld(5000, freeDraws, {});
        me()->setAttr(fightNS::ATTR_DIAMOND, diamonds);
        return openCarnival();
    }
    static cocos2d::Vec2 oneButton() { return {380, 260}; }
    static cocos2d::Vec2 tenButton() { return {580, 260}; }
    void press(cocos2d::Vec2 at) { tap(at.x, at.y); }
    static ZhuanzhuanDialog* prompt() {
        // The prompt hangs on the running scene, not on the carnival layer, so removing the layer
        // doesn't remove it.
        for (cocos2d::Node* child : cocos2d::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* d = dynamic_cast<ZhuanzhuanDialog*>(child)) return d;
        return nullptr;
    }
    static ZhuanzhuanWinningLayer* display(ZhuanzhuanLayer1* layer) {
        // Unlike the prompt, the jackpot display is a child of the carnival layer.
        for (cocos2d::Node* child : layer->getChildren())
            if (auto* d = dynamic_cast<ZhuanzhuanWinningLayer*>(child)) return d;
        return nullptr;
    }
    // The types of the draws the server received since `from`.
    std::vector<uint32_t> drawsSince(size_t from) const {
        std::vector<uint32_t> types;
        // `from` is a count that sent(771) gave earlier and serves here as the index of the first
        // newer frame.
        const auto frames = server_.receivedWithId(771);
        for (size_t i = from; i < frames.size(); ++i) {
            CarnivalDrawRequest r;
            r.ParseFromString(frames[i].body);
            types.push_back(r.type());
        }
        return types;
    }
    // Draws once through the one-draw button (free) and waits for the answer.
    void drawAndWait() {
        // Listens before the press, so the answer can't come and go unheard. The caller must have
        // left a free try, since a paid draw would stop at the prompt.
        Heard answer(772);
        press(oneButton());
        ASSERT_TRUE(pump([&] { return answer.count > 0; }, 30000));
    }
    static std::string textOf(cocos2d::Node* node) {
        auto* l = dynamic_cast<cocos2d::Label*>(node);
        return l != nullptr ? l->getString() : "<none>";
    }
    static bool shown(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }
    static std::string cellText(ZhuanzhuanLayer1* layer, int i, const char* part) {
        cocos2d::Node* cell = layer->node("node" + std::to_string(i));
        // The parts of a cell carry its number too: cell 3 is node3 and its count label num3.
        auto* l = cell != nullptr ? dynamic_cast<cocos2d::Label*>(cell->getChildByName(part + std::to_string(i))) : nullptr;
        return l != nullptr ? l->getString() : "<none>";
    }
    // Held by pointer so that a test can swap the rows and TearDown can release them before the
    // base fixture goes.
    std::unique_ptr<TableRows<tagFormulaConstantSet>> formulas_;
    std::unique_ptr<TableRows<tagCommonRewardSet>> bundles_;
    std::unique_ptr<TableRows<tagPetItemSet>> pets_;
    double savedDiamonds_ = 0;
};

// What each button does before the server hears of it, by bag, free draws, diamonds and the
// prompt setting.
TEST_F(CarnivalDraws, TheChecksBeforeADraw) {
    struct Case {
        const char* what;
        bool ten;
        uint32_t tempItems, freeDraws, diamonds;
        bool promptOff;
        std::vector<uint32_t> sentTypes;
        bool shortage, promptShown;
        const char* notice;
    };
    // The limit is 3 items, one draw costs 28 and ten cost 280. So 3 items are full and 2 are not,
    // 27 and 279 fall one short, and 28 and 280 are just enough. The bag is checked first: the
    // second case has no diamonds either, yet shows the full-bag notice and no shortage window.
    const Case cases[] = {
        {"a full bag stops even a free draw", false, kTempBagLimit, 1, 1000, false, {}, false, false, "临时背包已满"},
        {"a full bag stops before the diamonds", true, kTempBagLimit + 1, 0, 0, false, {}, false, false, "临时背包已满"},
        {"a free draw goes at once", false, kTempBagLimit - 1, 1, 0, false, {1}, false, false, ""},
        {"ten draws are never free", true, 0, 3, 279, false, {}, true, false, ""},
        {"too few diamonds for one", false, 0, 0, 27, false, {}, true, false, ""},
        {"enough diamonds ask first", true, 0, 0, 280, false, {}, false, true, ""},
        {"without the prompt ten go at once", true, 0, 0, 280, true, {2}, false, false, ""},
        {"without the prompt one goes at once", false, 0, 0, 28, true, {1}, false, false, ""},
    };
    storeConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The key holds whether to ask, so it is the opposite of promptOff.
        cocos2d::UserDefault::getInstance()->setBoolForKey(ZhuanzhuanDialog::kPromptKey, !c.promptOff);
        ZhuanzhuanLayer1* layer = openForDraws(c.freeDraws, c.diamonds);
        ASSERT_NE(layer, nullptr);
        serveTempBag(c.tempItems);
        // The tips manager outlives each pass, so the last case's notice is hidden before this
        // case's is read.
        if (GUINode* last = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) last->setVisible(false);
        const size_t before = sent(771);
        press(c.ten ? tenButton() : oneButton());
        // Only a case that expects a draw can wait for one; the others rely on flushed() before
        // they check that nothing arrived.
        if (!c.sentTypes.empty()) {
            ASSERT_TRUE(pump([&] { return sent(771) > before; }, 30000));
        }
        flushed();
        EXPECT_EQ(drawsSince(before), c.sentTypes);
        EXPECT_EQ(notice(), c.notice);
        auto* shortage = dynamic_cast<fightNS::DiamondRechargeMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(94, false));
        // A mediator that doesn't exist counts as no shortage, as does one that isn't visible.
        EXPECT_EQ(shortage != nullptr && shortage->isVisiable(), c.shortage);
        if (c.shortage) {
            ASSERT_NE(shortage, nullptr);
            ASSERT_NE(shortage->getDesc(), nullptr);
            EXPECT_EQ(shortage->getDesc()->getString(), "钻石不足");
        }
        ZhuanzhuanDialog* shown = prompt();
        EXPECT_EQ(shown != nullptr, c.promptShown);
        if (shown != nullptr) {
            EXPECT_EQ(shown->raffleType(), c.ten ? 2 : 1);
            // It would stay on the running scene, and the next case's prompt() would find it.
            shown->removeFromParent();
        }
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(94);
        layer->removeFromParent();
        frame();
    }
}

// A draw spends a try or diamonds: a second press before the answer sends no second draw.
TEST_F(CarnivalDraws, ASecondPressBeforeTheAnswerSendsNoSecondDraw) {
    storeConfig();
    cocos2d::UserDefault::getInstance()->setBoolForKey(ZhuanzhuanDialog::kPromptKey, false);
    // One free try, 1000 diamonds and no prompt: without a guard the second press would go out as
    // a paid draw and the ten button as a third, so only the pending answer holds them back.
    ZhuanzhuanLayer1* layer = openForDraws(1, 1000);
    ASSERT_NE(layer, nullptr);
    serveTempBag(0);
    const size_t before = sent(771);
    press(oneButton());
    press(oneButton());
    press(tenButton());
    flushed();
    EXPECT_EQ(drawsSince(before), std::vector<uint32_t>{1});
}

// Paid draws ask first, as they do for every new player: press and confirm twice before the
// answer and one draw goes; its answer, a refusal or its report after a drop gives the buttons
// back.
TEST_F(CarnivalDraws, AConfirmedDrawIsOneDrawUntilItEnds) {
    struct Case {
        const char* what;
        bool answered;
        uint32_t result;
        SecondTapAfter after;
        std::vector<uint32_t> sentTypes;
    };
    // Two types in sentTypes mean that the second press and confirm sent a draw of its own. That
    // happens only once the first has ended, by an answer, a refusal or a report after a drop.
    const Case cases[] = {
        {"unanswered", false, 0, SecondTapAfter::Nothing, {1}},
        {"answered", true, 0, SecondTapAfter::Nothing, {1, 1}},
        {"refused", true, 3, SecondTapAfter::Refusal, {1, 1}},
        {"failed at a drop", false, 0, SecondTapAfter::Failed, {1, 1}},
        {"superseded at a drop", false, 0, SecondTapAfter::Superseded, {1, 1}},
    };
    storeConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActivityWorld w = server_.activities().world();
        w.carnivalDrawResult = c.result;
        server_.activities().setWorld(w);
        // A withheld answer keeps the first draw pending.
        server_.activities().setMode(771, c.answered ? AnswerMode::Normal : AnswerMode::Withhold);
        // No free tries, so each draw has to pass the prompt.
        ZhuanzhuanLayer1* layer = openForDraws(0, 1000);
        ASSERT_NE(layer, nullptr);
        serveTempBag(0);
        const size_t before = sent(771);
        Heard answer(772);
        auto pressAndConfirm = [&] {
            press(oneButton());
            // While a draw is pending the second press may open no prompt, and then there is
            // nothing to confirm.
            if (ZhuanzhuanDialog* shown = prompt()) shown->onCertainClick(nullptr);
        };
        pressAndConfirm();
        // The first draw must have arrived before its answer or drop is played out.
        ASSERT_TRUE(pump([&] { return sent(771) == before + 1; }, 30000));
        if (c.answered) {
            ASSERT_TRUE(pump([&] { return answer.count > 0; }, 30000));
        }
        reportIfDropped(c.after, 771);
        pressAndConfirm();
        flushed();
        EXPECT_EQ(drawsSince(before), c.sentTypes);
        // Holds for the unanswered case too: a press during a pending draw leaves no prompt
        // behind.
        EXPECT_EQ(prompt(), nullptr);
        layer->removeFromParent();
        frame();
    }
}

// Without the capacity row no draw goes, free or paid, and the bag is not called full.
TEST_F(CarnivalDraws, WithoutTheBagCapacityRowNoDrawGoesAndNoFullBagShows) {
    // The old rows go before the new ones are built. Row 63 keeps the table filled while row 64,
    // the capacity, is absent.
    formulas_.reset();
    formulas_ = std::make_unique<TableRows<tagFormulaConstantSet>>(fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                                                   std::vector<tagFormulaConstantSet>{tableRow<tagFormulaConstantSet>(63)});
    cocos2d::UserDefault::getInstance()->setBoolForKey(ZhuanzhuanDialog::kPromptKey, false);
    storeConfig();
    // A free try, enough diamonds, an empty bag and no prompt leave the absent capacity as the one
    // thing that stops both buttons.
    ZhuanzhuanLayer1* layer = openForDraws(1, 1000);
    ASSERT_NE(layer, nullptr);
    serveTempBag(0);
    const size_t before = sent(771);
    press(oneButton());
    press(tenButton());
    flushed();
    EXPECT_EQ(drawsSince(before), std::vector<uint32_t>{});
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(prompt(), nullptr);
    layer->removeFromParent();
    frame();
}

// A prompt for ten draws at 99 shows 99 and a fifth of it cut to 19; the tick decides what a
// confirm stores, and a cancel stores nothing.
TEST_F(CarnivalDraws, ThePromptStoresTheTickOnlyOnConfirm) {
    // A fifth of 99 is 19.8, shown as 19.
    storeConfig(8, [](CarnivalConfigAnswer& c) { c.set_tendrawcost(99); });
    struct Case {
        const char* what;
        int ticks;
        bool confirm;
        bool stored;  // whether the setting exists afterwards
        bool storedValue;
    };
    // The flag starts as true and each tick flips it: one tick stores false, two store true again.
    const Case cases[] = {
        {"tick and confirm", 1, true, true, false},
        {"tick twice and confirm", 2, true, true, true},
        {"tick and cancel", 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before stored, so that a cancel can be seen to store nothing.
        cocos2d::UserDefault::getInstance()->deleteValueForKey(ZhuanzhuanDialog::kPromptKey);
        ZhuanzhuanDialog* dialog = ZhuanzhuanDialog::create();
        ASSERT_NE(dialog, nullptr);
        scene_->addChild(dialog);
        dialog->setRaffleType(2);
        EXPECT_EQ(textOf(dialog->node("needDiamond")), "99");
        EXPECT_EQ(textOf(dialog->node("rewardDiamond")), "19");
        for (int i = 0; i < c.ticks; ++i) tapNode(dialog->node("checkFrame"));
        EXPECT_EQ(dialog->promptFlag(), c.ticks % 2 == 0);
        const size_t before = sent(771);
        if (c.confirm) dialog->onCertainClick(nullptr);
        else dialog->onCancelClick(nullptr);
        if (c.confirm) {
            ASSERT_TRUE(pump([&] { return sent(771) > before; }, 30000));
        }
        flushed();
        EXPECT_EQ(drawsSince(before), c.confirm ? std::vector<uint32_t>{2} : std::vector<uint32_t>{});
        EXPECT_EQ(prompt(), nullptr);
        auto* settings = cocos2d::UserDefault::getInstance();
        // Reading with both defaults tells a missing key from a stored one: missing gives true and
        // then false, while a stored value comes back the same both times.
        EXPECT_EQ(settings->getBoolForKey(ZhuanzhuanDialog::kPromptKey, true), c.stored ? c.storedValue : true);
        EXPECT_EQ(settings->getBoolForKey(ZhuanzhuanDialog::kPromptKey, false), c.stored ? c.storedValue : false);
    }
}

// The prompt's close button closes it without a draw and without storing.
TEST_F(CarnivalDraws, ThePromptsCloseButtonSendsNothing) {
    storeConfig();
    ZhuanzhuanDialog* dialog = ZhuanzhuanDialog::create();
    ASSERT_NE(dialog, nullptr);
    scene_->addChild(dialog);
    dialog->setRaffleType(1);
    // The config's own price for one draw is 28, and a fifth of it, 5.6, is cut to 5.
    EXPECT_EQ(textOf(dialog->node("needDiamond")), "28");
    EXPECT_EQ(textOf(dialog->node("rewardDiamond")), "5");
    const size_t before = sent(771);
    tapNode(dialog->node("close"));
    flushed();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(sent(771), before);
}

// The results panel: at most seven items, lower for four or fewer, pet items by their row.
TEST_F(CarnivalDraws, TheWonItemsShowInTheResultsPanel) {
    storeConfig();
    const float visibleHeight = cocos2d::Director::getInstance()->getVisibleSize().height;
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint32_t>> items;
        int cellsShown;
        float y;
    };
    std::vector<std::pair<uint32_t, uint32_t>> eight;
    // Item i has count i + 2, so the first cell reads x2 and the seventh x8; the eighth item, x9,
    // has no cell.
    for (uint32_t i = 0; i < 8; ++i) eight.push_back({70001 + i, i + 2});
    const Case cases[] = {
        {"eight show seven", eight, 7, 0.0f},
        {"five sit at zero", {eight.begin(), eight.begin() + 5}, 5, 0.0f},
        {"four sit a quarter lower", {eight.begin(), eight.begin() + 4}, 4, -0.25f * visibleHeight},
        {"a pet item without a row keeps its cell hidden", {{kPetWithoutRow, 1}, {70001, 5}}, 1, -0.25f * visibleHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        serveTempBag(0);  // the last case's prizes went there
        ZhuanzhuanLayer1* layer = openForDraws(1, 0, c.items);
        ASSERT_NE(layer, nullptr);
        // Counted before the draw, so that the bag request the draw brings about is told apart
        // from the one in serveTempBag.
        const size_t bagAsks = sent(26);
        Heard bagAnswer(27);
        drawAndWait();
        // The temporary bag again, with the prizes the next case's bag leaves out.
        EXPECT_TRUE(pump([&] { return sent(26) > bagAsks && bagAnswer.count > 0; }, 30000));
        cocos2d::Node* panel = layer->node("rewardItem");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FLOAT_EQ(panel->getPositionY(), c.y);
        int shownCells = 0;
        for (int i = 1; i <= 7; ++i) shownCells += shown(layer->node("node" + std::to_string(i))) ? 1 : 0;
        EXPECT_EQ(shownCells, c.cellsShown);
        if (c.items.front().first == 70001) {
            EXPECT_EQ(cellText(layer, 1, "num"), "x2");
            if (c.cellsShown == 7) {
                EXPECT_EQ(cellText(layer, 7, "num"), "x8");
            }
            cocos2d::Node* cell = layer->node("node1");
            ASSERT_NE(cell, nullptr);
            cocos2d::Node* iconFrame = cell->getChildByName("frame1");
            ASSERT_NE(iconFrame, nullptr);
            // A plain item adds one child to its frame node, whereas a pet item with a row puts
            // its piece on the icon.
            EXPECT_EQ(iconFrame->getChildrenCount(), 1u);
        } else {
            // The cells aren't closed up: the pet item keeps cell 1, hidden, and the second item
            // stays in cell 2 with its x5.
            EXPECT_FALSE(shown(layer->node("node1")));
            EXPECT_TRUE(shown(layer->node("node2")));
            EXPECT_EQ(cellText(layer, 2, "num"), "x5");
        }
        layer->removeFromParent();
        frame();
    }
}

// The won items wait in the temporary bag, as the server keeps them there after the draw.
TEST_F(CarnivalDraws, TheWonItemsWaitInTheTemporaryBag) {
    storeConfig();
    // One item already held, so the two won items must be added to it and not replace it.
    serveTempBag(1);
    ZhuanzhuanLayer1* layer = openForDraws(1, 0, {{70011, 2}, {70010, 5}});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(shown(layer->node("bagEffect")));
    drawAndWait();
    const fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
    ASSERT_TRUE(pump([&] { return bag->getTempItems().size() == 3; }, 30000));
    // The held item comes first and the won ones follow in the answer's order; 70011 before 70010
    // shows that they aren't sorted by id.
    const std::pair<uint32_t, int32_t> held[] = {{70001, 1}, {70011, 2}, {70010, 5}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bag->getTempItems()[i].id, held[i].first) << i;
        EXPECT_EQ(bag->getTempItems()[i].count, held[i].second) << i;
    }
}

// A pet item with its row wears its piece frame on the icon; a second draw clears the panel first.
TEST_F(CarnivalDraws, APetItemWearsItsPieceFrame) {
    storeConfig();
    // Two free tries, because the test draws twice without passing the prompt.
    ZhuanzhuanLayer1* layer = openForDraws(2, 0, {{kPetWithRow, 1}});
    ASSERT_NE(layer, nullptr);
    drawAndWait();
    cocos2d::Node* cell = layer->node("node1");
    ASSERT_NE(cell, nullptr);
    cocos2d::Node* icon = cell->getChildByName("icon1");
    cocos2d::Node* iconFrame = cell->getChildByName("frame1");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(iconFrame, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(icon->getChildrenCount(), 1u);
    EXPECT_EQ(iconFrame->getChildrenCount(), 0u);
    drawAndWait();
    // Still one child and not two: the first draw's piece was taken off before the second was put
    // on.
    EXPECT_EQ(icon->getChildrenCount(), 1u);
}

// Three hits play the timeline three times in the answer's order, each with sound 39; the
// display stays through touches in its first 3 seconds and the first touch after closes it.
TEST_F(CarnivalDraws, TheJackpotDisplayPlaysEveryHitThenClosesOnlyAfterThreeSeconds) {
    KitSounds sounds(build_);
    sounds.give(39, "fx/kill");
    storeConfig();
    // The hits are percentages of the pool, which starts at 5000.
    ZhuanzhuanLayer1* layer = openForDraws(1, 0, {{kFixedItem, 1}}, {{10}, {20}, {50}});
    ASSERT_NE(layer, nullptr);
    drawAndWait();
    ZhuanzhuanWinningLayer* shown = display(layer);
    ASSERT_NE(shown, nullptr);
    auto text = [shown](const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(shown->node(name));
        return l != nullptr ? l->getString() : "<none>";
    };
    EXPECT_EQ(shown->hitCount(), 3);
    // Each hit takes its share of what the one before left: 10% of 5000 is 500, 20% of 4500 is
    // 900, 50% of 3600 is 1800. dia_num shows the pool before the hit and coin_num the amount won.
    const char* percents[] = {"10%", "20%", "50%"}, *won[] = {"500", "900", "1800"}, *before[] = {"5000", "4500", "3600"};
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_EQ(shown->currentHit(), hit);
        EXPECT_EQ(text("percent"), percents[hit - 1]);
        EXPECT_EQ(text("percent2"), percents[hit - 1]);
        EXPECT_EQ(text("coin_num"), won[hit - 1]);
        EXPECT_EQ(text("dia_num"), before[hit - 1]);
        EXPECT_EQ(sounds.started("fx/kill"), hit);
        const int next = hit + 1;
        // After the third hit currentHit goes on to 4, which ends the last pass.
        ASSERT_TRUE(pump([&] { return shown->currentHit() == next; }, 30000));
    }
    // After the last the pool percentages stand again and nothing more plays.
    EXPECT_EQ(text("percent2"), "20%");
    frames(90);
    EXPECT_EQ(sounds.started("fx/kill"), 3);

    // The first display has long been open, so a new one is needed to time the touches from its
    // start.
    ZhuanzhuanWinningLayer* fresh = ZhuanzhuanWinningLayer::create();
    ASSERT_NE(fresh, nullptr);
    layer->addChild(fresh);
    frames(60, 2.5f / 60.0f);  // 2.5 s
    tap(480, 320);
    frames(30);
    EXPECT_EQ(fresh->getParent(), layer);
    // One more second takes the total past 3, so the next touch may close it.
    frames(60, 1.0f / 60.0f);
    tap(480, 320);
    frames(60);
    // Compares addresses only: once removed, the display may be freed, so fresh must not be
    // dereferenced here.
    for (cocos2d::Node* child : layer->getChildren()) EXPECT_NE(child, fresh);
}

// A box below its threshold opens the preview of its reward's items (seven rows at most); a
// touch in its list keeps it, one elsewhere hides it. A box without a reward row opens nothing.
TEST_F(CarnivalDraws, ABoxNotYetReachedPreviewsItsReward) {
    storeConfig(8, [](CarnivalConfigAnswer& c) {
        // List entries count from 0 and boxes from 1: entry 1 is box2 and entry 2 is box3.
        c.mutable_happyrewardlist(1)->set_dropid(901);  // nine items
        c.mutable_happyrewardlist(2)->set_dropid(902);  // two
    });
    // Keeps the player's value under the boxes' thresholds, so a tap previews and doesn't claim.
    me()->setAttr(fightNS::ATTR_HAPPY_VALUE, 5);
    ZhuanzhuanLayer1* layer = openForDraws(0, 0);
    ASSERT_NE(layer, nullptr);
    cocos2d::Node* tips = layer->node("rewardTips");
    ASSERT_NE(tips, nullptr);
    auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(layer->node("equi_sv"));
    ASSERT_NE(list, nullptr);
    cocos2d::Node* rows = list->getContainer();
    auto rowShown = [rows](const char* part, int i) {
        cocos2d::Node* n = rows->getChildByName(part + std::to_string(i));
        return n != nullptr && n->isVisible();
    };

    tapNode(layer->node("box1"));  // no reward row
    EXPECT_FALSE(tips->isVisible());

    tapNode(layer->node("box2"));
    ASSERT_TRUE(tips->isVisible());
    const float viewHeight = list->getViewSize().height;
    // Nine items are cut to seven rows of 75, which makes 525.
    EXPECT_FLOAT_EQ(list->getContentSize().height, 7 * 75.0f);
    // The container's origin is at the bottom, so this negative offset brings the first row to the
    // top of the view.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, viewHeight - 7 * 75.0f);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(rowShown("icon", i)) << i;
        EXPECT_TRUE(rowShown("num", i)) << i;
    }
    ASSERT_TRUE(rowShown("num", 1) && rowShown("icon", 2));
    // Rows run downwards from the top: num1 lies at 525 - 70 = 455, and icon2 one row lower and 32
    // up, at 412.
    EXPECT_FLOAT_EQ(rows->getChildByName("num1")->getPositionY(), 7 * 75.0f - 70.0f);
    EXPECT_FLOAT_EQ(rows->getChildByName("icon2")->getPositionY(), 7 * 75.0f - 70.0f - 75.0f + 32.0f);
    EXPECT_EQ(textOf(rows->getChildByName("num7")), "x7");
    // A node's position is in its parent's space, so the parent does the conversion to world
    // coordinates.
    const cocos2d::Vec2 box = layer->node("box2")->getParent()->convertToWorldSpace(layer->node("box2")->getPosition());
    EXPECT_FLOAT_EQ(tips->getPositionY(), box.y - 150.0f);

    tapNode(layer->node("box3"));
    ASSERT_TRUE(tips->isVisible());
    // With two items the content is as high as the view, not 2 * 75.
    EXPECT_FLOAT_EQ(list->getContentSize().height, viewHeight);
    EXPECT_TRUE(rowShown("icon", 2));
    // The rows left from the nine-item preview must be hidden when a shorter one reuses the list.
    EXPECT_FALSE(rowShown("icon", 3));

    const cocos2d::Vec2 inList = centreOf(list);
    tap(inList.x, inList.y);
    EXPECT_TRUE(tips->isVisible());
    // A point outside the list, in contrast to the tap on its centre just before.
    tap(700, 500);
    EXPECT_FALSE(tips->isVisible());
}
