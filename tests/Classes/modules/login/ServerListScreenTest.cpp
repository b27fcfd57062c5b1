/*
 * Opens the server list screen with a list parsed straight from JSON text, checks its districts,
 * server cells and top box, and sends touches to positions computed from the nodes themselves. The
 * list and the stored choice live in singletons, so a test fills them before show() brings the
 * screen up. The late list is the exception: there the screen is shown first and the reply comes
 * afterwards. A pick comes back as message 6, which the fixture counts, and as the server id in
 * ServerTool and in LoginData's file.
 */
#include "LoginScreensFixture.h"

#include "comm/PropertyList.h"
#include "engine/ScrollView.h"
#include "modules/login/serverListUI/ServerListController.h"
#include "modules/login/serverListUI/ServerListMediator.h"
#include "modules/login/serverListUI/ServerListNodes.h"

using namespace login_test;
using fightNS::ServerListController;
using fightNS::ServerListMediator;

namespace {

class ServerListScreen : public LoginScreens {
protected:
    void SetUp() override {
        LoginData::destroyInstance();  // made again in this test's writable folder
        LoginScreens::SetUp();
        // A fatal assertion in the base SetUp() returns from that function only, so the failure
        // has to be tested here before going on.
        if (HasFatalFailure()) return;
        LoginData::getInstance()->setLoginServer(0);
        TMessage::getInstance()->listenMsg(6, pickedHandle_);
    }
    void TearDown() override {
        // Done while picked_ still exists, because a registration left behind would point into a
        // destroyed fixture.
        TMessage::getInstance()->removeMsg(6, pickedHandle_);
        LoginScreens::TearDown();
    }
    // `count` servers with ids 1.. in state `state`, the list as the service holds it.
    static void servers(int count, int state = 1) {
        std::string text;
        for (int id = 1; id <= count; ++id) text += (id > 1 ? "," : "") + entry(id, state);
        fightNS::ServerManager::getInstance()->parseJson("[" + text + "]");
    }
    // Call it after the list and the used or chosen servers are set. Message 5 makes the opened
    // mediator show itself, and one frame runs before the checks.
    ServerListMediator* show() {
        auto* screen = static_cast<ServerListMediator*>(open(5));
        TMessage::getInstance()->sendMsg(5);
        frame();
        return screen;
    }
    ServerListController* controller(ServerListMediator* screen) {
        return static_cast<ServerListController*>(screen->getControler());
    }
    // A node's position is relative to its parent, so the parent converts it. Adding an offset
    // gives a touch point inside the node wherever the scroll view has put it.
    static cocos2d::Vec2 originOf(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // Shown cells, by position.
    static std::vector<int> shownCells(ServerListController* c) {
        // A cell may be absent or hidden, and both are skipped. The tag is the server id, and the
        // ids come in cell order, so a comparison checks the sequence as well as the set.
        std::vector<int> tags;
        for (int j = 0; j < ServerListController::kMaxCells; ++j)
            if (c->cell(j) != nullptr && c->cell(j)->isVisible()) tags.push_back(c->cell(j)->getTag());
        return tags;
    }
    static std::string text_of(ServerListMediator* screen, const char* name) {
        auto* label = dynamic_cast<cocos2d::Label*>(screen->getNode(name));
        return label != nullptr ? label->getString() : "<none>";
    }
    BusCount picked_;
    TEventHandle<BusCount> pickedHandle_{&picked_, &BusCount::on};
};

// Ten ids make a district, so 23 servers give three. The last holds three servers but is still
// labelled with its full range, 21- 30.
TEST_F(ServerListScreen, TwentyThreeServersMakeThreeDistrictsWithTheHighestOnTopAndShown) {
    servers(23);
    ServerListMediator* screen = show();
    ServerListController* c = controller(screen);
    EXPECT_TRUE(screen->isVisiable());
    ASSERT_EQ(c->districtCount(), 3);
    // Three rows of 55 need only 165, yet the height is 355. The rows hang from the top: 355 - 55
    // = 300 for the highest district, then 245 and 190.
    EXPECT_EQ(screen->districtScroll()->getContentSize().height, 355);
    EXPECT_EQ(screen->districtScroll()->getContentSize().width, 205);
    const std::string suffix = fightNS::GameConfigData::getInstance()->m_Chinese.getDataById(450)->text;
    const char* ranges[] = {"  1- 10", " 11- 20", " 21- 30"};
    for (int d = 1; d <= 3; ++d) {
        auto* label = dynamic_cast<cocos2d::Label*>(c->districtRow(d)->getRegisterNodeByName("label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), ranges[d - 1] + suffix);
    }
    EXPECT_EQ(c->districtRow(3)->getPositionY(), 300);
    EXPECT_EQ(c->districtRow(2)->getPositionY(), 245);
    EXPECT_EQ(c->districtRow(1)->getPositionY(), 190);
    EXPECT_EQ(c->districtRow(4), nullptr);
    // No used servers: the highest district, servers 21 to 23, two a row from the top.
    EXPECT_EQ(shownCells(c), (std::vector<int>{21, 22, 23}));
    const float h = screen->serverScroll()->getContentSize().height;
    // Cell j stands in column j % 2, at x 0 or 355, and in row j / 2, 60 lower for each row. Cell
    // 2 therefore starts the second row at h - 120.
    EXPECT_EQ(c->cell(0)->getPosition(), cocos2d::Vec2(0, h - 60));
    EXPECT_EQ(c->cell(1)->getPosition(), cocos2d::Vec2(355, h - 60));
    EXPECT_EQ(c->cell(2)->getPosition(), cocos2d::Vec2(0, h - 120));
    EXPECT_FALSE(screen->serverScroll()->isBounceable());
}

TEST_F(ServerListScreen, EightDistrictsMakeAColumn440High) {
    // 71 is seven full tens and one more, hence an eighth district. Eight rows of 55 make 440,
    // more than the 355 seen with three districts, so the content grows.
    servers(71);
    ServerListMediator* screen = show();
    EXPECT_EQ(controller(screen)->districtCount(), 8);
    EXPECT_EQ(screen->districtScroll()->getContentSize().height, 440);
}

TEST_F(ServerListScreen, TwelveUsedServersShowInSixBouncingRows) {
    servers(30);
    // The cells follow the order in which the ids are stored here, not their numeric order.
    for (int id : {5, 9, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12}) LoginData::getInstance()->setLoginServer(id);
    ServerListMediator* screen = show();
    ServerListController* c = controller(screen);
    EXPECT_TRUE(screen->getNode("my_light")->isVisible());
    // Six rows of 60 make 360, so the top row is at 300 and the last one, cells 10 and 11, at 300
    // - 60 * 5 = 0.
    EXPECT_EQ(screen->serverScroll()->getContentSize().height, 360);
    EXPECT_EQ(screen->serverScroll()->getContentSize().width, 645);
    EXPECT_TRUE(screen->serverScroll()->isBounceable());
    EXPECT_EQ(shownCells(c), (std::vector<int>{5, 9, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12}));
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(c->cell(j)->getPositionX(), j % 2 == 0 ? 0 : 355) << j;
        EXPECT_EQ(c->cell(j)->getPositionY(), 300 - 60 * (j / 2)) << j;
    }
}

TEST_F(ServerListScreen, UsedServersTheListDoesNotHoldAreSkipped) {
    servers(3);
    // 77 is not among ids 1 to 3 and gets no cell. The single row left needs only 60, but the
    // height stays at 300 and bouncing is off.
    for (int id : {77, 2}) LoginData::getInstance()->setLoginServer(id);
    ServerListMediator* screen = show();
    EXPECT_EQ(shownCells(controller(screen)), (std::vector<int>{2}));
    EXPECT_EQ(screen->serverScroll()->getContentSize().height, 300);
    EXPECT_FALSE(screen->serverScroll()->isBounceable());
}

TEST_F(ServerListScreen, AScreenShownBeforeTheListCameIsFilledWhenItArrives) {
    std::string entries;
    for (int id = 1; id <= 12; ++id) entries += (id > 1 ? "," : "") + entry(id, 2);
    list(entries);
    // Made and attached by hand, because show() runs a frame and the list could then arrive before
    // the check for zero districts.
    auto* screen = static_cast<ServerListMediator*>(LoginMediatorManager::getInstance()->getMediator(5, true));
    screen->registerTarget(layer_);
    TMessage::getInstance()->sendMsg(5);  // shown before any frame let the list's request go on
    ServerListController* c = controller(screen);
    ASSERT_TRUE(screen->isVisiable());
    ASSERT_EQ(c->districtCount(), 0);
    // Lets the pending request finish. No second message 5 is sent, so the visible screen has to
    // fill itself when the list comes.
    settle();
    // Twelve servers: districts 1 and 2, the second (servers 11 and 12) shown, its row on top.
    EXPECT_EQ(c->districtCount(), 2);
    ASSERT_NE(c->districtRow(2), nullptr);
    EXPECT_TRUE(c->districtRow(2)->isVisible());
    EXPECT_EQ(shownCells(c), (std::vector<int>{11, 12}));
    EXPECT_EQ(text_of(screen, "label6"), "Realm 12") << "no server chosen: the top box recommends the newest";
}

TEST_F(ServerListScreen, ATapOnACellPicksItsServerStoresItAndCloses) {
    servers(23);
    ServerListMediator* screen = show();
    ServerListController* c = controller(screen);
    // Cell 1 holds server 22, the second one of district 3. One point serves the press, the pixel
    // check and the release.
    const cocos2d::Vec2 at = originOf(c->cell(1)) + cocos2d::Vec2(285, 8);
    began(at.x, at.y);
    EXPECT_TRUE(c->cell(1)->getRegisterNodeByName("light")->isVisible());
    // Stands between press and release because the light belongs to the pressed state. Where
    // render() is false the picture is skipped and the pick is still tested.
    if (render()) {
        EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 230, 190, 90, 8)) << "the pressed cell lights";
        savePicture("server_list");
    }
    ended(at.x, at.y);
    EXPECT_EQ(picked_.count, 1);
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, 22);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(5, false), nullptr);
    PlistMap saved;
    // Reading the file back shows that the pick was written out and not just kept in memory.
    ASSERT_TRUE(PropertyList::readFile(LoginData::getInstance()->getFilePath(), saved));
    EXPECT_EQ(saved["serverId"].asInteger(), 22) << "saved";
}

