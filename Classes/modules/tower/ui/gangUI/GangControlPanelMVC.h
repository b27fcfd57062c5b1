#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// Town screen 103, the guild's administration over the main screen's "middle": applications,
// the notice, the buildings, the settings, and dissolving (the president, tag 1) or leaving
// (anyone else, tag 16) on its last button. An outside tap only hides it.
class GangControlPanelMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 103;
    static constexpr int kDissolveTag = 1, kLeaveTag = 16;

    GangControlPanelMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    // From the current guild and the player's office (1527).
    void fill();

    cocos2d::Node* getFrame() const { return m_frame; }
    cocos2d::extension::ControlButton* getDissolution() const { return m_buttons[4]; }

private:
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Node* m_icon = nullptr;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Node* m_detach = nullptr;
    cocos2d::Node* m_leave = nullptr;
    cocos2d::extension::ControlButton* m_buttons[5] = {};  // apply, summary, update, setting, dissolution
};

class GangControlPanelControllor : public GangPopupControllor<GangControlPanelControllor, GangControlPanelMediator> {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onApplyClick(TEvent* event);
    void onModifyClick(TEvent* event);
    void onUpClick(TEvent* event);
    void onSetupClick(TEvent* event);
    void onDisClick(TEvent* event);

private:
    void onDetachCertain(TEvent* event);

    TEventHandle<GangControlPanelControllor> m_detachCertain{this, &GangControlPanelControllor::onDetachCertain};
};

// 1527 fills the panel. The dissolve it asked for is told to it by the main screen, which
// releases it on the same message (1508) and may do so before the panel would hear it.
class GangControlPanelModel : public CModle {
public:
    GangControlPanelModel();
    ~GangControlPanelModel() override;
    // Notice 223.
    void onDissolved();

private:
    void onFill(TEvent* event);

    TEventHandle<GangControlPanelModel> m_fill{this, &GangControlPanelModel::onFill};
};

}  // namespace fightNS
