#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class RankFirstAnswer;
class RankListBaseAnswer;
class TEvent;
class EnterFrameCallSystem;
struct tagRankWorshipConfigSet;
namespace cocos2d {
class Label;
class Node;
class Sprite;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// The champion of a worship slot: the first of ranking 1, of ranking 6, or of any other.
enum class ChampionType { kNone = 0, kFirst = 1, kOther = 2, kSixth = 3 };
// What the slot's button does: worship, the champion's own reward, or nothing while cooling.
enum class WorshipStatu { kWorship = 0, kOwn = 1, kCooling = 2 };

// The champion type of a rank type of the champions' answer.
ChampionType championTypeOf(uint32_t rankType);
// The rank type a champion type asks the leaderboard for (also the worship request's type).
int leaderboardTypeOf(ChampionType type);

// One champion slot of the worship screen over its numbered nodes of the screen's layout.
class RankWorshipNode {
public:
    RankWorshipNode() = default;
    ~RankWorshipNode();
    RankWorshipNode(const RankWorshipNode&) = delete;
    RankWorshipNode& operator=(const RankWorshipNode&) = delete;

    // Slot `index` (nodes named with index + 1) of config row `index`; false without the view
    // or the row.
    bool init(GUILayer* layer, int index);
    void setPlayer(uint64_t id, int job, int wingId, int costumeId);
    void setName(const std::string& name);
    void setWorshipTimes(int times);
    void setEmpty(bool empty);
    void setWorshipState(WorshipStatu state);
    WorshipStatu getWorshipState() const { return m_state; }
    void setChampionType(ChampionType type) { m_type = type; }
    ChampionType getChampionType() const { return m_type; }
    // Counts `seconds` down on the frame clock; nothing while one runs or for 0.
    void startCooldown(unsigned int seconds);
    std::string getName() const;
    int cooldownSeconds() const;
    uint64_t playerId() const { return m_player; }
    float remaining() const { return m_remaining; }
    cocos2d::Node* node(const char* stem) const;
    Entity* figure() const { return m_figure.entity(); }

private:
    void tick(float dt);
    void stopCooldown();

    GUILayer* m_layer = nullptr;  // the screen's view, which outlives its slots
    int m_index = 0;
    // Copied from the slot's row: a table reload frees the rows while the screen may stand.
    bool m_hasRow = false;
    int m_cooldownSeconds = 0;
    bool m_showWing = false;
    bool m_showAvatar = false;
    ChampionType m_type = ChampionType::kNone;
    WorshipStatu m_state = WorshipStatu::kWorship;
    uint64_t m_player = 0;
    cocos2d::Color4B m_nameColour{255, 255, 255, 255};
    EnterFrameCallSystem* m_cooldown = nullptr;
    float m_remaining = 0, m_shown = 0;
    InterfaceFigure m_figure;
};

// Worship, the champion's layer and the reward of a worship; the leaderboard of a slot.
class RankWorshipControllor : public CControler {
public:
    ~RankWorshipControllor() override;
    void inited() override;
    void initModle() override;

    void onWorshipClicked(TEvent* event);
    void onRankListClicked(TEvent* event);
    void onCloseClick(TEvent* event);
    void onTouch(TEvent*) {}
    void onDataAns(const RankListBaseAnswer& answer);
    void onWorshipAns(const RankFirstAnswer& answer);
    void gotoAwardLayer(ChampionType type);
    void gotoRankList(ChampionType type);
    int pressedSlot() const { return m_pressed; }

private:
    class RankWorshipMediator* screen() const;
    int m_pressed = -1;
    ViewEvents<RankWorshipControllor> m_events;
};

// Town screen 188 from "ui/RankingList/MobaiInterface.ccbi": one slot per champion the config
// table lists, the purse, and the way to each slot's leaderboard. Closing only hides it.
class RankWorshipMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 188;

    RankWorshipMediator();
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;
    void setVisible(bool visible);

    const std::vector<std::unique_ptr<RankWorshipNode>>& slots() const { return m_slots; }
    RankWorshipNode* slot(size_t index) const { return index < m_slots.size() ? m_slots[index].get() : nullptr; }
    RankWorshipControllor* controller() const { return static_cast<RankWorshipControllor*>(m_controller); }

private:
    std::vector<std::unique_ptr<RankWorshipNode>> m_slots;
};

class RankWorshipModel : public CModle {
public:
    static constexpr int kChampionsRequest = 654, kChampionsAnswer = 655;
    static constexpr int kWorshipRequest = 656, kWorshipAnswer = 657;
    static constexpr int kEnter = 376, kAttrs = 900;

    ~RankWorshipModel() override;
    void inited() override;
    void askChampions();
    void worship(ChampionType type);
    void onEnter(TEvent* event);
    void onGoldOrDiamondChange(TEvent* event);
    void onDataAns(TEvent* event);
    void onWorshipAns(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_worshipOut;  // a worship pays out: one out at a time
    TEventHandle<RankWorshipModel> m_enter{this, &RankWorshipModel::onEnter};
    TEventHandle<RankWorshipModel> m_attrs{this, &RankWorshipModel::onGoldOrDiamondChange};
    TEventHandle<RankWorshipModel> m_data{this, &RankWorshipModel::onDataAns};
    TEventHandle<RankWorshipModel> m_worship{this, &RankWorshipModel::onWorshipAns};
};

}  // namespace fightNS
