#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class GUINode;
class TEvent;
struct tagEquipComposeSet;

namespace cocos2d {
class Layer;
class Node;
}  // namespace cocos2d

namespace fightNS {

class Slot;
struct GuiPareStruct;

// The active tool on the workshop's right: 1 strengthening (19), 2 star-up (21), 3 the compose
// list the workshop draws itself, 4 level-up (149); 0 until the first tab is set.
typedef int StrengthenType;

// The equipment workshop (town screen 18): one piece at a time, taken from the worn equipment
// (the picker, 20, on the left) or the equipment bag (60 cells of its own), worked on by the tool
// of the right tab. It owns the selection (index and source) and hands it to the tool on show,
// and carries the tools' shared services: item tips, the material-origin popup (61), the success
// effects and the guide overlays. Closing releases it with its four tools. Main thread only.
class EquipStrengthenUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 18;
    static constexpr int kBagCells = 60;
    static constexpr int kBagColumns = 4;
    static constexpr float kBagHeight = 1500;

    EquipStrengthenUIMediator();
    ~EquipStrengthenUIMediator() override;
    void inited() override;
    void initContorler() override;

    // Asks for the item bag, shows or hides the layer with its touch, clears the selection.
    void setVisiable(bool visible);
    void setStrengthenType(StrengthenType type) { m_type = type; }
    StrengthenType getStrengthenType() const { return m_type; }
    void setCurSelectBagOrSelf(int source) { m_source = source; }
    int getCurSelectBagOrSelf() const { return m_source; }
    // A worn position (source 0) or the bag's display index (source 1), -1 for none; any other
    // value goes to the tool on show.
    void setIndex(int index);
    int getCurIndex() const { return m_index; }
    void setHighLightByIndexAndType(int index, int kind);
    void setAllSlotLightDown();

    void addSelfEquipSlotNode();
    void addBagNode();
    void addStrengthenNode();
    void addUpstarNode();
    void addUpLevelNode();
    void clearLeftNode();
    void clearRightNode();
    void enableUpstarBtn();
    void enableTheLevelUpBtn();

    // Bag 4 redraws the picker and selects the first occupied worn position when nothing is
    // selected; bag 3 redraws the bag cells; other bags nothing.
    void refreshLeftBag(unsigned bagType);
    void updateToUIbag();
    void refreshRightInfo();
    void resetMyselInfo();
    bool isTheEquipCanUpStar() const;

    void creatItemTip(int itemId, cocos2d::Vec2 point);
    void creatEquipTip(int itemId, int strengthenLevel, int starLevel, cocos2d::Vec2 point);
    void creatMaterialTip(int itemId, cocos2d::Vec2 point);
    void closeTip();
    bool isMaterialTipOpen() const { return m_materialOpen; }

    void playleveUpAnim(int kind);
    void playLeveFullAnim();
    void setAnimTipText(int textId);

    // The compose list's recipes, by row; drawn with the compose tab.
    static constexpr int kComposeRows = 19;
    static constexpr float kComposeRowHeight = 108;
    void iniMaterialUI();
    void updateMaterialListUI();
    // Checks and sends one compose of the recipe of `row`; 1 when sent, else 0 (also while a
    // compose is out, until its answer or its report after a drop).
    int requestHeChengMaterial(int row);
    // The row's compose button: once, or up to ten times in a row when "ten" shows, each sent on
    // the answer to the one before and checked against the counts and gold held then; a refusal,
    // a check failing or a drop ends the run. Nothing while a compose is out.
    void onSynClick(cocos2d::Node* button);
    // Recipe ids, looked up at each use: a table reload frees the rows under a standing screen.
    std::vector<int> m_composeList;
    cocos2d::Node* composeRow(int k) const { return k >= 0 && k < kComposeRows ? m_composeRows[k] : nullptr; }
    Slot* composeMaterialCell(int k) const;
    Slot* composeProductCell(int k) const;
    // Composes sent whose answers have not come (one at most): only those answers are this screen's.
    int composesOut() const { return m_composeOut.locked() ? 1 : 0; }

