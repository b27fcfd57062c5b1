// make_sheet_file <description.json> <out.png> [<out.plist>]: writes the sheet a readable
// description gives (see SheetWriter.h); without a frame list, the description's only frame
// as a picture of its own.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "SheetWriter.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <description.json> <out.png> [<out.plist>]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<sheet::Frame> frames;
    std::string error;
    if (!sheet::parseDescription(text.str(), frames, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    bool ok;
    if (argc == 4) {
        ok = sheet::writeSheet(frames, argv[2], argv[3], error);
    } else if (frames.size() == 1) {
        ok = sheet::writeImage(frames[0], argv[2], error);
    } else {
        error = "a picture of its own needs exactly one frame";
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
