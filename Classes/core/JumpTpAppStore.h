#pragma once

// Sends the player to a page (the store page of an update) through the system.
class JumpTpAppStore {
public:
    static void jumpToUrl(const char* url);
};
