/*
 * Drives the guide's dialogs that type text, show portraits or story pictures, or talk to the
 * server. Typing is shared: restartTyping stores the text and prepares a per-frame call,
 * EnterFrame adds up the time, and typeAt shows what is due and drops the call at the end.
 * Controllers attach to the view's events and are useful only once the view exists. Closing from a
 * touch is postponed through later, because the view is still in use at that moment. Several paths
 * destroy the object they run in, so the order of their last steps matters.
 */
#include "modules/newbie/GuideScreens.h"

#include <cstdlib>
#include <cstring>

#include "CommonRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidLeaveAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/GridActions.h"
#include "engine/Label.h"
#include "engine/NodeGrid.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/Utf8Text.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

namespace {

// Seconds per character, which makes 20 characters a second.
constexpr double kTypingStep = 0.05;
constexpr int kMoveLearnt = 621;
constexpr unsigned int kTownMovePicture = 48;
constexpr int kStoryEnded = 18;
constexpr int kRewardRequest = 82, kLeaveRequest = 78, kLeaveAnswer = 79;
constexpr int kAttrPosX = 33, kAttrPosY = 34, kAttrScene = 32;

BattleMediatorManager* battleScreens() { return BattleMediatorManager::getInstance(); }

// The view is still dispatching the event that closes it: the screens go on the next pass.
void later(std::function<void()> step) {
    // The step may run after the caller has been destroyed, so callers capture plain values or
    // nothing, never this.
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(std::move(step));
}

void enableTouches(GUILayer* view) {
    if (view == nullptr) return;
    // With one-by-one dispatch the view handles each finger separately, and touch events reach it
    // only once touch is enabled.
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
}

struct PortraitName {
    const char* file;
    int index;
};
// Player jobs' pictures and the portrait that shows them.
const PortraitName jobIcon[4] = {{"Moskbelkor.png", 1}, {"Lunefa.png", 3}, {"Turvik.png", 2}, {"shuangdao.png", 4}};

struct PortraitAdjust {
    const char* file;
    int x0, x1;
};
// Where the first portrait stands for the tuned speakers: flag 0 the first value, else the second.
const PortraitAdjust adjust[] = {
    {"Vonk.png", 39, -285},      {"Cressil.png", -65, -413}, {"Belkor02.png", 29, -431},
    {"Drobaln.png", 58, -262},   {"Selvara.png", 19, -413},
};

const char* const kPortraitNames[Guide5Mediator::kPortraits] = {"selvara", "belkor", "turvik", "lunefa", "gomri"};
// Must stay in step with kPortraitNames. A null entry marks a portrait that a layout may lack
// without a log line.
const char* const kPortraitAssertions[Guide5Mediator::kPortraits] = {"selvara", "belkor", "turvik", "lunefa", nullptr};

// A touch on the story picture: its screens go (the picture with them), then 18.
void closeStory() {
    // Uses no screen object, so it can run after the screen that asked for it has gone. The
    // message goes out last, when the screens have already been released.
    battleScreens()->releaseMediator(8);
    LoginMediatorManager::getInstance()->releaseMediator(13);
    LoginMediatorManager::getInstance()->releaseMediator(12);
    TMessage::getInstance()->sendMsg(kStoryEnded, nullptr);
}

}  // namespace

// Rounds down: 0.12 seconds gives 2 characters, and anything under 0.05 gives none.
int typedCharacters(double seconds) { return static_cast<int>(seconds / kTypingStep); }

void showTypedText(cocos2d::Label* label, const std::string& text, int count) {
    if (label == nullptr) return;
    // The count is in characters, not bytes, so a multi-byte character is never cut in half. The
    // returned buffer belongs to the caller and is released with free, which accepts null.
    char* part = subUtfString(text.c_str(), 0, count);
    label->setString(part != nullptr ? part : "");
    std::free(part);
}

// ---- the secretary pictures ----

void GuideSecretaryMediator::lookUpNodes() {
    // The results are dropped on purpose of the check alone: a layout without these nodes leaves a
    // log line and the dialog still opens.
    need("Secretary", "Secretary");
    need("dialog", "desc");
}

Guide3Mediator::~Guide3Mediator() {
    if (!m_listening) return;
    // Removal uses a new handle made from the same object and method as the one registered in
    // inited.
    TEventHandle<Guide3Mediator> learnt(this, &Guide3Mediator::onMoveLearnt);
    TMessage::getInstance()->removeMsg(kMoveLearnt, learnt);
}

