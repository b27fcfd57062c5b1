// The item use-all popup (town 197) against the local game server: the edit box in place of
// its background and typing through its keyboard, the count's limits, the use conditions,
// the key dialog and its diamonds, the use 194 as the server got it, and the gains of its
// own answers in the reward popup.
#include <string>
#include <vector>

#include "PopupServerFixture.h"
#include "ListBagRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseRequest.pb.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/ItemUseAllTips.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"

namespace {

using fightNS::ItemUseAllTipsController;
using fightNS::ItemUseAllTipsMediator;

// The numbers by which sentCount and sentAt pick out the client's requests; kUse also goes to
// setMode when a test wants the use left unanswered.
constexpr uint16_t kUse = 194;
constexpr uint16_t kListBag = 26;
constexpr int kScroll = 70020;   // plain, usable
constexpr int kBox = 70040;      // opened with keys
constexpr int kKey = 70041;      // five diamonds each
constexpr int kTome = 70060;     // needs level 30
constexpr int kPotion = 70070;   // a stamina potion
constexpr int kTitle = 70080;    // a title
// Its id is above kScroll's, so when gains are shown by ascending id the scroll comes first, even
// where the answer names the gem first.
constexpr int kGainA = 70050;

// One row of the item table. What param holds depends on the rule: the box's is the id of its key,
// the tome's is the level it needs. The price stays 0 unless given; the key's 5 is what the
// missing-key dialog multiplies.
tagItemAttrSet item(int id, const char* name, int kind, int rule, int param, int price = 0) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.icon, "item_potion.png", sizeof(r.icon) - 1);
    r.kind = kind;
    r.useRule = rule;
    r.param = param;
    r.buyPrice = price;
    return r;
}

