// The follow setting (town 204) from the pet window's fifth tab, over the local game server:
// the grid of the pets that may follow, the selection, the follow request (781) and its answer
// (782, then 381 and the pushed attribute 64), the refusal of a locked pet and the tab back.
#include "PetFixture.h"

#include "AttrIdDefine.h"
#include "PetFollowRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ScrollView.h"
#include "modules/tower/ui/pet/PetConfiNode.h"
#include "modules/tower/ui/pet/PetConfigUIMediator.h"

namespace {

using namespace pettest;
using fightNS::PetConfigUIMediator;
using fightNS::PetConfiNode;

// The player attribute that holds the id of the following pet, or 0 when none follows.
constexpr int kFollowedAttr = 64;

// The pets local 381 named, read as it is posted.
struct PetChanges {
    // The id is copied out during the event. An event without data is kept as -1, so it still
    // counts as one and cannot pass for a pet.
    void onChange(TEvent* event) { ids.push_back(event->data != nullptr ? *static_cast<int*>(event->data) : -1); }
    std::vector<int> ids;
    // The handle keeps this object's address, so a PetChanges must stay where it was made for as
    // long as it listens.
    TEventHandle<PetChanges> handle{this, &PetChanges::onChange};
};

class PetFollowTest : public PetMainTest {
protected:
    void SetUp() override {
        PetMainTest::SetUp();
        if (HasFatalFailure()) return;
        // A second set of rows over the same text table as texts_. It holds both notices these
        // tests read, and TearDown releases it before the base releases the set beneath.
        moreTexts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            fightNS::GameConfigData::getInstance()->m_Chinese,
            std::vector<tagChinese>{towntest::text(713, "Not activated"), towntest::text(801, "Opens on day %d")});
        TMessage::getInstance()->listenMsg(381, changes_.handle);
        follow(0);
    }
    void TearDown() override {
        // TMessage outlives the test, so the handle has to be taken off before changes_ is
        // destroyed with the fixture.
        TMessage::getInstance()->removeMsg(381, changes_.handle);
        // The attribute sits in the player singleton and would reach the next test. This runs
        // before the base TearDown, while the server is still there to be changed.
        follow(0);
        moreTexts_.reset();
        PetMainTest::TearDown();
    }
    // Sets the client's attribute and the server's world together, so both sides agree on the pet
    // without a request being made.
    void follow(uint32_t pet) {
        me()->setAttr(kFollowedAttr, static_cast<int>(pet));
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[kFollowedAttr] = pet;
        server_.playerWorld().setWorld(w);
    }
    // 204 from the window's fifth tab.
    PetConfigUIMediator* openFollow() {
        if (open() == nullptr) return nullptr;
        // The tab's handler is expected to have made 204 by the time the call returns, as the
        // lookup that follows does not create it.
        screen()->getView()->getDispatcher()->dispatchEventWith("onList5");
        auto* f = dynamic_cast<PetConfigUIMediator*>(town()->getMediator(PetConfigUIMediator::kScreen, false));
        EXPECT_NE(f, nullptr);
        return f;
    }
    PetConfigUIMediator* follows() const {
        return dynamic_cast<PetConfigUIMediator*>(town()->getMediator(PetConfigUIMediator::kScreen, false));
    }
    // The grid also has visible filler cells; those hide their name, and that is how a pet's cell
    // is told from them.
    std::vector<PetConfiNode*> petCells() const {
        std::vector<PetConfiNode*> out;
        for (PetConfiNode* c : follows()->cells())
            if (c->isVisible() && c->node("name")->isVisible()) out.push_back(c);
        return out;
    }
    PetConfiNode* cellFor(int pet) const {
        for (PetConfiNode* c : petCells())
            if (c->getPetId() == pet) return c;
        return nullptr;
    }
    void tapCell(PetConfiNode* c) {
        const cocos2d::Vec2 at = worldOf(c);
        tap(at.x, at.y);
        frames(2);
    }
    bool lit(PetConfiNode* c) const { return c->node("light")->isVisible(); }
    // The same event serves both buttons: it asks for the selected pet, or for none when that pet
    // already follows.
    void pressFollow() { follows()->getView()->getDispatcher()->dispatchEventWith("onGensuiClick"); }
    // Reads the latest 781, so wait for sent(781) first: back() on an empty list is undefined.
    uint32_t askedFollow() const {
        PetFollowRequest r;
        EXPECT_TRUE(r.ParseFromString(server_.receivedWithId(781).back().body));
        return r.id();
    }