void Guide3Mediator::initContorler() { m_controller = new Guide3Controller(); }

void Guide3Mediator::inited() {
    GuideSecretaryMediator::inited();
    // inited can run again to rebuild the view, but the listener must be registered only once.
    if (m_listening) return;
    m_listening = true;
    TEventHandle<Guide3Mediator> learnt(this, &Guide3Mediator::onMoveLearnt);
    TMessage::getInstance()->listenMsg(kMoveLearnt, learnt);
}

void Guide3Mediator::onMoveLearnt(TEvent*) {
    later([] { TowerMediatorManager::getInstance()->releaseMediator(kTownMovePicture); });
}

void Guide3Controller::inited() {
    auto* view = static_cast<GuideDialogMediator*>(m_mediator)->getView();
    // Without a view there is no dispatcher to attach to.
    if (view == nullptr) return;
    TEventHandle<Guide3Controller> arrow(this, &Guide3Controller::onArrowClick);
    view->getDispatcher()->addEventListener("onArrowClick", arrow);
}

// ---- the end of the tutorial raid ----

void Guide4Mediator::initContorler() { m_controller = new Guide4Controller(); }

void Guide4Mediator::inited() {
    GuideSecretaryMediator::inited();
    auto* model = dynamic_cast<Guide4Model*>(getModle());
    if (model == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), "model");
        return;
    }
    // Opening the screen is itself what asks for the reward, with a score of 3; no click is
    // needed.
    model->onRewardCall(3);
}

void Guide4Controller::initModle() { m_modle = new Guide4Model(); }

void Guide4Controller::inited() {
    auto* view = static_cast<GuideDialogMediator*>(m_mediator)->getView();
    if (view == nullptr) return;
    TEventHandle<Guide4Controller> back(this, &Guide4Controller::onReturnClick);
    view->getDispatcher()->addEventListener("onReturnClick", back);
}

void Guide4Controller::onReturnClick(TEvent*) {
    // The click only sends the leave request. The screen stays until the server's answer reaches
    // onLeaveAnswer.
    if (auto* model = dynamic_cast<Guide4Model*>(m_modle)) model->onMainCityCall();
}

Guide4Model::~Guide4Model() {
    // Nothing is unregistered unless inited has run.
    if (!m_listening) return;
    TEventHandle<Guide4Model> left(this, &Guide4Model::onLeaveAnswer);
    ServerTool::getInstance()->removeMsg(kLeaveAnswer, left);
}

void Guide4Model::inited() {
    m_listening = true;
    TEventHandle<Guide4Model> left(this, &Guide4Model::onLeaveAnswer);
    ServerTool::getInstance()->listenMsg(kLeaveAnswer, left);
}

void Guide4Model::onRewardCall(int score) {
    RaidGetRewardRequest request;
    request.set_score(static_cast<uint32_t>(score));
    request.set_raid(kTutorialRaid);
    request.set_hurt(0);
    ServerTool::getInstance()->send(kRewardRequest, request);
}

void Guide4Model::onMainCityCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLeaveRequest, request);
}

void Guide4Model::onLeaveAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidLeaveAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // On a refusal the error is reported and the battle and this screen stay as they are.
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Copied out before the battle ends, since this model is destroyed there; the code after it
    // uses only these locals and singletons. The position and scene are stored on the player
    // before the scene change starts.
    const uint32_t scene = answer->sceneid(), x = answer->posx(), y = answer->posy();
    // Ending the battle releases this screen and this model with it.
    BattleManager::getInstance()->exitBattle();
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    me->setAttr(kAttrPosX, static_cast<double>(x));
    me->setAttr(kAttrPosY, static_cast<double>(y));
    me->setAttr(kAttrScene, static_cast<double>(scene));
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}

// ---- the conversation box ----

void Guide5Mediator::initContorler() { m_controller = new Guide5Controller(); }

void Guide5Mediator::lookUpNodes() {
    for (int i = 0; i < kPortraits; ++i)
        m_portraits[i] = kPortraitAssertions[i] != nullptr ? need(kPortraitNames[i], kPortraitAssertions[i])
                                                          : node(kPortraitNames[i]);
    m_dialog = needLabel("dialog", "desc");
}

