// The creation tab, the icon picker and the search tab of the guild entry screen: names typed
// into the edit box checked in their order, the diamond and VIP conditions, the confirmation and
// the creation's answers; the picker's grid, taps and outside touches; the search by id.
#include <gtest/gtest.h>

#include <cmath>

#include "GangScreensFixture.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {

using namespace gangtest;

// VIP rows 0 to 4 in table order; the creation flag from `firstAllowed` on (none when -1).
std::vector<tagVIPSet> vipRows(int firstAllowed) {
    std::vector<tagVIPSet> rows;
    for (int v = 0; v <= 4; ++v) {
        tagVIPSet r = tableRow<tagVIPSet>(v);
        // With firstAllowed 3 rows 3 and 4 get the flag. With -1 the first condition fails and no
        // row gets it.
        r.canCreateGuild = firstAllowed >= 0 && v >= firstAllowed ? 1 : 0;
        rows.push_back(r);
    }
    return rows;
}

// By default the player meets the VIP and diamond conditions, so only the name decides; tests of
// those conditions change the table or the attributes before opening the tab.
class GangCreate : public GangScreens {
protected:
    void SetUp() override {
        GangScreens::SetUp();
        setRows(tables().m_VIPSet, vipRows(3));
        setAttr(31, 3);    // VIP 3
        setAttr(38, 500);  // diamonds
    }
    // A failed ASSERT in openEntry does not stop this function, and none can be used here because
    // it returns a value. The failure is passed on as null, which the tests check for.
    fightNS::GangCreateLayer* openCreation() {
        openEntry();
        if (HasFatalFailure()) return nullptr;
        entry()->switchToLayer(fightNS::kGangCreateTab);
        return createTab();
    }
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    // Calls the handler directly with no sender, so the name, diamond and VIP checks run without a
    // touch.
    void press(fightNS::GangCreateLayer* tab) { tab->onCreatGuildClick(nullptr); }
};

// A typed name and the notice it brings; a name that is accepted opens the confirmation instead.
struct NameCase {
    const char* name;
    std::string typed;
    std::string notice;  // "" when the confirmation opens
};

class GangCreateNames : public GangCreate, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GangCreateNames, AreCheckedForCharactersBeforeTheirLength) {
    const NameCase& c = GetParam();
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    typeName(tab, c.typed);
    press(tab);
    EXPECT_EQ(towntest::notice(), c.notice);
    // Exactly one of the two must happen: a notice without a dialog, or a dialog without a notice.
    EXPECT_EQ(dialog() != nullptr, c.notice.empty());
}

// Three CJK characters are enough where three letters are not, so the length is not a plain count
// of characters; seven CJK characters are too many. "a b" is both too short and holds a blank, and
// its t408 shows that the characters are checked first. The empty name has no bad character and
// fails on length.
INSTANTIATE_TEST_SUITE_P(Names, GangCreateNames, ::testing::Values(
    NameCase{"fourLetters", "abcd", ""},
    NameCase{"threeLetters", "abc", "t220"},
    NameCase{"threeCjk", "\xE9\xBE\x99\xE9\x97\xA8\xE5\xB1\xB1", ""},
    NameCase{"sevenCjk", "\xE9\xBE\x99\xE9\x97\xA8\xE5\xB1\xB1\xE9\xBE\x99\xE9\x97\xA8\xE5\xB1\xB1\xE9\xBE\x99", "t220"},
    NameCase{"spaceBeforeLength", "a b", "t408"},
    NameCase{"hyphen", "ab-cd", "t408"},
    NameCase{"doubleQuote", "ab\"cd", "t408"},
    NameCase{"onlyBlanksAtTheFront", "   ", "t408"},
    NameCase{"empty", "", "t220"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangCreate, ANameOfAnyBytesIsJudgedWithoutHarm) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    // The names include bytes that are not valid UTF-8, a sequence cut short and five NUL
    // characters. The explicit lengths keep the string from ending early at a NUL.
    for (const std::string& bytes : {std::string("ab\xFF\xFE\x01z", 6), std::string("\xE9\xBE", 2), std::string(5, '\0'),
                                     std::string("\xC0\x80\xF4\x90\x80\x80", 6)}) {
        tab->getNameBox()->setText(bytes);
        press(tab);
        // A name may pass and open the confirmation; cancelling it keeps the next name from
        // finding an old dialog.
        if (dialog() != nullptr) tab->onCancelClick(nullptr);
    }
    flushed();
    EXPECT_EQ(sentCount(306), 0u);
}

TEST_F(GangCreate, TheBoxTakesTwelveCharacters) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    // Thirteen letters are typed and the last one, m, is not taken.
    typeName(tab, "abcdefghijklm");
    EXPECT_EQ(tab->getNameBox()->getText(), "abcdefghijkl");
}

