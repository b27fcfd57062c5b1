/*
 * Fills the role list from the server's answer, tracks the selected role and turns touches into
 * actions. The logged-in message triggers a request, the model passes the answer to initData, and
 * initData fills m_rows and calls selectPlayer, whose stored id and level onEnterGame uses later.
 * Touches go through two steps: the press stores a target in m_touchTarget and the release acts
 * only on the same target. Opening role creation hides this screen and keeps it alive, while
 * returning to the login releases it together with this controller, so nothing may touch members
 * after that.
 */
#include "modules/login/roleListUI/RoleListUIControler.h"

#include <cmath>
#include <cstdio>

#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoAttrs.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "inc/TouchEventData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/login/DataMonitor.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginTexts.h"
#include "modules/login/ReconnectDialog.h"
#include "modules/login/ServerManager.h"
#include "modules/login/roleListUI/RoleListUIMediator.h"
#include "modules/login/roleListUI/RoleListUIModle.h"

namespace fightNS {
namespace {

constexpr const char* kSheet = "ui/allplist/LoginPic.plist";
constexpr const char* kPlainRow = "PictureBackground.png";
constexpr const char* kBrightRow = "Bright.png";
constexpr float kButtonWidth = 401;
constexpr float kButtonHeight = 84;

// One entry per job, stored at job - 1; selectRole checks the range before it indexes the table.
struct Figure {
    const char* first;
    const char* second;
    const char* timeline;
};

// The two figure nodes and the timeline of jobs 1 to 4.
constexpr Figure kFigures[] = {{"belkor01", "moskbelkor", "FigureBelKor"},
                               {"turvik01", "turvik", "FigureTurVik"},
                               {"quessa01", "lunefa", "FigureLuNeFa"},
                               {"gomri1", "gomri", "FigureShuangdao"}};

// Looks in the frame cache first and loads the sheet only on a miss, then looks again. The result
// can still be null when the sheet lacks the name, so callers check it.
cocos2d::SpriteFrame* frameNamed(const char* name) {
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(name);
    if (frame == nullptr) {
        cache->addSpriteFramesWithFile(kSheet);
        frame = cache->getSpriteFrameByName(name);
    }
    return frame;
}

// A row or button background with that frame, insets and size.
void dress(cocos2d::Node* node, const char* frame, float left, float right, float width, float height) {
    // A node of another type, a missing node or a missing frame leaves the background as it was.
    auto* background = dynamic_cast<cocos2d::ui::Scale9Sprite*>(node);
    cocos2d::SpriteFrame* picture = frameNamed(frame);
    if (background == nullptr || picture == nullptr) return;
    background->setSpriteFrame(picture);
    background->setInsetLeft(left);
    background->setInsetRight(right);
    background->setInsetTop(0);
    background->setInsetBottom(0);
    background->setPreferredSize(cocos2d::Size(width, height));
}

// Also makes the label visible, which undoes the hiding done by cleanAllRole.
void setOutlined(cocos2d::Node* node, const std::string& text) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    if (label == nullptr) return;
    label->setString(text);
    label->enableOutline(cocos2d::Color4B(104, 0, 0, 255), 1);
    label->setVisible(true);
}

}  // namespace

// Mirrors the four listenMsg calls of __inited: the handles are members and would dangle on the
// bus after this object is gone. A handle added there needs its removal here.
RoleListUIControler::~RoleListUIControler() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kMsgLoggedIn, m_showHandle);
    bus->removeMsg(kMsgBackFromCreation, m_backHandle);
    bus->removeMsg(kMsgConnectResult, m_reconnectHandle);
    bus->removeMsg(kMsgNoRole, m_createHandle);
    for (Row& row : m_rows) row = Row();
}

void RoleListUIControler::initModle() { m_modle = new RoleListUIModle(); }

void RoleListUIControler::inited() { __inited(); }