void GuideDialogMediator::restartTyping(const std::string& text, bool start) {
    m_text = text;
    // The length is in characters, to match what typedCharacters returns.
    m_textLen = getUtf8Length(text.c_str());
    m_elapsed = 0;
    // A new text during typing reuses the call and starts again from the first character. The
    // callback captures this, so the call must be released before the dialog is destroyed.
    if (m_call == nullptr) {
        m_call = EnterFrameManager::createCall();
        m_call->callBack = [this](float dt) { EnterFrame(dt); };
    }
    if (start) m_call->start();
}

bool GuideDialogMediator::typeAt(cocos2d::Label* label, double seconds) {
    const int n = typedCharacters(seconds);
    // With 10 characters, 0.32 seconds shows 6 and returns false; once 10 are due the whole text
    // is set. An empty text is finished on the first call. Typing advances and ends even when the
    // label is null.
    if (n < m_textLen) {
        showTypedText(label, m_text, n);
        return false;
    }
    if (label != nullptr) label->setString(m_text);
    releaseCall();
    return true;
}

void Guide5Mediator::changeText(const std::string& text) { restartTyping(text, true); }

void Guide5Mediator::EnterFrame(float dt) {
    // The result of typeAt is ignored: a fully typed text stays until the box is closed.
    m_elapsed += dt;
    typeAt(m_dialog, static_cast<double>(m_elapsed));
}

void Guide5Mediator::setIconByJob(int index) {
    // Hiding all portraits first keeps at most one visible.
    for (cocos2d::Node* p : m_portraits)
        if (p != nullptr) p->setVisible(false);
    if (cocos2d::Node* shown = portrait(index)) shown->setVisible(true);
}

void Guide5Mediator::changeIcon(const std::string& name, int flag) {
    m_iconName = name;
    cocos2d::Node* first = m_portraits[0];
    // Undoes the enlargement that a tuned speaker may have left on the first portrait.
    if (first != nullptr) first->setScale(1.0f);
    if (name == "myself") {
        setIconByJob(static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getJob()));
        return;
    }
    // "myself" and the job pictures have portraits of their own, so they return before any picture
    // is loaded.
    for (const PortraitName& job : jobIcon) {
        if (name != job.file) continue;
        setIconByJob(job.index);
        return;
    }
    // "Vonk.png" with flag 0 puts the first portrait at x 39, and with any other flag at -285,
    // both at 1.25 times its size. A speaker not in the table keeps the normal scale.
    for (const PortraitAdjust& a : adjust) {
        if (name != a.file || first == nullptr) continue;
        first->setPositionX(static_cast<float>(flag == 0 ? a.x0 : a.x1));
        first->setScale(1.25f);
        break;
    }
    // The sprite is made only to get its frame, which is then put on the first portrait. If the
    // picture cannot be loaded, the portrait keeps its earlier frame and is still shown.
    cocos2d::Sprite* picture = cocos2d::Sprite::create("ui/BanShen/" + name);
    auto* shown = dynamic_cast<cocos2d::Sprite*>(first);
    if (picture == nullptr || shown == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), "sp");
    } else {
        shown->setSpriteFrame(picture->getSpriteFrame());
    }
    setIconByJob(0);
}

void Guide5Controller::inited() {
    GUILayer* view = static_cast<GuideDialogMediator*>(m_mediator)->getView();
    if (view == nullptr) return;
    enableTouches(view);
    TEventHandle<Guide5Controller> closed(this, &Guide5Controller::onClose);
    // A touch anywhere the view receives it and the return button share one handler.
    view->getDispatcher()->addEventListener(kGUITouchEnded, closed);
    view->getDispatcher()->addEventListener("onReturnClick", closed);
}

void Guide5Controller::onClose(TEvent*) {
    // The number is read now and captured by value, because the mediator may be gone when the step
    // runs.
    const unsigned int number = static_cast<Guide5Mediator*>(m_mediator)->screenNumber();
    later([number] { battleScreens()->releaseMediator(number); });
}

// ---- the story picture ----

void StoryPictureMediator::changeText(const std::string& text) { restartTyping(text, false); }

bool StoryPictureMediator::addPicture() {
    // The frame can be found by name only after its sheet has been added to the cache.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CommonRes.plist");
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(picName);
    m_pNextBG = frame != nullptr ? cocos2d::ui::Scale9Sprite::createWithSpriteFrame(frame, cocos2d::Rect(1, 1, 1, 1))
                                 : nullptr;
    if (m_pNextBG == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), "m_pNextBG");
        return false;
    }
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    m_pNextBG->setContentSize(window);
    // Tile effects work on a NodeGrid, so the picture is its child and the action runs on the
    // grid. The effect fades tiles out; reversed, it builds the picture up instead.
    cocos2d::NodeGrid* grid = cocos2d::NodeGrid::create();
    grid->setPosition(window.width / 2, window.height / 2);
    grid->addChild(m_pNextBG);
    m_view->addChild(grid, kPictureZ);
    grid->runAction(cocos2d::FadeOutUpTiles::create(kBuildSeconds, cocos2d::Size(1, kBuildRows))->reverse());
    return true;
}

