/*
 * Runs the feedback form: it takes one typed line, checks it, sends it over HTTP and counts the
 * accepted sends of the day. Text goes from the edit box to adviceText and the shown label when
 * editing returns, and sendAdvice reads it from adviceText. A request under way is marked by a
 * non-zero m_sending, which blocks a second one until the reply callback clears it. The day's
 * count is read from the user defaults when the form is built, kept in memory while it is open,
 * and written back when the form is destroyed.
 */
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"

#include <curl/curl.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/tower/ui/systemSetting/AdviceUIController.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kSoundClose = 7;
constexpr int kNoticeTooLong = 502;
constexpr int kNoticeEmpty = 503;
constexpr int kNoticeSent = 504;
constexpr int kNoticeNoneLeft = 506;

// Characters as UTF-8 counts them: every byte that does not continue a sequence starts one.
size_t utf8Characters(const std::string& text) {
    // A continuation byte has the top bits 10, so masking with 0xC0 leaves 0x80. The two bytes C3
    // A9 count as one character: C3 masks to C0 and is counted, A9 masks to 80 and is not.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The local calendar date of `t` as one number, so two times of one date compare equal.
long calendarDate(uint64_t t) {
    const std::time_t when = static_cast<std::time_t>(t);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return -1;
    // tm_year counts from 1900 and tm_mon from 0. The fields 100, 1 and 9 give 20000000 + 200 + 9
    // = 20000209, so month and day never overlap. A time that can't be converted gives -1, which
    // no normal date equals.
    return (local.tm_year + 1900L) * 10000L + (local.tm_mon + 1) * 100L + local.tm_mday;
}

// The day is judged by the server's clock, so changing the device's clock doesn't by itself renew
// the sends; the device's time zone still decides where midnight falls.
uint64_t now() { return ServerTimeManager::getInstance()->getNowTimeSec(); }

}  // namespace

unsigned long getAdviceCallBack(void* data, unsigned long size, unsigned long count, void* userData) {
    auto* reply = static_cast<AdviceReply*>(userData);
    const unsigned long taken = size * count;
    // One byte is held back for the closing zero. A fresh reply has length 1 for its leading
    // space, so the first call has 1024 - 1 - 1 = 1022 bytes of room. Since length never passes
    // 1023, the subtraction can't wrap.
    const size_t room = sizeof(reply->text) - 1 - reply->length;
    const size_t kept = std::min<size_t>(room, taken);
    if (kept > 0) std::memcpy(reply->text + reply->length, data, kept);
    reply->length += kept;
    reply->text[reply->length] = '\0';
    // The full size is reported even when part was dropped: curl treats a smaller number from a
    // write callback as an error and aborts the transfer.
    return taken;
}

AdviceUIMediator::AdviceUIMediator() : LayoutMediator(kTag, "~AdviceUIMediator 207", Leave::Purge) {}

AdviceUIMediator::~AdviceUIMediator() {
    // The request's callback captures this, so it has to be cancelled before the object goes. The
    // id is 0 when nothing is under way.
    SideTransfers::cancel(m_sending);
    // onReply raises the count in memory only, so this write is what carries it to the next time
    // the form opens. The time stored is that of closing.
    writeXml(now(), adviceCount);
}

void AdviceUIMediator::initContorler() { m_controller = new AdviceUIController(); }

void AdviceUIMediator::inited() {
    loadLayout("ui/SystemInterface/FankuiInterface.ccbi", "advice");
    m_edite = m_view->getRegisterNodeByName("edite");
    // The layout's node only marks where the input goes. The edit box takes its place in the same
    // parent, 10 narrower and shifted 10 to the right. Without the node m_editBox stays null and
    // the rest of the form still loads.
    if (m_edite != nullptr && m_edite->getParent() != nullptr) {
        const cocos2d::Size size = m_edite->getContentSize();
        m_editBox = cocos2d::ui::EditBox::create(cocos2d::Size(size.width - 10, size.height), "0");
        m_editBox->setPosition(m_edite->getPosition() + cocos2d::Vec2(10, 0));
        m_editBox->setPlaceholderFontColor(cocos2d::Color3B(255, 255, 255));
        m_editBox->setFontColor(cocos2d::Color3B(0, 0, 0));
        m_editBox->setFontSize(0);
        m_editBox->setMaxLength(kEditMaxLength);
        m_editBox->setReturnType(cocos2d::ui::EditBox::KeyboardReturnType::SEND);
        m_editBox->setInputMode(cocos2d::ui::EditBox::InputMode::SINGLE_LINE);
        m_editBox->setDelegate(this);
        m_editBox->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        m_edite->getParent()->addChild(m_editBox);
    }
    m_dec = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("dec"));
    m_label4 = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("label4"));
    adviceText.clear();
    if (m_edite != nullptr && m_edite->getParent() != nullptr) {
        cocos2d::Node* form = m_edite->getParent();
        int z = 101;
        for (cocos2d::Node* moved : {m_view->getRegisterNodeByName("edite2"), static_cast<cocos2d::Node*>(m_dec)}) {
            if (moved != nullptr && moved->getParent() != form) {
                // Removing a node from its parent drops the parent's reference, which may be the
                // last one; the extra retain keeps the node alive until the form has taken it.
                moved->retain();
                moved->removeFromParentAndCleanup(false);
                form->addChild(moved, z);
                moved->release();
            }
            // The order advances even when a node is missing or already in place, so "dec" gets
            // 102 and lies over "edite2" at 101 whenever it is moved.
            ++z;
        }
    }
    lastAdviceTime = 0;
    adviceCount = 0;
    ReadXml();
    showSendsLeft();
}

