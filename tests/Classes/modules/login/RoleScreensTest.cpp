/*
 * Drives the role list and role creation screens against a local game server and a local HTTP
 * service, and checks what they show, send and save. Most tests log in through the fixture with a
 * chosen number of roles, then act by touches, direct controller calls or messages put on the bus,
 * and compare the screens with the requests the server received. Screens and transfers advance
 * with the frames a test runs, so waits go through helpers that run frames. The singletons are
 * shared between tests, which is why the fixture sets them up anew and takes its listeners off
 * again.
 */
#include "LoginScreensFixture.h"
#include "SideTransferSteps.h"
#include "../common/KitLog.h"

#include <cstring>

#include "CreatePlayerAnswer.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "EnterGameRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "comm/PropertyList.h"
#include "core/SDKCaller.h"
#include "engine/EditBox.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/login/roleCreateUI/CircleStage.h"
#include "modules/login/roleCreateUI/RoleCreateUIControler.h"
#include "modules/login/roleCreateUI/RoleCreateUIMediator.h"
#include "modules/login/roleListUI/RoleListUIControler.h"
#include "modules/login/roleListUI/RoleListUIMediator.h"
#include "modules/login/roleListUI/RoleListUIModle.h"
#include "modules/login/serverListUI/ServerListController.h"
#include "modules/login/serverListUI/ServerListMediator.h"
#include "modules/login/serverListUI/ServerListNodes.h"
#include "modules/newbie/NewBieManager.h"

using namespace login_test;
using fightNS::CandidateRole;
using fightNS::CircleStage;
using fightNS::RoleCreateUIControler;
using fightNS::RoleCreateUIMediator;
using fightNS::RoleListUIControler;
using fightNS::RoleListUIMediator;