    PetChanges changes_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> moreTexts_;
};

std::vector<Pet> followers(int n, int firstId = 6000) {
    std::vector<Pet> list;
    for (int i = 0; i < n; ++i) {
        Pet p{firstId + i, 1, 0};
        p.follows = 1;
        list.push_back(p);
    }
    return list;
}

TEST_F(PetFollowTest, OnlyPetsThatMayFollowGetCellsFiveToARowFromTheTopLeft) {
    std::vector<Pet> list = followers(6);
    // It is in the catalogue like the others but keeps follows at 0, so a missing cell can come
    // from that flag alone.
    list.push_back({6100, 1, 0});  // may not follow
    catalogue(list);
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(screen()->isVisiable());
    EXPECT_TRUE(f->isVisiable());
    const std::vector<PetConfiNode*> cells = petCells();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cellFor(6100), nullptr);
    // Cells 90 wide with 5 between: five fit 570 less the margins.
    const float xs[] = {-10, 85, 180, 275, 370, -10};
    for (size_t k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(cells[k]->getPositionX(), xs[k]);
        if (k < 5) EXPECT_FLOAT_EQ(cells[k]->getPositionY(), 10);
        else EXPECT_LE(cells[k]->getPositionY(), 10 - 90 - 5) << "a row of 90-point frames and their names below";
    }
    // The rest of the view is filled with empty cells.
    int empties = 0;
    for (PetConfiNode* c : f->cells()) empties += c->isVisible() && !c->node("name")->isVisible() ? 1 : 0;
    EXPECT_GT(empties, 0);
    // Six pets leave one in the second row, so four fillers complete it and further ones come in
    // whole rows: 4, 9, 14 and so on.
    EXPECT_EQ(empties % 5, 4) << "the second row completed";
    // Nothing follows: the first cell is selected.
    EXPECT_EQ(f->controller()->getSelectedPet(), 6000);
    EXPECT_TRUE(lit(cells[0]));
    EXPECT_TRUE(f->node("Gensui")->isVisible());
    EXPECT_FALSE(f->node("Cancel")->isVisible());
}

TEST_F(PetFollowTest, TheFollowedPetIsSelectedWithTheStopButtonAndItsMark) {
    catalogue(followers(3), {{6001, 1}});
    // Set before the setting is opened, since the opening picks the selected cell and the button
    // from it.
    follow(6001);
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->controller()->getSelectedPet(), 6001);
    EXPECT_TRUE(lit(cellFor(6001)));
    EXPECT_FALSE(lit(cellFor(6000)));
    EXPECT_TRUE(cellFor(6001)->node("gensui")->isVisible());
    EXPECT_FALSE(cellFor(6000)->node("gensui")->isVisible());
    EXPECT_TRUE(f->node("Cancel")->isVisible());
    EXPECT_FALSE(f->node("Gensui")->isVisible());
    // No battle services here: no model, the buttons set all the same.
    EXPECT_EQ(f->controller()->model(), nullptr);
}

TEST_F(PetFollowTest, ALockedPetIsRefusedOnThisSide) {
    catalogue(followers(2), {{6001, 1}});
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(cellFor(6000)->isLock());
    EXPECT_TRUE(cellFor(6000)->node("lock")->isVisible());
    EXPECT_FALSE(cellFor(6001)->node("lock")->isVisible());
    // No cell is tapped: nothing follows, so the first cell, 6000, is already selected, and it is
    // the one the player does not own.
    pressFollow();
    EXPECT_EQ(towntest::notice(), "Not activated");
    // The count is read after the flush, so that a request still on its way would be seen too.
    flushed();
    EXPECT_EQ(sent(781), 0u);
}

