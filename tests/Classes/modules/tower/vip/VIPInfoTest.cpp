// The privileges of one VIP level (town 44) inside the VIP screen: paging and its arrows, the
// numbered privilege lines, the gift cells and their counts, the gift buttons by the flag bits,
// claiming and buying with their prompts, and the answers over the local game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VipFixture.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipGetGiftRequest.pb.h"
#include "engine/ScrollView.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/Slot.h"

namespace {

using fightNS::VIPInfoMediator;

// Fixture for one level's privileges page. Tests open it through openAt, trigger buttons by
// dispatching their event names on the view, and read the result back from nodes looked up by
// name.
class VipPrivileges : public VipScreenTest {
protected:
    // The VIP screen on its privileges view, at `level`.
    VIPInfoMediator* openAt(int level) {
        // A failed openVip gives null before privilegesView is tried, so a test has to assert the
        // returned pointer before using it.
        if (openVip(0, level) == nullptr) return nullptr;
        return privilegesView();
    }
    static std::string at(VIPInfoMediator* info, const char* name) { return labelText(info->node(name)); }
    // Null stands for "no prompt open": tests check it that way after a cancel or a confirm. A
    // mediator of another type under id 42 also comes back as null through the cast.
    fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    // The labels of the privilege list, top first.
    static std::vector<std::string> lines(VIPInfoMediator* info) {
        auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(info->node("scrollView"));
        // Height is stored negated because cocos y grows upwards: rows at y 0, 25 and 50 become 0,
        // -25 and -50, and the ascending sort puts -50, the top row, first. Rows at equal height
        // would fall back to text order.
        std::vector<std::pair<float, std::string>> found;
        // Without a list or container the result is an empty vector, so a missing view shows up as
        // a failed comparison and not as a crash.
        if (list && list->getContainer())
            for (cocos2d::Node* child : list->getContainer()->getChildren())
                found.push_back({-child->getPositionY(), labelText(child)});
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
};

// The level passed to updateInfo, the level expected on screen, and whether the left and right
// arrows are then visible.
struct PageCase {
    int asked, shown;
    bool left, right;
};

TEST_F(VipPrivileges, PagingStaysWithinTheLevelsOfTheTable) {
    VIPInfoMediator* info = openAt(3);
    ASSERT_NE(info, nullptr);
    // Out-of-range requests clamp to the nearest end: 0 becomes 1 and 99 becomes 10. At either end
    // the arrow that would lead outside is hidden, while 5 has both.
    for (const PageCase& c : {PageCase{0, 1, false, true}, PageCase{1, 1, false, true}, PageCase{5, 5, true, true},
                              PageCase{10, 10, true, false}, PageCase{99, 10, true, false}}) {
        SCOPED_TRACE(c.asked);
        info->updateInfo(c.asked);
        EXPECT_EQ(info->getCurrentLevel(), c.shown);
        EXPECT_EQ(at(info, "txtVipLv"), std::to_string(c.shown));
        EXPECT_EQ(shown(info->node("iconLeft")), c.left);
        EXPECT_EQ(shown(info->node("iconRight")), c.right);
    }
}

TEST_F(VipPrivileges, TheArrowsPageByOne) {
    VIPInfoMediator* info = openAt(3);
    ASSERT_NE(info, nullptr);
    info->getView()->getDispatcher()->dispatchEventWith("onRightClick");
    EXPECT_EQ(info->getCurrentLevel(), 4);
    info->getView()->getDispatcher()->dispatchEventWith("onLeftClick");
    // Two steps back from 4 pass the starting level 3 and end on 2, so the labels checked next
    // can't be left over from opening.
    info->getView()->getDispatcher()->dispatchEventWith("onLeftClick");
    EXPECT_EQ(info->getCurrentLevel(), 2);
    EXPECT_EQ(at(info, "textVip1"), "VIP2 free");
    EXPECT_EQ(at(info, "textVip2"), "VIP2 gift");
    EXPECT_EQ(at(info, "dia_num"), "x120");
    EXPECT_EQ(at(info, "cost_num1"), "400");
}

TEST_F(VipPrivileges, LinesReadFromTheTopOneTwoThreeInTheirColourAndWidth) {
    // The row has to be in place before openAt, because the list is read below without another
    // updateInfo.
    setRows(fightNS::GameConfigData::getInstance()->m_VIPDescSet, {viptest::privileges(3, {"A", "B", "C"})});
    VIPInfoMediator* info = openAt(3);
    ASSERT_NE(info, nullptr);
    // Rows are laid out from the bottom up and numbered as count minus index: text 0, "A", sits
    // lowest as 3 - 0 = 3, and text 2, "C", is on top as 1.
    EXPECT_EQ(lines(info), (std::vector<std::string>{"1.C", "2.B", "3.A"}));
    auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(info->node("scrollView"));
    cocos2d::Node* content = list->getContainer();
    // A row's tag is its index in the table, so tag 0 is the bottom row and not the one read
    // first.
    auto* first = dynamic_cast<cocos2d::Label*>(content->getChildByTag(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(labelText(first), "3.A");
    EXPECT_FLOAT_EQ(first->getPositionY(), 0.0f);
    EXPECT_EQ(first->getColor(), cocos2d::Color3B(18, 195, 1));
    EXPECT_FLOAT_EQ(first->getDimensions().width, 375.0f);
    // The list shows its top: the content's top edge at the view's.
    EXPECT_FLOAT_EQ(list->getContentOffset().y + content->getContentSize().height, list->getViewSize().height);
    auto* second = content->getChildByTag(1);
    // The next row starts at the height of the one below, cut to a whole number, plus a gap of 5.
    // A label 23.6 high would put it at 23 + 5 = 28.
    EXPECT_FLOAT_EQ(second->getPositionY(), static_cast<float>(static_cast<int>(first->getContentSize().height)) + 5.0f);
}

TEST_F(VipPrivileges, MoreThanFifteenLinesReadFifteen) {
    tagVIPDescSet many = viptest::privileges(2, std::vector<const char*>(15, "x"));
    // The count claims 40 lines while 15 texts were given. The view has to cap the count before
    // numbering, so that the bottom row reads 15.
    many.lineCount = 40;
    setRows(fightNS::GameConfigData::getInstance()->m_VIPDescSet, {many});
    VIPInfoMediator* info = openAt(2);
    ASSERT_NE(info, nullptr);
    const std::vector<std::string> shownLines = lines(info);
    ASSERT_EQ(shownLines.size(), 15u);
    EXPECT_EQ(shownLines.front(), "1.x");
    EXPECT_EQ(shownLines.back(), "15.x");
}

TEST_F(VipPrivileges, FourCellsPerGiftSkippingEmptyEntriesWithOutlinedCounts) {
    auto& t = *fightNS::GameConfigData::getInstance();
    // Row 503 fills the free gift of level 3 and row 603 the VIP gift. The entry with id 0 is
    // dropped without using up a cell, so 70011 moves into the second one, and 70013 is a fifth
    // valid item with no cell left. The trailing 2 limits row 603 to its first two entries.
    setRows(t.m_CommonRewardSet, {viptest::rewards(503, {{70010, 3}, {0, 9}, {70011, 2}, {10002, 1}, {70012, 4}, {70013, 5}}),
                                  viptest::rewards(603, {{70011, 7}, {70010, 1}, {70012, 2}}, 2)});
    VIPInfoMediator* info = openAt(3);
    ASSERT_NE(info, nullptr);
    // Cells 0 to 3 belong to the free gift and 4 to 7 to the VIP gift. An empty string marks a
    // cell that must be hidden.
    const std::vector<std::string> counts = {"x3", "x2", "x1", "x4", "x7", "x1", "", ""};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Count labels are named from 1 while cells are indexed from 0, so cell 0 pairs with
        // "num1".
        auto* count = dynamic_cast<cocos2d::Label*>(info->node(("num" + std::to_string(i + 1)).c_str()));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), counts[i]);
        if (!counts[i].empty()) {
            EXPECT_EQ(count->getOutlineSize(), 1);
        }
        fightNS::Slot* cell = info->cell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shown(cell->m_mediator->m_baseNode), !counts[i].empty());
        if (!counts[i].empty()) {
            // The index restarts for the second gift: cell 5 carries 5 % 4 = 1, which is its
            // position in m_vipItems.
            EXPECT_EQ(cell->m_mediator->m_index, i % 4);
        }
    }
    auto* model = dynamic_cast<fightNS::VIPInfoModle*>(info->getModle());
    ASSERT_NE(model, nullptr);
    // The model keeps the ids in cell order, without the skipped or surplus entries, so a cell's
    // index finds its own item.
    EXPECT_EQ(model->m_freeItems, (std::vector<uint32_t>{70010, 70011, 10002, 70012}));
    EXPECT_EQ(model->m_vipItems, (std::vector<uint32_t>{70011, 70010}));  // two of three shown
    // A level without its reward rows leaves the cells hidden and the counts empty.
    info->updateInfo(4);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(shown(info->cell(i)->m_mediator->m_baseNode)) << i;
    // Paging has to clear the ids of the previous level, or a hidden cell would still map to an
    // item of level 3.
    EXPECT_TRUE(model->m_freeItems.empty());
}

