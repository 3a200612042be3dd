// Starting the song, and moving it to a floor.
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/scrConductor.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrDebugHUDMessage.h"
#include "levels/scrLevelMaker.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

// The frames right after a start are slow ones; the song is scheduled once they are over.
constexpr float SETTLING_SECONDS = 0.1f;
constexpr double SCHEDULED_AHEAD_SECONDS = 0.5;
constexpr double SHORTEST_SONG_SECONDS = 4;

constexpr double NUDGE_PLAY_SECONDS = 0.2;
constexpr double NUDGE_PAUSE_SECONDS = 0.1;

constexpr int SCRUB_HOLD_FRAMES = 2;
constexpr int DESYNC_TRIES = 6;
constexpr int FRAMES_PER_DESYNC_TRY = 10;
constexpr double DESYNC_TOLERANCE_SECONDS = 0.02;

double NearestSample(double clockTime) {
    return std::round(clockTime * Mixer::SAMPLE_RATE_HZ) / Mixer::SAMPLE_RATE_HZ;
}

// Past its end a song stands still while the level goes on.
bool WaitsToPlay(const AudioSource& song) {
    return song.clip() && !song.playing() && song.time() < song.clip()->length();
}

}  // namespace

void scrConductor::StartMusic(std::function<void()> onComplete, std::function<void()> onSongScheduled) {
    StopTask(musicStart_);
    // It would pull the new run's clock onto the old run's song.
    StopTask(desyncFix_);
    if (holdsListener_) ReleaseListener();
    handsOverEarly_ = false;
    musicStart_ = StartTask(StartMusicCo(std::move(onComplete), std::move(onSongScheduled)));
}

Task<> scrConductor::StartMusicCo(std::function<void()> onComplete, std::function<void()> onSongScheduled) {
    dspTimeSong = dspTime() + SCHEDULED_AHEAD_SECONDS + SETTLING_SECONDS;
    if (GCS::d_oldConductor) {
        Task<> start = StartLegacySong();
        co_await start;
    } else {
        co_await Seconds{SETTLING_SECONDS};
        ScheduleSong();
        StartTask(ToggleHasSongStarted(dspTimeSong));
    }
    // At a checkpoint the scrub makes the plan.
    if (GCS::checkpointNum == 0) {
        handsOverEarly_ = !GCS::d_oldConductor;
        PlayHitTimes();
    }

    co_await NextFrame{};
    if (onSongScheduled) onSongScheduled();

    co_await Seconds{SHORTEST_SONG_SECONDS};
    while (song->playing()) co_await NextFrame{};
    // The callback may start the music again, which must not stop the task that it is running in.
    musicStart_ = nullptr;
    if (onComplete) onComplete();
}

double scrConductor::countdownOutsideAudio() const {
    return separateCountdownTime ? crotchetAtStart * countdownTicks : 0;
}

void scrConductor::ScheduleSong() {
    const double skippedCountdown = fastTakeoff ? crotchetAtStart * countdownTicks / pitch() : 0;
    const double silentCountdown = separateCountdownTime ? crotchet * countdownTicks / pitch() : 0;
    // The song can only begin on a sample. The anchor goes with it, or its rounding would add to every hitsound's own.
    const double start = NearestSample(dspTime() + SCHEDULED_AHEAD_SECONDS - skippedCountdown + silentCountdown);
    dspTimeSong = start - silentCountdown;

    for (const Handle<AudioSource>& source : {song, song2}) {
        if (!source) continue;
        source->Stop();
        source->PlayAt(start);
    }
}

Task<> scrConductor::StartLegacySong() {
    song->SetVolume(0);
    song->Play();
    printe("is playing: {}", song->time());
    // A song that is missing or empty will never play.
    while (WaitsToPlay(*song)) {
        printe("song is not playing right after play called");
        co_await NextFrame{};
    }
    Task<> nudge = NudgeSong();
    co_await nudge;
}

// The legacy clocks read the song's own time, which some outputs report well only after a pause.
Task<> scrConductor::NudgeSong() {
    co_await Seconds{NUDGE_PLAY_SECONDS};
    song->Pause();
    co_await Seconds{NUDGE_PAUSE_SECONDS};
    song->Resume();
    song->SetVolume(1);
}

Task<> scrConductor::ToggleHasSongStarted(double songStartTime) {
    if (GCS::d_webglConductor) song->SetVolume(0);
    while (dspTime() < songStartTime) co_await NextFrame{};
    hasSongStarted = true;
    scrDebugHUDMessage::Log("Song started forreal!");
    if (GCS::d_webglConductor) {
        Task<> nudge = NudgeSong();
        co_await nudge;
    }
}

void scrConductor::ScrubMusicToTile(int tileID) {
    const double entry = lm().listFloors.at(tileID)->entryTime;
    Mixer::Get().SetListenerPaused(true);
    holdsListener_ = true;
    audioManager().StopAllSounds();

    for (const Handle<AudioSource>& source : {song, song2}) {
        if (!source) continue;
        source->MoveStart(dspTime());
        source->SetTime(entry + addoffset - countdownOutsideAudio());
    }
    dspTimeSong = dspTime() - (entry + addoffset) / pitch();
    songposition_ = ReadSongPosition();
    lastHit = entry;

    StopTask(desyncFix_);
    desyncFix_ = StartTask(DesyncFix());
}

Task<> scrConductor::DesyncFix() {
    co_await Frames{SCRUB_HOLD_FRAMES};
    PlayHitTimes();
    ReleaseListener();

    for (int attempt = 0; attempt < DESYNC_TRIES; ++attempt) {
        co_await Frames{FRAMES_PER_DESYNC_TRY};
        // A fail stops the song; that is no place to pull the clock to.
        if (!WaitsToPlay(*song) || RunHasFailed()) co_return;
        PullClockOntoSong(attempt);
    }
}

void scrConductor::ReleaseListener() {
    holdsListener_ = false;
    // The player may have paused in the meantime.
    Mixer::Get().SetListenerPaused(Singletons::controller && controller().paused);
}

void scrConductor::PullClockOntoSong(int attempt) {
    // A song tells its time in single precision.
    const double songTime = static_cast<float>(song->time()) + countdownOutsideAudio();
    const double clockTime = addoffset + songposition_minusi() + calibration_i() * song->pitch();
    const double difference = songTime - clockTime;
    if (std::abs(difference) <= DESYNC_TOLERANCE_SECONDS) return;

    Log::Info("Desync Fix Attempt: found difference {}", difference);
    Log::Info("Attempt {}", attempt);
    Log::Info("song time {}", songTime);
    Log::Info("dsptime {}", clockTime);
    dspTimeSong -= difference / pitch();
    PlayHitTimes();
}

}  // namespace twofold
