/*
 * Turns the server's list of lit points into attribute totals and map progress, then brings the
 * screen to the map that follows. An answer enters at onDragonMapListCallBack; showAnswer passes
 * it through rebuild, which touches the model's data alone, and then either moves the display at
 * once with updatePointMap or starts the map-complete animation, which ends in updatePointMap
 * itself. inited has to run first, since rebuild looks its maps up in the arrays that loadMaps
 * fills. Between frames the animation lives in m_animStep, m_animMap and m_animating, driven by
 * the frame call until destoryAnimation closes it.
 */
#include "modules/tower/ui/dragonDesign/DragonDesignUIModle.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "DragonListAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "comm/TEvent.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/tables/FashionWingRecords.h"
#include "inc/tables/TableRecord.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/skill/SkillNode.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kListAnswer = 178;
constexpr int kNotEnoughText = 361;
constexpr int kRiseOffset = 20, kPerTenThousand = 10000;
// A point of any higher kind is treated as a side point: it adds to the totals but does not count
// towards completing its map.
constexpr int kMainPoint = 1;
constexpr int kPointPairs = 4, kMapPairs = 3;
constexpr int kAnimSound = 35;
constexpr int64_t kStepMs = 131;
constexpr float kFrameSeconds = 0.09f;

GameConfigData* tables() { return GameConfigData::getInstance(); }

}  // namespace

// rebuild also uses these as the keys of m_attrTotals, so applyPair drops a plain type that is not
// listed here.
const int LEFT_PROPER_DESC_TYPES[8] = {1, 2, 3, 6, 8, 10, 9, 7};

// The frame call's callback captures this model, so it has to be released before the model is
// gone.
DragonDesignUIModle::~DragonDesignUIModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kListAnswer, m_listAnswer);
    if (m_frameCall != nullptr) EnterFrameManager::releaseCall(m_frameCall);
    releaseFrames();
}

void DragonDesignUIModle::inited() {
    // The flag keeps a second inited from registering the same handler twice.
    if (!m_listening) ServerTool::getInstance()->listenMsg(kListAnswer, m_listAnswer);
    m_listening = true;
    m_currentMap = 0;
    m_completedMaps = 0;
    loadMaps();
    // A repeated inited would otherwise append the frames to the old ones and keep their extra
    // references.
    releaseFrames();
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    std::string missing;
    int missed = 0;
    auto take = [cache, &missing, &missed](std::vector<cocos2d::SpriteFrame*>& into, const char* format, int i) {
        char name[32];
        std::snprintf(name, sizeof(name), format, i);
        cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        if (frame == nullptr) {
            if (missed++ == 0) missing = name;
            return;
        }
        // The model holds its own reference, so the frames stay usable even if the cache drops
        // them; releaseFrames gives it back.
        frame->retain();
        into.push_back(frame);
    };
    // Point lights play both series in a row: with all 14 frames present that takes 14 * 0.09 =
    // 1.26 s. The map light uses the second series alone, 7 * 0.09 = 0.63 s.
    for (int i = 1; i <= 7; ++i) take(m_pointLightFrames, "longwen_03_%02d.png", i);
    for (int i = 1; i <= 7; ++i) take(m_pointLightFrames, "shilc_%02d.png", i);
    for (int i = 1; i <= 7; ++i) take(m_mapLightFrames, "shilc_%02d.png", i);
    // The lights then play without the frames the cache lacks.
    if (missed > 0) GameDebugger::sendLog(kTag, 0, "dragon pattern: %d light frames missing, %s first", missed, missing.c_str());
    if (m_frameCall == nullptr) {
        m_frameCall = EnterFrameManager::createCall();
        m_frameCall->callBack = [this](float dt) { playAnimation(dt); };
    }
    // The call stays idle until configWholePageAnimation starts it.
    m_frameCall->pause();
}

void DragonDesignUIModle::releaseFrames() {
    for (cocos2d::SpriteFrame* f : m_pointLightFrames) f->release();
    for (cocos2d::SpriteFrame* f : m_mapLightFrames) f->release();
    m_pointLightFrames.clear();
    m_mapLightFrames.clear();
}

