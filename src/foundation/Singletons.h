// The scene singletons, named without their headers, and what this floor asks of them.
//
// A singleton fills its slot in its constructor, so it is found whichever object wakes first, and the slot reads as
// empty once the scene is gone:
//
//     static inline Handle<scrController>& instance = Singletons::controller;
//     scrController() {
//         instance = this;
//         Singletons::play.Fill(*this);
//     }
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Handle.h"

namespace twofold {

class AudioManager;
class CustomLevel;
class Font;
class scnCLS;
class scnEditor;
class scnMobileMenu;
class scrConductor;
class scrController;
class scrExtImgHolder;
class scrLevelMaker;
class scrUIController;

// Like a Handle, but to an interface that some component implements.
template <typename Interface>
class Role {
public:
    template <typename Player>
    void Fill(Player& player) {
        life_ = static_cast<const Tracked*>(&player);
        player_ = &player;
    }

    // Null when empty.
    Interface* get() const { return life_ ? player_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    // Throws when empty.
    Interface* operator->() const {
        if (!life_) detail::ThrowEmptyHandle(typeid(Interface*));
        return player_;
    }

private:
    Handle<const Tracked> life_;
    Interface* player_ = nullptr;
};

// Played by the play controller.
class PlayRole {
public:
    virtual std::string CurrentLevelName() const = 0;
    virtual std::string CurrentWorldKey() const = 0;
    virtual float DebugSpeed() const = 0;
    virtual void SetDebugSpeed(float factor) = 0;
    virtual bool IsPauseMenuShown() const = 0;
    virtual void OpenSettingsPage() = 0;
    virtual void ShowInCaption(std::string_view text) = 0;
    virtual void Restart() = 0;

protected:
    ~PlayRole() = default;
};

// Played by the phone menu, whose two on-screen buttons stand in for the arrow keys.
class MenuButtonsRole {
public:
    virtual bool LeftButtonWentDown() const = 0;
    virtual bool RightButtonWentDown() const = 0;

protected:
    ~MenuButtonsRole() = default;
};

// Played by the manager of the special presentation.
class PresentationRole {
public:
    virtual const Font* PresentationFont() const = 0;

protected:
    ~PresentationRole() = default;
};

namespace Singletons {

inline Handle<AudioManager> audioManager;
inline Handle<scrConductor> conductor;
inline Handle<scrController> controller;
inline Handle<scrLevelMaker> lm;
inline Handle<scrUIController> uicontroller;
inline Handle<scrExtImgHolder> imgHolder;
inline Handle<scnMobileMenu> mobileMenu;
inline Handle<scnCLS> cls;
inline Handle<scnEditor> editor;
inline Handle<CustomLevel> customLevel;

inline Role<PlayRole> play;
inline Role<MenuButtonsRole> menuButtons;
inline Role<PresentationRole> presentation;

}  // namespace Singletons
}  // namespace twofold
