/*
 * Fills the server list screen and turns touches on it into a server choice. Message 5 makes it
 * build one row per ten servers and fill the cells, either from a district or from the player's
 * own servers in LoginData. A touch runs through three handlers that share m_tap and the pressed
 * fields: down records the target, move may cancel it, and up acts if the finger is still on that
 * target. Each cell carries its server's id as its tag, which is what pick saves before it posts 6
 * and releases the screen.
 */
#include "modules/login/serverListUI/ServerListController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/TouchEventData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginTexts.h"
#include "modules/login/ServerManager.h"
#include "modules/login/serverListUI/ServerListMediator.h"
#include "modules/login/serverListUI/ServerListNodes.h"

namespace fightNS {
namespace {

// The list holds the status as text. Text that doesn't start with a number counts as state 0.
int stateOf(const ServerData& entry) { return std::atoi(entry.status.c_str()); }

// A node that is missing or isn't a Label is left alone, so a layout may lack one of them.
void setLabel(cocos2d::Node* node, const std::string& text, const cocos2d::Color3B& colour) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    if (label == nullptr) return;
    label->setString(text);
    label->setColor(colour);
}

// Number, name and state caption of `entry`, in its state's colour.
void showEntry(cocos2d::Node* number, cocos2d::Node* name, cocos2d::Node* state, const ServerData& entry) {
    const int s = stateOf(entry);
    const cocos2d::Color3B colour = ServerManager::getServerStateColor(s);
    setLabel(number, entry.serverId, colour);
    setLabel(name, entry.serverName, colour);
    setLabel(state, loginText(ServerManager::getChineseIdByState(s)), colour);
}

// The box starts at the node's world position and reaches right and up, edges included. Null is a
// miss, so callers may pass slots that were never made. Only the node's own visible flag is
// tested, not its parents'.
bool inBox(const cocos2d::Node* node, const cocos2d::Vec2& at, float width, float height) {
    if (node == nullptr || !node->isVisible()) return false;
    const cocos2d::Vec2 o = worldPositionOf(node);
    return at.x >= o.x && at.x <= o.x + width && at.y >= o.y && at.y <= o.y + height;
}

// The result points into the list itself, so use it at once and don't keep it across a reload of
// the list.
const ServerData* entryWithId(int id) {
    for (const ServerData& entry : ServerManager::getInstance()->getServerList())
        if (static_cast<int>(entry.id) == id) return &entry;
    return nullptr;
}

}  // namespace

// A row or cell comes from make() with a reference that belongs to this controller, apart from the
// one its container takes in addChild. Without these releases the nodes would never be freed.
ServerListController::~ServerListController() {
    TMessage::getInstance()->removeMsg(kMsgShow, m_showHandle);
    for (ServerListNode*& row : m_rows) {
        if (row != nullptr) row->release();
        row = nullptr;
    }
    for (ServerNode*& c : m_cells) {
        if (c != nullptr) c->release();
        c = nullptr;
    }
}

void ServerListController::initModle() { m_modle = new ServerListModel(); }

// Only hooks up the listeners. The content waits for message 5, because the list may not have
// arrived yet.
void ServerListController::inited() {
    if (GUILayer* view = static_cast<ServerListMediator*>(m_mediator)->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener(kGUITouchBegan, m_downHandle);
        view->getDispatcher()->addEventListener(kGUITouchMoved, m_moveHandle);
        view->getDispatcher()->addEventListener(kGUITouchEnded, m_upHandle);
    }
    TMessage::getInstance()->listenMsg(kMsgShow, m_showHandle);
    m_pressedCell = kNothingPressed;
}

cocos2d::Node* ServerListController::districtContainer() const {
    auto* scroll = static_cast<ServerListMediator*>(m_mediator)->districtScroll();
    return scroll != nullptr ? scroll->getContainer() : nullptr;
}

cocos2d::Node* ServerListController::serverContainer() const {
    auto* scroll = static_cast<ServerListMediator*>(m_mediator)->serverScroll();
    return scroll != nullptr ? scroll->getContainer() : nullptr;
}

// Districts count from 1, so 0 is refused although the array has a slot 0.
ServerListNode* ServerListController::districtRow(int district) const {
    return district >= 1 && district <= kMaxDistricts ? m_rows[district] : nullptr;
}

