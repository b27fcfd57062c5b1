#include "ZVDataEye.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "comm/GameDebugger.h"
#include "shell/AnalyticsClient.h"

namespace {

using Arg = AnalyticsClient::Arg;
enum class As { Plain, Int, Long, Flag, Object };
struct Key {
    const char* name;
    As as;
};
// The analytics client's answer turned into the command's result; null for commands that
// read nothing.
enum class Reads { Nothing, Text, Int, Long, Flag, Uid };
struct Command {
    const char* type;
    const char* operation;
    std::vector<Key> keys;
    Reads reads = Reads::Nothing;
};

constexpr As P = As::Plain, I = As::Int, L = As::Long, F = As::Flag, O = As::Object;

// Tested in this order; the in-level buy is the single blank, the keys keep their spellings.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"init", "initWithAppId:channelId:", {{"appId", P}, {"channelId", P}}},
        {"login", "loginWithAccountId:gameServer:accountType:accountGender:accountAge:accountLevel:",
         {{"accountId", P}, {"gameServer", P}, {"accountType", I}, {"accountGender", I}, {"accountAge", I}, {"accountLevel", I}}},
        {"setLevel", "setLevel:", {{"accountLevel", I}}},
        {"logout", "logout", {}},
        {"setAccountTag", "setAccountTag:andSubTag:", {{"accountTag", P}, {"subTag", P}}},
        {"removeAccountTag", "removeAccountTag:andSubTag:", {{"accountTag", P}, {"subTag", P}}},
        {"setLevelBegin", "setLevelBegin:", {{"levelId", P}}},
        {"setLevelComplete", "setLevelComplete:", {{"levelId", P}}},
        {"setLevelFail", "setLevelFail:andReason:", {{"levelId", P}, {"reason", P}}},
        {"setTaskBegin", "setTaskBegin:andTaskType:", {{"taskId", P}, {"taskType", I}}},
        {"setTaskComplete", "setTaskComplete:", {{"taskId", P}}},
        {"setTaskFail", "setTaskFail:andReason:", {{"taskId", P}, {"reason", P}}},
        {"buyItem", "buyItem:itemType:itemCount:virtualCurrency:currencyType:consumePoint:",
         {{"itemId", P}, {"itemType", P}, {"itemCount", I}, {"virtualCurrency", I}, {"currencyType", P}, {"consumePoint", P}}},
        {"getItem", "getItem:itemType:itemCount:reason:", {{"itemId", P}, {"itemType", P}, {"itemCount", I}, {"reason", P}}},
        {"consumeItem", "consumeItem:itemType:itemCount:reason:",
         {{"itemId", P}, {"itemType", P}, {"itemCount", I}, {"reason", P}}},
        {" ", "buyInLevel:itemType:itemCount:virtualCurrency:currency:consumePoint:levelId:",
         {{"itemId", P}, {"itemType", P}, {"itemCnt", I}, {"vituralCurrency", I}, {"currencyType", P}, {"consumePoint", P},
          {"levelId", P}}},
        {"getInLevel", "getInLevel:itemType:itemCount:reason:levelId:",
         {{"itemId", P}, {"itemType", P}, {"itemCnt", I}, {"reason", P}, {"levelId", P}}},
        {"consumeInLevel", "consumeInLevel:itemType:itemCount:reason:levelId:",
         {{"itemId", P}, {"itemType", P}, {"itemCnt", I}, {"reason", P}, {"levelId", P}}},
        // The command carries no level id; the client's level argument is passed as null.
        {"gainInLevel", "gainInLevel:coinType:gain:left:levelId:",
         {{"reason", P}, {"coinType", P}, {"gain", L}, {"left", L}, {"", P}}},
        {"lostInLevel", "lostInLevel:coinType:lost:left:", {{"reason", P}, {"coinType", P}, {"lost", L}, {"left", L}}},
        {"onEvent", "onEvent:", {{"eventId", P}}},
        {"onSingleEvent", "onSingleEvent:label:", {{"eventId", P}, {"label", P}}},
        {"onMuchEvent", "onMuchEvent:dic:", {{"eventId", P}, {"dic", O}}},
        {"onEventCount", "onEventCount:count:", {{"eventId", P}, {"count", I}}},
        {"onEventDuration", "onEventDuration:duration:", {{"eventId", P}, {"duration", L}}},
        {"onSingleEventDuration", "onSingleEventDuration:label:duration:", {{"eventId", P}, {"label", P}, {"duration", L}}},
        {"onMuchEventDuration", "onMuchEventDuration:dic:duration:", {{"eventId", P}, {"dic", O}, {"duration", L}}},
        {"onEventBeginOne", "onEventBeginOne:", {{"eventId", P}}},
        {"onEventBeginTwo", "onEventBeginTwo:dictionary:", {{"eventId", P}, {"dic", O}}},
        {"onEventBeginThree", "onEventBeginThree:dictionary:flag:", {{"eventId", P}, {"dic", O}, {"flag", P}}},
        {"onEventEndOne", "onEventEndOne:", {{"eventId", P}}},
        {"onEventEndTwo", "onEventEndTwo:flag:", {{"eventId", P}, {"flag", P}}},
        {"reportError", "reportError:error:", {{"title", P}, {"error", P}}},
        {"update", "update", {}},
        {"getParamterString", "getParamterString:defaultValue:", {{"key", P}, {"defaultValue", P}}, Reads::Text},
        {"getParameterInt", "getParameterInt:defaultValue:", {{"key", P}, {"defaultValue", I}}, Reads::Int},
        {"getParameterLong", "getParameterLong:defaultValue:", {{"key", P}, {"defaultValue", L}}, Reads::Long},
        {"getParameterBool", "getParameterBool:defaultValue:", {{"key", P}, {"defaultValue", F}}, Reads::Flag},
        {"play", "play:roomType:currencyType:loseOrGain:tax:left:",
         {{"roomId", P}, {"roomType", P}, {"currencyType", P}, {"loseOrGain", L}, {"tax", L}, {"left", L}}},
        {"lost", "lost:roomType:currencyType:lost:left:",
         {{"roomId", P}, {"roomType", P}, {"currencyType", P}, {"loseOrGain", L}, {"left", L}}},
        {"gain", "gain:roomType:currencyType:gain:left:",
         {{"roomId", P}, {"roomType", P}, {"currencyType", P}, {"gain", L}, {"left", L}}},
        {"setVersion", "setVersion:", {{"version", P}}},
        {"setUploadInterval", "setUploadInterval:", {{"second", I}}},
        {"uploadNow", "uploadNow", {}},
        {"getUID", "getUID", {}, Reads::Uid},
    };
    return table;
}