namespace {

// The random name service. Its JSON reply carries the name in "reason" and counts as a success
// with a numeric "code" of 0; tests swap the reply to reach the other outcomes.
constexpr const char* kNamePath = "/cgi-bin/cgi_game_get_name";
// Asked exactly once when a role enters the game, which the entering test counts.
constexpr const char* kCommitPath = "/cgi-bin/cgi_game_commit_record";
constexpr const char* kMonitorPath = "/newweb/game_manage/web/user_monitor.php";
// The account whose roles the local server holds. Enter-game requests and the saved login carry
// this value as the open id, not the "o" that SetUp puts into m_openId.
constexpr const char* kAccount = "4242";

// Logged in to the local game server through the start screen, with the account holding the
// roles a test gives it; the role list (and, without roles, role creation) then opens.
class RoleScreens : public LoginScreens {
protected:
    void SetUp() override {
        LoginData::destroyInstance();  // made again in this test's writable folder
        LoginScreens::SetUp();
        // An ASSERT that fails in the base's SetUp returns from that function alone, so the
        // failure has to be asked for here before the setup goes on.
        if (HasFatalFailure()) return;
        // The server starts before the list is made, because the list entry carries the server's
        // port.
        ASSERT_TRUE(game_.start());
        list(entry(2, 2, game_.port()));
        // The escapes spell 星辰客. The name box later shows it with a blank in front, which is why
        // the tests compare with " 星辰客".
        http_.answerJson(kNamePath, "{\"code\":0,\"reason\":\"\\u661f\\u8fb0\\u5ba2\"}");
        http_.answerJson(kCommitPath, "{\"code\":0}");
        http_.answerJson(kMonitorPath, "{}");
        ServerTool* tool = ServerTool::getInstance();
        tool->m_openId = "o";
        tool->m_loginKey = "k";
        tool->m_loginType = "1";
        tool->m_channel.clear();
        fightNS::GameServerData::getInstance()->newbieGuideOn = true;
        // Links entering the game to the SDK caller; the entering test looks for the resulting
        // "onEnterGame" in the SDK delegate's journal.
        fightNS::PlayerMyself::setEnterGameReporter(&SDKCaller::onEnterGame);
        // 930 is what the ways back to the login post, and 4 tells that the game was entered. The
        // numbers are per bus: on ServerTool a 4 carries the role list's answer instead.
        TMessage::getInstance()->listenMsg(930, backHandle_);
        TMessage::getInstance()->listenMsg(4, enteredHandle_);
    }
    void TearDown() override {
        // The handles point at back_ and entered_, which end with the fixture while the bus lives
        // on, so both must come off before the test object goes.
        TMessage::getInstance()->removeMsg(930, backHandle_);
        TMessage::getInstance()->removeMsg(4, enteredHandle_);
        keepEnteredScene();
        LoginScreens::TearDown();
        // A role without guides asks for the tutorial raid, also when the enter-game answer
        // comes in the tear-down's last frames. That raid never starts here: its start listener
        // took a later test's raid start for its own and switched to the battle scene.
        fightNS::NewBieManager* guides = fightNS::NewBieManager::getInstance();
        // A fresh handle on the same object and method stands for the manager's own registration.
        // This has to stay behind the base's TearDown: a listener added during its last frames
        // would survive an earlier removal.
        TEventHandle<fightNS::NewBieManager> tutorialStart(guides, &fightNS::NewBieManager::onRaidStartNotify);
        ServerTool::getInstance()->removeMsg(fightNS::NewBieManager::kRaidStartNotify, tutorialStart);
    }
    // Logs in with `roles` roles on the account and waits for the role list's answers.
    void logIn(int roles) {
        // The roles must be on the server before the login, as the role list is asked for as soon
        // as its screen opens.
        game_.setRoles(kAccount, roles);
        open(1);
        TMessage::getInstance()->sendMsg(10);
        tapNode("loginBtn");
        ASSERT_TRUE(pumpUntil([&] { return loggedIn_.count > 0; }));
        // A login asks for the list (message 3) twice. Waiting for the first request alone would
        // let the second answer arrive in the middle of a test and fill the rows again.
        ASSERT_TRUE(pumpUntil([&] { return game_.receivedWithId(3).size() >= 2; }));
        // The wait above sees the request arrive at the server, not the answer arrive at the
        // screen; these 15 frames leave time for the answer.
        pumpFor(150);
    }
    // Runs one frame per 10 ms and sleeps between them, so the sockets and the local servers get
    // real time to work. The division cuts: 150 gives 15 frames, and less than 10 gives none.
    void pumpFor(int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The false asks for the screen without opening it, so null means that it is not open. Tests
    // use that to see whether a screen was released; the cast relies on 3 being the role list's
    // number.
    RoleListUIMediator* roleList() {
        return static_cast<RoleListUIMediator*>(LoginMediatorManager::getInstance()->getMediator(3, false));
    }
    // Hands null on when the list is closed. The pointer belongs to the screen, so fetch it again
    // after anything that may release the screen.
    RoleListUIControler* roleListControl() {
        RoleListUIMediator* screen = roleList();
        return screen != nullptr ? static_cast<RoleListUIControler*>(screen->getControler()) : nullptr;
    }
    // Null while creation is closed, as with roleList(). An account without roles gets this screen
    // by itself after the login; with roles it takes the create button.
    RoleCreateUIMediator* creation() {
        return static_cast<RoleCreateUIMediator*>(LoginMediatorManager::getInstance()->getMediator(4, false));
    }
    // The tests use the result directly, so creation must be open first, usually through logIn(0).
    RoleCreateUIControler* creationControl() {
        RoleCreateUIMediator* screen = creation();
        return screen != nullptr ? static_cast<RoleCreateUIControler*>(screen->getControler()) : nullptr;
    }
    // The row number is put into the format: "lv%d" with row 4 finds the node "lv4". The role list
    // has to be open.
    cocos2d::Node* rowNode(const char* format, int row) { return roleList()->getRowNode(format, row); }
    // A node's own flag says nothing about its parents, so the whole chain up to the root is
    // checked; one hidden ancestor hides the node. For null the loop does not run and the answer
    // is true.
    bool shownUp(cocos2d::Node* n) {
        for (; n != nullptr; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    // A position is relative to the parent, so it is the parent that converts it to world
    // coordinates. The offset moves the point from the background's position into the row, and the
    // result follows the list's scrolling at the time of the call.
    cocos2d::Vec2 rowPoint(int row) {
        cocos2d::Node* background = rowNode("m_frameIcon%d", row);
        return background->getParent()->convertToWorldSpace(background->getPosition()) + cocos2d::Vec2(300, 40);
    }
    // Logged in without roles, the create button pressed and one frame run: the name service
    // answers 300 ms later.
    void askForALateName() {
        logIn(0);
        LocalHttpServer::Reply slow{200, "{\"code\":0,\"reason\":\"Late\"}"};
        slow.mode = LocalHttpServer::Mode::Stall;
        // Long enough for the caller to leave or cancel while the ask is pending, and shorter than
        // the 500 ms that the cancelling test then waits.
        slow.stallMs = 300;
        http_.answer(kNamePath, slow);
        creationControl()->onRoleCreateClick(nullptr);
        frame(0);
    }
    // Hides the last notice so that an old text cannot pass for a new one. Afterwards notice()
    // reads as empty until another is shown, which the tests expecting "" depend on.
    void clearNotice() { fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false); }
    // Types `text` into the name box as the keyboard does and ends the editing.
    void typeName(const std::string& text) {
        cocos2d::ui::EditBox* box = creation()->getNameBox();
        box->openKeyboard();
        // The opening puts a random name into the box, so everything that can be deleted goes
        // before the new text is inserted. Typing is done by insertText and not by setting the
        // text, so the box's length limit applies.
        while (box->deleteBackward()) {
        }
        box->insertText(text);
        box->closeKeyboard();
    }
    // Collects the creation requests (message 5) in the order of their arrival. The partial parse
    // accepts a message with required fields missing, so such a request still counts instead of
    // vanishing from the list.
    std::vector<CreatePlayerRequest> creations() {
        std::vector<CreatePlayerRequest> out;
        for (const auto& r : game_.receivedWithId(5)) {
            CreatePlayerRequest request;
            request.ParsePartialFromString(r.body);
            out.push_back(request);
        }
        return out;
    }
    BusCount back_, entered_;
    // Kept as members so that TearDown can take off the same handles that SetUp registered.
    TEventHandle<BusCount> backHandle_{&back_, &BusCount::on};
    TEventHandle<BusCount> enteredHandle_{&entered_, &BusCount::on};
};

// ---- role list (screen 3)

TEST_F(RoleScreens, OneRoleFillsRowFourAndIsSelectedWhateverTheLoginDataNames) {
    // No role of the account has this id, so the selection checked below cannot come from the
    // stored one.
    LoginData::getInstance()->setPlayerId(999999);
    logIn(1);
    RoleListUIMediator* screen = roleList();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(game_.receivedWithId(3).size(), 2u) << "at opening and on local 1";
    RoleListUIControler* c = roleListControl();
    EXPECT_EQ(c->roleCount(), 1);
    // Up to four roles start at row 4 and go down; the fifth role is what brings row 5 into use,
    // as the five-role test shows.
    EXPECT_EQ(c->selectedRow(), 4);
    EXPECT_EQ(c->selectedRoleId(), game_.roles(kAccount)[0].id);
    for (int k : {1, 2, 3, 5}) EXPECT_FALSE(rowNode("m_frameIcon%d", k)->isVisible()) << k;
    EXPECT_TRUE(rowNode("m_frameIcon%d", 4)->isVisible());
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(rowNode("roleName%d", 4))->getString(), game_.roles(kAccount)[0].name);
    EXPECT_EQ(dynamic_cast<cocos2d::Label*>(rowNode("lv%d", 4))->getString(), "LV.10");
    EXPECT_TRUE(rowNode("Light%d_1", 4)->isVisible());
    // Job 1's figure nodes show, no other's.
    EXPECT_TRUE(node("belkor01")->isVisible());
    EXPECT_TRUE(node("moskbelkor")->isVisible());
    EXPECT_FALSE(node("gomri1")->isVisible());
    EXPECT_FALSE(screen->getList()->isBounceable());
    EXPECT_EQ(screen->getList()->getContentSize().height, 326);
    // Pixels exist only where the run draws, so the colour check is conditional while the node
    // checks above hold in every run. The last argument of near is the tolerance.
    if (render()) {
        const cocos2d::Vec2 at = rowPoint(4) + cocos2d::Vec2(90, 30);
        EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 230, 190, 90, 8)) << "the selected row is bright";
        savePicture("role_list_one");
    }
}

