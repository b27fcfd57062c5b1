#pragma once

namespace cocos2d {

// printf-style line on stderr: the text and its newline go out in one write, so lines
// logged from two threads at once never join.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Drops every line from now on while `quiet` is set (programs that feed the readers garbage on
// purpose, such as the fuzzers, would print a line per input otherwise).
void setLogQuiet(bool quiet);

}  // namespace cocos2d