void DragonDesignUIModle::loadMaps() {
    m_mapCount = 0;
    int rows = 0;
    forEachRecord(tables()->m_DragonDesignMapSet, [&](const tagDragonDesignMapSet& map) {
        ++rows;
        // Rows past the limit are still counted, so that the log below can give the real number.
        if (m_mapCount >= kMaxMaps) return true;
        m_mapIds[m_mapCount] = map.id;
        m_mainPointCounts[m_mapCount] = countDragonMainPoints(tables()->m_DragonSet, map.id);
        ++m_mapCount;
        return true;
    });
    if (rows > kMaxMaps) GameDebugger::sendLog(kTag, 0, "dragon pattern: %d maps, the first %d kept", rows, kMaxMaps);
}

// Map ids and table positions are different things: m_currentMap and m_completedMaps work with
// positions, while targetMap and m_animMap hold ids. A map dropped by the limit in loadMaps gives
// -1 too.
int DragonDesignUIModle::indexOfMap(int mapId) const {
    for (int i = 0; i < m_mapCount; ++i)
        if (m_mapIds[i] == mapId) return i;
    return -1;
}

// The order of calls matters, because a rise works on what the total holds at that moment. With
// 5000 held for type 1, the pair (21, 300) adds 5000 * 300 / 10000 = 150 and leaves 5150; had the
// same pair come before the 5000, it would have added nothing. The keys come from rebuild, so
// before its first run each pair is ignored.
void DragonDesignUIModle::applyPair(int type, int value) {
    if (auto held = m_attrTotals.find(type); held != m_attrTotals.end()) {
        held->second += value;
        return;
    }
    auto raised = m_attrTotals.find(type - kRiseOffset);
    if (raised == m_attrTotals.end()) return;
    // In 64 bits: a large total times its rise must not wrap.
    const int64_t rise = static_cast<int64_t>(value) * raised->second / kPerTenThousand;
    raised->second = static_cast<int32_t>(std::clamp<int64_t>(raised->second + rise, INT32_MIN, INT32_MAX));
}

void DragonDesignUIModle::calculatePropMap(int pointId) {
    const tagDragonSet* point = tables()->m_DragonSet.getDataById(pointId);
    if (point == nullptr) return;
    const int n = usedCount(point->attrCount, kPointPairs);
    // A type of 0 ends the list early, even when the row's count allows more pairs.
    for (int i = 0; i < n && point->attrs[i].type != 0; ++i) applyPair(point->attrs[i].type, point->attrs[i].value);
}

