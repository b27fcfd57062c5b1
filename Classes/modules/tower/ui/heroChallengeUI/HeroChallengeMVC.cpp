/*
 * Runs the hero challenge, a row of missions with a chest after each, both as a town screen and
 * outside the town. A record answer fills m_model and a redraw message follows, from which onShow
 * draws buttons, chests and arrow. Picking the current mission draws a stage, which then starts
 * either as a raid or as a duel against a random opponent. Opening a waiting chest or resetting
 * the run ends by asking for the record again, so progress comes from the server and is not
 * advanced locally. Request locks tell this screen's own answers from those of others that share
 * the ids.
 */
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <cstdio>
#include <string>
#include <utility>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "RaidRules.h"
#include "ArenaRules.h"
#include "RaidStartNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/Random.h"
#include "engine/Repeat.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/GameSetting.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/ResetManager.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "HeroChallenge";
constexpr const char* kLayout = "ui/Hero/HeroInterface.ccbi";
// The layout is searched for seven reward cells, but the chest preview fills only the first three
// and keeps the others hidden.
constexpr int kCells = 7, kUsedCells = 3;
constexpr int kThirdCellText = 115, kResetText = 116;
constexpr int kVipTipType = 5, kHelpTopic = 2;
constexpr int kRewardPopup = 75, kObtainScreen = 89, kObtainEffect = 1221, kDialog = 42;
constexpr int kSoulItem = 83301, kBonusVip = 10;
// Reward items with ids from 101000 to 101999, both included, are henchmen: onGetReward leaves
// them out of the reward popup and presents each on the obtain screen.
constexpr int kHenchmanFirst = 101000, kHenchmanLast = 101999;
constexpr const char* kDuelFolder = "arena";

GameConfigData* tables() { return GameConfigData::getInstance(); }

// Gives an empty string for a null node or one that is no Label, so a missing label never compares
// equal to "0" in the reset checks.
std::string labelString(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : std::string();
}

// A missing map row counts as no duel, which sends onRenovateClick down the raid path.
bool isDuel(const tagMapSet* map) { return map != nullptr && fieldText(map->mapFolder) == kDuelFolder; }

// The table's text with its first "%d" replaced by the number (the text is data, not a format).
std::string withNumber(const std::string& text, int64_t value) {
    std::string out = text;
    const size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(value));
    return out;
}

// Whether the touch lies within half the node's content size of its world position.
bool hitsCentre(cocos2d::Node* node, cocos2d::Touch* touch, float halfWidth, float halfHeight) {
    // The half extents are the caller's choice and need not follow the node's size: onTouchEnd
    // passes a fixed 50 and 35. A node without a parent is never hit.
    if (node == nullptr || touch == nullptr || node->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(node);
    const cocos2d::Vec2 p = touch->getLocation();
    return std::abs(p.x - at.x) <= halfWidth && std::abs(p.y - at.y) <= halfHeight;
}

}  // namespace

// Static, so the value outlives a single mediator: onShow stores the music setting while in town,
// and onClickClose reads it when the screen is closed outside the town.
bool HeroChallengeUIMediator::IsMusicOpen = false;
bool HeroChallengeUIMediator::IsSoundOpen = false;

void EquipItem::SetVisible(bool visible) {
    if (icon) icon->setVisible(visible);
    if (frame) frame->setVisible(visible);
    if (label) label->setVisible(visible);
}

void EquipItem::SetText(const std::string& text) { setText(label, text); }

// An unknown frame name leaves the present picture in place, while the scale is applied all the
// same.
void EquipItem::SetIcon(const std::string& name, float scale) {
    if (icon == nullptr) return;
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(name.c_str())) icon->setSpriteFrame(f);
    icon->setScale(scale);
}

// Listeners go first, so that no message reaches a half-destroyed object. The frames are released
// here to balance the retain in inited.
HeroChallengeUIMediator::~HeroChallengeUIMediator() {
    listen(false);
    for (cocos2d::SpriteFrame* f : m_openFrames) f->release();
    m_openFrames.clear();
    if (m_view) {
        m_view->removeFromParent();
        m_view->purge();
    }
    m_view = nullptr;
}

// Calling it twice with the same value does nothing, so handlers are not registered double and the
// destructor may call it even if inited never ran. A message added to one branch needs its
// counterpart in the other.
void HeroChallengeUIMediator::listen(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    ServerTool* net = ServerTool::getInstance();
    TMessage* bus = TMessage::getInstance();
    if (on) {
        bus->listenMsg(kLoadRecord, m_load);
        bus->listenMsg(kRedraw, m_redraw);
        net->listenMsg(kRecordAnswer, m_record);
        net->listenMsg(kResetAnswer, m_reset);
        net->listenMsg(kRewardAnswer, m_rewardAnswer);
        net->listenMsg(kOpponentsAnswer, m_opponents);
        net->listenMsg(kDuelAnswer, m_duel);
        net->listenMsg(kStartNotify, m_start);
        net->listenMsg(kCreateAnswer, m_created);
    } else {
        bus->removeMsg(kLoadRecord, m_load);
        bus->removeMsg(kRedraw, m_redraw);
        net->removeMsg(kRecordAnswer, m_record);
        net->removeMsg(kResetAnswer, m_reset);
        net->removeMsg(kRewardAnswer, m_rewardAnswer);
        net->removeMsg(kOpponentsAnswer, m_opponents);
        net->removeMsg(kDuelAnswer, m_duel);
        net->removeMsg(kStartNotify, m_start);
        net->removeMsg(kCreateAnswer, m_created);
    }
}

