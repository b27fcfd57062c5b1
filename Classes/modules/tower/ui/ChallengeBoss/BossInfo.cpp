/*
 * Turns the server's boss answer into records and does the setup that boss screens share. The
 * answer holds parallel lists, which bossInfosOf joins by index with the id list setting the
 * count. loadBossLayout starts the wait, loads art and layout and hands back the purse labels,
 * which showBossPurse fills later.
 */
#include "modules/tower/ui/ChallengeBoss/BossInfo.h"

#include "BossRaidInfoAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {

template <class List>
uint64_t cell(const List& list, int i) {
    // Get must not be called past the end, hence the size test: with 3 ids and 2 states, the third
    // boss gets state 0. The 64-bit result keeps summonplayerid whole, while the other fields are
    // narrowed by their casts.
    return i < list.size() ? static_cast<uint64_t>(list.Get(i)) : 0;
}

}  // namespace

std::vector<boss_info> bossInfosOf(const BossRaidInfoAnswer& a) {
    std::vector<boss_info> list;
    list.reserve(static_cast<size_t>(a.id_size()));
    for (int i = 0; i < a.id_size(); ++i) {
        boss_info b;
        b.id = static_cast<int32_t>(a.id(i));
        b.state = static_cast<int32_t>(cell(a.state(), i));
        b.timestamp = static_cast<int32_t>(cell(a.timestamp(), i));
        b.bosscallallnum = static_cast<int32_t>(cell(a.bosscallallnum(), i));
        b.playercallnum = static_cast<int32_t>(cell(a.playercallnum(), i));
        b.playerjoinnum = static_cast<int32_t>(cell(a.playerjoinnum(), i));
        b.itemid1 = static_cast<int32_t>(cell(a.itemid1(), i));
        b.itemnum1 = static_cast<int32_t>(cell(a.itemnum1(), i));
        b.itemid2 = static_cast<int32_t>(cell(a.itemid2(), i));
        b.itemnum2 = static_cast<int32_t>(cell(a.itemnum2(), i));
        b.summonplayerid = cell(a.summonplayerid(), i);
        list.push_back(b);
    }
    return list;
}

int bossFigureOfScene(int bossSceneId) {
    GameConfigData* config = GameConfigData::getInstance();
    const tagMapSet* map = config->m_MapSet.getDataById(bossSceneId);
    if (map == nullptr) return -10;
    // The map row names the boss and the monster row gives its figure, so a missing row at either
    // step ends the search with its own negative code.
    const tagMonsterSet* monster = config->m_MonsterSet.getDataById(map->bossId);
    if (monster == nullptr) return -20;
    return monster->avatarId;
}

bool loadBossLayout(HeldRef<GUILayer>& view, HeldRef<cocos2d::Node>& holder, void* parent, const char* layout,
                    const char* tag, cocos2d::Label*& gold, cocos2d::Label*& diamonds) {
    WaitUtil::startWaiting(true, nullptr, kBossInfoRequest);
    holder.hold(static_cast<cocos2d::Node*>(parent));
    // The frames are cached before the layout loads, so that sprites naming them can find them.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/ChallengeBoss.plist");
    view.adopt(new GUILayer());
    view->loadCCBI(layout, "WingUI", holder, cocos2d::Director::getInstance()->getVisibleSize());
    if (view->getRegisterNodeByName("close") == nullptr) GameDebugger::sendLog(tag, 0, "%s has no close sprite", layout);
    gold = labelNamed(view, "goldNum");
    diamonds = labelNamed(view, "diamondNum");
    // On false the layout stays loaded in `view` and either label may be null, so the caller must
    // test the result before using them.
    if (gold != nullptr && diamonds != nullptr) return true;
    GameDebugger::sendLog(tag, 0, "%s lacks its purse labels", layout);
    return false;
}

void showBossPurse(GUILayer* view) { setPurseLabels(labelNamed(view, "goldNum"), labelNamed(view, "diamondNum")); }

}  // namespace fightNS