// Fixture with a small item table, a level 10 player and a bag served by the local server. A test
// opens the popup with open(), presses its buttons through the view, then reads the requests the
// server got or asks townScreens() which screens are left. The bag screen has to exist before
// open(), which sets the use-all flag on it; the tests then check whether the popup cleared that
// flag or left it.
class ItemUseAll : public PopupServer {
protected:
    // The base goes first, as the lines after it use what it provides, the server and parent_
    // among them.
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        // Each refusal has its own text, so the notice read back tells which condition stopped the
        // use.
        setRows(t.m_Chinese, {textRow(535, "Needs level %d"), textRow(335, "No more today"), textRow(382, "Stamina is full"),
                              textRow(536, "Missing %d %s"), textRow(646, "Pay %d diamonds for %s"),
                              textRow(19, "Too few diamonds")});
        // The tome asks for level 30 against the player's 10, and the box names kKey as its key,
        // priced 5.
        setRows(t.m_ItemAttrSet,
                {item(kScroll, "Scroll", 1, 2, 0), item(kBox, "Gold box", 3, 6, kKey), item(kKey, "Gold key", 3, 0, 0, 5),
                 item(kTome, "Tome", 1, 1, 30), item(kPotion, "Potion", 9, 2, 0), item(kTitle, "Title", 12, 2, 0),
                 item(kGainA, "Gem", 1, 0, 0)});
        // The only VIP row has id 0, the VIP level the player is given below.
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        putField(vip, 136, 3);
        setRows(t.m_VIPSet, {vip});
        setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        setAttr(fightNS::ATTR_LEVEL, 10);
        setAttr(fightNS::ATTR_POWER, 100);
        // The first number of an entry is the position a use request carries, 7 for the scroll and
        // 2 for the box, and the last is the count. The scroll's 7 is out of line with its low id,
        // so a request that sent the list index instead of the position would show.
        serveItems({{7, kScroll, 12}, {2, kBox, 5}, {3, kKey, 2}, {4, kTome, 3}, {5, kPotion, 4}, {6, kTitle, 1}});
        // Passing true makes the screen if it is missing; the tests pass false to ask whether one
        // exists.
        bag_ = dynamic_cast<fightNS::PersonalBagUIMediator*>(townScreens()->getMediator(4, true));
        bag_->registerTarget(parent_);
    }
    // As the bag's use-all opens it, on the item's entry of the bag list.
    ItemUseAllTipsMediator* open(int itemId, int count) {
        // The popup takes the index in the client's bag list, not the server's position, so the
        // entry is looked up by id. It stays -1 when the id is absent, and with a repeated id the
        // last entry wins.
        int index = -1;
        const auto& items = fightNS::GameServerData::getInstance()->getBagItems()->getItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].id == static_cast<uint32_t>(itemId)) index = static_cast<int>(i);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a pointer.
        EXPECT_GE(index, 0);
        // Set here because the tests skip the bag's own itemUseAll(), and they later check that
        // closing clears it.
        bag_->m_useAll = true;
        // A popup that is already there is filled again and keeps its parent; only a new one is
        // given parent_. The conditions test depends on this when it opens three items in a row.
        auto* popup = dynamic_cast<ItemUseAllTipsMediator*>(townScreens()->getMediator(197, false));
        if (!popup) {
            popup = dynamic_cast<ItemUseAllTipsMediator*>(townScreens()->getMediator(197, true));
            EXPECT_NE(popup, nullptr);
            if (!popup) return nullptr;
            popup->registerTarget(parent_);
        }
        // The same number serves as the starting count and as the maximum, so open(kScroll, 12)
        // begins at 12 of 12.
        popup->setData(itemId, count, count, index);
        popup->setVisible(true);
        return popup;
    }
    // Tells whether the popup exists, not whether it can be seen: after a confirmed use it is
    // hidden but still open, waiting for its answer.
    static bool isOpen() { return townScreens()->getMediator(197, false) != nullptr; }
    // Goes the way a player's typing does. The popup is the box's delegate, and the tests read the
    // new count and the emptied box straight after this returns.
    static void type(ItemUseAllTipsMediator* popup, const std::string& text) {
        cocos2d::ui::EditBox* box = popup->getEditBox();
        box->openKeyboard();
        box->insertText(text);
        box->closeKeyboard();
    }
    // Changes a copy of the server's world and puts it back, so the items served in SetUp stay as
    // they were.
    void setUse(uint32_t result, std::vector<std::pair<uint32_t, uint32_t>> gains) {
        HoldingsWorld w = server_.holdings().world();
        w.propUse.result = result;
        w.propUse.gains = std::move(gains);
        server_.holdings().setWorld(w);
    }
    // Sends a use answer from the server without any request, so a test decides when it comes and
    // whose use it claims to be. Ids and counts are parallel lists and must grow together, one
    // count for each id.
    void answer(uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> gains) {
        PropUseAnswer a;
        a.set_result(0);
        a.set_id(id);
        a.set_num(1);
        for (const auto& g : gains) {
            a.add_itemid(g.first);
            a.add_itemnum(g.second);
        }
        // A failed ASSERT leaves just this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(server_.sendMessage(195, a));
    }
    // Today's potion uses as the server's notice (391) brings them.
    void setPotions(uint32_t usedToday) {
        HoldingsWorld w = server_.holdings().world();
        w.potions = {0, 1, 1, 1, usedToday};
        server_.holdings().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(391));
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        // The notice arrives some frames later. Without this wait the next confirm could be judged
        // by the old number of uses.
        ASSERT_TRUE(pump([&] { return bag->getUsePotionTimes() == static_cast<int>(usedToday); }));
    }
    // A missing dialog gives a text of its own, so a check for an empty label cannot pass merely
    // because no dialog opened.
    std::string dialogLabel(const char* name) {
        auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName(name)) : "<no dialog>";
    }

    // Borrowed from townScreens(); the fixture does not delete it.
    fightNS::PersonalBagUIMediator* bag_ = nullptr;
};