TEST_F(GangCreate, TooFewDiamondsShowTheRechargePromptBeforeTheName) {
    // Too few, where the fixture's 500 are enough. With no notice at the end, the diamonds must
    // have been checked before the name, which would have brought t408.
    setAttr(38, 99);
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    typeName(tab, "a-b");  // would fail its characters
    press(tab);
    auto* prompt = dynamic_cast<fightNS::DiamondRechargeMediator*>(townScreens()->getMediator(94, false));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(labelText(prompt->getDesc()), "t19");
    EXPECT_EQ(towntest::notice(), "");
    EXPECT_EQ(dialog(), nullptr);
}

// The first VIP row that may create a guild (-1 for none), the player's VIP and the notice
// expected.
struct VipCase {
    const char* name;
    int firstAllowed;
    int playerVip;
    std::string notice;
};

class GangCreateVip : public GangCreate, public ::testing::WithParamInterface<VipCase> {};

TEST_P(GangCreateVip, NamesTheFirstVipThatMayCreate) {
    const VipCase& c = GetParam();
    // Replaces the fixture's rows before the tab is opened, so the check on the press works with
    // this case's table.
    setRows(tables().m_VIPSet, vipRows(c.firstAllowed));
    setAttr(31, c.playerVip);
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    typeName(tab, "abcd");
    press(tab);
    EXPECT_EQ(towntest::notice(), c.notice);
}

// The number in the notice is the first row with the flag, or 0 when no row has it. VIP 9 lies
// beyond the rows 0 to 4 and is refused although it is above 3: the player's own row has to carry
// the flag.
INSTANTIATE_TEST_SUITE_P(Vip, GangCreateVip, ::testing::Values(
    VipCase{"belowTheFirst", 3, 2, "t297 3"},
    VipCase{"noneMay", -1, 4, "t297 0"},
    VipCase{"beyondTheTable", 3, 9, "t297 3"},
    VipCase{"allowed", 3, 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangCreate, TheConfirmationSendsTheTypedNameAndTheChosenIcon) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    typeName(tab, "abcd");
    world_.results[307] = 20;  // refused, so the screen stays for the answer
    serve();
    press(tab);
    ASSERT_NE(dialog(), nullptr);
    tab->onCertainClick(nullptr);
    EXPECT_EQ(dialog(), nullptr);
    const GuildCreateRequest sent = sentAt<GuildCreateRequest>(306, 0);
    // The name and icon go out on the confirmation, not on the first press, which only opened the
    // dialog.
    EXPECT_EQ(sent.guildname(), "abcd");
    EXPECT_EQ(sent.iconid(), 1u);  // the first icon until one is chosen
}

TEST_F(GangCreate, CancelSendsNothing) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    typeName(tab, "abcd");
    press(tab);
    ASSERT_NE(dialog(), nullptr);
    tab->onCancelClick(nullptr);
    EXPECT_EQ(dialog(), nullptr);
    flushed();
    EXPECT_EQ(sentCount(306), 0u);
}

// The result put into the server's answer 307, the notice it leads to, and whether the entry
// screen is gone afterwards.
struct CreatedCase {
    const char* name;
    uint32_t result;
    std::string notice;
    bool released;
};

class GangCreateAnswers : public GangCreate, public ::testing::WithParamInterface<CreatedCase> {};

