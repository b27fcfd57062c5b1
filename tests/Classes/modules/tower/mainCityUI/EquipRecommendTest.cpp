// The equipment recommendation (town 62) over the local game server: what the popup shows for a
// piece and for an item, its button by bag and item type (the wear, through the inherit tip over a
// levelled piece; the title hand-over; the item use and its answer), close, and the tips of its
// cell.
#include <string>
#include <vector>

#include "../../common/LocalPosts.h"
#include "../personal/PanelFixture.h"
#include "InstallEquipRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "engine/Touch.h"
#include "inc/TouchEventData.h"
#include "comm/TMessage.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"

namespace {

using fightNS::EquipRecommendMediator;

// Drives the popup kept as town screen 62 through its own view and checks what reaches its labels,
// the other town screens and the local server. The fixture lays the text rows, openPopup hangs and
// fills the view, and pressPopup fires a button's selector on the view's dispatcher. Wears are
// counted on message 32 and item uses on 194, with the use's answer on 195; the tests take a count
// before the press and compare after it. popup() looks the screen up without creating it, so null
// means it was released.
constexpr int kWing = 23, kTitleItem = 12;

class EquipRecommend : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // tables would be touched on a half-built fixture.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // 161, 162 and 477 are the popup's text for a title, a piece of equipment and a usable
        // item. 467 and 608 are notices after a use; the item's name goes into the %s, so "Swan"
        // gives "Wings of Swan on".
        setRows(t.m_Chinese, {textRow(161, "Wear this title"), textRow(162, "A better piece"), textRow(477, "Use it"),
                              textRow(467, "Used"), textRow(608, "Wings of %s on")});
    }
    // As the city opens it: registered on its node, the view hung there, then filled.
    EquipRecommendMediator* openPopup(unsigned long long id, int pos, int bagType) {
        auto* popup = dynamic_cast<EquipRecommendMediator*>(townScreens()->getMediator(62, true));
        // ASSERT_ macros need a void function, so a missing popup is recorded here and null is
        // returned; callers assert on the result themselves.
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        popup->registerTarget(parent_);
        parent_->addChild(popup->getView());
        popup->getView()->setPosition(cocos2d::Vec2(640, 260));  // the popup stands 160 left of and 60 above it
        popup->loadId(id, pos, 0, bagType);
        popup->setvisible(true);
        return popup;
    }
    static EquipRecommendMediator* popup() {
        return dynamic_cast<EquipRecommendMediator*>(townScreens()->getMediator(62, false));
    }
    // The ASSERT_NE ends only this helper when the popup is gone; the calling test goes on to its
    // next line.
    static void pressPopup(const char* selector) {
        ASSERT_NE(popup(), nullptr);
        popup()->getView()->getDispatcher()->dispatchEventWith(selector);
    }
    // Asks for the worn bag (4) and the equipment bag (3) and waits until both are in the client.
    // It needs a server world whose first worn piece is 10002, otherwise the wait fails.
    void wornIn() {
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        b->RequestBagData(4);
        b->RequestBagData(3);
        ASSERT_TRUE(pump([&] { return b->getUsedEquips()[0].id == 10002 && !b->getEquips().empty(); })) << "no bags";
    }
    // The city's touch as it posts it (301 / 303), at a GL point.
    static void cityTouch(int id, cocos2d::Vec2 at) {
        // The touch, the vector and the event data are locals passed by pointer, so they last only
        // for the call. The tests read the outcome straight after it, which relies on the message
        // being handled before sendMsg returns.
        cocos2d::Touch touch;
        // A GL height of 20 becomes 640 - 20 = 620 from the top.
        touch.setTouchInfo(0, at.x, 640 - at.y);  // in view: from the top
        std::vector<cocos2d::Touch*> touches{&touch};
        TouchsEventData data(&touches, nullptr);
        TMessage::getInstance()->sendMsg(id, &data);
    }
};

struct ShowCase {
    const char* name;
    uint32_t id;
    int bagType;
    const char* text;
    bool wearCaption;
    int r, g, b;  // the name's colour
};

