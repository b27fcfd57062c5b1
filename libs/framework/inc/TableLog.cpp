/*
 * Formats a log line into a fixed buffer, cutting text beyond 511 characters, then sends it to
 * GameDebugger if its header exists at build time, otherwise to stderr.
 */
#include "inc/TableLog.h"

#include <cstdarg>
#include <cstdio>

#if __has_include("comm/GameDebugger.h")
#include "comm/GameDebugger.h"
#define TABLE_LOG_TO_DEBUGGER 1
#endif

void tableLog(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
#ifdef TABLE_LOG_TO_DEBUGGER
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s", line);
#else
    fprintf(stderr, "%s\n", line);
#endif
}
