/*
 * Connects the role-creation screen's touches, buttons and messages to the carousel, the naming
 * layer and the model. `inited` wires the listeners and a frame call that runs down the dice
 * cool-down; arrows and swipes share one path, in which `selectRole` follows each accepted turn. A
 * random name goes from `GetRandName` through a background transfer to `takeRandName`, which
 * refills the process-wide buffer, and on to `parseRandomNameJson`, which fills the box.
 * `m_nameTransfer` holds the request under way, so that it can be cancelled when it is replaced,
 * when naming is cancelled or when the controller goes.
 */
#include "modules/login/roleCreateUI/RoleCreateUIControler.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/EditBox.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "inc/TouchEventData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/TouchHits.h"
#include "modules/common/Utf8Text.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/login/roleCreateUI/CircleStage.h"
#include "modules/login/roleCreateUI/RoleCreateUIMediator.h"
#include "modules/login/roleCreateUI/RoleCreateUIModle.h"

namespace fightNS {

char* randName = nullptr;
int16_t randNamePos = 0;

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kRandNameLimit = 32767;  // what the 16-bit count holds

// The job panels of jobs 1 to 4.
constexpr const char* kPanels[] = {"daoke", "quanshou", "qianghua", "Gomri"};

}  // namespace

// Appends one piece to `randName`. A return other than the piece's size means failure, to
// `takeRandName` as to libcurl.
size_t getRandNameCallBack(void* data, unsigned long size, unsigned long count, void*) {
    const unsigned long piece = size * count;
    // What still fits is 32767 less the bytes held: with 32000 in the buffer, a piece of 767 is
    // taken and one of 768 refused. This also keeps the cast to 16 bits below from overflowing.
    if (piece > static_cast<unsigned long>(kRandNameLimit - randNamePos)) return 0;  // refused whole
    // One byte more than the text, for the ending zero that `takeRandName` writes. The result gets
    // its own pointer so that a failed realloc leaves the old buffer reachable.
    char* grown = static_cast<char*>(std::realloc(randName, static_cast<size_t>(randNamePos) + piece + 1));
    if (grown == nullptr) return 0;
    randName = grown;
    std::memcpy(randName + randNamePos, data, piece);
    randNamePos = static_cast<int16_t>(randNamePos + piece);
    return piece;
}

// The transfer's callback and the frame call both hold `this`, so both must end before the object
// does.
RoleCreateUIControler::~RoleCreateUIControler() {
    SideTransfers::cancel(m_nameTransfer);
    TMessage::getInstance()->removeMsg(kMsgShow, m_showHandle);
    if (m_frameCall != nullptr) EnterFrameManager::releaseCall(m_frameCall);
    m_frameCall = nullptr;
}

void RoleCreateUIControler::initModle() { m_modle = new RoleCreateUIModle(); }

void RoleCreateUIControler::inited() {
    auto* mediator = static_cast<RoleCreateUIMediator*>(m_mediator);
    if (GUILayer* view = mediator->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        TEventDispathcher* events = view->getDispatcher();
        events->addEventListener("onRoleCreateClick", m_createClickHandle);
        events->addEventListener("onLeftClick", m_leftHandle);
        events->addEventListener("onRightClick", m_rightHandle);
        events->addEventListener(kGUITouchBegan, m_downHandle);
        events->addEventListener(kGUITouchEnded, m_upHandle);
        cocos2d::Node* roleNode = mediator->getNode("roleNode");
        // The naming layer is found by its tag, so the mediator must have built and tagged it
        // before this runs, or its three buttons stay unconnected.
        if (auto* naming = roleNode != nullptr ? dynamic_cast<GUILayer*>(roleNode->getChildByTag(RoleCreateUIMediator::kNamingLayerTag)) : nullptr) {
            naming->getDispatcher()->addEventListener("onCertainClick", m_certainHandle);
            naming->getDispatcher()->addEventListener("onCancelClick", m_cancelHandle);
            naming->getDispatcher()->addEventListener("onDiceClick", m_diceHandle);
        }
    }
    TMessage::getInstance()->listenMsg(kMsgShow, m_showHandle);
    m_job = 4;
    m_coolDown = kDiceSeconds;
    m_frameCall = EnterFrameManager::createCall();
    m_frameCall->callBack = [this](float dt) { playDelayTime(dt); };
    m_frameCall->start();
}

// Falls on below zero without a floor, as `onDiceClick` only asks whether it is still above zero.
// It starts at 0.5, so the dice are refused for the first half second too.
void RoleCreateUIControler::playDelayTime(float dt) { m_coolDown -= dt; }

void RoleCreateUIControler::onShow(TEvent*) {
    GUILayer* view = static_cast<RoleCreateUIMediator*>(m_mediator)->getView();
    if (view == nullptr) {
        GameDebugger::sendLog(kTag, 0, "no RoleCreateUIControler");
        return;
    }
    view->setVisible(true);
}

