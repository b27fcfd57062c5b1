#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

struct _UpgradeInfo;

class MercenaryCultivateModel : public CModle {
public:
    void inited() override {}
};

// Fills the panel from 1203 and releases the screen on a touch that begins and ends outside it.
class MercenaryCultivateController : public CControler {
public:
    ~MercenaryCultivateController() override;
    void initModle() override;
    void inited() override;
    void onEnter(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseHandler();
    bool checkTouchOutFrame(cocos2d::Touch* touch);
    void resetStars();

private:
    class MercenaryCultivateMediator* screen() const;
    void bindData(const _UpgradeInfo& info);

    const _UpgradeInfo* m_info = nullptr;  // the sender's, read during the handler only
    bool m_outsideTouchBegan = false;
    TEventHandle<MercenaryCultivateController> m_show{this, &MercenaryCultivateController::onEnter};
    TEventHandle<MercenaryCultivateController> m_began{this, &MercenaryCultivateController::onTouchBegin};
    TEventHandle<MercenaryCultivateController> m_ended{this, &MercenaryCultivateController::onTouchEnd};
};

// Town screen 81: a quality raise's result, the henchman before and after side by side (name
// with its quality level and colour, level, life, attack, defence with the differences, portrait
// and the skill texts). Released by a touch outside the panel.
class MercenaryCultivateMediator : public LayoutMediator {
public:
    static constexpr int kStars = 5;

    MercenaryCultivateMediator();
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);
    void initArrays();

    cocos2d::Label* text(int side) const { return m_texts[side]; }
    cocos2d::extension::ScrollView* scroll(int side) const { return m_scrolls[side]; }

private:
    friend class MercenaryCultivateController;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::extension::ScrollView* m_scrolls[2] = {};
    cocos2d::Label* m_texts[2] = {};
    cocos2d::Node* m_stars[2][kStars] = {};
    cocos2d::Color3B m_textColour{255, 255, 255};
};

}  // namespace fightNS
