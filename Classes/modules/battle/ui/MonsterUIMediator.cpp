/*
 * Shows the enemy's HP as a bar of stacked layers, or a kill counter in its place, and reports the
 * remaining HP to the server and to the settlement query. The display is filled by initData,
 * initPlayerOtherData or initWorldBossData, which set m_key, m_perLayer and m_layers. Each hit
 * then goes through refreshBlood, which compares the fighter with m_key, to refreshMonsterBlood,
 * which splits the HP left into layers and has drawLayer draw the broken one. With two or more
 * layers m_top shrinks over the full layout bar; on the last layer the layout bar itself shrinks.
 */
#include "modules/battle/ui/MonsterUIMediator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "BossNotice.h"
#include "CombatFormula.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "GuildBossSyncHpRequest.pb.h"
#include "IBattleInterface.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/ui/HudMap.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

std::string format(const char* f, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof(text), f, a, b);
    return text;
}

std::string colourFile(int colour) {
    char name[48];
    std::snprintf(name, sizeof(name), "ui/Exp/MonsterBlood%02d.png", colour);
    return name;
}

// The name under which inited puts the picture in the frame cache; lookups must use this form and
// not the path from colourFile.
std::string colourFrame(int colour) {
    char name[32];
    std::snprintf(name, sizeof(name), "MonsterBlood%02d.png", colour);
    return name;
}

}  // namespace

void MonsterUIMediator::inited() {
    HudSubMediator::inited();
    m_bar = dynamic_cast<cocos2d::ui::Scale9Sprite*>(part("monsBloodPic"));
    m_bloodNum = dynamic_cast<cocos2d::Label*>(part("bloodNum"));
    m_info = dynamic_cast<cocos2d::Label*>(part("monsterInfo"));
    m_icon = dynamic_cast<cocos2d::Sprite*>(part("monsterIcon"));
    m_belkor = dynamic_cast<cocos2d::Sprite*>(part("belkor"));
    m_boss = part("boss");
    m_selVara = part("selVara");
    m_arenaNode = part("arenaNode");
    m_killNode = part("monster_node");
    m_hpBlood = dynamic_cast<cocos2d::Label*>(part("hpBlood"));
    if (m_bar != nullptr) {
        // Kept because drawLayer resizes the bar: the size restores a full layer, and the width is
        // what every HP share is multiplied by.
        m_barSize = m_bar->getContentSize();
        m_fullWidth = static_cast<int>(m_barSize.width);
    }
    if (m_bloodNum != nullptr) m_bloodNum->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    setVisible(false);
}

void MonsterUIMediator::initContorler() { m_controller = new MonsterUIController(); }

MonsterUIController::~MonsterUIController() {
    // The handles are members, so they must leave the bus before they are destroyed with the
    // controller.
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kHit, m_hitHandle);
    bus->removeMsg(kShow, m_showHandle);
    bus->removeMsg(kKillTotal, m_totalHandle);
    bus->removeMsg(kKilled, m_killedHandle);
    bus->removeMsg(kQuery, m_queryHandle);
}

void MonsterUIController::initModle() { m_modle = new MonsterUIModel(); }

void MonsterUIController::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kHit, m_hitHandle);
    bus->listenMsg(kShow, m_showHandle);
    bus->listenMsg(kKillTotal, m_totalHandle);
    bus->listenMsg(kKilled, m_killedHandle);
    bus->listenMsg(kQuery, m_queryHandle);
    // Registers a 20 by 19 cut of each colour. This has to come before the map set-up below, which
    // already looks up colour 5 by name.
    for (int colour = 1; colour <= 5; ++colour) {
        if (cocos2d::SpriteFrame* frame =
                cocos2d::SpriteFrame::create(colourFile(colour), cocos2d::Rect(0, 0, 20, 19)))
            cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, colourFrame(colour));
    }
    const HudMap map = HudMap::current();
    // The arena test comes first, so a map in the arena folder shows an opponent whatever its
    // kind. On other maps the display stays hidden until a boss or a kill total is announced.
    if (map.isArena())
        initPlayerOtherData();
    else if (map.kind == HudMap::kWorldBoss)
        initWorldBossData();
}

