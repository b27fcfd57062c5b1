#pragma once
#include <functional>
#include <map>
#include <string>

// The game's one facade for analytics events. Each call builds one record of string keys and
// values with the event's numeric type under "type", and returns it; no analytics service is
// attached, so nothing is delivered beyond an observer the tests may set. Any thread may call it.
class VAzoChannel {
public:
    using Record = std::map<std::string, std::string>;

    using Observer = std::function<void(const Record&)>;

    static VAzoChannel* instance();
    // Sees every record built from now on; null detaches it.
    static void setObserver(Observer observer);

    Record login(const std::string& accountId);
    Record onEnterGame(const std::string& accountType, const std::string& sex, const std::string& age,
                       const std::string& gameServer, const std::string& level);
    Record levelPush(const std::string& level);
    Record addTag(const std::string& nodeTag, const std::string& subTag);
    Record levelBegin(const std::string& levelId);
    Record levelComplete(const std::string& levelId);
    Record levelFaild(const std::string& levelId, const std::string& reason);
    Record getItem(const std::string& itemId, const std::string& itemType, const std::string& itemCount,
                   const std::string& reason, const std::string& levelId);
    Record getCoin(const std::string& reason, const std::string& coinType, const std::string& gain,
                   const std::string& left, const std::string& levelId);
    Record lostCoin(const std::string& reason, const std::string& coinType, const std::string& lost,
                    const std::string& left, const std::string& levelId);
    Record eventBegin(const std::string& eventId);
    Record eventEnd(const std::string& eventId);
    Record upLoadDataImmediately();
    // Socket thread: the empty-wait count and the seconds since the last input, in decimal.
    Record heartbeatTimeout(const std::string& count, const std::string& time);

private:
    // Hands a finished record to the attached observer; there is no service.
    Record deliver(Record record);
};