// Missions count from 1. The result is null for a number out of range and also where the layout
// lacks the button, so callers test it; openBox and closeBox work the same way.
cocos2d::extension::ControlButton* HeroChallengeUIMediator::mission(int k) const {
    return k >= 1 && k <= static_cast<int>(m_missions.size()) ? m_missions[static_cast<size_t>(k - 1)] : nullptr;
}
cocos2d::Sprite* HeroChallengeUIMediator::openBox(int k) const {
    return k >= 1 && k <= static_cast<int>(m_openBoxes.size()) ? m_openBoxes[static_cast<size_t>(k - 1)] : nullptr;
}
cocos2d::Sprite* HeroChallengeUIMediator::closeBox(int k) const {
    return k >= 1 && k <= static_cast<int>(m_closeBoxes.size()) ? m_closeBoxes[static_cast<size_t>(k - 1)] : nullptr;
}

// The object is in town exactly when the tower manager holds it as its town screen. Music, stage
// start, reward popups and closing all branch on this.
bool HeroChallengeUIMediator::inTown() const {
    return TowerMediatorManager::getInstance()->getMediator(kTownScreen, false) == this;
}

void HeroChallengeUIMediator::inited() {
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // The sheets enter the frame cache before the layout is loaded, so their frames can already be
    // found by name.
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    for (const char* sheet : {"ui/allplist/CommonRes.plist", "ui/allplist/CommonWord.plist", "ui/allplist/SpecialEffects.plist",
                              "ui/allplist/CheckpointWord.plist", "ui/allplist/TheMapOfTheworld.plist", "ui/allplist/Hero.plist",
                              "ui/allplist/CopySweepWord.plist"})
        frames->addSpriteFramesWithFile(sheet);
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "HeroMainUI", static_cast<cocos2d::Node*>(getTarget()), visible);

    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("hero_sw"));
    if (m_scroll != nullptr) {
        m_scroll->setViewSize(visible);
        m_scroll->setBounceable(false);
        // The chests, the close and the help are pressed through the chain, which covers the
        // screen: the layer's own touch handling must hear the touches the chain takes.
        m_scroll->setSwallowsTouches(false);
        m_container = m_scroll->getContainer();
    } else {
        GameDebugger::sendLog(kTag, 0, "%s lacks hero_sw", kLayout);
    }
    m_reward = node("reward");
    if (m_reward != nullptr) {
        m_reward->setScale(0.8f);
        m_reward->setVisible(false);
    }
    m_arrow = node("arrow");
    if (m_arrow != nullptr) {
        m_arrow->setVisible(false);
        m_arrow->setScale(0.8f);
    }
    m_tips1 = node("Tips1");
    m_tips2 = node("Tips2");
    if (m_tips1) m_tips1->setVisible(false);
    if (m_tips2) m_tips2->setVisible(false);
    m_close = node("close_bt");
    m_ques = node("ques");
    m_helpRect = node("helpRect");

    char name[24];
    for (int k = 1; k <= kMissions; ++k) {
        std::snprintf(name, sizeof(name), "mission%d", k);
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node(name));
        std::snprintf(name, sizeof(name), "open_box%d", k);
        auto* opened = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof(name), "close_box%d", k);
        auto* closed = dynamic_cast<cocos2d::Sprite*>(node(name));
        if (button) button->setVisible(false);
        if (opened) opened->setVisible(false);
        if (closed) {
            closed->setVisible(false);
            // The tag on a closed chest carries its state: 1 means a reward is waiting to be
            // claimed, 0 means a tap only previews the contents. onShow sets it and onBoxClicked
            // reads it.
            closed->setTag(0);
        }
        // Missing nodes are pushed as null instead of being skipped, so that index k - 1 stays
        // mission k in all three lists.
        m_missions.push_back(button);
        m_openBoxes.push_back(opened);
        m_closeBoxes.push_back(closed);
    }
    cocos2d::extension::ScrollView* cells = dynamic_cast<cocos2d::extension::ScrollView*>(node("equi_sv"));
    if (cells != nullptr) cells->setBounceable(true);
    for (int k = 1; k <= kCells; ++k) {
        EquipItem item;
        std::snprintf(name, sizeof(name), "icon%d", k);
        item.icon = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof(name), "frame%d", k);
        item.frame = node(name);
        std::snprintf(name, sizeof(name), "label%d", k);
        item.label = node(name);
        item.SetVisible(false);
        m_cells.push_back(item);
    }
    // Scrolls the cells to their top edge: with a view 100 high and a container 300 high, y
    // becomes -200, which lines up the two upper borders.
    if (cells != nullptr && cells->getContainer() != nullptr)
        cells->getContainer()->setPosition(
            cocos2d::Vec2(0, cells->getViewSize().height - cells->getContainer()->getContentSize().height));
    for (int k = 1; k <= 6; ++k) {
        std::snprintf(name, sizeof(name), "shilc_%02d.png", k);
        if (cocos2d::SpriteFrame* f = frames->getSpriteFrameByName(name)) {
            // The vector holds plain pointers, so each frame is retained to survive a purge of the
            // cache. A frame that is not found is left out and the chest animation gets shorter.
            f->retain();
            m_openFrames.push_back(f);
        }
    }

    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setTouchEnabled(true);
    m_events.on(m_view, "onRestartClick", this, &HeroChallengeUIMediator::onRestartClick);
    m_events.on(m_view, "onRenovateClick", this, &HeroChallengeUIMediator::onRenovateClick);
    m_events.on(m_view, kGUITouchBegan, this, &HeroChallengeUIMediator::onTouchDown);
    m_events.on(m_view, kGUITouchEnded, this, &HeroChallengeUIMediator::onTouchEnd);
    // A bound handler receives only the event and not which mission was clicked, so the number has
    // to be fixed at compile time; the sequence supplies 0 to kMissions - 1.
    bindIcons(std::make_integer_sequence<int, kMissions>{});
    m_chosenStage = 0;
    // Comes last, when the nodes and lists that the message handlers use have been looked up.
    listen(true);
}

