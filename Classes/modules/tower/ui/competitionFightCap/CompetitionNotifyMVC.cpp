/*
 * Tells the player who has sent a challenge and closes by itself when left unanswered. On show the
 * mediator asks the server for the challenger named in the stored notice; the model passes a
 * successful answer to the controller, which fills head and name if the id matches. Touching the
 * face opens the detail window and accepts, while the frame call counts down to the silent close.
 * Both ways end by releasing the mediator, which deletes the controller, so nothing may follow the
 * release.
 */
#include "modules/tower/ui/competitionFightCap/CompetitionNotifyMVC.h"

#include "CommonRequest.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "PlayerInfoAttrs.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/common/IconManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {
namespace {

constexpr int kDetailRequest = 257, kDetailAnswer = 258, kAnswerChallenge = 358;
constexpr unsigned kCityScreen = 0, kDetailScreen = CompetitionDetailMediator::kScreen;
constexpr const char* kCompetitionButton = "competitionFightCapBtn";

}  // namespace

// ---------------------------------------------------------------- mediator

void CompetitionNotifyMediator::initContorler() { m_controller = new CompetitionNotifyController(); }

void CompetitionNotifyMediator::inited() {
    loadView("ui/CompetitionFighting/Competition1.ccbi", "CompetitionNortifyUI");
    // The casts give null when a node is missing or of another kind, so initData checks both
    // pointers before using them.
    m_name = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("name"));
    m_head = dynamic_cast<cocos2d::Sprite*>(m_view->getRegisterNodeByName("head"));
}

void CompetitionNotifyMediator::setVisible(bool visible) {
    setPopupShown(m_view, visible);
    if (!visible) return;
    const FightInfoNotify notice = GameServerData::getInstance()->getPlayerMyself()->m_fightInfo;
    // Kept for matching the answer later. With 0 there is no challenger to ask about, so no
    // request is sent and initData refuses every answer.
    m_asked = notice.playerid();
    if (m_asked == 0) return;
    GetUserDetailRequest request;
    request.set_playerid(m_asked);
    ServerTool::getInstance()->send(kDetailRequest, request);
}

// ---------------------------------------------------------------- controller

CompetitionNotifyController::~CompetitionNotifyController() {
    // The frame call's callback captures this controller and must be given back before the object
    // disappears.
    if (m_call) EnterFrameManager::releaseCall(m_call);
}

void CompetitionNotifyController::initModle() { m_modle = new CompetitionNotifyModel(); }

CompetitionNotifyMediator* CompetitionNotifyController::screen() const {
    return static_cast<CompetitionNotifyMediator*>(m_mediator);
}

void CompetitionNotifyController::inited() {
    if (GUILayer* view = screen()->getView()) {
        // Touches are delivered singly instead of as a set.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(screen()->getView(), "onFaceClick", this, &CompetitionNotifyController::onReplyClick);
    // The full time is set before the call starts, since dispearUI subtracts from it right from
    // its first run.
    m_remaining = kShownSeconds;
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { dispearUI(dt); };
    m_call->start();
}

void CompetitionNotifyController::onReplyClick(TEvent*) {
    // Only looks the city screen up, without making it. When it is absent the button and the
    // target are skipped, yet the challenge is still answered.
    CMediator* city = town()->getMediator(kCityScreen, false);
    if (auto* main = dynamic_cast<MainCityUIMediator*>(city)) {
        // Shows the city's competition button, which the reward controller hides again once the
        // reward has been claimed.
        if (cocos2d::Node* button = main->node(kCompetitionButton)) button->setVisible(true);
    }
    if (auto* detail = dynamic_cast<CompetitionDetailMediator*>(town()->getMediator(kDetailScreen, true))) {
        // A newly made detail has no target yet and borrows the city's before it is shown; a
        // target it already has is kept.
        if (detail->getTarget() == nullptr && city != nullptr) detail->registerTarget(city->getTarget());
        // Showing it writes the player's side and requests the challenger's details for that
        // window, apart from the request made by this one.
        detail->setVisible(true);
    }
    // The answer carries no fields: the message id alone says that the challenge is taken.
    CommonRequest answer;
    ServerTool::getInstance()->send(kAnswerChallenge, answer);
    // Deletes this controller: nothing of it is touched afterwards.
    town()->releaseMediator(CompetitionNotifyMediator::kScreen);
}

void CompetitionNotifyController::dispearUI(float dt) {
    // Counts by frame time, not by the server clock. With frames of 0.5 s the 60 s are used up on
    // the 120th call, where exactly 0 already closes the window.
    m_remaining -= dt;
    if (m_remaining > 0.0f) return;
    // Stops the call before the release, which destroys it along with this controller.
    m_call->pause();
    town()->releaseMediator(CompetitionNotifyMediator::kScreen);
}

void CompetitionNotifyController::initData(const GetUserDetailAnswer& answer) {
    CompetitionNotifyMediator* s = screen();
    // Other screens ask for player details on the same id: only the challenger's answer is ours.
    if (s->askedFor() == 0 || answer.info().playerid() != s->askedFor()) return;
    const int job = static_cast<int>(getAttrValueFromPlayerInfo(&answer.info(), ATTR_JOB));
    if (cocos2d::Sprite* head = s->head()) {
        // Without a picture for the job the sprite keeps the one it has, and it is made visible
        // either way.
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByJob(job)) head->setSpriteFrame(frame);
        head->setVisible(true);
    }
    if (cocos2d::Label* name = s->nameLabel()) name->setString(answer.info().name());
}

// ---------------------------------------------------------------- model

CompetitionNotifyModel::~CompetitionNotifyModel() {
    // The handle points back at this model, so it must be off the server's list before the model
    // goes; the flag covers a model that never began listening.
    if (m_listening) ServerTool::getInstance()->removeMsg(kDetailAnswer, m_info);
}

void CompetitionNotifyModel::inited() {
    ServerTool::getInstance()->listenMsg(kDetailAnswer, m_info);
    m_listening = true;
}

void CompetitionNotifyModel::getPlayerInfo(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const GetUserDetailAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // A failed answer is logged and goes no further, so head and name stay as they were.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Passes on any successful answer; whether it concerns this challenger is decided in the
    // controller, which can see the id asked for.
    if (auto* controller = static_cast<CompetitionNotifyController*>(getControler())) controller->initData(*answer);
}

}  // namespace fightNS