// Colours 1 to 4 repeat up the stack: layer 4 gives 4, layer 5 gives 1 and layer 6 gives 2. Colour
// 5 is left out because it marks the last layer.
int MonsterUIController::layerColour(int layers) {
    const int c = layers % 4;
    return c == 0 ? 4 : c;
}

cocos2d::Rect MonsterUIController::getBloodColor(int colour, float x) {
    // The colour only decides whether the rectangle is empty; within 1 to 5 it has no effect on
    // the result.
    if (colour < 1 || colour > 5) return cocos2d::Rect();
    return cocos2d::Rect(x, 0, 20, 19);
}

// Draws the layout bar as the full layer beneath the one being lost, so that layer appears as
// m_top shrinks.
void MonsterUIController::showFullBelow(int layers) {
    MonsterUIMediator* view = getMediator();
    if (view->m_bar == nullptr) return;
    // With 2 layers, the one below is the last and takes colour 5. With 5 layers, the top has
    // colour 1 and the one below has colour 4.
    const int below = layers == 2 ? 5 : layerColour(layers - 1);
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(colourFrame(below)))
        view->m_bar->setSpriteFrame(frame);
    // Of the 20 columns in the cut, 11 on the left and 2 on the right keep their shape, leaving 7
    // to stretch to the full width.
    view->m_bar->setInsetLeft(11);
    view->m_bar->setInsetRight(2);
    view->m_bar->setContentSize(view->m_barSize);
}

// Draws a layer with the share f of its HP left. Three ranges of f choose a different cut of the
// picture, so the frame is made from the file each time and not taken from the cache.
void MonsterUIController::drawLayer(cocos2d::ui::Scale9Sprite* sprite, int colour, float f) {
    if (sprite == nullptr) return;
    const float width = static_cast<float>(getMediator()->m_fullWidth);
    cocos2d::Rect source;
    cocos2d::Rect insets;
    float w = f;
    float v = 0;
    if (f > 0.958f) {
        // Near full, the cut slides right by the missing width. At width 200 and f = 0.98, v is 4:
        // the cut starts at column 4 and its stretched part 6 further on, so stretching still
        // begins at picture column 10.
        v = (1 - f) * width;
        source = cocos2d::Rect(v, 0, 20, 19);
        insets = cocos2d::Rect(10 - v, 0, 10, 19);
    } else if (f > 0.042f) {
        source = cocos2d::Rect(10, 0, 20, 19);
        insets = cocos2d::Rect(10, 0, 10, 19);
    } else {
        // An almost empty layer gets a narrow cut and a fixed 2% of the width, 4 at width 200, so
        // a fighter still alive keeps a visible sliver.
        source = cocos2d::Rect(18, 0, 2, 19);
        insets = cocos2d::Rect(1, 0, 1, 19);
        w = 0.02f;
    }
    if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::create(colourFile(colour), source))
        sprite->setSpriteFrame(frame, insets);
    // The top layer has a left inset of 11 when full; reducing it by v keeps that edge on the same
    // picture column as the cut slides.
    if (f > 0.958f && sprite == m_top) sprite->setInsetLeft(11 - v);
    // Anchored at the top right, the layer keeps its right edge in place and shrinks from the
    // left.
    sprite->setAnchorPoint(cocos2d::Vec2(1, 1));
    sprite->setContentSize(cocos2d::Size(w * width, 19));
}

void MonsterUIController::onShow(TEvent* event) {
    if (event == nullptr) return;
    initData(event->data);
}