ServerNode* ServerListController::cell(int position) const {
    return position >= 0 && position < kMaxCells ? m_cells[position] : nullptr;
}

void ServerListController::onShow(TEvent*) {
    initDistrictAndServer();
    if (GUILayer* view = static_cast<ServerListMediator*>(m_mediator)->getView()) view->setVisible(true);
}

// Runs on every show and again when a late list arrives, so it must cope with rows from an earlier
// run: all are hidden first, then the ones needed are reused or made. With an empty list the rows
// stay hidden and the cells aren't touched.
void ServerListController::initDistrictAndServer() {
    for (ServerListNode* row : m_rows) setShown(row, false);
    initLoginServer();
    const auto& list = ServerManager::getInstance()->getServerList();
    if (list.empty()) return;
    // Rounds up so that a part-filled district gets a row too: 23 servers give (23 + 9) / 10 = 3.
    // The cap keeps d inside m_rows.
    m_districtCount = static_cast<int>((list.size() + 9) / 10);
    if (m_districtCount > kMaxDistricts) m_districtCount = kMaxDistricts;
    auto* mediator = static_cast<ServerListMediator*>(m_mediator);
    cocos2d::extension::ScrollView* scroll = mediator->districtScroll();
    cocos2d::Node* container = districtContainer();
    if (scroll == nullptr || container == nullptr) return;
    float height = kRowHeight * m_districtCount;
    if (height < kMinDistrictHeight) height = kMinDistrictHeight;
    scroll->setContentSize(cocos2d::Size(kDistrictWidth, height));
    // View height minus content height brings the top of the content to the top of the view, since
    // y grows upwards.
    scroll->setContentOffset(cocos2d::Vec2(0, scroll->getViewSize().height - height));
    const std::string range = loginText(kDistrictTextId);
    // The highest district goes on top. With 3 districts the rows need only 165, so the height is
    // the minimum 355: row 3 sits at 355 - 55 = 300 and row 1 at 355 - 165 = 190.
    for (int d = m_districtCount; d >= 1; --d) {
        if (m_rows[d] == nullptr) {
            m_rows[d] = ServerListNode::make();
            container->addChild(m_rows[d]);
        }
        m_rows[d]->setPosition(cocos2d::Vec2(0, height - kRowHeight * (m_districtCount - d + 1)));
        char text[64];
        // District 3 reads 21 to 30: the text gives the full ten even when the list ends at 23.
        std::snprintf(text, sizeof(text), "%3d-%3d", 10 * d - 9, 10 * d);
        m_rows[d]->setText(text + range);
        m_rows[d]->setVisible(true);
    }
    // The player's own servers come up first if there are some, otherwise the highest district.
    // selectDistrict takes a 0-based index, one less than the row number.
    m_usedCount = LoginData::getInstance()->getLoginServerNum();
    if (m_usedCount > 0) {
        setShown(mediator->getNode("my_light"), true);
        selectMyServers();
    } else {
        selectDistrict(m_districtCount - 1);
    }
}

// The top box has two looks: label8 and label9 go with the current server, label3 and label4 with
// a recommended one. All four are hidden first, since an earlier run may have shown the other
// pair.
void ServerListController::initLoginServer() {
    auto* mediator = static_cast<ServerListMediator*>(m_mediator);
    for (const char* name : {"label8", "label9", "label3", "label4"}) setShown(mediator->getNode(name), false);
    const auto& list = ServerManager::getInstance()->getServerList();
    if (list.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "server list empty");
        return;
    }
    ServerTool* tool = ServerTool::getInstance();
    const ServerData* current = entryWithId(tool->m_serverId);
    // An id that isn't in the list, or an entry in state -1, doesn't count as current and leads on
    // to the recommendation.
    if (current != nullptr && stateOf(*current) != -1) {
        showEntry(mediator->getNode("label5"), mediator->getNode("label6"), mediator->getNode("label7"), *current);
        setShown(mediator->getNode("label8"), true);
        setShown(mediator->getNode("label9"), true);
        return;
    }
    setShown(mediator->getNode("label3"), true);
    setShown(mediator->getNode("label4"), true);
    // Every entry is considered, the lowest id too, so a list whose only new server has the
    // lowest id still recommends it.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // The search starts at the end of the list, so of several entries in state 2 the last one
        // is recommended.
        if (stateOf(*it) != 2) continue;
        showEntry(mediator->getNode("label5"), mediator->getNode("label6"), mediator->getNode("label7"), *it);
        // onTouchUp picks ServerTool's id when the box is tapped, so that id has to follow the
        // server shown here.
        tool->m_serverId = static_cast<int>(it->id);
        return;
    }
}