// A level with the state expected for it: claimed concerns the free gift, bought the VIP gift.
struct BitsCase {
    const char* name;
    int level;
    bool claimed, bought;
};

class VipGiftButtons : public VipPrivileges, public ::testing::WithParamInterface<BitsCase> {};

// Free gifts of level 2 and 32 claimed (bits 1 and 31), the VIP gift of level 1 bought (bit 0).
TEST_P(VipGiftButtons, FollowTheBitOfTheLevel) {
    const BitsCase& c = GetParam();
    VIPInfoMediator* info = openAt(1);
    ASSERT_NE(info, nullptr);
    // Level n is held in bit n - 1. The first mask is for free gifts: 0x80000002 has bits 1 and
    // 31, so levels 2 and 32. The second is for VIP gifts: 0x1 is level 1. The view is already
    // open here, so updateInfo has to run for the flags to show.
    flags(0, {}, 0x80000002u, 0x1u);
    info->updateInfo(c.level);
    EXPECT_EQ(shown(info->node("icon1")), c.claimed);
    EXPECT_EQ(shown(info->node("receiveBtn")), !c.claimed);
    EXPECT_EQ(shown(info->node("receivePic")), !c.claimed);
    EXPECT_EQ(shown(info->node("icon2")), c.bought);
    // The price goes away together with the buy button, so a bought gift shows no cost.
    for (const char* n : {"buyBtn", "BuyPic", "dia_num", "diamondSp", "yuanJiaNode"}) EXPECT_EQ(shown(info->node(n)), !c.bought) << n;
    auto* model = dynamic_cast<fightNS::VIPInfoModle*>(info->getModle());
    // Level 32 uses the last bit of a 32-bit mask. Levels 33 and 0 have no bit and must give false
    // without shifting, since a shift by 32 or by -1 is undefined in C++.
    EXPECT_TRUE(model->isTheVipSpeciaHaveGet(32));
    EXPECT_FALSE(model->isTheVipSpeciaHaveGet(33));
    EXPECT_FALSE(model->isTheVipLevelHaveGet(0));
}