void RoleListUIControler::__inited() {
    if (GUILayer* view = static_cast<RoleListUIMediator*>(m_mediator)->getView()) {
        view->setTouchMode(1);
        view->getDispatcher()->addEventListener("onEnterGameClick", m_enterHandle);
        view->getDispatcher()->addEventListener(kGUITouchBegan, m_downHandle);
        view->getDispatcher()->addEventListener(kGUITouchEnded, m_upHandle);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kMsgLoggedIn, m_showHandle);
    bus->listenMsg(kMsgBackFromCreation, m_backHandle);
    bus->listenMsg(kMsgConnectResult, m_reconnectHandle);
    bus->listenMsg(kMsgNoRole, m_createHandle);
    m_selectedRow = 1;
    cleanAllRole();
}

void RoleListUIControler::onShow(TEvent*) { RoleListUIModle::onRoleListCall(); }

// Hides the nodes of all five rows and resets their data to id 0, the mark of an empty row. The
// selection and m_roleCount keep their values until the next initData.
void RoleListUIControler::cleanAllRole() {
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    for (int k = 1; k <= kRows; ++k) {
        for (const char* format : {"rolePic%d", "roleNameLable%d", "roleName%d", "m_frameIcon%d", "lv%d"})
            setShown(mediator->getRowNode(format, k), false);
        m_rows[k] = Row();
    }
}

// Rebuilds the whole list from one answer. Roles beyond the fifth are ignored, and an answer
// without roles leaves every row empty with nothing selected to enter with.
void RoleListUIControler::initData(const PlayerInfoAnswer* answer) {
    if (answer == nullptr) return;
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    cleanAllRole();
    if (auto* area = dynamic_cast<cocos2d::Label*>(mediator->getNode("current_area")))
        area->setString(ServerTool::getInstance()->m_serverName);
    m_roleCount = answer->playerinfo_size() < kRows ? answer->playerinfo_size() : kRows;
    mediator->setVisible(true);
    unselectAllFrameIcon();
    if (cocos2d::extension::ScrollView* list = mediator->getList()) {
        // Only five roles need scrolling: the content is then 5 * 80 = 400 high in a 326 window,
        // and the offset 326 - 400 = -74 shows its top. With fewer roles the content is 326 high,
        // the offset is 0 and bouncing is off.
        const bool full = m_roleCount == kRows;
        const float height = full ? kRowHeight * kRows : kListHeight;
        list->setBounceable(full);
        list->setContentSize(cocos2d::Size(kRowWidth, height));
        list->setContentOffset(cocos2d::Vec2(0, kListHeight - height));
    }
    // Rows are filled downwards from the highest number. Three roles take rows 4, 3 and 2; five
    // take rows 5 to 1. Row 5 is used only by a full list.
    int row = m_roleCount == kRows ? kRows : kRows - 1;
    for (int i = 0; i < m_roleCount; ++i, --row) {
        const PlayerBaseInfo& role = answer->playerinfo(i);
        const unsigned job = static_cast<unsigned>(getAttrValueFromPlayerInfo(&role, ATTR_JOB));
        const unsigned level = static_cast<unsigned>(getAttrValueFromPlayerInfo(&role, ATTR_LEVEL));
        if (auto* picture = dynamic_cast<cocos2d::Sprite*>(mediator->getRowNode("rolePic%d", row))) {
            if (cocos2d::SpriteFrame* frame = getSpriteFrame(static_cast<int>(job))) picture->setSpriteFrame(frame);
            picture->setVisible(true);
        }
        setShown(mediator->getRowNode("roleNameLable%d", row), true);
        setOutlined(mediator->getRowNode("roleName%d", row), role.name());
        setShown(mediator->getRowNode("m_frameIcon%d", row), true);
        char lv[24];
        std::snprintf(lv, sizeof(lv), "LV.%u", level);
        setOutlined(mediator->getRowNode("lv%d", row), lv);
        m_rows[row] = Row{role.playerid(), job, level};
    }
    // Selects the role saved at the last login. This has to follow the loop, because checkRole and
    // selectPlayer read m_rows.
    selectPlayer(checkRole(LoginData::getInstance()->getPlayerId()));
}

