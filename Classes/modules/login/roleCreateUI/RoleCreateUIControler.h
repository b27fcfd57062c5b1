#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"

class EnterFrameCallSystem;
class TEvent;
namespace cocos2d {
class Touch;
}

namespace fightNS {

// The random-name reply as it arrives: a growing buffer and the count of bytes in it, which
// stays within what a 16-bit count holds (a longer reply fails the transfer).
extern char* randName;
extern int16_t randNamePos;
// The write function of the random-name transfer.
size_t getRandNameCallBack(void* data, unsigned long size, unsigned long count, void* user);

// Role creation's input: turning the carousel (arrows and swipes), the naming layer with its
// random name and dice, the name checks, and the way back.
class RoleCreateUIControler : public CControler {
public:
    static constexpr int kMsgShow = 2;
    static constexpr int kMsgBackToList = 3;
    static constexpr int kRoleListScreen = 3;
    static constexpr int kRoleCreateScreen = 4;
    static constexpr int kBlankText = 48;
    static constexpr int kLengthText = 411;
    static constexpr int kInvalidText = 408;
    static constexpr int kTooFastText = 446;
    static constexpr float kDiceSeconds = 0.5f;
    static constexpr float kSwipe = 50;

    ~RoleCreateUIControler() override;
    void initModle() override;
    void inited() override;

    void onRoleCreateClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onRoleCreate(TEvent* event);
    void onCancelClick(TEvent* event);
    void onDiceClick(TEvent* event);
    void onShow(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void playDelayTime(float dt);

    void selectRole(unsigned job);
    void unselectAllRole();
    // Asks the random-name service; the reply fills the name box in a later frame.
    void GetRandName();
    void parseRandomNameJson(char* text);
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    static void backToRoleList();
    void backToLogin();
    void showWarningDialog(int textId);

    unsigned selectedJob() const { return m_job; }
    float diceCoolDown() const { return m_coolDown; }

private:
    // Within that distance of the node's world position.
    bool near(const char* name, const cocos2d::Vec2& at, float halfWidth, float halfHeight) const;
    void scaleNode(const char* name, float scale) const;
    void takeRandName(const std::string& body);

    unsigned m_job = 4;
    unsigned m_nameTransfer = 0;
    float m_coolDown = kDiceSeconds;
    EnterFrameCallSystem* m_frameCall = nullptr;
    bool m_following = false;
    TEventHandle<RoleCreateUIControler> m_createClickHandle{this, &RoleCreateUIControler::onRoleCreateClick};
    TEventHandle<RoleCreateUIControler> m_leftHandle{this, &RoleCreateUIControler::onLeftClick};
    TEventHandle<RoleCreateUIControler> m_rightHandle{this, &RoleCreateUIControler::onRightClick};
    TEventHandle<RoleCreateUIControler> m_certainHandle{this, &RoleCreateUIControler::onRoleCreate};
    TEventHandle<RoleCreateUIControler> m_cancelHandle{this, &RoleCreateUIControler::onCancelClick};
    TEventHandle<RoleCreateUIControler> m_diceHandle{this, &RoleCreateUIControler::onDiceClick};
    TEventHandle<RoleCreateUIControler> m_showHandle{this, &RoleCreateUIControler::onShow};
    TEventHandle<RoleCreateUIControler> m_downHandle{this, &RoleCreateUIControler::onTouchDown};
    TEventHandle<RoleCreateUIControler> m_upHandle{this, &RoleCreateUIControler::onTouchEnd};
};

}  // namespace fightNS