// The cases cover bought without claimed, claimed without bought, and neither, which shows that
// the two masks are read independently.
INSTANTIATE_TEST_SUITE_P(Levels, VipGiftButtons, ::testing::Values(
    BitsCase{"level1", 1, false, true}, BitsCase{"level2", 2, true, false}, BitsCase{"level3", 3, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VipPrivileges, AboveTheOwnLevelClaimAndBuyOfferARechargeAndSendNothing) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 3);
    VIPInfoMediator* info = openAt(5);
    ASSERT_NE(info, nullptr);
    // Requests are compared with these starting counts, so traffic from opening the screen doesn't
    // matter.
    const size_t claims = sentCount(188), buys = sentCount(350);
    for (const char* button : {"onReceiveClick", "onBuyClick"}) {
        SCOPED_TRACE(button);
        info->getView()->getDispatcher()->dispatchEventWith(button);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(labelText(dialog()->getView()->getRegisterNodeByName("label")), "recharge first");
        EXPECT_TRUE(shown(dialog()->getView()->getRegisterNodeByName("recharge")));
        // The prompt must be gone before the next button is tried, otherwise dialog() would find
        // the old one and the second check would prove nothing.
        press(dialog()->getView(), "onNextClicik");  // cancel
        EXPECT_EQ(dialog(), nullptr);
    }
    flushed();
    EXPECT_EQ(sentCount(188), claims);
    EXPECT_EQ(sentCount(350), buys);
    // The prompt's recharge button leads to the recharge view.
    info->getView()->getDispatcher()->dispatchEventWith("onReceiveClick");
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onBuyClicik");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
}