DragonDesignUIModle::Progress DragonDesignUIModle::rebuild(const std::vector<uint32_t>& lit, bool followProgress,
                                                         bool selectedSidePoint, bool playMapAnimation) {
    // The server sends the whole list each time, so the totals start again from 0; adding to the
    // old ones would count earlier points twice.
    for (int type : LEFT_PROPER_DESC_TYPES) m_attrTotals[type] = 0;
    m_allComplete = false;
    m_litPoints.clear();
    Progress out;
    // Gives 0 when the tables held no maps, as there is then no id to show.
    const auto shown = [&] { return m_currentMap >= 0 && m_currentMap < m_mapCount ? m_mapIds[m_currentMap] : 0; };
    out.targetMap = shown();
    int highest = 0, mains = 0;
    for (uint32_t raw : lit) {
        const int id = static_cast<int>(raw);
        const tagDragonSet* point = tables()->m_DragonSet.getDataById(id);
        if (point == nullptr) {
            GameDebugger::sendLog(kTag, 0, "dragon pattern: lit point %d has no row", id);
            continue;
        }
        // A repeated id must not reach the counting below, or its attributes would be added twice
        // and its map could seem complete too early.
        if (!m_litPoints.insert(id).second) {
            GameDebugger::sendLog(kTag, 0, "dragon pattern: lit point %d listed again", id);
            continue;
        }
        // Main points are counted for the highest map id met so far, and the count restarts when a
        // higher one appears. The result does not depend on the list's order: points on maps 1, 2,
        // 1, 2, all main, give highest 2 and mains 2.
        if (point->mapId > highest) {
            highest = point->mapId;
            mains = point->kind == kMainPoint ? 1 : 0;
        } else if (point->mapId == highest && point->kind == kMainPoint) {
            ++mains;
        }
        calculatePropMap(id);
    }
    // When this is skipped, m_completedMaps keeps its value from the last answer, and the map
    // bonuses below are applied from that.
    if (!lit.empty() && highest >= 1 && followProgress) {
        if (selectedSidePoint) {
            out.targetMap = highest;
        } else {
            const int k = indexOfMap(highest);
            out.targetMap = highest;
            if (k >= 0) {
                // Reaching map k is taken to mean that the k maps before it in the table are
                // complete. With maps 1, 2 and 3 and the highest lit point on map 2, k is 1: four
                // of five main points leave one map completed and show map 2, all five give two
                // completed and show map 3.
                m_completedMaps = k;
                const bool complete = mains == m_mainPointCounts[k];
                if (!complete) {
                    out.look = BonusLook::Disabled;
                } else if (k < m_mapCount - 1) {
                    m_completedMaps = k + 1;
                    out.targetMap = m_mapIds[k + 1];
                    // The map to be shown next is not complete yet, so its bonus starts out
                    // disabled.
                    out.look = BonusLook::Disabled;
                    out.animate = playMapAnimation;
                } else {
                    out.look = BonusLook::Enabled;
                    m_allComplete = true;
                    m_completedMaps = m_mapCount;
                    out.animate = playMapAnimation;
                }
            }
        }
    }
    // Map bonuses come after all the points, so a percentage rise in a map's row works on the full
    // point totals.
    for (int i = 0; i < m_completedMaps && i < m_mapCount; ++i) {
        const tagDragonDesignMapSet* map = tables()->m_DragonDesignMapSet.getDataById(m_mapIds[i]);
        if (map == nullptr) continue;
        const int n = usedCount(map->attrCount, kMapPairs);
        for (int j = 0; j < n && map->attrs[j].type != 0; ++j) applyPair(map->attrs[j].type, map->attrs[j].value);
    }
    return out;
}

DragonDesignUIMediator* DragonDesignUIModle::getMediator() const { return static_cast<DragonDesignUIMediator*>(m_mediator); }

DragonDesignUIControler* DragonDesignUIModle::getController() const {
    return static_cast<DragonDesignUIControler*>(m_controller);
}

void DragonDesignUIModle::onDragonMapListCallBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const DragonListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    DragonDesignUIMediator* screen = getMediator();
    DragonDesignUIControler* control = getController();
    // Released before the result is looked at, so that a refusal frees the light request just as a
    // success does.
    if (control != nullptr) control->lightAnswered();
    if (answer->result() != 0) {
        if (answer->result() == kResultNotEnough) CommonTipsManage::getInstance()->playAnimTipsText(kNotEnoughText);
        if (screen == nullptr || control == nullptr) return;
        control->lightEnded();
        return;
    }
    const std::vector<uint32_t> lit(answer->dragon().begin(), answer->dragon().end());
    if (screen == nullptr || control == nullptr) {
        // A model without its screen keeps the progress alone.
        if (const int i = indexOfMap(rebuild(lit, true, false, false).targetMap); i >= 0) m_currentMap = i;
        return;
    }
    showAnswer(lit);
}

