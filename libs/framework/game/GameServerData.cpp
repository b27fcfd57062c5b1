/*
 * Builds the hub that owns the client-side models and publishes its address in an atomic pointer,
 * so that another thread can read the heartbeat switch without creating the hub. Main-thread
 * callers go through the lazily made singleton instead.
 */
#include "game/GameServerData.h"

#include "comm/SingletonHolder.h"
#include "game/MercenaryManagerEx.h"

namespace fightNS {

std::atomic<GameServerData*> GameServerData::s_published{nullptr};

GameServerData* GameServerData::getInstance() { return SingletonHolder<GameServerData>::Instance(); }

bool GameServerData::heartbeatSwitchOn() {
    const GameServerData* hub = s_published.load();
    return hub == nullptr || hub->heartbeatOn.load();
}

GameServerData::GameServerData()
    : m_bag(new BagItems()),
      m_playerMyself(new PlayerMyself()),
      m_playerOthers(new PlayerOthers()),
      m_friends(new FriendDataManage()),
      m_vip(new VipDataManage()),
      m_hongBao(new HongBaoDataManage()),
      m_itemSuggest(new ItemSuggestManage()),
      m_levelGift(new LevelGiftItemNumManage()),
      m_firstTopUp(new FirstTopUpManage()),
      m_wings(new WingDataManage()),
      m_pets(new PetManage()),
      m_gang(new GangDataManage()) {
    // Stored last, when the initialisers above have made the models; until then heartbeatSwitchOn
    // sees null and answers true.
    s_published.store(this);
}

void GameServerData::secondIniData() { m_wings->iniData(); }

void GameServerData::clear() {
    m_bag->clear();
    m_playerMyself->clearPlayerMyself();
    m_playerOthers->clear();
    m_chatData.clear();
    m_friends->clear();
    m_vip->clear();
    m_hongBao->clear();
    m_itemSuggest->clear();
    m_wings->clear();
    m_pets->clear();
    // A second account must not see the first one's henchmen.
    MercenaryManagerEx::clearIfMade();
    // The flags return to their initial values, so the next login starts as a fresh hub would.
    inTown = true;
    wasInTown = true;
}

}  // namespace fightNS
