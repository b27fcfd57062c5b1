#pragma once
#include <cstdint>

#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/InterfaceFigure.h"

class GUINode;

namespace fightNS {

struct PetBossData;

// One roaming boss of the pet boss screen: its figure, name in its quality's colour, health as a
// bar and a percentage, and the time left before it escapes; a killed boss shows the reward mark
// instead. Hidden until bound to a boss whose boss, map, monster and figure rows all exist.
class PetBossNode : public cocos2d::Node {
public:
    static constexpr int kBarFloor = 4, kBarCeiling = 90;
    static constexpr float kFigureScale = 0.75f;

    static PetBossNode* create();
    bool init() override;

    void bindData(const PetBossData& boss);
    // Counts the escape down by `dt` seconds; past the escape the boss list is asked again (731).
    void playTime(float dt);
    bool isKill() const;
    // Frees the figure and hides the node.
    void clear();
    void selected();
    void unSelected();
    // Whether its layout shows (the node itself always does).
    bool isVisible() const;
    uint32_t getUUID() const { return m_uid; }
    int getRaidId() const { return m_bossId; }

    cocos2d::Node* node(const char* name) const;
    Entity* figure() const { return m_figure.entity(); }
    bool timerOn() const { return m_timerOn; }

private:
    void setLabel(const char* name, const char* text);

    HeldRef<GUINode> m_view;
    int m_fullBar = 0;
    InterfaceFigure m_figure;
    bool m_timerOn = false;
    float m_countdown = 0;
    uint32_t m_uid = 0;
    int m_bossId = 0;
};

}  // namespace fightNS
