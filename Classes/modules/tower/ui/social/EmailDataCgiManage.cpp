/*
 * Fetches the reward mails over HTTP and sends claims for them, each request on its own copy of a
 * shared curl handle run through SideTransfers. Reply bytes gather in a CUrlReadData that the
 * manager owns while the transfer holds a raw pointer to it. The completion callback zeroes the
 * transfer id, judges the reply and then updates m_list. Claims wait in m_claims and run from the
 * front, each completion starting the next. A transfer id of 0 means none is under way, and both
 * the claim loop and the buffer cleanup go by it.
 */
#include "modules/tower/ui/social/EmailDataCgiManage.h"

#include <algorithm>
#include <cstring>

#include <curl/curl.h>
#include <rapidjson/document.h>

#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"
#include "game/ServerTool.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kAttachmentToTake = 2;

size_t appendBounded(const char* data, size_t size, size_t count, void* readData) {
    auto* read = static_cast<CUrlReadData*>(readData);
    // Dividing the limit keeps size * count from overflowing, and the count != 0 test keeps the
    // division legal. With the limit at 2047, size 1 and count 3000 give 2047 / 3000 = 0, and 1 >
    // 0 refuses the block.
    if (read == nullptr || (count != 0 && size > CUrlReadData::kLimit / count)) {
        if (read != nullptr) read->tooLarge = true;
        return 0;
    }
    const size_t n = size * count;
    // received never exceeds kLimit, so this subtraction cannot wrap. With 2000 bytes held, a
    // block of 47 still fits and one of 48 is refused whole.
    if (n > CUrlReadData::kLimit - read->received) {
        read->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    std::memcpy(read->buffer + read->received, data, n);
    read->received += n;
    // received is at most 2047 here, the last index of the 2048-byte buffer, so the terminator
    // always has room.
    read->buffer[read->received] = '\0';
    return n;
}

struct Where {
    uint64_t playerId;
    std::string channel;
    int serverId;
};

Where where() {
    ServerTool* tool = ServerTool::getInstance();
    return {tool->m_playerId, ServerManager::getInstance()->getChannelByServerId(static_cast<uint32_t>(tool->m_serverId)),
            tool->m_serverId};
}

// A GET on a copy of the shared handle writing into `read`; 0 when no transfer could start.
unsigned startGet(const std::string& url, CUrlReadData* read, curl_write_callback writer, const char* service,
                  SideTransfers::Done done) {
    CURL* shared = ServerManager::getInstance()->getCurl();
    if (url.empty() || shared == nullptr) return 0;
    // The copy takes over the shared handle's options, and the settings below stay off the shared
    // handle.
    CURL* handle = curl_easy_duphandle(shared);
    if (handle == nullptr) return 0;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writer);
    // libcurl keeps this bare pointer, so the caller must hold the buffer until the transfer has
    // ended or been cancelled.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, read);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // Stops libcurl from using signals, for example to time out name lookups, which is unsafe in a
    // program with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    return SideTransfers::startWritten(handle, service, std::move(done), CUrlReadData::kLimit, &read->tooLarge);
}

// CURLE_OK alone is not enough: by default libcurl also reports it for a complete 404 or 500
// reply, so the status is checked too.
bool whole2xx(const SideTransfers::Result& r, const CUrlReadData& read) {
    return r.code == CURLE_OK && !r.tooLarge && !read.tooLarge && r.status >= 200 && r.status < 300;
}

bool readUint(const rapidjson::Value& object, const char* name, uint32_t& out) {
    const auto member = object.FindMember(name);
    // IsUint refuses negative numbers, fractions, quoted numbers and values above 4294967295; out
    // then keeps its old value.
    if (member == object.MemberEnd() || !member->value.IsUint()) return false;
    out = member->value.GetUint();
    return true;
}

bool readText(const rapidjson::Value& object, const char* name, std::string& out) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return false;
    // The explicit length keeps text that has a zero character inside it.
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

