#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/GUINode.h"
#include "inc/HeldRef.h"
#include "modules/common/GuideOverlays.h"

class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class SpriteFrameCache;
class Touch;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class DragonPointMapMediator;

// The points of one map in table order (at most 25, the rest logged) and which are lit.
class DragonPointMapModle : public CModle {
public:
    static constexpr int kMaxPoints = 25;

    void initData(int mapId);
    // Reads the lit flags from screen 37's lit set.
    void updatePointsActive();

    int32_t m_pointCount = 0;
    std::array<int32_t, kMaxPoints> m_pointIds{};
    std::array<int32_t, kMaxPoints> m_pointLit{};
};

// Picks the touched point (local 334 from screen 37) and selects points for screen 37's panel.
class DragonPointMapControler : public CControler {
public:
    static constexpr int kMsgTouch = 334, kMsgGuideStop = 369, kMsgPurse = 900;
    static constexpr float kTouchSize = 68;

    ~DragonPointMapControler() override;
    void initModle() override;
    void inited() override;
    DragonPointMapModle* getModle() const { return static_cast<DragonPointMapModle*>(m_modle); }
    DragonPointMapMediator* getMediator() const;

    void checkAndSelectPoint(int index);
    bool checkTouchDown(cocos2d::Touch* touch);
    // Whether the touch lies within width / 2 of the node's world position across and from
    // -width / 2 to +height / 2 up.
    bool touchButton(cocos2d::Touch* touch, cocos2d::Sprite* node, float width, float height) const;

    void onTouchDown(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void onCoinRefresh(TEvent* event);

    int32_t m_selectedIndex = -1;

private:
    std::vector<std::pair<int, TEventHandle<DragonPointMapControler>>> m_bus;
};

// Town screen 39: one map of the dragon pattern, built anew from "ui/Dragon/DragonGUINode%02d.ccbi"
// on each updateMapData, inside screen 37's "mapNode". Lit markers carry their point's id as tag.
class DragonPointMapMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 39;
    static constexpr int kMaxPoints = DragonPointMapModle::kMaxPoints;

    ~DragonPointMapMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    void updateMapData(int mapIndex, int mapId, int selectedPoint);
    void updatePoints();
    void runAnimation(cocos2d::Sprite* marker);
    bool clickPointGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);

    DragonPointMapControler* getController() const { return static_cast<DragonPointMapControler*>(m_controller); }
    DragonPointMapModle* getModel() const;
    GUINode* getView() const { return m_view; }
    cocos2d::Sprite* highlight() const { return m_highlight; }
    cocos2d::Node* pointNode(int i) const { return i >= 0 && i < kMaxPoints ? m_pointNodes[static_cast<size_t>(i)] : nullptr; }
    cocos2d::Node* availableMark(int i) const { return i >= 0 && i < kMaxPoints ? m_availableMarks[static_cast<size_t>(i)] : nullptr; }
    cocos2d::Node* litMark(int i) const { return i >= 0 && i < kMaxPoints ? m_litMarks[static_cast<size_t>(i)] : nullptr; }
    GuideOverlays& guides() { return m_guides; }

    int32_t m_selectedPrereq = -1;
    cocos2d::SpriteFrameCache* m_frameCache = nullptr;

private:
    friend class DragonPointMapControler;

    HeldRef<GUINode> m_view;
    cocos2d::Sprite* m_highlight = nullptr;  // a child of the view
    std::array<cocos2d::Node*, kMaxPoints> m_pointNodes{};
    std::array<cocos2d::Node*, kMaxPoints> m_availableMarks{};
    std::array<cocos2d::Node*, kMaxPoints> m_litMarks{};
    GuideOverlays m_guides;
};

}  // namespace fightNS
