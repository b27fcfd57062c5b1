#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Ref.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/gangUI/GangPopupLayer.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
namespace cocos2d {
class Touch;
class Node;
}  // namespace cocos2d

namespace fightNS {

// One training hall of the boxing hall: locked, with what unlocks it, or open, with its level
// against its limit. A hall is locked exactly when its lock mark shows.
class GangSchoolNode : public cocos2d::Ref {
public:
    // Looks up cell `index + 1`'s nodes in the view.
    bool init(GUILayer* view, int index);
    void setConfig(int hallId);
    void setExp(int level);
    void setLock(bool locked);
    bool isLocked() const;
    int getID() const { return m_id; }
    int getExp() const { return m_level; }
    cocos2d::Node* getFrame() const { return m_frame; }
    cocos2d::Node* getCell() const { return m_cell; }
    cocos2d::Node* conditionLine(int k) const { return k == 1 ? m_text1 : m_text2; }

private:
    cocos2d::Node* find(GUILayer* view, const char* pattern) const;

    int m_index = 0;
    // Nodes of the hall's view, which the layer holds as long as this node.
    cocos2d::Node* m_cell = nullptr;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Node* m_lock = nullptr;
    cocos2d::Node* m_bar = nullptr;
    cocos2d::Node* m_barBack = nullptr;
    cocos2d::Node* m_expLabel = nullptr;
    cocos2d::Node* m_title = nullptr;
    cocos2d::Node* m_text1 = nullptr;
    cocos2d::Node* m_text2 = nullptr;
    int m_id = 0;
    int m_level = 0;
};

// The boxing hall: its building level, the player's contribution and diamonds, and four
// training halls (699, answered by 700). An open hall opens its skills above it; the building
// button opens the buildings overview.
class GangSchoolLayer : public GangPopupLayer {
public:
    static constexpr int kHalls = 4;

    static GangSchoolLayer* create() { return createGangPopup<GangSchoolLayer>(); }
    ~GangSchoolLayer() override;
    bool init() override;
    void onEnter() override;

    void initNodes(GUILayer* view);
    void setListener();
    void releaseListener();
    void sendDataReq();
    void onDataAns(TEvent* event);
    void onUpdateConstructionAns(TEvent* event);
    void onUpdateConstruction(TEvent* event = nullptr);
    void onCloseHandler(TEvent* = nullptr) { closeLayer(); }

    GangSchoolNode* hall(int i) const { return i >= 0 && i < static_cast<int>(m_nodes.size()) ? m_nodes[i] : nullptr; }

private:
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    GangSchoolNode* checkTouchSchoolNode(cocos2d::Touch* touch) const;
    static bool checkTouchNode(cocos2d::Node* node, cocos2d::Touch* touch);
    void onTouchSchoolNode(GangSchoolNode* node);
    void showBuildingLevel(uint32_t level);

    std::vector<HeldRef<GangSchoolNode>> m_nodes;
    GangSchoolNode* m_touched = nullptr;
    ViewEvents<GangSchoolLayer> m_events;
    TEventHandle<GangSchoolLayer> m_halls{this, &GangSchoolLayer::onDataAns};
    TEventHandle<GangSchoolLayer> m_skillUp{this, &GangSchoolLayer::onUpdateConstructionAns};
};

}  // namespace fightNS
