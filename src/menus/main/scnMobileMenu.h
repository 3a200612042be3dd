// The main menu: one strip along which the camera slides. From left to right lie the credits, the colour screen, the
// home screen and a portal for each visible world. On a first start a road of floors leads to it.
//
// scnMobileMenu.cpp sets it up, and scnMobileMenuBrowsing.cpp answers the player.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "foundation/Services.h"
#include "gameplay/PlayRoles.h"
#include "menus/main/MenuRules.h"
#include "platform/tween/Tween.h"

namespace twofold {

class ColorScreen;
class IntroRoad;
class LevelList;
class RatingPrompt;
class scrFlavourText;
class scrPortal;
class SpriteRenderer;

namespace ui {
class Box;
class Button;
class CanvasScaler;
class Text;
}  // namespace ui

class scnMobileMenu final : public KRVBase, public PhoneMenuRole, public MenuButtonsRole {
public:
    enum class MobileMenuPhase { Road, RoadToMainMenu, MainMenu, PortalWasExpanded, PortalWasSelected };

    static constexpr float ScreenOffsetX = 15;
    // Values of `selectedPortalIndex`; portals count up from 0.
    static constexpr int paintingScreen = -2;
    static constexpr int logoScreen = -1;
    static constexpr int NOT_COUNTED = -1;

    static inline Handle<scnMobileMenu>& instance = Singletons::mobileMenu;
    // The reachable worlds at the last visit.
    static inline int worldsUnlockedCount = NOT_COUNTED;
    static inline bool speedTrialsMode = false;

    scnMobileMenu();

    // For Services::menu.
    static std::unique_ptr<MenuService> MakeService();

    bool IsWorldLocked(std::string_view world) const;
    // Locked, or not yet open to a speed trial while those are chosen.
    bool IsPadlocked(std::string_view world) const;
    // Throws unless a portal is selected.
    const std::string& selectedWorld() const;
    int leftmostPortal() const { return colorsScreenAvailable ? paintingScreen - 1 : paintingScreen; }
    int rightmostPortal() const { return static_cast<int>(visiblePortals.size()) - 1; }

    // A world without a visible portal leads to the home screen.
    void MoveToPortal(std::string_view world, bool instant);
    void MoveToPortal(int index, bool instant);
    // The selected portal opens or closes; any other is moved to.
    void TapPortal(const scrPortal& portal);
    void ExpandPortal();
    void EnterLevel(const std::string& worldAndLevel, bool speedTrial);
    // By a destination code of the play controller. The way back leads to the home screen.
    void LeaveFor(int destination);

    // Adds a hidden world's portal at the right end.
    void UnlockXF();
    void UnlockXC();
    void UnlockXH() override;

    void SetArrowsInteractable(bool interactable) const;
    // The bottom bar and the speed-trial button.
    void SlideControls(float barPivotY, bool shown, float seconds) const;

    // Set by the scene.
    float portalXOffset = 8;
    Color backgroundNormalColor;
    Color backgroundTrialsColor;
    Handle<ui::CanvasScaler> canvasScaler;
    Handle<ui::Button> buttonLeft;
    Handle<ui::Button> buttonRight;
    Handle<ui::Text> leftArrowButtonText;
    Handle<ui::Text> rightArrowButtonText;
    Handle<SceneObject> buttonRightGlow;
    Handle<ui::Box> logo;
    // The home screen's buttons.
    Handle<ui::Box> homeControls;
    Handle<ui::Box> bottomContainer;
    Handle<ui::Box> credits;
    Handle<ui::Text> hint;
    Handle<ui::Button> speedTrialsButton;
    Handle<SpriteRenderer> backgroundGradient;
    Handle<scrFlavourText> flavourText;
    Handle<IntroRoad> road;
    Handle<LevelList> levelList;
    Handle<ColorScreen> colorsScreen;
    Handle<RatingPrompt> ratingPrompt;
    Handle<SceneObject> xfPig;
    std::vector<Handle<scrPortal>> portals;

    MobileMenuPhase mobileMenuPhase = MobileMenuPhase::Road;
    int selectedPortalIndex = logoScreen;
    bool colorsScreenAvailable = false;
    std::vector<Handle<scrPortal>> visiblePortals;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { btnLeftWentDown_ = btnRightWentDown_ = false; }
    // Before the play controller, whose start may move to the portal that the player came from.
    int updateOrder() const override;

    bool IsOnRoad() const override { return mobileMenuPhase == MobileMenuPhase::Road; }
    bool IsSpeedTrialSelected() const override { return speedTrialsMode; }
    void ReturnToPortal(std::string_view world) override;
    bool LeftButtonWentDown() const override { return btnLeftWentDown_; }
    bool RightButtonWentDown() const override { return btnRightWentDown_; }

    void LayOutPortals();
    void ShowPortal(scrPortal& portal);
    void NoticeNewWorlds();
    void PointTo(int portal);
    void Unlock(std::string_view world);
    void BindButtons();

    void WalkRoad();
    void BringInHomeScreen(float seconds);
    void BeginBrowsing();

    void Browse();
    // False when neither arrow key went down.
    bool FollowArrowKeys();
    void ChooseLevel();
    // An open portal or a chosen level holds the camera.
    bool CanMove() const {
        return mobileMenuPhase != MobileMenuPhase::PortalWasExpanded &&
               mobileMenuPhase != MobileMenuPhase::PortalWasSelected;
    }
    void Step(int direction);
    void SetExpanded(bool expanded);
    float ScreenX(int index) const;
    void UpdateButtonsText() const;
    void UpdateFlavourText() const;
    void UpdateHint() const;
    void UpdateSpeedTrialsUI() const;

    std::map<std::string, PortalStatus, std::less<>> portalStatus_;
    // Reaching it puts out the right arrow's glow.
    int newPortal_ = logoScreen;
    bool btnLeftWentDown_ = false;
    bool btnRightWentDown_ = false;
    Tween cameraMove_;
};

}  // namespace twofold
