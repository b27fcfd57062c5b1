#pragma once

// One line of the table store's log (stderr), printf-style; a line feed is added.
void tableLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
