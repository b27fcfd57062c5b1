/*
 * Carries out the stage-script steps that change what the battle HUD shows and whether the player
 * may give commands. Nearly all of them finish inside onEnter; the time count-down is the one that
 * runs on over frames. Two statics link separate steps: a flag by which HideOperUi tells
 * ShowOperUi to restart auto fight, and the picture that ShowBattleImage holds until it is hidden
 * or replaced. When the HUD is absent, some steps skip their HUD part and succeed, while the
 * banners and the duel count-down report bad data instead.
 */
#include "modules/battle/mapAI/mapAction/StageHudActions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CommandManager.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "comm/AniFasterTool.h"
#include "comm/GameDebugger.h"
#include "comm/RandomNumbers.h"
#include "comm/TMessage.h"
#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PVPCountingMediator.h"
#include "modules/common/VirtualControlControler.h"
#include "modules/common/VirtualControlMediator.h"

namespace fightNS {

// Static because the step that sets it and the step that uses it are different objects. It is true
// from a hide that interrupted auto fight until the next hide, or until a ShowOperUi restarts the
// fight.
bool HideOperUi::needStarAiWhenExit = false;
// Null means no picture is held; otherwise this pointer owns one reference of its own besides the
// scene's.
cocos2d::Sprite* ShowBattleImage::m_sprite = nullptr;

namespace {

constexpr int kInputOn = 639;
constexpr int kInputOff = 652;
constexpr int kStartCounting = 638;
constexpr int kMapNoAutoFight = 7;
constexpr unsigned int kDuelCountDown = 25;


// The HUD object can be there while its view is not, so callers that touch its nodes need both.
bool hudWithView() {
    BattleSceneMediator* hud = stageHud();
    return hud != nullptr && hud->getView() != nullptr;
}

void standPlayer() {
    if (Entity* player = stagePlayer()) player->changeState(STATE_STAND);
}

// The text of a talk row picked by its weights out of 10000; false when none is picked or a row
// is missing.
bool pickTopText(const BehaviorAction& action, std::string& text, cocos2d::Color4B& colour) {
    const tagTalkList* row = GameConfigData::getInstance()->m_TalkList.getDataById(optionalInt(action, "id"));
    if (row == nullptr) return false;
    const long long d = getRandomForInt(10000, -1);
    // The weights are turned into running totals, and a draw on a boundary belongs to the lower
    // text. With weights 3000, 3000 and 2000 the totals are 3000, 6000 and 8000: a draw of 4500
    // picks the second text, and 9000 picks none. Starting from a 64-bit value keeps the sums from
    // overflowing int.
    const long long w1 = row->weight1, w2 = w1 + row->weight2, w3 = w2 + row->weight3;
    if (d <= w1) text = fieldText(row->text1, sizeof row->text1);
    else if (d <= w2) text = fieldText(row->text2, sizeof row->text2);
    else if (d <= w3) text = fieldText(row->text3, sizeof row->text3);
    else return false;
    const tagColorSet* c = GameConfigData::getInstance()->m_ColorSet.getDataById(optionalInt(action, "color"));
    // The text may already be filled in when a missing colour row makes this fail, so callers must
    // use neither output unless the result is true.
    if (c == nullptr) return false;
    colour = cocos2d::Color4B(static_cast<cocos2d::GLubyte>(c->red), static_cast<cocos2d::GLubyte>(c->green),
                              static_cast<cocos2d::GLubyte>(c->blue), 255);
    return true;
}

void writeCapacity(const char* labelName, unsigned int value) {
    auto* label = dynamic_cast<cocos2d::Label*>(stageHudNode(labelName));
    // A missing node and a node that is not a label both end up null here; the caller still shows
    // its banner, just without a new number.
    if (label == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "ShowZhandouliEffect: lb");
        return;
    }
    // A 32-bit unsigned value needs at most 10 digits and a terminator, so 16 bytes are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    label->setString(text);
}

}  // namespace

