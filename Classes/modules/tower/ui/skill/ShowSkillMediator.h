#pragma once
#include <cstdint>
#include <functional>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class Entity;

// Town screen 155, "ui/Skill/SkillReview.ccbi" ("SkillReview"): plays one act of its entity over
// and over, the entity standing 200 ms between two plays. Nothing in the game opens it; whoever
// does hands it the entity (the screen frees it) and the act with setPreview.
class ShowSkillMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 155;
    static constexpr int kReplayDelayMs = 200;

    ~ShowSkillMediator() override;
    void inited() override;
    void initContorler() override;

    // Takes the entity (its display goes under "skilllPreView") and starts playing `actId`.
    void setPreview(Entity* entity, int actId);
    void playSkillAct();
    void onActEnd(TEvent* event);
    void playAgain();
    void clearUpTimeOut();

    cocos2d::Node* previewNode() const { return m_previewNode; }
    Entity* entity() const { return m_entity; }
    int timerId() const { return m_timerId; }

private:
    void stopListening();

    cocos2d::Node* m_previewNode = nullptr;  // a node of the view
    Entity* m_entity = nullptr;
    std::function<void()> m_replayCallback;
    int32_t m_timerId = -1;
    int32_t m_actId = 0;
    bool m_listening = false;
    TEventHandle<ShowSkillMediator> m_actEnd{this, &ShowSkillMediator::onActEnd};
};

// The preview's close button releases it.
class ShowSkillController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCloseClick(TEvent* event);

private:
    ViewEvents<ShowSkillController> m_events;
};

class ShowSkillModle : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
