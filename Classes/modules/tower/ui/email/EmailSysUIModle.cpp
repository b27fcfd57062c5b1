/*
 * Builds the mail box's rows from one list answer. The reward mails held by EmailDataCgiManage go
 * in first, each server entry is converted to an EmailData and added behind them, and a final sort
 * by send time mixes the two. Template mails take their title and text from the m_SendMailSet
 * table, so its rows must be loaded before an answer is handled.
 */
#include "modules/tower/ui/email/EmailSysUIModle.h"

#include <algorithm>
#include <cstring>

#include "MailListAnswer.pb.h"
#include "MailRules.h"
#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"

namespace fightNS {
namespace {

constexpr int kTemplateMail = 1;


// Caps the unsigned wire value so the signed field cannot turn negative: 3000000000 becomes
// 2147483647, while 500 stays 500.
int32_t amount(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

}  // namespace

// Equal times give false both ways, as the sort's strict ordering requires; >= would break that.
bool MailDataCompare(const EmailData& a, const EmailData& b) { return a.sendTime > b.sendTime; }

std::string cutAtCharacter(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // text[limit] exists because the text is longer than limit. With "abc" plus one three-byte
    // character and limit 4, byte 4 is a continuation byte, so end steps back to 3 and "abc" is
    // returned.
    size_t end = limit;
    // Back over continuation bytes (10xxxxxx) to the start of the character the limit splits.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool EmailSysUIModle::onUpdateEmailList(const MailListAnswer& answer) {
    if (answer.result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onUpdateEmailList", 63,
                              static_cast<int>(answer.result()));
        return false;
    }
    // Placed first on purpose of order: the stable sort keeps a reward mail ahead of a server mail
    // with the same send time.
    m_mails = EmailDataCgiManage::getInstance()->getEmailList();
    m_mails.reserve(m_mails.size() + static_cast<size_t>(answer.mailentry_size()));
    const ResMapTempete<tagSendMailSet>& templates = GameConfigData::getInstance()->m_SendMailSet;
    for (const MailEntry& entry : answer.mailentry()) {
        const MailData& data = entry.maildata();
        EmailData mail;
        mail.mailId = entry.mailid();
        mail.sendTime = entry.sendtime();
        mail.readFlag = static_cast<int32_t>(entry.readed());
        mail.attachmentState = static_cast<int32_t>(entry.attachreceived());
        mail.kind = static_cast<int32_t>(data.type());
        mail.gold = amount(data.gold());
        mail.diamonds = amount(data.diamond());
        mail.stamina = amount(data.power());
        mail.dragonSouls = amount(data.dragonsoul());
        mail.arenaCoins = amount(data.competitivegold());
        mail.content = data.content();
        mail.title = data.title();
        if (mail.kind == kTemplateMail) {
            // The table key is the id inside maildata, not entry.mailid(), which identifies this
            // one mail.
            const tagSendMailSet* row = templates.getDataById(static_cast<int>(data.mailid()));
            if (row == nullptr) {
                GameDebugger::sendLog("cocos2d-x debug info", 0, "mail %llu: no send-mail row %llu, left out",
                                      static_cast<unsigned long long>(mail.mailId),
                                      static_cast<unsigned long long>(data.mailid()));
                continue;
            }
            mail.senderName = data.sendername();
            // Cut after the arguments are filled in, so their length counts towards the limit too.
            mail.content = cutAtCharacter(fillMailTemplate(fieldText(row->content, sizeof row->content), data.argv()),
                                          kMailTextLimit);
            mail.title = fieldText(row->title, sizeof row->title);
        }
        mail.itemIds.assign(data.attachitemid().begin(), data.attachitemid().end());
        mail.itemCounts.assign(data.attachitemnum().begin(), data.attachitemnum().end());
        mail.arguments.assign(data.argv().begin(), data.argv().end());
        m_mails.push_back(std::move(mail));
    }
    // Mails sent at the same second keep no particular order; the sort alone places them.
    std::stable_sort(m_mails.begin(), m_mails.end(), MailDataCompare);
    return true;
}

}  // namespace fightNS
