#pragma once
#include "engine/Node.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// One job's figure on the role-creation carousel, tagged with its job.
class CandidateRole : public cocos2d::Node {
public:
    // Null when the figure cannot be made.
    static CandidateRole* create(int job, bool isNew);
    using cocos2d::Node::init;
    bool init(const char* picture);
    void setPositionIndex(int index) { m_positionIndex = index; }
    int getPositionIndex() const { return m_positionIndex; }

    int m_distance = 0;
    int m_color[3] = {255, 255, 255};
    CandidateRole* m_next = nullptr;
    CandidateRole* m_prev = nullptr;
    int m_goalX = 0;
    int m_goalY = 0;
    float m_goalScale = 1;
    cocos2d::Sprite* m_picture = nullptr;
    bool m_isNew = false;

private:
    int m_positionIndex = 0;
};

// The four jobs standing in a ring (an ellipse 300 wide and 60 high each way); the front
// figure is drawn largest, brightest and on top. A turn takes 0.1 s; a turn asked for while
// one runs is refused.
class CircleStage : public cocos2d::Node {
public:
    static constexpr int kRadiusX = 300;
    static constexpr int kRadiusY = 60;
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kScaleFactor = 0.65f;
    static constexpr float kColorFactor = 0.5f;

    // Null when `init` fails.
    static CircleStage* create();
    bool init() override;
    void addRole(CandidateRole* role);
    void updateDistances();
    void updateZorders();
    void initAppearance();
    void updateColor() override;
    // The job now in front; 0 while a turn runs.
    int changeToNext();
    int changeToFore();
    void actionEnd();
    void updateZordersCallBack();

    CandidateRole* front() const { return m_front; }
    int count() const { return m_count; }
    bool isBusy() const { return m_busy; }

private:
    // Every figure moves to its goal, then runs `after`.
    void runTurn(bool raiseZorders);
    void applyAppearance(bool restartColours);

    CandidateRole* m_first = nullptr;
    CandidateRole* m_last = nullptr;
    CandidateRole* m_front = nullptr;
    int m_count = 0;
    bool m_busy = false;
};

}  // namespace fightNS
