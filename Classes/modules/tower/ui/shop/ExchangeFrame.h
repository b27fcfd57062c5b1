#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "modules/common/CloseBox.h"

class ClickGoldCountAnswer;
class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// The frame the diamond exchanges share (gold, dragon soul, hunting draws): the layout with its
// labels, a result list of ten rows in a scroll view ("node%d", "dia_num%d", "coin_num%d",
// "text%d_3", "fight_num%d"), and the close box. Purged with its owner. Main thread only.
class ExchangeFrame {
public:
    static constexpr int kResultRows = 10;

    ExchangeFrame() = default;
    ExchangeFrame(const ExchangeFrame&) = delete;
    ExchangeFrame& operator=(const ExchangeFrame&) = delete;
    // Purges the result list and runs the close purge effect on the layer.
    ~ExchangeFrame();

    // Loads the layout centred in `parent`, hidden; logs a layout without its result list.
    void load(const char* file, const char* name, cocos2d::Node* parent);
    GUILayer* view() const { return m_view; }
    GUILayer* list() const { return m_list; }
    cocos2d::extension::ScrollView* scroll() const { return m_scroll; }
    cocos2d::Node* node(const char* name) const;
    // A node of a result row (1 to 10) by its format.
    cocos2d::Node* rowNode(const char* format, int row) const;
    bool isVisiable() const;
    // Touch and the open or close effect.
    void setVisible(bool visible);
    void openEffect();

    // Before each fill: rows 2 to 10 hidden, the list back at its start.
    void resetRows();
    // The answer's entries, paired to the shortest of its three lists and at most ten: diamonds,
    // `amount` of the gain, the multiplier shown only when it is not 1, `icon` (a sprite frame
    // name, or null) on each row's "coin%d"; then the list scrolls 40 points per entry beyond three.
    void fillRows(const ClickGoldCountAnswer& answer, const std::function<std::string(uint32_t)>& amount,
                  const char* icon = nullptr);
    // The purchase animations: the layer's "play Timeline" while the result panel is hidden,
    // then `listTimeline` on the result list.
    void playPurchase(const char* listTimeline);

private:
    HeldRef<GUILayer> m_view;
    GUILayer* m_list = nullptr;                          // a node of the view
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // a node of the view
};

// The buttons of an exchange: the pause after a purchase (500 ms of server time per exchange,
// the animation's time) and the press on the close box, which closes only when it begins and
// ends on it.
class ExchangeButtons {
public:
    ExchangeButtons() = default;
    ExchangeButtons(const ExchangeButtons&) = delete;
    ExchangeButtons& operator=(const ExchangeButtons&) = delete;
    ~ExchangeButtons();

    // The lock timer, paused; `onFrame` runs every frame while it is started.
    void create(std::function<void(float)> onFrame);
    void lock(int multiplier);
    // Unlocks once the lock time has passed.
    void update();
    bool isReady() const { return m_ready; }

    void pressDown(ExchangeFrame& frame, TEvent* event);
    // True when the press that began on the close box ends on it.
    bool pressUp(ExchangeFrame& frame, TEvent* event);

private:
    ClosePress m_close;
    EnterFrameCallSystem* m_lockTimer = nullptr;
    uint64_t m_lockStart = 0;
    int m_lockMultiplier = 1;
    bool m_ready = true;
};

// "1,234,567" of a gain, cut to what an int holds.
std::string exchangeCommaText(int64_t value);

}  // namespace fightNS
