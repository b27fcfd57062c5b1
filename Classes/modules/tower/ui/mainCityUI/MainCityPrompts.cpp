/*
 * Decides when the main city raises a screen unasked, and opens it. The checks read the player
 * record and the server data, and look for a standing screen before opening another. Screens with
 * their own place on the main layer go through openOn, which also hangs a loose view; the top-up
 * offer, the mystery shop tip and the chat are registered directly. Some checks leave marks on the
 * player record, such as the VIP-tip counter and the one-time top-up flag, and these marks decide
 * what the next call does.
 */
#include "modules/tower/ui/mainCityUI/MainCityPrompts.h"

#include <cstring>
#include <random>

#include "comm/GameDebugger.h"
#include "game/BagItems.h"
#include "game/FirstTopUpManage.h"
#include "game/GameServerData.h"
#include "game/ItemSuggestManage.h"
#include "game/PlayerMyself.h"
#include "game/VipDataManage.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/vip/VipRecommendMVC.h"

namespace fightNS {
namespace {
constexpr const char* kTag = "cocos2d-x debug info";
// The VIP level cache and the VIP-tip counter among the player record's values for screens.
constexpr int kVipLevelCache = 3, kVipTipCounter = 4;
// Both ends count as equipment: id 56999 asks for bag 3, id 57000 for bag 1.
constexpr unsigned kLeastEquipId = 10000, kLastEquipId = 56999;
constexpr int kEquipBag = 3, kItemBag = 1;

GameServerData* hub() { return GameServerData::getInstance(); }
bool exists(unsigned id) { return town()->getMediator(id, false) != nullptr; }

// The table row keeps these constants as the raw bits of a float in an integer field, so the bits
// are copied, not converted: 0x41200000 reads as 10.0.
float constantValue(const int32_t& field) {
    float v = 0.0f;
    std::memcpy(&v, &field, sizeof(v));
    return v;
}

// The engine is seeded once, on the first call, and shared by later calls.
double uniform() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// Opens the screen on its node of the main layer (the main layer itself without the node);
// a view that hangs nowhere goes back under the node, shown.
template <class Screen>
Screen* openOn(unsigned id, GUILayer* mainLayer, cocos2d::Node* node) {
    auto* screen = TowerMediatorManager::screen<Screen>(id);
    if (screen == nullptr) return nullptr;
    cocos2d::Node* place = node != nullptr ? node : mainLayer;
    // A screen that already has a target keeps it, so opening a standing screen again does not
    // register it twice.
    if (screen->getTarget() == nullptr) screen->registerTarget(place);
    cocos2d::Node* view = screen->getView();
    if (view != nullptr && view->getParent() == nullptr && place != nullptr) {
        place->addChild(view);
        view->setVisible(true);
    }
    return screen;
}
}  // namespace

MainCityPrompts::MainCityPrompts(GUILayer* mainLayer, cocos2d::Node* target)
    : m_main(mainLayer), m_target(target), m_random(&uniform) {}

cocos2d::Node* MainCityPrompts::named(const char* name) const {
    cocos2d::Node* node = m_main != nullptr ? m_main->getRegisterNodeByName(name) : nullptr;
    if (node == nullptr) GameDebugger::sendLog(kTag, 0, "main city: no node \"%s\"", name);
    return node;
}

// The level cache is refreshed before any return, so it is current even when no tip is due. A
// free-gift prompt opens the recommendation; any other due prompt opens nothing here and only
// moves the counter. Once the counter is 1, later calls stop at the guard.
void MainCityPrompts::checkIsNeedShowVipTips() {
    PlayerMyself* player = me();
    player->m_screenValues[kVipLevelCache] = static_cast<int32_t>(player->getVipLevel());
    if (exists(kVipTip) || player->m_screenValues[kVipTipCounter] > 0 || exists(kVipRecommend)) return;
    VipDataManage* vip = hub()->getVipDataManage();
    if (vip->isNeedPromptFreeGiftTip() != -1) showVipRecommend(kFreeGiftTip);
    else if (vip->isNeedPromptTip() == -1) return;
    if (player->m_screenValues[kVipTipCounter] == 0) player->m_screenValues[kVipTipCounter] = 1;
}

void MainCityPrompts::showVipRecommend(int tipType) {
    if (auto* tip = openOn<VipRecommendMediator>(kVipRecommend, m_main, named("vip_node"))) tip->showTipType(tipType);
}

void MainCityPrompts::checkIsNeedShowSuggestTip() {
    const auto& suggestions = hub()->getItemSuggestManage()->items();
    if (suggestions.empty()) return;
    // A copy, so the values stay usable if the list changes during the bag request below.
    const suggestItem first = suggestions.front();
    const bool equipment = first.id >= kLeastEquipId && first.id <= kLastEquipId;
    hub()->getBagItems()->RequestBagData(equipment ? kEquipBag : kItemBag);
    showEquipRecommend(first.id, static_cast<int>(first.pos), static_cast<int>(first.inherit),
                       static_cast<int>(first.bagtype));
}

// A suggestion arriving while one is open is dropped; it does not replace the one on screen.
void MainCityPrompts::showEquipRecommend(unsigned long long itemId, int pos, int inherit, int bagType) {
    if (static_cast<int>(me()->getLevel()) < kLeastSuggestLevel || exists(kEquipRecommend)) return;
    auto* tip = openOn<EquipRecommendMediator>(kEquipRecommend, m_main, named("equipRecommendNode"));
    if (tip == nullptr) return;
    tip->loadId(itemId, pos, inherit, bagType);
    tip->setvisible(true);
}

void MainCityPrompts::isAutoShowTheTopUp() {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kTopUpRow);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no formula row %d for the top-up offer", kTopUpRow);
        return;
    }
    const int fromLevel = static_cast<int>(constantValue(row->value2));
    if (static_cast<int>(me()->getLevel()) < fromLevel || !hub()->getFirstTopUpManage()->isNeeShowTopUpEffect()) return;
    PlayerMyself* player = me();
    if (!player->m_autoShowTopUp) {
        // A draw of 0.305 gives roll 30. The comparison below includes its limit, so a value3 of
        // 30 lets rolls 0 to 30 pass, 31 in 100.
        const int roll = static_cast<int>(m_random() * 100);
        if (roll < 0 || roll > static_cast<int>(constantValue(row->value3))) return;
    }
    // The flag spares the player one roll and is used up here, even if the offer is already open.
    // The level and top-up conditions return earlier, so a refusal there keeps it.
    player->m_autoShowTopUp = false;
    if (exists(kFirstTopUp)) return;
    if (CMediator* offer = town()->getMediator(kFirstTopUp, true)) offer->registerTarget(m_target);
}

void MainCityPrompts::showMysteryShop() {
    if (exists(kStore) || exists(kMysteryTip)) return;
    GameDebugger::sendLog(kTag, 0, "showMysteryShop");
    if (CMediator* tip = town()->getMediator(kMysteryTip, true)) tip->registerTarget(m_target);
    me()->setOldManMysteryShopState();
}

// The result tells whether the chat button belongs on screen, not whether the chat was opened: a
// missing "chatNode" still returns true.
bool MainCityPrompts::checkIshowChatBtn() {
    const bool shown = me()->isUiShouldOpen(kChatFunction) || hub()->chatButtonAlways;
    if (!shown || exists(kChat)) return shown;
    cocos2d::Node* place = named("chatNode");
    if (place == nullptr) return shown;
    if (CMediator* chat = town()->getMediator(kChat, true)) chat->registerTarget(place);
    return shown;
}

}  // namespace fightNS
