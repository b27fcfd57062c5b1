#pragma once
#include <string>

namespace cocos2d {

class Image;

// Reads the last rendered frame back from the GL view's framebuffer.
class FrameCapture {
public:
    // The whole frame as an autoreleased image, rows from the top; null when nothing can be
    // drawn (headless) or no frame has been rendered.
    static Image* captureFrame();
    // The frame as a PNG file; false (with a log line) when there is no frame or the file
    // cannot be written.
    static bool saveFrameToFile(const std::string& path);
    // Wall seconds spent in saveFrameToFile so far: a run's pictures are its own cost, not
    // the frames' it measures.
    static double secondsSaving();
};

}  // namespace cocos2d
