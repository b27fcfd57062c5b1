#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modules/tower/ui/gangUI/MachaiCollection/Ex/DebtRewardPanel.h"

namespace fightNS {

// Town screen 125: the own collection has ended. Beside the henchman and the rewards, up to
// three rows about the players who plundered it ("noRec" when none did).
class MCFinishMediator : public DebtRewardPanel {
public:
    static constexpr unsigned kScreen = 125;
    using ItemData = DebtRewardPanel::ItemData;
    using Item = DebtRewardPanel::Item;
    struct RecordData {
        int32_t vip = 0;
        std::string name;
        int32_t lostItems = 0;
        int32_t lostGold = 0;
    };

    // One plunderer's row: root "rec%d", its VIP level and name, then what was lost or, for a
    // prayed run, text 493.
    class Record {
    public:
        Record(GUILayer* view, int n);
        void setContent(int vip, const std::string& name, int lostItems, int lostGold, bool prayed);
        cocos2d::Node* root() const { return m_root; }

    private:
        cocos2d::Node* m_root = nullptr;
        cocos2d::Label* m_vip = nullptr;
        cocos2d::Label* m_labels[8] = {};  // 2 to 7 used
    };

    MCFinishMediator() : DebtRewardPanel(kScreen, "ui/ZhuiZhai/DebtCollectionSuccess.ccbi") {}
    ~MCFinishMediator() override;
    void initContorler() override;

    void setRecs(const std::vector<RecordData>& records, bool prayed);

private:
    void initMore() override;

    std::vector<Record*> m_records;
};

class MCFinishControllor : public DebtRewardPanelControllor {
public:
    void initModle() override;
};

class MCFinishModel : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