int RoleListUIControler::checkRole(uint64_t id) const {
    // Empty rows hold id 0, so without the first test a saved id of 0 could match one of them.
    for (int k = 1; k <= kRows; ++k)
        if (m_rows[k].id != 0 && m_rows[k].id == id) return k;
    // Without a match row 4 is chosen: the first role of a list of one to four, the second of a
    // full one, and an empty row when there are no roles.
    return kRows - 1;
}

// Clears every figure and row highlight first, then lights the one row, so at most one stays
// selected. Selecting an empty row stores id 0, which onEnterGame refuses, and job 0, which shows
// no figure.
void RoleListUIControler::selectPlayer(int row) {
    if (row < 1 || row > kRows) return;
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    GameMusicTool::playEventByEnum(23);
    unselectAllRole();
    unselectAllFrameIcon();
    // Row 1 is filled only in a full list, where it lies at the bottom; offset 0 scrolls the list
    // to that end.
    if (row == 1 && mediator->getList() != nullptr) mediator->getList()->setContentOffset(cocos2d::Vec2(0, 0));
    setShown(mediator->getRowNode("Light%d_1", row), true);
    dress(mediator->getRowNode("m_frameIcon%d", row), kBrightRow, 0, 0, kRowWidth, kRowHeight);
    if (GUILayer* view = mediator->getView()) {
        view->playAnimation("loopAni select");
        view->playAnimation("Effect Timeline");
    }
    m_selectedRow = row;
    m_selectedId = m_rows[row].id;
    m_selectedLevel = m_rows[row].level;
    selectRole(m_rows[row].job);
}

// Shows the job's two nodes and plays its timeline. It hides nothing itself, so unselectAllRole
// must run before it or the previous figure stays visible. Jobs outside 1 to 4 show none.
void RoleListUIControler::selectRole(unsigned job) {
    if (job < 1 || job > 4) return;
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    const Figure& figure = kFigures[job - 1];
    setShown(mediator->getNode(figure.first), true);
    setShown(mediator->getNode(figure.second), true);
    if (GUILayer* view = mediator->getView()) view->playAnimation(figure.timeline);
}

void RoleListUIControler::unselectAllRole() {
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    for (const Figure& figure : kFigures) {
        setShown(mediator->getNode(figure.first), false);
        setShown(mediator->getNode(figure.second), false);
    }
}

// Puts the plain background on all rows and hides their lights. Row visibility is left alone, so
// empty rows remain hidden.
void RoleListUIControler::unselectAllFrameIcon() {
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    for (int k = 1; k <= kRows; ++k) {
        dress(mediator->getRowNode("m_frameIcon%d", k), kPlainRow, 0, 0, kRowWidth, kRowHeight);
        setShown(mediator->getRowNode("Light%d_1", k), false);
    }
}

cocos2d::SpriteFrame* RoleListUIControler::getSpriteFrame(int job) {
    static const char* kPictures[] = {"MoskBelkor.png", "TurvikRole.png", "LuNefa.png", "Shuangdao.png"};
    // An unknown job gets the plain row picture instead of an index outside the table.
    return frameNamed(job >= 1 && job <= 4 ? kPictures[job - 1] : kPlainRow);
}

// Does more than look up a name: on a match it also writes the server's address and port into
// ServerTool. An unknown id returns an empty string and leaves both unchanged.
std::string RoleListUIControler::findServerName(int id) {
    ServerTool* tool = ServerTool::getInstance();
    for (const ServerData& entry : ServerManager::getInstance()->getServerList()) {
        if (static_cast<int>(entry.id) != id) continue;
        tool->m_host = entry.serverIp;
        tool->m_port = std::atoi(entry.port1.c_str());
        return entry.serverName;
    }
    return "";
}

// Tests a w by h box starting at the background's world position, edges included. The visibility
// test keeps empty rows, whose backgrounds are hidden, from being selected.
bool RoleListUIControler::touchRole(cocos2d::Touch* touch, cocos2d::ui::Scale9Sprite* background, float w, float h) const {
    if (touch == nullptr || background == nullptr || !background->isVisible()) return false;
    const cocos2d::Vec2 o = worldPositionOf(background);
    const cocos2d::Vec2 at = touch->getLocation();
    return at.x >= o.x && at.x <= o.x + w && at.y >= o.y && at.y <= o.y + h;
}

