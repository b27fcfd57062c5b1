#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CarnivalConfigAnswer.pb.h"
#include "CarnivalDrawAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The carnival lottery: the prize pool the server reports, the activity's dates and pool
// percentages, the items that can be won and four happy boxes at a time that pay out once the
// player's happy value reaches their thresholds. Its state comes from the game server on
// opening (767/768); pool notices (777) and attribute changes (900) keep it current. Main thread.
class ZhuanzhuanLayer1 : public cocos2d::Node {
public:
    static constexpr int kBoxes = 4, kItemIcons = 5;
    static constexpr uint32_t kReachedMark = 100000000;

    CREATE_FUNC(ZhuanzhuanLayer1);
    ~ZhuanzhuanLayer1() override;
    bool init() override;

    void onInitAnswer(TEvent* event);
    void onDrawAnswer(TEvent* event);
    void onRaffleOneClicked(TEvent* event);
    void onRaffleTenClicked(TEvent* event);
    void onPoolNotify(TEvent* event);
    void onAttrsChanged(TEvent* event);
    void onHappyRewardAnswer(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseClick(TEvent* event);
    void onBangClick(TEvent* event);
    void onRewardPreviewClicked(TEvent* event);
    void onBagClick(TEvent* event);
    void onHelpClicked(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);

    void refreshCurrency();
    void layoutHappyBoxes();

    cocos2d::Node* node(const std::string& name) const;
    int freeDraws() const { return m_freeDraws; }
    uint32_t happyValue() const { return m_happyValue; }
    const std::vector<uint32_t>& claimedHappyRewards() const { return m_claimed; }
    const CarnivalConfigAnswer& config() const { return m_config; }
    cocos2d::Sprite* itemIcon(int i) const { return i >= 0 && i < static_cast<int>(m_itemIcons.size()) ? m_itemIcons[i] : nullptr; }

private:
    ZhuanzhuanLayer1() = default;
    void showDrawCost();
    void showItems();
    // The happy box (1 to 4) or item icon (1 to 5, boxes 6 to 9) under `at`, else 0.
    int targetAt(const cocos2d::Vec2& at) const;
    void touchBox(int k);
    // A draw of `type` (1 one, 2 ten) after the bag, free-draw, diamond and prompt checks.
    void raffle(int type, uint32_t cost, bool mayBeFree);
    void showWonItems(const CarnivalDrawAnswer& answer);
    void showPreviewTips(int k);
    // Part `part` ("icon", "frame", "label", "num") of the results panel's cell i (1 to 7).
    cocos2d::Node* wonCell(int i, const char* part) const;

    HeldRef<GUILayer> m_view;
    cocos2d::Node* m_rewardTips = nullptr;
    cocos2d::Node* m_rewardItem = nullptr;
    cocos2d::Node* m_bagEffect = nullptr;
    std::vector<cocos2d::Sprite*> m_itemIcons;
    int m_barFullHeight = 360, m_barOverflowHeight = 387;
    uint32_t m_happyValue = 0;
    int m_freeDraws = 0;
    CarnivalConfigAnswer m_config;
    std::vector<uint32_t> m_claimed;
    int m_touchIndex = 0;
    bool m_touchStarted = false;
    TEventHandle<ZhuanzhuanLayer1> m_initHandle{this, &ZhuanzhuanLayer1::onInitAnswer};
    RequestLock m_drawOut, m_claimOut;  // one draw and one claim out at a time
    TEventHandle<ZhuanzhuanLayer1> m_drawHandle{this, &ZhuanzhuanLayer1::onDrawAnswer};
    TEventHandle<ZhuanzhuanLayer1> m_oneHandle{this, &ZhuanzhuanLayer1::onRaffleOneClicked};
    TEventHandle<ZhuanzhuanLayer1> m_tenHandle{this, &ZhuanzhuanLayer1::onRaffleTenClicked};
    TEventHandle<ZhuanzhuanLayer1> m_poolHandle{this, &ZhuanzhuanLayer1::onPoolNotify};
    TEventHandle<ZhuanzhuanLayer1> m_attrHandle{this, &ZhuanzhuanLayer1::onAttrsChanged};
    TEventHandle<ZhuanzhuanLayer1> m_happyHandle{this, &ZhuanzhuanLayer1::onHappyRewardAnswer};
    TEventHandle<ZhuanzhuanLayer1> m_touchBeginHandle{this, &ZhuanzhuanLayer1::onTouchBegin};
    TEventHandle<ZhuanzhuanLayer1> m_touchEndHandle{this, &ZhuanzhuanLayer1::onTouchEnd};
    TEventHandle<ZhuanzhuanLayer1> m_closeHandle{this, &ZhuanzhuanLayer1::onCloseClick};
    TEventHandle<ZhuanzhuanLayer1> m_bangHandle{this, &ZhuanzhuanLayer1::onBangClick};
    TEventHandle<ZhuanzhuanLayer1> m_previewHandle{this, &ZhuanzhuanLayer1::onRewardPreviewClicked};
    TEventHandle<ZhuanzhuanLayer1> m_bagHandle{this, &ZhuanzhuanLayer1::onBagClick};
    TEventHandle<ZhuanzhuanLayer1> m_helpHandle{this, &ZhuanzhuanLayer1::onHelpClicked};
    TEventHandle<ZhuanzhuanLayer1> m_rechargeHandle{this, &ZhuanzhuanLayer1::onPlus01Click};
    TEventHandle<ZhuanzhuanLayer1> m_goldHandle{this, &ZhuanzhuanLayer1::onPlus02Click};
};

}  // namespace fightNS
