#pragma once
#include <map>
#include <string>
#include <vector>

// The analytics and event-reporting client the account SDK forwards to. Stand-in: it records
// every call with its arguments in order and answers the online-parameter reads from values
// tests set.
class AnalyticsClient {
public:
    struct Arg {
        enum class Kind { Null, Text, Number, Int, Long, Flag, Object } kind = Kind::Null;
        std::string text;       // Text, Number (as written), Object (compact JSON)
        long long value = 0;    // Int, Long, Flag (0 or 1)
        bool operator==(const Arg& o) const { return kind == o.kind && text == o.text && value == o.value; }
    };
    struct Call {
        std::string operation;
        std::vector<Arg> args;
    };

    static void report(const std::string& operation, const std::vector<Arg>& args);
    static const std::vector<Call>& calls();

    // Online parameters: the value of `key` when one was set, else the default given.
    static void setParameter(const std::string& key, const std::string& value);
    static std::string parameter(const std::string& key, const std::string& fallback);
    static bool hasParameter(const std::string& key);
    static std::string uid();

    static void reset();
};
