/*
 * Runs the rename screen: it shows the price for the role's level, fills the edit box with a name
 * fetched over HTTP, checks what the player confirms and applies the server's verdict. A confirmed
 * name goes from the box through the local checks to the model, which sends it and later hands the
 * result back with the name it sent. The fetch is asynchronous and its callback captures this
 * object, so its transfer number is kept in order to cancel it before a new fetch and on
 * destruction.
 */
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIMediator.h"

#include <curl/curl.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <vector>

#include "EntityHeaderNode.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "game/DirtyWordsManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/tables/TextConstantRecords.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/PlacedEditBox.h"
#include "modules/common/TownAccess.h"
#include "modules/common/Utf8Text.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIController.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIModle.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/BackpackInterface/ChangeName.ccbi";
constexpr int kMsgAttrChanged = 900;
constexpr unsigned int kMainCity = 0;
// Ids of table texts: the first four are shown as floating notices, the last heads the recharge
// prompt.
constexpr int kBlankText = 48, kLengthText = 411, kInvalidText = 408, kTakenText = 30, kTooFewDiamonds = 19;
constexpr int kResultOk = 0, kResultDiamonds = 5, kResultTaken = 41;
// Both ends are allowed, in the units getNameLength counts: 4 and 12 pass, 3 and 13 do not.
constexpr int kMinUnits = 4, kMaxUnits = 12;
constexpr int kBoxLimit = 37, kBoxFontSize = 20;
// What the reply buffer holds after its leading space.
constexpr size_t kRandNameLimit = 1023;
constexpr long kRandNameTimeoutSeconds = 5;

void notice(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }

// Job 3 plays a woman.
int sexOfJob(uint32_t job) { return job == 3 ? 2 : 1; }

// The role's own fighter in the city: the first of the battle service's entities.
EntityMonster* ownFighter() {
    // The list is tested for empty before front(), which is undefined on an empty container. The
    // cast gives null when the first entity is of another type, so callers must check the result.
    EntityManager* entities = IBattleInterface::entityManager;
    if (entities == nullptr || entities->getEntityList().empty()) return nullptr;
    return dynamic_cast<EntityMonster*>(entities->getEntityList().front());
}

}  // namespace

ChangeNameUIMediator::ChangeNameUIMediator() : LayoutMediator(kTag, "~ChangeNameUIMediator 46") {}

ChangeNameUIMediator::~ChangeNameUIMediator() {
    // The transfer's callback uses this object, so it must not be left to arrive later.
    SideTransfers::cancel(m_nameTransfer);
    // The box was given this object as its delegate and may outlive it if another holder keeps it.
    if (m_box) m_box->setDelegate(nullptr);
}

void ChangeNameUIMediator::initContorler() { m_controller = new ChangeNameUIController(); }

void ChangeNameUIMediator::inited() {
    loadLayout(kLayout, "GUILayer");
    buildBox();
    m_price = 0;
    updateCurNeedDiamond();
}

// The box takes the place of the layout's "editbox", a little narrower and to the right.
void ChangeNameUIMediator::buildBox() {
    m_box.hold(placeEditBox(node("editbox"), cocos2d::Node::create(), cocos2d::Vec2(0.5f, 0.5f), this, kBoxLimit,
                            kBoxFontSize));
    // Without the box the screen still opens, but a proposed name has nowhere to go and confirm
    // does nothing.
    if (!m_box) GameDebugger::sendLog(kTag, 0, "%s: no \"editbox\" node", kLayout);
}

cocos2d::Node* ChangeNameUIMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void ChangeNameUIMediator::close() { TowerMediatorManager::getInstance()->releaseMediator(kTownScreen); }

// The price is worked out from the level at this moment and stored; confirm compares against the
// stored value. With no matching row it is 0, which passes the diamond check whatever the player
// holds.
void ChangeNameUIMediator::updateCurNeedDiamond() {
    const tagRenameSet* row = renameRowFor(GameConfigData::getInstance()->m_RenameSet, static_cast<int>(me()->getLevel()));
    m_price = row != nullptr ? row->diamonds : 0;
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("dia_num"))) label->setString(std::to_string(m_price));
}