class RecommendShows : public EquipRecommend, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(RecommendShows, TheItemsNameInItsQualityColourTheTextAndOneCaption) {
    const ShowCase& c = GetParam();
    auto& t = *fightNS::GameConfigData::getInstance();
    tagItemAttrSet title = itemRow(80010, "Crown", kTitleItem), wing = itemRow(80020, "Feather", kWing);
    // Quality 3 must give this item the same 255, 144, 0 as the equipment of quality three, so
    // both bags are held to one colour per quality.
    title.quality = 3;
    wing.quality = 1;
    setRows(t.m_ItemAttrSet, {title, wing});
    EquipRecommendMediator* p = openPopup(c.id, 4, c.bagType);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(labelText(p->node("dec")), c.text);
    // Both captions are checked, cs for the wear and jh for the use, so showing both or neither
    // fails as well.
    EXPECT_EQ(shown(p->node("cs")), c.wearCaption);
    EXPECT_EQ(shown(p->node("jh")), !c.wearCaption);
    auto* name = dynamic_cast<cocos2d::Label*>(p->node("name"));
    ASSERT_NE(name, nullptr);
    const cocos2d::Color4B colour = name->getTextColor();
    // Compared as ints so that a failure prints numbers and not characters; alpha is left out.
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({c.r, c.g, c.b}));
    EXPECT_NE(p->getSlot()->m_mediator->m_iconSprite->getParent(), nullptr) << "no icon in the cell";
    // The pixel checks below need a drawn frame; without one the case ends with its label checks
    // done.
    if (!render()) return;
    savePicture(std::string("equip_recommend_") + c.name);
    // The caption on show sits on the button: the wear caption's or the use caption's colour.
    const cocos2d::Color4B caption = pixel(480 + 45, 320 - 50);
    EXPECT_TRUE(c.wearCaption ? near(caption, 230, 240, 200) : near(caption, 200, 220, 250));
    // 480 and 320 are the popup's place as openPopup sets it, 640 - 160 and 260 + 60; this point
    // is offset from there to miss the caption.
    EXPECT_TRUE(near(pixel(480 - 150, 320 - 80), 48, 36, 64)) << "the popup's background";
}

// Bag type 3 takes the equipment path and bag type 1 the item path, where the item's type picks
// the text. The case names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Recommendation, RecommendShows, ::testing::Values(
    ShowCase{"equipmentOfQualityThree", 10001, 3, "A better piece", true, 255, 144, 0},
    ShowCase{"equipmentOfQualityTwo", 10002, 3, "A better piece", true, 246, 0, 255},
    ShowCase{"titleItem", 80010, 1, "Wear this title", false, 255, 144, 0},
    ShowCase{"otherItem", 80020, 1, "Use it", false, 0, 246, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquipRecommend, AnIdWithoutItsRowOrAnotherBagLeavesThePopupAsItWas) {
    EquipRecommendMediator* p = openPopup(10001, 4, 3);
    ASSERT_NE(p, nullptr);
    p->loadId(10999, 5, 0, 3);  // no row
    EXPECT_EQ(labelText(p->node("name")), "Blade");
    p->loadId(10002, 5, 0, 7);  // a bag the popup does not show
    EXPECT_EQ(labelText(p->node("name")), "Blade");
    // The id and position are taken over even for a bag the popup does not show: they are now
    // 10002 and 5 while the name is still the first piece's.
    EXPECT_EQ(p->getcurItemId(), 10002u);
    EXPECT_EQ(p->getcurPos(), 5);
}

struct WearCase {
    const char* name;
    int newAttack;  // the worn weapon has 100
    uint32_t wornStrengthen, wornStars;
    bool tip;
};

class RecommendWears : public EquipRecommend, public ::testing::WithParamInterface<WearCase> {};

// The same pieces as the bag's wear: only a stronger piece over a levelled one asks the inherit tip
// (bag position 1, 720 gold, +8 and one star inherited, worked out in the bag's test).
TEST_P(RecommendWears, OverALevelledPieceTheInheritTipElseTheWearAtOnce) {
    const WearCase& c = GetParam();
    inheritRows(c.newAttack);
    HoldingsWorld w = server_.holdings().world();
    // 10004 at position 1 is the recommended piece, with no levels of its own; the worn 10002
    // below carries the case's strengthen level and stars.
    w.bags[3].equips = {{0, 10001, 900001, 3, 1}, {1, 10004, 900004, 0, 0}};
    w.bags[4].equips = {{0, 10002, 900002, c.wornStrengthen, c.wornStars}, {1, 10003, 900003, 1, 0}};
    server_.holdings().setWorld(w);
    wornIn();
    fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
    // wornIn looks only at the worn id, which data left from an earlier case would satisfy too.
    // Waiting for this case's strengthen level makes sure the popup compares against the right
    // piece.
    ASSERT_TRUE(pump([&] { return b->getUsedEquips()[0].strengthenLevel == static_cast<int>(c.wornStrengthen); }));
    ASSERT_NE(openPopup(10004, 1, 3), nullptr);
    const size_t before = sentCount(32);
    pressPopup("onSure");
    // Lets anything sent reach the server before the counts are read, so that an unchanged count
    // really means nothing was sent.
    flushed();
    EXPECT_EQ(popup(), nullptr) << "the popup goes either way";
    auto* tip = dynamic_cast<fightNS::EquipInheritTipMediator*>(townScreens()->getMediator(151, false));
    if (!c.tip) {
        EXPECT_EQ(tip, nullptr);
        ASSERT_EQ(sentCount(32), before + 1);
        const auto wear = sentAt<InstallEquipRequest>(32, before);
        EXPECT_EQ(wear.pos(), 1u);
        EXPECT_EQ(wear.inherit(), 0u);
        return;
    }
    // With the tip up no wear has gone out yet; the tip only holds the position and the price.
    EXPECT_EQ(sentCount(32), before);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getBagPos(), 1);
    EXPECT_EQ(tip->getPrice(), 720);
    ASSERT_NE(tip->newPanel(), nullptr);
    EXPECT_EQ(tip->newPanel()->strengthenLevel, 8);
    EXPECT_EQ(tip->newPanel()->starLevel, 1);
}

