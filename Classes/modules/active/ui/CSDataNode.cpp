/*
 * Builds one jackpot row from a layout file and fills its labels from a record. init() loads the
 * view, node() looks labels up in it by name, and bindData() writes them. The age text is worked
 * out at binding time, so a row on show does not grow older until it is bound again.
 */
#include "modules/active/ui/CSDataNode.h"

#include <new>
#include <string>

#include "comm/ServerTimeManager.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/login_system/ZhuanzhuanNode1.ccbi";
constexpr int kServerOpen = 12, kServerClose = 13;
constexpr int kMinutes = 367, kYearOrMore = 368, kDays = 369, kHours = 370, kMonths = 389;
// In seconds. A month counts 30 days and a year 12 such months (360 days), so the months step
// shows at most 11.
constexpr uint32_t kMinute = 60, kHour = 3600, kDay = 86400, kMonth = 2592000, kYear = 31104000;

}  // namespace

std::string carnivalRecordAge(uint32_t now, uint32_t stamp) {
    // Unsigned subtraction would wrap to a huge age if the stamp were ahead of the clock, hence
    // the clamp to 0.
    const uint32_t age = stamp > now ? 0 : now - stamp;
    if (age >= kYear) return tableText(kYearOrMore);
    const struct {
        uint32_t unit;
        int text;
    } steps[] = {{kMonth, kMonths}, {kDay, kDays}, {kHour, kHours}};
    // Runs from the largest unit down, and the first that fits wins, rounded down: an age of 7300
    // s fails month and day and reads as 2 hours (7300 / 3600).
    for (const auto& s : steps)
        if (age >= s.unit) return formatTableText(tableText(s.text).c_str(), std::to_string(age / s.unit));
    return formatTableText(tableText(kMinutes).c_str(), std::to_string(age / kMinute));
}

CSDataNode* CSDataNode::create() {
    auto* row = new (std::nothrow) CSDataNode();
    if (row == nullptr) return nullptr;
    row->init();
    row->autorelease();
    return row;
}

CSDataNode::~CSDataNode() {
    // The parent's link is cut while m_view still holds the view; the member itself goes after
    // this body.
    if (m_view) m_view->removeFromParent();
}

bool CSDataNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    addChild(m_view.get());
    return true;
}

cocos2d::Node* CSDataNode::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void CSDataNode::bindData(const CrossServerData& record) {
    setText(node("name2"), record.playername);
    setText(node("name1"), tableText(kServerOpen) + record.serverid + tableText(kServerClose));
    setText(node("gold1"), std::to_string(record.diamondnum));
    const uint32_t now = static_cast<uint32_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    if (auto* age = dynamic_cast<cocos2d::Label*>(node("time1"))) {
        age->setString(carnivalRecordAge(now, record.time));
        age->setColor(cocos2d::Color3B(0, 255, 42));
    }
}

}  // namespace fightNS
