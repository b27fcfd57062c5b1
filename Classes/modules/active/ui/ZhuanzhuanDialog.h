#pragma once
#include "CarnivalConfigAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace fightNS {

// Asks the player to confirm a paid carnival draw: the draw's diamonds, a fifth of them as the
// reward figure and a tick box that skips the prompt from then on. Confirming stores the tick
// and sends the draw (771) under its opener's draw lock; cancelling or closing stores nothing.
// Main thread.
class ZhuanzhuanDialog : public cocos2d::Node {
public:
    static constexpr const char* kPromptKey = "showIZZDialog";

    CREATE_FUNC(ZhuanzhuanDialog);
    ~ZhuanzhuanDialog() override;
    bool init() override;

    // Type 1 confirms one draw, any other ten; fills the cost labels.
    void setRaffleType(int type);
    // The draw goes under `lock`, a member of `opener`: the prompt holds the opener until it has
    // gone, so the lock outlives it. Without one the prompt's own lock guards its confirm.
    void setDrawLock(cocos2d::Node* opener, RequestLock& lock);
    // Whether paid draws ask first; true until the player ticked the box and confirmed.
    static bool getPromptConfig();
    void savePromptConfig();

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);

    cocos2d::Node* node(const std::string& name) const;
    bool promptFlag() const { return m_promptFlag; }
    int raffleType() const { return m_raffleType; }

private:
    ZhuanzhuanDialog() = default;
    void leave();

    HeldRef<GUILayer> m_view;
    HeldRef<cocos2d::Node> m_opener;
    RequestLock m_ownLock;
    RequestLock* m_drawLock = &m_ownLock;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_checkFrame = nullptr;
    cocos2d::Node* m_check = nullptr;
    bool m_promptFlag = true;
    bool m_closePressed = false, m_tickPressed = false;
    int m_raffleType = 1;
    CarnivalConfigAnswer m_config;
    TEventHandle<ZhuanzhuanDialog> m_beginHandle{this, &ZhuanzhuanDialog::onTouchBegin};
    TEventHandle<ZhuanzhuanDialog> m_endHandle{this, &ZhuanzhuanDialog::onTouchEnd};
    TEventHandle<ZhuanzhuanDialog> m_certainHandle{this, &ZhuanzhuanDialog::onCertainClick};
    TEventHandle<ZhuanzhuanDialog> m_cancelHandle{this, &ZhuanzhuanDialog::onCancelClick};
};

}  // namespace fightNS