void MonsterUIController::initData(void* entityId) {
    MonsterUIMediator* view = getMediator();
    view->setVisible(true);
    setShown(view->m_boss, false);
    setShown(view->m_killNode, false);
    setShown(view->m_selVara, false);
    setShown(view->m_arenaNode, false);
    setShown(view->m_boss, true);
    setShown(view->m_hpBlood, false);
    // Stored before the lookup, so sendMonsterHp can tell a boss that was announced and is gone
    // from one never announced, whose id is still 0.
    m_entityId = bossNoticeId(entityId);
    EntityManager* manager = IBattleInterface::entityManager;
    auto* monster = manager != nullptr ? dynamic_cast<EntityMonster*>(manager->getEntityById(m_entityId)) : nullptr;
    if (monster == nullptr || monster->m_judge == nullptr) return;
    fillFromMonster(monster);
    const tagMonsterSet* row = GameConfigData::getInstance()->m_MonsterSet.getDataById(monster->m_judge->m_tableId);
    // A row with no layers would divide by zero: it is one layer.
    const int layers = std::max(1, row != nullptr ? row->hpBars : 1);
    m_layers = layers;
    // An integer share of the maximum: 3000 HP in 3 layers gives 1000 each. refreshMonsterBlood
    // divides by this value on every hit.
    m_perLayer = combatTruncate(monster->m_judge->m_maxHp) / layers;
    if (layers < 2) {
        if (view->m_bar != nullptr) {
            if (auto* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(colourFrame(5)))
                view->m_bar->setSpriteFrame(frame);
            view->m_bar->setInsetLeft(11);
            view->m_bar->setInsetRight(2);
            view->m_bar->setContentSize(view->m_barSize);
        }
        // A single layer is drawn by the layout bar alone, so the top layer and the layer count
        // are hidden.
        setShown(m_top, false);
        setShown(view->m_bloodNum, false);
        return;
    }
    // The top layer is built once and then reused. It is not retained, so the bar's parent keeps
    // it alive.
    if (m_top == nullptr && view->m_bar != nullptr && view->m_bar->getParent() != nullptr) {
        m_top = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName(colourFrame(layerColour(layers)));
        if (m_top == nullptr) return;
        m_top->setAnchorPoint(cocos2d::Vec2(1, 1));
        // Takes the position of the bar it covers; the two line up when the layout also anchors
        // that bar at its top right.
        m_top->setPosition(view->m_bar->getPosition());
        view->m_bar->getParent()->addChild(m_top);
        m_top->setVisible(true);
        showFullBelow(layers);
        m_top->setInsetLeft(11);
        m_top->setInsetRight(2);
        m_top->setContentSize(cocos2d::Size(static_cast<float>(view->m_fullWidth), 19));
        setText(view->m_bloodNum, "x" + std::to_string(layers));
        // The top layer joined the parent after the label, so the label is raised to stay in front
        // of it.
        if (view->m_bloodNum != nullptr) view->m_bloodNum->setLocalZOrder(100);
    }
}

void MonsterUIController::fillFromMonster(EntityMonster* monster) {
    MonsterUIMediator* view = getMediator();
    // Hits are matched by table id and not by entity id, so damage to any fighter of the same
    // table row drives this bar.
    m_key = monster->m_judge->m_tableId;
    const tagMonsterSet* row = GameConfigData::getInstance()->m_MonsterSet.getDataById(monster->m_judge->m_tableId);
    const std::string name = row != nullptr ? recordText(row->name) : std::string();
    if (row != nullptr && view->m_icon != nullptr) {
        if (const tagAvatarResSet* avatar = GameConfigData::getInstance()->m_AvatarResSet.getDataById(row->avatarId)) {
            if (auto* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(recordText(avatar->icon))) {
                view->m_icon->setSpriteFrame(frame);
                view->m_icon->setScale(1.2f);
            }
        }
    }
    char info[160];
    // The text is cut to the buffer, so a long name loses its end and cannot overrun.
    std::snprintf(info, sizeof(info), "Lv%d  %s", static_cast<int>(monster->m_judge->m_level), name.c_str());
    setText(view->m_info, info);
}

