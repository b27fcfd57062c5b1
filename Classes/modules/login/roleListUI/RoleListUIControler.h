/*
 * Declares the role list's controller, its message numbers, touch targets and layout sizes. Rows
 * are numbered from 1 to kRows throughout, in the layout's node names as well as in m_rows. The
 * public handlers are reached through the TEventHandle members, which inited() attaches to the
 * view and the message bus, or which are lent to the lost-connection dialog.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class PlayerInfoAnswer;
class TEvent;
namespace cocos2d {
class SpriteFrame;
class Touch;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// The role list's input: the rows, the create and back buttons, entering the game and the
// lost-connection dialog.
class RoleListUIControler : public CControler {
public:
    static constexpr int kRows = 5;
    static constexpr int kMsgLoggedIn = 1;
    static constexpr int kMsgCreationShown = 2;
    static constexpr int kMsgBackFromCreation = 3;
    // Sent by RoleListUIMediator under a constant of its own; the two values must stay equal.
    static constexpr int kMsgNoRole = 18;
    static constexpr int kMsgConnectResult = 906;
    static constexpr int kRoleListScreen = 3;
    static constexpr int kRoleCreateScreen = 4;
    static constexpr int kWarningScreen = 15;
    static constexpr int kFullText = 38;
    static constexpr int kConnectFailedText = 65;
    // Touch targets share one int with the row numbers 1 to 5, so back and create take 0 and 6.
    // Raising kRows to 6 would collide with kTargetCreate.
    static constexpr int kTargetBack = 0;
    static constexpr int kTargetCreate = 6;
    static constexpr int kNoTarget = -1;
    static constexpr float kRowWidth = 406;
    static constexpr float kRowHeight = 80;
    // Four rows of 80 take 320 and fit into the window; a fifth makes 400 and needs scrolling.
    static constexpr float kListHeight = 326;

    ~RoleListUIControler() override;
    void initModle() override;
    void inited() override;
    void __inited();

    void onEnterGame(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onShow(TEvent* event);
    void backFromRoleCreate(TEvent* event);
    void onReconnectServer(TEvent* event);
    void onCreateRole(TEvent* event);
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

    void initData(const PlayerInfoAnswer* answer);
    void cleanAllRole();
    void selectPlayer(int row);
    void selectRole(unsigned job);
    void unselectAllRole();
    void unselectAllFrameIcon();
    static cocos2d::SpriteFrame* getSpriteFrame(int job);
    int checkRole(uint64_t id) const;
    static std::string findServerName(int id);
    bool touchRole(cocos2d::Touch* touch, cocos2d::ui::Scale9Sprite* background, float w, float h) const;
    int checkTouchDown(cocos2d::Touch* touch);
    int checkTouchUp(cocos2d::Touch* touch);
    void changeToCreateRole();
    void onReturnLoginClick();
    void showWarningDialog(int textId);

    int selectedRow() const { return m_selectedRow; }
    uint64_t selectedRoleId() const { return m_selectedId; }
    int roleCount() const { return m_roleCount; }
    // Returns 0 for an empty row as well as for a number outside 1 to 5.
    uint64_t rowRoleId(int row) const { return row >= 1 && row <= kRows ? m_rows[row].id : 0; }

private:
    // The default values describe an empty row; id 0 is what the code tests for.
    struct Row {
        uint64_t id = 0;
        unsigned job = 0;
        unsigned level = 0;
    };
    bool onBack(cocos2d::Touch* touch) const;
    bool onCreateButton(cocos2d::Touch* touch) const;
    int rowAt(cocos2d::Touch* touch) const;
    void setCreateBackground(const char* frame);

    int m_selectedRow = 1;
    // Copied from the row by selectPlayer, so it outlasts cleanAllRole; 0 means there is no role
    // to enter with.
    uint64_t m_selectedId = 0;
    unsigned m_selectedLevel = 0;
    int m_roleCount = 0;
    // One element more than there are rows, so a row number is the index; element 0 stays unused.
    std::array<Row, kRows + 1> m_rows{};
    // Target of the press in progress, kNoTarget between touches.
    int m_touchTarget = kNoTarget;
    // Each handle stores this object's address, so the controller must stay where it was created
    // and must not be copied.
    TEventHandle<RoleListUIControler> m_enterHandle{this, &RoleListUIControler::onEnterGame};
    TEventHandle<RoleListUIControler> m_downHandle{this, &RoleListUIControler::onTouchDown};
    TEventHandle<RoleListUIControler> m_upHandle{this, &RoleListUIControler::onTouchEnd};
    TEventHandle<RoleListUIControler> m_showHandle{this, &RoleListUIControler::onShow};
    TEventHandle<RoleListUIControler> m_backHandle{this, &RoleListUIControler::backFromRoleCreate};
    TEventHandle<RoleListUIControler> m_reconnectHandle{this, &RoleListUIControler::onReconnectServer};
    TEventHandle<RoleListUIControler> m_createHandle{this, &RoleListUIControler::onCreateRole};
    TEventHandle<RoleListUIControler> m_cancelHandle{this, &RoleListUIControler::onCancelClick};
    TEventHandle<RoleListUIControler> m_certainHandle{this, &RoleListUIControler::onCertainClick};
};

}  // namespace fightNS
