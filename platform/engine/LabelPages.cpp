#include "engine/LabelPages.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace cocos2d {
namespace LabelPages {
namespace {

// Free pixels along a shelf, from x on.
struct Span {
    int x;
    int width;
};

// A row of places of one height (ring included), its free runs in order of x.
struct Shelf {
    int y;
    int height;
    std::vector<Span> free;
};

// A place in use: its box with the ring.
struct Slot {
    int x, y, width, height;
    const void* owner;
};

struct Page {
    Texture2D* texture = nullptr;  // retained
    std::vector<Shelf> shelves;    // in order of y
    int top = 0;                   // the first row below every shelf
    std::vector<Slot> used;
};

// Empty pages kept for the next places: a screen closed and opened again (a chat window of many
// lines takes three pages) would otherwise make and upload its pages anew each time.
constexpr long kKeptEmptyPages = 3;

// Never destroyed: labels may outlive the statics of this file at exit.
std::vector<Page*>& pages() {
    static auto* const all = new std::vector<Page*>();
    return *all;
}

bool isEmpty(const Shelf& shelf) {
    return shelf.free.size() == 1 && shelf.free[0].width == kPageSide;
}

// A shelf takes boxes at most a quarter (or two rows) lower than itself, any box when empty.
bool shelfTakes(const Shelf& shelf, int height) {
    if (shelf.height < height) return false;
    return isEmpty(shelf) || shelf.height - height <= std::max(2, height / 4);
}

// The first place a box fits on the page, in order of shelves and then of x, so that a box
// given back is the first place for the next box of its size.
bool take(Page& page, int width, int height, int& x, int& y) {
    for (Shelf& shelf : page.shelves) {
        if (!shelfTakes(shelf, height)) continue;
        for (size_t i = 0; i < shelf.free.size(); ++i) {
            Span& span = shelf.free[i];
            if (span.width < width) continue;
            x = span.x;
            y = shelf.y;
            span.x += width;
            span.width -= width;
            if (span.width == 0) shelf.free.erase(shelf.free.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    if (page.top + height > kPageSide) return false;
    page.shelves.push_back(Shelf{page.top, height, {Span{width, kPageSide - width}}});
    x = 0;
    y = page.top;
    page.top += height;
    return true;
}

void giveBack(Page& page, const Slot& slot) {
    auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                              [&slot](const Shelf& s) { return s.y == slot.y; });
    if (shelf == page.shelves.end()) return;
    std::vector<Span>& free = shelf->free;
    auto next = std::find_if(free.begin(), free.end(), [&slot](const Span& s) { return s.x > slot.x; });
    const bool joinsPrevious = next != free.begin() && std::prev(next)->x + std::prev(next)->width == slot.x;
    const bool joinsNext = next != free.end() && slot.x + slot.width == next->x;
    if (joinsPrevious && joinsNext) {
        std::prev(next)->width += slot.width + next->width;
        free.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->width += slot.width;
    } else if (joinsNext) {
        next->x = slot.x;
        next->width += slot.width;
    } else {
        free.insert(next, Span{slot.x, slot.width});
    }
    // Empty shelves at the end give their rows back to shelves of any height.
    while (!page.shelves.empty() && isEmpty(page.shelves.back())) {
        page.top = page.shelves.back().y;
        page.shelves.pop_back();
    }
}

Page* pageOf(const Texture2D* texture) {
    if (texture == nullptr) return nullptr;
    for (Page* page : pages())
        if (page->texture == texture) return page;
    return nullptr;
}

Page* newPage() {
    // Premultiplied like the canvases, so a label's sprite blends as it did with its own texture.
    Image image;
    {
        const std::vector<std::uint8_t> clear(static_cast<size_t>(kPageSide) * kPageSide * 4, 0);
        if (!image.initWithRawData(clear.data(), static_cast<ssize_t>(clear.size()), kPageSide, kPageSide, 8, true))
            return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(&image)) {
        texture->release();
        return nullptr;
    }
    auto* page = new Page();
    page->texture = texture;
    pages().push_back(page);
    return page;
}

// The canvas and its ring into the box at (x, y); nothing to upload headless.
void upload(const Page& page, int x, int y, const std::uint8_t* canvas, int width, int height) {
    if (!GL::isDrawing() || page.texture->getName() == 0) return;
    // Kept for every upload: a text that changes every second reuses it.
    static auto* const ringed = new std::vector<std::uint8_t>();
    const int boxWidth = width + 2, boxHeight = height + 2;
    ringed->resize(static_cast<size_t>(boxWidth) * boxHeight * 4);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int by = 0; by < boxHeight; ++by) {
        const int sy = std::clamp(by - 1, 0, height - 1);
        const std::uint8_t* row = canvas + static_cast<size_t>(sy) * rowBytes;
        std::uint8_t* out = ringed->data() + static_cast<size_t>(by) * boxWidth * 4;
        std::memcpy(out, row, 4);
        std::memcpy(out + 4, row, rowBytes);
        std::memcpy(out + 4 + rowBytes, row + rowBytes - 4, 4);
    }
    GL::bindTexture2D(page.texture->getName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, boxWidth, boxHeight, GL_RGBA, GL_UNSIGNED_BYTE, ringed->data());
}

}  // namespace

Texture2D* place(const std::uint8_t* canvas, int width, int height, const void* owner, Rect& rect) {
    const int boxWidth = width + 2, boxHeight = height + 2;
    if (canvas == nullptr || width <= 0 || height <= 0 || boxWidth > kPageSide || boxHeight > kPageSide)
        return nullptr;
    int x = 0, y = 0;
    Page* page = nullptr;
    for (Page* p : pages())
        if (take(*p, boxWidth, boxHeight, x, y)) {
            page = p;
            break;
        }
    if (page == nullptr) {
        page = newPage();
        if (page == nullptr || !take(*page, boxWidth, boxHeight, x, y)) return nullptr;
    }
    page->used.push_back(Slot{x, y, boxWidth, boxHeight, owner});
    upload(*page, x, y, canvas, width, height);
    rect = Rect(static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(width),
                static_cast<float>(height));
    return page->texture;
}

bool isPage(const Texture2D* texture) {
    return pageOf(texture) != nullptr;
}

void refill(Texture2D* texture, const Rect& rect, const std::uint8_t* canvas) {
    const Page* page = pageOf(texture);
    if (page == nullptr || canvas == nullptr) return;
    upload(*page, static_cast<int>(rect.origin.x) - 1, static_cast<int>(rect.origin.y) - 1, canvas,
           static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
}

void release(Texture2D* texture, const Rect& rect) {
    Page* page = pageOf(texture);
    if (page == nullptr) return;
    const int x = static_cast<int>(rect.origin.x) - 1, y = static_cast<int>(rect.origin.y) - 1;
    const int width = static_cast<int>(rect.size.width) + 2, height = static_cast<int>(rect.size.height) + 2;
    auto slot = std::find_if(page->used.begin(), page->used.end(), [&](const Slot& s) {
        return s.x == x && s.y == y && s.width == width && s.height == height;
    });
    if (slot == page->used.end()) return;
    const Slot gone = *slot;
    page->used.erase(slot);
    giveBack(*page, gone);
    if (!page->used.empty()) return;
    std::vector<Page*>& all = pages();
    const auto empty = std::count_if(all.begin(), all.end(), [](const Page* p) { return p->used.empty(); });
    if (empty <= kKeptEmptyPages) return;
    all.erase(std::find(all.begin(), all.end(), page));
    page->texture->release();
    delete page;
}

Texture2D* find(const void* owner, Rect& rect) {
    for (const Page* page : pages())
        for (const Slot& slot : page->used)
            if (slot.owner == owner) {
                rect = Rect(static_cast<float>(slot.x + 1), static_cast<float>(slot.y + 1),
                            static_cast<float>(slot.width - 2), static_cast<float>(slot.height - 2));
                return page->texture;
            }
    return nullptr;
}

size_t pageCount() {
    return pages().size();
}

size_t placeCount() {
    size_t count = 0;
    for (const Page* page : pages()) count += page->used.size();
    return count;
}

}  // namespace LabelPages
}  // namespace cocos2d
