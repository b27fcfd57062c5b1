#pragma once
#include <functional>

class GUILayer;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The prompts the main-city interface opens by itself: the VIP recommendation, the equipment
// suggestion, the first top-up offer, the old man's mystery shop and the chat strip. Screens go
// on the interface's target; the VIP recommendation, the suggestion and the chat hang on their
// nodes of the main layer. Main thread only.
class MainCityPrompts {
public:
    static constexpr unsigned kMysteryTip = 41;
    static constexpr unsigned kStore = 49;
    static constexpr unsigned kEquipRecommend = 62;
    static constexpr unsigned kVipRecommend = 139;
    static constexpr unsigned kVipTip = 140;
    static constexpr unsigned kFirstTopUp = 153;
    static constexpr unsigned kChat = 186;
    static constexpr int kFreeGiftTip = 3;
    static constexpr int kTopUpRow = 46;
    static constexpr int kChatFunction = 37;
    static constexpr int kLeastSuggestLevel = 4;

    MainCityPrompts(GUILayer* mainLayer, cocos2d::Node* target);

    void checkIsNeedShowVipTips();
    void showVipRecommend(int tipType);
    void checkIsNeedShowSuggestTip();
    void showEquipRecommend(unsigned long long itemId, int pos, int inherit, int bagType);
    void isAutoShowTheTopUp();
    void showMysteryShop();
    bool checkIshowChatBtn();

    // A uniform value in [0, 1) for the top-up offer's roll; tests give their own.
    void setRandom(std::function<double()> random) { m_random = std::move(random); }

private:
    cocos2d::Node* named(const char* name) const;

    GUILayer* m_main;
    cocos2d::Node* m_target;
    std::function<double()> m_random;
};

}  // namespace fightNS