bool RoleListUIControler::onBack(cocos2d::Touch* touch) const {
    cocos2d::Node* back = static_cast<RoleListUIMediator*>(m_mediator)->getNode("rotary");
    return nearCentre(back, touch->getLocation(), 131, 33.5f);
}

bool RoleListUIControler::onCreateButton(cocos2d::Touch* touch) const {
    cocos2d::Node* button = static_cast<RoleListUIMediator*>(m_mediator)->getNode("createRoleBtn");
    if (button == nullptr) return false;
    const cocos2d::Vec2 o = worldPositionOf(button);
    const cocos2d::Vec2 at = touch->getLocation();
    return at.x >= o.x && at.x <= o.x + kButtonWidth && at.y >= o.y && at.y <= o.y + kButtonHeight;
}

int RoleListUIControler::rowAt(cocos2d::Touch* touch) const {
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    cocos2d::extension::ScrollView* list = mediator->getList();
    if (list == nullptr) return 0;
    const cocos2d::Vec2 o = worldPositionOf(list);
    const cocos2d::Vec2 at = touch->getLocation();
    // Rows scrolled out of the window still have a world position, so a touch must first lie
    // strictly inside the 326 high window. Otherwise a clipped row could be hit outside the list.
    if (!(at.x > o.x && at.x < o.x + kButtonWidth && at.y > o.y && at.y < o.y + kListHeight)) return 0;
    // The touch box is 84 high and a background 80, so boxes of adjoining rows can overlap; the
    // lower row number then wins.
    for (int k = 1; k <= kRows; ++k) {
        auto* background = dynamic_cast<cocos2d::ui::Scale9Sprite*>(mediator->getRowNode("m_frameIcon%d", k));
        if (touchRole(touch, background, kButtonWidth, kButtonHeight)) return k;
    }
    return 0;
}

void RoleListUIControler::setCreateBackground(const char* frame) {
    dress(static_cast<RoleListUIMediator*>(m_mediator)->getNode("createRoleBtn"), frame, 5, 30, kButtonWidth, kButtonHeight);
}

// Checks back, then create, then the rows, and the first hit wins. checkTouchUp must keep the same
// order, or a touch on overlapping areas would give two different targets. Back and create also
// get their pressed look here.
int RoleListUIControler::checkTouchDown(cocos2d::Touch* touch) {
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    if (onBack(touch)) {
        if (cocos2d::Node* back = mediator->getNode("rotary")) back->setScale(1.1f);
        return kTargetBack;
    }
    if (onCreateButton(touch)) {
        setCreateBackground(kBrightRow);
        return kTargetCreate;
    }
    const int row = rowAt(touch);
    return row != 0 ? row : kNoTarget;
}

int RoleListUIControler::checkTouchUp(cocos2d::Touch* touch) {
    // Both buttons lose the pressed look before any hit test, so it also goes away when the finger
    // has slid off.
    setCreateBackground(kPlainRow);
    if (cocos2d::Node* back = static_cast<RoleListUIMediator*>(m_mediator)->getNode("rotary")) back->setScale(1.0f);
    if (onBack(touch)) return kTargetBack;
    if (onCreateButton(touch)) return kTargetCreate;
    const int row = rowAt(touch);
    return row != 0 ? row : kNoTarget;
}

void RoleListUIControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_touchTarget = touch != nullptr ? checkTouchDown(touch) : kNoTarget;
}

void RoleListUIControler::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // The stored target is cleared before acting, since the back action destroys this controller.
    // Each press is thereby used once.
    const int target = m_touchTarget;
    m_touchTarget = kNoTarget;
    if (touch == nullptr || target == kNoTarget) return;
    // Only a touch that ends where it began counts.
    if (checkTouchUp(touch) != target) return;
    if (target == kTargetBack) return onReturnLoginClick();
    if (target == kTargetCreate) return onCreateRole(nullptr);
    selectPlayer(target);
}