// A job outside 1 to 4 is still stored but shows no panel.
void RoleCreateUIControler::selectRole(unsigned job) {
    GameMusicTool::playEventByEnum(23);
    unselectAllRole();
    m_job = job;
    if (job >= 1 && job <= 4) {
        if (cocos2d::Node* panel = static_cast<RoleCreateUIMediator*>(m_mediator)->getNode(kPanels[job - 1]))
            panel->setVisible(true);
    }
}

void RoleCreateUIControler::unselectAllRole() {
    auto* mediator = static_cast<RoleCreateUIMediator*>(m_mediator);
    for (const char* name : kPanels)
        if (cocos2d::Node* panel = mediator->getNode(name)) panel->setVisible(false);
}

void RoleCreateUIControler::onLeftClick(TEvent*) {
    CircleStage* stage = static_cast<RoleCreateUIMediator*>(m_mediator)->getStage();
    if (stage == nullptr) return;
    // 0 means that the stage refused the turn; skipping it keeps the chosen job and its panel in
    // step with the front figure.
    if (const int job = stage->changeToNext()) selectRole(static_cast<unsigned>(job));
}

void RoleCreateUIControler::onRightClick(TEvent*) {
    CircleStage* stage = static_cast<RoleCreateUIMediator*>(m_mediator)->getStage();
    if (stage == nullptr) return;
    if (const int job = stage->changeToFore()) selectRole(static_cast<unsigned>(job));
}

bool RoleCreateUIControler::near(const char* name, const cocos2d::Vec2& at, float halfWidth, float halfHeight) const {
    cocos2d::Node* node = static_cast<RoleCreateUIMediator*>(m_mediator)->getNode(name);
    return nearCentre(node, at, halfWidth, halfHeight);
}

void RoleCreateUIControler::scaleNode(const char* name, float scale) const {
    if (cocos2d::Node* node = static_cast<RoleCreateUIMediator*>(m_mediator)->getNode(name)) node->setScale(scale);
}

// Enlarges the control pressed. The answer is true wherever the finger lands, so that a swipe
// beginning beside the controls is followed too.
bool RoleCreateUIControler::checkTouchDown(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    if (near("rotary", at, 131, 33.5f))
        scaleNode("rotary", 1.1f);
    else if (near("left", at, 150, 150))
        scaleNode("left", 1.1f);
    else if (near("right", at, 150, 150))
        scaleNode("right", 1.1f);
    return true;
}

// Goes by where the finger leaves: the three controls are tried first, so a swipe ending on an
// arrow counts as that arrow. All three shrink back beforehand, as the finger may have slid off
// the one it enlarged.
bool RoleCreateUIControler::checkTouchUp(cocos2d::Touch* touch) {
    for (const char* name : {"left", "right", "rotary"}) scaleNode(name, 1.0f);
    const cocos2d::Vec2 at = touch->getLocation();
    if (near("rotary", at, 131, 33.5f)) {
        static_cast<RoleCreateUIModle*>(m_modle)->onRoleListCall();
        return true;
    }
    if (near("left", at, 150, 150)) {
        onLeftClick(nullptr);
        return true;
    }
    if (near("right", at, 150, 150)) {
        onRightClick(nullptr);
        return true;
    }
    CircleStage* stage = static_cast<RoleCreateUIMediator*>(m_mediator)->getStage();
    const float dx = at.x - touch->getStartLocation().x;
    // Only the sideways travel counts, and exactly 50 is enough. From x 400 to 340 `dx` is -60,
    // and the figure on the right comes to the front.
    if (stage == nullptr || std::fabs(dx) < kSwipe) return false;
    const int job = dx < 0 ? stage->changeToFore() : stage->changeToNext();
    if (job != 0) selectRole(static_cast<unsigned>(job));
    return true;
}

void RoleCreateUIControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_following = touch != nullptr && checkTouchDown(touch);
}

void RoleCreateUIControler::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_following || touch == nullptr) return;
    // Cleared beforehand, because `checkTouchUp` may lead back to the role list and release this
    // screen with its controller; no member may be used after that call.
    m_following = false;
    checkTouchUp(touch);
}

void RoleCreateUIControler::onRoleCreateClick(TEvent*) {
    auto* mediator = static_cast<RoleCreateUIMediator*>(m_mediator);
    GameMusicTool::playEventByEnum(23);
    if (GUILayer* naming = mediator->getNamingLayer()) {
        naming->setVisible(true);
        naming->playAnimation("createname");
    }
    GetRandName();
    // The screen beneath takes no touches while a name is chosen; `onCancelClick` gives them back.
    mediator->setTouchEnable(false);
}