// Five item ids stand for currencies; a repeated one keeps its last amount.
bool takeCurrency(EmailData& mail, uint32_t id, uint32_t amount) {
    // Caps the unsigned amount before the signed cast: 3000000000 becomes 2147483647 instead of
    // turning negative.
    const auto value = static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX));
    switch (id) {
        case 83300: mail.gold = value; return true;
        case 83301: mail.dragonSouls = value; return true;
        case 83302: mail.stamina = value; return true;
        case 83303: mail.arenaCoins = value; return true;
        case 87300: mail.diamonds = value; return true;
        default: return false;
    }
}

// Fills the mail as it reads, so after a false return it may be half filled and must be thrown
// away, as readRewardMails does.
bool readMail(const rapidjson::Value& element, EmailData& mail) {
    if (!element.IsObject()) return false;
    uint32_t id = 0;
    const auto items = element.FindMember("item");
    if (!readUint(element, "id", id) || !readUint(element, "ts", mail.sendTime) || !readText(element, "title", mail.title) ||
        !readText(element, "sender", mail.senderName) || !readText(element, "msg", mail.content) ||
        items == element.MemberEnd() || !items->value.IsArray())
        return false;
    mail.mailId = id;
    mail.fromHttp = true;
    mail.attachmentState = kAttachmentToTake;
    for (const rapidjson::Value& item : items->value.GetArray()) {
        uint32_t itemId = 0, count = 0;
        // One malformed item rejects the whole mail, so no mail is listed with only part of its
        // attachment.
        if (!item.IsObject() || !readUint(item, "item_id", itemId) || !readUint(item, "item_num", count)) return false;
        // Currencies stay out of the item lists: 500 of 83300 and 3 of item 12 give gold 500,
        // itemIds {12} and itemCounts {3}.
        if (takeCurrency(mail, itemId, count)) continue;
        mail.itemIds.push_back(itemId);
        mail.itemCounts.push_back(count);
    }
    return true;
}

}  // namespace

size_t getEmailListCallBack(char* data, size_t size, size_t count, void* readData) {
    return appendBounded(data, size, count, readData);
}

size_t getEmailRewardCallBack(char* data, size_t size, size_t count, void* readData) {
    return appendBounded(data, size, count, readData);
}

EmailDataCgiManage* EmailDataCgiManage::getInstance() { return SingletonHolder<EmailDataCgiManage>::Instance(); }

void EmailDataCgiManage::clear() {
    // Both transfers are cancelled before their buffers are freed, because each one writes through
    // a raw pointer into its buffer. m_requests is left alone, so the count runs on across clears.
    SideTransfers::cancel(m_listTransfer);
    SideTransfers::cancel(m_claimTransfer);
    m_listTransfer = m_claimTransfer = 0;
    m_listData.reset();
    m_claimData.reset();
    m_claims.clear();
    m_listRequested = false;
    m_list.clear();
}

size_t EmailDataCgiManage::pendingTransfers() const {
    return (m_listTransfer != 0 ? 1 : 0) + m_claims.size();  // the claim under way is the first
}

