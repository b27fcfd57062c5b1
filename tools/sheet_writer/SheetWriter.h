#pragma once
#include <array>
#include <string>
#include <vector>

// Packs named solid-colour frames into one picture and writes the frame list beside it (a
// property list of format 2, frames unrotated and untrimmed), or writes one frame alone as a
// plain picture. The readable description, in JSON:
//
//   { "frames": [ { "name": "FrameGreen.png", "size": [20, 20], "color": [0, 200, 40, 255] },
//                 { "name": "dot.png", "size": [4, 4] } ] }
//
// A frame without "color" gets one from its name (a hash), so two frames rarely share one;
// frames that pictures are probed on give theirs. "border": [width, r, g, b, a] paints a
// frame's edge in another colour. Frames are laid in rows of at most 1024 pixels, one
// transparent pixel apart, in the order given.
namespace sheet {

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    std::array<unsigned char, 4> color{};
    int borderWidth = 0;
    std::array<unsigned char, 4> borderColor{};
};

// False with a reason when the text is not such a description (unknown shape, a frame
// without a name or a size of 1 to 1024 on each side, two frames of one name).
bool parseDescription(const std::string& json, std::vector<Frame>& out, std::string& error);

// The colour a frame without one gets.
std::array<unsigned char, 4> colorForName(const std::string& name);

// Writes the sheet's picture and its frame list; the list names the picture by its file
// name. False with a reason when a file cannot be written.
bool writeSheet(const std::vector<Frame>& frames, const std::string& pngPath, const std::string& plistPath,
                std::string& error);
// Writes the only frame as a picture of its own.
bool writeImage(const Frame& frame, const std::string& pngPath, std::string& error);

}  // namespace sheet
