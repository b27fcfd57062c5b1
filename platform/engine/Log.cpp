/*
 * Formats a message into a stack buffer, or into a heap buffer when it is too long, and writes it
 * to stderr with a newline added.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cocos2d {

namespace {

std::atomic<bool> g_quiet{false};

// The whole line and its newline in one write: lines of two threads never join.
void writeLine(const char* text, size_t length) {
    size_t done = 0;
    while (done < length) {
        // A short write resumes at the first unwritten byte; an error other than EINTR drops the
        // rest.
        const ssize_t n = ::write(STDERR_FILENO, text + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

void setLogQuiet(bool quiet) { g_quiet = quiet; }

void log(const char* format, ...) {
    if (!format || g_quiet) return;
    char small[1024];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small - 1, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
    // Up to 1022 characters fit, the newline replacing the terminator; 1023 go to the heap.
    if (static_cast<size_t>(n) < sizeof small - 1) {
        va_end(again);
        small[n] = '\n';
        writeLine(small, static_cast<size_t>(n) + 1);
        return;
    }
    std::vector<char> line(static_cast<size_t>(n) + 2);
    std::vsnprintf(line.data(), line.size() - 1, format, again);
    va_end(again);
    line[static_cast<size_t>(n)] = '\n';
    writeLine(line.data(), static_cast<size_t>(n) + 1);
}

}  // namespace cocos2d