void HeroChallengeUIMediator::setVisible(bool visible) {
    if (!m_view) return;
    // Touches are switched along with visibility, so that a hidden layer does not go on taking
    // them.
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
}

// Only asks for the record; the drawing starts when onGetRecordAns gets the answer. The open flag
// set here stays on until onClickClose clears it.
void HeroChallengeUIMediator::initData(TEvent*) {
    me()->m_heroChallengeOpen = true;
    RaidRoomSurpluRequest request;
    request.set_flag(kHeroFlag);
    request.set_id(0);
    ServerTool::getInstance()->send(kRecordRequest, request);
}

void HeroChallengeUIMediator::onGetRecordAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidRoomSurpluAnswer*>(event->data) : nullptr;
    // Other screens ask for their own records with other flags.
    if (answer == nullptr || answer->flag() != kHeroFlag) return;
    // An answer that arrives while the screen is hidden is dropped, and m_model keeps its former
    // values.
    if (!isVisiable()) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    const AnabasisDataInfo& record = answer->anabasis_raid();
    // Resets left are the allowance of the player's VIP level minus those used: 3 allowed and 1
    // used leaves 2. Without a table row for the level the allowance is 0.
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    const int allowed = vip != nullptr ? vip->anabasisResetTimes : 0;
    m_model.resetsLeft = allowed - static_cast<int32_t>(record.reset_count());
    // The number of missions already won, so the current one is serial + 1. The limit is applied
    // while the value is still unsigned, before the cast could turn a huge one negative.
    m_model.serial = static_cast<int32_t>(std::min<uint32_t>(record.serial_num(), kMissions));
    // A state other than 1 has no waiting chest to draw.
    m_model.rewardState = record.reward_state() == 1 ? 1 : 0;
    me()->m_heroChallengeLevel = static_cast<int32_t>(record.level());
    // A stage of 0 means that none has been drawn for the current mission yet; drawStage then
    // picks one.
    m_model.stage = record.raid();
    // onShow touches only the missions it shows. Without hiding everything first, a run reset from
    // 9 wins to 0 could leave later buttons and chests on the screen.
    resetMissionAndBoxIcons();
    TMessage::getInstance()->sendMsg(kRedraw);
}

void HeroChallengeUIMediator::resetMissionAndBoxIcons() {
    for (int k = 1; k <= kMissions; ++k) {
        if (auto* b = mission(k)) b->setVisible(false);
        if (auto* c = closeBox(k)) {
            c->setVisible(false);
            c->setTag(0);
        }
        if (auto* o = openBox(k)) o->setVisible(false);
    }
}

// The target's position is copied as it stands, which relies on arrow and target sharing one
// coordinate space. The old bobbing is stopped first, or two would run at once. The new one goes
// 10 down and 10 up in a second and ends where it began, so it does not drift.
void HeroChallengeUIMediator::showArrowOver(cocos2d::Node* target, float rise) {
    if (m_arrow == nullptr || target == nullptr) return;
    m_arrow->stopAllActions();
    m_arrow->setPosition(target->getPosition() + cocos2d::Vec2(0, rise));
    m_arrow->setVisible(true);
    auto* bob = cocos2d::Sequence::create(cocos2d::MoveBy::create(0.5f, cocos2d::Vec2(0, -10)),
                                          cocos2d::MoveBy::create(0.5f, cocos2d::Vec2(0, 10)), nullptr);
    m_arrow->runAction(cocos2d::RepeatForever::create(bob));
}

