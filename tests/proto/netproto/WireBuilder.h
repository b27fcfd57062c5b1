#pragma once
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "proto/netproto/WireSchemas.h"

// Builds protobuf wire bodies straight from the field tables, without the generated classes,
// so that tests can hold the classes against the tables. Every field gets a value derived from
// its number: uint32 100 + n, uint64 2^40 + n (beyond 32 bits), int32 -n (a ten-byte varint),
// float n + 0.5, double n + 0.25, string "s<n>", a nested record its own full body. Repeated
// fields get two elements, scalars packed. Fields come in number order, as the runtime writes.
class WireBuilder {
public:
    // A full body of `name`; `skipField` (a field number) is left out.
    static std::string body(const std::string& name, int skipField = 0, int depth = 0) {
        const WireMessageLayout* layout = findWireMessageLayout(name);
        if (!layout) throw std::runtime_error("no table for " + name);
        if (depth > 8) throw std::runtime_error("nesting too deep at " + name);
        std::string out;
        for (const WireFieldLayout& f : layout->fields) {
            if (f.number == skipField) continue;
            const std::string type = f.type;
            if (!isScalar(type)) {
                int copies = f.label == '*' ? 2 : 1;
                for (int i = 0; i < copies; ++i) lengthDelimited(out, f.number, body(type, 0, depth + 1));
            } else if (type == "string") {
                int copies = f.label == '*' ? 2 : 1;
                for (int i = 0; i < copies; ++i) lengthDelimited(out, f.number, "s" + std::to_string(f.number) + (i ? "b" : ""));
            } else if (f.label == '*') {
                std::string packed;
                scalar(packed, type, f.number, 0);
                scalar(packed, type, f.number, 1);
                lengthDelimited(out, f.number, packed);
            } else {
                tag(out, f.number, wireType(type));
                scalar(out, type, f.number, 0);
            }
        }
        return out;
    }

    static bool isScalar(const std::string& t) {
        return t == "uint32" || t == "uint64" || t == "int32" || t == "float" || t == "double" || t == "string";
    }

    static void varint(std::string& out, uint64_t v) {
        while (v >= 0x80) {
            out += char(uint8_t(v) | 0x80);
            v >>= 7;
        }
        out += char(uint8_t(v));
    }

private:
    static int wireType(const std::string& t) {
        if (t == "float") return 5;
        if (t == "double") return 1;
        return 0;
    }
    static void tag(std::string& out, int number, int wire) { varint(out, (uint64_t(number) << 3) | unsigned(wire)); }
    static void lengthDelimited(std::string& out, int number, const std::string& payload) {
        tag(out, number, 2);
        varint(out, payload.size());
        out += payload;
    }
    static void scalar(std::string& out, const std::string& t, int n, int element) {
        if (t == "uint32") varint(out, 100u + unsigned(n) + 100u * unsigned(element));
        else if (t == "uint64") varint(out, (uint64_t(1) << 40) + uint64_t(n) + uint64_t(element));
        else if (t == "int32") varint(out, uint64_t(int64_t(-n - 1000 * element)));
        else if (t == "float") {
            float v = float(n) + 0.5f + float(element);
            char b[4];
            std::memcpy(b, &v, 4);
            out.append(b, 4);
        } else if (t == "double") {
            double v = double(n) + 0.25 + double(element);
            char b[8];
            std::memcpy(b, &v, 8);
            out.append(b, 8);
        }
    }
};