    // Tab handlers, called by the controller.
    void onCloseClick();
    void onRoleClick();
    void onBagClick();
    void onStrengthenClick();
    void onUpStar();
    void onHeCheng();
    void onInheritanceClick();
    void onPlus01Click();
    void onPlus02Click();
    void onQuesClick();

    // Guide overlays over the running scene, at most one of each kind.
    void openShielDingLaryer(GuiPareStruct* step, cocos2d::Rect rect);
    void clearGuideLayerrAndSendMsg();
    int guideCloseBtn(GuiPareStruct* step);
    int guideUpStarBtn(GuiPareStruct* step);
    int guideUpLevelBtn(GuiPareStruct* step);
    cocos2d::Rect getCloseBtnPosition() const;
    cocos2d::Rect getUpStarBtnPos() const;
    cocos2d::Rect getUpLevelBtnPos() const;
    GuideOverlays& guides() { return m_guides; }

    void onAnswerBagData(TEvent* event);
    void onAnswerHechengMaterial(TEvent* event);
    void onMySelfAttr(TEvent* event);
    void onRequestBag(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onAniFinished(TEvent* event);
    bool isAnimFinished() const { return m_animFinished; }

    Slot* bagCell(int i) const;
    const std::vector<Slot*>& bagCells() const { return m_bagCells; }
    bool isBagTabSelected() const;
    bool isComposeShown() const;

private:
    void buildBagArea();
    void listen(bool on);
    void leftCaptions(bool wornHigh);
    void rightCaptions(bool strengthenHigh, bool starHigh);
    // The tool side shown in place of the compose list, with the right tabs' timeline.
    void showToolSide();
    // The tool's screen hosted in "m_nodeRight" with the selection, unless it is the active one.
    void addToolNode(StrengthenType tool, unsigned screen);
    void selectRight(const char* name);
    void selectLeft(const char* name);
    void hostTool(unsigned id, const char* holder);
    cocos2d::Rect guideRect(const char* name) const;

    HeldRef<GUINode> m_tipEffect;      // "EquipGUINode01": label "desc", "disappear"
    HeldRef<GUINode> m_successEffect;  // "EquipGUINode02": label "sec", "successfulAnim"
    HeldRef<cocos2d::Layer> m_bagArea;
    std::vector<Slot*> m_bagCells;     // ours
    int m_index = -1;
    int m_source = 0;
    StrengthenType m_type = 0;
    bool m_materialOpen = false;
    bool m_animFinished = false;
    bool m_listening = false;
    GuideOverlays m_guides;
    cocos2d::Node* m_composeRows[kComposeRows] = {};  // in the view
    struct ComposeCells {
        Slot* material = nullptr;  // ours
        Slot* product = nullptr;   // ours
        cocos2d::Node *coin = nullptr, *have = nullptr, *ten = nullptr, *one = nullptr;  // in the view
    };
    std::vector<ComposeCells> m_composeCells;
    RequestLock m_composeOut;
    int m_composeRunRow = 0, m_composeRunLeft = 0;  // the run of ten: its row and the composes still to send

    TEventHandle<EquipStrengthenUIMediator> m_bagAnswer{this, &EquipStrengthenUIMediator::onAnswerBagData};
    TEventHandle<EquipStrengthenUIMediator> m_composeAnswer{this, &EquipStrengthenUIMediator::onAnswerHechengMaterial};
    TEventHandle<EquipStrengthenUIMediator> m_attrs{this, &EquipStrengthenUIMediator::onMySelfAttr};
    TEventHandle<EquipStrengthenUIMediator> m_requestBag{this, &EquipStrengthenUIMediator::onRequestBag};
    TEventHandle<EquipStrengthenUIMediator> m_stopGuide{this, &EquipStrengthenUIMediator::onStopCurNewbie};
    TEventHandle<EquipStrengthenUIMediator> m_animDone{this, &EquipStrengthenUIMediator::onAniFinished};
};

}  // namespace fightNS
