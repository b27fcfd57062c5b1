/*
 * Shows the lost tower floor and ties the layout's two buttons to server requests. A click goes
 * from the view's dispatcher through the controller to the model, which sends either the leave
 * request or a raid creation; the server's restart message then makes BattleManager start the
 * battle again. The mediator works apart from that path: it draws the floor number from the
 * current map and the distance to the next reward from the tower table.
 */
#include "modules/battle/ui/SHVFailureMediator.h"

#include <string>

#include "CommonRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRules.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/ui/NextStageControls.h"
#include "modules/common/TownAccess.h"

namespace fightNS {

SHVFailureModel::~SHVFailureModel() {
    // Only a model whose inited has run has handles to take off the server's list.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(NextStageControls::kRaidStart, m_restart);
    ServerTool::getInstance()->removeMsg(NextStageControls::kRaidCreate + 1, m_created);
}

void SHVFailureModel::inited() {
    // A repeated inited must not register the same handles twice, since the destructor removes
    // each just once.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(NextStageControls::kRaidStart, m_restart);
    ServerTool::getInstance()->listenMsg(NextStageControls::kRaidCreate + 1, m_created);
}

void SHVFailureModel::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(NextStageControls::kLeave, request);
}

void SHVFailureModel::onRestartCall() {
    // A click while a creation is still out is dropped here, before the fail flag is touched;
    // onCreateBack opens the lock again.
    if (m_createOut.locked()) return;
    me()->setRaidFail(false);
    RaidCreateRequest request = makeRaidCreateRequest(me()->getSceneId());
    m_createOut.send(NextStageControls::kRaidCreate, request);
}

void SHVFailureModel::onRestartBack(TEvent*) { BattleManager::getInstance()->restartBattle(); }

void SHVFailureController::initModle() { m_modle = new SHVFailureModel(); }

void SHVFailureController::inited() {
    GUILayer* view = static_cast<SHVFailureMediator*>(m_mediator)->getView();
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener("onBackClick", m_back);
    view->getDispatcher()->addEventListener("onAgainClick", m_again);
}

void SHVFailureController::onCancelClick(TEvent*) { static_cast<SHVFailureModel*>(m_modle)->onMainCityCall(); }

void SHVFailureController::onCertainClick(TEvent*) { static_cast<SHVFailureModel*>(m_modle)->onRestartCall(); }

SHVFailureMediator::SHVFailureMediator() : LayoutMediator(Leave::Purge) {}

void SHVFailureMediator::initContorler() { m_controller = new SHVFailureController(); }

void SHVFailureMediator::inited() {
    if (m_view) m_view->purge();
    loadLayout("ui/Mercenary/StorvaharnveltFail.ccbi", "GUILayer");
    // drawFloor looks its digit frames up in the cache by name, so the sheet has to be loaded
    // before it runs.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/BattleWord.plist");
    if (const tagMapSet* map = stage_rules::currentMap())
        if (map->chapter > 0) drawFloor(map->chapter);
    const int serial = me()->getSHVCurrentSerial();
    const tagThousandTowerSet* floor = GameConfigData::getInstance()->m_ThousandTowerSet.getDataById(serial);
    if (floor && floor->rewardFlag != 0) return;
    const int next = getNextRaidReward(serial);
    // No later floor gives a reward: a count of floors would be negative, so none is shown.
    if (next == 0) return;
    // With the player at serial 12 and the next rewarding row at 15, the label reads 3.
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label2")))
        label->setString(std::to_string(next - serial));
    if (cocos2d::Node* line = node("descNode")) line->setVisible(true);
}

void SHVFailureMediator::drawFloor(int floor) {
    cocos2d::Node* parent = node("shuzi_node");
    if (!parent) return;
    // Digits are placed from the last one leftwards, 34 apart. For 25 the 5 stands at 17 and the 2
    // at -17, centred on the node; a single digit stands at 0.
    int x = floor >= 10 ? 17 : 0;
    for (int rest = floor; rest > 0; rest /= 10, x -= 34) {
        const std::string name = "Fight" + std::to_string(rest % 10) + ".png";
        cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        // A missing frame gives an empty sprite, so the calls below still have an object to work
        // on.
        cocos2d::Sprite* digit = frame ? cocos2d::Sprite::createWithSpriteFrame(frame) : cocos2d::Sprite::create();
        digit->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        digit->setScale(0.6f);
        digit->setPosition(cocos2d::Vec2(static_cast<float>(x), 0));
        parent->addChild(digit);
    }
}

int SHVFailureMediator::getNextRaidReward(int serial) const {
    const auto& tower = GameConfigData::getInstance()->m_ThousandTowerSet;
    // The first match is the nearest rewarding floor only while the rows stand in ascending id
    // order; nothing here sorts them. A table without data skips the loop and gives 0.
    for (int i = 0; tower.getData() && i < tower.getCount(); ++i) {
        const tagThousandTowerSet& row = tower.getData()[i];
        if (row.id > serial && row.rewardFlag > 0) return row.id;
    }
    return 0;
}

}  // namespace fightNS