// Reached from the create button and from the message that the account has no role. Neither path
// reads the event, so null is fine.
void RoleListUIControler::onCreateRole(TEvent*) {
    GameMusicTool::restartBGM();
    // m_roleCount is capped at five by initData, so this refuses exactly the full list and keeps
    // the screen open.
    if (m_roleCount > 4) {
        CommonTipsManage::getInstance()->playAnimTipsText(kFullText);
        return;
    }
    changeToCreateRole();
    static_cast<RoleListUIMediator*>(m_mediator)->setVisible(false);
}

void RoleListUIControler::changeToCreateRole() {
    auto* mediator = static_cast<RoleListUIMediator*>(m_mediator);
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    // The creation screen is made only if it isn't shown yet, and it is given the same target as
    // this one.
    if (!screens->isMediatorShow(kRoleCreateScreen)) {
        if (CMediator* creation = screens->getMediator(kRoleCreateScreen, true)) creation->registerTarget(mediator->getTarget());
    }
    mediator->setVisible(false);
    TMessage::getInstance()->sendMsg(kMsgCreationShown);
}

// The list is requested again, since it may have changed. The answer fills the rows only if the
// creation screen is no longer shown by then; RoleListUIModle::onRoleListBack drops it otherwise.
void RoleListUIControler::backFromRoleCreate(TEvent*) {
    static_cast<RoleListUIMediator*>(m_mediator)->setVisible(true);
    RoleListUIModle::onRoleListCall();
}

void RoleListUIControler::onReturnLoginClick() {
    GameMusicTool::playEventByEnum(7);
    cleanAllRole();
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    // The creation screen goes first and this one last. After the second release only the static
    // call is left, which needs no member.
    screens->releaseMediator(kRoleCreateScreen);
    screens->releaseMediator(kRoleListScreen);  // this controller goes with it
    GameSceneManage::gameCallBackLogin();
}

void RoleListUIControler::onReconnectServer(TEvent* event) {
    // Only a lost connection: 906 also reports a connection that succeeded (0).
    const int* result = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // A null payload is treated like success: no dialog opens.
    if (result == nullptr || *result == 0) return;
    showWarningDialog(kConnectFailedText);
    VAzoChannel::instance()->addTag("DISCONNECT", "LOGIN");
}

// Has a dialog for the connection text only; other text ids are ignored. The dialog gets pointers
// to two member handles, so it must not outlive this controller.
void RoleListUIControler::showWarningDialog(int textId) {
    if (textId == kConnectFailedText) showReconnectDialog(getTarget(), &m_cancelHandle, &m_certainHandle);
}

void RoleListUIControler::onCancelClick(TEvent*) {
    // The dialog is released first because onReturnLoginClick destroys the controller that owns
    // its handles.
    LoginMediatorManager::getInstance()->releaseMediator(kWarningScreen);
    onReturnLoginClick();
}

// Both buttons of the dialog lead to the login.
void RoleListUIControler::onCertainClick(TEvent*) { onCancelClick(nullptr); }

void RoleListUIControler::onEnterGame(TEvent*) {
    GameMusicTool::playEventByEnum(25);
    if (m_selectedId == 0) return;  // no role shown
    ServerTool* tool = ServerTool::getInstance();
    LoginData* data = LoginData::getInstance();
    // Role, server and account are saved before the request goes out, so that initData can
    // preselect this role next time.
    data->setPlayerId(m_selectedId);
    data->setLoginServer(tool->m_serverId);
    data->setLoginOpenId(tool->m_rawOpenId);
    data->save();
    RoleListUIModle::enterGameByIndex(m_selectedId);
    // Called for the name in the statistics, but it also sets ServerTool's address and port.
    const std::string server = findServerName(tool->m_serverId);
    VAzoChannel::instance()->addTag("LOGIN", "ENTER_GAME");
    VAzoChannel::instance()->onEnterGame("1", "0", "0", server, std::to_string(m_selectedLevel));
    DataMonitor::getInstance()->enterGame(tool->m_serverId, m_selectedId);
}

}  // namespace fightNS
