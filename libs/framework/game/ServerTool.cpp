#include "game/ServerTool.h"

#include <google/protobuf/message_lite.h>
#include <rapidjson/document.h>

#include <atomic>
#include <cstdint>

#include "EnterGameAnswer.pb.h"
#include "comm/FrameCodec.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/Network.h"
#include "comm/ProtoPackTool.h"
#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "engine/FileUtils.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "inc/Buffer.h"

namespace {

constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr const char* kAdChannelFile = "tovra/adChannel.png";
constexpr const char* kLoginCgiFile = "login_cgi_name";
constexpr const char* kDefaultLoginCgi = "cgi_game_login";
constexpr int kEnterGameAnswerId = 10;

enum class JsonRead { Found, Absent, Damaged };

// The string member `name` of the JSON object in `file`: Absent when the file or the member is
// missing, Damaged when the file is not a JSON object or the member is not a string.
JsonRead readJsonMember(const char* file, const char* name, std::string& out) {
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) return JsonRead::Absent;
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return JsonRead::Damaged;
    auto it = doc.FindMember(name);
    if (it == doc.MemberEnd()) return JsonRead::Absent;
    if (!it->value.IsString()) return JsonRead::Damaged;
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return JsonRead::Found;
}

bool readJsonString(const char* file, const char* name, std::string& out) {
    return readJsonMember(file, name, out) == JsonRead::Found;
}

}  // namespace

ServerTool::ServerTool() : m_main_thread_id(std::this_thread::get_id()) {
    m_network = new Network(this);
    m_dataBackHandle = TEventHandle<ServerTool>(this, &ServerTool::onDataBack);
    TMessage::getInstance()->listenMsg(Network::NET_DATA_BACK, m_dataBackHandle);
}

ServerTool* ServerTool::getInstance() {
    return SingletonHolder<ServerTool>::Instance();
}

int ServerTool::send(int id, google::protobuf::MessageLite& message) {
    GAME_ASSERT(SERVER_TOOL->m_main_thread_id == std::this_thread::get_id());
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    held.sendStarts();
    const bool hold = held.holds(id);
    if (!hold && id != kLoginRequestId && !m_loginGate.load()) return 0;
    std::lock_guard<std::mutex> lock(sendbuffer_lock);
    char* frame = nullptr;
    int length = 0;
    if (ProtoPackTool::getByteFromProto(id, &message, &frame, length) != 1) return -1;
    // Sealing enciphers in place: the plain body is what a later resend seals again.
    std::string body(frame + FrameCodec::kHeaderSize, static_cast<std::size_t>(length) - FrameCodec::kHeaderSize);
    if (hold) {
        // Kept unsealed: it takes its sequence number when it really goes out. One the re-login
        // supersedes is refused (and reported) instead.
        return held.keep(id, std::move(body)) ? length : 0;
    }
    int sealed = static_cast<int>(FrameCodec::sealFrame(reinterpret_cast<uint8_t*>(frame), m_sequence));
    if (sealed == 0) return -1;
    ++m_sequence;
    held.sent(id, body);
    m_network->sendRequest(id, held.lastTicket(), body, frame, sealed);
    if (id == kLoginRequestId) m_loginGate.store(true);
    return sealed;
}

int ServerTool::sendHeartbeat() {
    std::lock_guard<std::mutex> lock(sendbuffer_lock);
    uint8_t frame[FrameCodec::kHeaderSize];
    FrameCodec::buildHeartbeat(frame, m_sequence);
    ++m_sequence;
    int length = static_cast<int>(FrameCodec::kHeaderSize);
    m_network->sendBuf(reinterpret_cast<char*>(frame), length);
    return length;
}

void ServerTool::logIncompleteOnce(int id) {
    if (m_incompleteLogged.test(static_cast<std::size_t>(id))) return;
    m_incompleteLogged.set(static_cast<std::size_t>(id));
    // The body may carry session values: only the id is written.
    GameDebugger::sendLog(kLogTag, 0, "message %d parsed incompletely; dispatched with the fields read", id);
}