BehaviorAction* HideOperUi::create() { return createMapAction<HideOperUi>(); }
void HideOperUi::onEnter() {
    const int hideMove = optionalInt(*this, "hideMoveUI"), hideAttack = optionalInt(*this, "hideAttackUI");
    // Cleared before the HUD is looked at, so a flag left by an earlier hide cannot survive this
    // one even if the HUD is absent.
    needStarAiWhenExit = false;
    if (hudWithView()) {
        if (hideMove != 0) {
            // Making the stick invisible does not end a walk in progress. The player's state, the
            // command manager and the stick's own movement are therefore reset one by one.
            setStageHudNodeVisible("controller", false);
            standPlayer();
            CommandManager::getInstance()->resetCommand();
            if (VirtualControlMediator* stick = stageHud()->getVirtualControl(); stick != nullptr && stick->getControl())
                stick->getControl()->stopMove();
        } else {
            setStageHudNodeVisible("controller", true);
        }
        setStageHudNodeVisible("skill", hideAttack == 0);
        if (hideMove != 0 || hideAttack != 0) {
            // The flag is raised only if auto fight was really on; otherwise ShowOperUi would
            // start one the player never had. The message below goes out for either kind of
            // hiding, whether auto fight was on or not.
            if (BattleScene_autoFlag != 0) {
                setStageHudNodeVisible("autoBtn", false);
                needStarAiWhenExit = true;
            }
            TMessage::getInstance()->sendMsg(kInputOn);
        } else {
            setStageHudNodeVisible("autoBtn", true);
        }
    }
    // Commands follow the movement setting alone and are set even without a HUD: hiding just the
    // skill buttons leaves them enabled.
    CommandManager::getInstance()->setEnable(hideMove == 0);
    endWith(BNodeState::Success);
}

BehaviorAction* ShowOperUi::create() { return createMapAction<ShowOperUi>(); }
void ShowOperUi::onEnter() {
    if (hudWithView()) {
        setStageHudNodeVisible("controller", true);
        setStageHudNodeVisible("skill", true);
        const tagMapSet* row = stageMapRow();
        // A map without a row is treated like an ordinary one and gets its button back. On a type
        // 7 map the restart flag is not looked at and keeps its value.
        if (row != nullptr && row->type == kMapNoAutoFight) {
            setStageHudNodeVisible("autoBtn", false);
        } else {
            setStageHudNodeVisible("autoBtn", true);
            if (HideOperUi::needStarAiWhenExit) {
                // The flag is cleared before the restart because onAutoFight is a toggle: a second
                // ShowOperUi that still found it set would switch the fight off again.
                HideOperUi::needStarAiWhenExit = false;
                TMessage::getInstance()->sendMsg(kInputOff);
                stageHud()->onAutoFight();
            }
        }
    }
    // Commands come back and the player stands even when there was no HUD to show anything on.
    CommandManager::getInstance()->setEnable(true);
    standPlayer();
    endWith(BNodeState::Success);
}

BehaviorAction* SetAutoFight::create() { return createMapAction<SetAutoFight>(); }
void SetAutoFight::onEnter() {
    if (BattleSceneMediator* hud = stageHud()) hud->onAutoFight();
    endWith(BNodeState::Success);
}

BehaviorAction* HideAutoFight::create() { return createMapAction<HideAutoFight>(); }
void HideAutoFight::onEnter() {
    setStageHudNodeVisible("autoBtn", false);
    endWith(BNodeState::Success);
}

BehaviorAction* SetTopMidText::create() { return createMapAction<SetTopMidText>(); }
void SetTopMidText::onEnter() {
    std::string text;
    cocos2d::Color4B colour;
    // When no text is picked, or a row is missing, the text on screen stays as it is and the
    // script goes on.
    if (pickTopText(*this, text, colour))
        if (BattleSceneMediator* hud = stageHud()) hud->setTopMidText(text.c_str(), colour);
    endWith(BNodeState::Success);
}

BehaviorAction* ChangeTopMidText::create() { return createMapAction<ChangeTopMidText>(); }
void ChangeTopMidText::onEnter() {
    std::string text;
    cocos2d::Color4B colour;
    if (pickTopText(*this, text, colour))
        if (BattleSceneMediator* hud = stageHud()) hud->changeTopMidText(text.c_str(), colour);
    endWith(BNodeState::Success);
}

BehaviorAction* ClearTopMidText::create() { return createMapAction<ClearTopMidText>(); }
void ClearTopMidText::onEnter() {
    if (BattleSceneMediator* hud = stageHud()) hud->clearTopMidText();
    endWith(BNodeState::Success);
}

BehaviorAction* SetTimeCountDownAction::create() { return createMapAction<SetTimeCountDownAction>(); }
void SetTimeCountDownAction::onEnter() {
    m_time = optionalInt(*this, "time");
    // The message carries the address of a member, not of a local, so the number stays readable
    // for as long as the action lives.
    TMessage::getInstance()->sendMsg(kShowTimeLimit, &m_time);
    // The same number is read here as milliseconds: with "time" 60 the display counts 60 seconds,
    // while this step ends after about 60 ms and lets the script continue beside the running
    // timer.
    m_clock.restart(m_time);
}
void SetTimeCountDownAction::onEnterFrame(float dt) {
    if (m_clock.addFrame(dt)) endWith(BNodeState::Success);
}

