/*
 * Encodes JSON text as protocol buffer bytes, guided by .proto files read at run time instead of
 * generated classes. ToolDataSchema::load collects messages and fields with regular expressions
 * and has to run before any encoding. encodeJson then parses the text and hands it to Encoder,
 * where message and value call each other down through nested objects. Errors travel back as
 * false, with a text naming the source and the path of the field.
 */
#include "ToolDataJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>


namespace tooldata_writer {
namespace {

namespace fs = std::filesystem;

// Seven bits go out at a time, lowest first, with the top bit set on every byte but the last: 300
// becomes 0xAC 0x02. Zero still takes one byte.
void putVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// The low three bits hold the wire type and the rest the field number, so field 1 of type 2 gives
// 0x0A.
void putTag(std::string& out, int number, int wireType) {
    putVarint(out, static_cast<uint64_t>(number) << 3 | static_cast<uint64_t>(wireType));
}

void putLengthDelimited(std::string& out, int number, const std::string& body) {
    putTag(out, number, 2);
    putVarint(out, body.size());
    out += body;
}

// No message is set here; the caller names the file in its own error.
bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Holds references to the schema, the source name and the error text, so all three must outlive
// the encoder.
class Encoder {
public:
    Encoder(const ToolDataSchema& schema, const std::string& source, std::string& error)
        : schema_(schema), source_(source), error_(error) {}

    // Appends to `out` in the order of the JSON members, not of the field numbers. A field absent
    // from the JSON writes nothing, whatever its label in the schema. After a failure `out` may
    // already hold the fields before the bad one.
    bool message(const ToolDataSchema::Message& m, const rapidjson::Value& object, const std::string& path,
                 std::string& out) {
        if (!object.IsObject()) return fail(path, "is not an object");
        for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
            const std::string name = it->name.GetString();
            const std::string fieldPath = path.empty() ? name : path + "." + name;
            const ToolDataSchema::Field* field = nullptr;
            for (const auto& f : m.fields)
                if (f.name == name) field = &f;
            if (field == nullptr) return fail(fieldPath, "names no field of " + m.name);
            if (field->repeated) {
                if (!it->value.IsArray()) return fail(fieldPath, "is not an array");
                // Each element gets its own tag, so repeated numbers are stored unpacked. An empty
                // array writes nothing. The index goes into the path, which lets an error point at
                // one element, as in "skills[2].id".
                for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i)
                    if (!value(*field, it->value[i], fieldPath + "[" + std::to_string(i) + "]", out)) return false;
            } else if (!value(*field, it->value, fieldPath, out)) {
                return false;
            }
        }
        return true;
    }

private:
    bool value(const ToolDataSchema::Field& f, const rapidjson::Value& v, const std::string& path, std::string& out) {
        const std::string& t = f.type;
        if (t == "int32") {
            if (!v.IsInt()) return fail(path, "is not an int32");
            putTag(out, f.number, 0);
            // Widening to 64 bits with the sign first is the form the wire format expects of a
            // negative int32.
            putVarint(out, static_cast<uint64_t>(static_cast<int64_t>(v.GetInt())));  // negatives take ten bytes
        } else if (t == "uint32") {
            if (!v.IsUint()) return fail(path, "is not a uint32");
            putTag(out, f.number, 0);
            putVarint(out, v.GetUint());
        } else if (t == "bool") {
            if (!v.IsBool()) return fail(path, "is not true or false");
            putTag(out, f.number, 0);
            putVarint(out, v.GetBool() ? 1 : 0);
        } else if (t == "float") {
            if (!v.IsNumber()) return fail(path, "is not a number");
            // Narrowed to float and stored as four bytes, lowest first, under wire type 5: 1.5 has
            // the bits 0x3FC00000 and gives 00 00 C0 3F.
            const float x = static_cast<float>(v.GetDouble());
            uint32_t bits;
            std::memcpy(&bits, &x, sizeof bits);
            putTag(out, f.number, 5);
            for (int s = 0; s < 32; s += 8) out.push_back(static_cast<char>(bits >> s));
        } else if (t == "string" || t == "bytes") {
            if (!v.IsString()) return fail(path, "is not a string");
            // The length is passed along so that a zero character inside the string does not cut
            // it short. A "bytes" field takes the string's bytes as they stand, with no decoding
            // such as base64.
            putLengthDelimited(out, f.number, std::string(v.GetString(), v.GetStringLength()));
        } else {
            // Any type not handled above is looked up as a message, so a scalar type this function
            // does not know ends in the same error.
            const ToolDataSchema::Message* m = schema_.find(t);
            if (m == nullptr) return fail(path, "has the unknown type " + t);
            // The nested message is built apart because its length has to be written before its
            // bytes.
            std::string body;
            if (!message(*m, v, path, body)) return false;
            putLengthDelimited(out, f.number, body);
        }
        return true;
    }

