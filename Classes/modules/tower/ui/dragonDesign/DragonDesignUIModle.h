#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CModle.h"

class EnterFrameCallSystem;
class TEvent;
namespace cocos2d {
class FiniteTimeAction;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace fightNS {

// The eight attribute types of the dragon pattern's totals, in the left panel's order.
extern const int LEFT_PROPER_DESC_TYPES[8];

// The dragon pattern's progress and totals, rebuilt from the server's whole list of lit points
// (178) each time: the lit set, the attribute totals, which leading maps have their bonus
// active and which map to show. Main thread only.
class DragonDesignUIModle : public CModle {
public:
    static constexpr int kMaxMaps = 20, kMaxPoints = 25;
    static constexpr int kResultNotEnough = 35;

    ~DragonDesignUIModle() override;
    // Listens to 178 and reads the maps from the tables.
    void inited() override;
    // The maps in table order (at most 20, the rest logged) and their main-point counts.
    void loadMaps();

    // How the map bonuses look after an answer.
    enum class BonusLook { Unchanged, Disabled, Enabled };
    // What a successful list leads the display to.
    struct Progress {
        int targetMap = 0;         // a map id
        bool animate = false;      // a map was just completed and its animation is wanted
        BonusLook look = BonusLook::Unchanged;
    };
    // Rebuilds the lit set, the totals and the progress from `lit` in the server's order.
    // `followProgress` false keeps the shown map; `selectedSidePoint` (the selected point is of a kind above 1)
    // shows the highest map met; `playMapAnimation` asks for the map-complete animation.
    Progress rebuild(const std::vector<uint32_t>& lit, bool followProgress, bool selectedSidePoint,
                     bool playMapAnimation);
    // Adds a point's pairs to the totals.
    void calculatePropMap(int pointId);
    // One (type, value) pair: a type among the keys adds; a type 20 above a key raises that
    // total by value per ten thousand of what it holds now; any other is ignored.
    void applyPair(int type, int value);
    // The index of map `mapId` in the table order; -1 when none.
    int indexOfMap(int mapId) const;

    // 178: a refusal restores the selection; a list rebuilds and redraws the screen.
    void onDragonMapListCallBack(TEvent* event);
    // Moves the display to map `mapId` (by id), its bonus panel and look.
    void updatePointMap(int mapId);

    // The map-complete animation over the lit main markers of the shown map, one step at least
    // 131 ms of server time after the last; it ends on the map `mapId` leads to.
    void configWholePageAnimation(int mapId);
    void playAnimation(float dt);
    void playPointAnimation(cocos2d::Sprite* marker, bool last);
    void destoryAnimation();
    void enabelProp();
    bool animating() const { return m_animating; }

    class DragonDesignUIMediator* getMediator() const;
    class DragonDesignUIControler* getController() const;

    std::set<int32_t> m_litPoints;
    int32_t m_mapCount = 0;
    int32_t m_currentMap = 0;
    int32_t m_mapIds[kMaxMaps] = {};
    int32_t m_mainPointCounts[kMaxMaps] = {};
    std::map<int32_t, int32_t> m_attrTotals;
    int32_t m_completedMaps = 0;
    bool m_allComplete = false;
    int32_t m_animStep = 0;
    int32_t m_animMap = 0;
    std::vector<cocos2d::SpriteFrame*> m_pointLightFrames;  // retained
    std::vector<cocos2d::SpriteFrame*> m_mapLightFrames;    // retained
    EnterFrameCallSystem* m_frameCall = nullptr;
    int64_t m_lastStepTime = 0;

private:
    void showAnswer(const std::vector<uint32_t>& lit);
    void releaseFrames();
    // A new sprite at `at` in `parent` that runs `before`, the frames once at 0.09 s each, then
    // `after` while the screen lives.
    cocos2d::Sprite* framesSprite(const std::vector<cocos2d::SpriteFrame*>& frames, cocos2d::Node* parent, cocos2d::Vec2 at,
                                  std::vector<cocos2d::FiniteTimeAction*> before, std::function<void()> after);

    bool m_animating = false;
    TEventHandle<DragonDesignUIModle> m_listAnswer{this, &DragonDesignUIModle::onDragonMapListCallBack};
    bool m_listening = false;
};

}  // namespace fightNS