void ServerListController::hideCells() {
    for (ServerNode* c : m_cells) setShown(c, false);
}

void ServerListController::hideRowLights() {
    for (ServerListNode* row : m_rows)
        if (row != nullptr) row->setLight(false);
}

void ServerListController::hideCellLights() {
    for (ServerNode* c : m_cells)
        if (c != nullptr) c->setLight(false);
}

// Cells are made on first use and refilled afterwards. Labels and tag must change together: the
// tag is the id that a tap on the cell picks.
void ServerListController::fillCell(int j, const ServerData& entry, float y) {
    cocos2d::Node* container = serverContainer();
    if (container == nullptr || j < 0 || j >= kMaxCells) return;
    if (m_cells[j] == nullptr) {
        m_cells[j] = ServerNode::make();
        container->addChild(m_cells[j]);
    }
    ServerNode* c = m_cells[j];
    // Two columns: even positions at x 0, odd ones at 355.
    c->setPosition(cocos2d::Vec2(j % 2 == 0 ? 0 : kCellRightX, y));
    c->setTag(static_cast<int>(entry.id));
    showEntry(c->getRegisterNodeByName("area"), c->getRegisterNodeByName("area_name"), c->getRegisterNodeByName("area_state"),
              entry);
    c->setVisible(true);
}

// The index is 0-based. The old cells are hidden first so that a short district shows no
// leftovers: index 2 of a 23-entry list fills cells 0 to 2 from entries 20 to 22, then stops.
void ServerListController::selectDistrict(int index) {
    hideCells();
    cocos2d::extension::ScrollView* scroll = static_cast<ServerListMediator*>(m_mediator)->serverScroll();
    if (scroll == nullptr || index < 0) return;
    scroll->setBounceable(false);
    scroll->setVisible(true);
    const float height = scroll->getContentSize().height;
    const auto& list = ServerManager::getInstance()->getServerList();
    for (int j = 0; j < 10; ++j) {
        const size_t at = static_cast<size_t>(10 * index + j);
        if (at >= list.size()) break;
        // The integer division puts two cells on a line: j 0 and 1 lie 60 below the top, 2 and 3
        // lie 120 below, 8 and 9 lie 300 below.
        fillCell(j, list[at], height - (j / 2 * kCellRowHeight + kCellRowHeight));
    }
}

void ServerListController::selectMyServers() {
    hideCells();
    cocos2d::extension::ScrollView* scroll = static_cast<ServerListMediator*>(m_mediator)->serverScroll();
    if (scroll == nullptr) return;
    LoginData* data = LoginData::getInstance();
    m_usedCount = data->getLoginServerNum();
    scroll->setBounceable(m_usedCount > 10);
    scroll->setVisible(m_usedCount > 0);
    // Up to ten servers get 300, which is five lines of 60. Beyond that the lines are rounded up:
    // 13 servers take 7 lines, so 420.
    const float height = m_usedCount <= 10 ? 300 : kCellRowHeight * ((m_usedCount + 1) / 2);
    scroll->setContentSize(cocos2d::Size(kOwnWidth, height));
    scroll->setContentOffset(cocos2d::Vec2(0, scroll->getViewSize().height - height));
    int j = 0;
    // Slots count from 1 and an id of 0 ends them. j moves on only when a cell was filled, so a
    // server that is no longer listed or is in state -1 leaves no gap.
    for (int slot = 1; slot <= m_usedCount && j < kMaxCells; ++slot) {
        const int id = data->getServerIdByPos(slot);
        if (id == 0) break;
        const ServerData* entry = entryWithId(id);
        if (entry == nullptr || stateOf(*entry) == -1) continue;
        fillCell(j, *entry, (height - kCellRowHeight) - (j / 2 * kCellRowHeight));
        ++j;
    }
}

// Gives the 1-based district or 0 for a miss, which lets onTouchDown use the result as its
// condition.
int ServerListController::hitDistrict(const cocos2d::Vec2& at) const {
    for (int d = m_districtCount; d >= 1; --d)
        if (inBox(m_rows[d], at, kDistrictWidth, kCellRowHeight)) return d;
    return 0;
}