bool EmailDataCgiManage::readRewardMails(const std::string& reply, std::vector<EmailData>& mails) {
    mails.clear();
    rapidjson::Document doc;
    doc.Parse(reply.c_str(), reply.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    const auto code = doc.FindMember("code");
    if (code == doc.MemberEnd() || !code->value.IsInt() || code->value.GetInt() != 0) return false;
    const auto rewards = doc.FindMember("reward");
    // A code 0 reply without a reward array counts as success with no mails, not as a bad reply.
    if (rewards == doc.MemberEnd() || !rewards->value.IsArray()) return true;
    int skipped = 0;
    for (const rapidjson::Value& element : rewards->value.GetArray()) {
        EmailData mail;
        if (readMail(element, mail)) mails.push_back(std::move(mail));
        else ++skipped;
    }
    if (skipped > 0) GameDebugger::sendLog(kTag, 0, "reward mails: %d malformed mails skipped", skipped);
    return true;
}

void EmailDataCgiManage::requestEmailListCgi() {
    if (m_listRequested) return;
    // Set before the outcome is known, so a fetch that fails or cannot start is not tried again
    // until clear().
    m_listRequested = true;
    ++m_requests;
    const Where w = where();
    const std::string url = CGIUtils::getEmailCgiPath(w.playerId, w.channel, w.serverId);
    GameDebugger::sendLog(kTag, 0, "reward mails: %s", url.c_str());
    SideTransfers::cancel(m_listTransfer);
    m_listData = std::make_unique<CUrlReadData>();
    m_listTransfer = startGet(url, m_listData.get(), &getEmailListCallBack, "reward mails",
                              [this](const SideTransfers::Result& r) {
                                  m_listTransfer = 0;
                                  // Taking the buffer into a local frees it on every way out of
                                  // the callback.
                                  std::unique_ptr<CUrlReadData> read = std::move(m_listData);
                                  // Emptied ahead of the checks, so a failed fetch leaves no mails
                                  // from an earlier one.
                                  m_list.clear();
                                  if (read == nullptr || !whole2xx(r, *read)) return;
                                  const std::string reply(read->buffer, read->received);
                                  if (!readRewardMails(reply, m_list))
                                      GameDebugger::sendLog(kTag, 0, "reward mails: the reply lists no mails");
                              });
    if (m_listTransfer == 0) m_listData.reset();
}

void EmailDataCgiManage::requestGetEmailCgi(uint64_t mailId) {
    m_claims.push_back({mailId, true});
    startNextClaim();
}

void EmailDataCgiManage::requestAllGetEmailCgi(uint64_t mailId) {
    m_claims.push_back({mailId, false});
    startNextClaim();
}

void EmailDataCgiManage::requestOneTimeGetAllEmail() {
    // All ids are queued before the first claim starts, because a finished claim may erase from
    // m_list and would upset this loop.
    for (const EmailData& mail : m_list) m_claims.push_back({mail.mailId, true});
    startNextClaim();
}

void EmailDataCgiManage::delEmailById(uint64_t mailId) {
    const auto it = std::find_if(m_list.begin(), m_list.end(), [mailId](const EmailData& m) { return m.mailId == mailId; });
    if (it != m_list.end()) m_list.erase(it);
}

// One claim at a time, so the service sees them in the order they were asked for.
void EmailDataCgiManage::startNextClaim() {
    // Goes round again only when a transfer could not start. With three claims queued and no curl
    // handle, all three end as failed in this one call; once a transfer starts, the nonzero id
    // ends the loop.
    while (m_claimTransfer == 0 && !m_claims.empty()) {
        const Claim claim = m_claims.front();
        // Read when the claim's turn comes, not when it was queued, so the URL carries the player
        // and server of that moment.
        const Where w = where();
        const std::string url = CGIUtils::getEmailRewardCgiPath(w.playerId, w.channel, w.serverId, claim.mailId);
        GameDebugger::sendLog(kTag, 0, "reward mail claim: %s", url.c_str());
        m_claimData = std::make_unique<CUrlReadData>();
        m_claimTransfer = startGet(url, m_claimData.get(), &getEmailRewardCallBack, "reward mail claim",
                                   [this, claim](const SideTransfers::Result& r) {
                                       // Must be zero before startNextClaim() below, or its loop
                                       // would not run and the queue would stall.
                                       m_claimTransfer = 0;
                                       // Judged before the reset on the next line, since whole2xx
                                       // reads the buffer's tooLarge flag.
                                       const bool done = m_claimData != nullptr && whole2xx(r, *m_claimData);
                                       m_claimData.reset();
                                       if (!m_claims.empty()) m_claims.pop_front();
                                       // The lambda holds its own copy of the claim, so it is
                                       // still valid after the queue entry is popped.
                                       claimEnded(claim, done);
                                       startNextClaim();
                                   });
        if (m_claimTransfer == 0) {
            m_claimData.reset();
            m_claims.pop_front();
            claimEnded(claim, false);
        }
    }
}

void EmailDataCgiManage::claimEnded(const Claim& claim, bool done) {
    if (!done) {
        GameDebugger::sendLog(kTag, 0, "reward mail %llu: the claim failed, the mail stays",
                              static_cast<unsigned long long>(claim.mailId));
        return;
    }
    if (claim.removeWhenDone) delEmailById(claim.mailId);
}

}  // namespace fightNS
