#include "SheetWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <rapidjson/document.h>

#include "engine/Image.h"

namespace sheet {
namespace {

namespace fs = std::filesystem;
using Json = rapidjson::Value;

constexpr int kMaxSide = 1024;
constexpr int kRowWidth = 1024;

bool readColor(const Json& j, size_t first, std::array<unsigned char, 4>& out) {
    if (!j.IsArray() || j.Size() != first + 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (!j[static_cast<rapidjson::SizeType>(first + i)].IsInt()) return false;
        const int v = j[static_cast<rapidjson::SizeType>(first + i)].GetInt();
        if (v < 0 || v > 255) return false;
        out[i] = static_cast<unsigned char>(v);
    }
    return true;
}

void paint(std::vector<unsigned char>& pixels, int stride, int x0, int y0, const Frame& f) {
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const bool edge = x < f.borderWidth || y < f.borderWidth || x >= f.width - f.borderWidth ||
                              y >= f.height - f.borderWidth;
            const auto& c = edge ? f.borderColor : f.color;
            unsigned char* p = &pixels[(static_cast<size_t>(y0 + y) * stride + (x0 + x)) * 4];
            std::copy(c.begin(), c.end(), p);
        }
    }
}

bool savePicture(const std::vector<unsigned char>& pixels, int w, int h, const std::string& path, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    cocos2d::Image image;
    if (!image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8) ||
        !image.saveToFile(path, false)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

}  // namespace

std::array<unsigned char, 4> colorForName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return {static_cast<unsigned char>(h), static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h >> 16), 255};
}

bool parseDescription(const std::string& json, std::vector<Frame>& out, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str(), json.size());
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("frames") || !d["frames"].IsArray()) {
        error = "not an object with a list of frames";
        return false;
    }
    std::vector<Frame> frames;
    std::set<std::string> names;
    for (const Json& j : d["frames"].GetArray()) {
        Frame f;
        if (!j.IsObject() || !j.HasMember("name") || !j["name"].IsString()) {
            error = "a frame without a name";
            return false;
        }
        f.name = j["name"].GetString();
        const Json* size = j.HasMember("size") ? &j["size"] : nullptr;
        if (!size || !size->IsArray() || size->Size() != 2 || !(*size)[0].IsInt() || !(*size)[1].IsInt()) {
            error = "frame " + f.name + " has no size";
            return false;
        }
        f.width = (*size)[0].GetInt();
        f.height = (*size)[1].GetInt();
        if (f.width < 1 || f.height < 1 || f.width > kMaxSide || f.height > kMaxSide) {
            error = "frame " + f.name + " has a size outside 1 to 1024";
            return false;
        }
        f.color = colorForName(f.name);
        if (j.HasMember("color") && !readColor(j["color"], 0, f.color)) {
            error = "frame " + f.name + " has a colour that is not four values of 0 to 255";
            return false;
        }
        if (j.HasMember("border")) {
            const Json& b = j["border"];
            if (!b.IsArray() || b.Size() != 5 || !b[0].IsInt() || !readColor(b, 1, f.borderColor)) {
                error = "frame " + f.name + " has a border that is not [width, r, g, b, a]";
                return false;
            }
            f.borderWidth = std::max(0, b[0].GetInt());
        }
        if (!names.insert(f.name).second) {
            error = "two frames named " + f.name;
            return false;
        }
        frames.push_back(f);
    }
    out = std::move(frames);
    return true;
}

bool writeSheet(const std::vector<Frame>& frames, const std::string& pngPath, const std::string& plistPath,
                std::string& error) {
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 0, y = 0, rowHeight = 0, width = 1, height = 1;
    for (const Frame& f : frames) {
        if (x > 0 && x + f.width > kRowWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places.push_back({x, y});
        width = std::max(width, x + f.width);
        height = std::max(height, y + f.height);
        rowHeight = std::max(rowHeight, f.height);
        x += f.width + 1;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (size_t i = 0; i < frames.size(); ++i) paint(pixels, width, places[i].x, places[i].y, frames[i]);
    if (!savePicture(pixels, width, height, pngPath, error)) return false;

    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        text += "    <key>" + f.name + "</key>\n    <dict>\n";
        text += "      <key>frame</key><string>" + rectText(places[i].x, places[i].y, f.width, f.height) + "</string>\n";
        text += "      <key>offset</key><string>{0,0}</string>\n      <key>rotated</key><false/>\n";
        text += "      <key>sourceSize</key><string>" + sizeText(f.width, f.height) + "</string>\n    </dict>\n";
    }
    text += "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n";
    text += "    <key>textureFileName</key><string>" + fs::path(pngPath).filename().string() + "</string>\n";
    text += "    <key>size</key><string>" + sizeText(width, height) + "</string>\n  </dict>\n</dict>\n</plist>\n";
    std::ofstream out(plistPath, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        error = "cannot write " + plistPath;
        return false;
    }
    return true;
}

bool writeImage(const Frame& frame, const std::string& pngPath, std::string& error) {
    std::vector<unsigned char> pixels(static_cast<size_t>(frame.width) * frame.height * 4, 0);
    paint(pixels, frame.width, 0, 0, frame);
    return savePicture(pixels, frame.width, frame.height, pngPath, error);
}

}  // namespace sheet