void MonsterUIController::initPlayerOtherData() {
    MonsterUIMediator* view = getMediator();
    view->setVisible(true);
    setShown(view->m_boss, true);
    setShown(view->m_arenaNode, true);
    setShown(view->m_selVara, false);
    setShown(view->m_killNode, false);
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    PlayerOthers* others = GameServerData::getInstance()->getPlayerOthers();
    if (others == nullptr || others->getAllPlayers().empty()) return;
    const st_OtherPlayerInfo* opponent = nullptr;
    // Takes the first entry whose id is not the player's own. The assignment comes before the
    // test, so if no entry differs, the last one is shown.
    for (const auto& [id, info] : others->getAllPlayers()) {
        opponent = info;
        if (me == nullptr || id != me->getId()) break;
    }
    if (opponent == nullptr) return;
    // In an arena the key is a player id and no longer a table id; refreshBlood compares it with
    // the fighter's owner id.
    m_key = static_cast<int64_t>(opponent->getId());
    if (view->m_belkor != nullptr) {
        view->m_belkor->setScale(1.0f);
        if (auto* frame = IconManager::getInstance()->getSpriteFrameByJob(static_cast<int>(opponent->getJob())))
            view->m_belkor->setSpriteFrame(frame);
    }
    // The opponent has one layer, so the layer size is the whole maximum and the text starts as
    // full, such as 500/500.
    m_perLayer = static_cast<int>(opponent->getMaxHp());
    m_layers = 1;
    setText(view->m_hpBlood, format("%d/%d", m_perLayer, m_perLayer));
    char info[160];
    std::snprintf(info, sizeof(info), "Lv%d  %s", static_cast<int>(opponent->getLevel()), opponent->getName().c_str());
    setText(view->m_info, info);
    if (view->m_bar != nullptr) {
        if (auto* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(colourFrame(5)))
            view->m_bar->setSpriteFrame(frame);
        view->m_bar->setInsetLeft(11);
        view->m_bar->setInsetRight(2);
        view->m_bar->setContentSize(view->m_barSize);
    }
    setShown(view->m_bloodNum, false);
}

void MonsterUIController::initWorldBossData() {
    MonsterUIMediator* view = getMediator();
    view->setVisible(true);
    setShown(view->m_boss, true);
    setShown(view->m_hpBlood, false);
    const HudMap map = HudMap::current();
    EntityManager* manager = IBattleInterface::entityManager;
    // From here on a missing row, manager or boss ends the set-up with the root already visible
    // but no name, icon or layer size filled in.
    if (map.row == nullptr || manager == nullptr) return;
    auto* boss = dynamic_cast<EntityMonster*>(manager->getEntityByMonsterId(map.row->bossId));
    if (boss == nullptr || boss->m_judge == nullptr) return;
    fillFromMonster(boss);
    m_perLayer = combatTruncate(boss->m_judge->m_maxHp);
    m_layers = 1;
    if (view->m_bar != nullptr) {
        if (auto* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(colourFrame(5)))
            view->m_bar->setSpriteFrame(frame);
        view->m_bar->setInsetLeft(11);
        view->m_bar->setInsetRight(2);
        view->m_bar->setContentSize(view->m_barSize);
    }
    setShown(m_top, false);
    setShown(view->m_bloodNum, false);
    int maxHp = 0;
    int hp = 0;
    // The damage dealt so far is passed as if it were one hit: a maximum of 1000 with 400 left
    // gives a change of 600, and the bar is drawn for 400.
    if (BattleManager::getInstance()->getBossHp(&maxHp, &hp) == 0) refreshMonsterBlood(maxHp, maxHp - hp);
}

// Handles a hit on any fighter. The HP read here is taken as not yet reduced by the record's
// amount, so what remains is hp - change.
void MonsterUIController::refreshBlood(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    const auto* record = static_cast<const HitPointsChange*>(event->data);
    EntityJudge* judge = record->judge;
    if (judge == nullptr) return;
    // Watched before either key test, so sendMonsterHp can use the fighter damaged last even when
    // the bar shows another.
    m_lastJudge.watch(judge);
    MonsterUIMediator* view = getMediator();
    const int hp = combatTruncate(judge->m_hp);
    const int change = record->amount;
    const HudMap map = HudMap::current();
    if (judge->m_tableId == m_key) {
        setShown(view->m_hpBlood, false);
        // Sent before the kill test, so the hit that kills the guild boss is reported too, as 0
        // left.
        if (map.kind == HudMap::kGuildBoss) sendGangBossSynBlood(hp, change);
        if (hp <= change) {
            setShown(m_top, false);
            setShown(view->m_bar, false);
            setText(view->m_bloodNum, "x0");
            // The killing hit skips refreshMonsterBlood, which reports the pet boss's other hits,
            // so it is reported here.
            if (map.kind == HudMap::kPetBoss) sendPetBossSynBlood(hp, change);
        } else {
            refreshMonsterBlood(hp, change);
        }
    }
    // The arena case: the key is the opponent's player id, and the HP text is shown beside the
    // bar.
    if (static_cast<int64_t>(judge->m_ownerId) == m_key) {
        setShown(view->m_hpBlood, true);
        if (hp <= change) {
            setText(view->m_hpBlood, format("%d/%d", 0, m_perLayer));
            setShown(view->m_bar, false);
        } else {
            refreshMonsterBlood(hp, change);
        }
    }
}

