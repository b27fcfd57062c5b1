/*
 * Runs the start-up sequence on the main thread and leaves two jobs behind that finish over later
 * frames. init prepares the search path, shared image, design size and configuration, then opens
 * the login scene without waiting for those jobs. One job fills fontWidthCache a character at a
 * time; the other waits for a host name before starting the announcement work. Both are
 * EnterFrameManager calls that release themselves when done, so they need the frame callbacks to
 * be running.
 */
#include "core/GameApp.h"

#include <google/protobuf/stubs/common.h>

#include <cstring>
#include <thread>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "core/SDKCaller.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/NodeHelpers.h"
#include "modules/login/HostNameCache.h"

std::map<unsigned char, float> GameApp::fontWidthCache;
std::string GameApp::s_announcementConfigName;

namespace {
constexpr int kWideCharacterText = 196;  // tagChinese row holding one wide character
constexpr unsigned char kWideKey = 128;
}  // namespace

void GameApp::setPlayRate(double seconds) { cocos2d::Director::getInstance()->setAnimationInterval(seconds); }

void GameApp::gameEnterBackground() {
    fightNS::GameMusicTool::stopDefaultBGM();
    TMessage::getInstance()->sendMsg(kMsgEnterBackground);
}

void GameApp::gameEnterEnterForeground() {
    fightNS::GameMusicTool::playDefaultBGM();
    TMessage::getInstance()->sendMsg(kMsgEnterForeground);
}

// Any platform name containing "all" selects the inside file. With announcement "x/", platform
// "ios" gives "x/config-ios.json" and "all" gives "x/config-inside.json".
std::string GameApp::announcementConfigName(const std::string& announcement, const std::string& platform) {
    if (platform.find("all") != std::string::npos) return announcement + "config-inside.json";
    return announcement + "config-" + platform + ".json";
}

namespace {
// The opacity image outlives the caches' purges of what nothing uses: held here, and let go
// when it is made again, so it stays reachable even when the caches are emptied whole.
void keep(cocos2d::Ref*& slot, cocos2d::Ref* now) {
    // Retaining before releasing matters when the same object is passed again: the other order
    // could free it in between.
    now->retain();
    if (slot != nullptr) slot->release();
    slot = now;
}
cocos2d::Ref* g_opacityTexture = nullptr;
cocos2d::Ref* g_opacityFrame = nullptr;
}  // namespace

// Builds a 2x2 image from 16 zero bytes, four per pixel, and registers it as both texture and
// sprite frame under the same name. Calling it again replaces the held references.
void GameApp::registerOpacityImage() {
    static const unsigned char kClear[16] = {};
    auto* image = new cocos2d::Image();
    image->initWithRawData(kClear, sizeof(kClear), 2, 2, 8);
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(image, kOpacityImage);
    // Gives up the reference that came with new; the texture is what the rest of the method works
    // with.
    image->release();
    if (texture == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "cannot make %s", kOpacityImage);
        return;
    }
    keep(g_opacityTexture, texture);
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 2, 2));
    keep(g_opacityFrame, frame);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, kOpacityImage);
}

// Spreads the measuring over 127 frames so that start-up is not held up by creating every label at
// once. The counter is shared state owned by the callback, because this function returns long
// before the last character is measured. Until then, codes not yet reached are missing from
// fontWidthCache.
void GameApp::delayCachefontWidth(int fontSize) {
    auto counter = std::make_shared<int>(127);
    EnterFrameCallSystem* call = EnterFrameManager::createCall();
    call->callBack = [counter, call, fontSize](float) {
        const char text[2] = {static_cast<char>(*counter), '\0'};
        cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kFontFile, static_cast<float>(fontSize));
        // A label that cannot be created still gets an entry, with width 0.
        fontWidthCache[static_cast<unsigned char>(*counter)] = label != nullptr ? label->getContentSize().width : 0.0f;
        // Code 1 is the last one: the wide character is measured in the same frame, then the call
        // releases itself. Returning before the decrement keeps code 0, the string terminator,
        // from ever being measured.
        if (*counter == 1) {
            const tagChinese* wide = fightNS::GameConfigData::getInstance()->m_Chinese.getDataById(kWideCharacterText);
            const std::string wideText = wide != nullptr ? fightNS::fieldText(wide->text) : "";
            cocos2d::Label* wideLabel = cocos2d::Label::createWithTTF(wideText, kFontFile, static_cast<float>(fontSize));
            fontWidthCache[kWideKey] = wideLabel != nullptr ? wideLabel->getContentSize().width : 0.0f;
            EnterFrameManager::releaseCall(call);
            return;
        }
        --*counter;
    };
    call->start();
}

