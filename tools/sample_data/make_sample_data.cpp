// make_sample_data <dir>: writes the sample data set into <dir>.
#include <cstdio>
#include <string>

#include "SampleData.h"
#include "comm/FrameKey.h"

// Exits with 2 when the argument count is wrong or FrameKey refuses its setting, both checked
// before writeSampleData runs, and with 1 when the writing fails; each message goes to stderr.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_data <dir>\n");
        return 2;
    }
    if (const char* refusal = FrameKey::settingError()) {
        std::fprintf(stderr, "make_sample_data: %s\n", refusal);
        return 2;
    }
    std::string error;
    if (!sample_data::writeSampleData(argv[1], error)) {
        std::fprintf(stderr, "make_sample_data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
