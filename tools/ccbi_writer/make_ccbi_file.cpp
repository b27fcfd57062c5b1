// make_ccbi_file <description.json> <out.ccbi>: writes the layout a readable description gives
// (see CcbiDescription.h).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "CcbiDescription.h"
#include "CcbiWriter.h"

// Exits with 2 for a wrong argument count and 1 when reading, parsing or writing fails. The output
// is opened only after the description has parsed, so a rejected description leaves an existing
// output file as it was.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <description.json> <out.ccbi>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ccbi::Document doc;
    std::string error;
    if (!ccbi::parseDescription(text.str(), doc, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!ccbi::writeCcbiFile(doc, argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
