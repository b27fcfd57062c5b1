#pragma once

// Debug output of the game. Callable from the main thread and from the socket thread: each
// call formats into a buffer of its own, so lines of the two never mix. Lines are cut at
// 6,143 characters. Never pass a secret (key, session id, password) to it.
class GameDebugger {
public:
    static constexpr int kBufferSize = 6144;

    // One line under a tag with a display colour (0xff0000 red for missing resources). The
    // line goes to the log without them; the observer, when set, hears all three.
    static void sendLog(const char* tag, int colour, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Main thread; null removes it. For tests that check what was reported.
    using Observer = void (*)(const char* tag, int colour, const char* line);
    static void setObserver(Observer observer);
    // The same, for the version-update path of the login screen.
    static void report(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
