// make_sheet_file <description.json> <out.png> [<out.plist>]: writes the sheet a readable
// description gives (see SheetWriter.h); without a frame list, the description's only frame
// as a picture of its own.
// make_sheet_file --atlas <atlas.json> <sheets folder> <out.png>: packs the sheets the atlas
// description names (each <sheets folder>/<name>.json) into <out.png> and writes their frame
// lists and links beside it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SheetWriter.h"

namespace {

// The file is read in binary, so its bytes reach the parser unchanged. A failed open prints its
// own reason here, which is why callers just return 1. An empty file still counts as read and
// leaves the verdict to the parser.
bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Returns the process's exit status. Every sheet is read and parsed before anything is written, so
// a bad description among them leaves the output folder untouched. The sheets keep the order of
// the atlas description, which is also the first index into `places`.
int writeAtlas(const std::string& description, const std::string& sheetsDir, const std::string& png) {
    std::string text, error;
    sheet::AtlasDescription atlas;
    if (!readText(description, text)) return 1;
    if (!sheet::parseAtlasDescription(text, atlas, error)) {
        std::fprintf(stderr, "%s: %s\n", description.c_str(), error.c_str());
        return 1;
    }
    std::vector<sheet::AtlasSheet> sheets;
    for (const std::string& name : atlas.sheets) {
        const std::string path = sheetsDir + "/" + name + ".json";
        sheet::AtlasSheet s{name, {}};
        if (!readText(path, text)) return 1;
        if (!sheet::parseDescription(text, s.frames, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        sheets.push_back(std::move(s));
    }
    const std::filesystem::path out(png);
    std::vector<std::vector<sheet::AtlasPlace>> places;
    // The order matters: the links point at the picture, and || skips them when it could not be
    // written. For "out/atlas.png" the lists and links go to "out" and the links' target is
    // "atlas.png", a bare name because link and picture share the folder.
    if (!sheet::writeAtlas(sheets, png, out.parent_path().string(), places, error) ||
        !sheet::linkPictures(atlas.linked, out.parent_path().string(), out.filename().string(), error)) {
        std::fprintf(stderr, "%s: %s\n", description.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Status 2 means a wrong command line, 1 a failure while reading, parsing or writing.
    if (argc == 5 && std::string(argv[1]) == "--atlas") return writeAtlas(argv[2], argv[3], argv[4]);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: %s <description.json> <out.png> [<out.plist>]\n"
                     "       %s --atlas <atlas.json> <sheets folder> <out.png>\n",
                     argv[0], argv[0]);
        return 2;
    }
    std::string text;
    if (!readText(argv[1], text)) return 1;
    std::vector<sheet::Frame> frames;
    std::string error;
    if (!sheet::parseDescription(text, frames, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    bool ok;
    // With a frame list any number of frames goes through to the sheet. Without one nothing could
    // tell frames apart in the picture, so both an empty description and one of two frames end in
    // the error below.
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
