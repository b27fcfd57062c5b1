/*
 * Lets tests build a layout in memory and hand it to the reader as bytes, without a layout file on
 * disk.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CcbiWriter.h"
#include "engine/Data.h"

// Layout bytes from the writer, as the reader takes them.
inline cocos2d::Data layoutData(const ccbi::Document& doc) {
    const std::vector<uint8_t> bytes = ccbi::writeCcbi(doc);
    cocos2d::Data data;
    // Copied, because the vector ends with this function.
    data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
    return data;
}

inline ccbi::Node layoutNode(const std::string& className, std::vector<ccbi::Prop> props = {},
                             std::vector<ccbi::Node> children = {}) {
    ccbi::Node n;
    n.className = className;
    n.properties = std::move(props);
    n.children = std::move(children);
    return n;
}