// The caller has checked that both the screen and the controller exist; they are used here without
// a further test.
void DragonDesignUIModle::showAnswer(const std::vector<uint32_t>& lit) {
    DragonDesignUIMediator* screen = getMediator();
    DragonDesignUIControler* control = getController();
    if (const tagDragonSet* pending = dragonshow::point(screen->m_pendingPoint); pending != nullptr && pending->kind != kMainPoint) {
        // The side point just lit shows as lit.
        screen->hideCosts(true);
        setShown(screen->m_lightButtonBg, false);
        setShown(screen->m_lightButtonText, false);
    }
    // Cleared once handled, so a later list is not taken for the answer to this light.
    screen->m_pendingPoint = -1;
    const tagDragonSet* selected = dragonshow::point(screen->m_selectedPoint);
    const bool sidePoint = screen->m_selectedPoint >= 0 && selected != nullptr && selected->kind > kMainPoint;
    const Progress p = rebuild(lit, control->m_followProgress, sidePoint, control->m_playMapAnimation);
    if (p.look == BonusLook::Disabled) control->changeToPropDisable();
    else if (p.look == BonusLook::Enabled) control->changeToPropEnable();
    // A wanted animation may still not start, namely when the first marker is not a main point.
    // configWholePageAnimation shows this by leaving m_animating false, and the display is then
    // moved directly.
    bool moved = false;
    if (p.animate) {
        // One request gives one animation at most, whether or not it manages to start.
        control->m_playMapAnimation = false;
        configWholePageAnimation(p.targetMap);
        moved = m_animating;
    }
    if (!moved) {
        control->enableArrows(true);
        updatePointMap(p.targetMap);
        control->refreshUpgratePower(p.targetMap);
    }
    screen->updateAllMapInfo();
}

void DragonDesignUIModle::updatePointMap(int mapId) {
    DragonDesignUIMediator* screen = getMediator();
    DragonDesignUIControler* control = getController();
    if (screen == nullptr || control == nullptr) return;
    control->enableArrows(true);
    // framesSprite leaves its sprite in the parent after the last frame, so the finished map light
    // is removed here.
    if (screen->m_effectNode != nullptr) screen->m_effectNode->removeAllChildren();
    // An unknown id leaves the shown map as it was, though the bonus panel is still refreshed for
    // that id.
    if (const int i = indexOfMap(mapId); i >= 0) {
        m_currentMap = i;
        screen->updatePointMap(i, mapId);
    }
    control->refreshUpgratePower(mapId);
    // m_completedMaps used as an index names the first map not yet complete; once all are complete
    // it equals m_mapCount, hence the bounds test. With maps 1 to 4 and two completed, showing map
    // 4 disables the bonus since 3 < 4, while map 3 keeps the look it already has.
    if (m_completedMaps < m_mapCount && m_completedMaps >= 0 && m_mapIds[m_completedMaps] < mapId)
        control->changeToPropDisable();
}

// ---------------------------------------------------------------- map-complete animation

namespace {
// Null when the point map does not exist, has no mark at that index or holds a node there that is
// not a sprite.
cocos2d::Sprite* litMarker(int index) {
    DragonPointMapMediator* map = dragonshow::pointMap();
    return map != nullptr ? dynamic_cast<cocos2d::Sprite*>(map->litMark(index)) : nullptr;
}
// A marker carries its point's id in its tag; a tag below 1 means it stands for no point.
bool marksMainPoint(const cocos2d::Node* marker) {
    if (marker == nullptr || marker->getTag() < 1) return false;
    const tagDragonSet* row = dragonshow::point(marker->getTag());
    return row != nullptr && row->kind == kMainPoint;
}
int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeDUsec()); }
}  // namespace

// The markers lit here belong to the map still on display; mapId is the one to show afterwards.
// Marker 0 plays at once, which is why the step starts at 1 and the frame call goes on from the
// second marker.
void DragonDesignUIModle::configWholePageAnimation(int mapId) {
    m_animMap = mapId;
    m_lastStepTime = serverNow();
    m_animStep = 0;
    m_animating = false;
    cocos2d::Sprite* first = litMarker(0);
    if (!marksMainPoint(first)) return;
    m_animStep = 1;
    m_animating = true;
    playPointAnimation(first, false);
    if (m_frameCall != nullptr) m_frameCall->start();
}

