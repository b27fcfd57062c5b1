/*
 * Declares the server list screen's controller, its empty model, and the sizes and message numbers
 * they work with. The filling methods and the touch handlers share the node arrays and counts:
 * what the former make and show is what the latter test. initDistrictAndServer redraws the whole
 * screen, while selectDistrict and selectMyServers replace only the right-hand column.
 */
#pragma once
#include <array>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"

class TEvent;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class ServerListNode;
class ServerNode;
struct ServerData;

// The server list holds no state of its own: the list is the server list service's.
class ServerListModel : public CModle {};

// The server list's input and filling: districts, cells, the own servers and the top box.
class ServerListController : public CControler {
public:
    static constexpr int kMsgShow = 5;
    static constexpr int kMsgPicked = 6;
    static constexpr int kScreenId = 5;
    static constexpr int kMaxDistricts = 100;
    // Twice a district's ten. Only selectMyServers can go past ten, and it stops filling at this
    // count.
    static constexpr int kMaxCells = 20;
    // Shares m_pressedDistrict with the 0-based district indexes, so it must stay above the
    // largest of them, 99.
    static constexpr int kOwnServers = 99999;
    static constexpr int kNothingPressed = -1;
    static constexpr int kDistrictTextId = 450;
    static constexpr float kRowHeight = 55;
    static constexpr float kDistrictWidth = 205;
    static constexpr float kMinDistrictHeight = 355;
    static constexpr float kCellRowHeight = 60;
    static constexpr float kCellRightX = 355;
    static constexpr float kOwnWidth = 645;
    static constexpr float kMoveLimit = 60;

    ~ServerListController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);

    void initDistrictAndServer();
    void initLoginServer();
    void selectDistrict(int index);
    void selectMyServers();

    int districtCount() const { return m_districtCount; }
    ServerListNode* districtRow(int district) const;  // 1-based, null when not made
    ServerNode* cell(int position) const;

private:
    cocos2d::Node* districtContainer() const;
    cocos2d::Node* serverContainer() const;
    void hideCells();
    void hideRowLights();
    void hideCellLights();
    // Fills the next cell (position `j`) from `entry` at height `y`.
    void fillCell(int j, const ServerData& entry, float y);
    int hitDistrict(const cocos2d::Vec2& at) const;
    bool hitOwnServers(const cocos2d::Vec2& at) const;
    int hitCell(const cocos2d::Vec2& at) const;
    bool hitBox(const cocos2d::Vec2& at) const;
    void pick(int serverId);

    // Slot 0 stays empty because districts count from 1, hence the extra place. A non-null entry
    // here or in m_cells holds a reference that the destructor gives back.
    std::array<ServerListNode*, kMaxDistricts + 1> m_rows{};
    std::array<ServerNode*, kMaxCells> m_cells{};
    int m_districtCount = 0;
    int m_usedCount = 0;
    int m_pressedDistrict = kNothingPressed;
    int m_pressedCell = kNothingPressed;
    // Stays -1 unless the touch began on the top box.
    int m_pickedId = -1;
    bool m_tap = false;
    TEventHandle<ServerListController> m_showHandle{this, &ServerListController::onShow};
    TEventHandle<ServerListController> m_downHandle{this, &ServerListController::onTouchDown};
    TEventHandle<ServerListController> m_moveHandle{this, &ServerListController::onTouchMove};
    TEventHandle<ServerListController> m_upHandle{this, &ServerListController::onTouchUp};
};

}  // namespace fightNS