void ServerTool::onDataBack(TEvent* event) {
    CBuffer* buffer = static_cast<CBuffer*>(event->data);
    if (buffer == nullptr) return;
    // The data hub's models listen on this endpoint: they exist before a frame is dispatched.
    fightNS::GameServerData::getInstance();
    std::unique_lock<std::mutex> lock(g_netbuffer_lock);
    while (buffer->GetDataLen() >= static_cast<int>(FrameCodec::kHeaderSize)) {
        FrameCodec::CutFrame cut;
        const FrameCodec::Cut result = FrameCodec::cutFrame(reinterpret_cast<uint8_t*>(buffer->GetData()),
                                                            static_cast<std::size_t>(buffer->GetDataLen()), cut);
        if (result == FrameCodec::Cut::NeedMore) return;
        if (result == FrameCodec::Cut::Broken) {
            // No length to resynchronise on: throw the stream away and log in again.
            buffer->ResetData();
            m_damagedInRow.store(0);
            lock.unlock();
            GameDebugger::sendLog(kLogTag, 0, "frame length below %d: link dropped",
                                  static_cast<int>(FrameCodec::kHeaderSize));
            m_network->ConnectDown();
            return;
        }
        if (result == FrameCodec::Cut::Damaged) {
            if (m_damagedInRow.fetch_add(1) + 1 >= kDamagedFramesToDrop) {
                // Lengths that keep cutting garbage: the stream never finds a frame again.
                buffer->ResetData();
                lock.unlock();
                m_damagedInRow.store(0);
                GameDebugger::sendLog(kLogTag, 0, "%d frames in a row failed their CRC: link dropped",
                                      kDamagedFramesToDrop);
                m_network->ConnectDown();
                return;
            }
            buffer->RemoveData(static_cast<int>(cut.length));
            lock.unlock();
            GameDebugger::sendLog(kLogTag, 0, "frame of %d bytes failed its CRC: dropped", static_cast<int>(cut.length));
            return;
        }
        const int id = cut.id;
        // A peer that answers heartbeats but sends nothing else whole is still given up.
        if (id != 0) m_damagedInRow.store(0);
        char* message = nullptr;
        bool complete = false;
        if (id != 0) {
            complete = ProtoPackTool::getProtoFromByte(id, cut.body, static_cast<int>(cut.bodyLength), &message);
        }
        buffer->RemoveData(static_cast<int>(cut.length));
        lock.unlock();
        if (id == 0) {
            sendMsg(0);
        } else if (message != nullptr) {
            if (!complete) logIncompleteOnce(id);
            fightNS::HeldRequests::instance().arrived(id);
            // Requests the game's own listeners send on entering go out at once.
            if (id == kEnterGameAnswerId && reinterpret_cast<EnterGameAnswer*>(message)->result() == 0)
                fightNS::HeldRequests::instance().enteredGame();
            sendMsg(id, message);
        } else {
            GameDebugger::sendLog(kLogTag, 0, "message %d has no class: dropped", id);
        }
        lock.lock();
    }
}

void ServerTool::connectServer(int) {
    // A port outside 1 to 65535 is passed as 0, which fails the connect instead of wrapping.
    const bool valid = m_port > 0 && m_port <= 65535;
    m_network->connnectSvr(m_host.c_str(), valid ? static_cast<unsigned short>(m_port) : 0);
}

bool ServerTool::readAdChannelMember(const char* name, std::string& out) {
    const JsonRead r = readJsonMember(kAdChannelFile, name, out);
    if (r == JsonRead::Damaged) {
        // Read again on every login; said once.
        static std::atomic<bool> told{false};
        if (!told.exchange(true)) {
            GameDebugger::sendLog(kLogTag, 0, "%s is damaged (not a JSON object with text members); the default channel is used",
                                  kAdChannelFile);
        }
    }
    return r == JsonRead::Found;
}

std::string ServerTool::getTovraAdChannelId() {
    if (m_adChannel.empty()) readAdChannelMember("adChannel", m_adChannel);
    return m_adChannel;
}

std::string ServerTool::getLoginCgiName() {
    if (!m_loginCgiRead) {
        if (!readJsonString(kLoginCgiFile, "login_cgi", m_loginCgiName)) m_loginCgiName = kDefaultLoginCgi;
        m_loginCgiRead = true;
    }
    return m_loginCgiName;
}
