/*
 * Builds the plunder fight's scene from the player's hijack data and detaches it when the layer
 * dies. The layer and the avatar ids gathered from both camps go to ZhuizhaiManager, which runs
 * the fight; the destructor tells that manager the layer is going, then releases the factory's
 * screens.
 */
#include "modules/zhuizhai/ZhuizhaiScene.h"

#include <vector>

#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace fightNS {

ZhuizhaiScene::~ZhuizhaiScene() {
    ZhuizhaiManager::getInstance()->onLayerGone(this);
    ZhuizhaiMediatorManager::getInstance()->releaseAll();
}

void ZhuizhaiScene::fillAvatarList(unsigned (&avatarIds)[6]) {
    for (unsigned& id : avatarIds) id = 0;
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const ResMapTempete<tagMaChaiSet>& rows = GameConfigData::getInstance()->m_MaChaiSet;
    size_t next = 0;
    for (const std::vector<FightMachaiData>* side : {&me->getHijackFighters(), &me->getHijackDefenders()}) {
        for (const FightMachaiData& henchman : *side) {
            // Stops before a seventh id would overrun the array: with five fighters and three
            // defenders, all having rows, only the first defender gets a slot.
            if (next == 6) return;
            const tagMaChaiSet* row = rows.getDataById(static_cast<int>(henchman.id()));
            if (row != nullptr) avatarIds[next++] = static_cast<unsigned>(row->avatarId);
        }
    }
}

cocos2d::Scene* ZhuizhaiScene::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    auto* layer = new ZhuizhaiScene();
    layer->init();
    scene->addChild(layer, 0);
    // Drops the reference from new; the scene's own, taken by addChild, keeps the layer alive for
    // the calls below.
    layer->release();
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    unsigned avatarIds[6];
    fillAvatarList(avatarIds);
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    ZhuizhaiManager::getInstance()->initZhuizhai(layer, avatarIds, me->getHijackResult() ? 1u : 0u);
    CommonTipsManage::getInstance()->initTipManage(layer);
    return scene;
}

}  // namespace fightNS
