// Layout reader on arbitrary bytes, and on a well-formed layout damaged by them (so that the
// run reaches deep into the format at once): the file parser alone, then a whole read with the
// default loaders, which build nodes from whatever parses.
#include <cstddef>
#include <cstdint>

#include "CcbiWriter.h"
#include "engine/Data.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/cocosbuilder/CCBDocument.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"

namespace {

void readAll(const uint8_t* bytes, size_t size) {
    cocos2d::Data data;
    data.copy(bytes, static_cast<ssize_t>(size));
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    reader->readNodeGraphFromData(data, nullptr, cocos2d::Size(960, 640), "fuzz.ccbi");
    reader->release();
    // A layout that never enters a scene keeps its auto-play timeline waiting; let it go.
    cocos2d::Director::getInstance()->getActionManager()->removeAllActions();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

std::vector<uint8_t> seedLayout() {
    using ccbi::prop;
    using ccbi::Type;
    ccbi::Document doc;
    doc.sequences = {{"open", 0, 0.5f, -1}};
    ccbi::Node label;
    label.className = "CCLabelTTF";
    label.properties = {prop(Type::Text, "string", {}, {"hi"}), prop(Type::FloatScale, "fontSize", {20, 0}),
                        prop(Type::Color3, "color", {255, 0, 0}), prop(Type::Size, "dimensions", {40, 20, 0}),
                        prop(Type::FontTTF, "fontName", {}, {"DroidSansFallback.ttf"})};
    ccbi::Node panel;
    panel.className = "CCScale9Sprite";
    panel.properties = {prop(Type::Size, "preferedSize", {30, 30, 0}), prop(Type::Float, "insetLeft", {2})};
    ccbi::Node button;
    button.className = "CCControlButton";
    button.properties = {prop(Type::String, "title|1", {}, {"ok"}), prop(Type::FloatScale, "titleTTFSize|1", {12, 0}),
                         prop(Type::BlockCCControl, "ccControl", {1, 32}, {"onOk"})};
    ccbi::Node item;
    item.className = "CCMenuItemImage";
    item.properties = {prop(Type::Block, "block", {1}, {"onTap"}), prop(Type::Check, "isEnabled", {1})};
    ccbi::Node menu;
    menu.className = "CCMenu";
    menu.children = {item};
    ccbi::Node root;
    root.className = "CCLayer";
    root.properties = {ccbi::contentSize(100, 50, 1), ccbi::position(10, 10, 4)};
    root.custom = {prop(Type::String, "k", {}, {"v"})};
    root.animated = {{0, {{"position", Type::Position, {{0, 1, prop(Type::Position, "", {0, 0, 0})}}}}}};
    root.children = {label, menu, panel, button};
    doc.root = root;
    return ccbi::writeCcbi(doc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input would log a line; the fuzzer's own report is what counts.
    cocos2d::setLogQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const std::vector<uint8_t> seed = seedLayout();
    cocosbuilder::CCBDocument doc;
    std::string error;
    cocosbuilder::parseCCBDocument(bytes, size, doc, error);
    readAll(bytes, size);

    // The first byte cuts the layout short (0 keeps it whole), the rest flip its bytes.
    std::vector<uint8_t> damaged = seed;
    if (size > 0 && bytes[0] != 0) damaged.resize(bytes[0] % damaged.size());
    for (size_t k = 1; k < size && !damaged.empty(); ++k) damaged[(k * 7) % damaged.size()] ^= bytes[k];
    readAll(damaged.data(), damaged.size());
    return 0;
}
