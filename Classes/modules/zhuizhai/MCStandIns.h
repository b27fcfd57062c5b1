#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

namespace fightNS {

// Debt-collection and plunder screens in their least form: an empty view when registered on a
// node. Each is replaced by its feature under the same name.

// The result panels keep what their openers hand them.
class MCFinishMediator : public RecordingLayerMediator {
public:
    struct ItemData {
        int32_t id = 0;
        int32_t count = 0;
        int32_t extra = 0;
    };
    struct RecordData {
        int32_t vip = 0;
        std::string name;
        int32_t lostItems = 0;
        int32_t lostGold = 0;
    };
    void setMercenary(int id) { record("setMercenary", id); }
    void setItems(const std::vector<ItemData>& items) {
        record("setItems", items.size());
        m_items = items;
    }
    void setExpInc(int exp) { record("setExpInc", exp); }
    void setRecs(const std::vector<RecordData>& rows, bool prayed) {
        record("setRecs", rows.size(), prayed);
        m_rows = rows;
    }
    const std::vector<ItemData>& items() const { return m_items; }
    const std::vector<RecordData>& recs() const { return m_rows; }

private:
    std::vector<ItemData> m_items;
    std::vector<RecordData> m_rows;
};
class MCHijackSuccessMediator : public RecordingLayerMediator {
public:
    using ItemData = MCFinishMediator::ItemData;
    void setMercenary(int id) { record("setMercenary", id); }
    void setItems(const std::vector<ItemData>& items) {
        record("setItems", items.size());
        m_items = items;
    }
    void setExpInc(int exp) { record("setExpInc", exp); }
    const std::vector<ItemData>& items() const { return m_items; }

private:
    std::vector<ItemData> m_items;
};

class MCprepareMVC_V2Mediator : public PlainLayerMediator {};
class MCSetMercenaru_V2Mediator : public PlainLayerMediator {};

}  // namespace fightNS
