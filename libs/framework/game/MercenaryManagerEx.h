#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "comm/MercenaryHelper.h"
#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The second-generation henchmen model, in the part stage scripts need: which henchmen the
// player owns, refreshed on request. updateDatas asks for the henchman chip bag (26) and the
// henchman list (163); the list answer (164) rebuilds the owned set and posts local 2000.
class MercenaryManagerEx {
public:
    static constexpr int kDataRebuilt = 2000;

    static MercenaryManagerEx* getInstance();
    MercenaryManagerEx(const MercenaryManagerEx&) = delete;
    MercenaryManagerEx& operator=(const MercenaryManagerEx&) = delete;

    void updateDatas();
    bool hasMercenary(int configId) const { return m_owned.count(configId) != 0; }
    // The henchman formulas.
    MercenaryHelper* getHelper() { return &m_helper; }

private:
    MercenaryManagerEx();
    void onMercenaryList(TEvent* event);

    std::set<int> m_owned;
    MercenaryHelper m_helper;
    std::vector<TEventHandle<MercenaryManagerEx>> m_handles;
};

}  // namespace fightNS
