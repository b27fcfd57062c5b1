/*
 * Builds the phases that open the city's mail box, read what the reward mail promises, take it and
 * close the box again. Most phases pair a touch with a check, and both look up the box and the
 * reward row anew, so no screen pointer is kept from one phase to the next. The order matters: the
 * purse is noted before the box opens and checked after it has closed, with the amounts read off
 * the open mail in between.
 */
#include "MailRun.h"

#include <cstdio>
#include <optional>
#include <optional>
#include <utility>

#include "RunScene.h"
#include "modules/common/Slot.h"
#include "engine/TableViewCell.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"

namespace {

// Null when no mail box is up or the mediator under that screen number is of another type. The
// closing phase takes null as closed, so this lookup must not create the box.
fightNS::EmailSysUIMediator* mailBox() {
    return dynamic_cast<fightNS::EmailSysUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::EmailSysUIMediator::kTownScreen, false));
}
fightNS::EmailDataCgiManage* rewards() { return fightNS::EmailDataCgiManage::getInstance(); }

// The row of the first reward mail, or -1.
int rewardRow() {
    // The result is a position in the model's list and also serves as the table's row, so both
    // must keep the same order: with a server mail first and a reward mail second it is 1. A
    // missing box gives -1 too, so -1 alone does not prove a claim.
    fightNS::EmailSysUIMediator* box = mailBox();
    if (box == nullptr) return -1;
    const auto& list = box->modle()->getMailList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].fromHttp) return static_cast<int>(i);
    return -1;
}
bool listsBothKinds() {
    fightNS::EmailSysUIMediator* box = mailBox();
    if (box == nullptr || !box->isVisiable() || rewardRow() < 0) return false;
    // A reward mail is known to be listed by now, so the first mail of the other kind settles the
    // question. The reward row's cell must exist as well, because the next phase touches it.
    for (const auto& mail : box->modle()->getMailList())
        if (!mail.fromHttp) return box->getTable()->cellAtIndex(rewardRow()) != nullptr;
    return false;
}

// What the open mail says it gives: its currency rows and its item cells' counts ("x500").
pursecheck::Purse openMailSays() {
    fightNS::EmailSysUIMediator* box = mailBox();
    // Stays at zero when no mail is open. Labels without a readable amount add nothing, and two
    // cells with the same item both count.
    pursecheck::Purse says(0, 0);
    if (box == nullptr || box->openMail() == nullptr) return says;
    for (const auto& [label, figure] : {std::pair{"goldNum", "gold"}, {"diamondNum", "diamonds"}, {"PhyNum", "stamina"}})
        if (std::optional<int64_t> amount = pursecheck::amountIn(box->node(label))) says.add(figure, *amount);
    for (int cell = 0; cell < fightNS::EmailSysUIMediator::kSlots; ++cell) {
        fightNS::Slot* slot = box->getSlot(cell);
        cocos2d::Node* icon = slot != nullptr ? slot->m_mediator->m_iconSprite : nullptr;
        // A hidden icon or a negative index marks a cell that gives nothing; its children are not
        // read.
        if (!runscene::shown(icon) || slot->m_mediator->m_index < 0) continue;
        for (cocos2d::Node* child : icon->getChildren())
            if (std::optional<int64_t> count = pursecheck::amountIn(child))
                says = says + pursecheck::itemSays(slot->m_mediator->m_index, *count);
    }
    return says;
}

}  // namespace

std::vector<PhasedRun::Phase> mailPhases(PhasedRun& run) {
    return {PhasedRun::cityPurseNoted(pursecheck::shownWithStamina),
            {"the mail box opened by the city's mail button, a server mail and a reward mail listed",
             [&run] { return run.touch(runscene::shownNamed("emailBtn"), "the mail button"); },
             listsBothKinds, 300, 30, "city_mail.png"},
            PhasedRun::sayingPurse({"the reward mail opened, its rewards shown",
             [&run] { return run.touch(mailBox()->getTable()->cellAtIndex(rewardRow()), "the reward mail's row"); },
             [] { return mailBox()->openMail() != nullptr && mailBox()->openMail()->fromHttp &&
                         runscene::shown(mailBox()->node("getBtn")); },
             60, 20, "city_mail_open.png"},
             openMailSays),
            {"the reward mail taken: claimed and off the reward list",
             [&run] { return run.touch(mailBox()->node("getBtn"), "the take button"); },
             [] {
                 // All three must hold: the reward list is empty, no transfer is still pending and
                 // the box lists no reward row. A second reward mail would keep this phase
                 // waiting, since only one is taken.
                 const bool taken = rewards()->getEmailList().empty() && rewards()->pendingTransfers() == 0 &&
                                    rewardRow() < 0;
                 if (taken) std::printf("game_client: mail: the reward mail was claimed\n");
                 return taken;
             },
             600, 2, ""},
            {"the mail box closed by its close area",
             [&run] { return run.touch(mailBox()->node("close"), "the mail box's close"); },
             [] { return mailBox() == nullptr; },
             120, 10, ""},
            PhasedRun::cityPurseChecked()};
}
