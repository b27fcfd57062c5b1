/*
 * Tracks the play state of one event by time alone, writes its actions to the journal and reports
 * its start and end to the callback. stop(), advanceTo() and finishNow() all finish a playing
 * event through end().
 */
#include "sound/Event.h"

namespace sound {

// On a playing event this restarts the time and sends Started again, with no Finished for the run
// before.
Result Event::start() {
    journal_.record("start", name_);
    playing_ = true;
    paused_ = false;
    startedAt_ = clock_();
    if (callback_ != nullptr) callback_(this, CallbackType::Started, userData_);
    return Result::Ok;
}

Result Event::stop(bool immediate) {
    journal_.record("stop", name_, immediate ? 1.0f : 0.0f);
    // Stopping an idle event is still journalled but sends no Finished.
    if (playing_) end("stopped");
    return Result::Ok;
}

Result Event::setVolume(float volume) {
    // Written as a negated comparison so that NaN is refused along with negative values.
    if (!(volume >= 0.0f)) return Result::ErrInvalidParam;
    volume_ = volume > 1.0f ? 1.0f : volume;
    journal_.record("volume", name_, volume_);
    return Result::Ok;
}

Result Event::getVolume(float* volume) const {
    if (volume == nullptr) return Result::ErrInvalidParam;
    *volume = volume_;
    return Result::Ok;
}

Result Event::setPaused(bool paused) {
    paused_ = paused;
    journal_.record("pause", name_, paused ? 1.0f : 0.0f);
    return Result::Ok;
}

Result Event::setCallback(EventCallback callback, void* userData) {
    callback_ = callback;
    userData_ = userData;
    return Result::Ok;
}

void Event::advanceTo(double nowSeconds) {
    if (!playing_ || paused_ || durationMs_ <= 0) return;
    // A 1500 ms event started at 10.0 s finishes at the first update at or after 11.5 s.
    if ((nowSeconds - startedAt_) * 1000.0 >= static_cast<double>(durationMs_)) end("finished");
}

void Event::finishNow() {
    if (playing_) end("finished");
}

void Event::end(const char* why) {
    playing_ = false;
    paused_ = false;
    journal_.record(why, name_);
    // The callback may start the event again; it sees the event already ended.
    if (callback_ != nullptr) callback_(this, CallbackType::Finished, userData_);
}

}  // namespace sound
