#pragma once

namespace cocos2d {

// printf-style line on stderr: the text and its newline go out in one write, so lines
// logged from two threads at once never join.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}  // namespace cocos2d