TEST_F(ItemUseAll, TheEditBoxTakesTheBackgroundsPlaceAndTypedCountsAreKeptInRange) {
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    ASSERT_NE(popup, nullptr);
    cocos2d::ui::EditBox* box = popup->getEditBox();
    ASSERT_NE(box, nullptr);
    cocos2d::Node* bg = popup->getView()->getRegisterNodeByName("editBoxBg");
    ASSERT_NE(bg, nullptr);
    // The background moves into the box and the box takes its size, so the field looks the same
    // but can be typed in.
    EXPECT_EQ(bg->getParent(), box);
    EXPECT_EQ(box->getContentSize(), bg->getContentSize());
    EXPECT_EQ(box->getMaxLength(), 12);
    EXPECT_EQ(box->getInputMode(), cocos2d::ui::EditBox::InputMode::NUMERIC);
    EXPECT_EQ(box->getReturnType(), cocos2d::ui::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getDelegate(), popup);
    // The count is drawn by this label and not by the box, so it has to lie above it.
    EXPECT_GT(popup->getNumberLabel()->getLocalZOrder(), box->getLocalZOrder());
    EXPECT_EQ(labelText(popup->getView()->getRegisterNodeByName("label1")), "Scroll");
    EXPECT_EQ(labelText(popup->getView()->getRegisterNodeByName("labe3")), "x12");
    EXPECT_EQ(popup->getNumberLabel()->getString(), "12");
    struct Case {
        const char* typed;
        int chosen;
    };
    // From 5: above the maximum is the maximum; 0 and no number keep the count; beyond 32 bits
    // is the maximum.
    const std::vector<Case> cases = {{"99", 12}, {"7", 7}, {"0", 7}, {"000", 7}, {"", 7}, {"99999999999", 12}, {"1", 1}};
    // All cases run on one popup, so their order matters: "0", "000" and the empty text keep 7
    // because the case before them chose 7. The eleven digits of the long number fit the box's
    // limit of 12 characters, so it reaches the popup whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(popup, c.typed);
        EXPECT_EQ(popup->getChosen(), c.chosen);
        EXPECT_EQ(popup->getNumberLabel()->getString(), std::to_string(c.chosen));
        // The box is emptied after each entry; text left in it would be joined to the next number
        // typed.
        EXPECT_EQ(box->getText(), "");
    }
}

TEST_F(ItemUseAll, MinusStopsAtOneAndPlusAtTheMaximum) {
    ItemUseAllTipsMediator* popup = open(kScroll, 3);
    press(popup->getView(), "OnPlusClick");
    EXPECT_EQ(popup->getChosen(), 3);
    // From 3 two presses reach 1 and the other two must change nothing. The plus that follows
    // gives 2, so the extra presses were not stored up below 1.
    for (int i = 0; i < 4; ++i) press(popup->getView(), "OnJianhaoClick");
    EXPECT_EQ(popup->getChosen(), 1);
    EXPECT_EQ(popup->getNumberLabel()->getString(), "1");
    press(popup->getView(), "OnPlusClick");
    EXPECT_EQ(popup->getChosen(), 2);
}

TEST_F(ItemUseAll, UseConditionsRefuseWithTheirNotices) {
    press(open(kTome, 3)->getView(), "onCertainClick");
    EXPECT_EQ(noticeText(), "Needs level 30");
    setPotions(3);
    press(open(kPotion, 4)->getView(), "onCertainClick");
    EXPECT_EQ(noticeText(), "No more today");
    // With no potion used today the daily limit no longer refuses, so the check on full stamina is
    // the one that answers.
    setPotions(0);
    setAttr(fightNS::ATTR_POWER, 999);
    press(open(kPotion, 4)->getView(), "onCertainClick");
    EXPECT_EQ(noticeText(), "Stamina is full");
    EXPECT_TRUE(townScreens()->getMediator(197, false)->isVisiable());
    // The zero is read after flushed(), so that a request still on its way would be counted.
    flushed();
    EXPECT_EQ(sentCount(kUse), 0u);
}

// The title's screen takes the popup's place on the same parent, already showing the title that
// was chosen, and no use request goes out.
TEST_F(ItemUseAll, ATitleOpensTheTitlesScreenOnItInsteadOfAUse) {
    press(open(kTitle, 1)->getView(), "onCertainClick");
    auto* titles = dynamic_cast<fightNS::PersonalTitleUIMediator*>(townScreens()->getMediator(10, false));
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(titles->m_shownItemId, kTitle);
    EXPECT_EQ(titles->getTarget(), parent_);
    flushed();
    EXPECT_EQ(sentCount(kUse), 0u);
}

