/*
 * Works out the video's time from an anchor and uploads the matching picture to a texture. While
 * playing, time is `anchorTime_` plus the audio clock's advance since `anchorClock_`, times the
 * speed, unless a followed clock replaces it. Each late update polls the feed until it gives its
 * info, and from then on asks it for pictures unless stopped.
 */
#include "platform/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/media/MediaError.h"
#include "platform/media/VideoFeed.h"
#include "platform/render/Texture.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Log.h"

namespace twofold {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::filesystem::path path) {
    // Comes first because it may still need the old feed.
    Stop();
    info_.reset();
    texture_.reset();
    feed_ = std::make_unique<VideoFeed>(std::move(path));
}

void VideoPlayer::Play() {
    // Starts over if the video has run to its end, otherwise goes on from where it is.
    SetTime(state_ == State::Playing && !playing() ? 0.0 : UnwrappedTime());
    state_ = State::Playing;
}

void VideoPlayer::Pause() {
    if (state_ != State::Playing) return;
    // Before the change of state, because UnwrappedTime counts the clock only while playing.
    SetTime(UnwrappedTime());
    state_ = State::Paused;
}

void VideoPlayer::Stop() {
    state_ = State::Stopped;
    anchorTime_ = 0.0;
    // `showing_` is set only once a feed has delivered a picture, so `feed_` is not null here.
    if (std::exchange(showing_, false)) feed_->Rewind();
}

bool VideoPlayer::playing() const {
    return state_ == State::Playing && (loop || !info_ || UnwrappedTime() < info_->length);
}

double VideoPlayer::time() const {
    const double seconds = std::max(UnwrappedTime(), 0.0);
    if (!info_) return seconds;
    // With a length of 10, 23.5 gives 3.5 when looping and 10 when not.
    return loop ? std::fmod(seconds, info_->length) : std::min(seconds, info_->length);
}

void VideoPlayer::SetTime(double seconds) {
    anchorTime_ = seconds;
    anchorClock_ = Mixer::Get().clock();
}

void VideoPlayer::SetSpeed(float speed) {
    // Anchors the time passed so far at the old speed. Otherwise going from 1 to 2 after 10
    // seconds would jump to 20.
    SetTime(UnwrappedTime());
    speed_ = speed > 0.0f ? speed : 0.0f;
}

void VideoPlayer::FollowClock(std::function<double()> seconds) {
    SetTime(UnwrappedTime());
    followed_ = std::move(seconds);
}

// Late, so that a start or seek made anywhere in this frame's update is what gets drawn.
void VideoPlayer::OnLateUpdate() {
    if (feed_ && !info_) PollPreparation();
    if (info_ && state_ != State::Stopped) ShowPicture();
}

void VideoPlayer::PollPreparation() {
    try {
        info_ = feed_->PollInfo();
    } catch (const MediaError& error) {
        Log::Warning("{}", error.what());
        // Ends the polling, so the warning is logged once.
        feed_.reset();
    }
}

void VideoPlayer::ShowPicture() {
    const std::span<const std::uint8_t> rgba = feed_->PollPicture(time());
    if (rgba.empty()) return;
    if (!texture_) texture_ = Texture::Create(info_->pictureSize);
    texture_->Update({0, 0}, info_->pictureSize, rgba);
    showing_ = true;
}

double VideoPlayer::UnwrappedTime() const {
    double seconds = anchorTime_;
    if (state_ == State::Playing) {
        seconds = followed_ ? followed_() : anchorTime_ + (Mixer::Get().clock() - anchorClock_) * speed_;
    }
    return std::isfinite(seconds) ? seconds : 0.0;
}

}  // namespace twofold
