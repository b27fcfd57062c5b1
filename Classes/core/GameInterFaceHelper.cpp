/*
 * Passes account events to the game as local messages, always from the engine thread. Each event
 * is queued on the scheduler, and the queued function updates the login data or flag and then
 * posts its message. The listeners receive the address of a static int, which stays valid after
 * the function has returned.
 */
#include "core/GameInterFaceHelper.h"

#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "core/SDKCaller.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "game/LoginData.h"
#include "shell/PhoneServices.h"

bool GameInterFaceHelper::isWiFi() {
    return Reachability::internetConnectionStatus() != Reachability::ReachableViaWWAN;
}

extern "C" bool __IsWifi() { return GameInterFaceHelper::isWiFi(); }

void GameInterFaceHelper::onSDKLogin() {
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([] {
        LoginData* data = LoginData::getInstance();
        // The ids are fetched when the queued function runs, not when it was queued, and are saved
        // before the message so that listeners find them in place.
        data->setOpenId(SDKCaller::openID());
        data->setSKey(SDKCaller::skey());
        data->save();
        static int loggedIn = 1;
        TMessage::getInstance()->sendMsg(kMsgAccountLogin, &loggedIn);
    });
}

void GameInterFaceHelper::gotoLogin(bool flag) {
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([flag] {
        static int value = 0;
        // Assigned separately because a static's initializer runs once; later calls would
        // otherwise keep the first flag.
        value = flag ? 1 : 0;
        TMessage::getInstance()->sendMsg(GameSceneManage::kMsgBackToLogin, &value);
    });
}
