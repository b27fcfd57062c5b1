/*
 * Builds the battle interface from its layout, hangs the separate displays on the layout's named
 * nodes and fits the buttons to the kind of map. inited() sets everything up and starts a frame
 * call that drives the controller's rank request; dispose() takes the displays down, and the
 * destructor removes the listeners and the frame call. Layout nodes are found by name through
 * getNamedNode(), which gives null for a missing one, so methods test before use and a poor layout
 * costs displays, not the battle. Top-middle text can wait in m_pendingText until an animation
 * ends, and m_buffs mirrors the row of buff icons.
 */
#include "modules/battle/ui/BattleSceneMediator.h"

#include <cstdio>
#include <utility>

#include "EntityTalkNode.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/ui/BattleSceneController.h"
#include "modules/battle/ui/BattleSkillMediator.h"
#include "modules/battle/ui/HitUIMediator.h"
#include "modules/battle/ui/HudMap.h"
#include "modules/battle/ui/LimitTimerMediator.h"
#include "modules/battle/ui/MonsterUIMediator.h"
#include "modules/battle/ui/PlayerUIMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {

// A global and not a member, so it outlives the screen: inited() does not reset it.
unsigned char BattleScene_autoFlag = 0;

namespace {
constexpr const char* kLayout = "ui/CombatInterface/Combatlnterface.ccbi";
constexpr const char* kChangeTimeline = "Gou Timeline";
constexpr const char* kSheet = "ui/allplist/CombatInterface.plist";
constexpr int kShowSkills = 306;
constexpr int kBossTime = 658;
constexpr int kChatOpen = 37;
constexpr int kLeaveKind = 7;

// Showing also restores full opacity, so a node left faded becomes fully visible again. Hiding
// leaves the opacity alone.
void showNode(cocos2d::Node* node, bool visible) {
    if (node == nullptr) return;
    node->setVisible(visible);
    if (visible) node->setOpacity(255);
}

// The button's background for its normal and highlighted looks; false when the frame is missing.
// False, with a line, when the layout's node is no button or the combat sheet lacks the frame:
// the button keeps the look its layout gave it.
bool giveButtonFrame(cocos2d::Node* node, const char* frameName) {
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (button == nullptr || frame == nullptr) {
        if (button == nullptr)
            cocos2d::log("battle screen: the layout's node for %s is no button", frameName);
        else
            cocos2d::log("battle screen: no frame %s in %s", frameName, kSheet);
        return false;
    }
    button->setBackgroundSpriteFrameForState(frame, cocos2d::extension::Control::State::NORMAL);
    // The pressed look needs the same frame, or a press would bring back the layout's own picture.
    button->setBackgroundSpriteFrameForState(frame, cocos2d::extension::Control::State::HIGH_LIGHTED);
    return true;
}

}  // namespace

// Has to run before giveButtonFrame() asks for one of the sheet's frames, because that looks only
// in the cache. Repeated calls are cheap, as the cache skips a sheet it has already loaded.
void addCombatSheet() { cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet); }

bool setButtonFrame(cocos2d::Node* button, const char* frameName) { return giveButtonFrame(button, frameName); }

BattleSceneMediator::~BattleSceneMediator() {
    if (m_call != nullptr) {
        // The callback captures this, so it is emptied before the call is handed back; a late tick
        // must not reach a destroyed mediator.
        m_call->callBack = nullptr;
        EnterFrameManager::releaseCall(m_call);
    }
    TMessage::getInstance()->removeMsg(kBossTime, m_bossTimeHandle);
    // The dispatcher belongs to the view, so without a view there is nothing to take the listener
    // from.
    if (m_view != nullptr) m_view->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_aniHandle);
}

void BattleSceneMediator::initContorler() { m_controller = new BattleSceneController(); }

// The unchecked cast relies on initContorler() storing a BattleSceneController.
BattleSceneController* BattleSceneMediator::getController() const {
    return static_cast<BattleSceneController*>(m_controller);
}

