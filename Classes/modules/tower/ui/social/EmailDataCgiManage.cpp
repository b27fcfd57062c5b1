#include "modules/tower/ui/social/EmailDataCgiManage.h"

#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"

namespace fightNS {

EmailDataCgiManage* EmailDataCgiManage::getInstance() { return SingletonHolder<EmailDataCgiManage>::Instance(); }

void EmailDataCgiManage::clear() { m_listRequested = false; }

void EmailDataCgiManage::requestEmailListCgi() {
    if (m_listRequested) return;
    m_listRequested = true;
    ++m_requests;
    GameDebugger::sendLog("cocos2d-x debug info", 0, "reward mails: list asked for");
}

}  // namespace fightNS