// Runs every frame but acts only when the step time has passed. With main points at markers 0 to 4
// and a side point at 5, the lights start at 0, 131, 262, 393 and 524 ms at the earliest, and
// marker 5 ends the run at 655 ms. A missing marker ends it as well.
void DragonDesignUIModle::playAnimation(float) {
    if (serverNow() - m_lastStepTime < kStepMs) return;
    cocos2d::Sprite* marker = m_animStep < kMaxPoints ? litMarker(m_animStep) : nullptr;
    if (marker == nullptr) {
        if (m_frameCall != nullptr) m_frameCall->pause();
        destoryAnimation();
        return;
    }
    ++m_animStep;
    if (marksMainPoint(marker)) {
        playPointAnimation(marker, false);
        m_lastStepTime = serverNow();
    } else {
        marker->setVisible(true);
        // Paused before the closing part begins, or the next frames would step on and close the
        // animation again.
        if (m_frameCall != nullptr) m_frameCall->pause();
        playPointAnimation(marker, true);
    }
}

cocos2d::Sprite* DragonDesignUIModle::framesSprite(const std::vector<cocos2d::SpriteFrame*>& frames, cocos2d::Node* parent,
                                                     cocos2d::Vec2 at, std::vector<cocos2d::FiniteTimeAction*> before,
                                                     std::function<void()> after) {
    auto* sprite = cocos2d::Sprite::create();
    sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    sprite->setPosition(at);
    parent->addChild(sprite);
    std::vector<cocos2d::FiniteTimeAction*> steps = std::move(before);
    // Without frames the sprite stays empty, but the steps before and after still run, so a
    // missing picture cannot keep the animation from finishing.
    if (!frames.empty()) {
        sprite->setSpriteFrame(frames.front());
        steps.push_back(cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, kFrameSeconds)));
    }
    // With no mediator the weak pointer is empty and counts as expired, so the closing step is
    // then never called.
    if (after) {
        // The screen may be closed while the frames play.
        std::weak_ptr<const void> alive = m_mediator != nullptr ? m_mediator->lifetime() : std::weak_ptr<const void>();
        steps.push_back(cocos2d::CallFunc::create([alive, after] {
            if (!alive.expired()) after();
        }));
    }
    if (!steps.empty()) sprite->runAction(cocos2d::Sequence::create(steps));
    return sprite;
}

void DragonDesignUIModle::playPointAnimation(cocos2d::Sprite* marker, bool last) {
    GameMusicTool::playEventByEnum(kAnimSound);
    const cocos2d::Size& size = marker->getContentSize();
    framesSprite(m_pointLightFrames, marker, cocos2d::Vec2(size.width / 2, size.height / 2), {}, nullptr);
    // The closing part starts together with the last marker's light and does not wait for its
    // frames to end.
    if (last) destoryAnimation();
}

void DragonDesignUIModle::destoryAnimation() {
    GameMusicTool::playEventByEnum(kAnimSound);
    if (DragonPointMapMediator* map = dragonshow::pointMap())
        if (map->highlight() != nullptr) map->highlight()->removeAllChildren();
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CommonRes.plist");
    DragonDesignUIMediator* screen = getMediator();
    cocos2d::Node* holder = screen != nullptr ? screen->m_effectNode : nullptr;
    // With nowhere to play the map light, the same two steps follow at once: the bonus first, then
    // the move to the new map.
    if (holder == nullptr) {
        m_animating = false;
        enabelProp();
        updatePointMap(m_animMap);
        return;
    }
    std::weak_ptr<const void> alive = m_mediator->lifetime();
    // Placed ahead of the frames, so the bonus lights up as the map light begins, while the map
    // itself changes only after the last frame. m_animating stays true until then.
    std::vector<cocos2d::FiniteTimeAction*> first = {cocos2d::CallFunc::create([this, alive] {
        if (!alive.expired()) enabelProp();
    })};
    framesSprite(m_mapLightFrames, holder, cocos2d::Vec2::ZERO, std::move(first), [this] {
        m_animating = false;
        updatePointMap(m_animMap);
    });
}

// Both closing paths call this before updatePointMap, because that call sets the bonus panel to
// m_animMap.
void DragonDesignUIModle::enabelProp() {
    DragonDesignUIControler* control = getController();
    if (control == nullptr) return;
    control->refreshUpgratePower(m_animMap - 1);
    control->changeToPropEnable();
}

}  // namespace fightNS