bool ServerListController::hitOwnServers(const cocos2d::Vec2& at) const {
    return nearCentre(static_cast<ServerListMediator*>(m_mediator)->getNode("my_light"), at, 102.5f, 30);
}

int ServerListController::hitCell(const cocos2d::Vec2& at) const {
    // A hidden cell still carries the server it showed last: only shown cells count.
    for (int j = 0; j < kMaxCells; ++j)
        if (inBox(m_cells[j], at, 290, kCellRowHeight)) return j;
    return kNothingPressed;
}

bool ServerListController::hitBox(const cocos2d::Vec2& at) const {
    return nearCentre(static_cast<ServerListMediator*>(m_mediator)->getNode("currentServer"), at, 340, 55);
}

// The first target that matches wins, so a touch records one at most. Only highlights change here;
// the cells are refilled on release, so dragging the column doesn't switch districts.
void ServerListController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_tap = false;
    // What an earlier touch pressed does not carry over to this one.
    m_pressedDistrict = kNothingPressed;
    m_pressedCell = kNothingPressed;
    m_pickedId = -1;
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    auto* mediator = static_cast<ServerListMediator*>(m_mediator);
    if (const int d = hitDistrict(at)) {
        // Kept 0-based, as selectDistrict wants it; onTouchUp adds the 1 back to compare it with
        // hitDistrict.
        m_pressedDistrict = d - 1;
        setShown(mediator->getNode("my_light"), false);
        hideRowLights();
        m_rows[d]->setLight(true);
        m_tap = true;
    } else if (hitOwnServers(at)) {
        m_pressedDistrict = kOwnServers;
        setShown(mediator->getNode("my_light"), true);
        m_tap = true;
    } else if (const int j = hitCell(at); j != kNothingPressed) {
        m_pressedCell = j;
        hideCellLights();
        m_cells[j]->setLight(true);
        m_tap = true;
    } else if (hitBox(at)) {
        // Remembered so that onTouchUp can tell whether the current server changed during the
        // touch, in which case nothing is picked.
        m_pickedId = ServerTool::getInstance()->m_serverId;
        m_tap = true;
    }
}

void ServerListController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // Moving 60 or more up or down from the start makes the touch a scroll. Going back doesn't
    // restore the tap, as only onTouchDown sets it. Sideways movement isn't measured.
    if (std::fabs(touch->getLocation().y - touch->getStartLocation().y) >= kMoveLimit) m_tap = false;
}

void ServerListController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_tap || touch == nullptr) return;
    // Has to be cleared before the actions below: after pick this object may no longer be used.
    m_tap = false;
    const cocos2d::Vec2 at = touch->getLocation();
    // kOwnServers lives in the same field and must be ruled out here, or a tap on the own servers
    // would end in this branch.
    if (m_pressedDistrict != kNothingPressed && m_pressedDistrict != kOwnServers) {
        if (hitDistrict(at) == m_pressedDistrict + 1) selectDistrict(m_pressedDistrict);
        return;
    }
    if (m_pressedDistrict == kOwnServers) {
        if (hitOwnServers(at)) {
            hideRowLights();
            selectMyServers();
        }
        return;
    }
    if (m_pressedCell != kNothingPressed) {
        if (hitCell(at) == m_pressedCell) pick(m_cells[m_pressedCell]->getTag());
        return;
    }
    // The box picks what it shows, and only a server the list holds.
    const int current = ServerTool::getInstance()->m_serverId;
    if (hitBox(at) && m_pickedId == current && entryWithId(current) != nullptr) pick(current);
}

// The id is stored before message 6 goes out, so that listeners find the new choice in place. The
// release must stay last, and callers must not touch members after this returns.
void ServerListController::pick(int serverId) {
    LoginData::getInstance()->setServerId(serverId);
    LoginData::getInstance()->save();
    if (GUILayer* view = static_cast<ServerListMediator*>(m_mediator)->getView()) view->setVisible(false);
    TMessage::getInstance()->sendMsg(kMsgPicked);
    LoginMediatorManager::getInstance()->releaseMediator(kScreenId);  // this controller goes with it
}

}  // namespace fightNS
