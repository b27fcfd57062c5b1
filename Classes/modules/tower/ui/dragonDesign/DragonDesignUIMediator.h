#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/GUILayer.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class TEvent;
struct tagDragonSet;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class SpriteFrameCache;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class DragonDesignUIMediator;
class DragonDesignUIModle;
class DragonPointMapMediator;

// The dragon pattern's shared display rules.
namespace dragonshow {
// The point of that id, or null.
const tagDragonSet* point(int id);
// The shown value of a percentage attribute: row 7's divisors for 10 and 21 to 25 (times 100),
// value / 100 for the others. False when the divisor is missing or 0: the caller shows "%d".
bool percentOf(int type, int value, float& out);
// Point map 39, when it exists.
DragonPointMapMediator* pointMap();
// Screen 37, when it exists.
DragonDesignUIMediator* screen();
}  // namespace dragonshow

// Town screen 37's input: the light button with its refusals, the light animation and request,
// the arrows over the maps, the map-bonus panel, help, the top-ups and closing. It asks for the
// lit points (177) each time the screen is shown (local 333).
class DragonDesignUIControler : public CControler {
public:
    static constexpr int kMsgShow = 333, kMsgTouch = 334, kMsgGuideStop = 369, kMsgPurse = 900;
    static constexpr int kMsgSoulExchange = 372, kMsgGoldExchange = 353;

    ~DragonDesignUIControler() override;
    void initModle() override;
    void inited() override;
    DragonDesignUIMediator* getMediator() const;
    DragonDesignUIModle* getModle() const;

    void onLightClick(TEvent* event);
    void onLeftClick(TEvent* event);
    void onRightClick(TEvent* event);
    void onHelpClick(TEvent* event);
    void onCloseButtonClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchDown(TEvent* event);
    void onShow(TEvent* event);
    void onStopCurNewbie(TEvent* event);
    void resetPlayerInfo(TEvent* event);

    void showWarningDialog(int textId);
    void configAnimation(cocos2d::Sprite* highlight);
    void onLightDragon();
    // The light's answer came (178).
    void lightAnswered() { m_lightOut.release(); }
    // A refused light, or one reported after a drop: the selection, the highlight, the arrows and
    // the light button come back.
    void lightEnded();
    void refreshUpgratePower(int mapId);
    void changeToPropEnable();
    void changeToPropDisable();
    // Both arrows take touches or not.
    void enableArrows(bool enabled);

    cocos2d::SpriteFrameCache* m_frameCache = nullptr;
    bool m_followProgress = true;
    bool m_playMapAnimation = false;

private:
    void moveTo(int index);
    void setBonusColours(const cocos2d::Color3B& names, const cocos2d::Color3B& values);

    RequestLock m_lightOut;
    ViewEvents<DragonDesignUIControler> m_events;
    std::vector<std::pair<int, TEventHandle<DragonDesignUIControler>>> m_bus;
};

// Town screen 37, "ui/Dragon/DragonInterface.ccbi" ("DragonUI"): the eight totals and their
// fighting capacity, the point map (screen 39) in "mapNode" with its arrows, the selected
// point's panel with the light button, the shown map's bonus and the purse.
class DragonDesignUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 37;
    static constexpr int kTotals = 8, kPointRows = 4, kBonusRows = 2;

    DragonDesignUIMediator();
    ~DragonDesignUIMediator() override;
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    void setAnimaitionFinish(bool finished) { m_animationFinished = finished; }
    void updatePointMap(int mapIndex, int mapId);
    void updatePoint(int pointId, bool lit, int index);
    bool findPoint(int pointId) const;
    int findMaxMainPoint() const;
    void updateAllMapInfo();
    void refreshDragonNum();
    // Hides the point panel's costs, level and light button (a lit point shows none).
    void hideCosts(bool hidden);

    bool lightPointGuide(const GuiPareStruct& guide);
    bool closeGuide(const GuiPareStruct& guide);
    bool clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect);

    DragonDesignUIControler* getController() const { return static_cast<DragonDesignUIControler*>(m_controller); }
    DragonDesignUIModle* getModel() const;
    GuideOverlays& guides() { return m_guides; }

    cocos2d::Node* m_mapNode = nullptr;
    int32_t m_selectedPoint = -1;
    cocos2d::Node* m_closeButton = nullptr;
    cocos2d::Label* m_mapNameLabel = nullptr;
    bool m_animationFinished = true;
    bool m_lightable = true;
    cocos2d::Label* m_mapTitleLabel = nullptr;
    cocos2d::Node* m_leftButton = nullptr;
    cocos2d::Node* m_rightButton = nullptr;
    std::array<cocos2d::Label*, kTotals> m_totalNameLabels{};
    std::array<int32_t, kTotals> m_shownTotals{};
    std::array<cocos2d::Label*, kTotals> m_totalValueLabels{};
    std::array<cocos2d::Label*, kPointRows> m_pointAttrNameLabels{};
    std::array<cocos2d::Label*, kPointRows> m_pointAttrValueLabels{};
    cocos2d::Label* m_pointNameLabel = nullptr;
    cocos2d::Label* m_soulCostLabel = nullptr;
    cocos2d::Label* m_dragonSoulLabel = nullptr;
    cocos2d::Label* m_goldLabel = nullptr;
    cocos2d::Node* m_levelCaption = nullptr;
    cocos2d::Label* m_levelLabel = nullptr;
    cocos2d::Node* m_lightButtonBg = nullptr;
    cocos2d::Node* m_lightButtonText = nullptr;
    cocos2d::Label* m_capacityLabel = nullptr;
    cocos2d::Node* m_soulCostCaption = nullptr;
    cocos2d::Node* m_soulCostIcon = nullptr;
    cocos2d::Node* m_goldCostCaption = nullptr;
    cocos2d::Node* m_goldCostIcon = nullptr;
    cocos2d::Label* m_goldCostLabel = nullptr;
    std::array<cocos2d::Label*, kBonusRows> m_bonusNameLabels{};
    std::array<cocos2d::Label*, kBonusRows> m_bonusValueLabels{};
    cocos2d::Node* m_inactiveMark = nullptr;
    cocos2d::Node* m_effectNode = nullptr;
    int32_t m_pendingPoint = -1;

private:
    GuideOverlays m_guides;
};

}  // namespace fightNS
