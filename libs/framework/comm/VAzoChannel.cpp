/*
 * Turns each analytics call into a map of strings and passes it through one common step, deliver,
 * which shows it to the observer and gives it back to the caller. The event methods hold no state:
 * they differ only in the type code and the keys they fill in. The values are taken as given, so
 * numbers must arrive already turned into text. The observer is the one thing shared, and one lock
 * covers both replacing and calling it.
 */
#include "comm/VAzoChannel.h"

#include <mutex>

namespace {
// Guards the observer slot. An unguarded setObserver could replace the std::function while another
// thread is calling it.
std::mutex g_observerLock;
// Created on first use, so the slot exists even when a call comes during the static initialisation
// of another source file.
VAzoChannel::Observer& observer() {
    static VAzoChannel::Observer o;
    return o;
}
}  // namespace

void VAzoChannel::setObserver(Observer o) {
    std::lock_guard<std::mutex> g(g_observerLock);
    observer() = std::move(o);
}

VAzoChannel::Record VAzoChannel::deliver(Record record) {
    // The lock is held while the observer runs, so the observer must not call an event method or
    // setObserver: std::mutex cannot be locked again by the thread that holds it.
    std::lock_guard<std::mutex> g(g_observerLock);
    // An empty std::function throws when called, hence the test; with no observer the record only
    // goes back to the caller.
    if (observer()) observer()(record);
    return record;
}

VAzoChannel* VAzoChannel::instance() {
    static VAzoChannel channel;  // stateless; the static is safe to create from either thread
    return &channel;
}

VAzoChannel::Record VAzoChannel::login(const std::string& accountId) {
    return deliver({{"type", "0"}, {"accountId", accountId}});
}

VAzoChannel::Record VAzoChannel::onEnterGame(const std::string& accountType, const std::string& sex,
                                             const std::string& age, const std::string& gameServer,
                                             const std::string& level) {
    return deliver({{"type", "2"}, {"accountType", accountType}, {"sex", sex}, {"age", age},
                    {"gameServer", gameServer}, {"level", level}});
}

VAzoChannel::Record VAzoChannel::levelPush(const std::string& level) {
    return deliver({{"type", "3"}, {"level", level}});
}

VAzoChannel::Record VAzoChannel::addTag(const std::string& nodeTag, const std::string& subTag) {
    return deliver({{"type", "4"}, {"nodeTag", nodeTag}, {"subTag", subTag}});
}

VAzoChannel::Record VAzoChannel::levelBegin(const std::string& levelId) {
    return deliver({{"type", "6"}, {"levelId", levelId}});
}

VAzoChannel::Record VAzoChannel::levelComplete(const std::string& levelId) {
    return deliver({{"type", "7"}, {"levelId", levelId}});
}

VAzoChannel::Record VAzoChannel::levelFaild(const std::string& levelId, const std::string& reason) {
    return deliver({{"type", "8"}, {"levelId", levelId}, {"reason", reason}});
}

VAzoChannel::Record VAzoChannel::getItem(const std::string& itemId, const std::string& itemType,
                                         const std::string& itemCount, const std::string& reason,
                                         const std::string& levelId) {
    return deliver({{"type", "21"}, {"itemId", itemId}, {"itemType", itemType}, {"itemCount", itemCount},
                    {"reason", reason}, {"levelId", levelId}});
}

VAzoChannel::Record VAzoChannel::getCoin(const std::string& reason, const std::string& coinType,
                                         const std::string& gain, const std::string& left,
                                         const std::string& levelId) {
    return deliver({{"type", "23"}, {"reason", reason}, {"coinType", coinType}, {"gain", gain},
                    {"left", left}, {"levelId", levelId}});
}

VAzoChannel::Record VAzoChannel::lostCoin(const std::string& reason, const std::string& coinType,
                                          const std::string& lost, const std::string& left,
                                          const std::string& levelId) {
    return deliver({{"type", "24"}, {"reason", reason}, {"coinType", coinType}, {"lost", lost},
                    {"left", left}, {"levelId", levelId}});
}

VAzoChannel::Record VAzoChannel::eventBegin(const std::string& eventId) {
    return deliver({{"type", "32"}, {"eventId", eventId}});
}

VAzoChannel::Record VAzoChannel::eventEnd(const std::string& eventId) {
    return deliver({{"type", "34"}, {"eventId", eventId}});
}

// Carries no data besides its type; nothing is stored here that it could flush.
VAzoChannel::Record VAzoChannel::upLoadDataImmediately() {
    return deliver({{"type", "49"}});
}

VAzoChannel::Record VAzoChannel::heartbeatTimeout(const std::string& count, const std::string& time) {
    return deliver({{"type", "53"}, {"count", count}, {"time", time}});
}
