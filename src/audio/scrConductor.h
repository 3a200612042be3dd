// The song clock of a scene. Everything timed reads it instead of the mixer. It starts the song, counts beats, and
// schedules the sounds that must fall in exact time with the song.
//
// "Clock times" are seconds on the audio clock; "song positions" are seconds of the level at pitch 1.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "audio/HitSoundPlan.h"
#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"

namespace twofold {

class AudioSource;

class scrConductor final : public KRVBase {
public:
    static constexpr int SquelchSound = 2;
    static constexpr int SPECTRUM_BINS = 1024;

    static inline Handle<scrConductor>& instance = Singletons::conductor;
    scrConductor();

    // The input offset of the current output and the visual offset, in seconds. The presets are in Calibration.h.
    static float calibration_i();
    static float calibration_v();

    // How far the drawn orbit lags the judged one, in milliseconds.
    static inline int visualOffset = 0;
    static void IncreaseVisualOffset(bool fine);
    static void ReduceVisualOffset(bool fine);
    static void SaveVisualOffset(double seconds);
    static void RestoreVisualOffset();

    // The audio clock. It keeps one value through a frame.
    double dspTime() const;
    // The song position that presses are judged against: the input offset is taken off.
    double songposition_minusi() const;
    // The song position with the visual offset taken off instead.
    double songposition_minusv() const;

    // The spectrum of the playing song. Asking for it keeps it fresh from the next frame until the next Rewind.
    std::span<const float, SPECTRUM_BINS> spectrum();

    // A fresh start is Rewind, Start, StartMusic. The first frame runs Start by itself.
    void Rewind();
    void Start();

    // Schedules the song a moment ahead. `onSongScheduled` is called once its start is fixed, `onComplete` when it has
    // stopped playing; either may be empty. A new start drops the callbacks of the previous one.
    void StartMusic(std::function<void()> onComplete, std::function<void()> onSongScheduled);
    // Moves the song and the clock to the entry of a floor.
    void ScrubMusicToTile(int tileID);

    // Plans the hitsounds anew, and schedules the countdown's hats and the last floor's cymbal.
    void PlayHitTimes();
    // The clock time of a countdown beat, counted from 0.
    double GetCountdownTime(int beat) const;

    // Through the scene's scrSfx. The squelch is always loud.
    void PlaySfx(int num, float volume = 1, bool ignoreListenerPause = false);

    // Calls OnBeat on the first KRVBase of every active object tagged "Beat", then on the added listeners.
    void OnBeat() override;
    // For as long as the listener lives. Adding it again changes nothing.
    void AddBeatListener(KRVBase& listener);
    // Has the tagged objects collected again at the next beat, as after rebuilding the floors.
    void ResetBeatListeners();

    // Takes the first and second source on this object as `song` and `song2`. Waking does it too.
    void FindSongSources();

    // Without a clip the level plays in silence.
    Handle<AudioSource> song;
    Handle<AudioSource> song2;
    // The spectrum follows this source while it plays: the level browser sets its preview here.
    Handle<AudioSource> previewSource;

    float bpm = 100;
    double addoffset = 0;  // song position 0 lies this many seconds into the audio
    int crotchetsPerBar = 8;
    int countdownTicks = 4;
    bool isGameWorld = true;
    bool separateCountdownTime = false;  // the audio begins only after the countdown
    bool fastTakeoff = false;            // the countdown is skipped

    HitSound hitSound = HitSound::Kick;
    float hitSoundVolume = 1;
    bool forceHitSounds = false;  // built-in levels have none otherwise
    bool playCountdownHihats = true;
    bool playEndingCymbal = true;

    double crotchet = 0;  // seconds per beat
    double crotchetAtStart = 0;
    double dspTimeSong = 0;    // the clock time that anchors the song position
    double deltaSongPos = 0;   // the last frame's advance, never negative
    double lastHit = 0;        // the song position at which the last landing was due
    double actuallasthit = 0;  // and at which it was made
    double nextBeatTime = 0;
    double nextBarTime = 0;
    int beatNumber = 0;
    int barNumber = 0;
    bool hasSongStarted = false;
    // Clock times of the planned countdown ticks; 0 for one that was already past.
    std::vector<double> countdownTimes = std::vector<double>(4);

private:
    void OnWake() override;
    void OnStart() override { Start(); }
    void OnUpdate() override;
    void OnDestroy() override;
    int updateOrder() const override;

    static bool usesLegacyClock();
    double pitch() const;
    double ReadSongPosition() const;
    void CountBeats();
    bool IsAddedListener(const KRVBase& listener) const;
    void SampleSpectrum();

    Task<> StartMusicCo(std::function<void()> onComplete, std::function<void()> onSongScheduled);
    Task<> StartLegacySong();
    Task<> NudgeSong();
    Task<> ToggleHasSongStarted(double songStartTime);
    void ScheduleSong();
    // How long the song position runs before the audio begins.
    double countdownOutsideAudio() const;

    Task<> DesyncFix();
    void PullClockOntoSong(int attempt);
    void ReleaseListener();

    static bool RunHasFailed();
    bool WantsHitSounds() const;
    double ClockTimeOfFloor(int floor) const;
    void PlanHitSounds();
    void ScheduleCountdownHats();
    void HandOverHitSounds();

    double songposition_ = 0;
    Handle<RunningTask> musicStart_;
    Handle<RunningTask> desyncFix_;
    bool holdsListener_ = false;

    std::vector<HitSoundsData> hitSoundsData_;
    size_t nextHitSoundToSchedule_ = 0;
    bool playedHitSounds_ = false;
    // The first floor can be due before a frame has seen the song start.
    bool handsOverEarly_ = false;

    std::vector<Handle<KRVBase>> taggedListeners_;
    std::vector<Handle<KRVBase>> addedListeners_;
    bool taggedListenersKnown_ = false;

    std::array<float, SPECTRUM_BINS> spectrum_{};
    bool getSpectrum_ = false;
};

}  // namespace twofold
