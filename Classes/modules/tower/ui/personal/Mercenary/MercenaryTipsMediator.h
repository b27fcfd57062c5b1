#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CloseBox.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Hears 1230 (a pointer to the henchman id) while the tip lives and has it shown.
class MercenaryTipsModel : public CModle {
public:
    ~MercenaryTipsModel() override;
    void inited() override;
    void onEnter(TEvent* event);

private:
    TEventHandle<MercenaryTipsModel> m_show{this, &MercenaryTipsModel::onEnter};
};

// Releases the tip when a touch begins and ends on its close button.
class MercenaryTipsControllor : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

private:
    ClosePress m_close{kBoundingCloseBox};
    ViewEvents<MercenaryTipsControllor> m_events;
};

// Town screen 91: a henchman of the newer generation as its row describes it at its initial
// level and star (head with quality frame, name in its quality's colour, capacity, stars, the
// live figure, up to five attributes). Opened by any screen that shows a henchman reward: it
// registers the tip on a node of its own, shows it and posts 1230; a second 1230 redraws it.
// The close button releases the screen.
class MercenaryTipsMediator : public LayoutMediator {
public:
    static constexpr int kStars = 10;
    static constexpr int kAttrPairs = 5;

    MercenaryTipsMediator();
    ~MercenaryTipsMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    void initStars();
    void setNameAndQuality(std::string name, int quality, int qualityLevel);
    void setHeadAndFrame(const std::string& frameName, int quality);
    void setFightCap(int fc);
    void setStar(int star);
    void setMonsterRes(const std::string& roleFile);
    // Shows the henchman of that id; a missing henchman or avatar row is logged and shows nothing.
    void showHenchman(int id);

    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Node* closeButton() const { return m_close; }
    cocos2d::Sprite* headPicture() const { return m_headPicture; }
    cocos2d::Node* model() const;
    int shownId() const { return m_shownId; }

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::Sprite* m_headFrame = nullptr;
    cocos2d::Sprite* m_headPicture = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_capacity = nullptr;
    cocos2d::Node* m_modelRoot = nullptr;
    std::vector<cocos2d::Node*> m_stars;
    std::vector<std::pair<cocos2d::Label*, cocos2d::Label*>> m_attrs;
    InterfaceFigure m_model;
    int m_shownId = 0;
};

}  // namespace fightNS