void AdviceUIMediator::setvisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    if (!visible) GameMusicTool::playEventByEnum(kSoundClose);
}

void AdviceUIMediator::ReadXml() {
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    const std::string stored = store->getStringForKey(kTimeKey, "");
    // Base 0 takes the number's base from its prefix; the value written by writeXml is plain
    // decimal, so it reads back unchanged. A missing entry counts as time 0.
    lastAdviceTime = stored.empty() ? 0 : std::strtoull(stored.c_str(), nullptr, 0);
    adviceCount = store->getIntegerForKey(kCountKey, 0);
    const uint64_t today = now();
    const long date = calendarDate(today);
    // On the same calendar date the stored count stands. On another date, or with no stored time,
    // the count starts again at 0 and that is written at once.
    if (lastAdviceTime != 0 && calendarDate(lastAdviceTime) == date) return;
    adviceCount = 0;
    writeXml(today, 0);
}

void AdviceUIMediator::writeXml(uint64_t time, int count) {
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    store->setIntegerForKey(kCountKey, count);
    store->setStringForKey(kTimeKey, std::to_string(time));
}

void AdviceUIMediator::showSendsLeft() {
    // The floor keeps a stored count above the limit from showing a negative number: a count of 2
    // shows 3, a count of 7 shows 0.
    if (m_label4 != nullptr) m_label4->setString(std::to_string(std::max(0, kDailySends - adviceCount)));
}

void AdviceUIMediator::sendAdvice() {
    CommonTipsManage* notices = CommonTipsManage::getInstance();
    // One at a time: the day's count is only known once the service has answered.
    if (m_sending != 0) return;
    // The checks run in a fixed order and stop at the first failure, so a press shows at most one
    // notice: no sends left, then empty text, then too long.
    if (adviceCount >= kDailySends) {
        notices->playAnimTipsText(kNoticeNoneLeft);
        return;
    }
    if (adviceText.empty()) {
        notices->playAnimTipsText(kNoticeEmpty);
        return;
    }
    // The limit is in characters, not bytes: exactly 150 pass, whatever their encoded length, and
    // 151 are refused.
    if (utf8Characters(adviceText) > kMaxCharacters) {
        notices->playAnimTipsText(kNoticeTooLong);
        return;
    }
    ServerTool* tool = ServerTool::getInstance();
    const std::string format =
        CGIUtils::getAdviceCgiPath(tool->m_openId, ServerManager::getInstance()->getChannelByServerId(tool->m_serverId),
                                   tool->m_serverId, GameServerData::getInstance()->getPlayerMyself()->getId());
    if (format.empty()) return;
    // The text is percent-encoded before it goes into the address, so a space or an ampersand in
    // it can't be read as part of the URL's own syntax.
    const std::string url = HttpTransfer::fillSlots(format, {HttpTransfer::percentEncode(adviceText)});
    GameDebugger::sendLog(kTag, 0, "advice url: %s", url.c_str());
    CURL* handle = HttpTransfer::newHandle(s_timeoutSeconds);
    if (handle == nullptr) return;
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    m_sending = SideTransfers::start(handle, url, kReplyLimit, "feedback", [this](const SideTransfers::Result& r) {
        // Cleared before the result is looked at, so a failed transfer frees the button too. The
        // text and the count are untouched then, and the player can press again.
        m_sending = 0;
        if (!r.ok()) return;
        // Kept as the form's buffer keeps it: what does not fit is cut.
        AdviceReply reply;
        getAdviceCallBack(const_cast<char*>(r.body.data()), 1, r.body.size(), &reply);
        onReply(reply.text);
    });
}

void AdviceUIMediator::onReply(const char* text) {
    rapidjson::Document doc;
    // The space that AdviceReply puts in front is whitespace to the JSON parser. A reply cut at
    // 1022 bytes normally no longer parses and ends in the branch below, uncounted.
    doc.Parse(text);
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("code")) {
        GameDebugger::sendLog(kTag, 0, "advice: reply is no answer; ignored");
        return;
    }
    const rapidjson::Value& code = doc["code"];
    // Only a non-negative integer 0 counts as accepted; a string "0" or another number leaves the
    // text in place and uses up no send.
    if (!code.IsUint() || code.GetUint() != 0) return;
    CommonTipsManage::getInstance()->playAnimTipsText(kNoticeSent);
    adviceText.clear();
    if (m_dec != nullptr) m_dec->setString("");
    ++adviceCount;
    showSendsLeft();
}

void AdviceUIMediator::editBoxEditingDidBegin(cocos2d::ui::EditBox* editBox) {
    // editBoxReturn empties the box and leaves the text in the label, so opening the box again has
    // to fetch it from there for the player to go on editing.
    if (editBox != nullptr && m_dec != nullptr) editBox->setText(m_dec->getString());
}

void AdviceUIMediator::editBoxEditingDidEnd(cocos2d::ui::EditBox*) {}

void AdviceUIMediator::editBoxReturn(cocos2d::ui::EditBox* editBox) {
    if (editBox == nullptr) return;
    adviceText = editBox->getText();
    if (m_dec != nullptr) m_dec->setString(adviceText);
    // The label now shows the text; left in the box as well, it would be drawn twice.
    editBox->setText("");
}

}  // namespace fightNS