TEST_F(ItemUseAll, AUseSendsTheCountAndItsAnswersGainsShowAscendingThenTheBagReloads) {
    // The gem comes twice and is summed, 1 + 3 = 4, while the scroll is named in between but has
    // the lower id. The reward should therefore read scroll x2, then gem x4.
    setUse(0, {{kGainA, 1}, {kScroll, 2}, {kGainA, 3}});
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    type(popup, "5");
    // Counted before the confirm, so that index bagRequests is the first bag request made after it
    // and not one from an earlier load.
    const size_t bagRequests = sentCount(kListBag);
    press(popup->getView(), "onCertainClick");
    const auto sent = sentAt<PropUseRequest>(kUse, 0);
    EXPECT_EQ(sent.pos(), 7u);
    EXPECT_EQ(sent.ext1(), 1u);
    EXPECT_EQ(sent.num(), 5u);
    ASSERT_TRUE(pump([] { return !isOpen(); })) << "the answer did not close it";
    auto* reward = dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getTarget(), parent_);
    EXPECT_EQ(reward->getItemId(0), kScroll);
    EXPECT_EQ(reward->getItemId(1), kGainA);
    EXPECT_EQ(reward->getCountLabel(0)->getString(), "x2");
    EXPECT_EQ(reward->getCountLabel(1)->getString(), "x4");
    EXPECT_FALSE(bag_->m_useAll);
    const auto reload = sentAt<ListBagRequest>(kListBag, bagRequests);
    EXPECT_EQ(reload.bagtype(), 1u);
}

// Counts past an int's range would show negative: such a gain is left out, the others show.
TEST_F(ItemUseAll, AGainPastTheCountShownIsLeftOutAndTheOthersShow) {
    // The first gem gain, 2147483647, is the largest int, so adding 1 would pass it and that 1 is
    // dropped. The scroll's 2147483648 is too large by itself and is dropped, leaving the later 2.
    setUse(0, {{kGainA, 0x7FFFFFFFu}, {kGainA, 1}, {kScroll, 0x80000000u}, {kScroll, 2}});
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    press(popup->getView(), "onCertainClick");
    sentAt<PropUseRequest>(kUse, 0);
    ASSERT_TRUE(pump([] { return !isOpen(); })) << "the answer did not close it";
    auto* reward = dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getItemId(0), kScroll);
    EXPECT_EQ(reward->getItemId(1), kGainA);
    EXPECT_EQ(reward->getCountLabel(0)->getString(), "x2");
    EXPECT_EQ(reward->getCountLabel(1)->getString(), "x214748w");  // 2147483647 in tens of thousands
}

TEST_F(ItemUseAll, OtherUsesAnswersARefusalOrNoGainLeaveItHiddenAndWaiting) {
    // The server keeps silent on the use, so the only answers to arrive are those sent by
    // answer().
    server_.holdings().setMode(kUse, AnswerMode::Withhold);
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    // The item id matches the popup's, so the one reason to ignore this answer is that the popup
    // has not sent a use yet.
    answer(kScroll, {{kGainA, 1}});  // before any use of its own
    waitHeard(195, 1);
    press(popup->getView(), "onCertainClick");
    sentAt<PropUseRequest>(kUse, 0);
    EXPECT_FALSE(popup->isVisiable());
    answer(kGainA, {{kGainA, 1}});  // another item's use
    answer(kScroll, {});            // its own, gaining nothing
    // The count runs from the start of the test: one answer before the confirm and two after it.
    // Waiting for all three makes sure the checks below are not passed simply because nothing has
    // arrived.
    waitHeard(195, 3);
    EXPECT_TRUE(isOpen());
    ASSERT_EQ(townScreens()->getMediator(197, false), popup);
    EXPECT_FALSE(popup->isVisiable());
    EXPECT_EQ(townScreens()->getMediator(75, false), nullptr);
    EXPECT_TRUE(bag_->m_useAll);
    // Gains from answers that are not its own must not be gathered either, or they would turn up
    // in a later reward.
    EXPECT_TRUE(static_cast<ItemUseAllTipsController*>(popup->getControler())->getGained().empty());
}

