#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The mystery old man (town screen 41): a figure in the main city's "MysteriouNode" while the
// mystery shop is open. A tap on him (a touch of the city that ends on him without a slide of
// more than 10 points) opens the store on its mystery tab; his close tells the server (181).
// Main thread only.
class OldManMysteryTipMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 41;

    ~OldManMysteryTipMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;
    // Whether a world point lies in "bg1".
    bool isInRect(cocos2d::Vec2 point) const;

    GUINode* getView() const { return m_view; }
    cocos2d::Node* getFigure() const { return m_figure; }
    cocos2d::Node* getArea() const { return m_area; }
    cocos2d::Vec2 m_touchStart;
    bool m_moved = false;

private:
    HeldRef<GUINode> m_view;
    cocos2d::Node* m_figure = nullptr;  // nodes of the view
    cocos2d::Node* m_area = nullptr;
};

class OldManMysteryTipController : public CControler {
public:
    ~OldManMysteryTipController() override;
    void initModle() override;
    void inited() override;

private:
    OldManMysteryTipMediator* screen() const { return static_cast<OldManMysteryTipMediator*>(m_mediator); }
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick(TEvent*);

    HeldRef<GUINode> m_view;  // the listeners come off even after the screen purged it
    TEventHandle<OldManMysteryTipController> m_down{this, &OldManMysteryTipController::onTouchDown};
    TEventHandle<OldManMysteryTipController> m_move{this, &OldManMysteryTipController::onTouchMove};
    TEventHandle<OldManMysteryTipController> m_end{this, &OldManMysteryTipController::onTouchEnd};
    TEventHandle<OldManMysteryTipController> m_close{this, &OldManMysteryTipController::onCloseClick};
};

class OldManMysteryTipModel : public CModle {};

}  // namespace fightNS