TEST_F(VipPrivileges, BuyingAtExactlyThePriceConfirmsAndOneDiamondShortPromptsARecharge) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 5);
    setAttr(fightNS::ATTR_DIAMOND, 300);  // the level-5 gift costs 300
    VIPInfoMediator* info = openAt(5);
    ASSERT_NE(info, nullptr);
    info->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(labelText(dialog()->getView()->getRegisterNodeByName("desc")), "buy it?");
    // Taken before confirming, this count is also the zero-based index of the next request, which
    // sentAt reads below.
    const size_t buys = sentCount(350);
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(sentAt<VipGetGiftRequest>(350, buys).level(), 5u);

    // One below the price of 300. The shortage is caught before the confirmation: prompt 42 stays
    // closed and the recharge prompt under id 94 opens instead.
    setAttr(fightNS::ATTR_DIAMOND, 299);
    info->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
    EXPECT_EQ(dialog(), nullptr);
    auto* prompt = dynamic_cast<fightNS::DiamondRechargeMediator*>(townScreens()->getMediator(94, false));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(labelText(prompt->getDesc()), "short of diamonds");
}

TEST_F(VipPrivileges, ClaimingSendsTheLevelShown) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 4);
    VIPInfoMediator* info = openAt(4);
    ASSERT_NE(info, nullptr);
    const size_t claims = sentCount(188);
    info->getView()->getDispatcher()->dispatchEventWith("onReceiveClick");
    EXPECT_EQ(sentAt<VipGetGiftRequest>(188, claims).level(), 4u);
}

// A claim gives the gift: a second tap before the answer sends no second claim.
TEST_F(VipPrivileges, ASecondClaimBeforeTheAnswerSendsNothing) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 4);
    VIPInfoMediator* info = openAt(4);
    ASSERT_NE(info, nullptr);
    // With the answer withheld, the first claim is still pending at the second tap. The mode has
    // to be set before the first click.
    server_.playerWorld().setMode(188, AnswerMode::Withhold);
    const size_t claims = sentCount(188);
    info->getView()->getDispatcher()->dispatchEventWith("onReceiveClick");
    info->getView()->getDispatcher()->dispatchEventWith("onReceiveClick");
    flushed();
    EXPECT_EQ(sentCount(188), claims + 1);
}

