#pragma once
#include <string>

// The analytics forwarding behind the bridge's dataEye: an analytics command is a JSON object
// whose "type" names one operation; its keys are read in the operation's order, converted
// where the operation wants an int, long, flag or object, and handed to the analytics client
// unchanged. Reading commands answer the value read; every other command, an unknown "type"
// and a text that is not a JSON object answer "SUCCESS".
class ZVDataEye {
public:
    static std::string dataEye(const char* command);
};
