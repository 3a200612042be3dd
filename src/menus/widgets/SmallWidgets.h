// Short behaviours for menus. Those that write need a text on their own object.
#pragma once

#include <chrono>
#include <string>

#include "foundation/KRVBase.h"
#include "platform/ui/PointerListener.h"

namespace twofold {

// Follows the camera sideways, within limits.
class scrComingSoon final : public KRVBase {
public:
    float minX = 0;
    float maxX = 0;

private:
    void OnLateUpdate() override;
};

// Fades its group out as the camera slides away, so that a wide screen shows no half of the next page.
class ShownNearCamera final : public KRVBase {
public:
    float fullWithin = 4;
    float goneBeyond = 10;

private:
    void OnLateUpdate() override;
};

class scrDateCountdown final : public KRVBase {
public:
    static constexpr std::chrono::sys_seconds MOMENT =
        std::chrono::sys_days(std::chrono::year(2020) / 6 / 28) + std::chrono::hours(17);

    static std::string Format(std::chrono::seconds remaining);

private:
    void OnWake() override;
    void OnUpdate() override;
};

// Congratulates the user of the chat client.
class scrBirthdayCheck final : public KRVBase {
public:
    Handle<SceneObject> birthdayParticles;

private:
    void OnUpdate() override;
};

// Its button pauses the game and opens a page. Without an address it is hidden.
class scrButtonURL final : public KRVBase {
public:
    std::string link;
    // `link` is the key of a text.
    bool localized = false;

private:
    void OnStart() override;
};

// Opens the links of its interface text.
class scrClickableTextmesh final : public ui::PointerListener {
    bool OnPointerDown(const ui::Pointer&) override { return true; }
    void OnClick(const ui::Pointer& pointer) override;
};

// The version or, after a tap, the date of the build.
class scrVersionText final : public ui::PointerListener {
public:
    void UpdatePage();

private:
    void OnWake() override { Show(); }
    bool OnPointerDown(const ui::Pointer&) override { return true; }
    void OnClick(const ui::Pointer&) override { UpdatePage(); }
    void Show() const;

    bool showsDate_ = false;
};

// Says when debug mode or the auto-player is on.
class scrShowIfDebug final : public KRVBase {
    void OnWake() override;
    void OnUpdate() override;
};

// A hidden tuner of the hit window: I narrows it and O widens it.
class scrDifficultyText final : public Behaviour {
    void OnStart() override;
    void OnUpdate() override;
    void Change(float degrees) const;
};

}  // namespace twofold
