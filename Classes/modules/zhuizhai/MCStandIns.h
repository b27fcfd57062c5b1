#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainModel.h"

namespace fightNS {

// Debt-collection and plunder screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
// The main screen keeps its model and records what the model and its openers ask of it; shown
// or hidden with its view.
class MCMainMediator : public RecordingLayerMediator {
public:
    // Henchmen that have plundered today, and the one out collecting (0: none); the selection
    // screens read them.
    inline static std::vector<int> UsedMercenary;
    inline static int ZhuizhaiMercenaryID = 0;

    void inited() override {
        RecordingLayerMediator::inited();
        m_model = std::make_unique<MCMainModel>();
        m_model->m_mediator = this;
        m_model->inited();
    }
    MCMainModel* model() const { return m_model.get(); }

    void resetListUI() { record("resetListUI"); }
    void setVisible(bool visible) {
        record("setVisible", visible);
        if (m_view) m_view->setVisible(visible);
    }
    // Without a list the guild asked for is the one selected.
    void resetList(unsigned guildId) {
        record("resetList", guildId);
        m_selected = guildId;
    }
    unsigned selectedGuildId() const { return m_selected; }
    void hideNodes() { record("hideNodes"); }
    void showGangInfo(unsigned guildId) { record("showGangInfo", guildId); }
    void showQuickInfo() { record("showQuickInfo"); }
    void showStateInfo(MCInfo* info) {
        record("showStateInfo", info->avaliablecount, info->avaliablehijackcount, info->buycount, info->starttime);
    }
    void setDiamond(int diamonds) { record("setDiamond", diamonds); }
    void setCollectionScene(const std::string& name) { record("setCollectionScene", name); }
    void clearMercenarys() { record("clearMercenarys"); }
    void showMercenarysEachFrame() { record("showMercenarysEachFrame", m_pending.size()); }
    void setNewRecordShown(bool shown) { record("red1", shown); }
    void setCollectionState(int state) { m_state = state; }
    int collectionState() const { return m_state; }
    bool hasHijackTime() const { return m_model && m_model->state().avaliablehijackcount != 0; }

    std::vector<uint64_t>& pendingIds() { return m_pending; }
    std::vector<uint64_t>& shownIds() { return m_shown; }
    bool isQuickRequested() const { return m_quickRequest; }
    void setQuickRequested(bool on) { m_quickRequest = on; }

private:
    std::unique_ptr<MCMainModel> m_model;
    unsigned m_selected = 0;
    int m_state = 1;
    std::vector<uint64_t> m_pending, m_shown;
    bool m_quickRequest = false;
};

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

class MCPrepareMediator : public PlainLayerMediator {};
class MCprepareMVC_V2Mediator : public PlainLayerMediator {};
class MCSetMercenaryMediator : public PlainLayerMediator {};
class MCSetMercenaru_V2Mediator : public PlainLayerMediator {};
class MCHijackMediator : public PlainLayerMediator {};
class MCHijackMVC_V2Mediator : public PlainLayerMediator {};
class MCSuccessMediator : public PlainLayerMediator {};
class MCFailureMediator : public PlainLayerMediator {};
class MCRecordMediator : public PlainLayerMediator {};
class MCClientTipsMediator : public PlainLayerMediator {};

}  // namespace fightNS