// Draws the HP left after a change. Arguments of 2600 and 100 with a layer size of 1000 leave
// 2500: 3 layers, the top one half full.
void MonsterUIController::refreshMonsterBlood(int hp, int change) {
    MonsterUIMediator* view = getMediator();
    if (HudMap::current().kind == HudMap::kPetBoss)
        if (const EntityJudge* last = m_lastJudge.judge()) sendPetBossSynBlood(combatTruncate(last->m_hp), change);
    // Nothing left is drawn as empty. A layer size of 0, as before any fighter was set up, also
    // ends here, ahead of the divisions below.
    if (change >= hp || m_perLayer <= 0) {
        setShown(m_top, false);
        setText(view->m_hpBlood, format("%d/%d", 0, m_perLayer));
        setShown(view->m_bar, false);
        setText(view->m_bloodNum, "x0");
        return;
    }
    const int left = hp - change;
    // Rounds up, so a started layer counts as one: 2500 gives 3 and 2000 gives 2. The sum is done
    // in 64 bits because two large HP values could overflow an int.
    m_layers = static_cast<int>((static_cast<int64_t>(left) + m_perLayer - 1) / m_perLayer);
    // An exact multiple means a full top layer and not an empty one: 2000 left with a size of 1000
    // gives 1000, where the remainder alone would be 0.
    const int e = left % m_perLayer == 0 ? m_perLayer : left % m_perLayer;
    setText(view->m_hpBlood, format("%d/%d", e, m_perLayer));
    setText(view->m_bloodNum, "x" + std::to_string(m_layers));
    const float f = static_cast<float>(e) / static_cast<float>(m_perLayer);
    // On the last layer nothing lies beneath, so the top sprite is hidden and the layout bar
    // shrinks in colour 5.
    if (m_layers < 2) {
        setShown(m_top, false);
        setShown(view->m_bar, true);
        drawLayer(view->m_bar, 5, f);
        return;
    }
    setShown(m_top, true);
    setShown(view->m_bar, true);
    showFullBelow(m_layers);
    drawLayer(m_top, layerColour(m_layers), f);
    setShown(view->m_bloodNum, true);
}

// Switches the display from the boss to the kill counter and stores the total that
// refreshMonsterNum divides by.
void MonsterUIController::showMonsterNum(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    MonsterUIMediator* view = getMediator();
    setShown(view->m_boss, false);
    setShown(view->m_arenaNode, false);
    setShown(view->m_selVara, false);
    setShown(view->m_killNode, true);
    m_killTotal = *static_cast<const int32_t*>(event->data);
    if (cocos2d::Node* red = view->part("red")) {
        // The full width has to be read here, before refreshMonsterNum resizes the node to the
        // share killed.
        m_killWidth = static_cast<int>(red->getContentSize().width);
        red->setVisible(false);
    }
    setText(dynamic_cast<cocos2d::Label*>(view->part("monster_num")), format("%d/%d", 0, m_killTotal));
    view->setVisible(true);
}

