#pragma once
#include <string>

namespace cocos2d {

// The platform's modal message box. Desktop builds have no native one: the box is a log line
// and is kept as the last one shown, which a test or a driver can read and take away.
void MessageBox(const char* message, const char* title);

struct MessageBoxShown {
    std::string message;
    std::string title;
    int count = 0;  // boxes shown since the last take
};
// The last box and how many came since; the record is emptied.
MessageBoxShown takeMessageBoxes();

}  // namespace cocos2d
