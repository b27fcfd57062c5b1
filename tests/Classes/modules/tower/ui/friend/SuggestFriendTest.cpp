// The suggested friends (town 132) over the local game server: the empty note and the greyed
// button, ten rows of fourteen, applying to one row and to all with the applied marks, the
// friend cap, the apply answers and closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ControlButton.h"
#include "modules/tower/ui/friend/SuggestFriendMVC.h"
#include "FriendFixture.h"

namespace {

using namespace friendtest;
using fightNS::SuggestFriendMediator;

// Tests the suggestions by walking the same way a player does: friend list 129, its add-friend tab
// 131, then screen 132. openNear() does this walk and returns once the answer is drawn, or null if
// a screen on the way is missing. The tests then press row or screen buttons through pressOn() and
// compare the applied marks with the apply requests (276) that reached the server. The friend list
// and the tab stay open underneath, which matters for the refresh sent when the suggestions close.
class SuggestFriendTest : public FriendScreenTest {
protected:
    // The suggestions opened over the add-friend tab of the open friend list, once drawn.
    SuggestFriendMediator* openNear(const std::vector<Friend>& friends, const std::vector<Friend>& suggested) {
        if (open(friends) == nullptr) return nullptr;
        // The world that open() set is copied and only the suggestions change, so the friends
        // remain. This must happen before onNearClick, which asks for the suggestions.
        SocialWorld w = server_.social().world();
        w.suggestions.players = suggested;
        server_.social().setWorld(w);
        auto* list = dynamic_cast<fightNS::FriendMediator*>(town()->getMediator(129, false));
        FriendScreenTest::press(list, "onAddFriclick");
        auto* tab = dynamic_cast<fightNS::FriendRowsMediator*>(town()->getMediator(131, false));
        if (tab == nullptr) return nullptr;
        // The tab and the suggestions are driven through pressOn(), as press() accepts only the
        // friend list.
        pressOn(tab, "onNearClick");
        auto* near = dynamic_cast<SuggestFriendMediator*>(town()->getMediator(132, false));
        if (near == nullptr) return nullptr;
        // With no suggestions, zero rows is true before the answer too, so the note must show as
        // well. Otherwise a single drawn row ends the wait, and a test needing a full page waits
        // again.
        EXPECT_TRUE(pump([&] { return sent(297) >= 1 && (suggested.empty() ? rows(near) == 0 && visible(near->node("dec"))
                                                                              : rows(near) > 0); },
                         30000));
        return near;
    }
    void pressOn(fightNS::FriendRowsMediator* screen, const char* selector, int tag = -1) {
        cocos2d::Node* item = cocos2d::Node::create();
        item->setTag(tag);
        cocos2d::Ref* ref = item;
        screen->getView()->getDispatcher()->dispatchEventWith(selector, &ref);
    }
    static size_t rows(fightNS::FriendRowsMediator* screen) {
        size_t n = 0;
        for (int i = 0; i < fightNS::FriendRowsMediator::kRows; ++i) n += visible(screen->rowAt(i).root) ? 1 : 0;
        return n;
    }
    // The row counts from 0 but the node names from 1: row 3 is HadApplied4, btn4 and add_fri4.
    // The mark must show and both button parts must be gone.
    static bool applied(SuggestFriendMediator* near, int row) {
        const std::string n = std::to_string(row + 1);
        return visible(near->node("HadApplied" + n)) && !visible(near->node("btn" + n)) &&
               !visible(near->node("add_fri" + n));
    }
};

TEST_F(SuggestFriendTest, NoSuggestionShowsTheNoteAndGreysTheButton) {
    SuggestFriendMediator* near = openNear(friendsOf(1), {});
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(visible(near->node("dec")));
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(near->node("btn"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    auto* caption = dynamic_cast<cocos2d::Label*>(near->node("btnLabel"));
    ASSERT_NE(caption, nullptr);
    // The same grey that the friend list uses for a friend who is offline.
    EXPECT_EQ(caption->getTextColor(), cocos2d::Color4B(106, 104, 102, 255));
    // Dispatched past the disabled button, so the handler itself has to refuse when there is
    // nobody to apply to.
    pressOn(near, "onAddClick");
    EXPECT_EQ(towntest::notice(), "t448");
}

TEST_F(SuggestFriendTest, FourteenShowTenAndApplyAllCarriesEveryShownIdOnce) {
    std::vector<Friend> suggested;
    for (int i = 0; i < 14; ++i) suggested.push_back(friendOf(700 + static_cast<uint64_t>(i)));
    // The fifteenth suggestion is the friend friendsOf(1) created; leaving it out gives the 14
    // expected in the store.
    suggested.push_back(friendOf(100));  // already a friend: left out
    SuggestFriendMediator* near = openNear(friendsOf(1), suggested);
    ASSERT_NE(near, nullptr);
    ASSERT_TRUE(pump([&] { return rows(near) == 10; }, 30000));
    EXPECT_FALSE(visible(near->node("dec")));
    // The store keeps all fourteen although the screen has ten rows.
    EXPECT_EQ(store()->getSuggestions().size(), 14u);
    pressOn(near, "add_btn", 3);
    // The mark is set on sending, so the row cannot be applied to again while the answer is on its
    // way.
    EXPECT_TRUE(applied(near, 3));  // before any answer
    EXPECT_FALSE(applied(near, 2));
    pressOn(near, "onAddClick");
    std::vector<uint64_t> shown;
    for (int i = 0; i < 10; ++i) shown.push_back(700 + static_cast<uint64_t>(i));
    // Row index 3 is id 703. The batch still carries all ten shown ids, 703 included, and each of
    // them once.
    EXPECT_EQ(requests(276), (std::vector<std::vector<uint64_t>>{{703}, shown}));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(applied(near, i)) << i;
    pressOn(near, "onAddClick");
    // With the ten rows marked there is nothing left to apply to, so the button gives the notice
    // and the request count stays at 2.
    EXPECT_EQ(towntest::notice(), "t448");
    EXPECT_EQ(requests(276).size(), 2u);
}

TEST_F(SuggestFriendTest, AFullFriendListRefusesBothApplyButtons) {
    // 25 friends is exactly the friendLimit of the fixture's VIP row, so the first further
    // application is already one too many.
    SuggestFriendMediator* near = openNear(friendsOf(25), {friendOf(700)});
    ASSERT_NE(near, nullptr);
    for (const char* selector : {"add_btn", "onAddClick"}) {
        pressOn(near, selector, 0);
        EXPECT_EQ(towntest::notice(), "t354") << selector;
    }
    EXPECT_TRUE(requests(276).empty());
    // A refused application must leave the row's button in place.
    EXPECT_FALSE(applied(near, 0));
}

TEST_F(SuggestFriendTest, ApplyAnswersAndClosingRefreshTheSentList) {
    SuggestFriendMediator* near = openNear(friendsOf(1), {friendOf(700)});
    ASSERT_NE(near, nullptr);
    flushed();
    // Counted after the flush, so requests made while opening belong to the base count and not to
    // the answers.
    const size_t before = sent(291);
    const struct {
        uint32_t result;
        const char* notice;
        size_t refreshes;
    } cases[] = {{30, "t256", 0}, {31, "t257", 0}, {0, "", 1}};
    for (const auto& c : cases) {
        answer(277, c.result, {700});
        if (c.result != 0) {
            EXPECT_EQ(towntest::notice(), c.notice);
        }
        flushed();
        // The base is not moved between cases, which works because the one refreshing case comes
        // last. A refreshing case placed earlier would need a running total.
        EXPECT_EQ(sent(291), before + c.refreshes) << c.result;
    }
    const cocos2d::Vec2 close = centreOf(near->node("close"));
    tap(close.x, close.y);
    EXPECT_EQ(town()->getMediator(132, false), nullptr);
    EXPECT_NE(town()->getMediator(131, false), nullptr);
    flushed();
    // One refresh came from the accepted application and one from closing.
    EXPECT_EQ(sent(291), before + 2);
}

}  // namespace
