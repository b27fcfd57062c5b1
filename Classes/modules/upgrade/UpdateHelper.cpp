/*
 * Links the update manager to the screens through the message bus: its events arrive at
 * onProgress, onFailed and onComplete, and progress and completion are sent on as local messages.
 * The constructor retains the manager and registers three handles; the destructor removes the same
 * pairs before it releases the manager, as the handles are members and must not stay registered
 * after the helper is gone.
 */
#include "modules/upgrade/UpdateHelper.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/JumpTpAppStore.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"
#include "modules/upgrade/TovraUpdateManager.h"

namespace fightNS {

UpdateHelper::UpdateHelper()
    : m_manager(TovraUpdateManager::create(cocos2d::FileUtils::getInstance()->getWritablePath() + "update/")),
      m_progressHandle(this, &UpdateHelper::onProgress),
      m_failedHandle(this, &UpdateHelper::onFailed),
      m_completeHandle(this, &UpdateHelper::onComplete) {
    // create returns an autoreleased object, which the pool would otherwise free while m_manager
    // still points to it.
    m_manager->retain();
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(TovraUpdateManager::kEventProgress, m_progressHandle);
    bus->listenMsg(TovraUpdateManager::kEventFailed, m_failedHandle);
    bus->listenMsg(TovraUpdateManager::kEventComplete, m_completeHandle);
}

UpdateHelper::~UpdateHelper() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(TovraUpdateManager::kEventProgress, m_progressHandle);
    bus->removeMsg(TovraUpdateManager::kEventFailed, m_failedHandle);
    bus->removeMsg(TovraUpdateManager::kEventComplete, m_completeHandle);
    // The manager may outlive this frame in the autorelease pool: its check must not.
    m_manager->cancelCheck();
    m_manager->release();
}

void UpdateHelper::checkUpdate(std::function<void(int)> done) { m_manager->RequestUpdate(std::move(done)); }

void UpdateHelper::StartUpdate() {
    const std::string url = cocos2d::FileUtils::getInstance()->getStringFromFile("appstore_url");
    if (!url.empty()) JumpTpAppStore::jumpToUrl(url.c_str());
}

std::string UpdateHelper::getRemoteVersion() const { return m_manager->getRemoteVersion(); }
int UpdateHelper::getUpdateFileSize() const { return m_manager->getDownloadSize(); }

void UpdateHelper::onProgress(TEvent* event) {
    const auto* info = static_cast<const TovraUpdateManager::UpdateInfo*>(event->data);
    // The cast cuts off the fraction, so 99.9 is sent as 99. Listeners get the address of this
    // local and must read it during the call.
    int percent = info != nullptr ? static_cast<int>(info->progress) : 0;
    TMessage::getInstance()->sendMsg(kMsgUpdateProgress, &percent);
}

void UpdateHelper::onFailed(TEvent*) {}

void UpdateHelper::onComplete(TEvent*) {
    // The tables are reloaded before the message goes out, so its listeners already read the new
    // rows.
    if (m_manager->hasTableFiles()) GameConfigData::getInstance()->loadData();
    TMessage::getInstance()->sendMsg(kMsgUpdateComplete);
}

}  // namespace fightNS
