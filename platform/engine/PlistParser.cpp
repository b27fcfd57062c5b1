/*
 * Parses the text with tinyxml2 and turns the element tree into nested Values by recursion. A
 * failure at any level writes its reason once and is passed straight up, so the caller gets either
 * a whole value or none.
 */
#include "engine/PlistParser.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace cocos2d {
namespace {
const int kMaxDepth = 64;

bool readElement(const tinyxml2::XMLElement* e, int depth, Value* out, std::string* error) {
    // Bounds the recursion, since each nested dict or array costs a stack frame.
    if (depth > kMaxDepth) {
        *error = "nested too deep";
        return false;
    }
    const char* name = e->Name();
    // Null for an element without text, so the scalar branches below fall back to an empty string
    // or zero.
    const char* text = e->GetText();
    if (std::strcmp(name, "dict") == 0) {
        ValueMap& map = out->asValueMap();
        for (const tinyxml2::XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) {
                *error = "dict entry without a key";
                return false;
            }
            // Keys and values are siblings in a flat list: the value is the element right after
            // its key, and k = v below lets the loop step on to the next key.
            const tinyxml2::XMLElement* v = k->NextSiblingElement();
            if (!v) {
                *error = "key without a value";
                return false;
            }
            Value value;
            if (!readElement(v, depth + 1, &value, error)) return false;
            // A repeated key overwrites the earlier value, and a key without text is stored under
            // the empty string.
            map[k->GetText() ? k->GetText() : ""] = std::move(value);
            k = v;
        }
    } else if (std::strcmp(name, "array") == 0) {
        ValueVector& list = out->asValueVector();
        for (const tinyxml2::XMLElement* v = e->FirstChildElement(); v; v = v->NextSiblingElement()) {
            Value value;
            if (!readElement(v, depth + 1, &value, error)) return false;
            list.push_back(std::move(value));
        }
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
               std::strcmp(name, "data") == 0) {
        *out = Value(text ? text : "");
    } else if (std::strcmp(name, "integer") == 0) {
        *out = Value(static_cast<int>(std::strtol(text ? text : "0", nullptr, 10)));
    } else if (std::strcmp(name, "real") == 0) {
        *out = Value(std::strtod(text ? text : "0", nullptr));
    } else if (std::strcmp(name, "true") == 0) {
        *out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        *out = Value(false);
    } else {
        *error = std::string("unknown element <") + name + ">";
        return false;
    }
    return true;
}
}  // namespace

bool parsePlist(const char* text, size_t size, Value* out, std::string* error) {
    tinyxml2::XMLDocument doc;
    // Null or empty text never reaches Parse, so the document holds no error and the fallback
    // message is used.
    if (!text || size == 0 || doc.Parse(text, size) != tinyxml2::XML_SUCCESS) {
        *error = doc.Error() ? doc.ErrorStr() : "empty text";
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The plist wrapper is optional, and only its first child element is read.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) {
        *error = "no value in the plist";
        return false;
    }
    // Filled locally first, so the caller's value stays untouched when reading fails.
    Value value;
    if (!readElement(root, 0, &value, error)) return false;
    *out = std::move(value);
    return true;
}

}  // namespace cocos2d
