#pragma once
#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class CaishenjiadaoSetEntry;
class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// The god-of-wealth tab: a worship costs the next row's price, spins the six-sector wheel to
// the multiplier the server drew and pays price x multiplier in diamonds once it stops. Beside
// it the lucky worships of everyone scroll by, and the days, hours and minutes left count down.
// The window's header holds its diamonds from the worship until the result shows. Main thread.
class MammonLayer : public cocos2d::Node {
public:
    struct Ids {
        int countAsk, countAnswer, worship, worshipAnswer, notice;
    };
    static constexpr Ids kPlainIds{418, 419, 420, 421, 422};
    static constexpr Ids kDTDIds{464, 465, 466, 467, 468};
    static constexpr uint64_t kWorshipGapMs = 5000;

    struct WorshipRecord {
        int vip = 0;
        std::string name;
        float rate = 0.0f;
    };
    struct RecordNode {
        cocos2d::Node* node = nullptr;
        cocos2d::Label* text = nullptr;
        void setContent(const WorshipRecord& record);
    };
    struct WheelItem {
        float rate = 0.0f;
        cocos2d::Node* node = nullptr;
        cocos2d::Label* label = nullptr;
        cocos2d::Node* icon = nullptr;
        float angle = 0.0f;
    };

    static MammonLayer* create(bool isDTD);
    ~MammonLayer() override;
    using cocos2d::Node::init;
    virtual bool init(bool isDTD);
    void update(float dt) override;

    void onWorshipClicked(TEvent* event);
    void onHelpClicked(TEvent* event);
    void onGetMammonInfo(TEvent* event);
    void onWorshipAns(TEvent* event);
    void onOtherWorshipNotify(TEvent* event);
    void onDialogOkHandle(TEvent* event);

    void showMammonConfig(uint32_t count);
    void setRemainChanceAndDiamond(int chances, int price);
    void sendWorship();
    void startRollingTo(const WheelItem& sector, uint32_t count);
    void playNewRecordAnim(const WorshipRecord& record, float duration);
    void initRemainTime();
    // The days, hours and minutes from `now` to the activity's last second.
    void showRemainTime(std::time_t now);
    // Whether a worship asked at `sentAtMs` leaves room for another at `nowMs`.
    static bool worshipDue(uint64_t nowMs, uint64_t sentAtMs) { return nowMs - sentAtMs >= kWorshipGapMs; }
    void updateRemainTime(float dt);

    bool isDTD() const { return m_isDTD; }
    int price() const { return m_price; }
    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Node* wheel() const { return m_wheel; }
    const RecordNode& record(size_t i) const { return m_records[i]; }
    size_t pendingRecords() const { return m_pending.size(); }

private:
    MammonLayer() = default;
    void bindWheelData(const CaishenjiadaoSetEntry& entry);
    void showResultDialog(int price, int won);
    void setDate(int days, int hours, int minutes);
    const Ids& ids() const { return m_isDTD ? kDTDIds : kPlainIds; }

    HeldRef<GUILayer> m_view;
    cocos2d::Label* m_day = nullptr;
    cocos2d::Label* m_hours = nullptr;
    cocos2d::Label* m_minute = nullptr;
    cocos2d::Label* m_chance = nullptr;
    cocos2d::extension::ControlButton* m_button = nullptr;
    cocos2d::Label* m_priceLabel = nullptr;
    std::vector<RecordNode> m_records;
    size_t m_head = 0, m_tail = 11;
    cocos2d::Vec2 m_step;
    std::deque<WorshipRecord> m_pending;
    WorshipRecord m_own;
    std::vector<WheelItem> m_sectors;
    cocos2d::Node* m_wheel = nullptr;
    int m_price = 0;
    int m_won = 0;
    uint64_t m_sendTime = 0;
    RequestLock m_worship;  // one worship out until its answer or its report after a drop
    bool m_isDTD = false;
    TEventHandle<MammonLayer> m_clickHandle{this, &MammonLayer::onWorshipClicked};
    TEventHandle<MammonLayer> m_helpHandle{this, &MammonLayer::onHelpClicked};
    TEventHandle<MammonLayer> m_infoHandle{this, &MammonLayer::onGetMammonInfo};
    TEventHandle<MammonLayer> m_worshipHandle{this, &MammonLayer::onWorshipAns};
    TEventHandle<MammonLayer> m_noticeHandle{this, &MammonLayer::onOtherWorshipNotify};
    TEventHandle<MammonLayer> m_okHandle{this, &MammonLayer::onDialogOkHandle};
};

}  // namespace fightNS
