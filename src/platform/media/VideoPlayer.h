// Plays the pictures of a video file into a texture, without its sound and without ever holding up a frame.
// Its time runs on the audio clock, so it keeps step with a song and stands still while the listener is paused.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/media/VideoDecoder.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class Texture;
class VideoFeed;

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Stops, and opens the file in the background. One that cannot be played is logged as a warning and shows nothing.
    void Prepare(std::filesystem::path path);
    bool prepared() const { return info_.has_value(); }

    // These are 0 until the video is prepared.
    double length() const { return info_ ? info_->length : 0.0; }
    IVec2 size() const { return info_ ? info_->size : IVec2(0); }

    // The picture, to be stretched to the shape of size(). Nothing until playing has brought one, and after Stop.
    std::shared_ptr<Texture> texture() const { return showing_ ? texture_ : nullptr; }

    // All controls may be used before the video is prepared. Being disabled stops it.
    void Play();
    void Pause();
    void Stop();

    // False again at the end of a video that does not loop; its last picture stays.
    bool playing() const;

    // In seconds. A time beyond the end of a looping video is wrapped.
    double time() const;
    void SetTime(double seconds);

    float speed() const { return speed_; }
    void SetSpeed(float speed);

    // While playing, takes the video's time from `seconds` instead; an empty function ends that.
    void FollowClock(std::function<double()> seconds);

    bool loop = false;

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    void OnLateUpdate() override;
    void PollPreparation();
    void ShowPicture();
    double UnwrappedTime() const;

    std::unique_ptr<VideoFeed> feed_;
    std::optional<VideoInfo> info_;
    std::shared_ptr<Texture> texture_;
    std::function<double()> followed_;
    State state_ = State::Stopped;
    bool showing_ = false;
    float speed_ = 1.0f;
    double anchorTime_ = 0.0;
    double anchorClock_ = 0.0;
};

}  // namespace twofold
