/*
 * Decodes PNG data to 8-bit RGBA through libpng's row interface, passing images with 16-bit
 * channels or an unusual gamma to libpng's simplified reader, and encodes pixels to a file. Both
 * decoding paths premultiply through premultiplyRow and fill the output's pixels only on success.
 * libpng reports errors by longjmp, so each row function sets its jump target before the calls
 * that can fail and destroys the libpng structs on every way out.
 */
#include "engine/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/WholeFile.h"

namespace cocos2d {

bool isPngData(const unsigned char* data, size_t size) {
    static const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data && size >= 8 && std::memcmp(data, magic, 8) == 0;
}

// Walks RGBA quads. Adding 127 before dividing by 255 rounds to the nearest value: colour 200 at
// alpha 128 gives (25600 + 127) / 255 = 100, and colour 255 gives exactly the alpha.
void premultiplyRow(std::uint8_t* p, size_t pixels) {
    // Opaque pixels (most of a sheet) are left alone.
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
    }
}

namespace {

// libpng's simplified reader: every colour type and gamma, one pass over the whole image and a
// second to premultiply. Kept for the files the row reader below leaves to it.
bool decodeSimplified(const unsigned char* data, size_t size, DecodedImage* out) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        out->error = std::string("png: ") + image.message;
        return false;
    }
    // Checked before the pixel buffer is allocated, since the dimensions come from the file's
    // header.
    if (!imageSizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        out->error = "png: size out of range";
        return false;
    }
    // Must be read before the next line replaces the file's format with the requested one.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format just set, so this comes to four bytes a pixel.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        out->error = std::string("png: ") + image.message;
        png_image_free(&image);
        return false;
    }
    if (hasAlpha) premultiplyRow(pixels.data(), pixels.size() / 4);
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.swap(pixels);
    out->hasAlpha = hasAlpha;
    out->premultiplied = hasAlpha;
    return true;
}

// Serves libpng as both the I/O and the error pointer. `at` never passes `size`, and the message
// is kept here because it must survive the jump out of libpng.
struct RowReader {
    const unsigned char* data;
    size_t size;
    size_t at;
    char error[160];
};

void readFromMemory(png_structp png, png_bytep to, png_size_t length) {
    auto* r = static_cast<RowReader*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding to `at`, so a huge length cannot wrap around.
    if (length > r->size - r->at) png_error(png, "unexpected end of file");
    std::memcpy(to, r->data + r->at, length);
    r->at += length;
}

