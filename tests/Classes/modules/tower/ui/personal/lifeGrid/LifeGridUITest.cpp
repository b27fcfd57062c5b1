// The life grid (town 24): its locks, pages, worn stones with their capacity, the better-stone
// rule behind the red points, the drop rules of drags, the tip buttons, the merge dialogs and
// their answers, the tutorial hooks, and the local server's answers to the stone operations.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ListBagRequest.pb.h"
#include "MinggeInstallRequest.pb.h"
#include "MinggeLockerRequest.pb.h"
#include "MinggeMergeRequest.pb.h"
#include "MinggeMoveRequest.pb.h"
#include "MinggeUninstallRequest.pb.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridAttributeUiMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../../TownTestSupport.h"
#include "support/VipScreenView.h"

namespace {

using fightNS::LifeGridUIMediator;
using Stone = HoldingsWorld::Stone;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }

// Kinds 2, 3, 4, 5 and the experience kind; Orange needs level 30.
constexpr uint32_t kBlue = 8210, kPurple = 8310, kOrange = 8410, kGreen = 8120, kFeed = 8150, kUnknown = 8999;

// Builds one stone row on top of tableRow's. The same id may be used for several levels, as Blue
// is below. The defaults mean wearable from level 1 and worth 10 experience when devoured; the
// icon name is the id in digits.
tagMinggeSet stone(int id, int level, int quality, int kind, const char* name, int attr, int value,
                   uint32_t required = 1, int devour = 10) {
    tagMinggeSet r = tableRow<tagMinggeSet>(id);
    r.level = level;
    r.quality = quality;
    r.type = kind;
    r.equipLevel = required;
    r.devourExp = devour;
    std::snprintf(r.name, sizeof r.name, "%s", name);
    std::snprintf(r.icon, sizeof r.icon, "%d", id);
    // Attribute 0 stands for a stone that gives nothing, like Feed; its attribute fields then stay
    // as tableRow left them.
    if (attr != 0) {
        r.attrCount = 1;
        r.attrs[0].type = attr;
        r.attrs[0].value = value;
    }
    return r;
}

tagMinggeEquipPosSet bodySlot(int id, int level) {
    tagMinggeEquipPosSet r = tableRow<tagMinggeEquipPosSet>(id);
    r.openLevel = level;
    return r;
}

// Row 1: two factors, attribute 1 weighed 1.5 and attribute 2 weighed 2.
tagFormulaConstantSet weights() {
    // value1 holds the number of factors, and the factors themselves start at byte 8. They are
    // copied by offset, so the 8 has to follow the struct's layout.
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(1);
    r.value1 = 2;
    const float w[2] = {1.5f, 2.0f};
    std::memcpy(reinterpret_cast<char*>(&r) + 8, w, sizeof w);
    return r;
}

// Counts how often a message arrives; the event itself is not looked at. The fixture listens with
// it to message 918, and one test uses a second one for message 354.
struct Heard {
    int finished = 0;
    void onFinished(TEvent*) { ++finished; }
};

