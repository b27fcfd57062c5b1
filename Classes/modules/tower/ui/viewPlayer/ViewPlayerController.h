/*
 * Declares the controller that keeps one viewed player's data and answers the view's clicks and
 * touches. A posted event enters through onShow, and the player detail comes back through
 * initData, which the model calls for answers whose result is 0. The getters hand out the
 * resulting names, levels, capacities, rows and sprites without changing them. The event handles
 * at the end tie each input to its method, and the private helpers serve the figures, tabs and
 * touches.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GetUserDetailAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/HeldRef.h"
#include "modules/common/InterfaceFigure.h"

// Declared outside fightNS because the type is global; a declaration inside the namespace would
// name a different class and the handler signatures would no longer match.
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class Entity;
class ViewPlayerMediator;

// One henchman row of the henchman tab; rows sort by the server's capacity, highest first.
struct MazaiData {
    uint32_t id = 0, fc = 0, lv = 0, quality = 0, quality_lv = 0, star_lv = 0;
    // The comparison is turned round, so a row with fc 500 counts as less than one with fc 300 and
    // std::sort puts it first. It must stay a strict >, since >= would make equal rows each
    // precede the other and break the ordering std::sort relies on. Rows with equal fc may end in
    // either order.
    bool operator<(const MazaiData& o) const { return fc > o.fc; }
};

// The player view's state and input: showing a player (355), filling every tab from 258, the
// tabs, the touches on the close button, the equipment and the life-grid stones with their
// tips, the friend buttons and the private chat. A second 258 clears what the first placed.
class ViewPlayerController : public CControler {
public:
    // Sizes both level arrays below, so an index into either runs from 0 to 5.
    static constexpr size_t kHeldPieces = 6;
    static constexpr int kClosePressed = 99999;

    ~ViewPlayerController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void initData(const GetUserDetailAnswer& answer);
    void initEquipData();
    void initPlayerAttr();
    void initMazaiData();
    void initMinggeData();
    void resetAllMenu();
    // The default null lets the tab handlers be called directly as well as through their event
    // handles, so their bodies can't count on having an event.
    void onJiaoseClick(TEvent* = nullptr);
    void onShuxingClick(TEvent* = nullptr);
    void onMazaiClick(TEvent* = nullptr);
    void onMinggeClick(TEvent* = nullptr);
    void onAddFriendClick(TEvent*);
    void onSureDelFriend(TEvent*);
    void onCanel(TEvent*);
    void onTalkTo(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void showEquipTips(int id, cocos2d::Sprite* sprite);
    void close();

    uint64_t getPlayerId() const { return m_playerId; }
    const std::string& getPlayerName() const { return m_playerName; }
    int getMazaiCapacity() const { return m_mazaiCapacity; }
    int getPlayerCapacity() const { return m_playerCapacity; }
    int getGridCapacity() const { return m_gridCapacity; }
    int getPressedIndex() const { return m_pressedIndex; }
    // The three list getters return references to the live vectors: a refill changes what the
    // caller sees, and iterators into them don't survive a reallocation.
    const std::vector<MazaiData>& getMazaiRows() const { return m_mazaiRows; }
    const std::vector<HeldRef<cocos2d::Sprite>>& getEquipFrames() const { return m_equipFrames; }
    const std::vector<HeldRef<cocos2d::Sprite>>& getGridCircles() const { return m_gridCircles; }
    // The level getters return bare pointers without a length. They cover kHeldPieces values and
    // stay valid only as long as the controller.
    const int* getUpgradeLevels() const { return m_upgradeLevels; }
    const int* getStrengthenLevels() const { return m_strengthenLevels; }
    Entity* getRoleFigure() const { return m_roleFigure.entity(); }
    Entity* getGridFigure() const { return m_gridFigure.entity(); }

private:
    ViewPlayerMediator* view() const;
    // Shows the viewed role on `holder` in `figure`: null when its rows are missing (`stop` set)
    // or the role yields no entity.
    Entity* makeFigure(InterfaceFigure& figure, cocos2d::Node* holder, bool& stop);
    void clearPlaced();
    void showTab(int tab);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    bool touchButton(cocos2d::Touch* touch, cocos2d::Sprite* sprite) const;
    int infoAttr(int id) const;
    float attr(int id) const;

    int m_upgradeLevels[kHeldPieces] = {};
    int m_strengthenLevels[kHeldPieces] = {};
    uint64_t m_playerId = 0;
    std::string m_playerName;
    int m_pressedIndex = 0;
    bool m_touchStarted = false;
    InterfaceFigure m_roleFigure;
    InterfaceFigure m_gridFigure;
    std::vector<MazaiData> m_mazaiRows;
    std::vector<HeldRef<cocos2d::Sprite>> m_equipFrames;
    std::vector<HeldRef<cocos2d::Sprite>> m_gridCircles;
    // Kept by value, so what it holds doesn't depend on the event payload that initData is given
    // by reference.
    GetUserDetailAnswer m_answer;
    int m_mazaiCapacity = 0, m_playerCapacity = 0, m_gridCapacity = 0;
    // Indexing an absent id with [] inserts it at 0.0, so a sum can start without a check; a pure
    // lookup should use find to avoid adding entries.
    std::map<int, double> m_gridAttrSums;
    bool m_listening = false;

    // Each handle is built with this, so a registration must be gone before the controller is.
    // Declared last, the handles are also destroyed first, ahead of the state their methods use.
    TEventHandle<ViewPlayerController> m_show{this, &ViewPlayerController::onShow};
    TEventHandle<ViewPlayerController> m_add{this, &ViewPlayerController::onAddFriendClick};
    TEventHandle<ViewPlayerController> m_jiaose{this, &ViewPlayerController::onJiaoseClick};
    TEventHandle<ViewPlayerController> m_shuxing{this, &ViewPlayerController::onShuxingClick};
    TEventHandle<ViewPlayerController> m_mazai{this, &ViewPlayerController::onMazaiClick};
    TEventHandle<ViewPlayerController> m_mingge{this, &ViewPlayerController::onMinggeClick};
    TEventHandle<ViewPlayerController> m_talk{this, &ViewPlayerController::onTalkTo};
    TEventHandle<ViewPlayerController> m_down{this, &ViewPlayerController::onTouchDown};
    TEventHandle<ViewPlayerController> m_up{this, &ViewPlayerController::onTouchUp};
    TEventHandle<ViewPlayerController> m_sure{this, &ViewPlayerController::onSureDelFriend};
    TEventHandle<ViewPlayerController> m_cancel{this, &ViewPlayerController::onCanel};
};

}  // namespace fightNS