TEST_P(GangCreateAnswers, SayWhatTheServerDid) {
    const CreatedCase& c = GetParam();
    world_.results[307] = c.result;
    serve();
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    typeName(tab, "abcd");
    // Set up before the press, so that an answer posted at once is still caught.
    LocalPosts answers({1506, 1507, 1538});
    const size_t asked = sentCount(304);
    press(tab);
    tab->onCertainClick(nullptr);
    // Result 22 is waited for through the hub's running cooldown; the other results are waited for
    // through one of the three posted messages.
    if (c.result == 22) {
        ASSERT_TRUE(pump([&] { return hub()->isJoinCooldownRunning(); }));
    } else {
        ASSERT_TRUE(pump([&] { return !answers.all().empty(); }));
    }
    EXPECT_EQ(towntest::notice(), c.notice);
    EXPECT_EQ(entry() == nullptr, c.released);
    if (c.released) {
        ASSERT_TRUE(pump([&] { return townScreens()->getMediator(102, false) != nullptr; }));
        // Success makes the client ask once more with 304; the main screen and the new guild's
        // name are then checked. The count was taken before the press, so requests made on entry
        // are left out.
        EXPECT_EQ(sentCount(304), asked + 1);
        ASSERT_NE(hub()->getCurrentGang(), nullptr);
        EXPECT_EQ(hub()->getCurrentGang()->GangName, "abcd");
    }
}

INSTANTIATE_TEST_SUITE_P(Results, GangCreateAnswers, ::testing::Values(
    CreatedCase{"created", 0, "Success", true},
    CreatedCase{"refused", 20, "t291", false},
    CreatedCase{"inAGuild", 27, "t292", false},
    CreatedCase{"cooldown", 22, "t266", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the icon picker

class GangIconPicker : public GangCreate {
protected:
    // Taps the icon on the creation tab at its centre on the screen, as a player would. The result
    // is null when no picker came up.
    fightNS::GangIconListMediator* openPicker(fightNS::GangCreateLayer* tab) {
        cocos2d::Node* icon = tab->getIcon();
        const cocos2d::Vec2 c = centreOf(icon);
        tap(c.x, c.y);
        return picker();
    }
    fightNS::GangIconListMediator* picker() const {
        return dynamic_cast<fightNS::GangIconListMediator*>(townScreens()->getMediator(109, false));
    }
};

// A number of icons and the content height that the picker's scroll view should get for it.
struct GridCase {
    const char* name;
    int icons;
    float height;
};

class GangIconGrid : public GangIconPicker, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GangIconGrid, PlacesFiveIconsARowFromTheFirstIconsSize) {
    const GridCase& c = GetParam();
    std::vector<tagGuildIconSet> icons;
    for (int i = 0; i < c.icons; ++i) {
        // The table order is that of kIconIds, which differs from the order of the ids, so a
        // mix-up of position and id would show.
        tagGuildIconSet r = tableRow<tagGuildIconSet>(kIconIds[i]);  // id 1 is the second row
        std::snprintf(r.icon, sizeof r.icon, "guild_icon_%d.png", i + 1);
        icons.push_back(r);
    }
    setRows(tables().m_GuildIconSet, icons);
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    fightNS::GangIconListMediator* screen = openPicker(tab);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getScrollView()->getViewSize().width, 400.0f);
    // Five columns 72.5 apart, even about the middle of the 400 wide view, and rows 90 apart. Icon
    // index 7 is column 7 % 5 = 2 and row 7 / 5 = 1, so it belongs at (200, -145).
    const float xs[5] = {55, 127.5f, 200, 272.5f, 345};
    const float ys[3] = {-55, -145, -235};
    ASSERT_GE(screen->icons().size(), static_cast<size_t>(c.icons));
    for (int i = 0; i < c.icons; ++i) {
        cocos2d::Sprite* icon = screen->icons()[static_cast<size_t>(i)];
        EXPECT_TRUE(icon->isVisible()) << i;
        EXPECT_FLOAT_EQ(icon->getPositionX(), xs[i % 5]) << i;
        EXPECT_FLOAT_EQ(icon->getPositionY(), ys[i / 5]) << i;
        // The tag is the icon's position counted from 1, not the id from its row.
        EXPECT_EQ(icon->getTag(), i + 1);
    }
    ASSERT_LT(screen->getScrollView()->getViewSize().height, c.height);  // the sample view is 260 high
    EXPECT_FLOAT_EQ(screen->getScrollView()->getContentSize().height, c.height);
    // The icons lie at negative heights below the content node's origin, so the node is raised by
    // the full height to bring them into the view.
    EXPECT_FLOAT_EQ(screen->getContent()->getPositionY(), c.height);
    if (c.icons == 12 && render()) savePicture("guild_icon_picker");
}

// Both counts expect three rows: twelve icons fill two and part of a third, and ten are counted as
// 10 / 5 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(Grids, GangIconGrid, ::testing::Values(
    GridCase{"twelveIcons", 12, 280},
    GridCase{"tenIconsCountTheNextEmptyRow", 10, 280}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangIconPicker, ATapOnTheFifthIconChoosesItAndCreationSendsThatRowsId) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    fightNS::GangIconListMediator* screen = openPicker(tab);
    ASSERT_NE(screen, nullptr);
    LocalPosts chosen({1511});
    const cocos2d::Vec2 fifth = centreOf(screen->icons()[4]);
    began(fifth.x, fifth.y);
    moved(fifth.x + 3, fifth.y - 10);
    ended(fifth.x + 3, fifth.y - 10);  // |dy| 10: a tap
    ASSERT_EQ(chosen.all().size(), 1u);
    // The message carries the position, 5, while the tab keeps the id of that row, kIconIds[4],
    // and sends the id on creation.
    EXPECT_EQ(chosen.all()[0].value, 5);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(tab->getIconId(), kIconIds[4]);
    typeName(tab, "abcd");
    press(tab);
    tab->onCertainClick(nullptr);
    EXPECT_EQ(sentAt<GuildCreateRequest>(306, 0).iconid(), static_cast<uint32_t>(kIconIds[4]));
}

