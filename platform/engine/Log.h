#pragma once

namespace cocos2d {

// printf-style line on stderr.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}  // namespace cocos2d