// The tip needs both conditions. Attack 200 over the worn 100 with level 5 and 2 stars brings it
// up; an equal attack of 100 does not, nor does 200 over a piece with level 0 and no stars.
INSTANTIATE_TEST_SUITE_P(Recommendation, RecommendWears, ::testing::Values(
    WearCase{"strongerOverLevelled", 200, 5, 2, true},
    WearCase{"weakerOverLevelled", 100, 5, 2, false},
    WearCase{"strongerOverBare", 200, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquipRecommend, ATitleItemOpensTheTitlesWithItsActivationPending) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagPlayerTitleSet title = tableRow<tagPlayerTitleSet>(501);
    // Ties title 501 to item 80010 only; 80011 has the title item type but no title row.
    title.itemId = 80010;
    setRows(t.m_PlayerTitleSet, {title});
    setRows(t.m_ItemAttrSet, {itemRow(80010, "Crown", kTitleItem), itemRow(80011, "Old crown", kTitleItem)});
    // Each pair is the item opened and the item the titles screen must then show: 80010 leads to
    // itself, 80011 to 0 because no title belongs to it.
    for (const auto& c : {std::pair<uint32_t, int>{80010, 80010}, {80011, 0}}) {
        SCOPED_TRACE(c.first);
        ASSERT_NE(openPopup(c.first, 6, 1), nullptr);
        const size_t uses = sentCount(194);
        pressPopup("onSure");
        flushed();
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(sentCount(194), uses) << "nothing used";
        auto* titles = dynamic_cast<fightNS::PersonalTitleUIMediator*>(townScreens()->getMediator(10, false));
        ASSERT_NE(titles, nullptr);
        EXPECT_EQ(titles->m_shownItemId, c.second);
        // Without this release the second pass would find the first pass's titles screen and could
        // pass on it.
        townScreens()->releaseMediator(10);
    }
}

struct UseCase {
    const char* name;
    int kind;
    uint32_t result;
    const char* notice;  // empty: none
    size_t wingPosts;
    bool released;
};

class RecommendUses : public EquipRecommend, public ::testing::WithParamInterface<UseCase> {};

TEST_P(RecommendUses, AnItemIsUsedAndItsOwnAnswerReleasesThePopup) {
    const UseCase& c = GetParam();
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_ItemAttrSet, {itemRow(80030, "Swan", c.kind)});
    serveItems({{7, 80030, 1}});
    // The world is copied, changed and set back whole, so only the result of the coming answer
    // differs.
    HoldingsWorld w = server_.holdings().world();
    w.propUse.result = c.result;
    server_.holdings().setWorld(w);
    ASSERT_NE(openPopup(80030, 7, 1), nullptr);
    // Listening starts after the popup is open, so only posts caused by the press and its answer
    // are counted.
    LocalPosts posts({341});
    const size_t uses = sentCount(194), answers = heard_.withId(195).size();
    pressPopup("onSure");
    const auto use = sentAt<PropUseRequest>(194, uses);
    EXPECT_EQ(use.pos(), 7u);
    EXPECT_EQ(use.ext1(), 0u);
    EXPECT_NE(popup(), nullptr) << "the popup waits for the answer";
    waitHeard(195, answers + 1);
    frame();
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(posts.of(341).size(), c.wingPosts);
    EXPECT_EQ(popup() == nullptr, c.released);
}

