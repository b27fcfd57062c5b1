/*
 * Turns the stored plunder result into the won panel's fighter, item list and experience, with two
 * fixed rows ahead of the items won.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/PlunderRewards.h"

#include <cstdint>
#include <vector>

#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"

namespace fightNS {
namespace {
constexpr int kDebtFormula = 18;
constexpr int kGoldItem = 83300, kPlunderItem = 83309;
// Row 18 holds floats; value k is the one at byte 4k.
constexpr int kPlunderItemCount = 44 / 4;
}  // namespace

void fillPlunderWonPanel(MCHijackSuccessMediator& panel, const PlayerMyself& player) {
    const auto& fighters = player.getHijackFighters();
    // Set before the table lookup, so the fighter is passed on even if the constant row is missing
    // and the items and experience are left alone.
    panel.setMercenary(fighters.empty() ? 0 : static_cast<int>(fighters.front().id()));
    const tagFormulaConstantSet* c = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kDebtFormula);
    if (c == nullptr) return;
    // The cast drops the fraction, so 5.9 tokens become 5. The items won are appended after these
    // two.
    std::vector<MCFinishMediator::ItemData> items{{kGoldItem, player.getHijackGold(), 0},
                                                  {kPlunderItem, static_cast<int32_t>(c->floatValue(kPlunderItemCount)), 0}};
    for (const auto& [item, count] : player.getHijackItems()) items.push_back({item, count, 0});
    panel.setItems(items);
    panel.setExpInc(player.getHijackExp());
}

}  // namespace fightNS
