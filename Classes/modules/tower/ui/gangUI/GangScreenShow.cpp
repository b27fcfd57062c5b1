/*
 * Finds out which guild screen a mediator is by trying its concrete types in turn, and calls that
 * type's own setVisible.
 */
#include "modules/tower/ui/gangUI/GangScreenShow.h"

#include "modules/tower/ui/gangUI/GangApplyMVC.h"
#include "modules/tower/ui/gangUI/GangConfigMVC.h"
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangMemberInfoMVC.h"
#include "modules/tower/ui/gangUI/GangPublishSummaryMVC.h"

namespace fightNS {

// The first matching type ends the search. A null mediator fails every cast and falls through
// without effect, as an unlisted type does, so a new guild screen needs its own line here.
void showGangScreen(CMediator* screen) {
    if (auto* s = dynamic_cast<GangEntryMediator*>(screen)) return s->setVisible(true);
    if (auto* s = dynamic_cast<GangMainUIMediator*>(screen)) return s->setVisible(true);
    if (auto* s = dynamic_cast<GangControlPanelMediator*>(screen)) return s->setVisible(true);
    if (auto* s = dynamic_cast<GangMemberInfoMediator*>(screen)) return s->setVisible(true);
    if (auto* s = dynamic_cast<GangApplyMediator*>(screen)) return s->setVisible(true);
    if (auto* s = dynamic_cast<GangConfigMediator*>(screen)) return s->setVisible(true);
    if (auto* s = dynamic_cast<GangPublishSummaryMediator*>(screen)) return s->setVisible(true);
}

}  // namespace fightNS