cocos2d::Node* BattleSceneMediator::getNamedNode(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

void BattleSceneMediator::registerSub(CMediator* sub, const char* anchor) {
    cocos2d::Node* node = getNamedNode(anchor);
    if (node == nullptr) {
        // The display stays alive without a target and inited() keeps its pointer, so its methods
        // can still be called although it has no place on screen.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "battle interface: no anchor \"%s\" in the layout", anchor);
        return;
    }
    sub->registerTarget(node);
}

void BattleSceneMediator::inited() {
    // The highlights and the earlier view go first, so that a new start begins with one empty
    // layer.
    m_guides.forget();
    dropView();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "CombatInterface", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    // A layout file that could not be read leaves an empty view: the battle goes on without
    // the interface rather than stopping the client.
    const bool loaded = !m_view->getChildren().empty();
    if (!loaded) GameDebugger::sendLog("cocos2d-x debug info", 0, "battle interface: %s could not be read", kLayout);
    // Must come before the banner checks at the end of inited(), which work through m_scrollAd.
    m_scrollAd.bind(m_view);

    m_virtualControl = new VirtualControlMediator();
    registerSub(m_virtualControl, "controller");
    m_hitUI = new HitUIMediator();
    registerSub(m_hitUI, "hits");
    m_skills = new BattleSkillMediator();
    registerSub(m_skills, "skill");
    // Sent only after the skill display has been made and given its anchor.
    TMessage::getInstance()->sendMsg(kShowSkills);

    // Plain pointers into the view, valid only as long as it is, and null where the layout lacks
    // the name.
    m_resurect = getNamedNode("resurect");
    m_settleNode = getNamedNode("settle");
    m_labelNode = getNamedNode("label_node");
    m_hongbaoNode = getNamedNode("hongbaoNode");
    m_topMidText = dynamic_cast<cocos2d::Label*>(getNamedNode("label"));
    // An unreadable layout has already been reported in one line, so the single nodes are not
    // listed as well.
    if (loaded) {
        const std::pair<const cocos2d::Node*, const char*> parts[] = {
            {m_settleNode, "settle"}, {m_labelNode, "label_node"}, {m_hongbaoNode, "hongbaoNode"}, {m_topMidText, "label"}};
        for (const auto& part : parts)
            if (part.first == nullptr) cocos2d::log("battle screen: the layout has no node \"%s\"", part.second);
    }

    m_playerUI = new PlayerUIMediator();
    registerSub(m_playerUI, "playerInfo");
    m_monsterUI = new MonsterUIMediator();
    registerSub(m_monsterUI, "monster");
    m_limitTimer = new LimitTimerMediator();
    registerSub(m_limitTimer, "limitTimer");
    // Stays hidden until setTimeString() gets a count of at least 1.
    setShown(getNamedNode("boss_node"), false);

    m_chat = new MainChatUIMediator();
    registerSub(m_chat, "chatNode");
    setShown(getNamedNode("chatNode"), me()->isUiShouldOpen(kChatOpen));

    m_autoBtn = getNamedNode("autoBtn");
    m_pauseBtn = getNamedNode("pauseBtn");
    for (const char* name : {"my", "coinNum"})
        if (auto* label = dynamic_cast<cocos2d::Label*>(getNamedNode(name)))
            label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    // Either label may be null here.
    m_hitUI->setTotalLabels(dynamic_cast<cocos2d::Label*>(getNamedNode("my")),
                            dynamic_cast<cocos2d::Label*>(getNamedNode("coinNum")));

    const HudMap map = HudMap::current();
    if (map.row != nullptr) {
        // Both setters return at once on a null button, so the two buttons must have been fetched
        // before this.
        setPauseState(map.row);
        setAutoFightState(map.row);
    }
    // Visibility and scale work separately: setPauseState() hides the button with scale 0, and
    // showing it here does not undo that. On a map of HudMap::kArena the button is therefore
    // visible by flag yet has no size.
    setShown(m_pauseBtn, !(map.kind == 6 && map.isArena()));
    switch (map.kind) {
        case 1:
        case 2: me()->setRaidId(map.id); break;
        case 3:
            // With activity 1 the coin label shows the reward's gold beforehand: a gold of 500
            // reads "x500".
            if (map.activity == 1) {
                setShown(getNamedNode("Huode"), true);
                const tagRaidRewardSet* reward =
                    GameConfigData::getInstance()->m_RaidRewardSet.getDataById(map.row->raidRewardId);
                if (auto* coin = dynamic_cast<cocos2d::Label*>(getNamedNode("coinNum")); coin != nullptr && reward != nullptr) {
                    char text[24];
                    std::snprintf(text, sizeof(text), "x%d", reward->gold);
                    coin->setString(text);
                }
            }
            break;
        // The arena hides the skills and the stick, and also the chat line that was perhaps shown
        // above.
        case HudMap::kArena:
            if (m_skills != nullptr) m_skills->setVisible(false);
            if (m_virtualControl != nullptr) m_virtualControl->setVisible(false);
            setShown(getNamedNode("chatNode"), false);
            break;
        // Takes the leave picture but, unlike setPauseState(), keeps the button's size from the
        // layout.
        case kLeaveKind:
            addCombatSheet();
            giveButtonFrame(m_pauseBtn, "Leave.png");
            setShown(m_autoBtn, false);
            break;
        default: break;
    }
    // 0 marks a free slot, which is why no buff of type 0 can be held.
    for (int& slot : m_buffs) slot = 0;
    if (map.kind == HudMap::kWorldBoss) {
        setShown(getNamedNode("boss_rank"), true);
        // Set for the world boss alone, so getRankList() gives null on other maps.
        m_list = getNamedNode("List");
    } else {
        setShown(getNamedNode("boss_rank"), false);
        m_list = nullptr;
    }
    setShown(getNamedNode("Automaticbattle"), false);

    m_view->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_aniHandle);
    TMessage::getInstance()->listenMsg(kBossTime, m_bossTimeHandle);
    // Started after the displays and nodes are in place, because onEnterFrame() may run from then
    // on.
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    m_call->start();
    CheckBossAd();
    checkActivityAd();
}