// A use takes the items: a second confirm before the answer sends nothing.
TEST_F(ItemUseAll, ASecondConfirmBeforeTheAnswerSendsNothing) {
    // An answer could close the popup between the two presses; withholding it keeps the popup
    // waiting for both.
    server_.holdings().setMode(kUse, AnswerMode::Withhold);
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    type(popup, "5");
    press(popup->getView(), "onCertainClick");
    press(popup->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(kUse), 1u);
}

TEST_F(ItemUseAll, ARefusedUseLeavesItHiddenAndTheFlagSet) {
    // The answer lists a gain along with a result other than 0, so the test shows that the result
    // decides and the gain is not shown.
    setUse(2, {{kGainA, 1}});
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    press(popup->getView(), "onCertainClick");
    sentAt<PropUseRequest>(kUse, 0);
    waitHeard(195, 1);
    ASSERT_EQ(townScreens()->getMediator(197, false), popup);
    EXPECT_FALSE(popup->isVisiable());
    EXPECT_TRUE(bag_->m_useAll);
    EXPECT_EQ(townScreens()->getMediator(75, false), nullptr);
}

TEST_F(ItemUseAll, TooFewKeysOfferTheRestForDiamonds) {
    struct Case {
        int diamonds;
        bool sends;
    };
    // Five boxes need five keys and the bag has two, so three are missing at 5 diamonds each: 15.
    // The cases stand on both sides of that limit, 15 being just enough and 14 one short.
    for (const Case& c : {Case{15, true}, Case{14, false}}) {
        SCOPED_TRACE(c.diamonds);
        setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        // The first round sends a use, so the second has to compare with the count at its own
        // start and not with zero.
        const size_t before = sentCount(kUse);
        ItemUseAllTipsMediator* popup = open(kBox, 5);
        press(popup->getView(), "onCertainClick");
        EXPECT_EQ(dialogLabel("label1"), "Pay 15 diamonds for Gold box");
        EXPECT_EQ(dialogLabel("label2"), "Missing 3 Gold key");
        EXPECT_EQ(dialogLabel("label3"), "");
        auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
        press(dialog->getView(), "onCertainClick");
        EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
        if (c.sends) {
            const auto sent = sentAt<PropUseRequest>(kUse, before);
            EXPECT_EQ(sent.pos(), 2u);
            EXPECT_EQ(sent.num(), 5u);  // the full count
            EXPECT_TRUE(isOpen());
        } else {
            flushed();
            EXPECT_EQ(sentCount(kUse), before);
            EXPECT_FALSE(isOpen());
            EXPECT_FALSE(bag_->m_useAll);
            auto* prompt = dynamic_cast<fightNS::DiamondRechargeMediator*>(townScreens()->getMediator(94, false));
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(labelText(prompt->getDesc()), "Too few diamonds");
        }
        // Each round must start without the popup or the prompt the one before left; otherwise
        // open() would reuse the old popup.
        townScreens()->releaseMediator(197);
        townScreens()->releaseMediator(94);
    }
}

TEST_F(ItemUseAll, EnoughKeysSendAtOnceAndCancelOnlyClosesTheDialog) {
    ItemUseAllTipsMediator* popup = open(kBox, 5);
    press(popup->getView(), "onCertainClick");
    press(dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false))->getView(),
          "onCancelClick");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    EXPECT_TRUE(popup->isVisiable());
    // Takes the count from 5 to 2, the number of keys in the bag, so the same confirm now sends
    // the use with no dialog between.
    for (int i = 0; i < 3; ++i) press(popup->getView(), "OnJianhaoClick");
    press(popup->getView(), "onCertainClick");
    const auto sent = sentAt<PropUseRequest>(kUse, 0);
    EXPECT_EQ(sent.num(), 2u);
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
}

