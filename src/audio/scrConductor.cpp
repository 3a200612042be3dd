// The clock itself: the song position, beats and bars, and the spectrum.
#include "audio/scrConductor.h"

#include <algorithm>

#include "audio/scrSfx.h"
#include "foundation/GCS.h"
#include "foundation/UpdateOrder.h"
#include "foundation/input/JXInput.h"
#include "foundation/util/scrMisc.h"
#include "gameplay/control/scrController.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

constexpr float SQUELCH_VOLUME = 6;

// A browser reports the song's time later the faster it plays.
constexpr float WEB_FAST_PITCH = 1.8f;
constexpr float WEB_LAG_AT_FAST_PITCH_SECONDS = 0.074f;

// The size is read again on each pass, so a listener added during the beat is still called in it.
// One that is gone yields null and is passed over.
void Notify(const std::vector<Handle<KRVBase>>& listeners) {
    // By index, because a listener may add another.
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (KRVBase* listener = listeners[i].get()) Guard(listener->name(), [&] { listener->OnBeat(); });
    }
}

}  // namespace

scrConductor::scrConductor() {
    instance = this;
}

// The mixer's clock is already smooth between buffers. Adding frame time to it would run it ahead of the sound.
double scrConductor::dspTime() const {
    return Mixer::Get().clock();
}

double scrConductor::songposition_minusi() const {
    if (!GCS::d_webglConductor || !song) return songposition_;
    // The correction grows with the pitch: nothing at pitch 1, 0.037 s at 1.4, 0.074 s at 1.8.
    return songposition_ - scrMisc::Remap(song->pitch(), 1, WEB_FAST_PITCH, 0, WEB_LAG_AT_FAST_PITCH_SECONDS);
}

double scrConductor::songposition_minusv() const {
    // The position already has the input offset taken off, so that is added back before the visual
    // one comes off. With 50 ms of input and 20 ms of visual offset, 10.00 becomes 10.03.
    return songposition_minusi() + calibration_i() - calibration_v();
}

std::span<const float, scrConductor::SPECTRUM_BINS> scrConductor::spectrum() {
    getSpectrum_ = true;
    return spectrum_;
}

int scrConductor::updateOrder() const {
    return UpdateOrder::CONDUCTOR;
}

bool scrConductor::usesLegacyClock() {
    return GCS::d_oldConductor || GCS::d_webglConductor;
}

double scrConductor::pitch() const {
    return song->pitch();
}

void scrConductor::OnWake() {
    Startup();
    FindSongSources();
}

void scrConductor::OnDestroy() {
    // A scrub pauses the mixer's listener and DesyncFix releases it some frames later. A conductor
    // destroyed in between must release it here, because the pause belongs to the mixer.
    if (holdsListener_) ReleaseListener();
}

void scrConductor::FindSongSources() {
    const std::vector<AudioSource*> sources = object().GetAll<AudioSource>();
    if (!sources.empty()) song = sources[0];
    if (sources.size() > 1) song2 = sources[1];
}

void scrConductor::Start() {
    // OnUpdate lets crotchet follow bpm, while crotchetAtStart keeps the opening tempo. Rewind
    // zeroes crotchet, so this must run before StartMusic uses it.
    crotchet = crotchetAtStart = 60 / bpm;
    FindSongSources();
    nextBeatTime = nextBarTime = 0;
    if (song->pitch() == 0) Log::Error("Song pitch is zero set to zero?!");
    if (Singletons::controller) controller().startVolume = song->volume();
}

void scrConductor::Rewind() {
    dspTimeSong = crotchet = lastHit = 0;
    nextBeatTime = nextBarTime = 0;
    beatNumber = barNumber = 0;
    hasSongStarted = handsOverEarly_ = false;
    isGameWorld = true;
    getSpectrum_ = false;
}

void scrConductor::OnUpdate() {
    JXInput::Update();
    HandOverHitSounds();

    crotchet = 60 / bpm;
    const double before = songposition_minusi();
    songposition_ = ReadSongPosition();
    // ScrubMusicToTile writes songposition_ itself, so its jump is not counted here.
    // PullClockOntoSong can move the clock back, and such a frame counts as 0.
    deltaSongPos = std::max(songposition_minusi() - before, 0.0);

    CountBeats();
    if (getSpectrum_ && !GCS::lofiVersion) SampleSpectrum();
}

double scrConductor::ReadSongPosition() const {
    if (usesLegacyClock()) return (static_cast<float>(song->time()) - calibration_i()) - addoffset / pitch();
    // Subtracting in double first leaves a small number to narrow; a large clock value would lose
    // precision as a float. At pitch 2, 3 s after the anchor, with an input offset of 0.1 and
    // addoffset 0.5, the position is 2 * 2.9 - 0.5 = 5.3.
    const auto sinceStart = static_cast<float>(dspTime() - dspTimeSong - calibration_i());
    return song->pitch() * sinceStart - addoffset;
}

// One step a frame, so that after a jump the listeners still hear every beat.
void scrConductor::CountBeats() {
    const double position = songposition_minusi();
    if (position > nextBeatTime) {
        OnBeat();
        nextBeatTime += crotchet;
        ++beatNumber;
    }
    // Going back winds the count back silently, so the beat sounds again when it is passed. With
    // 0.5 s beats and nextBeatTime 0, position -1 gives nextBeatTime -0.5 and beat -1, so beats
    // also fire before position 0.
    if (position < nextBeatTime - crotchet) {
        nextBeatTime -= crotchet;
        --beatNumber;
    }
    if (position > nextBarTime) {
        ++barNumber;
        nextBarTime += crotchet * crotchetsPerBar;
    }
}

void scrConductor::SampleSpectrum() {
    AudioSource& source = previewSource && previewSource->playing() ? *previewSource : *song;
    source.SampleSpectrum(spectrum_);
}

void scrConductor::OnBeat() {
    if (!std::exchange(taggedListenersKnown_, true)) {
        taggedListeners_.clear();
        for (const SceneObject* tagged : Stage::Get().FindAllTagged("Beat")) {
            KRVBase* listener = tagged->Get<KRVBase>();
            // Calling this conductor's own OnBeat would recurse without end, and an added listener
            // would hear each beat twice.
            if (listener && listener != this && !IsAddedListener(*listener)) taggedListeners_.emplace_back(listener);
        }
    }
    std::erase_if(addedListeners_, [](const Handle<KRVBase>& listener) { return !listener; });
    Notify(taggedListeners_);
    Notify(addedListeners_);
}

bool scrConductor::IsAddedListener(const KRVBase& listener) const {
    return std::ranges::find(addedListeners_, &listener, &Handle<KRVBase>::get) != addedListeners_.end();
}

void scrConductor::AddBeatListener(KRVBase& listener) {
    if (IsAddedListener(listener)) return;
    addedListeners_.emplace_back(listener);
    // It may already be in the tagged list; collecting anew leaves it out there.
    if (listener.object().tag == "Beat") ResetBeatListeners();
}

void scrConductor::ResetBeatListeners() {
    // The list itself stays until the next OnBeat, so a listener may call this while Notify walks
    // it.
    taggedListenersKnown_ = false;
}

void scrConductor::PlaySfx(int num, float volume, bool ignoreListenerPause) {
    scrSfx::instance->Play(num, ignoreListenerPause, num == SquelchSound ? SQUELCH_VOLUME : volume);
}

}  // namespace twofold