void HeroChallengeUIMediator::onShow(TEvent*) {
    if (!m_view) return;
    if (inTown()) IsMusicOpen = GameSetting::getInstance()->isBgSound();
    else GameMusicTool::stopDefaultBGM();
    if (m_tips1) m_tips1->setVisible(false);
    if (m_tips2) m_tips2->setVisible(false);
    setText(node("rest_times"), std::to_string(m_model.resetsLeft));
    const int a = m_model.serial;
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // The content grows by 200 for each mission won, is never narrower than the screen and stops
    // at 2272. With 5 wins it is 1200 wide; with 11 the computed 2400 is cut to 2272.
    cocos2d::Size content(static_cast<float>(a * 200 + 200), visible.height);
    if (content.width < visible.width) content = visible;
    if (content.width > 2272.0f) content = cocos2d::Size(2272.0f, 640.0f);
    if (m_scroll != nullptr) {
        m_scroll->setContentSize(content);
        // Anchors on the current mission, or on the last one when all are won, since there is no
        // mission after that.
        const auto* anchor = mission(std::min(a, kMissions - 1) + 1);
        const float x = anchor != nullptr ? anchor->getPositionX() : 0.0f;
        // Brings the anchor button to the middle of the screen, its x being counted from the
        // middle of the content. With content 1200, screen 960 and x 100 the offset is -(600 - 480
        // + 100) = -220; the button at 600 + 100 = 700 then appears at 480, half the screen.
        m_scroll->setContentOffset(cocos2d::Vec2(-(content.width / 2 - visible.width / 2 + x), 0), false);
    }
    if (m_arrow) {
        m_arrow->stopAllActions();
        m_arrow->setVisible(false);
    }
    const int shown = static_cast<int>(heroStagesVisible(static_cast<uint32_t>(a)));
    const bool waiting = m_model.rewardState == 1;
    // Here i counts from 0 while the accessors count from 1. Missions with i < a are won, i == a
    // is the current one and i > a are still locked.
    for (int i = 0; i < shown; ++i) {
        auto* button = mission(i + 1);
        cocos2d::Sprite* closed = closeBox(i + 1);
        cocos2d::Sprite* opened = openBox(i + 1);
        if (button) button->setVisible(true);
        if (closed) closed->setVisible(true);
        auto open = [](cocos2d::Sprite* s, bool on) {
            if (s) s->setVisible(on);
        };
        // Has to be tested before i < a: once all missions are won the last one would match that
        // branch too, and its chest would be drawn open although the reward may still be waiting.
        if (a == kMissions && i == kMissions - 1) {
            if (button) button->setEnabled(true);
            if (waiting) {
                if (closed) closed->setTag(1);
                open(opened, false);
                showArrowOver(closed, 60);
            } else {
                if (m_arrow) m_arrow->setVisible(false);
                open(closed, false);
                open(opened, true);
            }
        } else if (i > a) {
            // Locked missions are grey and disabled, with their chest drawn closed and untagged,
            // so a tap on it gives the preview.
            if (button) {
                button->setEnabled(false);
                makeButtonGray(button);
            }
            open(opened, false);
            open(closed, true);
        } else if (i < a) {
            if (button) button->setEnabled(true);
            open(opened, true);
            open(closed, false);
        } else if (waiting) {
            // While a reward waits, the current mission stays disabled until the chest before it
            // is claimed.
            if (button) button->setEnabled(false);
            if (i > 0) {
                // As closeBox counts from 1, closeBox(i) is the chest of the mission before. With
                // a = 3 the pass for i = 2 has just drawn chest 3 open; this pass for i = 3 turns
                // it back to closed, tags it as claimable and points the arrow at it. The order of
                // the loop matters for that.
                cocos2d::Sprite* previous = closeBox(i);
                if (previous) {
                    previous->setVisible(true);
                    previous->setTag(1);
                }
                open(openBox(i), false);
                showArrowOver(previous, 60);
            }
        } else {
            if (button) button->setEnabled(true);
            if (i > 0) {
                open(openBox(i), true);
                open(closeBox(i), false);
            }
            // With nothing left to claim, the arrow points at the mission to play next.
            showArrowOver(button, 80);
        }
    }
}

void HeroChallengeUIMediator::onIconClick(int missionNumber) {
    me()->setHeroMissionIdx(missionNumber);
    showTips(missionNumber);
}

void HeroChallengeUIMediator::bindIcon(int missionNumber, void (HeroChallengeUIMediator::*handler)(TEvent*)) {
    char name[24];
    // The name has to match the callback name in the layout, for example "onIcon3Click" for
    // mission 3.
    std::snprintf(name, sizeof(name), "onIcon%dClick", missionNumber);
    m_events.on(m_view, name, this, handler);
}

// Settles the stage of a mission once: a stage already in m_model is returned as it is, so opening
// the panel again does not draw anew. The argument matters only when a draw is needed. A result of
// 0 means that no stage could be found.
uint32_t HeroChallengeUIMediator::drawStage(int missionNumber) {
    if (m_model.stage != 0) return m_model.stage;
    const tagAnabasisPassSet* pass = tables()->m_AnabasisPassSet.getDataById(missionNumber);
    // At most 12 opponents are used whatever the table says: a count of 20 becomes 12 and the
    // index runs from 0 to 11, as random includes both ends. A missing row or a negative count
    // ends up as 0.
    const int n = pass != nullptr ? std::clamp(pass->opponentCount, 0, 12) : 0;
    if (n == 0) {
        GameDebugger::sendLog(kTag, 0, "mission %d has no stages", missionNumber);
        return 0;
    }
    const uint32_t stage = static_cast<uint32_t>(pass->opponents[cocos2d::random(0, n - 1)]);
    m_model.stage = stage;
    return stage;
}

