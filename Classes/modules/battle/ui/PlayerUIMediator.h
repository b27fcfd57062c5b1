#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/battle/ui/HudSubMediator.h"

class TEvent;

namespace cocos2d {
class Label;
class Sprite;
class SpriteFrame;
class Texture2D;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

class EntityJudge;

// The player's own panel on the layout node "playerInfo": VIP level, level, portrait, the HP
// bar with "current/maximum" over it, the experience bar and the fighting capacity. The widths
// of both bars as loaded are their full widths.
class PlayerUIMediator : public HudSubMediator {
public:
    void inited() override;
    void initContorler() override;
    // A bar that shows anything is at least 13 points wide; level 100 is always full.
    void UpdateTheCurExp();

    cocos2d::Label* m_vipLevel = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Node* m_bloodNode = nullptr;
    cocos2d::ui::Scale9Sprite* m_bloodPic = nullptr;
    cocos2d::Sprite* m_rolePic = nullptr;
    cocos2d::Sprite* m_expSp = nullptr;
    cocos2d::Label* m_fightCap = nullptr;
    cocos2d::Label* m_number = nullptr;
    int m_fullBloodWidth = 0;
    int m_fullExpWidth = 0;
};

// Follows the player's own HP through 613 (other fighters' records are ignored) and the
// relive 632, and answers the settlement query 622 with 624 (HP left, never below 0), 625 (the
// battle's start in server seconds) and 626 (the player's damage dealt), in that order.
class PlayerUIController : public CControler {
public:
    static constexpr int kHit = 613;
    static constexpr int kQuery = 622;
    static constexpr int kRelive = 632;

    ~PlayerUIController() override;
    void initModle() override;
    void inited() override;

    void initData();
    void refreshBlood(TEvent* event);
    void sendHpAndTotalTime(TEvent* event);
    void relivePlayer(TEvent* event);
    PlayerUIMediator* getMediator() const { return static_cast<PlayerUIMediator*>(m_mediator); }

    float m_curHp = 0;
    uint64_t m_startTime = 0;

private:
    void drawBar(float width, bool nearlyFull);
    void showNumbers(int cur, int max);
    // The bar's source frames (4 and 8 pixels of the green, the second nearly full), made
    // once for the texture they cut: every hit taken draws the bar again.
    cocos2d::SpriteFrame* barFrame(cocos2d::Texture2D* green, bool nearlyFull);

    cocos2d::SpriteFrame* m_barFrames[2] = {nullptr, nullptr};
    std::string m_numbers;  // the numbers' text, its room kept
    TEventHandle<PlayerUIController> m_hitHandle{this, &PlayerUIController::refreshBlood};
    TEventHandle<PlayerUIController> m_queryHandle{this, &PlayerUIController::sendHpAndTotalTime};
    TEventHandle<PlayerUIController> m_reliveHandle{this, &PlayerUIController::relivePlayer};
};

class PlayerUIModel : public CModle {};

}  // namespace fightNS
