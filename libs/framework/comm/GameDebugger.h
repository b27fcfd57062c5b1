#pragma once

// Debug output of the game. Callable from the main thread and from the socket thread: each
// call formats into a buffer of its own, so lines of the two never mix. Lines are cut at
// 6,143 characters. Never pass a secret (key, session id, password) to it.
class GameDebugger {
public:
    static constexpr int kBufferSize = 6144;

    // `tag` and the second argument are not used; callers pass "cocos2d-x debug info".
    static void sendLog(const char* tag, int, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The same, for the version-update path of the login screen.
    static void report(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