void HeroChallengeUIMediator::showTips(int missionNumber) {
    // Only the current mission opens the panel: with 4 wins that is mission 5. Won and locked ones
    // are ignored, and after the last win nothing opens.
    if (missionNumber != m_model.serial + 1 || missionNumber > kMissions) return;
    if (m_reward) m_reward->setVisible(false);
    m_chosenMission = missionNumber;
    if (m_tips2 == nullptr) return;
    // Both panels name a "checkpoint": the start panel's own is meant.
    setText(m_tips2->getChildByName("checkpoint"), std::to_string(missionNumber) + "/15");
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_tips2->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_tips2->ignoreAnchorPointForPosition(false);
    // The target point is in screen coordinates and has to be converted to the parent's space,
    // because the panel sits inside other nodes. The 265 is half of the 530 that onTouchEnd takes
    // as the panel's width.
    if (m_tips2->getParent())
        m_tips2->setPosition(m_tips2->getParent()->convertToNodeSpace(
            cocos2d::Vec2(visible.width / 2 - 265, visible.height / 2 - 20)));
    m_chosenStage = drawStage(missionNumber);
    if (const tagMapSet* map = tables()->m_MapSet.getDataById(static_cast<int>(m_chosenStage))) {
        setFrameIfAny(m_tips2->getChildByName("icon"), fieldText(map->icon));
        setText(m_tips2->getChildByName("boss_name"), fieldText(map->name));
    }
    if (m_tips1 && m_tips1->isVisible()) m_tips1->setVisible(false);
    m_tips2->setVisible(true);
    m_tips2->runAction(OpenEffect::create());
    // The row must not scroll beneath the open panel; closeTips and onTouchEnd turn scrolling on
    // again.
    if (m_scroll) m_scroll->setTouchEnabled(false);
}

void HeroChallengeUIMediator::onRenovateClick(TEvent*) {
    // A start takes one or two round trips. While any of them is unanswered a further click is
    // ignored, so that a double tap does not start twice.
    if (m_createOut.locked() || m_opponentsOut.locked() || m_duelOut.locked()) return;
    if (!inTown()) GameMusicTool::stopDefaultBGM();
    // Without a mission chosen in the panel, the current one is taken.
    const uint32_t stage = drawStage(m_chosenMission > 0 ? m_chosenMission : m_model.serial + 1);
    if (stage == 0) return;
    m_chosenStage = stage;
    // The scene id is stored before either request goes out, because the battle may begin as soon
    // as an answer comes.
    me()->setSceneId(stage);
    if (!isDuel(tables()->m_MapSet.getDataById(static_cast<int>(stage)))) {
        me()->setRaidFail(false);
        RaidCreateRequest request;
        request.set_raidid(stage);
        request.set_playerid(0);
        m_createOut.send(kCreateRequest, request);
        return;
    }
    // A duel first needs an opponent: this asks for the list, onGetAIAns picks one and sends the
    // duel request, and onStartAIAns leaves for the battle.
    CommonRequest request;
    m_opponentsOut.send(kOpponentsRequest, request);
}

void HeroChallengeUIMediator::onGetAIAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CompetitiveNumberListAnswer*>(event->data) : nullptr;
    // The arena asks for its list too: only the answer to this screen's own ask is taken.
    if (answer == nullptr || !m_opponentsOut.locked()) return;
    // Released before the other checks, since an error or a hidden screen returns early and would
    // otherwise block every later start.
    m_opponentsOut.release();
    if (m_model.stage == 0 || !isVisiable()) return;
    // The record may have been loaded again since the request, so the stage is tested once more
    // for being a duel.
    if (!isDuel(tables()->m_MapSet.getDataById(static_cast<int>(m_model.stage)))) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // With an empty list the upper bound of the random index would be -1.
    if (answer->playerinfo_size() == 0) return;
    const std::optional<uint64_t> opponent = heroOpponentId(*answer, cocos2d::random(0, answer->playerinfo_size() - 1));
    if (!opponent) return;
    me()->m_heroChallengeOpponent = *opponent;
    CompetitiveStartRequest request;
    request.set_playerid(*opponent);
    request.set_raid(m_model.stage);
    m_duelOut.send(kDuelRequest, request);
}

void HeroChallengeUIMediator::onStartAIAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // The arena's duels are answered under the same id: only this screen's own leaves the city.
    if (answer == nullptr || !m_duelOut.locked()) return;
    m_duelOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Duels leave the city here, on the answer, whereas raids wait for the start notice in
    // onRaidStartNotify.
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

