/*
 * Starts the unpacking and polls its progress through a per-frame call. Values on the way go to
 * the mediator; 100 and -2 end the polling and are recorded under "isResUnZip". Success also sends
 * kMsgDone and hides the view.
 */
#include "modules/login/DecompressModel.h"

#include <cstring>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/UserDefault.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/login/DecompressManager.h"
#include "modules/login/DecompressMediator.h"
#include "shell/UIAlertView.h"

namespace fightNS {

DecompressModel::DecompressModel() : m_call(EnterFrameManager::createCall()) {}

// The callback captures `this`, so the call is released together with the model.
DecompressModel::~DecompressModel() { EnterFrameManager::releaseCall(m_call); }

void DecompressModel::inited() { startDeCompress(); }

void DecompressModel::startDeCompress() {
    m_call->callBack = [this](float dt) { checkProgress(dt); };
    m_call->start();
    DecompressManager::startDecompress();
}

void DecompressModel::checkProgress(float) {
    // Read once, so the tests below see one value even if the thread stores a new one meanwhile.
    const int progress = DecompressManager::precent;
    cocos2d::UserDefault* defaults = cocos2d::UserDefault::getInstance();
    if (progress == -2) {
        defaults->setBoolForKey("isResUnZip", false);
        const tagChinese* text = GameConfigData::getInstance()->m_Chinese.getDataById(kErrorText);
        UIAlertView box;
        box.title = "Error";
        // A missing text row still shows the box, with an empty message.
        box.message = text != nullptr ? fieldText(text->text) : "";
        box.buttons = {"OK"};
        box.show();
        m_call->pause();
        return;
    }
    if (progress == 100) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "decompress done");
        defaults->setBoolForKey("isResUnZip", true);
        // Polling stops before the message goes out; otherwise the 100, which stays in `precent`,
        // would send it again on the next frame.
        m_call->pause();
        onDeCompressDone();
        return;
    }
    // The cast gives null when there is no mediator or it has another type, and the value is then
    // only logged.
    if (auto* mediator = dynamic_cast<DecompressMediator*>(getMediator())) mediator->setProgress(progress);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "---- Decompress progress: %d%%", progress);
}

void DecompressModel::onDeCompressDone() {
    TMessage::getInstance()->sendMsg(kMsgDone);
    if (auto* mediator = dynamic_cast<DecompressMediator*>(getMediator())) mediator->hide();
}

}  // namespace fightNS
