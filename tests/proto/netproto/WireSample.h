#pragma once
// Builds wire bytes for a message type from a description of its fields, independently of the
// compiled classes: every field set, in field-number order, packed lists as one field. Such a
// body is exactly what the runtime writes back after parsing it, so parse-and-reserialise
// comparisons show a class whose numbers, wire types, labels or packing differ from the
// description. The description comes from a field table or from our .proto files.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace wiresample {

struct FieldSpec {
    int no = 0;
    std::string label;  // required, optional, repeated
    std::string type;   // scalar name or nested message name
    std::string name;
    bool packed = false;
};

struct MessageSpec {
    std::string name;
    std::vector<FieldSpec> fields;
};

using Schema = std::map<std::string, MessageSpec>;

inline bool isScalar(const std::string& t) {
    static const char* kScalars[] = {"uint32", "uint64", "int32", "int64", "float", "double", "string", "bool"};
    return std::find_if(std::begin(kScalars), std::end(kScalars), [&](const char* s) { return t == s; }) !=
           std::end(kScalars);
}

inline void putVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

inline void putTag(std::string& out, int no, int wire) { putVarint(out, (static_cast<uint64_t>(no) << 3) | wire); }

inline int wireTypeOf(const std::string& t) {
    if (t == "float") return 5;
    if (t == "double") return 1;
    if (t == "string" || !isScalar(t)) return 2;
    return 0;
}

// The value a sample gives element `k` of field `no`: wide enough to show a narrowed type.
inline void putScalarValue(std::string& out, const std::string& t, int no, int k) {
    if (t == "uint32") {
        putVarint(out, 3000000000ull + static_cast<uint64_t>(no * 10 + k));
    } else if (t == "uint64") {
        putVarint(out, (1ull << 40) + static_cast<uint64_t>(no * 10 + k));
    } else if (t == "int32" || t == "int64") {
        putVarint(out, static_cast<uint64_t>(-static_cast<int64_t>(no * 10 + k + 1)));
    } else if (t == "bool") {
        putVarint(out, 1);
    } else if (t == "float") {
        float f = 1.5f + static_cast<float>(no * 10 + k);
        char b[4];
        std::memcpy(b, &f, 4);
        out.append(b, 4);
    } else if (t == "double") {
        double d = 2.25 + static_cast<double>(no * 10 + k);
        char b[8];
        std::memcpy(b, &d, 8);
        out.append(b, 8);
    }
}

// Encodes `type` with every field set (two elements per list) except the field numbered `omit`.
// Returns false with `error` set when a nested type is not described.
inline bool encode(const Schema& schema, const std::string& type, std::string& out, std::string& error, int omit = 0,
                   int depth = 0) {
    auto it = schema.find(type);
    if (it == schema.end()) {
        error = "no description of " + type;
        return false;
    }
    if (depth > 16) {
        error = "nesting too deep at " + type;
        return false;
    }
    std::vector<FieldSpec> fields = it->second.fields;
    std::sort(fields.begin(), fields.end(), [](const FieldSpec& a, const FieldSpec& b) { return a.no < b.no; });
    for (const FieldSpec& f : fields) {
        if (f.no == omit) continue;
        const int count = f.label == "repeated" ? 2 : 1;
        const int wire = wireTypeOf(f.type);
        if (f.packed) {
            std::string body;
            for (int k = 0; k < count; ++k) putScalarValue(body, f.type, f.no, k);
            putTag(out, f.no, 2);
            putVarint(out, body.size());
            out += body;
            continue;
        }
        for (int k = 0; k < count; ++k) {
            putTag(out, f.no, wire);
            if (f.type == "string") {
                const std::string s = "v" + std::to_string(f.no * 10 + k) + "\xC3\xA9";
                putVarint(out, s.size());
                out += s;
            } else if (!isScalar(f.type)) {
                std::string nested;
                if (!encode(schema, f.type, nested, error, 0, depth + 1)) return false;
                putVarint(out, nested.size());
                out += nested;
            } else {
                putScalarValue(out, f.type, f.no, k);
            }
        }
    }
    return true;
}

// Reads the message declarations of a .proto text in the shape our files use: proto2, no
// package, messages without nested declarations, fields "label type name = number [options];".
inline bool parseProto(const std::string& text, Schema& schema, std::string& error) {
    std::string clean;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            clean.push_back('\n');
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            clean.push_back(' ');
        } else {
            clean.push_back(text[i]);
        }
    }
    std::vector<std::string> tokens;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) tokens.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c == '"') {
            flush();
            size_t end = clean.find('"', i + 1);
            if (end == std::string::npos) end = clean.size();
            tokens.push_back(clean.substr(i, end - i + 1));
            i = end;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            flush();
        } else if (std::strchr("{};=[],", c) != nullptr) {
            flush();
            tokens.push_back(std::string(1, c));
        } else {
            cur.push_back(c);
        }
    }
    flush();
    size_t i = 0;
    auto skipStatement = [&] {
        while (i < tokens.size() && tokens[i] != ";") ++i;
        ++i;
    };
    while (i < tokens.size()) {
        const std::string& t = tokens[i];
        if (t == "syntax" || t == "option" || t == "import" || t == "package") {
            skipStatement();
            continue;
        }
        if (t != "message" || i + 2 >= tokens.size() || tokens[i + 2] != "{") {
            error = "unexpected '" + t + "'";
            return false;
        }
        MessageSpec m;
        m.name = tokens[i + 1];
        i += 3;
        while (i < tokens.size() && tokens[i] != "}") {
            if (i + 5 >= tokens.size() || tokens[i + 3] != "=") {
                error = "cannot read a field of " + m.name;
                return false;
            }
            FieldSpec f;
            f.label = tokens[i];
            f.type = tokens[i + 1];
            f.name = tokens[i + 2];
            f.no = std::atoi(tokens[i + 4].c_str());
            if (f.label != "required" && f.label != "optional" && f.label != "repeated") {
                error = "field without label in " + m.name;
                return false;
            }
            i += 5;
            if (tokens[i] == "[") {
                for (; i < tokens.size() && tokens[i] != "]"; ++i) {
                    if (tokens[i] == "packed" && i + 2 < tokens.size() && tokens[i + 2] == "true") f.packed = true;
                }
                ++i;
            }
            if (i >= tokens.size() || tokens[i] != ";") {
                error = "field of " + m.name + " not ended";
                return false;
            }
            ++i;
            m.fields.push_back(f);
        }
        ++i;
        if (schema.count(m.name)) {
            error = "second declaration of " + m.name;
            return false;
        }
        schema[m.name] = m;
    }
    return true;
}

// Reads every .proto file of `dir`; `errors` lists the files that could not be read.
inline Schema loadProtoFolder(const std::string& dir, std::vector<std::string>& errors) {
    Schema schema;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
        errors.push_back("cannot open " + dir);
        return schema;
    }
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.size() > 6 && n.compare(n.size() - 6, 6, ".proto") == 0) names.push_back(n);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        std::ifstream in(dir + "/" + n);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        if (!parseProto(ss.str(), schema, error)) errors.push_back(n + ": " + error);
    }
    return schema;
}

inline std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

}  // namespace wiresample