void HeroChallengeUIMediator::onRaidStartNotify(TEvent* event) {
    const auto* notify = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    // Other stage screens start their own stages: only the stage drawn here goes on.
    if (notify == nullptr || m_model.stage == 0 || notify->raid_id() != m_model.stage) return;
    // Outside the town a battle scene is already up, so it is restarted in place instead of
    // leaving the city.
    if (!inTown()) {
        BattleManager::getInstance()->restartBattle();
        return;
    }
    const tagMapSet* map = tables()->m_MapSet.getDataById(static_cast<int>(notify->raid_id()));
    // Duel stages are left to onStartAIAns; going on here as well could leave the city twice.
    if (map == nullptr || isDuel(map)) return;
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

// Finds the visible closed chest under the touch. All chests are measured with the size of the
// first one, and the distance is taken from the chest's position: a box 80 wide reaches 40 to
// either side.
cocos2d::Sprite* HeroChallengeUIMediator::chestAt(cocos2d::Touch* touch) const {
    if (touch == nullptr || m_closeBoxes.empty() || m_closeBoxes.front() == nullptr) return nullptr;
    const cocos2d::Size box = m_closeBoxes.front()->getContentSize();
    for (cocos2d::Sprite* chest : m_closeBoxes) {
        if (chest == nullptr || !chest->isVisible() || chest->getParent() == nullptr) continue;
        const cocos2d::Vec2 p = chest->getParent()->convertToNodeSpace(touch->getLocation()) - chest->getPosition();
        if (std::abs(p.x) <= box.width / 2 && std::abs(p.y) <= box.height / 2) return chest;
    }
    return nullptr;
}

void HeroChallengeUIMediator::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Each touch starts from a clean state, so a press whose release never arrived cannot trigger
    // anything later. The targets are tried in the order close, chest, help, and only one of them
    // can be pressed at a time.
    m_closePressed = m_chestPressed = m_helpPressed = false;
    m_pressedChest = nullptr;
    m_pressedIndex = 0;
    if (touch == nullptr) return;
    if (m_close && m_close->isVisible() &&
        hitsCentre(m_close, touch, m_close->getContentSize().width / 2, m_close->getContentSize().height / 2)) {
        m_closePressed = true;
        m_close->setScale(1.1f);
    } else if (cocos2d::Sprite* chest = chestAt(touch)) {
        m_chestPressed = true;
        m_pressedChest = chest;
        // Counted from 1 like the missions. The search always succeeds, as chestAt takes its
        // result from the same list.
        m_pressedIndex = static_cast<int>(std::find(m_closeBoxes.begin(), m_closeBoxes.end(), chest) - m_closeBoxes.begin()) + 1;
        chest->setScale(1.1f);
    } else if (touchInBox(m_helpRect, touch)) {
        m_helpPressed = true;
        if (m_ques) m_ques->setScale(1.1f);
    }
}

void HeroChallengeUIMediator::closeTips() {
    if (m_tips1) m_tips1->setVisible(false);
    if (m_tips2 && m_tips2->isVisible()) {
        m_tips2->stopAllActions();
        m_tips2->setVisible(false);
    }
    if (m_scroll) m_scroll->setTouchEnabled(true);
}

void HeroChallengeUIMediator::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // A release anywhere hides the chest preview. This runs before the chest handling below, so
    // the same tap can close one preview and open another.
    if (m_reward && m_reward->isVisible()) {
        m_reward->stopAllActions();
        m_reward->setVisible(false);
    }
    if (m_scroll) m_scroll->setTouchEnabled(true);
    // The chest and the help icon shrink back before the touch is examined, so they do not stay
    // enlarged when the event carries no touch.
    if (m_pressedChest) m_pressedChest->setScale(1.0f);
    if (m_ques) m_ques->setScale(1.0f);
    if (touch == nullptr) return;
    // A press counts only if the touch also ends on the same target, which lets the player slide
    // off to cancel. Close and chest follow the same rule.
    if (m_helpPressed && touchInBox(m_helpRect, touch)) {
        CommonHelpMediator::openHelp(static_cast<HelpTypeEnum>(kHelpTopic), static_cast<cocos2d::Node*>(getTarget()));
        return;
    }
    auto inPanel = [touch](cocos2d::Node* panel) {
        if (panel == nullptr || !panel->isVisible() || panel->getParent() == nullptr) return false;
        const cocos2d::Vec2 p = panel->getParent()->convertToNodeSpace(touch->getLocation());
        const cocos2d::Vec2 o = panel->getPosition();
        // The panel's position is taken as the lower left corner of an area 530 by 140.
        return p.x >= o.x && p.x <= o.x + 530 && p.y >= o.y && p.y <= o.y + 140;
    };
    if (!inPanel(m_tips1) && !inPanel(m_tips2)) closeTips();
    if (m_close) m_close->setScale(1.0f);
    // The release area is fixed at 100 by 70 around the centre of the button, whatever its size.
    if (m_closePressed && hitsCentre(m_close, touch, 50, 35)) {
        // Closing can release this mediator, so the method returns at once without using a member
        // again.
        onClickClose();
        return;
    }
    cocos2d::Sprite* chest = chestAt(touch);
    if (chest != nullptr && m_chestPressed && chest == m_pressedChest) {
        // Scrolling was turned on above and goes off again while the chest is opened or previewed;
        // the next release or the reward answer restores it.
        if (m_scroll) m_scroll->setTouchEnabled(false);
        onBoxClicked(chest);
    }
}

