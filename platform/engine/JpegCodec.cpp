/*
 * Recognises JPEG data by its first three bytes and decodes it with libjpeg into RGBA. decodeJpeg
 * sets the error handlers and owns the decompressor, while decode does the work; a fatal library
 * error jumps from onError back into decode, which then returns false. On failure only the error
 * text of `out` is written.
 */
#include "engine/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace {
// `base` has to stay the first member: libjpeg hands back a pointer to it, and onError casts that
// to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr info, int level) {
    // Warnings (level -1) are counted; corrupt data is refused after decoding.
    if (level < 0) ++info->err->num_warnings;
}

// Outside the function that calls setjmp, so nothing there lives across the jump.
bool decode(jpeg_decompress_struct* info, ErrorManager* err, const unsigned char* data, size_t size,
            std::vector<std::uint8_t>* pixels, int* width, int* height) {
    // Comes before the library calls below, since an error in one of them returns here a second
    // time, with 1.
    if (setjmp(err->jump)) return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    if (!imageSizeAcceptable(info->image_width, info->image_height)) {
        std::snprintf(err->message, sizeof(err->message), "size out of range");
        return false;
    }
    // Set between reading the header, which picks defaults, and starting, which fixes the output
    // format.
    info->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(info);
    *width = static_cast<int>(info->output_width);
    *height = static_cast<int>(info->output_height);
    pixels->assign(static_cast<size_t>(*width) * *height * 4, 0);
    while (info->output_scanline < info->output_height) {
        // jpeg_read_scanlines advances output_scanline; at width 100, row 2 starts at byte 800.
        JSAMPROW row = &(*pixels)[static_cast<size_t>(info->output_scanline) * *width * 4];
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    if (err->base.num_warnings > 0) {
        std::snprintf(err->message, sizeof(err->message), "corrupt or truncated data");
        return false;
    }
    return true;
}
}  // namespace

bool isJpegData(const unsigned char* data, size_t size) {
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool decodeJpeg(const unsigned char* data, size_t size, DecodedImage* out) {
    jpeg_decompress_struct info;
    ErrorManager err;
    err.message[0] = '\0';
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.emit_message = onMessage;
    jpeg_create_decompress(&info);
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    const bool ok = decode(&info, &err, data, size, &pixels, &width, &height);
    // Reached after success and failure alike, so the decompressor's memory is freed on both
    // paths.
    jpeg_destroy_decompress(&info);
    if (!ok) {
        out->error = std::string("jpeg: ") + err.message;
        return false;
    }
    out->width = width;
    out->height = height;
    out->rgba.swap(pixels);
    out->hasAlpha = false;
    out->premultiplied = false;
    return true;
}

}  // namespace cocos2d