// Runs the grid against the local server with small tables of its own. A test sets the player's
// level if 10 does not suit it, calls open with the bag and worn stones, acts through touches or
// direct calls, and then reads the nodes and the requests the server received.
class LifeGridUITest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked here before the tables are touched.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Blue has three levels and Purple two under one id each, and quality rises with level:
        // Blue 1 at levels 1 and 2 but 2 at level 5, Purple 2 at level 1 and 3 at level 3. The
        // merge and better-stone tests rely on these steps.
        stones_ = std::make_unique<StoneRows>(t->m_MinggeSet, std::vector<tagMinggeSet>{
            stone(kBlue, 1, 1, 2, "Blue", 1, 50), stone(kBlue, 2, 1, 2, "Blue", 1, 80),
            stone(kBlue, 5, 2, 2, "Blue", 1, 200), stone(kPurple, 1, 2, 3, "Purple", 2, 40),
            stone(kPurple, 3, 3, 3, "Purple", 2, 90), stone(kOrange, 1, 3, 4, "Orange", 1, 10, 30),
            stone(kGreen, 1, 1, 5, "Green", 3, 10),
            stone(kFeed, 1, 1, 99, "Feed", 0, 0, 1, 100)});
        // Body slots 1 and 2 open at level 1 and the other six at level 20, so the default level
        // 10 leaves two slots open and level 20 opens eight.
        std::vector<tagMinggeEquipPosSet> slots = {bodySlot(1, 1), bodySlot(2, 1)};
        for (int b = 3; b <= 8; ++b) slots.push_back(bodySlot(b, 20));
        slots_ = std::make_unique<SlotRows>(t->m_MinggeEquipPosSet, slots);
        formula_ = std::make_unique<FormulaRows>(t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{weights()});
        // Each notice gets a text of its own, so a test can tell from the words which check
        // refused an operation.
        texts_ = std::make_unique<TextRows>(t->m_Chinese, std::vector<tagChinese>{
            towntest::text(23, "bag full"), towntest::text(24, "same kind"), towntest::text(27, "level low"),
            towntest::text(32, " exp"), towntest::text(33, "gives "), towntest::text(119, "nothing to merge"),
            towntest::text(133, "devour all?"), towntest::text(186, "merge 17"), towntest::text(187, "merge 18"),
            towntest::text(476, "no empty slot"), towntest::text(537, "exp stone worn"),
            towntest::text(538, "exp stone target")});
        // Saved before level 10 is set on the next line; the other way round TearDown would put
        // the test's level back instead of the earlier one.
        for (int attr : kAttrs) saved_.push_back(me()->getAttr(attr));
        me()->setAttr(41, 10);
        TMessage::getInstance()->listenMsg(918, finishedHandle_);
        GameSceneManage::getInstance()->forgetCurrentScene();
    }
    // The listener goes first and the screens next, while the tables are still the test's own. The
    // bags and attributes belong to shared objects and would otherwise leak into the next test.
    // After an early return from SetUp the saved list is empty and the row pointers are null, so
    // those steps do nothing.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(918, finishedHandle_);
        town()->releaseAll();
        bag()->ClearMinggeItem();
        bag()->ClearUsedMinggeItem();
        bag()->ClearLieMingItem();
        for (size_t k = 0; k < saved_.size(); ++k) me()->setAttr(kAttrs[k], saved_[k]);
        texts_.reset();
        formula_.reset();
        slots_.reset();
        stones_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The server holds these bag and worn stones; the grid opens as the city opens it (bound and
    // hidden), then is shown.
    void open(const std::vector<Stone>& stones, const std::vector<Stone>& worn = {}) {
        // The current world is taken and changed rather than built anew, so settings a test made
        // earlier, such as a merge result, survive. Bag 5 holds the loose stones and bag 6 the
        // worn ones. This comes before the grid is fetched, because binding already asks for the
        // bag.
        HoldingsWorld w = server_.holdings().world();
        w.bags[5].stones = stones;
        w.bags[6].stones = worn;
        server_.holdings().setWorld(w);
        grid_ = dynamic_cast<LifeGridUIMediator*>(town()->getMediator(24, true));
        ASSERT_NE(grid_, nullptr);
        grid_->registerTarget(scene_);
        grid_->setVisiable(false);
        grid_->setVisiable(true);
        settle();
        // Both lists arrive through the server, so the sizes are awaited. A failure here returns
        // from open alone; the test that called it goes on.
        ASSERT_TRUE(pump([&] { return bag()->getMingges().size() == stones.size() && wornCount() == worn.size(); }, 30000))
            << "the grid's bags did not come";
        settle();
    }
    // Entries with id 0 are empty places and are not counted, so the list's own size would not do.
    size_t wornCount() const {
        size_t n = 0;
        for (const auto& s : bag()->getUsedMingges()) n += s.id != 0 ? 1 : 0;
        return n;
    }
    void settle() {
        flushed();
        frames(5);
    }
    // Waits for both bag lists the answer's requests bring.
    void settleBags(size_t asked) {
        // The argument is the total number of list requests since the test began, not the number
        // still to come: take sent(26) before the action and pass that plus 2 for an action that
        // refreshes both bags.
        ASSERT_TRUE(pump([&] { return sent(26) >= asked; }, 30000));
        settle();
    }
    // Parses the newest request with this id. If none came, the result is a default message whose
    // fields read 0, so callers check the sent count first where 0 is a valid answer.
    template <class Request>
    Request last(uint16_t id) {
        Request r;
        const auto got = server_.receivedWithId(id);
        if (!got.empty()) r.ParseFromString(got.back().body);
        return r;
    }
    // Body slots count from 0 here, while the lock nodes are named from 1: slot 0 lies under
    // "not_open1".
    cocos2d::Vec2 bodyAt(int b) { return centreOf(grid_->getBodySlots()[b]->m_mediator->m_baseNode); }
    // Takes the slot on the page being shown, 0 to 11, not the place in the bag.
    cocos2d::Vec2 bagAt(int s) { return centreOf(grid_->getBagSlots()[s]->m_mediator->m_baseNode); }
    // Goes through the midpoint before the end, so the grid sees real movement on the way and not
    // just a jump to the target.
    void drag(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        moved((from.x + to.x) / 2, (from.y + to.y) / 2);
        moved(to.x, to.y);
        ended(to.x, to.y);
    }
    // Sends the selector straight to the view's dispatcher without a touch, so it reaches a
    // button's handler even while the button is hidden.
    void press(const char* selector) { grid_->getView()->getDispatcher()->dispatchEventWith(selector); }
    std::string text(const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(grid_->node(name));
        return l ? l->getString() : "<none>";
    }
    // Finds labels that carry a tag instead of a name. Under "m_rightSlot" a slot's name is at 50
    // + slot and its level at 30 + slot; under "mLeftNode" they are at 30 + slot and 10 + slot.
    // Slot 3 of the bag thus has its name at 53 and its level at 33.
    std::string childText(const char* parent, int tag) {
        cocos2d::Node* p = grid_->node(parent);
        auto* l = p ? dynamic_cast<cocos2d::Label*>(p->getChildByTag(tag)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    // A missing node counts as not shown, so an EXPECT_FALSE on a misspelt name passes. Just the
    // node's own flag is read, not that of its parents.
    bool shown(const std::string& name) {
        cocos2d::Node* n = grid_->node(name.c_str());
        return n && n->isVisible();
    }
    // Looks the dialog up without creating it and treats a hidden one as none, since a dismissed
    // dialog may still be held by the town.
    fightNS::CommonTipsWindowMediator* dialog() {
        auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        return d && d->isVisiable() ? d : nullptr;
    }
    static std::string dialogText(fightNS::CommonTipsWindowMediator* d, const char* name) {
        auto* l = d && d->getView() ? dynamic_cast<cocos2d::Label*>(d->getView()->getRegisterNodeByName(name)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    static cocos2d::Color3B dialogColour(fightNS::CommonTipsWindowMediator* d, const char* name) {
        auto* l = d && d->getView() ? dynamic_cast<cocos2d::Label*>(d->getView()->getRegisterNodeByName(name)) : nullptr;
        return l ? l->getColor() : cocos2d::Color3B();
    }
    // Presses the dialog's confirm button. Requests that need consent are sent from here, so tests
    // compare the counts before and after it.
    void confirm() {
        fightNS::CommonTipsWindowMediator* d = dialog();
        ASSERT_NE(d, nullptr);
        d->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    }
    // The false keeps the lookup from creating the tip it is asking about.
    bool tipOpen() { return town()->getMediator(74, false) != nullptr; }
    // Adds up wearing (117), taking off (119), merging (121), locking (123) and moving (129). List
    // requests (26) and the sort (401) are left out, so an unchanged sum means no stone operation
    // was sent.
    size_t operations() { return sent(117) + sent(119) + sent(121) + sent(123) + sent(129); }

    using StoneRows = HolderRows<ResMultiMapTempete<tagMinggeSet>, tagMinggeSet>;
    using SlotRows = HolderRows<ResMapTempete<tagMinggeEquipPosSet>, tagMinggeEquipPosSet>;
    using FormulaRows = HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>;
    using TextRows = HolderRows<ResMapTempete<tagChinese>, tagChinese>;
    // These four hold the test's tables in place of the earlier rows until they are reset, which
    // TearDown does after the screens are gone.
    std::unique_ptr<StoneRows> stones_;
    std::unique_ptr<SlotRows> slots_;
    std::unique_ptr<FormulaRows> formula_;
    std::unique_ptr<TextRows> texts_;
    // Borrowed from the town: after releaseAll it dangles until open fetches a grid again.
    LifeGridUIMediator* grid_ = nullptr;
    // saved_ holds its values in this order, which is how TearDown pairs them up again.
    static constexpr int kAttrs[] = {41, 37, 38, 35};
    std::vector<double> saved_;
    // Declared before the handle that takes its address, so it is built first and destroyed last.
    Heard heard_;
    TEventHandle<Heard> finishedHandle_{&heard_, &Heard::onFinished};
};

// Level 19 is one short of the 20 that slots 3 to 8 ask for. A locked slot shows its cover, its
// level and its sign together; an open one shows none of the three.
TEST_F(LifeGridUITest, SlotsOpenAtTheirLevelAndShowTheirLocksOneLevelShort) {
    me()->setAttr(41, 19);
    open({});
    EXPECT_EQ(sent(26), 3u);  // the bag at binding, then the bag and the worn stones at the show
    for (int b = 1; b <= 8; ++b) {
        const bool locked = b > 2;
        EXPECT_EQ(shown("not_open" + std::to_string(b)), locked) << b;
        EXPECT_EQ(shown("lv" + std::to_string(b)), locked) << b;
        EXPECT_EQ(shown("open" + std::to_string(b)), locked) << b;
    }
    EXPECT_EQ(text("lv3"), "lv20");
    // A locked slot's signs stay on its own cover, clear of the slots around it.
    for (int b = 3; b <= 8; ++b) {
        SCOPED_TRACE(b);
        cocos2d::Node* cover = grid_->node(("not_open" + std::to_string(b)).c_str());
        cocos2d::Node* sign = grid_->node(("open" + std::to_string(b)).c_str());
        ASSERT_NE(cover, nullptr);
        ASSERT_NE(sign, nullptr);
        const cocos2d::Vec2 low = cover->convertToWorldSpace(cocos2d::Vec2(0, 0));
        const cocos2d::Vec2 high = cover->convertToWorldSpace(cocos2d::Vec2(cover->getContentSize().width, cover->getContentSize().height));
        // The lower left and upper right corners are enough, since an upright rectangle with both
        // corners inside the cover lies inside it whole.
        for (const cocos2d::Vec2& corner : {sign->convertToWorldSpace(cocos2d::Vec2(0, 0)),
                                            sign->convertToWorldSpace(cocos2d::Vec2(sign->getContentSize().width,
                                                                                    sign->getContentSize().height))}) {
            EXPECT_GE(corner.x, low.x);
            EXPECT_LE(corner.x, high.x);
            EXPECT_GE(corner.y, low.y);
            EXPECT_LE(corner.y, high.y);
        }
    }
    // Reaching exactly 20 opens the slots. The grid is already visible, so this second show has to
    // work the locks out afresh from the player's level.
    me()->setAttr(41, 20);
    grid_->setVisiable(true);
    EXPECT_FALSE(shown("not_open3"));
    EXPECT_FALSE(shown("lv8"));
}

// A stone is listed as place, id, level, gathered experience and lock. A page has twelve slots, so
// place 12 is slot 12 - 12 = 0 of page 2, and place 3 is slot 3 of page 1.
TEST_F(LifeGridUITest, BagPositionTwelveDrawsInSlotZeroOfPageTwoOnlyAndTurnsGoToTheOtherPage) {
    open({{12, kPurple, 1, 0, 0}, {3, kBlue, 2, 0, 1}});
    auto& slots = grid_->getBagSlots();
    // The index is -1 for an empty slot and otherwise the slot's number on its page. That is why
    // Purple at place 12 later gives 0 and not 12.
    EXPECT_EQ(slots[0]->m_mediator->m_index, -1);
    EXPECT_EQ(slots[3]->m_mediator->m_index, 3);
    EXPECT_EQ(text("curPage"), "1/2");
    EXPECT_FALSE(shown("leftBtn"));
    EXPECT_TRUE(shown("rightBtn"));
    auto* blueName = dynamic_cast<cocos2d::Label*>(grid_->node("m_rightSlot")->getChildByTag(53));
    ASSERT_NE(blueName, nullptr);
    EXPECT_EQ(blueName->getString(), "Blue");
    EXPECT_EQ(blueName->getColor(), cocos2d::Color3B(0, 246, 255));
    EXPECT_EQ(childText("m_rightSlot", 33), "2");
    // The left button is hidden on page 1, but its handler can still be reached and must not turn
    // below the first page.
    press("onLeftClick");  // already on page 1
    EXPECT_EQ(text("curPage"), "1/2");
    press("onRightClick");
    EXPECT_EQ(grid_->bagPage, 2);
    EXPECT_EQ(text("curPage"), "2/2");
    EXPECT_EQ(slots[0]->m_mediator->m_index, 0);
    EXPECT_EQ(slots[3]->m_mediator->m_index, -1);
    EXPECT_EQ(childText("m_rightSlot", 50), "Purple");
    EXPECT_TRUE(shown("leftBtn"));
    EXPECT_FALSE(shown("rightBtn"));
    press("onRightClick");  // already on page 2
    EXPECT_EQ(grid_->bagPage, 2);
    press("onLeftClick");
    EXPECT_EQ(grid_->bagPage, 1);
    EXPECT_EQ(slots[3]->m_mediator->m_index, 3);
}

// Each stone draws its sheet's twelve frames in turn, 0.06 s a frame, over the slot's own frame.
TEST_F(LifeGridUITest, WornAndBagStonesDrawTheirTurningIcons) {
    // Both stones sit in slot 0, one worn and one in the bag, and the pixel at the centre of each
    // slot is what gets compared.
    open({{0, kPurple, 1, 0, 0}}, {{0, kBlue, 1, 0, 0}});
    if (!render()) GTEST_SKIP() << "no drawing here";
    const cocos2d::Vec2 places[] = {bodyAt(0), bagAt(0)};
    cocos2d::Color4B first[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        first[k] = pixel(static_cast<int>(places[k].x), static_cast<int>(places[k].y));
        // Two colours are ruled out first, that of the bare slot and that of the empty picture;
        // otherwise a missing icon could pass for a drawn one.
        EXPECT_FALSE(near(first[k], 90, 70, 40)) << "the bare slot shows";
        EXPECT_FALSE(near(first[k], 30, 40, 60)) << "nothing shows";
    }
    frames(4);  // 0.067 s: the next frame
    ASSERT_TRUE(render());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const cocos2d::Color4B now = pixel(static_cast<int>(places[k].x), static_cast<int>(places[k].y));
        // With a tolerance of 0 the smallest change of colour is enough to prove that another
        // frame is drawn.
        EXPECT_FALSE(near(now, first[k].r, first[k].g, first[k].b, 0)) << "the icon does not turn";
    }
}

// 80 of attribute 1 and 40 of attribute 2 under weights 1.5 and 2: 80 x 1.5 + 40 x 2 = 200. A
// worn stone without its row between them is left out and the redraw goes on.
TEST_F(LifeGridUITest, TheCapacityCountsEveryWornStoneWithARowAndSkipsOneWithout) {
    open({}, {{0, kBlue, 2, 0, 0}, {1, kUnknown, 1, 0, 0}, {2, kPurple, 1, 0, 0}});
    EXPECT_EQ(text("fight"), "200");
    EXPECT_EQ(childText("mLeftNode", 30), "Blue");
    EXPECT_EQ(childText("mLeftNode", 31), "");
    EXPECT_EQ(childText("mLeftNode", 32), "Purple");
    // Tag 12 is 10 + slot 2, the level of Purple, which comes after the stone without a row.
    EXPECT_EQ(childText("mLeftNode", 12), "1");
    EXPECT_EQ(grid_->model()->attrTotals[1], 80);
    EXPECT_EQ(grid_->model()->attrTotals[2], 40);
}

// No figure can be built for this avatar id, and that must not stop the show before it asks for
// the bags. Both stones reaching their slots proves the requests went out.
TEST_F(LifeGridUITest, WithoutItsAvatarRowTheShowStillAsksForBothBags) {
    me()->setAttr(fightNS::ATTR_AVATAR_ID, 987654);
    open({{0, kBlue, 1, 0, 0}}, {{0, kPurple, 1, 0, 0}});
    EXPECT_EQ(grid_->figure().entity(), nullptr);
    EXPECT_EQ(grid_->getBagSlots()[0]->m_mediator->m_index, 0);
    EXPECT_EQ(grid_->getBodySlots()[0]->m_mediator->m_index, 0);
}

// One bag stone against a set of worn ones at a given player level; red is the answer expected
// from the rule and from both red points.
struct BetterCase {
    const char* name;
    std::vector<Stone> worn;
    uint32_t id;
    uint32_t level;
    int playerLevel;
    bool red;
};

class GridRedPoints : public LifeGridUITest, public ::testing::WithParamInterface<BetterCase> {};

// The bag stone sits at position 0; the red point of slot 0 and "red1" follow the rule.
TEST_P(GridRedPoints, RedPointsFollowTheBetterStoneRule) {
    const BetterCase& c = GetParam();
    // Set before open, because the level decides how many slots are open when the red points are
    // drawn.
    me()->setAttr(41, c.playerLevel);
    open({{0, c.id, c.level, 0, 0}}, c.worn);
    // "red10" is the point of bag slot 0, not a tenth one; "red1" is a node of its own.
    EXPECT_EQ(shown("red10"), c.red);
    EXPECT_EQ(shown("red1"), c.red);
    EXPECT_EQ(grid_->isBetterThenHaveEquip(static_cast<int>(c.id), static_cast<int>(c.level)), c.red ? 1 : 0);
}

// At level 10 two slots are open, so a worn Blue and a worn Purple shut out Green, a new kind,
// while Blue 5 still counts because its quality 2 beats the worn Blue's 1. Orange is tried at 29
// and 30, where all eight slots are open, so its required level alone decides. The worn stone
// without a row takes one of two slots and leaves the other for Blue.
INSTANTIATE_TEST_SUITE_P(Rule, GridRedPoints, ::testing::Values(
    BetterCase{"experienceStone", {}, kFeed, 1, 10, false},
    BetterCase{"equalQualityAndLevel", {{0, kBlue, 2, 0, 0}}, kBlue, 2, 10, false},
    BetterCase{"higherLevel", {{0, kBlue, 1, 0, 0}}, kBlue, 2, 10, true},
    BetterCase{"lowerLevel", {{0, kBlue, 2, 0, 0}}, kBlue, 1, 10, false},
    BetterCase{"higherQualityLowerLevel", {{0, kPurple, 1, 0, 0}}, kPurple, 3, 10, true},
    BetterCase{"higherQualityOfTheWornKindWithOpenSlotsFull", {{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}}, kBlue, 5, 10, true},
    BetterCase{"newKindWithOpenSlotsFull", {{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}}, kGreen, 1, 10, false},
    BetterCase{"newKindWithAnEmptyOpenSlot", {{0, kBlue, 1, 0, 0}}, kPurple, 1, 10, true},
    BetterCase{"newKindShortOfItsLevel", {}, kOrange, 1, 29, false},
    BetterCase{"newKindAtItsLevel", {}, kOrange, 1, 30, true},
    BetterCase{"unknownStone", {}, kUnknown, 1, 10, false},
    BetterCase{"wornStoneWithoutRowPassedOver", {{0, kUnknown, 1, 0, 0}}, kBlue, 1, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a drag ends decides what is sent. Bag: Blue at 0, Purple at 1, Blue 5 at 13 (page 2);
// worn: Purple 3 in body slot 0.
enum class Drop { Tip, Move5, Move6, Merge, Uninstall, Install, SameKind };
// The places are those expected in the request. Tip and SameKind send nothing, so their src and
// dst are not read.
struct DropCase {
    const char* name;
    bool fromBody;
    int from;  // slot on the page
    bool toBody;
    int to;
    int page;
    Drop effect;
    int src, dst;  // the request's places
};

class GridDrops : public LifeGridUITest, public ::testing::WithParamInterface<DropCase> {};

// Performs one drag and checks both what it sent and what it did not send. Whatever the drop does,
// the dragged picture has to vanish and the move index return to -1, or the next touch would find
// a drag still going.
TEST_P(GridDrops, ADragEndsInATipAMoveAMergeATakeOffOrAWear) {
    const DropCase& c = GetParam();
    open({{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}, {13, kBlue, 5, 0, 0}}, {{0, kPurple, 3, 0, 0}});
    if (c.page == 2) grid_->turnPage(1);
    // Taken after open and the page turn, so the later comparison covers the drag alone.
    const size_t before = operations();
    drag(c.fromBody ? bodyAt(c.from) : bagAt(c.from), c.toBody ? bodyAt(c.to) : bagAt(c.to));
    settle();
    EXPECT_FALSE(grid_->getDragSprite()->isVisible());
    EXPECT_EQ(grid_->getCurMoveIndex(), -1);
    switch (c.effect) {
        case Drop::Tip:
            EXPECT_TRUE(tipOpen());
            EXPECT_EQ(operations(), before);
            break;
        case Drop::Move5:
        case Drop::Move6: {
            ASSERT_EQ(sent(129), 1u);
            const MinggeMoveRequest m = last<MinggeMoveRequest>(129);
            EXPECT_EQ(m.bagtype(), c.effect == Drop::Move5 ? 5u : 6u);
            // The request carries bag places, not page slots: on page 2 a drag from slot 1 to slot
            // 4 sends 1 + 12 = 13 and 4 + 12 = 16.
            EXPECT_EQ(m.src_pos(), static_cast<uint32_t>(c.src));
            EXPECT_EQ(m.dst_pos(), static_cast<uint32_t>(c.dst));
            break;
        }
        case Drop::Merge: {
            // A merge uses up a stone, so the drop just opens the dialog; the request follows the
            // confirmation.
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(operations(), before);
            confirm();
            settle();
            ASSERT_EQ(sent(121), 1u);
            const MinggeMergeRequest m = last<MinggeMergeRequest>(121);
            EXPECT_EQ(m.src_pos(), static_cast<uint32_t>(c.src));
            EXPECT_EQ(m.dst_pos(), static_cast<uint32_t>(c.dst));
            // The place alone is ambiguous, since bag and body both start at 0. Body 0 onto bag 0
            // sends 0 and 0 and differs only in its bag types, 6 and 5.
            EXPECT_EQ(m.src_bagtype(), c.fromBody ? 6u : 5u);
            EXPECT_EQ(m.dst_bagtype(), c.toBody ? 6u : 5u);
            break;
        }
        case Drop::Uninstall:
            ASSERT_EQ(sent(119), 1u);
            EXPECT_EQ(last<MinggeUninstallRequest>(119).src_pos(), static_cast<uint32_t>(c.src));
            EXPECT_EQ(last<MinggeUninstallRequest>(119).dst_pos(), static_cast<uint32_t>(c.dst));
            break;
        case Drop::Install:
            ASSERT_EQ(sent(117), 1u);
            EXPECT_EQ(last<MinggeInstallRequest>(117).src_pos(), static_cast<uint32_t>(c.src));
            EXPECT_EQ(last<MinggeInstallRequest>(117).dst_pos(), static_cast<uint32_t>(c.dst));
            break;
        case Drop::SameKind: {
            EXPECT_EQ(operations(), before);
            EXPECT_EQ(towntest::notice(), "same kind");
            // The worn Purple's slot flashes.
            cocos2d::Node* worn = grid_->getBodySlots()[0]->m_mediator->m_baseNode;
            cocos2d::SpriteFrame* light = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("HuntingLight.png");
            ASSERT_NE(light, nullptr);
            bool flash = false;
            // The flash is a child sprite that shows the light's frame and still has an action
            // running; a light left standing still would not count.
            for (cocos2d::Node* child : worn->getChildren())
                if (auto* s = dynamic_cast<cocos2d::Sprite*>(child))
                    flash = flash || (s->isFrameDisplayed(light) && s->getNumberOfRunningActions() > 0);
            EXPECT_TRUE(flash);
            break;
        }
    }
}

// Purple at bag place 1 is of the kind worn in body slot 0, so dropping it on the empty slot 1 is
// refused, while Blue from place 0 may go there. Dropped on a filled slot, a stone merges instead,
// even when the kinds differ, as Blue onto Purple does.
INSTANTIATE_TEST_SUITE_P(Drops, GridDrops, ::testing::Values(
    DropCase{"bagOntoItsOwnSlotOpensTheTip", false, 0, false, 0, 1, Drop::Tip, 0, 0},
    DropCase{"bagOntoAnEmptyBagSlotMoves", false, 0, false, 5, 1, Drop::Move5, 0, 5},
    DropCase{"bagOntoABagStoneMerges", false, 0, false, 1, 1, Drop::Merge, 0, 1},
    DropCase{"pageTwoAddsTwelve", false, 1, false, 4, 2, Drop::Move5, 13, 16},
    DropCase{"pageTwoOwnSlotOpensTheTip", false, 1, false, 1, 2, Drop::Tip, 0, 0},
    DropCase{"bodyOntoAnEmptyBagSlotTakesOff", true, 0, false, 6, 1, Drop::Uninstall, 0, 6},
    DropCase{"bodyOntoABagStoneMerges", true, 0, false, 0, 1, Drop::Merge, 0, 0},
    DropCase{"bodyOntoItsOwnSlotOpensTheTip", true, 0, true, 0, 1, Drop::Tip, 0, 0},
    DropCase{"bodyOntoAnEmptyBodySlotMoves", true, 0, true, 1, 1, Drop::Move6, 0, 1},
    DropCase{"bagOntoAnEmptyBodySlotWears", false, 0, true, 1, 1, Drop::Install, 0, 1},
    DropCase{"bagOfAWornKindOntoAnEmptyBodySlotFlashes", false, 1, true, 1, 1, Drop::SameKind, 0, 0},
    DropCase{"bagOntoABodyStoneMerges", false, 0, true, 0, 1, Drop::Merge, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What each accepted change asks for afterwards: the lock touches only the stone bag.
enum class Change { Install, Uninstall, Move, Merge, Lock };
struct AskCase {
    const char* name;
    Change change;
    std::vector<uint32_t> asked;  // bag types, in order
};

class GridAnswersAsk : public LifeGridUITest, public ::testing::WithParamInterface<AskCase> {
protected:
    // Skips the first requests, which open caused, and returns the bag types of the later ones in
    // the order they arrived.
    std::vector<uint32_t> bagTypesFrom(size_t first) {
        std::vector<uint32_t> types;
        const auto got = server_.receivedWithId(26);
        for (size_t i = first; i < got.size(); ++i) {
            ListBagRequest r;
            r.ParseFromString(got[i].body);
            types.push_back(r.bagtype());
        }
        return types;
    }
};

// Each change is one the server accepts. Its answer, not the click, sets off the list requests, so
// the test waits for them to arrive.
TEST_P(GridAnswersAsk, EachAcceptedChangeAsksForTheBagsItTouched) {
    const AskCase& c = GetParam();
    open({{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}}, {{0, kGreen, 1, 0, 0}});
    const size_t first = sent(26);
    switch (c.change) {
        // Purple goes from bag place 1 to body slot 1. Green already fills slot 0, and at level 10
        // slot 1 is the last open one.
        case Change::Install: grid_->requestInstallMingGe(1, 1); break;
        case Change::Uninstall: grid_->requesUnInstall(0, 5); break;
        case Change::Move: grid_->requesMingeMove(5, 0, 7); break;
        case Change::Merge:
            grid_->requesMingGeMerge(0, 1, 5, 5);
            confirm();
            break;
        case Change::Lock:
            // The tip's buttons act on the place kept in dropIndex, which a tap on a stone would
            // normally have set; here it is given by hand.
            grid_->dropIndex = 0;
            grid_->onLockBtn();
            break;
    }
    ASSERT_TRUE(pump([&] { return sent(26) >= first + c.asked.size(); }, 30000));
    settle();
    // Comparing the whole list checks the order too, and a surplus request that arrived while
    // settling would also fail it.
    EXPECT_EQ(bagTypesFrom(first), c.asked);
}

// Moving a stone within bag 5 still refreshes the worn list; the lock is the one change here that
// asks for a single bag.
INSTANTIATE_TEST_SUITE_P(Answers, GridAnswersAsk, ::testing::Values(
    AskCase{"install", Change::Install, {5, 6}},
    AskCase{"takeOff", Change::Uninstall, {5, 6}},
    AskCase{"move", Change::Move, {5, 6}},
    AskCase{"merge", Change::Merge, {5, 6}},
    AskCase{"lock", Change::Lock, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first two arguments are the source and target places. The dialog names the target first, so
// a merge of 0 into 1 shows Purple as "MingGe1" and Blue as "MingGe2".
TEST_F(LifeGridUITest, TheMergeDialogNamesBothStonesInTheirColoursAndCountsTheSourcesExperience) {
    open({{0, kBlue, 2, 35, 0}, {1, kPurple, 3, 0, 0}, {2, kFeed, 1, 0, 0}});
    grid_->requesMingGeMerge(0, 1, 5, 5);
    fightNS::CommonTipsWindowMediator* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dialogText(d, "MingGe1"), "[Purple.Lv3]");
    EXPECT_EQ(dialogColour(d, "MingGe1"), cocos2d::Color3B(255, 145, 0));
    EXPECT_EQ(dialogText(d, "MingGe2"), "[Blue.Lv2]");
    EXPECT_EQ(dialogText(d, "exp"), "gives 45 exp");  // devour 10 + gathered 35
    // Hidden by hand, so that the next lookup cannot find this dialog and take it for a new one.
    d->setVisible(false);
    grid_->requesMingGeMerge(1, 2, 5, 5);  // into the experience stone
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(towntest::notice(), "exp stone target");
    // The same pair of kinds is fine the other way round: an experience stone may be the source
    // but not the target.
    grid_->requesMingGeMerge(2, 0, 5, 5);  // the experience stone feeds another
    EXPECT_NE(dialog(), nullptr);
}

// Slot 1 is empty and open, so the refusals come from the stones: Blue's kind is worn already,
// Feed is an experience stone, and Orange needs level 30 against the player's 10. Purple passes
// all three checks.
TEST_F(LifeGridUITest, WearingChecksKindExperienceAndLevelBeforeSending) {
    open({{0, kBlue, 1, 0, 0}, {1, kFeed, 1, 0, 0}, {2, kOrange, 1, 0, 0}, {3, kPurple, 1, 0, 0}},
         {{0, kBlue, 2, 0, 0}});
    grid_->requestInstallMingGe(0, 1);
    EXPECT_EQ(towntest::notice(), "same kind");
    grid_->requestInstallMingGe(1, 1);
    EXPECT_EQ(towntest::notice(), "exp stone worn");
    grid_->requestInstallMingGe(2, 1);
    EXPECT_EQ(towntest::notice(), "level low");
    settle();
    EXPECT_EQ(sent(117), 0u);
    // Counted just before the accepted request; its answer brings one list for the bag and one for
    // the body.
    const size_t asked = sent(26);
    grid_->requestInstallMingGe(3, 1);
    settleBags(asked + 2);
    ASSERT_EQ(sent(117), 1u);
    // The server wore it; both bags come back and the capacity grows by Purple's 40 x 2.
    EXPECT_EQ(grid_->getBodySlots()[1]->m_mediator->m_index, 1);
    EXPECT_EQ(grid_->getBagSlots()[3]->m_mediator->m_index, -1);
    EXPECT_EQ(text("fight"), "200");  // 80 x 1.5 + 40 x 2
}

TEST_F(LifeGridUITest, TipButtonsEquipTakeOffLockAndDevour) {
    std::vector<Stone> worn;
    // Fills all eight body slots, more than level 10 would open, so no empty one is left for
    // Purple.
    for (uint32_t b = 0; b < 8; ++b) worn.push_back({b, kFeed, 1, 0, 0});
    worn[0] = {0, kBlue, 1, 0, 0};
    open({{0, kPurple, 1, 0, 0}, {1, kBlue, 2, 0, 0}}, worn);
    grid_->dropIndex = 0;
    grid_->onEquipMingGeBtn();
    EXPECT_EQ(towntest::notice(), "no empty slot");
    // Blue's kind is worn in slot 0. The body is just as full as before, yet the notice is about
    // the kind, so that check comes before the search for an empty slot.
    grid_->dropIndex = 1;
    grid_->onEquipMingGeBtn();
    EXPECT_EQ(towntest::notice(), "same kind");
    // From here dropIndex changes its meaning with the button: a bag place for the lock, but a
    // body slot for taking off and devouring.
    grid_->dropIndex = 0;
    grid_->onLockBtn();
    grid_->dropIndex = 4;
    grid_->onUnLoadMingGeBtn();
    grid_->dropIndex = 0;
    grid_->onTunShiBtn();
    fightNS::CommonTipsWindowMediator* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dialogText(d, "desc"), "devour all?");
    confirm();
    settle();
    EXPECT_EQ(sent(117), 0u);
    ASSERT_EQ(sent(123), 1u);
    EXPECT_EQ(last<MinggeLockerRequest>(123).pos(), 0u);
    ASSERT_EQ(sent(119), 1u);
    EXPECT_EQ(last<MinggeUninstallRequest>(119).src_pos(), 4u);
    // Bag places 0 and 1 are taken, so the first free one is 2.
    EXPECT_EQ(last<MinggeUninstallRequest>(119).dst_pos(), 2u);  // the bag's first free place
    ASSERT_EQ(sent(121), 1u);
    const MinggeMergeRequest m = last<MinggeMergeRequest>(121);
    EXPECT_EQ(m.dst_pos(), 0u);
    // The bag's places run from 0 to 23, so 255 names no single stone; the one-key merge sends the
    // same value for its two sources. The target is body slot 0, hence bag type 6 for it and 5 for
    // the sources.
    EXPECT_EQ(m.src_pos(), 255u);
    EXPECT_EQ(m.dst_bagtype(), 6u);
    EXPECT_EQ(m.src_bagtype(), 5u);
}

// Two pages of twelve slots make 24 places, and all of them are filled. The free place is looked
// for before sending, so the notice comes without a request.
TEST_F(LifeGridUITest, TakingOffIntoAFullBagShowsItsNotice) {
    std::vector<Stone> full;
    for (uint32_t p = 0; p < 24; ++p) full.push_back({p, kFeed, 1, 0, 0});
    open(full, {{0, kBlue, 1, 0, 0}});
    grid_->dropIndex = 0;
    grid_->onUnLoadMingGeBtn();
    settle();
    EXPECT_EQ(towntest::notice(), "bag full");
    EXPECT_EQ(sent(119), 0u);
}

// A merge eats the stones: a second merge before the answer sends nothing.
TEST_F(LifeGridUITest, ASecondMergeBeforeTheAnswerSendsNothing) {
    open({{0, kBlue, 1, 0, 0}, {1, kPurple, 3, 0, 0}, {2, kFeed, 1, 0, 0}});
    // The server still records request 121 but gives no answer, which holds the grid in the state
    // between sending and being answered.
    server_.setSilentFrom(121);
    // The second round opens and confirms the dialog as usual; what has to be held back is the
    // request, so the count stays at 1.
    for (int tap = 0; tap < 2; ++tap) {
        press("onSynthesisButton");
        ASSERT_NE(dialog(), nullptr);
        confirm();
    }
    settle();
    EXPECT_EQ(sent(121), 1u);
}

// Purple's last field is 1, so it is locked and Blue alone is left, one stone short of a merge. In
// the second half Purple is unlocked and becomes the target, having the highest quality, 3, and
// the highest level, 3.
TEST_F(LifeGridUITest, OneKeyMergeNeedsTwoUnlockedStonesAndFeedsTheBestOne) {
    open({{0, kBlue, 1, 0, 0}, {1, kPurple, 3, 0, 1}});
    press("onSynthesisButton");  // one unlocked stone
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(towntest::notice(), "nothing to merge");
    // Drops the first grid, so that the second open builds and binds a new one; grid_ is stale in
    // between.
    town()->releaseAll();
    open({{0, kBlue, 1, 0, 0}, {1, kPurple, 3, 0, 0}, {2, kFeed, 1, 0, 0}});
    press("onSynthesisButton");
    fightNS::CommonTipsWindowMediator* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dialogText(d, "MingGe1"), "[Purple:Lv3]");
    // The target's own devour value is not counted: with Purple's 10 the sum would be 120.
    EXPECT_EQ(dialogText(d, "exp"), "gives 110 exp");  // Blue 10 + Feed 100
    confirm();
    settle();
    ASSERT_EQ(sent(121), 1u);
    const MinggeMergeRequest m = last<MinggeMergeRequest>(121);
    EXPECT_EQ(m.dst_pos(), 1u);
    EXPECT_EQ(m.src_pos(), 255u);
    EXPECT_EQ(m.dst_bagtype(), 5u);
    EXPECT_EQ(m.src_bagtype(), 5u);
    // The server merged: the two sources left the bag.
    ASSERT_TRUE(pump([] { return bag()->getMingges().size() == 1; }, 30000));
}

// Holds a pointer to the member of the hunting settings to change, so a case can name which result
// the server is to give.
struct AnswerCase {
    const char* name;
    uint32_t HoldingsWorld::Hunting::*result;
    uint32_t value;
    const char* notice;
};

class GridRefusedMerges : public LifeGridUITest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(GridRefusedMerges, RefusalsSeventeenAndEighteenHaveTheirNoticesAndChangeNothing) {
    const AnswerCase& c = GetParam();
    HoldingsWorld w = server_.holdings().world();
    w.hunting.*c.result = c.value;
    // Stored before open, which copies this world and replaces just the two stone lists in it.
    server_.holdings().setWorld(w);
    open({{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}});
    grid_->requesMingGeMerge(0, 1, 5, 5);
    // Taken before the confirmation: an accepted merge would ask for both lists again, a refused
    // one must leave this count alone.
    const size_t asked = sent(26);
    confirm();
    // Result 9 has no notice to wait for; settling below gives it time to show one by mistake.
    if (c.notice[0] != '\0') {
        ASSERT_TRUE(pump([] { return !towntest::notice().empty(); }, 30000));
    }
    settle();
    EXPECT_EQ(towntest::notice(), c.notice);
    EXPECT_EQ(sent(26), asked);
    EXPECT_EQ(bag()->getMingges().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Results, GridRefusedMerges, ::testing::Values(
    AnswerCase{"seventeen", &HoldingsWorld::Hunting::mergeResult, 17, "merge 17"},
    AnswerCase{"eighteen", &HoldingsWorld::Hunting::mergeResult, 18, "merge 18"},
    AnswerCase{"other", &HoldingsWorld::Hunting::mergeResult, 9, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The touch starts on a stone and ends on the close button, so closing and dropping fall together.
// The drag has to be ended as well, or its picture and index would still be set when the grid is
// shown again.
TEST_F(LifeGridUITest, ATouchEndingOnCloseClosesAndStillEndsTheDrag) {
    open({{0, kBlue, 1, 0, 0}});
    const cocos2d::Vec2 from = bagAt(0);
    const cocos2d::Vec2 close = centreOf(grid_->node("close"));
    began(from.x, from.y);
    EXPECT_EQ(grid_->getCurMoveIndex(), 0);
    // A second finger on slot 5 must not take over the stone that is being dragged.
    began(bagAt(5).x, bagAt(5).y);  // a second touch while dragging changes nothing
    EXPECT_EQ(grid_->getCurMoveIndex(), 0);
    moved(close.x, close.y);
    EXPECT_TRUE(grid_->getDragSprite()->isVisible());
    ended(close.x, close.y);
    EXPECT_FALSE(grid_->isVisiable());
    EXPECT_FALSE(grid_->getDragSprite()->isVisible());
    EXPECT_EQ(grid_->getCurMoveIndex(), -1);
    settle();
    EXPECT_EQ(operations(), 0u);
}

TEST_F(LifeGridUITest, ButtonsOpenPurchaseVipHelpAndHuntingAndTheSortAsksTheServer) {
    open({{3, kBlue, 1, 0, 0}, {7, kPurple, 1, 0, 0}});
    Heard purchase;
    // The handle and its counter live on the stack, so it has to be removed before the test ends;
    // that is done right after the click it is there for.
    TEventHandle<Heard> purchaseHandle{&purchase, &Heard::onFinished};
    TMessage::getInstance()->listenMsg(354, purchaseHandle);
    press("onPlus02Click");
    TMessage::getInstance()->removeMsg(354, purchaseHandle);
    EXPECT_NE(town()->getMediator(99, false), nullptr);
    EXPECT_EQ(purchase.finished, 1);

    press("onPlus01Click");
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");

    press("onQuesClick");
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(town()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpDataId(), 3);

    // The server sorts the bag (higher ids first, from place 0) and sends it back.
    press("onSortBag");
    // Purple's id 8310 is higher than Blue's 8210, so it moves from place 7 to 0 and Blue from 3
    // to 1. Waiting for Purple at place 0 shows that the sorted list came back, not just that the
    // request left.
    ASSERT_TRUE(pump([] {
        const auto& held = bag()->getMingges();
        return held.count(0) == 1 && held.at(0).id == kPurple;
    }, 30000));
    settle();
    EXPECT_EQ(sent(401), 1u);
    EXPECT_EQ(grid_->getBagSlots()[0]->m_mediator->m_index, 0);
    EXPECT_EQ(grid_->getBagSlots()[1]->m_mediator->m_index, 1);
    EXPECT_EQ(grid_->getBagSlots()[3]->m_mediator->m_index, -1);

    // The change of screen goes one way: the grid hides itself and the hunt is shown.
    press("onHuntingButton");
    EXPECT_FALSE(grid_->isVisiable());
    auto* hunting = dynamic_cast<fightNS::GetLifeGridUIMediator*>(town()->getMediator(25, false));
    ASSERT_NE(hunting, nullptr);
    EXPECT_TRUE(hunting->isVisiable());
}

// The tip opens when the touch begins, so no end is sent. The same touch must not start a drag,
// hence the move index of -1.
TEST_F(LifeGridUITest, TheAttributeTipOpensOnMidNodeWithTheWornTotals) {
    open({}, {{0, kBlue, 2, 0, 0}});
    const cocos2d::Vec2 at = centreOf(grid_->node("MingGe"));
    began(at.x, at.y);
    auto* tip = dynamic_cast<fightNS::LifeGridAttributeUiMediator*>(town()->getMediator(163, false));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTarget(), static_cast<void*>(grid_->node("midNode")));
    EXPECT_EQ(grid_->getCurMoveIndex(), -1);
}

TEST_F(LifeGridUITest, HooksFrameCloseAndTheFirstBagSlotOnceItsTimelineEndedAndPostOnce) {
    open({{0, kBlue, 1, 0, 0}});
    fightNS::GuiPareStruct guide;
    guide.circle = false;
    // Without a guide the hook reports 1 but puts up no frame: the next call, with one, still
    // returns 1, and the call after that 0 because the frame is up by then.
    EXPECT_EQ(grid_->guideCloseBtn(nullptr), 1);
    EXPECT_EQ(grid_->guideCloseBtn(&guide), 1);
    EXPECT_NE(grid_->getGuideOverlays().rectLayer.get(), nullptr);
    EXPECT_EQ(grid_->guideCloseBtn(&guide), 0);  // already up
    // Closing is the step's action, so it posts 918 and takes the frame down.
    press("onCloseButtonClick");
    EXPECT_EQ(heard_.finished, 1);
    EXPECT_EQ(grid_->getGuideOverlays().rectLayer.get(), nullptr);
    grid_->setVisiable(true);
    // Cleared, so that the later comparison can only pass if the position is worked out again once
    // the show's timeline has ended.
    grid_->firstBagSlotWorldPos = cocos2d::Vec2(0, 0);
    EXPECT_EQ(grid_->guideFirstLifeGrid(&guide), 0);
    // 40 frames at about 1/60 s are 0.67 s, well past the 0.3 s; before that the slots may still
    // be moving and the hook returns 0.
    frames(40);  // "initAnim" runs 0.3 s
    const cocos2d::Vec2 slot = grid_->getBagSlots()[0]->m_mediator->m_baseNode->getParent()->convertToWorldSpace(
        grid_->getBagSlots()[0]->m_mediator->m_baseNode->getPosition());
    EXPECT_EQ(grid_->firstBagSlotWorldPos, slot);
    EXPECT_EQ(grid_->guideFirstLifeGrid(&guide), 1);
    // The tap and the explicit clearing both finish the step, yet the count goes from 1 to 2 and
    // not to 3: once the guide is cleared, nothing more is posted.
    grid_->creatTip();  // the step's action: a tap on the stone
    grid_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(heard_.finished, 2);
}

// The local bag is emptied behind the grid's back, so slot 0 tells whether a redraw happened: 0
// while the old page stands, -1 after a redraw. Of the three answers, given as bag type and
// result, just bag 5 with result 0 may cause one.
TEST_F(LifeGridUITest, BagListsRedrawOnlyTheirOwnViewsAndFailuresNothing) {
    open({{0, kBlue, 1, 0, 0}});
    bag()->ClearMinggeItem();
    grid_->onBagAnswer(5, 3);  // refused: the page stays
    EXPECT_EQ(grid_->getBagSlots()[0]->m_mediator->m_index, 0);
    grid_->onBagAnswer(7, 0);  // the hunting field: not ours
    EXPECT_EQ(grid_->getBagSlots()[0]->m_mediator->m_index, 0);
    grid_->onBagAnswer(5, 0);
    EXPECT_EQ(grid_->getBagSlots()[0]->m_mediator->m_index, -1);
}

}  // namespace
