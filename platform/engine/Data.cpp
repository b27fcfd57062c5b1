/*
 * Copies raw bytes into the buffer; a null pointer or non-positive size empties it.
 */
#include "engine/Data.h"

namespace cocos2d {

const Data Data::Null;

void Data::copy(const unsigned char* bytes, ssize_t size) {
    if (!bytes || size <= 0) {
        bytes_.clear();
        return;
    }
    bytes_.assign(bytes, bytes + size);
}

}  // namespace cocos2d
