#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/competitionFightCap/CompetitionView.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class GetUserDetailAnswer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The competition notice (town screen 143): who challenges the player. A touch on the face
// answers (the detail opens, 358 goes out); left alone it closes after 60 s sending nothing.
class CompetitionNotifyMediator : public CompetitionPopupMediator {
public:
    static constexpr unsigned kScreen = 143;

    void inited() override;
    void initContorler() override;

    // On show asks the server for the stored challenger's details (257).
    void setVisible(bool visible);
    cocos2d::Label* nameLabel() const { return m_name; }
    cocos2d::Sprite* head() const { return m_head; }
    // The challenger the last show asked for; 0 when none.
    uint64_t askedFor() const { return m_asked; }

private:
    cocos2d::Label* m_name = nullptr;   // in m_view
    cocos2d::Sprite* m_head = nullptr;  // in m_view
    uint64_t m_asked = 0;
};

class CompetitionNotifyController : public CControler {
public:
    static constexpr float kShownSeconds = 60.0f;

    ~CompetitionNotifyController() override;
    void initModle() override;
    void inited() override;

    void onReplyClick(TEvent* event);
    void dispearUI(float dt);
    // Fills head and name from the answer about the challenger asked for; others are not ours.
    void initData(const GetUserDetailAnswer& answer);
    float remaining() const { return m_remaining; }

private:
    CompetitionNotifyMediator* screen() const;

    float m_remaining = kShownSeconds;
    EnterFrameCallSystem* m_call = nullptr;
    ViewEvents<CompetitionNotifyController> m_events;
};

class CompetitionNotifyModel : public CModle {
public:
    ~CompetitionNotifyModel() override;
    void inited() override;
    void getPlayerInfo(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<CompetitionNotifyModel> m_info{this, &CompetitionNotifyModel::getPlayerInfo};
};

}  // namespace fightNS