struct MissCase {
    const char* name;
    cocos2d::Vec2 releaseShift;  // from the press, in cells' coordinates
    // When set, the touch strays by 60 in y before it goes to the release point, which covers a
    // drag that ends where it began.
    bool viaMove;
};

class ServerListMiss : public ServerListScreen, public ::testing::WithParamInterface<MissCase> {};

TEST_P(ServerListMiss, PicksNothing) {
    servers(23);
    ServerListMediator* screen = show();
    ServerListController* c = controller(screen);
    // With h as the content height, the press is at h - 60 + 30 = h - 30. A shift of -120 ends at
    // h - 150, in the third row, where three servers leave no cell shown. A shift of 355 ends at
    // the same spot in cell 1.
    const cocos2d::Vec2 at = originOf(c->cell(0)) + cocos2d::Vec2(100, 30);
    const cocos2d::Vec2 to = at + GetParam().releaseShift;
    began(at.x, at.y);
    if (GetParam().viaMove) {
        moved(at.x, at.y - 60);
        moved(to.x, to.y);
    }
    ended(to.x, to.y);
    EXPECT_EQ(picked_.count, 0);
    EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(5, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Touches, ServerListMiss,
                         ::testing::Values(MissCase{"releasedOnAnotherCell", cocos2d::Vec2(355, 0), false},
                                           MissCase{"releasedOnAHiddenCell", cocos2d::Vec2(0, -120), false},
                                           MissCase{"movedSixtyUpAndDownAgain", cocos2d::Vec2(0, 0), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerListScreen, ADistrictTapShowsItsServersAndPicksNothing) {
    servers(23);
    ServerListMediator* screen = show();
    ServerListController* c = controller(screen);
    // District 1 is full, so the shown cells go from three to ten. Choosing a district is not a
    // pick, hence no message 6.
    const cocos2d::Vec2 at = originOf(c->districtRow(1)) + cocos2d::Vec2(100, 20);
    tap(at.x, at.y);
    EXPECT_EQ(picked_.count, 0);
    EXPECT_TRUE(c->districtRow(1)->getRegisterNodeByName("my_light")->isVisible());
    EXPECT_EQ(shownCells(c), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

struct TopBoxCase {
    const char* name;
    std::vector<int> states;  // of ids 1..
    // -1 stands for no server chosen.
    int chosen;
    int expectedServer;
    const char* expectedName;  // "label6"
    bool recommended;          // "label3"/"label4" shown instead of "label8"/"label9"
};

class ServerListTopBox : public ServerListScreen, public ::testing::WithParamInterface<TopBoxCase> {};

TEST_P(ServerListTopBox, ShowsTheChosenOrTheNewestNewServer) {
    const TopBoxCase& t = GetParam();
    std::string text;
    for (size_t i = 0; i < t.states.size(); ++i)
        text += (i > 0 ? "," : "") + entry(static_cast<int>(i + 1), t.states[i]);
    fightNS::ServerManager::getInstance()->parseJson("[" + text + "]");
    ServerTool::getInstance()->m_serverId = t.chosen;
    ServerListMediator* screen = show();
    // A recommendation is written back as the current server. With states {2, 2, 1} and no choice,
    // ids 1 and 2 are both new, the higher wins, and m_serverId goes from -1 to 2.
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, t.expectedServer);
    EXPECT_EQ(text_of(screen, "label6"), t.expectedName);
    EXPECT_EQ(screen->getNode("label3")->isVisible(), t.recommended);
    EXPECT_EQ(screen->getNode("label8")->isVisible(), !t.recommended);
}

// A chosen server is shown even when another one is new: id 3 with state 1 comes before id 2 with
// state 2. Without any state 2, m_serverId stays -1 and label6 is empty, while label3 is still
// visible.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ServerListTopBox,
    ::testing::Values(TopBoxCase{"chosen", {1, 2, 1}, 3, 3, "Realm 3", false},
                      TopBoxCase{"newestNewServer", {2, 2, 1}, -1, 2, "Realm 2", true},
                      TopBoxCase{"theLowestIdCountsToo", {2, 1, 1}, -1, 1, "Realm 1", true},
                      TopBoxCase{"noNewServerKeepsTheTexts", {1, 3, 0}, -1, -1, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
