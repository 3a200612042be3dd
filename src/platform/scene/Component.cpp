/*
 * Takes a component through waking, running and removal. Refresh compares the flags with what was
 * last sent and issues the callbacks now due, so SetEnabled, activity changes and SayFarewell all
 * go through it. While a WakeLater exists, components that would wake queue up instead.
 */
#include "platform/scene/Component.h"

#include <utility>
#include <vector>

#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Stage.h"

namespace twofold {
namespace {

int wakeHolds = 0;
std::vector<Handle<Component>> sleepers;

}  // namespace

Transform& Component::transform() const {
    return *object_;
}

const std::string& Component::name() const {
    return object_->name;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (object_) Refresh();
}

void Component::Remove() {
    if (leaving_) return;
    SayFarewell();
    Bury();
    object_->Release(*this);
}

void Component::Refresh() {
    if (!woken_) {
        if (leaving_ || !object_->activeInHierarchy()) return;
        if (wakeHolds > 0) {
            // Held as a handle, so that one destroyed during the hold is skipped later.
            sleepers.emplace_back(this);
            return;
        }
        woken_ = true;
        Guard(name(), [this] { OnWake(); });
    }

    const bool shouldRun = enabled_ && !leaving_ && object_->activeInHierarchy();
    if (shouldRun == running_) return;
    // Set before the callbacks, so that a nested Refresh does not send the same change twice.
    running_ = shouldRun;
    if (shouldRun) OnStartedRunning();
    Guard(name(), [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::SayFarewell() {
    if (std::exchange(leaving_, true)) return;
    // With leaving_ set, this can only stop a running component, so OnDisable comes before
    // OnDestroy.
    Refresh();
    if (woken_) Guard(name(), [this] { OnDestroy(); });
}

void Component::Bury() {
    if (!alive()) return;
    Stage::Get().components().Erase(*this);
    Retire();
}

WakeLater::WakeLater() {
    ++wakeHolds;
}

WakeLater::~WakeLater() {
    if (--wakeHolds > 0) return;
    for (const Handle<Component>& component : std::exchange(sleepers, {})) {
        if (component) component->Refresh();
    }
}

}  // namespace twofold
