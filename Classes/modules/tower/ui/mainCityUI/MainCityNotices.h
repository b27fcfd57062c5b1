#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

struct CallBossData;

// The main-city interface's notices and warnings: the lost link (906) and the login elsewhere
// (410) with their reconnect dialog (a re-login the server refused shows the refusal's own
// text there, offering to connect again only where that may help), the first top-up offer (403), the summoned boss (698),
// the diamond rain (780), red packets (925), the end of a temporary title (932), the network
// strength (365), the team invitation (377), the stamina tick (331), the level-gift count (368),
// the level gift's animations (922), the pet change (381) and the stamina-reset dialogs, whose
// purchase (196) goes once until its answer (197). The interface owns one; its listeners go
// with it. Main thread only.
class MainCityNotices {
public:
    static constexpr int kLostLinkText = 65;
    static constexpr int kElsewhereText = 381;
    static constexpr unsigned kReconnectDialog = 160;
    static constexpr unsigned kConnectingScreen = 67;
    static constexpr unsigned kFirstTopUpScreen = 153;
    static constexpr unsigned kRedPacketScreen = 147;
    static constexpr int kRedPacketLevel = 12;
    static constexpr int kTooFewDiamondsText = 19;
    static constexpr int kNoResetsText = 26;
    static constexpr int kStaminaOfferText = 82;
    static constexpr unsigned kCommonDialog = 42;
    static constexpr unsigned kLevelRewardScreen = 133;

    // `mainLayer` holds the nodes ("connectNode", "wifi", "diamondRain", "hongbao",
    // "zudui_node"); `target` is the interface's target; `calledBoss` its summoned boss.
    MainCityNotices(GUILayer* mainLayer, cocos2d::Node* target, CallBossData* calledBoss);
    ~MainCityNotices();
    MainCityNotices(const MainCityNotices&) = delete;
    MainCityNotices& operator=(const MainCityNotices&) = delete;

    void reconnectServer(TEvent* event);
    void onLoginAgain(TEvent*);
    void onNotifyUpdataTopUp(TEvent* event);
    void callBossNotify(TEvent* event);
    void onDiamondRainNotify(TEvent*);
    void onDiamondRainAniFinished(TEvent*);
    void CheckIsHaveHongBao(TEvent* = nullptr);
    void onTempTitleHaveEnd(TEvent*);
    void onNetworkStatus(TEvent* event);
    void onInviteNotify(TEvent*);
    // 331 with the current stamina; 368 the level-gift counter's new count.
    void onPlayerStrengthReset(TEvent* event);
    void onNeedUpDateTheLevelGiftNum(TEvent*);
    // 922 with the level-reward id and its companion value: the gift's animations, held back
    // while a guide script runs.
    void onShowGetLevelGiftAni(TEvent* event);
    // 381: the following pet's entity made again for the pet the player has now (none: gone).
    void onPetChangeNotify(TEvent*);
    // 65 and 381: the reconnect dialog; 82: the stamina-reset offer; 19 and 26: its refusals.
    void showWarningDialong(int textId);
    // The stamina-reset offer's confirm: refused without resets left (26) or diamonds (19),
    // else bought; nothing while a purchase is out.
    void onCertainClick(TEvent* = nullptr);
    void onCancelClick(TEvent* = nullptr);
    void reconnectCertain(TEvent* = nullptr);
    void onLogOutClick(TEvent* = nullptr);
    // The re-login after a reconnect has ended (308): the team-copy requests go now, once
    // the new link is logged in.
    void onBackToTown(TEvent*);
    void onStaminaBought(TEvent*);

    bool isReconnectDialogShown() const { return m_reconnectDialog; }

private:
    void showStaminaDialog(int textId);
    void openReconnectDialog(int textId, bool reconnect = true);

    GUILayer* m_main;
    cocos2d::Node* m_target;
    CallBossData* m_calledBoss;
    GUINode* m_rain = nullptr;
    bool m_reconnectDialog = false;
    bool m_rainAgain = false;
    bool m_teamRequestsDue = false;
    RequestLock m_staminaBuy;  // one purchase out until its answer or its report after a drop

    TEventHandle<MainCityNotices> m_lost{this, &MainCityNotices::reconnectServer};
    TEventHandle<MainCityNotices> m_elsewhere{this, &MainCityNotices::onLoginAgain};
    TEventHandle<MainCityNotices> m_topUp{this, &MainCityNotices::onNotifyUpdataTopUp};
    TEventHandle<MainCityNotices> m_boss{this, &MainCityNotices::callBossNotify};
    TEventHandle<MainCityNotices> m_rainNotice{this, &MainCityNotices::onDiamondRainNotify};
    TEventHandle<MainCityNotices> m_rainEnd{this, &MainCityNotices::onDiamondRainAniFinished};
    TEventHandle<MainCityNotices> m_packets{this, &MainCityNotices::CheckIsHaveHongBao};
    TEventHandle<MainCityNotices> m_title{this, &MainCityNotices::onTempTitleHaveEnd};
    TEventHandle<MainCityNotices> m_network{this, &MainCityNotices::onNetworkStatus};
    TEventHandle<MainCityNotices> m_invite{this, &MainCityNotices::onInviteNotify};
    TEventHandle<MainCityNotices> m_cancel{this, &MainCityNotices::onLogOutClick};
    TEventHandle<MainCityNotices> m_certain{this, &MainCityNotices::reconnectCertain};
    TEventHandle<MainCityNotices> m_relogged{this, &MainCityNotices::onBackToTown};
    TEventHandle<MainCityNotices> m_stamina{this, &MainCityNotices::onPlayerStrengthReset};
    TEventHandle<MainCityNotices> m_levelGifts{this, &MainCityNotices::onNeedUpDateTheLevelGiftNum};
    TEventHandle<MainCityNotices> m_levelGift{this, &MainCityNotices::onShowGetLevelGiftAni};
    TEventHandle<MainCityNotices> m_petChange{this, &MainCityNotices::onPetChangeNotify};
    TEventHandle<MainCityNotices> m_buyStamina{this, &MainCityNotices::onCertainClick};
    TEventHandle<MainCityNotices> m_staminaBought{this, &MainCityNotices::onStaminaBought};
    TEventHandle<MainCityNotices> m_closeDialog{this, &MainCityNotices::onCancelClick};
};

}  // namespace fightNS
