/*
 * Decides when to ask for a rating, and swaps the menu's view for the prompt by raising the camera
 * and sliding the controls away. The next day to ask and the fact of having rated are kept in
 * Persistence, so they outlast this object. PerformRatingCheck opens the prompt, and
 * GoToReviewPage closes it on the way to the store.
 */
#include "menus/main/RatingPrompt.h"

#include <chrono>
#include <ctime>

#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "gameplay/camera/scrCamera.h"
#include "menus/main/scnMobileMenu.h"
#include "platform/device/Application.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr int DAYS_BETWEEN_PROMPTS = 7;
// Above the strip, where there is only sky.
constexpr float CAMERA_Y = 14;
constexpr float LEAVE_SECONDS = 0.5f;

}  // namespace

int RatingPrompt::Today() {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C calendar counts years from 1900 and months from 0. The 8th of January 2020 gives 7.
    const sys_days today = year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    return static_cast<int>((today - sys_days(2020y / 1 / 1)).count());
}

void RatingPrompt::PerformRatingCheck() const {
    if (gc().addresses.storePage.empty() || Persistence::HasRatedGame() || !Persistence::IsWorldComplete(0)) return;
    const int today = Today();
    if (today < Persistence::GetNextRatingPromptDay()) return;
    // Stored before the player answers, so a dismissed prompt waits as well: shown on day 100, it
    // can return from day 107.
    Persistence::SetNextRatingPromptDay(today + DAYS_BETWEEN_PROMPTS);
    ShowRatingPrompt(true);
}

void RatingPrompt::ShowRatingPrompt(bool show) const {
    const float seconds = show ? 0 : LEAVE_SECONDS;
    ratingPromptCanvas->SetActive(show);
    Tweens::Move(scrCamera::instance->object(), Tweens::Axis::Y, show ? CAMERA_Y : 0, seconds);
    mobileMenu().SlideControls(show ? 2 : 0, !show, seconds);
}

void RatingPrompt::GoToReviewPage() const {
    ShowRatingPrompt(false);
    // From here on PerformRatingCheck returns early, whether or not a review gets written.
    Persistence::SetRatedGame(true);
    Application::OpenAddress(gc().addresses.storePage);
}

}  // namespace twofold
