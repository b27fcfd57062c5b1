#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

// Pins the process time zone for one test and puts the previous one back.
class TzGuard {
public:
    explicit TzGuard(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TzGuard() {
        if (had_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};