// libpng requires its error handler not to return. The message is copied first, cut to the buffer,
// because the structs are destroyed after the jump.
void failRead(png_structp png, png_const_charp message) {
    auto* r = static_cast<RowReader*>(png_get_error_ptr(png));
    std::snprintf(r->error, sizeof(r->error), "%s", message ? message : "damaged file");
    std::longjmp(png_jmpbuf(png), 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Simplified is not an error: it asks decodePng to start again from the first byte with the other
// reader.
enum class RowRead { Done, Failed, Simplified };

// What the row reader learnt before its rows, kept out of the frame longjmp returns to.
struct RowLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
    bool interlaced = false;
    int passes = 1;
};

// Reads the header and sets libpng's transforms to 8-bit RGBA; false hands the file to the
// simplified reader (16-bit channels or a gamma other than the screen's, which it converts).
bool setUpRows(png_structp png, png_infop info, RowLayout* layout) {
    png_read_info(png, info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &layout->width, &layout->height, &depth, &colour, &interlace, nullptr, nullptr);
    if (depth > 8) return false;
    // An sRGB chunk settles the colour space, so gAMA is looked at only without one.
    if (!png_get_valid(png, info, PNG_INFO_sRGB) && png_get_valid(png, info, PNG_INFO_gAMA)) {
        png_fixed_point gamma = 0;
        png_get_gAMA_fixed(png, info, &gamma);
        // libpng's fixed-point gamma is scaled by 100000, so 1/2.2 arrives as about 45455 and
        // falls inside the range.
        if (gamma < 44000 || gamma > 47000) return false;  // not about 1/2.2
    }
    // Transparency can also come from a tRNS chunk on a palette, grey or RGB image, whose colour
    // type has no alpha bit.
    const bool tRNS = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    layout->hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || tRNS;
    layout->interlaced = interlace != PNG_INTERLACE_NONE;
    // Turns palette indices into RGB, widens grey of under 8 bits to 8, and makes a tRNS chunk
    // into an alpha channel.
    if (colour == PNG_COLOR_TYPE_PALETTE || depth < 8 || tRNS) png_set_expand(png);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    // Images without alpha get a fourth byte of 255, so every row ends up as opaque RGBA.
    if (!layout->hasAlpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    if (layout->interlaced) layout->passes = png_set_interlace_handling(png);
    // Applies the requested transforms to the info struct; the row size checked in readRows
    // depends on it.
    png_read_update_info(png, info);
    return true;
}

// Rows straight into the pixels, each premultiplied while it is still in the cache.
RowRead readRows(const unsigned char* data, size_t size, std::vector<std::uint8_t>* pixels, RowLayout* layout,
                 char* error, size_t errorSize) {
    RowReader reader{data, size, 0, {0}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, failRead, ignoreWarning);
    if (!png) {
        std::snprintf(error, errorSize, "out of memory");
        return RowRead::Failed;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(error, errorSize, "out of memory");
        return RowRead::Failed;
    }
    // Nothing below owns memory of its own until the rows: the pixels are the caller's.
    if (setjmp(png_jmpbuf(png))) {
        // Any png_error raised below lands here, including those from readFromMemory, with its
        // text already in the reader.
        png_destroy_read_struct(&png, &info, nullptr);
        std::snprintf(error, errorSize, "%s", reader.error);
        return RowRead::Failed;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    if (!setUpRows(png, info, layout)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return RowRead::Simplified;
    }
    // Rejects the header's dimensions before the stride and the buffer are computed from them.
    if (!imageSizeAcceptable(layout->width, layout->height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::snprintf(error, errorSize, "size out of range");
        return RowRead::Failed;
    }
    const size_t stride = static_cast<size_t>(layout->width) * 4;
    // Rows are written straight into the buffer at this stride, so a longer row would overrun it.
    // A width of 100 must give 400 bytes.
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout");
    pixels->resize(stride * layout->height);
    std::uint8_t* base = pixels->data();
    if (layout->interlaced) {
        // Each pass adds pixels to rows read before, so the premultiply waits for the last one.
        for (int pass = 0; pass < layout->passes; ++pass)
            for (png_uint_32 y = 0; y < layout->height; ++y) png_read_row(png, base + y * stride, nullptr);
        if (layout->hasAlpha) premultiplyRow(base, pixels->size() / 4);
    } else {
        for (png_uint_32 y = 0; y < layout->height; ++y) {
            png_bytep row = base + y * stride;
            png_read_row(png, row, nullptr);
            // Safe only because a non-interlaced row is complete after one read; premultiplying it
            // twice would darken it.
            if (layout->hasAlpha) premultiplyRow(row, layout->width);
        }
    }
    // Reads the chunks after the pixels, so damage there still fails the decode.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return RowRead::Done;
}

}  // namespace

bool decodePng(const unsigned char* data, size_t size, DecodedImage* out) {
    if (!isPngData(data, size)) {
        out->error = "png: not a PNG signature";
        return false;
    }
    // Lives in this frame, not in readRows, so that a longjmp there skips no vector destructor.
    std::vector<std::uint8_t> pixels;
    RowLayout layout;
    char error[160] = {0};
    switch (readRows(data, size, &pixels, &layout, error, sizeof(error))) {
        case RowRead::Simplified:
            return decodeSimplified(data, size, out);
        case RowRead::Failed:
            out->error = std::string("png: ") + error;
            return false;
        case RowRead::Done:
            break;
    }
    out->width = static_cast<int>(layout.width);
    out->height = static_cast<int>(layout.height);
    out->rgba.swap(pixels);
    out->hasAlpha = layout.hasAlpha;
    out->premultiplied = layout.hasAlpha;
    return true;
}

namespace {

// The writer's jump target, handed to libpng as its error pointer. The message is dropped because
// callers only learn success or failure.
struct WriteFailure {
    std::jmp_buf jump;
};

void failWrite(png_structp png, png_const_charp) {
    std::longjmp(static_cast<WriteFailure*>(png_get_error_ptr(png))->jump, 1);
}

// Rows without filters at zlib's fastest level: a sheet reads back several times faster than
// a filtered, tightly packed one, for a few times its size on disk.
void writeBytes(png_structp png, png_bytep data, png_size_t size) {
    // A short write becomes a libpng error, which unwinds to writeRows and makes it return false.
    if (!static_cast<WholeFile*>(png_get_io_ptr(png))->write(data, size)) png_error(png, "write failed");
}

void flushNothing(png_structp) {}

bool writeRows(WholeFile& file, const unsigned char* const* rows, int width, int height, bool rgb) {
    WriteFailure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, failWrite, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Reached a second time when failWrite jumps; the structs are freed here, while the file stays
    // with the caller.
    if (setjmp(failure.jump)) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, writeBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Marks the pixels as sRGB, which also makes setUpRows skip its gamma check when such a file
    // is read back.
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // The cast only satisfies libpng's signature; it copies each row before working on it.
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Refuses null pixels and non-positive sizes, builds a table of row pointers and writes through
// WholeFile. Pixels are stored as given, with no division by alpha.
bool encodePngFile(const std::string& path, const unsigned char* rgba, int width, int height, bool dropAlpha) {
    if (!rgba || width <= 0 || height <= 0 || !imageSizeAcceptable(width, height)) return false;
    const size_t w = static_cast<size_t>(width);
    std::vector<unsigned char> rgb;
    if (dropAlpha) {
        rgb.resize(w * height * 3);
        // Copies the first three bytes of each quad: pixel 2 moves from source bytes 8-10 to 6-8.
        for (size_t i = 0, n = w * height; i < n; ++i) std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
    }
    const unsigned char* source = dropAlpha ? rgb.data() : rgba;
    const size_t stride = w * (dropAlpha ? 3 : 4);
    std::vector<const unsigned char*> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) rows[y] = source + y * stride;
    WholeFile file(path);
    // The order matters: commit is reached only after the file opened and every row was written,
    // so a failed encode is never committed.
    return file.good() && writeRows(file, rows.data(), width, height, dropAlpha) && file.commit();
}

}  // namespace cocos2d