TEST_F(GangIconPicker, AMoveOfMoreThanFifteenIsAScroll) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    fightNS::GangIconListMediator* screen = openPicker(tab);
    ASSERT_NE(screen, nullptr);
    LocalPosts chosen({1511});
    const cocos2d::Vec2 first = centreOf(screen->icons()[0]);
    began(first.x, first.y);
    // A drag of 16 is just over the limit of 15, so nothing is chosen and the picker stays. The
    // scale of 1 checked below shows that the icon is not left enlarged or shrunk.
    ended(first.x, first.y - 16);
    EXPECT_TRUE(chosen.all().empty());
    EXPECT_NE(picker(), nullptr);
    EXPECT_FLOAT_EQ(screen->icons()[0]->getScale(), 1.0f);
}

TEST_F(GangIconPicker, AnIconOfAPickerGoneIsNeverTouchedAgain) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    fightNS::GangIconListMediator* first = openPicker(tab);
    ASSERT_NE(first, nullptr);
    // Taken now because the first picker's icons must not be touched once it has been released
    // further down.
    const cocos2d::Vec2 icon = centreOf(first->icons()[0]);
    began(icon.x, icon.y);
    ended(icon.x, icon.y - 40);  // a scroll: no choice, the picker stays
    ASSERT_NE(picker(), nullptr);
    began(5, 5);
    ended(5, 5);  // outside: released, its icons with it
    ASSERT_EQ(picker(), nullptr);
    frames(30);  // the close effect ends, the old grid is freed
    fightNS::GangIconListMediator* second = openPicker(tab);
    ASSERT_NE(second, nullptr);
    // Begun on the panel outside the grid: no icon of this picker, none of the one gone.
    const cocos2d::Rect panel = second->getFrame()->getBoundingBox();
    // The bounding box is in the space of the frame's parent, so the point, 5 in from the lower
    // left corner, is converted through that parent.
    const cocos2d::Vec2 inPanel =
        second->getFrame()->getParent()->convertToWorldSpace(cocos2d::Vec2(panel.getMinX() + 5, panel.getMinY() + 5));
    began(inPanel.x, inPanel.y);
    ended(inPanel.x, inPanel.y);
    // An icon that took part in the touch could have changed its scale; 1 on each of them shows
    // that none did.
    for (cocos2d::Sprite* s : second->icons()) EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
    EXPECT_NE(picker(), nullptr);
}

TEST_F(GangIconPicker, OutsideThePanelClosesWithoutAChoice) {
    fightNS::GangCreateLayer* tab = openCreation();
    ASSERT_NE(tab, nullptr);
    fightNS::GangIconListMediator* screen = openPicker(tab);
    ASSERT_NE(screen, nullptr);
    LocalPosts chosen({1511});
    // Begun inside the panel but outside the grid, ended outside the panel: nothing.
    const cocos2d::Rect panel = screen->getFrame()->getBoundingBox();
    const cocos2d::Vec2 inPanel = screen->getFrame()->getParent()->convertToWorldSpace(
        cocos2d::Vec2(panel.getMinX() + 5, panel.getMinY() + 5));
    began(inPanel.x, inPanel.y);
    ended(5, 5);
    EXPECT_NE(picker(), nullptr);
    // Now the touch both begins and ends outside, which closes the picker even though the two
    // points differ. The icon then keeps its starting id.
    began(5, 5);
    ended(10, 10);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(chosen.all().empty());
    EXPECT_EQ(tab->getIconId(), 1);
}