std::string textOf(const rapidjson::Value& v) {
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    rapidjson::StringBuffer b;
    rapidjson::Writer<rapidjson::StringBuffer> w(b);
    v.Accept(w);
    return b.GetString();
}

// A text's leading integer, as the platform's number reading takes it: blanks, a sign,
// digits; saturated at the type's ends.
long long leadingInteger(const std::string& text, long long lo, long long hi) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

long long integerOf(const rapidjson::Value* v, long long lo, long long hi) {
    if (v == nullptr) return 0;
    if (v->IsInt64()) {
        const long long n = v->GetInt64();
        return n < lo ? lo : (n > hi ? hi : n);
    }
    if (v->IsNumber()) {
        const double d = v->GetDouble();
        return d <= static_cast<double>(lo) ? lo : (d >= static_cast<double>(hi) ? hi : static_cast<long long>(d));
    }
    if (v->IsString()) return leadingInteger(v->GetString(), lo, hi);
    return 0;
}

bool flagOf(const rapidjson::Value* v) {
    if (v == nullptr) return false;
    if (v->IsNumber()) return v->GetDouble() != 0;
    if (v->IsBool()) return v->GetBool();
    if (!v->IsString() || v->GetStringLength() == 0) return false;
    const char c = v->GetString()[0];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

Arg argOf(const rapidjson::Document& doc, const Key& key) {
    const rapidjson::Value* v = nullptr;
    if (key.name[0] != '\0' && doc.HasMember(key.name)) v = &doc[key.name];
    Arg a;
    switch (key.as) {
    case As::Int: a.kind = Arg::Kind::Int; a.value = integerOf(v, INT_MIN, INT_MAX); break;
    case As::Long: a.kind = Arg::Kind::Long; a.value = integerOf(v, LLONG_MIN, LLONG_MAX); break;
    case As::Flag: a.kind = Arg::Kind::Flag; a.value = flagOf(v) ? 1 : 0; break;
    case As::Object:
        if (v != nullptr && v->IsObject()) {
            a.kind = Arg::Kind::Object;
            a.text = textOf(*v);
        }
        break;
    case As::Plain:
        if (v != nullptr && (v->IsString() || v->IsNumber())) {
            a.kind = v->IsString() ? Arg::Kind::Text : Arg::Kind::Number;
            a.text = textOf(*v);
        }
        break;
    }
    return a;
}

std::string readResult(Reads reads, const std::vector<Arg>& args) {
    auto fallback = [&]() -> std::string {
        const Arg& d = args[1];
        if (d.kind == Arg::Kind::Text || d.kind == Arg::Kind::Number) return d.text;
        return std::to_string(d.value);
    };
    const std::string key = args.empty() ? "" : args[0].text;
    switch (reads) {
    case Reads::Nothing: return "SUCCESS";
    case Reads::Uid: return AnalyticsClient::uid();
    case Reads::Text: return AnalyticsClient::parameter(key, fallback());
    case Reads::Int:
        return std::to_string(AnalyticsClient::hasParameter(key) ? leadingInteger(AnalyticsClient::parameter(key, ""), INT_MIN, INT_MAX)
                                                                 : args[1].value);
    case Reads::Long:
        return std::to_string(AnalyticsClient::hasParameter(key)
                                  ? leadingInteger(AnalyticsClient::parameter(key, ""), LLONG_MIN, LLONG_MAX)
                                  : args[1].value);
    case Reads::Flag: {
        bool on = args[1].value != 0;
        if (AnalyticsClient::hasParameter(key)) {
            rapidjson::Value text;
            const std::string stored = AnalyticsClient::parameter(key, "");
            text.SetString(stored.c_str(), static_cast<rapidjson::SizeType>(stored.size()));
            on = flagOf(&text);
        }
        return on ? "YES" : "NO";
    }
    }
    return "SUCCESS";
}

}  // namespace

std::string ZVDataEye::dataEye(const char* command) {
    rapidjson::Document doc;
    if (command == nullptr) return "SUCCESS";
    doc.Parse(command);
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("type") || !doc["type"].IsString()) return "SUCCESS";
    const std::string type = doc["type"].GetString();
    for (const Command& c : commands()) {
        if (type != c.type) continue;
        std::vector<Arg> args;
        for (const Key& k : c.keys) args.push_back(argOf(doc, k));
        if (type == "init") GameDebugger::sendLog("ZVSDK", 0, "come in  ZVSDK_delegate::dataEye init");
        if (type == "login") GameDebugger::sendLog("ZVSDK", 0, "come in  ZVSDK_delegate::dataEye login");
        AnalyticsClient::report(c.operation, args);
        if (type == "login") GameDebugger::sendLog("ZVSDK", 0, "come in  ZVSDK_delegate::dataEye login end");
        return readResult(c.reads, args);
    }
    return "SUCCESS";
}