// Types 17 to 20 share the plain notice and post nothing on 341. The wing type gets the notice
// with the item's name and one post. Result 4 gives no notice and no post, and the popup stays.
INSTANTIATE_TEST_SUITE_P(Recommendation, RecommendUses, ::testing::Values(
    UseCase{"kind17", 17, 0, "Used", 0, true},
    UseCase{"kind18", 18, 0, "Used", 0, true},
    UseCase{"kind19", 19, 0, "Used", 0, true},
    UseCase{"kind20", 20, 0, "Used", 0, true},
    UseCase{"wing", kWing, 0, "Wings of Swan on", 1, true},
    UseCase{"refused", 17, 4, "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An item use spends it: a second press before the answer sends nothing; its answer opens the
// button again.
TEST_F(EquipRecommend, ASecondPressBeforeTheAnswerSendsNoSecondUse) {
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_ItemAttrSet, {itemRow(80030, "Swan", 17)});
    serveItems({{7, 80030, 2}});
    ASSERT_NE(openPopup(80030, 7, 1), nullptr);
    // The server takes the request but gives no answer, so both presses fall into the wait; the
    // test sends the answer itself further down.
    server_.holdings().setMode(194, AnswerMode::Withhold);
    const size_t uses = sentCount(194), answers = heard_.withId(195).size();
    pressPopup("onSure");
    pressPopup("onSure");
    flushed();
    EXPECT_EQ(sentCount(194), uses + 1);
    // useOut holds the id of the item whose use is still unanswered, and 0 when none is.
    EXPECT_EQ(popup()->useOut(), 80030);
    PropUseAnswer answer;
    answer.set_result(4);  // refused: the popup stays for another press
    answer.set_id(80030);
    ASSERT_TRUE(server_.sendMessage(195, answer));
    waitHeard(195, answers + 1);
    frame();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->useOut(), 0);
    pressPopup("onSure");
    flushed();
    // Counted from the start: one use from the first two presses and one after the refusal opened
    // the button again.
    EXPECT_EQ(sentCount(194), uses + 2);
}

TEST_F(EquipRecommend, AnotherItemTypeSendsNothingAndKeepsThePopup) {
    auto& t = *fightNS::GameConfigData::getInstance();
    // Type 5 is neither the title type, nor the wing, nor one of 17 to 20, so the button has
    // nothing to do for it.
    setRows(t.m_ItemAttrSet, {itemRow(80040, "Stone", 5)});
    ASSERT_NE(openPopup(80040, 3, 1), nullptr);
    const size_t uses = sentCount(194);
    pressPopup("onSure");
    flushed();
    EXPECT_EQ(sentCount(194), uses);
    EXPECT_NE(popup(), nullptr);
}

TEST_F(EquipRecommend, AnUseAnswerToAnotherScreensRequestIsNotItsOwn) {
    auto& t = *fightNS::GameConfigData::getInstance();
    setRows(t.m_ItemAttrSet, {itemRow(80030, "Swan", 17)});
    serveItems({{7, 80030, 1}});
    ASSERT_NE(openPopup(80030, 7, 1), nullptr);
    // Someone else uses the same item before the popup's button is pressed.
    const size_t answers = heard_.withId(195).size();
    // The same item at the same position, so the answer looks just like the popup's own; only the
    // lack of a pending use tells them apart.
    PropUseRequest other;
    other.set_pos(7);
    other.set_ext1(0);
    tool_->send(194, other);
    waitHeard(195, answers + 1);
    frame();
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(noticeText(), "");
}

TEST_F(EquipRecommend, CloseReleasesItAndTakesItsViewOff) {
    EquipRecommendMediator* p = openPopup(10001, 4, 3);
    ASSERT_NE(p, nullptr);
    // Closing must not count as accepting, so the wear count is held against this one.
    const size_t wears = sentCount(32);
    pressPopup("onCloseClick");
    flushed();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sentCount(32), wears);
    // openPopup hung the view on parent_, so the release has to take it off again.
    EXPECT_TRUE(parent_->getChildren().empty());
}

TEST_F(EquipRecommend, ATouchEndingOnTheCellShowsItsTipsBesideIt) {
    EquipRecommendMediator* p = openPopup(10001, 4, 3);
    ASSERT_NE(p, nullptr);
    cocos2d::Node* cell = p->node("slot");
    ASSERT_NE(cell, nullptr);
    cityTouch(301, cocos2d::Vec2(20, 20));
    cityTouch(303, cocos2d::Vec2(20, 20));  // outside
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
    const cocos2d::Vec2 centre = centreOf(cell);
    cityTouch(301, centre);
    cityTouch(303, centre);
    EXPECT_NE(townScreens()->getMediator(74, false), nullptr) << "no tips layer";
    // Hidden, the popup takes no touches.
    townScreens()->releaseMediator(74);
    p->getView()->setVisible(false);
    cityTouch(301, centre);
    cityTouch(303, centre);
    // The tips of the first touch were released above, so null here means that the hidden popup
    // opened none.
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
}

}  // namespace