void HeroChallengeUIMediator::onBoxClicked(cocos2d::Node* chest) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(chest);
    if (sprite == nullptr) return;
    if (sprite->getTag() == 1) {
        startOpenEffect(sprite);
        return;
    }
    const int index = static_cast<int>(std::find(m_closeBoxes.begin(), m_closeBoxes.end(), sprite) - m_closeBoxes.begin()) + 1;
    fillPreview(index);
}

void HeroChallengeUIMediator::startOpenEffect(cocos2d::Sprite* chest) {
    if (chest->getParent() == nullptr) return;
    // Without animation frames the reward is requested straight away, so missing artwork does not
    // block the claim.
    if (m_openFrames.empty()) {
        onOpenEffectDone();
        return;
    }
    cocos2d::Sprite* effect = cocos2d::Sprite::createWithSpriteFrame(m_openFrames.front());
    effect->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    effect->setPosition(chest->getPosition());
    chest->getParent()->addChild(effect);
    cocos2d::Animation* animation = cocos2d::Animation::createWithSpriteFrames(m_openFrames, 0.09f);
    // The effect hangs in the node tree and may finish after this object is gone. The weak token
    // tells whether it still exists before a member is used; removing the sprite needs no member
    // and is done either way. Six frames at 0.09 seconds take about 0.54 seconds.
    const std::weak_ptr<const void> alive = lifetime();
    effect->runAction(cocos2d::Sequence::create(cocos2d::Animate::create(animation), cocos2d::CallFunc::create([this, alive, effect] {
                                                    effect->removeFromParent();
                                                    if (!alive.expired()) onOpenEffectDone();
                                                }),
                                                nullptr));
}

void HeroChallengeUIMediator::onOpenEffectDone() {
    CommonRequest request;
    m_rewardOut.send(kRewardRequest, request);
}

// Shows what an unclaimed chest would hold at the player's level and VIP level, without asking the
// server. The chest is numbered from 1.
void HeroChallengeUIMediator::fillPreview(int chest) {
    if (m_reward == nullptr) return;
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_reward->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_reward->ignoreAnchorPointForPosition(false);
    if (m_reward->getParent())
        m_reward->setPosition(m_reward->getParent()->convertToNodeSpace(cocos2d::Vec2(visible.width / 2 - 80, visible.height / 2 - 10)));
    m_reward->setVisible(true);
    m_reward->runAction(OpenEffect::create());
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    AnabasisChest amounts;
    // The null test has to come first, because the VIP row's bonus is read for the call's
    // arguments.
    const bool known = vip != nullptr && anabasisChestFor(tables()->m_AnabasisRewardSet, tables()->m_RaidRewardSet, chest,
                                                          static_cast<int>(me()->getLevel()), vip->anabasisBoxBonus, amounts);
    // All cells are hidden first, so nothing of an earlier preview remains when the amounts cannot
    // be found.
    for (EquipItem& c : m_cells) c.SetVisible(false);
    if (!known) {
        // Without the rows there is nothing to promise: the cells stay hidden.
        GameDebugger::sendLog(kTag, 0, "no preview for chest %d", chest);
        return;
    }
    for (int k = 1; k <= kUsedCells && k <= static_cast<int>(m_cells.size()); ++k) m_cells[static_cast<size_t>(k - 1)].SetVisible(true);
    // These fixed indices rely on inited, which adds all seven cells even if the layout lacks
    // their nodes.
    m_cells[0].SetText(std::to_string(amounts.gold));
    m_cells[1].SetText(std::to_string(amounts.huntingCoin));
    m_cells[1].SetIcon("HuntingCoin.png", 1.1f);
    m_cells[2].SetText(withNumber(tableText(kThirdCellText), amounts.gold));
    m_cells[2].SetIcon("QuestionMark.png", 1.1f);
    if (auto* cells = dynamic_cast<cocos2d::extension::ScrollView*>(node("equi_sv"))) {
        // Three cells fit without scrolling, so the content is made as large as the view and moved
        // back to its origin.
        cells->setContentSize(cells->getViewSize());
        cells->setContentOffset(cocos2d::Vec2(0, 0), false);
    }
}

