#include "comm/GameDebugger.h"

#include <cstdarg>
#include <cstdio>

#include "engine/Log.h"

namespace {

void writeLine(const char* format, va_list args) {
    char line[GameDebugger::kBufferSize];
    vsnprintf(line, sizeof(line), format, args);
    cocos2d::log("%s", line);
}

}  // namespace

void GameDebugger::sendLog(const char* /*tag*/, int, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void GameDebugger::report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}
