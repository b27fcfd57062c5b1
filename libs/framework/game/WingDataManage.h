#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;
struct tagWingSet;

namespace fightNS {

struct wingData {
    int32_t id = 0;
    int32_t state = 0;
    int32_t starLevel = 0;
    int32_t evolutionLevel = 0;  // the wing's quality level
};

// The player's wings as the last wing answer (146) listed them, and whether the best one can
// rise a star, a step or evolve with what the player holds. The wing-id list of the table is
// built once after the tables load and survives logouts. Owned by the data hub. Main thread
// only.
class WingDataManage {
public:
    WingDataManage();
    WingDataManage(const WingDataManage&) = delete;
    WingDataManage& operator=(const WingDataManage&) = delete;

    // The table's wing ids in file order, a repeat of the id just appended left out.
    void iniData();
    // Empties the owned wings; the id list stays.
    void clear() { m_wings.clear(); }

    // The only wing, else the first with the highest id; all zero without wings.
    wingData getTheBestWing() const;
    wingData getTheWingDataById(int id) const;
    bool isHaveThisWing(int id) const;
    bool getTheWingState(int id) const;
    // Star and evolution level of every owned wing with w's id; the state stays.
    void setWingDataByidWithOutState(const wingData& w);
    // The wing answers between two lists edit the list in place: a granted wing joins it, a wear
    // or take-off sets the state of every record of its id (false when none is owned).
    void addWing(const wingData& w) { m_wings.push_back(w); }
    bool setWingState(int id, int state);

    bool isCanUpStar() const;
    bool isCanUpSteps() const;
    bool isCanEvolution() const;
    // With wings: any of the three tests; without: gold reaches the first wing's price.
    bool isNeedShowRed() const;

    const std::vector<wingData>& getWings() const { return m_wings; }
    const std::vector<int32_t>& getWingIds() const { return m_wingIds; }

private:
    enum class Material { Star, Step, Evolution };
    bool canUpgrade(Material material) const;
    void onAnswerWingList(TEvent* event);

    std::vector<wingData> m_wings;
    std::vector<int32_t> m_wingIds;
    TEventHandle<WingDataManage> m_handle;
};

}  // namespace fightNS
