/*
 * Runs one gift-code exchange from the tap to the notice. The tap handler checks the text, builds
 * the URL and queues connectURL on a worker, then listens to the view's frame event until the
 * shared GiftExchange leaves Running. checkHttpState then either shows the failure notice or hands
 * the reply to the mediator, which reads the error code and, on 0, releases the window. m_ready is
 * false from the start of a request until its outcome has been seen, so one exchange runs at a
 * time for a window.
 */
#include "modules/tower/ui/ActivateGift/ActivateGiftMVC.h"

#include <cmath>
#include <string>
#include <utility>

#include <curl/curl.h>
#include <rapidjson/document.h>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Scale9Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/Utf8Text.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "shell/DispatchQueue.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "ActivateGift";
constexpr const char* kLayout = "ui/SignIn/SignInGUILayer.ccbi";
constexpr long kTimeoutSeconds = 10;
constexpr long kOk = 200;
constexpr int kExchangeSound = 25;
constexpr int kEmptyText = 394, kBusyText = 446, kGrantedText = 410, kFailedText = 427, kUnreadableText = 424;
constexpr int kFontSize = 38;

// The service's error codes and their notices; every other code, an unreadable reply's too,
// has the last one's.
const struct {
    int code, text;
} kCodeTexts[] = {{1002, 425}, {1003, 413}, {1004, 412}, {1005, 414}, {1006, 415}, {1007, 416}, {1008, 417},
                  {1009, 418}, {1010, 419}, {1011, 420}, {1012, 421}, {2003, 422}, {3003, 423}};

void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

// The exchange's URL with the code in its place; empty when it cannot be built.
std::string exchangeUrl(const std::string& code) {
    ServerTool* tool = ServerTool::getInstance();
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    std::string url = CGIUtils::getCDKeyCgiPath(tool->m_serverId, me->getId(), tool->getTovraAdChannelId(),
                                                static_cast<int>(me->getVipLevel()), static_cast<int>(me->getLevel()),
                                                tool->m_openId, 0);
    // Percent-encoding keeps typed characters such as & or # from changing the structure of the
    // URL. An empty result makes the caller show the failure notice without starting a request.
    if (url.empty()) return "";
    return HttpTransfer::fillSlots(url, {HttpTransfer::percentEncode(code)});
}

}  // namespace

int getActivateCodeError(int code) {
    // A linear search: 1002 gives text 425 and 2003 gives 422, while a code outside the table,
    // such as -1, falls through to 424.
    for (const auto& c : kCodeTexts)
        if (c.code == code) return c.text;
    return kUnreadableText;
}

void connectURL(std::shared_ptr<GiftExchange> exchange, std::string url) {
    CURL* handle = HttpTransfer::newHandle(kTimeoutSeconds);
    if (handle == nullptr) {
        // Even without a handle the state has to leave Running, or the window would poll on and
        // refuse further taps.
        exchange->state.store(GiftExchange::Failed, std::memory_order_release);
        return;
    }
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string body;
    const HttpTransfer::Outcome out = HttpTransfer::get(handle, url, body, GiftExchange::kReplyLimit, "gift code");
    curl_easy_cleanup(handle);
    int state = GiftExchange::Failed;
    // Too long a reply still counts as Replied, so the player gets the unreadable-reply notice
    // (424) and not the failed-transfer one (427): the empty text fails to parse and the code
    // stays -1.
    if (out.tooLarge) {
        exchange->reply.clear();  // read as no answer
        state = GiftExchange::Replied;
    } else if (out.ok() && out.status == kOk) {
        exchange->reply = std::move(body);
        state = GiftExchange::Replied;
    }
    // The release store pairs with the acquire load in checkHttpState: once the main thread sees
    // the new state, it also sees the finished reply. Writing to the reply after this line would
    // be a data race.
    exchange->state.store(state, std::memory_order_release);
}

// ---- the mediator ----

ActivateGiftMediator::ActivateGiftMediator() : LayoutMediator(Leave::Purge) {}

ActivateGiftMediator::~ActivateGiftMediator() {
    // The box holds a plain pointer to this mediator as its delegate and may outlive it in the
    // node tree, so the pointer is cleared before the reference is dropped.
    if (m_box) m_box->setDelegate(nullptr);
    m_box = nullptr;
}

void ActivateGiftMediator::initContorler() { m_controller = new ActivateGiftController(); }

void ActivateGiftMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout(kLayout, "ActivateUI", parent);
    cocos2d::Node* place = node("bg");
    if (place == nullptr || place->getParent() == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s has no \"bg\" for the code", kLayout);
    } else {
        cocos2d::Node* holder = place->getParent();
        const cocos2d::Vec2 at = place->getPosition();
        const cocos2d::Size size = place->getContentSize();
        // Removing the node drops its parent's reference, which may be the last one. This extra
        // reference keeps it alive until the edit box has been created with it as its background.
        place->retain();
        place->removeFromParent();
        cocos2d::ui::EditBox* box = cocos2d::ui::EditBox::create(size, place);
        place->release();
        if (box != nullptr) {
            box->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            box->setFont("DroidSansFallback.ttf", kFontSize);
            box->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::DONE);
            box->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
            box->setPlaceHolder(" " + tableText(kEmptyText));
            // The box goes under the same parent as the node it replaces, so the old position
            // holds without conversion.
            box->setPosition(at);
            box->setDelegate(this);
            holder->addChild(box);
            m_box.hold(box);
        }
    }
    centreView(m_view, parent);
}

