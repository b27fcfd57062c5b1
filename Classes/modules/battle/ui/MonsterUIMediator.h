#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "engine/Types.h"
#include "modules/battle/ui/HudSubMediator.h"
#include "modules/battle/ui/WatchedFighter.h"

class TEvent;

namespace cocos2d {
class Label;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// The opponent's panel on the layout node "monster": a boss's bar of several coloured layers,
// the opposing player on arena maps, the world boss, or a kill counter. Hidden until opened.
class MonsterUIMediator : public HudSubMediator {
public:
    void inited() override;
    void initContorler() override;

    cocos2d::ui::Scale9Sprite* m_bar = nullptr;  // "monsBloodPic"
    cocos2d::Label* m_bloodNum = nullptr;
    cocos2d::Label* m_info = nullptr;
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Sprite* m_belkor = nullptr;
    cocos2d::Node* m_boss = nullptr;
    cocos2d::Node* m_selVara = nullptr;
    cocos2d::Node* m_arenaNode = nullptr;
    cocos2d::Node* m_killNode = nullptr;
    cocos2d::Label* m_hpBlood = nullptr;
    cocos2d::Size m_barSize;
    int m_fullWidth = 0;  // W
};

// Opens on 614 (an entity id in the pointer), on the kill counter 615 (total) and by map kind;
// redraws on 613, advances the counter on 616 and answers 622 with 627. After every hit on a
// guild-boss or pet-boss map the boss's HP goes to its server (789, 737); no answer is read.
// A row with 0 layers counts as one; a kill total of 0 (or 616 before 615) keeps the kill bar
// at its least width.
class MonsterUIController : public CControler {
public:
    static constexpr int kHit = 613;
    static constexpr int kShow = 614;
    static constexpr int kKillTotal = 615;
    static constexpr int kKilled = 616;
    static constexpr int kQuery = 622;
    static constexpr int kRemaining = 627;

    ~MonsterUIController() override;
    void initModle() override;
    void inited() override;

    void refreshBlood(TEvent* event);
    void onShow(TEvent* event);
    void showMonsterNum(TEvent* event);
    void refreshMonsterNum(TEvent* event);
    void sendMonsterHp(TEvent* event);
    void initData(void* entityId);
    void initPlayerOtherData();
    void initWorldBossData();
    void refreshMonsterBlood(int hp, int change);
    static cocos2d::Rect getBloodColor(int colour, float x);
    void sendGangBossSynBlood(int hp, int change);
    void sendPetBossSynBlood(int hp, int change);
    MonsterUIMediator* getMediator() const { return static_cast<MonsterUIMediator*>(m_mediator); }

    // Colour of the top layer with `layers` left: 1 to 4 in turn, colour 5 is the last layer.
    static int layerColour(int layers);

    WatchedFighter m_lastJudge;  // the fighter whose hit points changed last
    int64_t m_key = -1;
    uint64_t m_entityId = 0;
    int m_layers = 0;
    int m_perLayer = 0;
    cocos2d::ui::Scale9Sprite* m_top = nullptr;
    int m_killTotal = 0;
    int m_killWidth = 0;

private:
    void drawLayer(cocos2d::ui::Scale9Sprite* sprite, int colour, float f);
    void showFullBelow(int layers);
    void fillFromMonster(class EntityMonster* monster);
    EntityMonster* shownMonster() const;
    TEventHandle<MonsterUIController> m_hitHandle{this, &MonsterUIController::refreshBlood};
    TEventHandle<MonsterUIController> m_showHandle{this, &MonsterUIController::onShow};
    TEventHandle<MonsterUIController> m_totalHandle{this, &MonsterUIController::showMonsterNum};
    TEventHandle<MonsterUIController> m_killedHandle{this, &MonsterUIController::refreshMonsterNum};
    TEventHandle<MonsterUIController> m_queryHandle{this, &MonsterUIController::sendMonsterHp};
};

class MonsterUIModel : public CModle {};

}  // namespace fightNS