void MonsterUIController::refreshMonsterNum(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    MonsterUIMediator* view = getMediator();
    setShown(view->m_boss, false);
    setShown(view->m_selVara, false);
    setShown(view->m_killNode, true);
    const int killed = *static_cast<const int32_t*>(event->data);
    // Without a total (none yet, or 0) the share is unknown: the bar keeps its least width.
    const float r = m_killTotal > 0 ? static_cast<float>(killed) / static_cast<float>(m_killTotal) : 0;
    if (cocos2d::Node* red = view->part("red")) {
        // With a total of 40 and a full width of 200, 10 kills give 0.25 and a width of 50; 1 kill
        // gives 0.025, which falls under the limit and gets the least width of 12.
        red->setContentSize(r <= 0.03f ? cocos2d::Size(12, 19) : cocos2d::Size(r * static_cast<float>(m_killWidth), 19));
        red->setVisible(true);
    }
    setText(dynamic_cast<cocos2d::Label*>(view->part("monster_num")), format("%d/%d", killed, m_killTotal));
}

// Looks the boss up by id each time instead of keeping a pointer, since the entity may have left
// the battle. A monster without a judge counts as gone.
EntityMonster* MonsterUIController::shownMonster() const {
    EntityManager* manager = IBattleInterface::entityManager;
    auto* monster = manager != nullptr ? dynamic_cast<EntityMonster*>(manager->getEntityById(m_entityId)) : nullptr;
    return monster != nullptr && monster->m_judge != nullptr ? monster : nullptr;
}

// Answers the settlement query with a percentage on activity 1, with HP on guild and pet boss
// maps, and with no message elsewhere.
void MonsterUIController::sendMonsterHp(TEvent*) {
    const HudMap map = HudMap::current();
    if (map.row == nullptr) return;
    int32_t value = 0;
    if (map.activity == 1) {
        // Without a maximum to divide by, the share is unknown: it reads as before any hit.
        if (const EntityJudge* last = m_lastJudge.judge(); last == nullptr || !(last->m_maxHp > 0)) {
            value = 100;
        } else {
            const double p = std::max(0.0f, last->m_hp) * 100.0 / last->m_maxHp;
            // A share between 0 and 1 percent is raised to 1, so 30 HP of 10000 is not reported as
            // dead; only HP of 0 or below gives 0.
            value = p > 0 && p < 1 ? 1 : combatTruncate(p);
        }
    } else if (map.kind == HudMap::kGuildBoss) {
        EntityMonster* monster = shownMonster();
        value = monster != nullptr ? std::max(0, combatTruncate(monster->m_judge->m_hp)) : 0;
    } else if (map.kind == HudMap::kPetBoss) {
        // A killed boss has left the battle by the time its result asks: it reports none left, or
        // the result would never get its reward. Only a boss never shown reports nothing.
        EntityMonster* monster = shownMonster();
        if (monster == nullptr && m_entityId == 0) return;
        value = monster != nullptr ? std::max(0, combatTruncate(monster->m_judge->m_hp)) : 0;
    } else {
        return;
    }
    // The value is a local variable, so a listener must read it during the call and not keep the
    // pointer.
    TMessage::getInstance()->sendMsg(kRemaining, &value);
}

void MonsterUIController::sendGangBossSynBlood(int hp, int change) {
    GuildBossSyncHpRequest request;
    GangDataManage* gang = GameServerData::getInstance()->getGangDataManage();
    request.set_domainid(gang != nullptr ? static_cast<uint32_t>(gang->m_curPlace) : 0);
    // Clamped before the cast: 20 HP and a hit of 25 give -5, which as an unsigned number would be
    // over four billion.
    request.set_curhp(static_cast<uint32_t>(std::max(0, hp - change)));
    ServerTool::getInstance()->send(789, request);
}

// Takes the HP before the hit and the hit itself, like the guild version, but names the battle by
// the pet manager's id, or 0 without a manager.
void MonsterUIController::sendPetBossSynBlood(int hp, int change) {
    PetDealerSyncHpRequest request;
    PetManage* pets = GameServerData::getInstance()->getPetManage();
    request.set_uid(pets != nullptr ? static_cast<uint32_t>(pets->getBattleUUID()) : 0);
    request.set_curhp(static_cast<uint32_t>(std::max(0, hp - change)));
    ServerTool::getInstance()->send(737, request);
}

}  // namespace fightNS