void HeroChallengeUIMediator::onGetReward(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidGetRewardAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // The lock is given back before any early return, so a failed or hidden claim can be sent
    // again.
    m_rewardOut.release();
    if (!isVisiable()) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (m_scroll) m_scroll->setTouchEnabled(true);
    if (m_arrow) {
        m_arrow->stopAllActions();
        m_arrow->setVisible(false);
    }
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    const RewardData& reward = answer->reward();
    std::vector<int> gold, diamonds, ids, counts, marks;
    // From VIP level 10 the gold and the soul items are each listed as two entries, two thirds and
    // one third: 90 gold becomes 60 and 30. The marks set the second entry of each pair to 1.
    // Below that level each is a single entry and there are no marks.
    if (me()->getVipLevel() >= kBonusVip) {
        const int g = static_cast<int>(reward.gold()), s = static_cast<int>(reward.dragonsoul());
        gold = {g / 3 * 2, g / 3};
        ids = {kSoulItem, kSoulItem};
        counts = {s / 3 * 2, s / 3};
        marks = {0, 1, 0, 1};
    } else {
        gold = {static_cast<int>(reward.gold())};
        ids = {kSoulItem};
        counts = {static_cast<int>(reward.dragonsoul())};
    }
    std::vector<int> henchmen;
    for (const ItemData& item : reward.item()) {
        const int id = static_cast<int>(item.itemid());
        if (id >= kHenchmanFirst && id <= kHenchmanLast) {
            henchmen.push_back(id);
            continue;
        }
        ids.push_back(id);
        counts.push_back(static_cast<int>(item.itemnum()));
    }
    // Outside the town the pointer is null, the cast below gives null as well and the popup is
    // skipped.
    CMediator* factory = inTown() ? TowerMediatorManager::getInstance()->getMediator(kRewardPopup, true) : nullptr;
    if (auto* popup = dynamic_cast<CommonRewardTipMediator*>(factory)) {
        // A mediator that already has a target is reused; registering happens only the first time.
        if (popup->getTarget() == nullptr) popup->registerTarget(target);
        popup->loadId2(gold, diamonds, ids, counts, marks.empty() ? nullptr : &marks);
    }
    const std::weak_ptr<const void> alive = lifetime();
    for (int id : henchmen) {
        // Asked again on each pass, because the message sent in the pass before may have led to
        // this screen being closed.
        if (!inTown()) break;
        CMediator* obtain = TowerMediatorManager::getInstance()->getMediator(kObtainScreen, true);
        if (obtain != nullptr && obtain->getTarget() == nullptr) obtain->registerTarget(target);
        // The message lives on the stack and its address is passed on, so it is valid only within
        // this pass and a listener must copy what it wants to keep.
        _ObtainEffectMsg msg;
        msg.id = id;
        if (const tagMaChaiSet* row = tables()->m_MaChaiSet.getDataById(id)) {
            msg.avatarId = row->avatarId;
            msg.name = fieldText(row->name);
        }
        TMessage::getInstance()->sendMsg(kObtainEffect, &msg);
        // A listener may have destroyed this object during the send, after which no member may be
        // touched.
        if (alive.expired()) return;
        MercenaryManager::getInstance()->setForMercenaryUI(true);
        MercenaryManager::getInstance()->initDatas();
    }
    // The chest is not marked as opened here; the fresh record does that. The send stands last
    // because its listeners may close the screen.
    TMessage::getInstance()->sendMsg(kLoadRecord);
}

void HeroChallengeUIMediator::onRestartClick(TEvent*) {
    // The decision uses the number drawn by onShow, so it matches what the player sees. At "0" the
    // VIP tip appears instead of the confirmation.
    if (labelString(node("rest_times")) == "0") {
        ResetManager::getInstance()->initVipTips(kVipTipType, getTarget());
        return;
    }
    // The two handlers are passed by address and called after this method has returned, which is
    // why they are members.
    openGangConfirmText(tableText(kResetText), static_cast<cocos2d::Node*>(getTarget()), &m_sure, &m_cancel);
}

void HeroChallengeUIMediator::onSure(TEvent*) {
    // Checked a second time because a new record may have been drawn while the dialog was open.
    if (labelString(node("rest_times")) == "0") {
        ResetManager::getInstance()->initVipTips(kVipTipType, getTarget());
        return;
    }
    RaidActivitResetRequest request;
    request.set_activittype(kHeroFlag);
    request.set_flagid(0);
    m_resetOut.send(kResetRequest, request);
}

void HeroChallengeUIMediator::onCancel(TEvent*) {
    // The dialog is looked up anew each time, and nothing happens if there is none. The event is
    // not used, so onResetAns can pass null.
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, false)))
        dialog->setVisible(false);
}

void HeroChallengeUIMediator::onResetAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // The stage screens reset their own counts with the same answer.
    if (answer == nullptr || !m_resetOut.locked()) return;
    // Released whatever the result, so that a refused reset can be tried again. On an error the
    // confirmation stays open.
    m_resetOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    const std::weak_ptr<const void> alive = lifetime();
    TMessage::getInstance()->sendMsg(kLoadRecord);
    // The listeners of the reload may end this object, and onCancel is a call on it.
    if (alive.expired()) return;
    onCancel(nullptr);
}

void HeroChallengeUIMediator::onClickClose() {
    // Cleared on both ways out, in town and outside.
    me()->m_heroChallengeOpen = false;
    if (inTown()) {
        TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);
        return;
    }
    // Outside the town the music is brought back as it was set when the town screen was last
    // shown, and then the server is told about leaving.
    if (IsMusicOpen) GameMusicTool::playDefaultBGM();
    else GameMusicTool::stopDefaultBGM();
    CommonRequest request;
    ServerTool::getInstance()->send(kLeaveRequest, request);
}

}  // namespace fightNS