void BattleSceneMediator::disposeSub(CMediator*& sub) {
    if (sub != nullptr) sub->dispose();
    sub = nullptr;
}

void BattleSceneMediator::dispose() {
    // disposeSub() takes a CMediator reference, which a pointer of a derived type cannot bind to,
    // hence the local copy.
    CMediator* stick = m_virtualControl;
    disposeSub(stick);
    m_virtualControl = nullptr;
    // The pointers are copied and the members nulled before any of these six is disposed. Whatever
    // calls back in the meantime finds null: checkCanUseSkill(), for one, then answers false.
    CMediator* subs[] = {m_skills, m_playerUI, m_monsterUI, m_hitUI, m_limitTimer, m_chat};
    m_skills = nullptr;
    m_playerUI = nullptr;
    m_monsterUI = nullptr;
    m_hitUI = nullptr;
    m_limitTimer = nullptr;
    m_chat = nullptr;
    for (CMediator* sub : subs) disposeSub(sub);
    // The base class comes last, when the displays are already gone.
    CMediator::dispose();
}

void BattleSceneMediator::setPauseState(const tagMapSet* row) {
    if (row == nullptr || m_pauseBtn == nullptr) return;
    if (row->id == kTutorialMap || row->type == HudMap::kArena || row->type == HudMap::kPetBoss ||
        row->type == HudMap::kGuildBoss) {
        // Scale 0 takes the button away without touching its visible flag, which inited() sets on
        // its own.
        m_pauseBtn->setScale(0);
    } else if (row->type == HudMap::kWorldBoss || row->type == HudMap::kTeamCopy) {
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(m_pauseBtn);
        // On these two kinds the button becomes a leave button, so its sheet is loaded, its size
        // set to 50 by 70 and its picture changed. Kinds not named here keep the layout's look.
        addCombatSheet();
        if (button != nullptr) button->setPreferredSize(cocos2d::Size(50, 70));
        giveButtonFrame(m_pauseBtn, "Leave.png");
    }
}

void BattleSceneMediator::setAutoFightState(const tagMapSet* row) {
    if (row == nullptr || m_autoBtn == nullptr) return;
    if (row->id == kTutorialMap || row->type == HudMap::kArena) {
        m_autoBtn->setScale(0);
    } else if (row->type >= 1 && row->type <= 3) {
        // Sets the scale back to 1, so a button hidden earlier with scale 0 returns. Kinds that
        // match no branch are left as they are.
        m_autoBtn->setScale(1);
    } else if (row->type == HudMap::kWorldBoss) {
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(m_autoBtn);
        addCombatSheet();
        if (button != nullptr) button->setPreferredSize(cocos2d::Size(81, 71));
        giveButtonFrame(m_autoBtn, "AutomaticBattle.png");
    }
}

// False as well before inited() and after dispose(), when there is no skill display.
bool BattleSceneMediator::checkCanUseSkill(int slot) { return m_skills != nullptr && m_skills->checkCanUseSkill(slot); }

