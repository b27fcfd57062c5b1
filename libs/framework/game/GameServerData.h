#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "game/BagItems.h"
#include "game/ChatData.h"
#include "game/FirstTopUpManage.h"
#include "game/FriendDataManage.h"
#include "game/GangDataManage.h"
#include "game/HongBaoDataManage.h"
#include "game/ItemSuggestManage.h"
#include "game/LevelGiftItemNumManage.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/VipDataManage.h"
#include "game/WingDataManage.h"

namespace fightNS {

// The client data hub: owns every client-side model of server state and the switches the
// scenes share. Created on first use and never destroyed. The models are made once, in a
// fixed order, and each registers its server listeners as it is made, so that order is also
// the order in which two models hear one message. Main thread only, except `heartbeatOn`,
// which the socket thread reads.
class GameServerData {
public:
    GameServerData();
    GameServerData(const GameServerData&) = delete;
    GameServerData& operator=(const GameServerData&) = delete;

    static GameServerData* getInstance();
    // Any thread: the hub's `heartbeatOn`, or its initial value (on) before the hub exists.
    static bool heartbeatSwitchOn();

    // Once, after the first login scene has loaded the tables: the wings build their list.
    void secondIniData();
    // The way back to login: empties the bag, own player, other players, chat, friends, VIP,
    // red packets, suggestions, wings and pets in that order, then sets both town flags. The
    // level gifts, the first top-up, the guild, the other switches and the boss values stay.
    void clear();

    BagItems* getBagItems() { return m_bag.get(); }
    PlayerMyself* getPlayerMyself() { return m_playerMyself.get(); }
    PlayerOthers* getPlayerOthers() { return m_playerOthers.get(); }
    ChatData* getChatData() { return &m_chatData; }
    FriendDataManage* getFriendDataManage() { return m_friends.get(); }
    VipDataManage* getVipDataManage() { return m_vip.get(); }
    HongBaoDataManage* getHongBaoDataManage() { return m_hongBao.get(); }
    ItemSuggestManage* getItemSuggestManage() { return m_itemSuggest.get(); }
    LevelGiftItemNumManage* getLevelGiftItemNumManage() { return m_levelGift.get(); }
    FirstTopUpManage* getFirstTopUpManage() { return m_firstTopUp.get(); }
    WingDataManage* getWingDataManage() { return m_wings.get(); }
    PetManage* getPetManage() { return m_pets.get(); }
    GangDataManage* getGangDataManage() { return m_gang.get(); }

private:
    // Declared before the owned models so that it is built first.
    ChatData m_chatData;

public:
    bool sceneLoaded = false;
    bool inTown = true;
    bool wasInTown = true;
    bool newbieGuideOn = true;
    bool levelGiftAniOn = true;
    std::atomic<bool> heartbeatOn{true};
    bool hideCityRoles = false;
    bool chatButtonAlways = false;
    int32_t bossReturnSceneId = 0;
    int32_t bossId = 0;
    int32_t bossKind = 0;
    uint32_t bossCreateTime = 0;

private:
    std::unique_ptr<BagItems> m_bag;
    std::unique_ptr<PlayerMyself> m_playerMyself;
    std::unique_ptr<PlayerOthers> m_playerOthers;
    std::unique_ptr<FriendDataManage> m_friends;
    std::unique_ptr<VipDataManage> m_vip;
    std::unique_ptr<HongBaoDataManage> m_hongBao;
    std::unique_ptr<ItemSuggestManage> m_itemSuggest;
    std::unique_ptr<LevelGiftItemNumManage> m_levelGift;
    std::unique_ptr<FirstTopUpManage> m_firstTopUp;
    std::unique_ptr<WingDataManage> m_wings;
    std::unique_ptr<PetManage> m_pets;
    std::unique_ptr<GangDataManage> m_gang;

    static std::atomic<GameServerData*> s_published;
};

}  // namespace fightNS