TEST_F(RoleScreens, FiveRolesFillRowsFiveToOneAndTheListBounces) {
    LoginData::getInstance()->setPlayerId(0);
    logIn(5);
    RoleListUIMediator* screen = roleList();
    RoleListUIControler* c = roleListControl();
    const auto roles = game_.roles(kAccount);
    // The answer's order runs from the highest row down: role 0 is in row 5, role 4 in row 1.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c->rowRoleId(5 - i), roles[i].id) << i;
    EXPECT_TRUE(screen->getList()->isBounceable());
    EXPECT_EQ(screen->getList()->getContentSize().width, 406);
    EXPECT_EQ(screen->getList()->getContentSize().height, 400);
    EXPECT_EQ(c->selectedRow(), 4) << "no row holds the stored role";
    // 326, the height with one role, less the 400 of five roles gives -74: the upper end of the
    // content is in view.
    EXPECT_EQ(screen->getList()->getContentOffset(), cocos2d::Vec2(0, -74));
    // The argument is a row and not a role id. Row 1 holds roles[4], the last of the answer, and
    // showing it takes the offset from -74 to 0.
    c->selectPlayer(1);
    EXPECT_EQ(c->selectedRoleId(), roles[4].id);
    EXPECT_EQ(screen->getList()->getContentOffset(), cocos2d::Vec2(0, 0));
    // Job 1 again for the fifth role: its figure.
    EXPECT_TRUE(node("belkor01")->isVisible());
}

TEST_F(RoleScreens, TheStoredRoleIsSelectedAndATouchEndingOnAnotherRowSelectsNothing) {
    logIn(3);
    RoleListUIControler* c = roleListControl();
    const auto roles = game_.roles(kAccount);
    // Rows 4, 3, 2 hold the roles in the answer's order; the stored role is the second.
    LoginData::getInstance()->setPlayerId(roles[1].id);
    // The login has already sent requests with this id, so the new one is recognised by the number
    // growing and not by its presence.
    const size_t asked = game_.receivedWithId(3).size();
    // The id was stored after the login had filled the list; asking for the list again makes the
    // new answer choose the row by it.
    fightNS::RoleListUIModle::onRoleListCall();
    ASSERT_TRUE(pumpUntil([&] { return game_.receivedWithId(3).size() > asked; }));
    pumpFor(100);
    EXPECT_EQ(c->selectedRow(), 3);
    EXPECT_TRUE(node("turvik01")->isVisible()) << "the second role is of job 2";
    const cocos2d::Vec2 row4 = rowPoint(4), row3 = rowPoint(3);
    // Pressing on row 4 and letting go on row 3 would leave row 4 selected if the press alone
    // decided.
    began(row4.x, row4.y);
    ended(row3.x, row3.y);
    EXPECT_EQ(c->selectedRow(), 3);
    // The opposite way: here a selection made by the release alone would give row 4. Together the
    // two touches show that both ends must lie on the same row.
    began(row3.x, row3.y);
    ended(row4.x, row4.y);
    EXPECT_EQ(c->selectedRow(), 3);
    tap(row4.x, row4.y);
    EXPECT_EQ(c->selectedRow(), 4);
    EXPECT_EQ(c->selectedRoleId(), roles[0].id);
    EXPECT_TRUE(node("belkor01")->isVisible());
    EXPECT_FALSE(node("turvik01")->isVisible());
}

TEST_F(RoleScreens, SixRolesShowFiveAndCreationIsRefused) {
    logIn(6);
    RoleListUIControler* c = roleListControl();
    // The sixth role on the server gets no row and is not counted.
    EXPECT_EQ(c->roleCount(), 5);
    clearNotice();
    // No frame runs between the press and the checks, so the refusal comes from the screen itself
    // and not from an answer of the server.
    c->onCreateRole(nullptr);
    EXPECT_EQ(notice(), "该账号登录人数已满");
    EXPECT_EQ(creation(), nullptr);
}

TEST_F(RoleScreens, AFailedListAnswerChangesNothing) {
    logIn(2);
    RoleListUIControler* c = roleListControl();
    const uint64_t selected = c->selectedRoleId();
    // The refusal is put on the bus directly and holds no roles. Taken for a success, it would
    // empty the list and lose the selection.
    PlayerInfoAnswer refused;
    refused.set_result(7);
    ServerTool::getInstance()->sendMsg(4, &refused);
    EXPECT_EQ(c->roleCount(), 2);
    EXPECT_EQ(c->selectedRoleId(), selected);
}

TEST_F(RoleScreens, BackPostsTheWayToTheLoginAndReleasesTheRoleScreens) {
    logIn(1);
    cocos2d::Node* back = node("rotary");
    const cocos2d::Vec2 at = back->getParent()->convertToWorldSpace(back->getPosition());
    tap(at.x, at.y);
    EXPECT_EQ(back_.count, 1);
    EXPECT_EQ(back_.last, 1);
    // The list is already gone when the tap returns; no further frame is run for it.
    EXPECT_EQ(roleList(), nullptr);
    EXPECT_EQ(creation(), nullptr);
}