// Checks once a frame whether the announcement host is known and starts the announcement work
// once, either way: on success or when the time limit has passed.
void GameApp::startAnnouncementWait() {
    auto waited = std::make_shared<float>(0.0f);
    EnterFrameCallSystem* call = EnterFrameManager::createCall();
    call->callBack = [waited, call](float dt) {
        *waited += dt;
        // The check receives a writable, null-terminated copy, so the stored name cannot be
        // changed through it.
        std::vector<char> name(s_announcementConfigName.begin(), s_announcementConfigName.end());
        name.push_back('\0');
        // The limit is strict: at exactly 5.0 seconds an unresolved name waits one more frame.
        // Releasing the call below is what keeps the work from being started again on the next
        // frame.
        if (*waited > kAnnouncementWaitSeconds || hostname_resolved(name.data())) {
            fightNS::ActivityHelper::getInstance()->startAnnouncementWork();
            EnterFrameManager::releaseCall(call);
        }
    };
    call->start();
}

namespace {

// A function-local static is built on first use, so the watch can be set before init runs.
GameApp::StartUpStepWatch& stepWatch() {
    static GameApp::StartUpStepWatch watch;
    return watch;
}

void stepDone(const char* step) {
    if (const GameApp::StartUpStepWatch& watch = stepWatch()) watch(step);
}

}  // namespace

void GameApp::setStartUpStepWatch(StartUpStepWatch watch) { stepWatch() = std::move(watch); }

// The order matters: the update path comes before the files read here, and the announcement name
// and host-name table come before the wait that uses them. The login scene is last, when
// everything it may draw on has been set up or started.
void GameApp::init(cocos2d::Director*) {
    ServerTool::getInstance()->m_main_thread_id = std::this_thread::get_id();
    stepDone("main thread");
    // The own player reports the entered role to the account service through this slot.
    fightNS::PlayerMyself::setEnterGameReporter(&SDKCaller::onEnterGame);

    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    // The flag puts the update folder at the front of the search order, so a downloaded file is
    // found before the packaged one of the same name.
    files->addSearchPath(files->getWritablePath() + "update", true);
    stepDone("search paths");

    registerOpacityImage();
    stepDone("transparent frame");

    // Stops the program when the runtime does not match the headers the messages were built with.
    GOOGLE_PROTOBUF_VERIFY_VERSION;

    GameScreenAutoAdaptation::getInstance()->setLsSize(960, 640);
    stepDone("design size");

    const cocos2d::ValueMap notify = files->getValueMapFromFile("notify/notify.config");
    auto it = notify.find("announcement");
    // A missing key, or a configuration file that yields no entries, leaves the prefix empty, and
    // the name is then built from the platform alone.
    const std::string announcement = it != notify.end() ? it->second.asString() : "";
    s_announcementConfigName =
        announcementConfigName(announcement, fightNS::GameConfigData::getInstance()->m_GameConfigJson.getPlatformName());
    stepDone("announcement name");

    delayCachefontWidth(25);
    stepDone("glyph widths");
    fightNS::GameConfigData::getInstance()->loadDNSData();
    stepDone("host names");
    startAnnouncementWait();
    stepDone("announcement wait");
    GameSceneManage::getInstance()->goToScene(SCENE_LOGIN);
    stepDone("login scene");
}
