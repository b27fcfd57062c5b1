// make_tooldata_file sheet BASE NAME:WIDTHxHEIGHT:RRGGBBAA...
//   writes the sprite sheet BASE.pvr.ccz / BASE.plist with one solid frame per argument.
// make_tooldata_file png PATH WIDTHxHEIGHT:RRGGBBAA
//   writes one solid picture.
// make_tooldata_file json TYPE DESCRIPTION.json OUT
//   writes the tool-data file OUT of message TYPE ("toolData.ERoleSetD") from its description.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SheetWriter.h"
#include "ToolDataJson.h"

namespace {

// Splits text such as "32x48:ff0000ff" into width 32, height 48 and the hexadecimal colour
// 0xff0000ff. All three parts must be read and each side must lie in 1 to 4096, which also bounds
// the memory a picture takes. On false the caller's picture is untouched.
bool parsePicture(const std::string& text, tooldata_writer::Picture& picture) {
    int w = 0, h = 0;
    unsigned colour = 0;
    if (std::sscanf(text.c_str(), "%dx%d:%x", &w, &h, &colour) != 3 || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return false;
    picture = tooldata_writer::solid(w, h, colour);
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: make_tooldata_file sheet BASE NAME:WxH:RRGGBBAA...\n"
                 "       make_tooldata_file png PATH WxH:RRGGBBAA\n"
                 "       make_tooldata_file json TYPE DESCRIPTION.json OUT\n");
    return 2;
}

}  // namespace

// Returns 0 on success, 1 when the work failed and 2 for wrong arguments. The first check
// guarantees argv[1] to argv[3] for every kind. A successful branch returns at once, so only a
// failure with its error text reaches the final print.
int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string kind = argv[1];
    std::string error;
    if (kind == "json") {
        if (argc != 5) return usage();
        tooldata_writer::ToolDataSchema schema;
        // The schema must be loaded before encoding; if loading fails, the second call is skipped
        // and its error is the one printed.
        if (schema.load(tooldata_writer::ToolDataSchema::defaultFolder(), error) &&
            tooldata_writer::writeToolDataFromJson(schema, argv[2], argv[3], argv[4], error))
            return 0;
    } else if (kind == "png") {
        tooldata_writer::Picture picture;
        if (!parsePicture(argv[3], picture)) return usage();
        if (tooldata_writer::writePng(argv[2], picture, error)) return 0;
    } else if (kind == "sheet") {
        tooldata_writer::Sheet sheet;
        for (int i = 3; i < argc; ++i) {
            const std::string arg = argv[i];
            const size_t colon = arg.find(':');
            tooldata_writer::SheetFrame frame;
            // The first colon ends the name, so "stand:32x48:ff0000ff" gives "stand" and
            // "32x48:ff0000ff", and a name cannot contain a colon. One bad argument stops the run
            // before anything is written.
            if (colon == std::string::npos || !parsePicture(arg.substr(colon + 1), frame.picture)) return usage();
            frame.name = arg.substr(0, colon);
            sheet.frames.push_back(frame);
        }
        if (tooldata_writer::writeSheet(argv[2], sheet, error)) return 0;
    } else {
        return usage();
    }
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
}
