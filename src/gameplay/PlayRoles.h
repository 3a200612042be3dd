// What play asks of the menus and the editor, which lie on higher floors. Each fills its role in its constructor; the
// role is empty in scenes without it.
#pragma once

#include <string_view>

#include "foundation/Singletons.h"

namespace twofold {

// Played by the editor, also while its scene plays a custom level.
class EditorRole {
public:
    virtual void SwitchToEditMode() = 0;
    virtual void MascotBlink() = 0;
    virtual void OnAutoPlayFailed() = 0;
    virtual void ShowNotification(std::string_view text) = 0;
    virtual void ShowFileName(std::string_view text) = 0;

protected:
    ~EditorRole() = default;
};

class PhoneMenuRole {
public:
    // Taps walk the planets only along the intro road.
    virtual bool IsOnRoad() const = 0;
    virtual bool IsSpeedTrialSelected() const = 0;
    // The player is back from a level of this world.
    virtual void ReturnToPortal(std::string_view world) = 0;
    // The player found the button behind the pause menu's tree.
    virtual void UnlockXH() = 0;

protected:
    ~PhoneMenuRole() = default;
};

class PauseMenuRole {
public:
    virtual bool IsShown() const = 0;
    // Over a blurred picture of the current frame.
    virtual void ShowPauseMenu(bool goToSettings) = 0;
    virtual void Hide() = 0;

protected:
    ~PauseMenuRole() = default;
};

class LogoRole {
public:
    // The planets' saved colours changed.
    virtual void UpdateColors() = 0;

protected:
    ~LogoRole() = default;
};

// Played by the manager of the special presentation.
class PresentationPathRole {
public:
    virtual void ShowLevelName(bool show) = 0;
    virtual void ShowCountdown(bool show) = 0;
    virtual void LightUpFloor(int index) = 0;

protected:
    ~PresentationPathRole() = default;
};

class ChatPresenceRole {
public:
    virtual void UpdatePresence() = 0;
    virtual bool IsUsersBirthday() const = 0;
    // Empty when unknown.
    virtual std::string_view UserName() const = 0;

protected:
    ~ChatPresenceRole() = default;
};

// Played, in the web build, by the glue to the hosting portals.
class WebPortalRole {
public:
    virtual void Submit(std::string_view statistic, int value) = 0;
    virtual void CheckMedals() = 0;

protected:
    ~WebPortalRole() = default;
};

// A component of a menu floor that can carry the planets somewhere.
class MovingFloor {
public:
    virtual bool IsMoving() const = 0;

protected:
    ~MovingFloor() = default;
};

// A component of a floor that carries off a planet that dies there, so that it does not burst.
class PlanetAbductor {
protected:
    ~PlanetAbductor() = default;
};

namespace Singletons {

inline Role<EditorRole> editorRole;
inline Role<PhoneMenuRole> phoneMenu;
inline Role<PauseMenuRole> pauseMenu;
inline Role<LogoRole> logo;
inline Role<PresentationPathRole> presentationPath;
inline Role<ChatPresenceRole> chatPresence;
inline Role<WebPortalRole> webPortal;

}  // namespace Singletons
}  // namespace twofold