BehaviorAction* ShowBattleImage::create() { return createMapAction<ShowBattleImage>(); }
void ShowBattleImage::onEnter() {
    const std::string name = optionalText(*this, "imageName");
    // The name comes from the stage script, so it is checked before anything is loaded by it; a
    // refused name ends the step in Failure.
    if (!name.empty() && !cocos2d::acceptDataName("stage script ShowBattleImage", name)) {
        endWith(BNodeState::Failure);
        return;
    }
    cocos2d::Sprite* picture = cocos2d::Sprite::create(name);
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    if (picture == nullptr || scene == nullptr) return refuseBadData(*this, "ShowBattleImage", "no picture or scene");
    if (m_sprite != nullptr) m_sprite->release();
    m_sprite = picture;
    // The extra reference keeps the pointer valid even after the scene has dropped its children,
    // so a later hide can still use it. The release above balances the one taken for the previous
    // picture.
    m_sprite->retain();
    scene->addChild(m_sprite);
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    // With the anchor at the picture's own middle, this point centres it: in a 960 x 640 window it
    // sits at 480, 320.
    m_sprite->setPosition(window.width * 0.5f, window.height * 0.5f);
    m_sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    endWith(BNodeState::Success);
}

BehaviorAction* HideBattleImage::create() { return createMapAction<HideBattleImage>(); }
void HideBattleImage::onEnter() {
    if (cocos2d::Sprite* picture = ShowBattleImage::m_sprite) {
        // Leaving the parent gives up the scene's reference while the held one keeps the sprite
        // alive until the release. Setting the pointer to null afterwards makes a repeated hide do
        // nothing.
        picture->removeFromParent();
        picture->release();
        ShowBattleImage::m_sprite = nullptr;
    }
    endWith(BNodeState::Success);
}

BehaviorAction* ShowZhandouliEffect::create() { return createMapAction<ShowZhandouliEffect>(); }
void ShowZhandouliEffect::onEnter() {
    BattleSceneMediator* hud = stageHud();
    if (hud == nullptr || hud->getView() == nullptr) return refuseBadData(*this, "ShowZhandouliEffect", "no HUD");
    GameServerData* data = GameServerData::getInstance();
    if (optionalInt(*this, "left") != 0) {
        setStageHudNodeVisible("left", true);
        writeCapacity("Label3", data->getPlayerMyself()->getFightingCapacity());
        hud->getView()->playAnimation("LeftZhanli Timeline");
    } else {
        const auto& others = data->getPlayerOthers()->getAllPlayers();
        // Nobody to compare with would leave the script waiting here for ever.
        if (others.empty() || others.begin()->second == nullptr)
            return refuseBadData(*this, "ShowZhandouliEffect", "no other player");
        setStageHudNodeVisible("right", true);
        // The opponent is whichever player comes first in the container, so the banner suits
        // fights with a single other player best.
        writeCapacity("Label6", others.begin()->second->getFightingCapacity());
        hud->getView()->playAnimation("RightZhanli Timeline");
    }
    endWith(BNodeState::Success);
}

BehaviorAction* HideZhandouliEffect::create() { return createMapAction<HideZhandouliEffect>(); }
void HideZhandouliEffect::onEnter() {
    if (!hudWithView()) return refuseBadData(*this, "HideZhandouliEffect", "no HUD");
    // One run hides one side, so clearing both banners takes two steps with different "left"
    // values.
    setStageHudNodeVisible(optionalInt(*this, "left") != 0 ? "left" : "right", false);
    endWith(BNodeState::Success);
}

BehaviorAction* ShowFightBeginAni::create() { return createMapAction<ShowFightBeginAni>(); }
void ShowFightBeginAni::onEnter() {
    auto* countDown =
        dynamic_cast<PVPCountingMediator*>(BattleMediatorManager::getInstance()->getMediator(kDuelCountDown, true));
    if (countDown == nullptr) return refuseBadData(*this, "ShowFightBeginAni", "no count-down screen");
    // A count-down that already has a target keeps it. A new one must be attached to the HUD's
    // view before the start message is sent, or it would have nothing to show itself on.
    if (countDown->getTarget() == nullptr) {
        BattleSceneMediator* hud = stageHud();
        if (hud == nullptr || hud->getView() == nullptr)
            return refuseBadData(*this, "ShowFightBeginAni", "md && md->uiRoot");
        countDown->registerTarget(hud->getView());
    }
    TMessage::getInstance()->sendMsg(kStartCounting);
    endWith(BNodeState::Success);
}

BehaviorAction* AniRunFast::create() { return createMapAction<AniRunFast>(); }
void AniRunFast::onEnter() {
    // The parameter is read as an integer, so only whole seconds can be skipped.
    AniFasterTool::fasterCurrentAni(static_cast<float>(optionalInt(*this, "sec")));
    endWith(BNodeState::Success);
}

}  // namespace fightNS