TEST_F(RoleScreens, OnlyALostConnectionShowsTheDialogWhoseButtonsLeadBack) {
    logIn(1);
    // The message passes a pointer, and statics stay valid even after the test's body has ended. 0
    // reports a connection that was made, 1 one that was lost.
    static int connected = 0, lost = 1;
    TMessage::getInstance()->sendMsg(906, &connected);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(15, false), nullptr) << "a connection that succeeded";
    TMessage::getInstance()->sendMsg(906, &lost);
    ASSERT_NE(LoginMediatorManager::getInstance()->getMediator(15, false), nullptr);
    EXPECT_EQ(text("desc"), "网络连接已断开，请重新连接");
    tapNode("sureBtn");
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(15, false), nullptr);
    // The dialog's button takes the same way as the back button: one 930, and the role list
    // released.
    EXPECT_EQ(back_.count, 1);
    EXPECT_EQ(roleList(), nullptr);
}

TEST_F(RoleScreens, EnteringSavesTheLoginAndSwitchesToTheMainCityOnceGuideOneIsDone) {
    PlayerWorld world = game_.playerWorld().world();
    // A finished step 1 is what sends the role to the city; without it, entering leads to the
    // tutorial raid. The world is set before the login so that the server already has it when the
    // role enters.
    world.guideSteps = {1};
    game_.playerWorld().setWorld(world);
    logIn(1);
    // Empties the journal, so that an entry found at the end belongs to this entering.
    ZVSDK_delegate::getInst()->reset();
    const uint64_t role = game_.roles(kAccount)[0].id;
    ServerTool::getInstance()->m_serverId = 2;
    tapNode("enterBtn");
    PlistMap saved;
    // Read right after the tap, with no wait for the server in between: the login has to be in the
    // file by the time the enter button returns.
    ASSERT_TRUE(PropertyList::readFile(LoginData::getInstance()->getFilePath(), saved));
    EXPECT_EQ(saved["playerId"].asString(), std::to_string(role)) << "saved before the answer";
    EXPECT_EQ(saved["loginOpenId"].asString(), kAccount);
    ASSERT_TRUE(pumpUntil([&] { return game_.receivedWithId(9).size() == 1; }));
    EnterGameRequest request;
    ASSERT_TRUE(request.ParseFromString(game_.receivedWithId(9)[0].body));
    EXPECT_EQ(request.playerid(), role);
    EXPECT_EQ(request.platform(), 1u);
    EXPECT_EQ(request.ad_channel(), 1u);
    EXPECT_EQ(request.open_id(), kAccount);
    EXPECT_EQ(request.channel(), "");
    // The server having the request is not enough; message 4 on the bus tells that the client has
    // entered.
    ASSERT_TRUE(pumpUntil([&] { return entered_.count > 0; }));
    frame();
    settle(15000, false);
    // Counted after settle, so requests still under way have had time to arrive. One entering
    // commits one record.
    EXPECT_EQ(http_.requestsFor(kCommitPath).size(), 1u);
    EXPECT_GE(http_.requestsFor(kMonitorPath).size(), 1u) << "the monitor's enterGame";
    ASSERT_TRUE(pumpUntil([&] { return !game_.receivedWithId(47).empty(); }));
    EXPECT_EQ(LoginMediatorManager::getInstance()->count(), 0u);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    // 51 is the request for the tutorial raid. A role with guide 1 done must not send it.
    EXPECT_TRUE(game_.receivedWithId(51).empty());
    const auto& journal = ZVSDK_delegate::getInst()->journal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "onEnterGame"), journal.end());
}

TEST_F(RoleScreens, ARoleWithoutGuidesGoesToTheTutorialRaidNeverToTheCity) {
    logIn(1);
    roleListControl()->onEnterGame(nullptr);
    // The default world is left as it is here, unlike in the test before, and that alone turns the
    // way from the city to the raid.
    ASSERT_TRUE(pumpUntil([&] { return !game_.receivedWithId(51).empty(); }));
    RaidCreateRequest raid;
    ASSERT_TRUE(raid.ParseFromString(game_.receivedWithId(51)[0].body));
    EXPECT_EQ(raid.raidid(), 1010u);
    EXPECT_EQ(raid.playerid(), 0u);
    // The local server starts the raid (77) at once: the battle scene, and never the city.
    ASSERT_TRUE(pumpUntil([&] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }));
    EXPECT_EQ(LoginMediatorManager::getInstance()->count(), 0u);
}