TEST_F(PetFollowTest, FollowingAPetThenStoppingItOnTheServersYes) {
    catalogue(followers(3), {{6002, 1}});
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    tapCell(cellFor(6002));
    ASSERT_EQ(f->controller()->getSelectedPet(), 6002);
    pressFollow();
    // The request and the local 381 are awaited together, because 381 is posted only once the
    // server has answered.
    ASSERT_TRUE(pump([&] { return sent(781) == 1 && changes_.ids.size() == 1; }, 30000));
    EXPECT_EQ(askedFollow(), 6002u);
    EXPECT_EQ(changes_.ids[0], 6002);
    // The attribute is pushed apart from the answer and needs its own wait; the next press asks
    // for a stop only if the client already knows that 6002 follows.
    ASSERT_TRUE(pump([] { return me()->getPet() == 6002u; }, 30000));
    // The pushed attribute has come: the same pet asks for none.
    follows()->setVisible(true);
    EXPECT_TRUE(f->node("Cancel")->isVisible());
    pressFollow();
    ASSERT_TRUE(pump([&] { return sent(781) == 2 && changes_.ids.size() == 2; }, 30000));
    EXPECT_EQ(askedFollow(), 0u);
    // The request carried 0, yet 381 names 6002, the pet whose state changed.
    EXPECT_EQ(changes_.ids[1], 6002);
    EXPECT_TRUE(pump([] { return me()->getPet() == 0u; }, 30000));
}

TEST_F(PetFollowTest, ARefusedFollowChangesNothing) {
    catalogue(followers(1), {{6000, 1}});
    PlayerWorld w = server_.playerWorld().world();
    // Any result taken as a refusal would do; it has to be in the server's world before the button
    // is pressed.
    w.followResult = 9;
    server_.playerWorld().setWorld(w);
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    pressFollow();
    ASSERT_TRUE(pump([&] { return sent(781) == 1; }, 30000));
    // The wait above ends when the request is out, not when it is answered. The flush and the
    // frames give the refusal time to arrive, without which the empty list would prove nothing.
    flushed();
    frames(5);
    EXPECT_TRUE(changes_.ids.empty());
    EXPECT_EQ(me()->getPet(), 0u);
}

TEST_F(PetFollowTest, ATouchEndingOnAnotherCellOrOutsideTheGridSelectsNothing) {
    catalogue(followers(3), {{6000, 1}, {6001, 1}, {6002, 1}});
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->controller()->getSelectedPet(), 6000);
    const cocos2d::Vec2 a = worldOf(cellFor(6001)), b = worldOf(cellFor(6002));
    // The touch starts on 6001 and ends on 6002 while 6000 is selected, so a wrong choice of
    // either cell would show.
    began(a.x, a.y);
    ended(b.x, b.y);
    frames(2);
    EXPECT_EQ(f->controller()->getSelectedPet(), 6000);
    // Scrolled so a cell lies below the view: a touch there is outside.
    tapCell(cellFor(6002));
    EXPECT_EQ(f->controller()->getSelectedPet(), 6002);
    cocos2d::extension::ScrollView* sv = f->getScroll();
    const cocos2d::Vec2 corner = sv->getParent()->convertToWorldSpace(sv->getPosition());
    // The point is 5 below the scroll view's own position, in the column of 6001. With 6002
    // selected, a wrongly accepted touch in that column would change the selection.
    began(a.x, corner.y - 5);
    ended(a.x, corner.y - 5);
    EXPECT_EQ(f->controller()->getSelectedPet(), 6002);
}

TEST_F(PetFollowTest, ThePetsTabShowsTheWindowAgainAndTheGatedTabsWait) {
    // Makes the account one day old, 86400 seconds, which is short of the 3 days in the tabs' row.
    // The notice names the day after those 3, so it says 4.
    me()->m_createTime = static_cast<uint32_t>(kNoonDay10 - 86400);
    catalogue(followers(1));
    PetConfigUIMediator* f = openFollow();
    ASSERT_NE(f, nullptr);
    f->getView()->getDispatcher()->dispatchEventWith("onList2");
    EXPECT_EQ(towntest::notice(), "Opens on day 4");
    EXPECT_TRUE(f->isVisiable());
    EXPECT_FALSE(open(202));
    // The first tab only hides the setting, so f remains valid and its view can still take the
    // return event below.
    f->getView()->getDispatcher()->dispatchEventWith("onList1");
    EXPECT_FALSE(f->isVisiable());
    EXPECT_TRUE(screen()->isVisiable());
    // Return closes the setting and the pet window behind it; f must not be used after this.
    f->getView()->getDispatcher()->dispatchEventWith("onReturnClick");
    EXPECT_EQ(follows(), nullptr);
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