// Builds the request from the path template, whose slot takes 1 or 2 by the role's job, and
// returns before the reply arrives. With no template or no shared handle it returns early, and the
// box and any earlier fetch stay as they are.
void ChangeNameUIMediator::GetRandName() {
    const std::string format = CGIUtils::getRandNameCgiPath();
    CURL* shared = ServerManager::getInstance()->getCurl();
    if (format.empty() || shared == nullptr) return;
    const std::string url = HttpTransfer::fillSlots(format, {std::to_string(sexOfJob(me()->getJob()))});
    // A duplicate takes over the options set on the shared handle, so the settings below change
    // this request alone and not the shared one.
    CURL* handle = curl_easy_duphandle(shared);
    if (handle == nullptr) return;
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kRandNameTimeoutSeconds);
    // Only the latest ask fills the box; a reply it cannot use leaves the box alone, as the
    // reply never reaches it before it is taken whole.
    SideTransfers::cancel(m_nameTransfer);
    m_nameTransfer = SideTransfers::start(handle, url, kRandNameLimit, "random name", [this](const SideTransfers::Result& r) {
        // The transfer is finished, so its number is cleared before anything else and no later
        // cancel uses it.
        m_nameTransfer = 0;
        if (r.ok()) takeRandName(r.body);
    });
}

bool ChangeNameUIMediator::takeRandName(const std::string& reply) {
    // JSON allows leading whitespace, so the added space does not change what is parsed.
    const std::string text = " " + reply;
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // The order matters: each member is looked up only after the document is known to be an object
    // holding it, and read only after its type is checked, as rapidjson asserts on a wrong type.
    const bool named = !doc.HasParseError() && doc.IsObject() && doc.HasMember("code") && doc["code"].IsUint() &&
                       doc["code"].GetUint() == 0 && doc.HasMember("reason") && doc["reason"].IsString();
    if (!named) {
        GameDebugger::sendLog(kTag, 0, "random name: the reply proposes no name");
        return false;
    }
    if (m_box) {
        m_box->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        // Built with the explicit length, so a zero byte inside the string does not shorten it
        // here.
        m_box->setText(std::string(doc["reason"].GetString(), doc["reason"].GetStringLength()));
    }
    return true;
}

// The checks run from cheapest to last resort and stop at the first failure, so the player sees
// one message at a time. Only a name that passes them all reaches the model.
void ChangeNameUIMediator::onCertainClick() {
    if (!m_box) return;
    // Up to the first zero byte, as the text goes out; the box keeps what was typed.
    const std::string typed = m_box->getText();
    // trimString gets a writable copy with its terminator, hence the + 1: "abc" gives a buffer of
    // 4 characters.
    std::vector<char> buffer(typed.c_str(), typed.c_str() + std::char_traits<char>::length(typed.c_str()) + 1);
    const std::string name = trimString(buffer.data());
    const int units = getNameLength(name.c_str());
    // One unit is split off only to tell a lone space, which gets the blank notice, from a single
    // sign, which gets the length notice.
    if (units == 1) {
        notice(name == " " ? kBlankText : kLengthText);
    } else if (units < kMinUnits || units > kMaxUnits) {
        notice(kLengthText);
    } else if (!checkNameValid(name.c_str())) {
        notice(kInvalidText);
    } else if (static_cast<uint32_t>(m_price) > me()->getDiamond()) {
        // Reached only when the price exceeds the diamonds held: a price of 100 stops 99 diamonds
        // and lets 100 through. The server can still refuse with result 5, which leads to the same
        // prompt.
        showRecharge();
    } else {
        static_cast<ChangeNameUIModle*>(getModle())->requestRename(name);
    }
}

void ChangeNameUIMediator::showRecharge() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    CMediator* city = TowerMediatorManager::getInstance()->getMediator(kMainCity, false);
    // Prefers the main city's target as holder and falls back to this screen's own when the city
    // is not there or has none.
    auto* holder = city != nullptr && city->getTarget() != nullptr ? static_cast<cocos2d::Node*>(city->getTarget()) : parent;
    DiamondRechargeMediator::showShortage(tableText(kTooFewDiamonds).c_str(), holder, parent);
}

// Needs a name that outlives the call: closing the screen also releases the model that kept it.
void ChangeNameUIMediator::onAnswerChangeName(int result, const std::string& sentName) {
    if (result != kResultOk) GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerChangeName", 170, result);
    switch (result) {
        case kResultOk: {
            if (EntityMonster* role = ownFighter()) {
                if (EntityHeaderNode* head = role->getHeadNode()) {
                    head->setNameText(sentName);
                    head->updateVipPos();
                }
            }
            me()->setName(sentName);
            // The message runs its listeners at once, and one of them may release this screen. The
            // token is taken beforehand, so that close() is skipped if the screen has already
            // gone.
            const auto alive = lifetime();
            TMessage::getInstance()->sendMsg(kMsgAttrChanged);
            if (!alive.expired()) close();
            return;
        }
        case kResultDiamonds:
            showRecharge();
            return;
        case kResultTaken:
            notice(kTakenText);
            return;
        default:
            return;
    }
}

}  // namespace fightNS