// ---------------------------------------------------------------- search

class GangSearch : public GangScreens {
protected:
    // Works like openCreation: a failure on the way in is handed back as null, since an ASSERT in
    // openEntry ends only that helper.
    fightNS::GangSearchLayer* openSearch() {
        openEntry();
        if (HasFatalFailure()) return nullptr;
        entry()->switchToLayer(fightNS::kGangSearchTab);
        return searchTab();
    }
    // Sets the text and calls the handler directly, so letters reach the id check whatever the box
    // would accept from typing.
    void search(fightNS::GangSearchLayer* tab, const std::string& id) {
        tab->getIdBox()->setText(id);
        tab->onSearch(nullptr);
    }
};

// A typed id with either the guild it finds or the notice it brings; the notice is empty when a
// guild is found.
struct SearchCase {
    const char* name;
    std::string typed;
    uint32_t found;  // 0 when none
    std::string notice;
};

class GangSearchIds : public GangSearch, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(GangSearchIds, FindOnlyHeldGuilds) {
    const SearchCase& c = GetParam();
    // Guilds 0 and 4294967295 are held so that both ends of the 32-bit range can be found, and 12
    // is there for the ids that must not be mistaken for it.
    world_.guilds = {guild(12), guild(0), guild(4294967295u)};
    serve();
    fightNS::GangSearchLayer* tab = openSearch();
    ASSERT_NE(tab, nullptr);
    search(tab, c.typed);
    EXPECT_EQ(towntest::notice(), c.notice);
    // The holder shows only when a guild is found; the row is read just in that case.
    ASSERT_EQ(tab->getHolder()->isVisible(), c.notice.empty());
    if (c.notice.empty()) {
        EXPECT_EQ(tab->row().gangId, c.found);
    }
}

// 4294967308 is 2^32 + 12, so an id cut to 32 bits would wrongly find guild 12. Empty text
// searches for 0, which is held here. A letter gives t237, unlike an id that is merely not held,
// which gives t234.
INSTANTIATE_TEST_SUITE_P(Ids, GangSearchIds, ::testing::Values(
    SearchCase{"digitsThenALetter", "12a", 0, "t237"},
    SearchCase{"leadingZeros", "0012", 12, ""},
    SearchCase{"notHeld", "13", 0, "t234"},
    SearchCase{"emptySearchesZero", "", 0, ""},
    SearchCase{"largest32Bit", "4294967295", 4294967295u, ""},
    SearchCase{"beyond32Bits", "4294967308", 0, "t234"},
    SearchCase{"beyond64Bits", "99999999999999999999999", 0, "t234"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangSearch, ItsJoinChecksOnlyTheCooldown) {
    world_.guilds = {guild(12, 2, 99, 20, 20)};  // closed, too high and full
    serve();
    fightNS::GangSearchLayer* tab = openSearch();
    ASSERT_NE(tab, nullptr);
    search(tab, "12");
    tab->onJoinClick(nullptr);
    EXPECT_EQ(sentAt<GuildAddRequest>(310, 0).id(), 12u);
    // The second request is answered with 22, which starts the cooldown. The third press then
    // brings only the notice, so the count stays at 2.
    world_.results[311] = 22;
    serve();
    tab->onJoinClick(nullptr);
    ASSERT_TRUE(pump([&] { return hub()->isJoinCooldownRunning(); }));
    tab->onJoinClick(nullptr);
    EXPECT_EQ(towntest::notice(), "t266");
    flushed();
    EXPECT_EQ(sentCount(310), 2u);
}

TEST_F(GangSearch, NothingFoundSendsNothing) {
    fightNS::GangSearchLayer* tab = openSearch();
    ASSERT_NE(tab, nullptr);
    // No guild 77 is held, so there is no found guild for the join button to ask for.
    search(tab, "77");
    tab->onJoinClick(nullptr);
    flushed();
    EXPECT_EQ(sentCount(310), 0u);
}

}  // namespace
