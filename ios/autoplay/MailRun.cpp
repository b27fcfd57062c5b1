#include "MailRun.h"

#include <cstdio>

#include "RunScene.h"
#include "engine/TableViewCell.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"

namespace {

fightNS::EmailSysUIMediator* mailBox() {
    return dynamic_cast<fightNS::EmailSysUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::EmailSysUIMediator::kTownScreen, false));
}
fightNS::EmailDataCgiManage* rewards() { return fightNS::EmailDataCgiManage::getInstance(); }

// The row of the first reward mail, or -1.
int rewardRow() {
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
    for (const auto& mail : box->modle()->getMailList())
        if (!mail.fromHttp) return box->getTable()->cellAtIndex(rewardRow()) != nullptr;
    return false;
}

}  // namespace

std::vector<PhasedRun::Phase> mailPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the mail box opened by the city's mail button, a server mail and a reward mail listed",
             [&run] { return run.touch(runscene::shownNamed("emailBtn"), "the mail button"); },
             listsBothKinds, 300, 30, "city_mail.png"},
            {"the reward mail opened",
             [&run] { return run.touch(mailBox()->getTable()->cellAtIndex(rewardRow()), "the reward mail's row"); },
             [] { return mailBox()->openMail() != nullptr && mailBox()->openMail()->fromHttp &&
                         runscene::shown(mailBox()->node("getBtn")); },
             60, 20, "city_mail_open.png"},
            {"the reward mail taken: claimed and off the reward list",
             [&run] { return run.touch(mailBox()->node("getBtn"), "the take button"); },
             [] {
                 const bool taken = rewards()->getEmailList().empty() && rewards()->pendingTransfers() == 0 &&
                                    rewardRow() < 0;
                 if (taken) std::printf("game_client: mail: the reward mail was claimed\n");
                 return taken;
             },
             600, 2, ""},
            {"the mail box closed by its close area",
             [&run] { return run.touch(mailBox()->node("close"), "the mail box's close"); },
             [] { return mailBox() == nullptr; },
             120, 10, ""}};
}
