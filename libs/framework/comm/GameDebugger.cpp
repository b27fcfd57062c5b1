/*
 * Both entry points format their arguments into a stack buffer through writeLine, which passes the
 * finished line to the engine log and then to the observer, if one is set.
 */
#include "comm/GameDebugger.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "engine/Log.h"

namespace {

std::atomic<GameDebugger::Observer> g_observer{nullptr};

void writeLine(const char* tag, int colour, const char* format, va_list args) {
    char line[GameDebugger::kBufferSize];
    vsnprintf(line, sizeof(line), format, args);
    cocos2d::log("%s", line);
    // The pointer is loaded once, so the test and the call use the same observer even if another
    // thread replaces it in between.
    if (GameDebugger::Observer observer = g_observer.load()) observer(tag ? tag : "", colour, line);
}

}  // namespace

void GameDebugger::setObserver(Observer observer) { g_observer.store(observer); }

void GameDebugger::sendLog(const char* tag, int colour, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(tag, colour, format, args);
    va_end(args);
}

void GameDebugger::report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(nullptr, 0, format, args);
    va_end(args);
}