// The road from the account login as a player plays it, every screen drawn and pictured: the
// account login, the start screen, the server list (a tap on the server), connecting, role
// creation (one turn, the create button's random name, a typed name), entering, scene 1002.
TEST_F(RoleScreens, TheRoadFromTheAccountLoginIntoTheCityByTouches) {
    PlayerWorld world = game_.playerWorld().world();
    world.guideSteps = {1};
    game_.playerWorld().setWorld(world);
    game_.setRoles(kAccount, 0);
    // No server is chosen yet, so the 2 expected after the tap on the list cannot be left over
    // from an earlier test.
    ServerTool::getInstance()->m_serverId = -1;
    http_.answerJson(kCheckPath, "{\"code\":0,\"open_id\":\"o\",\"key\":\"k\"}");
    // Without rendering there is nothing to save, and the road runs through the same steps without
    // pictures.
    auto snap = [&](const char* name) {
        if (render()) savePicture(name);
    };
    open(0);
    snap("road_account_login");
    pressAccountLogin();
    ASSERT_NE(LoginMediatorManager::getInstance()->getMediator(1, false), nullptr);
    TMessage::getInstance()->sendMsg(10);
    frame();
    EXPECT_EQ(text("area_name"), "Realm 2") << "the recommended new server";
    snap("road_start");
    tapNode("switchPic");
    auto* list = static_cast<fightNS::ServerListMediator*>(LoginMediatorManager::getInstance()->getMediator(5, false));
    ASSERT_NE(list, nullptr);
    frame();
    snap("road_server_list");
    auto* servers = static_cast<fightNS::ServerListController*>(list->getControler());
    ASSERT_NE(servers->cell(0), nullptr);
    // The first cell's position in world coordinates, moved by an offset so that the touch lands
    // within the cell.
    const cocos2d::Vec2 cellAt = servers->cell(0)->getParent()->convertToWorldSpace(servers->cell(0)->getPosition()) +
                                 cocos2d::Vec2(280, 10);
    tap(cellAt.x, cellAt.y);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(5, false), nullptr);
    EXPECT_EQ(ServerTool::getInstance()->m_serverId, 2);
    tapNode("loginBtn");
    snap("road_connecting");
    // With no roles on the account creation opens by itself; its existing is not enough, it must
    // also be visible before it is touched.
    ASSERT_TRUE(pumpUntil([&] { return creation() != nullptr && creation()->isVisiable(); }));
    pumpFor(100);
    snap("road_role_creation");
    cocos2d::Node* left = creation()->getNode("left");
    const cocos2d::Vec2 arrow = left->getParent()->convertToWorldSpace(left->getPosition());
    tap(arrow.x, arrow.y);
    // The turn takes 0.1 s and further presses are refused during it, so it is run to its end
    // first. The ring then has job 1 in front instead of job 4.
    frames(10);
    EXPECT_EQ(creationControl()->selectedJob(), 1u);
    cocos2d::Node* create = creation()->getNode("createRoleBtn");
    const cocos2d::Vec2 button = create->getParent()->convertToWorldSpace(create->getPosition());
    tap(button.x, button.y);
    settle();
    EXPECT_EQ(creation()->getNameBox()->getText(), " 星辰客");
    const cocos2d::Vec2 boxAt = creation()->getNameBox()->getParent()->convertToWorldSpace(creation()->getNameBox()->getPosition());
    tap(boxAt.x, boxAt.y);
    ASSERT_TRUE(creation()->getNameBox()->isEditing()) << "a tap opens the box's keyboard";
    cocos2d::ui::EditBox* box = creation()->getNameBox();
    // The random name is deleted first; otherwise the typed one would be appended to it.
    while (box->deleteBackward()) {
    }
    box->insertText("旅人甲");
    box->closeKeyboard();
    snap("road_naming");
    tapNode("certainBtn");
    // One wait covers the whole chain: the creation request, its answer, entering with the new
    // role and the change of scene.
    ASSERT_TRUE(pumpUntil([&] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER; }));
    const auto made = game_.createRequests();
    ASSERT_EQ(made.size(), 1u);
    // The name goes out without the blank that the box shows in front of it.
    EXPECT_EQ(made[0].name, "旅人甲");
    EXPECT_EQ(made[0].job, 1u);
    EXPECT_EQ(LoginMediatorManager::getInstance()->count(), 0u);
    frames(5);
    snap("road_city");
}

// ---- role creation (screen 4) and its carousel

class RoleCarousel : public ScreenTest {};

TEST_F(RoleCarousel, FiguresStandOnTheRingWithScalesAndColoursByDistance) {
    // Each step away from the front multiplies the scale by 0.65 and halves the colour, cut to an
    // int: 1, 0.65, 0.4225 and 255, 127, 63. Jobs 1 and 2 are both one step away and look alike;
    // job 3 stands at the back. The cut also explains 59: with a radius of 60, sin(1.57) gives
    // 59.99998.
    struct Expected {
        int job;
        float x, y, scale;
        int colour;
    };
    // Ring order 4, 1, 3, 2; angles 90, 180, 270, 360 degrees with 3.14 for pi, cut to ints.
    const Expected expected[] = {{4, 0, 59, 1.0f, 255}, {1, -299, 0, 0.65f, 127}, {3, 0, -59, 0.4225f, 63}, {2, 299, 0, 0.65f, 127}};
    CircleStage* stage = CircleStage::create();
    ASSERT_NE(stage, nullptr);
    // By cocos2d convention create returns an autoreleased object; this retain is paired with the
    // release at the end of the test.
    stage->retain();
    CandidateRole* r = stage->front();
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.job);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getTag(), e.job);
        EXPECT_EQ(r->getPosition(), cocos2d::Vec2(e.x, e.y));
        // The scale is a float product, so it is compared with a tolerance, while the positions
        // are whole numbers and must match exactly.
        EXPECT_NEAR(r->getScale(), e.scale, 1e-5);
        EXPECT_EQ(r->m_color[0], e.colour);
        EXPECT_EQ(r->m_picture->getColor(), cocos2d::Color3B(e.colour, e.colour, e.colour));
        r = r->m_next;
    }
    // Four steps along m_next, 4, 1, 3, 2, lead back to the first figure.
    EXPECT_EQ(r, stage->front()) << "a ring of four";
    stage->release();
}

TEST_F(RoleScreens, WithoutRolesCreationOpensWithJobFourInFront) {
    logIn(0);
    RoleCreateUIMediator* screen = creation();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisiable());
    // The list stays open behind creation and is merely hidden, so both screens exist at once.
    EXPECT_FALSE(roleList()->isVisiable());
    EXPECT_EQ(creationControl()->selectedJob(), 4u);
    EXPECT_EQ(screen->getStage()->front()->getTag(), 4);
    if (render()) {
        // The front figure (job 4's picture) stands above the middle of the carousel.
        const cocos2d::Vec2 at = screen->getStage()->front()->convertToWorldSpace(cocos2d::Vec2(0, -120));
        EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 210, 180, 60, 8));
        savePicture("role_creation");
    }
}

