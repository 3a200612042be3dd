// The game's tunable data, read on first use from assets/data/JXConstants.json, and the development switches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/SharedEnums.h"
#include "foundation/strings/SystemLanguage.h"
#include "platform/input/Key.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

namespace twofold {

class Font;
class Json;

struct NamedColor {
    PlanetColor name = PlanetColor::DefaultRed;
    Color color;
};

struct ColourScheme {
    Color colourBg;
    Color colourBarsHit;
    Color colourBarsIdle;
    Color colourText;
    Color colourBarsMiss;
};

struct ColourSchemeHitMargin {
    Color colourTooEarly;
    Color colourVeryEarly;
    Color colourLittleEarly;
    Color colourPerfect;
    Color colourLittleLate;
    Color colourVeryLate;
    Color colourTooLate;

    Color Of(HitMargin margin) const;
};

// The keys to type for each hidden mode.
struct KeySequences {
    std::vector<Key> debugMode;
    std::vector<Key> typingMode;
    std::vector<Key> practiceMode;
    std::vector<Key> transLook;
    std::vector<Key> enbyLook;
    std::vector<Key> rainbowLook;
    std::vector<Key> samuraiLook;
    std::vector<Key> hiddenWorld;
    std::vector<Key> hiddenWorldOnPhoneMenu;
    std::vector<Key> hiddenWorldSpeedTrial;
    std::vector<Key> boothOn;
    std::vector<Key> boothOff;
    std::vector<Key> completeAll;
    std::vector<Key> bonusScene;
};

// Pages and services outside the game. Each is empty until a publisher fills it in; a control whose address is empty
// is hidden or says so.
struct OutsideAddresses {
    std::string calibrationService;
    std::string privacyPage;
    std::string communityPage;
    std::string chineseCommunityPage;
    std::string storePage;
    std::string stringSheet;
    std::string chatApplicationId;
    std::string storeApplicationId;
};

struct JXConstants {
    static JXConstants& data();
    // The switches other than the custom checkpoint come out off, whatever the file says. Throws for a broken file.
    static JXConstants Decode(const Json& file);

    // Logs an error and gives grey for a colour that the table lacks.
    Color GetPlanetColor(PlanetColor color) const;

    bool debug = false;
    bool autoPlay = false;
    bool noHud = false;
    bool forceMobile = false;
    bool customCheckpoint = false;
    int customCheckpointPos = 0;
    bool forceLanguage = false;
    SystemLanguage forcedLanguage = SystemLanguage::English;
    std::string version;

    const Font* latinFont = nullptr;
    const Font* chineseSimplifiedFont = nullptr;
    const Font* chineseTraditionalFont = nullptr;
    const Font* koreanFont = nullptr;
    const Font* japaneseFont = nullptr;
    const Font* legacyFont = nullptr;

    std::vector<NamedColor> planetColors;
    // By world index.
    std::vector<ColourScheme> worldColourScheme;
    ColourSchemeHitMargin hitMarginColours;
    Color autoplayOn;
    Color autoplayOff;
    Color difficultyEasy;
    Color difficultyMedium;
    Color difficultyHard;
    Color difficultyHardest;

    // Names for Art::Get.
    std::string sprite_star_empty;
    std::string sprite_star_half;
    std::string sprite_star_full;
    std::string sprite_defaultPortal;

    // Names for Shader::Named.
    std::string overlayShader;
    std::string tileBlurShader;
    std::string blurEffectConeTap;

    KeySequences keySequences;
    OutsideAddresses addresses;

    // Templates are code rather than data: src/scenes fills these in before the first scene is built.
    Template template_propertiesPanel;
    Template template_property;
    Template template_controlText;
    Template template_controlEnum;
    Template template_controlDropdown;
    Template template_controlColor;
    Template template_controlToggle;
    Template template_controlBrowse;
    Template template_controlVector2;
    Template template_controlTile;
    Template template_controlExport;
    Template template_controlRating;
    Template template_tab;
    Template template_cycleButtons;
    Template template_eventIndicator;
    Template template_butterfly;
    Template template_notification;
    Template template_diamond;
    Template template_circle;
    Template template_heart;
};

}  // namespace twofold
