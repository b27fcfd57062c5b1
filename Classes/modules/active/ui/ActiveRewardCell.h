#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "comm/TEventHandle.h"

class GUINode;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// One reward row of the activity lists: a goal text, up to four reward items (icon, quality
// frame, count), a claim button with its caption and the claimed mark. The row keeps every item
// it was given (the claim effects cover them all) but shows only the first four. A layout
// without some node leaves that part out. Main thread only.
class ActiveRewardCell : public cocos2d::Node {
public:
    struct ItemInfo {
        int itemId = 0;
        int count = 0;
        bool operator==(const ItemInfo& o) const { return itemId == o.itemId && count == o.count; }
    };
    enum RecvState { Claimable = 0, NotEarned = 1, Claimed = 2, NoClaim = 3 };
    using Callback = std::function<void(ActiveRewardCell*, int)>;
    static constexpr int kRowTag = 65535;
    static constexpr size_t kPlaces = 4;

    static ActiveRewardCell* create();
    ~ActiveRewardCell() override;
    bool init() override;

    void setTitle(const std::string& title);
    void setItems(std::vector<ItemInfo> items);
    const std::vector<ItemInfo>& getItems() const { return m_items; }
    // The quality frame of place `index` (below the number of places).
    void addColorFrame(int index, int itemId);
    void setButtonCallback(Callback callback) { m_callback = std::move(callback); }
    void setBtnTag(int tag);
    void setRecvState(RecvState state);
    RecvState getRecvState() const { return m_state; }

    void onButtonClicked(TEvent* event);
    // The tips of the item place under the touch, if any.
    void onTouched(cocos2d::Touch* touch);
    // The claim effects: claimed at once, the reward popup on the activity window with the
    // items that are no henchmen, then one reveal per henchman in item order, then 929.
    void onGetReward();

    GUINode* getView() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;

private:
    struct Place {
        cocos2d::Sprite* icon = nullptr;
        cocos2d::Sprite* frame = nullptr;
        cocos2d::Label* count = nullptr;
        cocos2d::Sprite* quality = nullptr;
    };
    void showPlace(Place& place, bool shown);

    GUINode* m_view = nullptr;
    cocos2d::Label* m_title = nullptr;
    cocos2d::extension::ControlButton* m_button = nullptr;
    cocos2d::Node* m_caption = nullptr;
    cocos2d::Node* m_claimedMark = nullptr;
    std::vector<Place> m_places;
    std::vector<ItemInfo> m_items;
    Callback m_callback;
    RecvState m_state = NotEarned;
    TEventHandle<ActiveRewardCell> m_clickHandle{this, &ActiveRewardCell::onButtonClicked};
};

}  // namespace fightNS
