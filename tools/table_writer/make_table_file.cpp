// make_table_file <out.bin> <record size> [version] [name] < records
// Reads the raw record bytes (file order, whole records) from standard input and writes an
// enciphered table file under the frame key (GAME_FRAME_KEY, or the built-in default).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "TableFileWriter.h"
#include "comm/FrameKey.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out.bin> <record size> [version] [name] < records\n", argv[0]);
        return 2;
    }
    if (const char* refusal = FrameKey::settingError()) {
        std::fprintf(stderr, "make_table_file: %s\n", refusal);
        return 2;
    }
    table_writer::TableFile file;
    file.unit = std::atoi(argv[2]);
    if (argc > 3) file.version = std::atoi(argv[3]);
    if (argc > 4) file.name = argv[4];
    if (file.unit <= 0) {
        std::fprintf(stderr, "record size must be positive\n");
        return 2;
    }
    std::cin >> std::noskipws;
    file.records.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    if (file.records.size() % static_cast<size_t>(file.unit) != 0) {
        std::fprintf(stderr, "input is not a whole number of %d-byte records\n", file.unit);
        return 1;
    }
    if (!table_writer::writeTableFile(argv[1], file)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