void RoleCreateUIControler::GetRandName() {
    const int sex = m_job == 3 ? 2 : 1;
    const std::string format = CGIUtils::getRandNameCgiPath();
    if (format.empty()) return;
    const std::string url = HttpTransfer::fillSlots(format, {std::to_string(sex)});
    CURL* shared = ServerManager::getInstance()->getCurl();
    if (shared == nullptr) return;
    // Set before the duplication, as the copy takes over the options of the shared handle.
    curl_easy_setopt(shared, CURLOPT_SSL_VERIFYPEER, 1L);
    // Only the latest ask fills the box.
    SideTransfers::cancel(m_nameTransfer);
    m_nameTransfer = SideTransfers::start(curl_easy_duphandle(shared), url, kRandNameLimit, "random name",
                                          [this](const SideTransfers::Result& r) {
                                              // The transfer is over, so its id is dropped before
                                              // anything can try to cancel it.
                                              m_nameTransfer = 0;
                                              if (r.ok()) takeRandName(r.body);
                                          });
}

// Rewinds the count but reuses the last reply's memory. A body of 20 bytes gets its ending zero at
// index 20. An empty one skips the write, so the buffer may still be null and then gets a single
// byte for the zero.
void RoleCreateUIControler::takeRandName(const std::string& body) {
    randNamePos = 0;
    if (!body.empty() && getRandNameCallBack(const_cast<char*>(body.data()), 1, body.size(), nullptr) != body.size())
        return;
    if (randName == nullptr) {
        randName = static_cast<char*>(std::malloc(1));
        if (randName == nullptr) return;
    }
    randName[randNamePos] = '\0';
    parseRandomNameJson(randName);
}

void RoleCreateUIControler::parseRandomNameJson(char* text) {
    rapidjson::Document doc;
    doc.Parse(text != nullptr ? text : "");
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("code") || !doc["code"].IsInt()) {
        // Not the service's answer at all: the player was not too fast, the service failed.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "random name: the reply is not a JSON object with a whole-number code");
        return;
    }
    // Any code but 0 is shown as asking too fast. With code 0 and the reason "Ann" the box gets "
    // Ann"; without a string reason it gets a lone space.
    if (doc["code"].GetInt() != 0) {
        showWarningDialog(kTooFastText);
        return;
    }
    std::string name;
    if (doc.HasMember("reason") && doc["reason"].IsString())
        name.assign(doc["reason"].GetString(), doc["reason"].GetStringLength());
    if (cocos2d::ui::EditBox* box = static_cast<RoleCreateUIMediator*>(m_mediator)->getNameBox()) box->setText(" " + name);
}

void RoleCreateUIControler::onDiceClick(TEvent*) {
    GameMusicTool::playEventByEnum(33);
    if (m_coolDown > 0) {
        showWarningDialog(kTooFastText);
        return;
    }
    // Restarted only by an accepted click, so impatient clicking does not lengthen the wait.
    m_coolDown = kDiceSeconds;
    GetRandName();
}

void RoleCreateUIControler::onCancelClick(TEvent*) {
    // A name still on its way would fill the box just emptied.
    SideTransfers::cancel(m_nameTransfer);
    m_nameTransfer = 0;
    auto* mediator = static_cast<RoleCreateUIMediator*>(m_mediator);
    if (cocos2d::ui::EditBox* box = mediator->getNameBox()) box->setText("");
    if (GUILayer* naming = mediator->getNamingLayer()) naming->setVisible(false);
    mediator->setTouchEnable(true);
}

void RoleCreateUIControler::onRoleCreate(TEvent*) {
    cocos2d::ui::EditBox* box = static_cast<RoleCreateUIMediator*>(m_mediator)->getNameBox();
    if (box == nullptr) return;
    // Up to the first zero byte, as the text goes out.
    std::vector<char> buffer(box->getText().c_str(), box->getText().c_str() + std::strlen(box->getText().c_str()) + 1);
    // `trimString` works on a writable copy, so the box keeps its text as typed.
    std::string name = trimString(buffer.data());
    const int length = getNameLength(name.c_str());
    // Lengths are as `getNameLength` counts them: 4 to 12 go on to `checkNameValid`, a lone blank
    // gets its own message, and the rest, such as 0, 3 or 13, get the length message.
    if (length == 1) {
        showWarningDialog(name == " " ? kBlankText : kLengthText);
    } else if (length >= 4 && length <= 12) {
        if (checkNameValid(name.c_str()))
            static_cast<RoleCreateUIModle*>(m_modle)->createRole(m_job, name);
        else
            showWarningDialog(kInvalidText);
    } else {
        showWarningDialog(kLengthText);
    }
}

void RoleCreateUIControler::backToRoleList() {
    // The function is static and needs nothing of the controller that goes with the screen; the
    // message follows once the screen is released.
    LoginMediatorManager::getInstance()->releaseMediator(kRoleCreateScreen);
    TMessage::getInstance()->sendMsg(kMsgBackToList);
}

void RoleCreateUIControler::backToLogin() {
    GameSceneManage::gameCallBackLogin();
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    screens->releaseMediator(kRoleCreateScreen);  // this controller goes with it
    // Only the local pointer and a constant are used here, since the members are gone.
    screens->releaseMediator(kRoleListScreen);
}

void RoleCreateUIControler::showWarningDialog(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }

}  // namespace fightNS