TEST_F(RoleScreens, ArrowsAndSwipesTurnTheCarouselOnceAtATime) {
    logIn(0);
    RoleCreateUIControler* c = creationControl();
    CircleStage* stage = creation()->getStage();
    cocos2d::Node* left = node("left");
    const cocos2d::Vec2 arrow = left->getParent()->convertToWorldSpace(left->getPosition());
    tap(arrow.x, arrow.y);
    tap(arrow.x, arrow.y);  // within the turn's 0.1 s
    EXPECT_EQ(c->selectedJob(), 1u) << "one forward turn";
    EXPECT_TRUE(node("daoke")->isVisible());
    EXPECT_FALSE(node("Gomri")->isVisible());
    frames(10);
    EXPECT_EQ(stage->front()->getPosition(), cocos2d::Vec2(0, 59)) << "job 1 now stands in front";
    // Back one, then swipes in the middle: 49 points do nothing, 50 leftwards turn backwards.
    c->onRightClick(nullptr);
    // Lets the turn end before the next input, which would otherwise be ignored like the second
    // tap above.
    frames(10);
    EXPECT_EQ(c->selectedJob(), 4u);
    // Just the press and the release are sent, with no move between them, so the distance has to
    // come from these two points: 480 - 431 is 49, and 480 - 430 below is 50.
    began(480, 300);
    ended(431, 300);
    frames(10);
    EXPECT_EQ(c->selectedJob(), 4u);
    began(480, 300);
    ended(430, 300);
    frames(10);
    EXPECT_EQ(c->selectedJob(), 2u) << "one backward turn from job 4";
}

TEST_F(RoleScreens, TheCreateButtonShowsTheNamingLayerWithARandomNameForTheJobsSex) {
    logIn(0);
    RoleCreateUIControler* c = creationControl();
    // Forgets the requests made during the login, so that the count of one below belongs to the
    // press.
    http_.clearRequests();
    c->onRoleCreateClick(nullptr);
    settle();
    EXPECT_TRUE(creation()->getNamingLayer()->isVisible());
    EXPECT_EQ(creation()->getNameBox()->getText(), " 星辰客");
    ASSERT_EQ(http_.requestsFor(kNamePath).size(), 1u);
    EXPECT_NE(http_.requestsFor(kNamePath)[0].query.find("sex=1"), std::string::npos);
    EXPECT_NE(http_.requestsFor(kNamePath)[0].query.find("server_id=2"), std::string::npos);
    // Job 3 asks with sex 2.
    c->onCancelClick(nullptr);
    // Cancelling empties the box as well as hiding the layer, so the next opening does not start
    // with the old name.
    EXPECT_EQ(creation()->getNameBox()->getText(), "");
    EXPECT_FALSE(creation()->getNamingLayer()->isVisible());
    c->onRightClick(nullptr);  // 4 -> 2
    frames(10);
    c->onRightClick(nullptr);  // 2 -> 3
    frames(10);
    // The sex in the next request depends on the job in front, so the test stops here if the turns
    // went elsewhere. Backwards the ring runs 4, 2, 3.
    ASSERT_EQ(c->selectedJob(), 3u);
    c->onRoleCreateClick(nullptr);
    settle();
    // Two asks are recorded by now, the first with sex 1; back() takes the newer one.
    EXPECT_NE(http_.requestsFor(kNamePath).back().query.find("sex=2"), std::string::npos);
}

// An expected " " and an expected "" differ: the blank is put in front of an accepted name, even
// an empty one, while "" means that the box was not filled at all.
struct NameReplyCase {
    // Also the suffix of the test's name, so letters and digits only; the test compares it to pick
    // the cases that must be logged as garbage.
    const char* name;
    LocalHttpServer::Reply reply;
    const char* expectedText;  // the box's text afterwards
    const char* expectedNotice;
};

class RandomNameReply : public RoleScreens, public ::testing::WithParamInterface<NameReplyCase> {};

TEST_P(RandomNameReply, ShowsTheNameATextOrNothing) {
    KitLog log;
    logIn(0);
    const NameReplyCase& t = GetParam();
    // Replaced after the login and before the press, so the press is the first to meet this reply.
    http_.answer(kNamePath, t.reply);
    clearNotice();
    creationControl()->onRoleCreateClick(nullptr);
    settle();
    EXPECT_EQ(creation()->getNameBox()->getText(), t.expectedText);
    EXPECT_EQ(notice(), t.expectedNotice);
    const bool garbage = std::string(t.name) == "codeAsText" || std::string(t.name) == "notJson";
    // Compared with a bool, so the line must also be absent in the other cases. A code given as
    // text is logged in the same way as a body that is no JSON.
    EXPECT_EQ(KitLog::has("random name: the reply is not a JSON object"), garbage);
}

// Builds a reply in one expression, as the table of cases below needs it. Without a mode the body
// is sent whole.
LocalHttpServer::Reply reply(int status, const std::string& body,
                             LocalHttpServer::Mode mode = LocalHttpServer::Mode::Whole, size_t oversize = 0) {
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.mode = mode;
    r.oversizeBytes = oversize;
    return r;
}

