#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The activity service's settings as the local game server tells them: every settings request
// (431 to 573, field-less) is answered under its id + 1 with a record whose "content" names
// that answer ("activity 432"; 452 has no text and goes empty); a rank request (709) under 710
// with the rank index asked and the world's dates; the lottery wheel's (765) under 766 with the
// world's result; the rates (517) under 518 with the world's entries. The function notice (463)
// is pushed with the world's result, function numbers and time stamps. Safe on any thread.
struct ActivityWorld {
    uint32_t carnivalResult = 0;
    uint32_t functionResult = 0;
    std::vector<uint32_t> functions;
    std::vector<uint32_t> functionStamps;
    uint32_t rankStartYear = 2015, rankStartMonth = 3, rankStartDay = 1;
    uint32_t rankEndYear = 2015, rankEndMonth = 3, rankEndDay = 3;
    struct Rate {
        uint32_t type;
        uint32_t startYear, startMonth, startDay, endYear, endMonth, endDay;
        double rate;
    };
    std::vector<Rate> rates;
};

class ActivityAnswers : public AreaAnswers<ActivityWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body) const;
    static bool isSettingsRequest(uint16_t requestId);
    // The body of notice 463; false for another id.
    bool notice(uint16_t id, std::string& body) const;
};
