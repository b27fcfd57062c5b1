#pragma once
#include <memory>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;
namespace cocos2d {
class ClippingNode;
class Node;
}  // namespace cocos2d

namespace fightNS {

struct ChatDataBase;

// The chat strip (town 186, battle 54, and the battle and waiting-city interfaces' own): the
// latest line of any channel, clipped to the band "bg", the unread-chat red point and the
// loudspeaker that opens the chat window. Lines replace one another in arrival order.
class MainChatUIMediator : public CMediator {
public:
    static constexpr unsigned kTownScreen = 186, kBattleScreen = 54;

    ~MainChatUIMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;

    // Shows this line in place of the one before.
    void updataCurChatInfo(ChatDataBase& line);
    void enableChatRedPoint(bool on);

    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const std::string& name) const;
    cocos2d::ClippingNode* getClip() const { return m_clip.get(); }

private:
    HeldRef<GUINode> m_view;
    HeldRef<cocos2d::ClippingNode> m_clip;
    HeldRef<cocos2d::Node> m_fontNode;
};

// The strip's buttons and its red point (923).
class MainChatUIController : public CControler {
public:
    ~MainChatUIController() override;
    void initModle() override;
    void inited() override;

    void onLoudSpeakerClick(TEvent*);
    void onRightClick(TEvent*);
    void onLeftClick(TEvent*);
    void onRedPoint(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<MainChatUIController> m_speaker{this, &MainChatUIController::onLoudSpeakerClick};
    TEventHandle<MainChatUIController> m_right{this, &MainChatUIController::onRightClick};
    TEventHandle<MainChatUIController> m_left{this, &MainChatUIController::onLeftClick};
    TEventHandle<MainChatUIController> m_red{this, &MainChatUIController::onRedPoint};
};

// The line on show, a copy of the last line heard (25 from the server or the chat window's
// echo) or of the world list's last line at the start and on a notice (925).
class MainChatUIModle : public CModle {
public:
    ~MainChatUIModle() override;
    void inited() override;

    void onChatNotify(TEvent* event);
    void CheckIsHaveHongBao(TEvent* event);
    const ChatDataBase* getCurLine() const { return m_curLine.get(); }

private:
    void showLastWorldLine();
    void show();

    std::unique_ptr<ChatDataBase> m_curLine;
    bool m_listening = false;
    TEventHandle<MainChatUIModle> m_notify{this, &MainChatUIModle::onChatNotify};
    TEventHandle<MainChatUIModle> m_notice{this, &MainChatUIModle::CheckIsHaveHongBao};
};

}  // namespace fightNS
