#pragma once
#include <string>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// Tells a player who has used up a VIP-bound allowance (relives, arena challenges, stamina
// purchases...) which VIP level would give more: in the main city with the common dialog
// (town 42), whose confirm opens the VIP screen (town 43) at that level; in battle with a
// notice. The type names the allowance's column of the VIP table. Process-wide, created on
// first use, never destroyed. Main thread only.
class ResetManager {
public:
    // Types 0 to 20 name a column; any other type has none.
    static constexpr int kLastType = 20;

    static ResetManager* getInstance();

    // The player's own allowance of the type; 18, 19 and types without a column give 0.
    int getMyResetTimesByType(int type) const;
    // The allowance of the type at a VIP level; a level without a row gives 0.
    int getEachLevelResetTimes(int type, int level) const;
    // The first level of the reset table, in its stored order, whose allowance beats the
    // player's; the player's own level when none does.
    int getNextVipLevelByType(int type) const;

    // `parent` holds the dialog in the main city.
    void initVipTips(int type, void* parent);
    void setContent(int type);
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);

    int getType() const { return m_type; }
    const std::string& getMainText() const { return m_mainText; }
    const std::string& getHintText() const { return m_hintText; }

private:
    ResetManager() = default;

    int m_type = 0;
    std::string m_mainText;
    std::string m_hintText;
    TEventHandle<ResetManager> m_certain{this, &ResetManager::onCertainClick};
    TEventHandle<ResetManager> m_cancel{this, &ResetManager::onCancelClick};
};

}  // namespace fightNS