    // Returns false in every case, so that callers can report and leave in one statement. The
    // empty path stands for the outermost object.
    bool fail(const std::string& path, const std::string& why) {
        error_ = source_ + ": field " + (path.empty() ? "(top)" : path) + " " + why;
        return false;
    }

    const ToolDataSchema& schema_;
    const std::string& source_;
    std::string& error_;
};

}  // namespace

std::string ToolDataSchema::defaultFolder() {
    return TOOLDATA_PROTO_DIR;
}

// Reads line by line, so a package, a message's opening with its brace, and a field must each fit
// on one line. The package has to come before the messages it names. A field whose number is not
// directly followed by a semicolon is passed over. Messages are added to those already held, so
// loading the same folder twice would list its fields twice.
bool ToolDataSchema::load(const std::string& folder, std::string& error) {
    static const std::regex kPackage(R"(^\s*package\s+([\w.]+)\s*;)");
    static const std::regex kMessage(R"(^\s*message\s+(\w+)\s*\{)");
    static const std::regex kField(R"(^\s*(optional|repeated|required)\s+([\w.]+)\s+(\w+)\s*=\s*(\d+)\s*;)");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".proto") continue;
        std::ifstream in(entry.path());
        if (!in) {
            error = "cannot read " + entry.path().string();
            return false;
        }
        std::string line, package;
        Message* current = nullptr;
        std::smatch m;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, kPackage)) {
                package = m[1];
            } else if (std::regex_search(line, m, kMessage)) {
                const std::string full = package.empty() ? std::string(m[1]) : package + "." + std::string(m[1]);
                current = &messages_[full];
                current->name = full;
            } else if (current != nullptr && std::regex_search(line, m, kField)) {
                std::string type = m[2];
                // Messages are stored without a leading dot, so ".game.Hero" has to become
                // "game.Hero" to be found. Nothing else is resolved: inside a package, a field
                // must give its message type by the full name.
                if (!type.empty() && type[0] == '.') type = type.substr(1);
                current->fields.push_back({m[3], std::stoi(m[4]), m[1] == "repeated", type});
            }
        }
    }
    // A folder that cannot be opened skips the loop and sets `ec`, so it gets the same error as
    // one without messages.
    if (ec || messages_.empty()) {
        error = "no .proto files in " + folder;
        return false;
    }
    return true;
}

const ToolDataSchema::Message* ToolDataSchema::find(const std::string& fullName) const {
    auto it = messages_.find(fullName);
    return it == messages_.end() ? nullptr : &it->second;
}

// `type` is the full name, package included. `bytes` keeps its old content when the type is
// unknown or the text is not JSON; it is cleared only once encoding starts.
bool encodeJson(const ToolDataSchema& schema, const std::string& type, const std::string& json,
                const std::string& source, std::string& bytes, std::string& error) {
    const ToolDataSchema::Message* m = schema.find(type);
    if (m == nullptr) {
        error = source + ": no message " + type;
        return false;
    }
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError()) {
        error = source + ": not JSON at offset " + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    bytes.clear();
    Encoder encoder(schema, source, error);
    return encoder.message(*m, doc, "", bytes);
}

bool writeToolDataFromJson(const ToolDataSchema& schema, const std::string& type, const std::string& jsonPath,
                           const std::string& outPath, std::string& error) {
    std::string json, bytes;
    if (!readText(jsonPath, json)) {
        error = "cannot read " + jsonPath;
        return false;
    }
    // The output is opened only after the whole text has been encoded, so a mistake in the JSON
    // leaves an existing file as it was.
    if (!encodeJson(schema, type, json, jsonPath, bytes, error)) return false;
    std::error_code ec;
    const fs::path p(outPath);
    // A failure to make the folder shows up as a failed open, which the check after writing
    // reports.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}

}  // namespace tooldata_writer