bool StoryPictureMediator::typeCaption(float dt) {
    m_elapsed += dt;
    // The picture has the screen to itself for kQuietSeconds. That time is then subtracted, so
    // typing begins with the first character and not part way through the text.
    if (m_elapsed <= kQuietSeconds) return false;
    return typeAt(m_label, static_cast<double>(m_elapsed) - kQuietSeconds);
}

void Guide7Mediator::initContorler() { m_controller = new Guide7Controller(); }

void Guide7Mediator::inited() {
    if (picName.empty()) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), "picName.length() > 0");
        return;
    }
    // The base class would drop an existing view and build a new one, so a second call is refused
    // here.
    if (m_view != nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), "uiRoot == NULL");
        return;
    }
    GuideDialogMediator::inited();
    m_label = needLabel("text", "text");
    if (m_label != nullptr) m_label->setString("");
    addPicture();
    // changeText only prepares the typing; it starts here, once the label exists. Without an
    // earlier changeText there is no call, and the screen does not close by itself.
    if (m_call != nullptr) m_call->start();
}

void Guide7Mediator::EnterFrame(float dt) {
    // typeCaption returns true when the text is complete and the call has been released. The
    // message is sent while this screen still exists, and nothing may touch a member after the
    // last release.
    if (!typeCaption(dt)) return;
    TMessage::getInstance()->sendMsg(kStoryEnded, nullptr);
    // The last release destroys this screen.
    LoginMediatorManager::getInstance()->releaseMediator(12);
    LoginMediatorManager::getInstance()->releaseMediator(13);
    battleScreens()->releaseMediator(8);
}

void Guide7Mediator::close() { closeStory(); }

void TouchToCloseController::inited() {
    GUILayer* view = static_cast<GuideDialogMediator*>(m_mediator)->getView();
    if (view == nullptr) return;
    enableTouches(view);
    TEventHandle<TouchToCloseController> touched(this, &TouchToCloseController::onTouched);
    view->getDispatcher()->addEventListener(kGUITouchEnded, touched);
}

// closeStory is a free function, so the postponed step does not depend on this controller.
void Guide7Controller::onTouched(TEvent*) { later(closeStory); }

void ScreenMaskMediator::initContorler() { m_controller = new ScreenMaskController(); }

void ScreenMaskMediator::inited() {
    // The first failed condition is the one logged. A non-empty text and a picture name must
    // therefore be set before inited, and it can build the view only once.
    const char* failed = m_textLen <= 0 ? "textLen > 0"
                         : picName.empty() ? "picName.length() > 0"
                         : m_view != nullptr ? "uiRoot == NULL"
                                             : nullptr;
    if (failed != nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: assertion %s", getCCBFileName(), failed);
        return;
    }
    PlainLayerMediator::inited();
    m_label = cocos2d::Label::createWithTTF("", "DroidSansFallback.ttf", 20);
    // createWithTTF gives null when the font cannot be loaded, so a plain label takes its place.
    if (m_label == nullptr) m_label = cocos2d::Label::create();
    m_label->setPosition(100, 400);
    m_view->addChild(m_label);
    addPicture();
    if (m_call != nullptr) m_call->start();
}

// Typed out, the text stays until a touch closes the screen.
void ScreenMaskMediator::EnterFrame(float dt) { typeCaption(dt); }

void ScreenMaskController::onTouched(TEvent*) {
    later([] { battleScreens()->releaseMediator(ScreenMaskMediator::kScreen); });
}

// ---- the battle's tips ----

void RedTipsMediator::lookUpNodes() {
    m_view->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_label = needLabel("label1", "desc");
    // Shows a text that changeText stored before the layout was loaded.
    if (m_label != nullptr) m_label->setString(m_text);
}

void RedTipsMediator::changeText(const std::string& text) {
    m_text = text;
    // Before the layout is loaded there is no label, and the stored text waits for lookUpNodes.
    if (m_label != nullptr) m_label->setString(text);
}

}  // namespace fightNS