bool BattleSceneMediator::checkCanCallMachaiHelp() { return m_skills != nullptr && m_skills->checkCanCallMachaiHelp(); }

bool BattleSceneMediator::ClickSkillGuide(const GuiPareStruct& guide, int id) {
    return m_skills != nullptr && m_skills->ClickSkillGuide(guide, id);
}

bool BattleSceneMediator::clickPauseGuide(const GuiPareStruct& guide) {
    if (m_pauseBtn == nullptr) return false;
    // The frame starts at the button's lower left corner in world coordinates and takes its
    // unscaled content size. A false result tells the caller that there was no button to point at.
    clickGuide(guide, cocos2d::Rect(m_pauseBtn->convertToWorldSpace(cocos2d::Vec2(0, 0)), m_pauseBtn->getContentSize()));
    return true;
}

bool BattleSceneMediator::clickAutoGuide(const GuiPareStruct& guide) {
    if (m_autoBtn == nullptr) return false;
    clickGuide(guide, cocos2d::Rect(m_autoBtn->convertToWorldSpace(cocos2d::Vec2(0, 0)), m_autoBtn->getContentSize()));
    return true;
}

bool BattleSceneMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    m_guides.frame(&guide, rect);
    return true;
}

void BattleSceneMediator::onLeaveTalk(int talkId, cocos2d::Vec2 offset) {
    cocos2d::Node* pause = getNamedNode("pauseBtn");
    if (pause == nullptr || pause->getParent() == nullptr) return;
    auto* bubble = new EntityTalkNode();
    // The parent's child list keeps the bubble alive after this.
    bubble->autorelease();
    pause->getParent()->addChild(bubble);
    bubble->setContentText(talkId);
    // Bubble and button share a parent, so their positions compare directly: a button at (900,
    // 500) with offset (-60, -40) puts the bubble at (840, 460).
    bubble->setPosition(pause->getPosition() + offset);
}

void BattleSceneMediator::onAutoFight() {
    if (BattleSceneController* controller = dynamic_cast<BattleSceneController*>(m_controller))
        controller->onAutoFightClick(nullptr);
}

// Leaves m_pendingText alone, so a change still waiting for its animation will replace the text
// set here.
void BattleSceneMediator::setTopMidText(const char* text, cocos2d::Color4B colour) {
    showNode(getNamedNode("label_node"), true);
    if (auto* label = dynamic_cast<cocos2d::Label*>(getNamedNode("label"))) {
        label->setString(text != nullptr ? text : "");
        label->setTextColor(colour);
        showNode(label, true);
    }
    showNode(getNamedNode("Di"), true);
    setShown(getNamedNode("Di1"), false);
    setShown(getNamedNode("check"), false);
}

void BattleSceneMediator::changeTopMidText(const char* text, cocos2d::Color4B colour) {
    // Only the latest text is kept: a second call before the animation ends overwrites the first.
    // Null counts as empty, which makes the call act like clearTopMidText().
    m_pendingText = text != nullptr ? text : "";
    m_pendingColour = colour;
    if (m_view != nullptr) m_view->playAnimation(kChangeTimeline);
}

void BattleSceneMediator::clearTopMidText() {
    // With nothing pending, onAniFinished() returns early and sets no text when the animation
    // ends.
    m_pendingText.clear();
    if (m_view != nullptr) m_view->playAnimation(kChangeTimeline);
}

// The event is not looked at, so whichever animation of the view ends first brings up the pending
// text.
void BattleSceneMediator::onAniFinished(TEvent*) { onAniFinished(); }

void BattleSceneMediator::onAniFinished() {
    if (m_pendingText.empty()) return;
    // Copied and cleared first, so the text is shown once and a later animation end finds nothing
    // to do.
    const std::string text = m_pendingText;
    m_pendingText.clear();
    setTopMidText(text.c_str(), m_pendingColour);
}

void BattleSceneMediator::setTimeString(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    // The event carries a pointer to an int32. A value of 30 shows "30"; 0 or less hides the whole
    // boss node.
    const int seconds = *static_cast<const int32_t*>(event->data);
    if (seconds < 1) {
        setShown(getNamedNode("boss_node"), false);
        return;
    }
    setShown(getNamedNode("boss_node"), true);
    setShown(getNamedNode("time_boss"), true);
    // The count-down and this label take turns inside the boss node.
    setShown(getNamedNode("boss_label"), false);
    if (auto* label = dynamic_cast<cocos2d::Label*>(getNamedNode("time_BossLabel"))) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", seconds);
        label->setString(text);
    }
}