// A bought gift costs diamonds: confirming the purchase again before its answer sends no second.
TEST_F(VipPrivileges, ASecondBuyConfirmedBeforeTheAnswerSendsNothing) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 5);
    // Enough for more than one purchase at 300, so a lack of diamonds can't be what stops the
    // second request.
    setAttr(fightNS::ATTR_DIAMOND, 1000);
    VIPInfoMediator* info = openAt(5);
    ASSERT_NE(info, nullptr);
    server_.playerWorld().setMode(350, AnswerMode::Withhold);
    const size_t buys = sentCount(350);
    for (int i = 0; i < 2; ++i) {
        info->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
        // The confirmation opens on both rounds; the repeat is stopped when it is confirmed, not
        // when the buy button is tapped.
        ASSERT_NE(dialog(), nullptr);
        press(dialog()->getView(), "onCertainClick");
    }
    flushed();
    EXPECT_EQ(sentCount(350), buys + 1);
}

// Over the local game server: a VIP 2 player claims and buys level 2's gifts.
TEST_F(VipPrivileges, AClaimedAndABoughtGiftAreMarkedRewardedAndPaid) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    // The server keeps its own player state, so level and diamonds are set there as well as on the
    // client. The change is made on a copy and takes effect with setWorld. 120 is exactly the
    // price of the level-2 gift.
    PlayerWorld w = server_.playerWorld().world();
    w.attrs[31] = 2;
    w.attrs[38] = 120;
    server_.playerWorld().setWorld(w);
    VIPInfoMediator* info = openAt(2);
    ASSERT_NE(info, nullptr);
    const size_t claimed = heard_.withId(189).size();
    info->getView()->getDispatcher()->dispatchEventWith("onReceiveClick");
    ASSERT_TRUE(pump([&] { return heard_.withId(189).size() > claimed; }));
    frame();
    EXPECT_TRUE(shown(info->node("icon1")));
    EXPECT_FALSE(shown(info->node("receiveBtn")));
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(townScreens()->getMediator(75, false));
    ASSERT_NE(popup, nullptr);
    // The claim's popup is released so that the same lookup after the purchase can only find the
    // purchase's own popup.
    townScreens()->releaseMediator(75);

    const size_t bought = heard_.withId(351).size();
    // Counted before buying, because a successful purchase must be followed by a further request
    // 26.
    const size_t bagAsks = sentCount(26);
    info->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCertainClick");
    ASSERT_TRUE(pump([&] { return heard_.withId(351).size() > bought; }));
    frame();
    EXPECT_TRUE(shown(info->node("icon2")));
    EXPECT_FALSE(shown(info->node("buyBtn")));
    EXPECT_NE(townScreens()->getMediator(75, false), nullptr);
    EXPECT_TRUE(pump([&] { return sentCount(26) > bagAsks; }));
    // The balance is waited for separately, since the purchase answer alone doesn't show that the
    // client's diamonds have changed: 120 - 120 = 0.
    EXPECT_TRUE(pump([] {
        return fightNS::GameServerData::getInstance()->getPlayerMyself()->getDiamond() == 0;
    }));
    // Level 2 is bit 1, so both masks on the server read 0x2, one set by the purchase and one by
    // the claim.
    EXPECT_EQ(server_.playerWorld().world().vipGiftFlags, 0x2u);
    EXPECT_EQ(server_.playerWorld().world().vipFreeGiftFlags, 0x2u);
}

TEST_F(VipPrivileges, AFailedAnswerChangesNothing) {
    setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    VIPInfoMediator* info = openAt(2);
    ASSERT_NE(info, nullptr);
    VipGetGiftAnswer refused;
    // The result is the sole sign of failure: the level and flag below are those of a successful
    // level-2 gift, so a handler that applied them without checking the result would show the
    // icons.
    refused.set_result(1);
    refused.set_level(2);
    refused.set_buyflag(0x2);
    ServerTool::getInstance()->sendMsg(189, &refused);
    ServerTool::getInstance()->sendMsg(351, &refused);
    EXPECT_FALSE(shown(info->node("icon1")));
    EXPECT_FALSE(shown(info->node("icon2")));
    EXPECT_EQ(townScreens()->getMediator(75, false), nullptr);
}

}  // namespace