// The bodies keep one fault apart from another: the 404 carries a valid code 0, so its status must
// be what refuses it, and the shortened reply holds the same kind of name that is accepted when it
// comes in pieces. A reason that is not text still counts as success and gives an empty name
// behind the blank.
INSTANTIATE_TEST_SUITE_P(
    Replies, RandomNameReply,
    ::testing::Values(
        NameReplyCase{"inPieces", reply(200, "{\"code\":0,\"reason\":\"Wanderer\"}", LocalHttpServer::Mode::Split), " Wanderer", ""},
        NameReplyCase{"reasonNotText", reply(200, "{\"code\":0,\"reason\":5}"), " ", ""},
        NameReplyCase{"codeNotZero", reply(200, "{\"code\":1,\"reason\":\"x\"}"), "", "操作太快了，请稍后再试"},
        // Garbage is the service failing, not the player being too fast: a line, no notice.
        NameReplyCase{"codeAsText", reply(200, "{\"code\":\"0\",\"reason\":\"x\"}"), "", ""},
        NameReplyCase{"notJson", reply(200, "name please", LocalHttpServer::Mode::Whole), "", ""},
        NameReplyCase{"notFound", reply(404, "{\"code\":0,\"reason\":\"x\"}"), "", ""},
        NameReplyCase{"cutShort", reply(200, "{\"code\":0,\"reason\":\"Wanderer\"}", LocalHttpServer::Mode::Truncated), "", ""},
        NameReplyCase{"longerThanTheCountHolds", reply(200, "", LocalHttpServer::Mode::Oversize, 40000), "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoleScreens, AHungNameServiceLetsTheFramesGoOnAndLeavesTheBoxEmpty) {
    logIn(0);
    KitLog log;
    LocalHttpServer::Reply hung;
    hung.mode = LocalHttpServer::Mode::Hang;
    http_.answer(kNamePath, hung);
    // Shortens the shared manager's limit to one second and puts the default back on leaving the
    // scope, also when an ASSERT ends the test early. Otherwise later tests would run with the
    // short limit.
    struct Limit {
        Limit() { fightNS::ServerManager::getInstance()->setTransferTimeout(1); }
        ~Limit() { fightNS::ServerManager::getInstance()->setTransferTimeout(fightNS::ServerManager::kDefaultTimeoutSeconds); }
    } limit;
    clearNotice();
    const auto pressed = std::chrono::steady_clock::now();
    creationControl()->onRoleCreateClick(nullptr);
    // Only a frame settles a transfer: one still pending came back before its end.
    EXPECT_EQ(fightNS::SideTransfers::pending(), 1u) << "the press held the frames";
    EXPECT_TRUE(creation()->getNamingLayer()->isVisible());
    // Runs frames until no transfer is pending and returns how many it took, or -1 if the ask is
    // still open when the helper gives up.
    const int frames = side_steps::stepsUntilSettled([this] { frame(0); }, 8);
    ASSERT_NE(frames, -1) << "the ask outlived its limit";
    // The limit is one second; 900 ms leaves room for rounding and still shows that the ask ended
    // by its limit and not by an early failure.
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(900));
    // A transfer that held the main thread would settle within the first frame or two, however
    // loaded the machine is; a sanitizer build on a loaded machine may take 100 ms a frame.
    EXPECT_GE(frames, 3) << "the frames stood while the name was asked";
    std::vector<std::string> lines;
    // Other parts may log under the same heading, so just the lines beginning with "random name"
    // are kept; rfind with position 0 matches at the start alone. The comparison then demands
    // exactly one such line.
    for (const KitLog::Line& l : log.under("cocos2d-x debug info"))
        if (l.text.rfind("random name", 0) == 0) lines.push_back(l.text);
    EXPECT_EQ(lines, std::vector<std::string>{"random name: timed out"});
    EXPECT_EQ(creation()->getNameBox()->getText(), "");
    EXPECT_EQ(notice(), "");
}

TEST_F(RoleScreens, ACreationScreenLeftWhileItsNameIsAskedHearsNothingOfIt) {
    askForALateName();
    LoginMediatorManager::getInstance()->releaseMediator(4);
    // No frame has run since the release, and a transfer is settled by a frame, so 0 here means
    // cancelled and not finished.
    EXPECT_EQ(fightNS::SideTransfers::pending(), 0u) << "the screen's end called its ask off";
}

TEST_F(RoleScreens, ANamingCancelledWhileItsNameIsAskedStaysEmpty) {
    askForALateName();
    creationControl()->onCancelClick(nullptr);
    // Longer than the 300 ms by which the answer is late, so a name that still reached the box
    // would be seen below.
    pumpFor(500);
    EXPECT_EQ(creation()->getNameBox()->getText(), "");
    EXPECT_FALSE(creation()->getNamingLayer()->isVisible());
}

TEST_F(RoleScreens, TheDiceWithinHalfASecondIsRefused) {
    logIn(0);
    RoleCreateUIControler* c = creationControl();
    c->onRoleCreateClick(nullptr);
    settle();
    // Opening the layer starts the cool-down too. If settle had used it up, the refusal below
    // would test nothing, hence the ASSERT.
    ASSERT_GT(c->diceCoolDown(), 0) << "the opening's half second";
    // Another name than the first, so the box tells which ask filled it.
    http_.answerJson(kNamePath, "{\"code\":0,\"reason\":\"Second\"}");
    clearNotice();
    c->onDiceClick(nullptr);  // the opening's half second has not passed
    settle();
    EXPECT_EQ(notice(), "操作太快了，请稍后再试");
    EXPECT_EQ(creation()->getNameBox()->getText(), " 星辰客");
    // Takes the cool-down past its half second: at 60 frames a second, 31 frames make about 0.517
    // s.
    frames(31);
    c->onDiceClick(nullptr);
    settle();
    EXPECT_EQ(creation()->getNameBox()->getText(), " Second");
    clearNotice();
    // The accepted press has started the cool-down again, so this one is refused although the
    // opening's has long passed.
    c->onDiceClick(nullptr);
    settle();
    EXPECT_EQ(notice(), "操作太快了，请稍后再试") << "half a second from the last accepted press";
}

// Whether "sent" is null divides the cases: a name there must reach the server, and the notice is
// then not looked at.
struct NameCase {
    const char* name;
    std::string typed;
    const char* sent;    // the name of the creation request; null: nothing goes out
    const char* notice;  // with nothing sent; null: any notice
};

class TypedName : public RoleScreens, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TypedName, IsCheckedBeforeItIsSent) {
    logIn(0);
    const NameCase& t = GetParam();
    RoleCreateUIControler* c = creationControl();
    c->onRoleCreateClick(nullptr);
    // The random name must have arrived before typing; coming later, it would replace the typed
    // text.
    settle();
    typeName(t.typed);
    clearNotice();
    c->onRoleCreate(nullptr);
    // Gives a request time to reach the server, and in the refused cases gives a wrongly sent one
    // time to show up.
    pumpFor(100);
    const auto sent = creations();
    if (t.sent != nullptr) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), t.sent);
        EXPECT_EQ(sent[0].job(), 4u);
        return;
    }
    EXPECT_TRUE(sent.empty());
    if (t.notice != nullptr)
        EXPECT_EQ(notice(), t.notice);
    else
        EXPECT_FALSE(notice().empty());
}