void ActivateGiftMediator::setVisible(bool shown) {
    if (!m_view) return;
    m_view->setVisible(shown);
    m_view->setTouchEnabled(shown);
}

ActivateGiftController* ActivateGiftMediator::getController() const {
    return dynamic_cast<ActivateGiftController*>(m_controller);
}

void ActivateGiftMediator::onActivateResult(const char* reply) {
    // Stays -1 unless the reply holds an integer error_code; -1 is neither 0 nor in the table, so
    // a malformed reply can't pass for a granted code.
    int code = -1;
    rapidjson::Document doc;
    doc.Parse(reply != nullptr ? reply : "");
    // The order matters: rapidjson allows HasMember only on an object and GetInt only on an
    // integer, so each test guards the next one.
    if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("error_code") && doc["error_code"].IsInt())
        code = doc["error_code"].GetInt();
    else
        GameDebugger::sendLog(kTag, 0, "gift code: the reply is no answer");
    if (code == 0) {
        notice(kGrantedText);
        // Releasing the window can destroy this mediator, so nothing of it is used after this
        // call.
        TowerMediatorManager::getInstance()->releaseMediator(kScreen);
        return;
    }
    notice(getActivateCodeError(code));
}

// ---- the controller ----

ActivateGiftController::~ActivateGiftController() { poll(false); }

void ActivateGiftController::initModle() { m_modle = new ActivateGiftModel(); }

ActivateGiftMediator* ActivateGiftController::screen() const {
    return dynamic_cast<ActivateGiftMediator*>(getMediator());
}

void ActivateGiftController::inited() {
    GUILayer* view = screen()->getView();
    m_ready = true;
    // Drops an exchange left from before, so its late answer isn't shown in the newly set up
    // window.
    m_exchange.reset();
    m_events.bindTouches(view, this, &ActivateGiftController::onTouchDown, &ActivateGiftController::onTouchUp,
                         {{"onExClick", &ActivateGiftController::onActivateClick}});
}

void ActivateGiftController::poll(bool on) {
    // Calls that change nothing end here, which keeps the frame listener from being added twice
    // and lets the destructor call poll(false) whether or not a request is out.
    if (on == m_polling) return;
    GUILayer* view = screen() != nullptr ? screen()->getView() : nullptr;
    if (view == nullptr || view->getDispatcher() == nullptr) {
        m_polling = false;
        return;
    }
    m_polling = on;
    if (on) {
        view->getDispatcher()->addEventListener(kGUIEnterFrame, m_frame);
        view->setEnterFrameEnabled(true);
    } else {
        view->getDispatcher()->removeEventListener(kGUIEnterFrame, m_frame);
        view->setEnterFrameEnabled(false);
    }
}

void ActivateGiftController::onActivateClick(TEvent*) {
    GameMusicTool::playEventByEnum(kExchangeSound);
    cocos2d::ui::EditBox* box = screen()->getEditBox();
    // A missing edit box counts as empty text and ends in the same notice.
    const std::string code = box != nullptr ? box->getText() : "";
    if (getNameLength(code.c_str()) == 0) {
        notice(kEmptyText);
        return;
    }
    if (!m_ready) {
        notice(kBusyText);
        return;
    }
    std::string url = exchangeUrl(code);
    // m_ready is still true at this point, so the player can simply tap again.
    if (url.empty()) {
        showWarning();
        return;
    }
    m_ready = false;
    // Each request has a fresh exchange, and the worker's task holds its own shared pointer to it.
    // The memory therefore lasts until the worker is done, even if the window closes first.
    m_exchange = std::make_shared<GiftExchange>();
    poll(true);
    // On the shared queue, so the exit waits for it (or calls it off) before libcurl ends.
    DispatchQueue::global([exchange = m_exchange, url = std::move(url)] { connectURL(exchange, url); });
}

void ActivateGiftController::checkHttpState(TEvent*) {
    if (!m_exchange) return;
    const int state = m_exchange->state.load(std::memory_order_acquire);
    if (state == GiftExchange::Running) return;
    // Moved to a local so that the reply outlives this controller if handling it releases the
    // window; m_exchange is left empty for the next request.
    const std::shared_ptr<GiftExchange> done = std::move(m_exchange);
    poll(false);
    // Set before the outcome is handled, since the controller may be gone after that; it also
    // allows another try after a failure.
    m_ready = true;
    if (state == GiftExchange::Failed) {
        showWarning();
        return;
    }
    // Has to stay the last statement: error code 0 releases the window, and this controller with
    // it.
    screen()->onActivateResult(done->reply.c_str());
}

void ActivateGiftController::showWarning() { notice(kFailedText); }

void ActivateGiftController::onTouchDown(TEvent* event) {
    m_closePress.began(screen()->node("close"), touchOfEvent(event));
}

void ActivateGiftController::onTouchUp(TEvent* event) {
    // A touch that began elsewhere leaves the button as it is.
    if (!m_closePress.pressed()) return;
    // The press is judged first, and close() comes last because it destroys this object.
    if (m_closePress.ended(screen()->node("close"), touchOfEvent(event))) close();
}

void ActivateGiftController::close() { TowerMediatorManager::getInstance()->releaseMediator(ActivateGiftMediator::kScreen); }

}  // namespace fightNS