TEST_F(ItemUseAll, ATouchEndingOnCloseClosesAndClearsTheBagsFlag) {
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    frames(10);
    cocos2d::Node* close = popup->getClose();
    // A node's position is in its parent's coordinates, while a tap needs a place in the window.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    // A whole width to the side of a node whose edge is half a width from its centre, so this
    // touch misses it and the popup must stay.
    tap(at.x + close->getContentSize().width, at.y);
    EXPECT_TRUE(isOpen());
    tap(at.x, at.y);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(bag_->m_useAll);
}

}  // namespace

namespace {

// The bag's use-all: the selected cell's entry of the bag list (the items sorted by id:
// kScroll 12 is entry 0 once served with the others), nothing without a selection or past
// the list's end.
TEST_F(ItemUseAll, TheBagsUseAllOpensThePopupOnTheSelectedCell) {
    const auto& items = fightNS::GameServerData::getInstance()->getBagItems()->getItems();
    // The entries are found by id because the list's order differs from the order in which the
    // items were served.
    int scroll = -1, box = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == static_cast<uint32_t>(kScroll)) scroll = static_cast<int>(i);
        if (items[i].id == static_cast<uint32_t>(kBox)) box = static_cast<int>(i);
    }
    ASSERT_GE(scroll, 0);
    ASSERT_GE(box, 0);
    struct Case {
        const char* name;
        int selected;
        bool opens;
        int itemId, maximum;
    };
    // The second case uses the size of the list, the first index that has no entry.
    const Case cases[] = {{"none selected", -1, false, 0, 0},
                          {"past the list", static_cast<int>(items.size()), false, 0, 0},
                          {"the scroll", scroll, true, kScroll, 12},
                          {"the box", box, true, kBox, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last round opened and flagged, so both results below come from this call
        // alone.
        townScreens()->releaseMediator(197);
        bag_->m_useAll = false;
        bag_->m_selectedIndex = c.selected;
        bag_->itemUseAll();
        auto* popup = dynamic_cast<ItemUseAllTipsMediator*>(townScreens()->getMediator(197, false));
        EXPECT_EQ(bag_->m_useAll, c.opens);
        ASSERT_EQ(popup != nullptr, c.opens);
        if (!popup) continue;
        EXPECT_EQ(popup->getTarget(), parent_);
        EXPECT_TRUE(popup->isVisiable());
        EXPECT_EQ(popup->getItemId(), c.itemId);
        EXPECT_EQ(popup->getMaximum(), c.maximum);
        EXPECT_EQ(popup->getBagIndex(), c.selected);
    }
    // The popup already open is filled again, on the parent it has.
    cocos2d::Node* other = cocos2d::Node::create();
    scene_->addChild(other);
    bag_->registerTarget(other);
    // The loop left the popup open on the box. Selecting the scroll changes its item, while its
    // parent stays parent_ although the bag itself now has another target.
    bag_->m_selectedIndex = scroll;
    bag_->itemUseAll();
    auto* popup = dynamic_cast<ItemUseAllTipsMediator*>(townScreens()->getMediator(197, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTarget(), parent_);
    EXPECT_EQ(popup->getItemId(), kScroll);
}

// The bag list lost the popup's entry (the bag emptied while it was open): nothing is sent
// and the popup stays open to be closed, not hidden waiting for an answer that cannot come.
TEST_F(ItemUseAll, ABagEntryGoneSendsNothingAndLeavesItOpen) {
    ItemUseAllTipsMediator* popup = open(kScroll, 12);
    // The index the popup was given at opening no longer points at an entry, so there is no
    // position to send.
    fightNS::GameServerData::getInstance()->getBagItems()->ClearBagItem();
    press(popup->getView(), "onCertainClick");
    flushed();
    EXPECT_EQ(sentCount(kUse), 0u);
    EXPECT_TRUE(popup->isVisiable());
    EXPECT_TRUE(bag_->m_useAll);
}

}  // namespace