// The notices show the order of the checks. "a.b" has a stop but is refused for its length, while
// "ab.cd" is long enough and gets as far as the forbidden character; blanks alone count as no
// name. Three letters with a stop are too short where three Chinese characters pass.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedName,
    ::testing::Values(NameCase{"threeChineseCharacters", "星辰客", "星辰客", nullptr},
                      NameCase{"twoLetters", "ab", nullptr, "角色名长度为2到6个汉字"},
                      NameCase{"threeWithAStop", "a.b", nullptr, "角色名长度为2到6个汉字"},
                      NameCase{"blanks", "   ", nullptr, "请输入角色名"},
                      NameCase{"stopInside", "ab.cd", nullptr, "角色名含有非法字符"},
                      NameCase{"spaceInside", "ab cd", nullptr, "角色名含有非法字符"},
                      // Counted by lead bytes (two of them here), read only up to the end.
                      NameCase{"brokenUtf8", std::string("\xe6\x98\xff", 3), "\xe6\x98\xff", nullptr},
                      // The box holds twelve characters, the leading blank one of them.
                      NameCase{"twelveLetters", "abcdefghijkl", "abcdefghijk", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// withRole sets the result against the content: a refusal that still brings a role must not enter,
// and neither must a result of 0 that brings none.
struct CreateAnswerCase {
    const char* name;
    unsigned result;
    bool withRole;
    const char* notice;
};

class CreationAnswer : public RoleScreens, public ::testing::WithParamInterface<CreateAnswerCase> {};

TEST_P(CreationAnswer, RefusalsShowTheirTextAndChangeNothing) {
    logIn(0);
    const CreateAnswerCase& t = GetParam();
    clearNotice();
    CreatePlayerAnswer answer;
    answer.set_result(t.result);
    if (t.withRole) answer.add_playerinfo()->set_playerid(777);
    // The answer is put on the bus directly, without a creation request, so each result can be
    // tried whatever the local server would say.
    ServerTool::getInstance()->sendMsg(6, &answer);
    pumpFor(100);
    EXPECT_EQ(notice(), t.notice);
    // No enter-game request within the 100 ms: the client stays on the creation screen.
    EXPECT_TRUE(game_.receivedWithId(9).empty());
    EXPECT_NE(creation(), nullptr);
}

// A code without a text of its own shows no notice, and neither does an acceptance without a role,
// which leaves nothing to enter with.
INSTANTIATE_TEST_SUITE_P(Answers, CreationAnswer,
                         ::testing::Values(CreateAnswerCase{"accountFull", 39, false, "该账号登录人数已满"},
                                           CreateAnswerCase{"serverFull", 38, true, "服务器人数已满"},
                                           CreateAnswerCase{"nameTaken", 3, false, "角色名已存在"},
                                           CreateAnswerCase{"otherCode", 12, true, ""},
                                           CreateAnswerCase{"acceptedWithoutARole", 0, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoleScreens, AnAcceptedCreationEntersAtOnceWithTheLastRoleOfTheAnswer) {
    logIn(0);
    CreatePlayerAnswer answer;
    answer.set_result(0);
    answer.add_playerinfo()->set_playerid(555);
    // Two roles with different ids, so that taking the first one would show as 555 in the request
    // below.
    answer.add_playerinfo()->set_playerid(777);
    ServerTool::getInstance()->m_serverId = 2;
    ServerTool::getInstance()->sendMsg(6, &answer);
    // No button is pressed after the answer; it sets off the entering by itself.
    ASSERT_TRUE(pumpUntil([&] { return game_.receivedWithId(9).size() == 1; }));
    EnterGameRequest request;
    ASSERT_TRUE(request.ParseFromString(game_.receivedWithId(9)[0].body));
    EXPECT_EQ(request.playerid(), 777u);
    EXPECT_EQ(request.open_id(), kAccount);
    // The new role has to be in the login data and in the player object as well as in the request,
    // and the server in use is remembered at position 1.
    EXPECT_EQ(LoginData::getInstance()->getPlayerId(), 777u);
    EXPECT_EQ(LoginData::getInstance()->getServerIdByPos(1), 2);
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getPlayerMyself()->getId(), 777u);
}

TEST_F(RoleScreens, BackFromCreationWithoutRolesLeadsToTheAccountLogin) {
    logIn(0);
    // Looked up through the creation screen, because the hidden role list has a node of the same
    // name.
    cocos2d::Node* back = creation()->getNode("rotary");
    ASSERT_TRUE(shownUp(back));
    const cocos2d::Vec2 at = back->getParent()->convertToWorldSpace(back->getPosition());
    tap(at.x, at.y);
    // The way back is waited for here, whereas the role list's own back button has finished when
    // the tap returns.
    ASSERT_TRUE(pumpUntil([&] { return back_.count > 0; }));
    EXPECT_EQ(back_.last, 1);
    EXPECT_EQ(creation(), nullptr);
    EXPECT_EQ(roleList(), nullptr);
}

TEST_F(RoleScreens, BackFromCreationWithRolesShowsTheListAgain) {
    logIn(1);
    tapNode("createRolePic");
    ASSERT_NE(creation(), nullptr);
    // Opening creation hides the list but keeps it, so the way back can show it again without a
    // new login.
    EXPECT_FALSE(roleList()->isVisiable());
    cocos2d::Node* back = creation()->getNode("rotary");
    const cocos2d::Vec2 at = back->getParent()->convertToWorldSpace(back->getPosition());
    tap(at.x, at.y);
    ASSERT_TRUE(pumpUntil([&] { return creation() == nullptr; }));
    EXPECT_TRUE(roleList()->isVisiable());
    // With roles on the account the back button leads one screen back and not to the login, so no
    // 930 is posted.
    EXPECT_EQ(back_.count, 0);
    // Waited for instead of read once, so the check also holds while the list is being filled
    // again.
    ASSERT_TRUE(pumpUntil([&] { return roleListControl()->roleCount() == 1; }));
}

}  // namespace