void BattleSceneMediator::addMachaiBuffIcon(int type) {
    // A buff already shown is not added twice. Type 0 never gets in: it equals a free slot here,
    // and with no slot free the next check stops it.
    for (int slot : m_buffs)
        if (slot == type) return;
    int i = 0;
    while (i < kBuffSlots && m_buffs[i] != 0) ++i;
    // With all three slots taken the new buff is dropped.
    if (i == kBuffSlots) return;
    const tagBuffIconSet* row = GameConfigData::getInstance()->m_BuffIconSet.getDataById(type);
    if (row == nullptr || row->icon[0] == '\0') return;
    const std::string iconName = recordText(row->icon);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(iconName);
    if (frame == nullptr) return;
    // The slot is claimed only once the picture has been found, so a buff without one takes up no
    // room.
    m_buffs[i] = type;
    char name[16];
    // Node names count from 1: slot 0 uses buffiFrame1 and buff1.
    std::snprintf(name, sizeof(name), "buffiFrame%d", i + 1);
    setShown(getNamedNode(name), true);
    std::snprintf(name, sizeof(name), "buff%d", i + 1);
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(getNamedNode(name))) {
        icon->setSpriteFrame(frame);
        icon->setVisible(true);
    }
}

void BattleSceneMediator::delMachaiBuffIcon(int type) {
    int i = 0;
    while (i < kBuffSlots && m_buffs[i] != type) ++i;
    // Type 0 would match a free slot in the search above, so it is refused.
    if (i == kBuffSlots || type == 0) return;
    char name[48];
    auto node = [&](const char* pattern, int n) {
        std::snprintf(name, sizeof(name), pattern, n);
        return getNamedNode(name);
    };
    // Later buffs move one place forward, which keeps the taken slots together at the front.
    // Removing 5 from {5, 8, 0} gives {8, 8, 0} after the first step and {8, 0, 0} after the
    // second, while buff1 takes over what buff2 showed and buff2 what buff3 showed.
    for (int j = i; j < kBuffSlots - 1; ++j) {
        m_buffs[j] = m_buffs[j + 1];
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node("buff%d", j + 1));
        auto* next = dynamic_cast<cocos2d::Sprite*>(node("buff%d", j + 2));
        if (icon != nullptr && next != nullptr) {
            icon->setSpriteFrame(next->getSpriteFrame());
            icon->setVisible(next->isVisible());
        }
        cocos2d::Node* frame = node("buffiFrame%d", j + 1);
        cocos2d::Node* nextFrame = node("buffiFrame%d", j + 2);
        if (frame != nullptr && nextFrame != nullptr) frame->setVisible(nextFrame->isVisible());
    }
    // The last slot has no successor to copy from, so it is emptied and hidden by hand.
    m_buffs[kBuffSlots - 1] = 0;
    setShown(node("buffiFrame%d", kBuffSlots), false);
    setShown(node("buff%d", kBuffSlots), false);
}

bool BattleSceneMediator::isTimeoutFail() const {
    // Either source is enough: the timer's own state or the flag set here. Without a timer the
    // flag decides alone.
    return m_limitTimer != nullptr ? m_limitTimer->isTimeout() || m_timeoutFail : m_timeoutFail;
}

void BattleSceneMediator::setTimeoutFail(bool timedOut) {
    m_timeoutFail = timedOut;
    // Only true is passed on. Setting false clears the flag here but not a time-out the timer has
    // recorded itself.
    if (timedOut && m_limitTimer != nullptr) m_limitTimer->setTimeout();
}

int BattleSceneMediator::getMaxCombo() const {
    const int counted = m_hitUI != nullptr ? m_hitUI->getMaxCombo() : 0;
    // The larger value wins: a counter at 12 with 20 set gives 20, and with 5 set gives 12. So
    // setMaxCombo() can raise the result but never push it below the counter.
    return counted > m_maxCombo ? counted : m_maxCombo;
}

void BattleSceneMediator::setMaxCombo(int combo) { m_maxCombo = combo; }

void BattleSceneMediator::onEnterFrame(float dt) {
    // Runs from the frame call started in inited(), with the frame's time passed on to the
    // controller.
    if (BattleSceneController* controller = getController()) controller->checkSendRankRequest(dt);
}

}  // namespace fightNS
