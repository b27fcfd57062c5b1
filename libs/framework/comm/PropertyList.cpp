/*
 * Converts a flat dictionary to XML property list text and back. Reading parses the whole file,
 * then walks the dictionary's children as key and value pairs, with the value's tag choosing its
 * kind. Writing builds the same tree from the map and prints it to memory before the file is
 * touched. The tags in tagOf and readValue have to stay in step, or a written entry is skipped on
 * the next read.
 */
#include "comm/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"

// Each factory sets the kind and its one field. asString() returns string_ without looking at the
// kind, so the factories for other kinds must leave it empty.
PlistValue PlistValue::boolean(bool v) {
    PlistValue p;
    p.type_ = Type::Boolean;
    p.bool_ = v;
    return p;
}

PlistValue PlistValue::integer(long long v) {
    PlistValue p;
    p.type_ = Type::Integer;
    p.integer_ = v;
    return p;
}

PlistValue PlistValue::real(double v) {
    PlistValue p;
    p.type_ = Type::Real;
    p.real_ = v;
    return p;
}

PlistValue PlistValue::string(const std::string& v) {
    PlistValue p;
    p.type_ = Type::String;
    p.string_ = v;
    return p;
}

namespace PropertyList {
namespace {

bool readValue(const tinyxml2::XMLElement* e, PlistValue& out) {
    const char* name = e->Name();
    // An element without text gives null here; as "" it is a valid empty string but fails as an
    // integer or a real.
    const char* text = e->GetText() != nullptr ? e->GetText() : "";
    if (std::strcmp(name, "string") == 0) {
        out = PlistValue::string(text);
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
        // number.
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(text, &end, 10);
        // Refuses text without digits, text with anything behind the number ("12a" stops at the
        // 'a') and values outside long long.
        if (end == text || *end != '\0' || errno == ERANGE) return false;
        out = PlistValue::integer(v);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        if (end == text) return false;
        out = PlistValue::real(v);
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = PlistValue::boolean(name[0] == 't');
        return true;
    }
    return false;
}

std::string textOf(const PlistValue& v) {
    char text[40];
    switch (v.type()) {
        case PlistValue::Type::Integer: return std::to_string(v.asInteger());
        case PlistValue::Type::Real:
            // 17 significant digits are enough for a double to read back as the same value; the
            // longest result, about 24 characters, fits the buffer.
            std::snprintf(text, sizeof text, "%.17g", v.asReal());
            return text;
        case PlistValue::Type::String: return v.asString();
        default: return "";
    }
}

// Null means the value has no element form, and writeFile then leaves the entry out. A boolean is
// carried by the tag alone, so textOf has no case for it.
const char* tagOf(const PlistValue& v) {
    switch (v.type()) {
        case PlistValue::Type::Boolean: return v.asBool() ? "true" : "false";
        case PlistValue::Type::Integer: return "integer";
        case PlistValue::Type::Real: return "real";
        case PlistValue::Type::String: return "string";
        case PlistValue::Type::None: break;
    }
    return nullptr;
}

}  // namespace

bool readFile(const std::string& fullPath, PlistMap& out) {
    out.clear();
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(fullPath);
    if (text.empty()) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
    if (dict == nullptr) return false;
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key != nullptr;
         key = key->NextSiblingElement()) {
        if (std::strcmp(key->Name(), "key") != 0) continue;
        // The walk relies on strict alternation: whatever element follows a key is taken as its
        // value.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value == nullptr) break;
        PlistValue v;
        // An entry with an empty key or an unreadable value is dropped without failing the file; a
        // repeated key keeps its last readable value.
        if (key->GetText() != nullptr && readValue(value, v)) out[key->GetText()] = v;
        // Steps over the value even when it was not read: with key a, an array, key b and integer
        // 5, the walk goes on at b and stores only b.
        key = value;
    }
    return true;
}

bool writeFile(const PlistMap& map, const std::string& fullPath) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    tinyxml2::XMLElement* dict = doc.NewElement("dict");
    plist->InsertEndChild(dict);
    for (const auto& entry : map) {
        const char* tag = tagOf(entry.second);
        // Checked before the key element is made, so no key is ever written without its value.
        if (tag == nullptr) continue;
        tinyxml2::XMLElement* key = doc.NewElement("key");
        key->SetText(entry.first.c_str());
        dict->InsertEndChild(key);
        tinyxml2::XMLElement* value = doc.NewElement(tag);
        if (entry.second.type() != PlistValue::Type::Boolean) value->SetText(textOf(entry.second).c_str());
        dict->InsertEndChild(value);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    const int size = printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0;  // without the terminator
    // A whole new file replaces the old one, so a full disk or a crash mid-write leaves the previous one.
    return cocos2d::FileUtils::getInstance()->writeStringToFile(std::string(printer.CStr(), size), fullPath);
}

}  // namespace PropertyList
