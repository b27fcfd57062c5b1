#pragma once
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
struct tagMinggeSet;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class Slot;
class TipsNode;
struct GuiPareStruct;
struct MinggeBase;

// What the worn stones add, attribute id to summed value; ids 1 to 25 start at 0.
class LifeGridUIModle : public CModle {
public:
    void inited() override;
    void cleardataMap();
    std::map<int, double> attrTotals;
};

// Town screen 24, the life grid: the eight worn fate stones, the stone bag in two pages of
// twelve, the role figure, the capacity the worn stones give, red points on bag stones that
// would improve what is worn, and the stone operations (drags, the stone tip and its buttons,
// the merge, devour and one-key merge confirmations). Every change is a request; the views
// redraw only from the bag lists (27) that follow. Opened and closed by visibility; lives until
// the town's screens go. Main thread only.
class LifeGridUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 24;
    static constexpr int kBodySlots = 8;
    static constexpr int kPageSlots = 12;
    static constexpr int kStoneBag = 5, kWorn = 6;

    LifeGridUIMediator();
    ~LifeGridUIMediator() override;
    void inited() override;
    void initContorler() override;

    void setVisiable(bool visible);
    // 1 when the stone would improve what is worn (the body slots open by their lock signs).
    int isBetterThenHaveEquip(int id, int level);
    void updateMGBag();
    void updateEquipMGlist();
    void upDateTheRed();
    void checkCurLevel();
    void resetMyselInfo();
    // "onRightClick" (+1) and "onLeftClick" (-1): only towards the other page.
    void turnPage(int step);

    // Stone operations.
    void requestInstallMingGe(int bagPos, int bodyPos);
    void requesUnInstall(int bodyPos, int bagPos);
    void requesMingeMove(int bagType, int src, int dst);
    void requesMingGeMerge(int srcPos, int dstPos, int srcBagType, int dstBagType);
    void onSureMerge(TEvent* event);
    void onCancelClick(TEvent* event);
    void RequestOneTimeCreate();
    void onSureOneTimeCreate(TEvent* event);
    void creatTip();
    void onEquipMingGeBtn();
    void onUnLoadMingGeBtn();
    void onLockBtn();
    void onTunShiBtn();
    void onSurnTunShiBtn(TEvent* event);
    // Ends the tips screen (74) and its guide step.
    static void closeTip();
    int checkIsHaveSameMingGe(int bagPos);
    void playAnimForSameType(int bodyPos);
    int isSameAreaMove() const { return dragArea == dropArea ? 1 : 0; }
    int getCurMoveIndex() const { return dragIndex; }
    void setCurMoveIndex(int index) { dragIndex = index; }
    int getCurDestMoveIndex() const { return dropIndex; }
    void setCurDestMoveIndex(int index) { dropIndex = index; }
    // The stone tip the tips screen holds, or null.
    TipsNode* currentTip() const;

    // Touches on the layer, in world points.
    void touchDown(cocos2d::Vec2 at);
    void touchMove(cocos2d::Vec2 at);
    void touchEnd(cocos2d::Vec2 at);
    void onCloseButtonClick();

    // Tutorial hooks of targets 33 and 55: 1 when done.
    int guideCloseBtn(GuiPareStruct* guide);
    int guideFirstLifeGrid(GuiPareStruct* guide);
    void clearGuideLayerrAndSendMsg();
    const GuideOverlays& getGuideOverlays() const { return m_guides; }

    // Answers by result.
    void onBagAnswer(int bagType, int result);
    void onInstallAnswer(int result);
    void onMergeAnswer(int result);
    void onLockAnswer(int result);
    // Moves and take-offs ask for both bags.
    void onMoveAnswer(int result);
    void onTimelineEnded();

    const std::vector<Slot*>& getBodySlots() const { return bodySlots; }
    const std::vector<Slot*>& getBagSlots() const { return bagSlots; }
    cocos2d::Sprite* getDragSprite() const { return dragSprite.get(); }
    LifeGridUIModle* model() const;
    const InterfaceFigure& figure() const { return m_figure; }

    cocos2d::Vec2 firstBagSlotWorldPos;
    int dragArea = -1, dropArea = -1;
    int mergeSrcPos = 0, mergeDstPos = 0, mergeSrcBagType = 0, mergeDstBagType = 0;
    int bagPage = 1;
    int dragIndex = -1, dropIndex = -1;

private:
    // The stone at a place of the stone bag (5) or the body slots (6); id 0 when none.
    MinggeBase stoneAt(int bagType, int pos) const;
    int openGuide(GuiPareStruct* guide, cocos2d::Rect target);
    void listen(bool on);
    void onBagList(TEvent* event);
    void onInstall(TEvent* event);
    void onMerge(TEvent* event);
    void onMove(TEvent* event);
    void onUninstall(TEvent* event);
    void onLock(TEvent* event);
    void onPlayerChanged(TEvent* event);
    void onStopGuide(TEvent* event);
    void onTimeline(TEvent* event);

    using Handle = TEventHandle<LifeGridUIMediator>;
    cocos2d::Label* pageLabel = nullptr;
    cocos2d::Label* fightLabel = nullptr;
    cocos2d::Node* attrHotspot = nullptr;
    cocos2d::Node* leftNode = nullptr;
    cocos2d::Node* midNode = nullptr;
    cocos2d::Node* roleNode = nullptr;
    cocos2d::Node* leftBtn = nullptr;
    cocos2d::Node* rightBtn = nullptr;
    std::vector<Slot*> bodySlots;  // retained
    std::vector<Slot*> bagSlots;   // retained
    std::vector<cocos2d::Label*> bagLevelLabels, bagNameLabels, bagLevelSigns;
    std::vector<cocos2d::Node*> bagRedPoints;
    std::vector<cocos2d::Label*> bodyLevelLabels, bodyLevelSigns, bodyNameLabels;
    HeldRef<cocos2d::Sprite> dragSprite;
    cocos2d::Node* closeNode = nullptr;
    std::vector<cocos2d::Node*> lockSigns, lockLevelLabels, openSigns;
    cocos2d::Node* bagPanel = nullptr;
    cocos2d::Node* tipHolder = nullptr;
    cocos2d::Node* redAll = nullptr;
    GuideOverlays m_guides;
    InterfaceFigure m_figure;
    bool m_listening = false;

    Handle m_bagList{this, &LifeGridUIMediator::onBagList};
    Handle m_install{this, &LifeGridUIMediator::onInstall};
    Handle m_merge{this, &LifeGridUIMediator::onMerge};
    RequestLock m_mergeOut;  // one merge out (any of the three) until its answer or its report after a drop
    Handle m_move{this, &LifeGridUIMediator::onMove};
    Handle m_uninstall{this, &LifeGridUIMediator::onUninstall};
    Handle m_lock{this, &LifeGridUIMediator::onLock};
    Handle m_player{this, &LifeGridUIMediator::onPlayerChanged};
    Handle m_stopGuide{this, &LifeGridUIMediator::onStopGuide};
    Handle m_timeline{this, &LifeGridUIMediator::onTimeline};
    Handle m_sureMerge{this, &LifeGridUIMediator::onSureMerge};
    Handle m_cancel{this, &LifeGridUIMediator::onCancelClick};
    Handle m_sureOneKey{this, &LifeGridUIMediator::onSureOneTimeCreate};
    Handle m_sureDevour{this, &LifeGridUIMediator::onSurnTunShiBtn};
};

}  // namespace fightNS
