/*
 * Turns the constants JSON into one JXConstants object, which data() builds on first use and then
 * hands out by mutable reference for the rest of the process. Decode goes through the file section
 * by section with a helper for each, and names of keys, planet colours and languages pass through
 * Known, which makes an unrecognised one an exception. The look-ups by judgement and by planet
 * colour work on the finished object.
 */
#include "foundation/JXConstants.h"

#include <stdexcept>

#include "foundation/util/JXUtils.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"
#include "platform/text/Font.h"

namespace twofold {
namespace {

// Unwraps the result of a name look-up. The name serves only for the message, so that the faulty
// entry can be found in the file.
template <typename T>
T Known(std::optional<T> value, std::string_view name) {
    if (!value) throw std::invalid_argument(fmt::format("JXConstants: \"{}\" means nothing here", name));
    return *value;
}

template <typename Enum>
Enum DecodeEnum(std::string_view name) {
    return Known(EnumFromName<Enum>(name), name);
}

Color DecodeColor(const Json& hex) {
    return JXUtils::HexToColor(hex.AsString());
}

// A font undoes the factors that its language applies, so that a text keeps its apparent size.
const Font* DecodeFont(const Json& font) {
    // The corrections are reciprocals: a naturalScale of 1.25 gives a sizeCorrection of 0.8, and
    // 1.25 * 0.8 is 1 again. Both factors in the file must therefore be nonzero.
    return Font::Get({.family = font["family"].AsString(),
                      .language = font["language"].AsString(),
                      .sizeCorrection = 1 / font["naturalScale"].ToFloat(),
                      .lineHeightCorrection = 1 / font["naturalLineSpacing"].ToFloat()});
}

// The file holds a sequence as one string of key names with single spaces between them, and the
// vector keeps their order. One unknown name throws, which fails the decoding of the whole file.
std::vector<Key> DecodeKeys(const Json& names) {
    std::vector<Key> keys;
    for (const std::string& name : Strings::Split(names.AsString(), ' ')) keys.push_back(Known(KeyNamed(name), name));
    return keys;
}

void DecodeFonts(const Json& fonts, JXConstants& constants) {
    constants.latinFont = DecodeFont(fonts["latin"]);
    constants.chineseSimplifiedFont = DecodeFont(fonts["chineseSimplified"]);
    constants.chineseTraditionalFont = DecodeFont(fonts["chineseTraditional"]);
    constants.koreanFont = DecodeFont(fonts["korean"]);
    constants.japaneseFont = DecodeFont(fonts["japanese"]);
    constants.legacyFont = DecodeFont(fonts["legacy"]);
}

ColourScheme DecodeScheme(const Json& scheme) {
    // These go in by position, in the order of ColourScheme's members, with the miss colour last.
    // As all five are of the same type, a swap would compile and show only as wrong colours.
    return {DecodeColor(scheme["bg"]), DecodeColor(scheme["barsHit"]), DecodeColor(scheme["barsIdle"]),
            DecodeColor(scheme["text"]), DecodeColor(scheme["barsMiss"])};
}

// The keys in the file are the HitMargin names, which differ from the member names in places:
// "EarlyPerfect" fills colourLittleEarly and "LatePerfect" fills colourLittleLate. The values
// again go in by member position.
ColourSchemeHitMargin DecodeHitMarginColours(const Json& colours) {
    const auto colour = [&](HitMargin margin) { return DecodeColor(colours[EnumName(margin)]); };
    using enum HitMargin;
    return {colour(TooEarly),    colour(VeryEarly), colour(EarlyPerfect), colour(Perfect),
            colour(LatePerfect), colour(VeryLate),  colour(TooLate)};
}

void DecodeColours(const Json& file, JXConstants& constants) {
    // Order is of no importance here, since GetPlanetColor searches by name. A colour missing from
    // the file goes unnoticed until it is asked for.
    for (const auto& [name, hex] : file["planetColors"].AsObject()) {
        constants.planetColors.push_back({DecodeEnum<PlanetColor>(name), DecodeColor(hex)});
    }
    // The position in the array becomes the world index, so an entry inserted in the middle shifts
    // the scheme of each world after it.
    for (const Json& scheme : file["worldColourScheme"].AsArray()) {
        constants.worldColourScheme.push_back(DecodeScheme(scheme));
    }
    constants.hitMarginColours = DecodeHitMarginColours(file["hitMarginColours"]);
    constants.autoplayOn = DecodeColor(file["autoplayOn"]);
    constants.autoplayOff = DecodeColor(file["autoplayOff"]);
    constants.difficultyEasy = DecodeColor(file["difficultyEasy"]);
    constants.difficultyMedium = DecodeColor(file["difficultyMedium"]);
    constants.difficultyHard = DecodeColor(file["difficultyHard"]);
    constants.difficultyHardest = DecodeColor(file["difficultyHardest"]);
}

void DecodeArtNames(const Json& file, JXConstants& constants) {
    constants.sprite_star_empty = file["sprite_star_empty"].AsString();
    constants.sprite_star_half = file["sprite_star_half"].AsString();
    constants.sprite_star_full = file["sprite_star_full"].AsString();
    constants.sprite_defaultPortal = file["sprite_defaultPortal"].AsString();
    constants.overlayShader = file["overlayShader"].AsString();
    constants.tileBlurShader = file["tileBlurShader"].AsString();
    constants.blurEffectConeTap = file["blurEffectConeTap"].AsString();
}

// Designated initialisers must follow the declaration order of KeySequences, so a new sequence
// takes the same place in both.
KeySequences DecodeSequences(const Json& keys) {
    return {.debugMode = DecodeKeys(keys["debugMode"]),
            .typingMode = DecodeKeys(keys["typingMode"]),
            .practiceMode = DecodeKeys(keys["practiceMode"]),
            .transLook = DecodeKeys(keys["transLook"]),
            .enbyLook = DecodeKeys(keys["enbyLook"]),
            .rainbowLook = DecodeKeys(keys["rainbowLook"]),
            .samuraiLook = DecodeKeys(keys["samuraiLook"]),
            .hiddenWorld = DecodeKeys(keys["hiddenWorld"]),
            .hiddenWorldOnPhoneMenu = DecodeKeys(keys["hiddenWorldOnPhoneMenu"]),
            .hiddenWorldSpeedTrial = DecodeKeys(keys["hiddenWorldSpeedTrial"]),
            .boothOn = DecodeKeys(keys["boothOn"]),
            .boothOff = DecodeKeys(keys["boothOff"]),
            .completeAll = DecodeKeys(keys["completeAll"]),
            .bonusScene = DecodeKeys(keys["bonusScene"])};
}

OutsideAddresses DecodeAddresses(const Json& addresses) {
    return {.calibrationService = addresses["calibrationService"].AsString(),
            .privacyPage = addresses["privacyPage"].AsString(),
            .communityPage = addresses["communityPage"].AsString(),
            .chineseCommunityPage = addresses["chineseCommunityPage"].AsString(),
            .storePage = addresses["storePage"].AsString(),
            .stringSheet = addresses["stringSheet"].AsString(),
            .chatApplicationId = addresses["chatApplicationId"].AsString(),
            .storeApplicationId = addresses["storeApplicationId"].AsString()};
}

}  // namespace

Color ColourSchemeHitMargin::Of(HitMargin margin) const {
    // The order must match the numbering of HitMargin, which indexes the array: Perfect is 3 and
    // picks colourPerfect. A number cast from outside 0 to 6 makes at() throw.
    const std::array colours{colourTooEarly,   colourVeryEarly, colourLittleEarly, colourPerfect,
                             colourLittleLate, colourVeryLate,  colourTooLate};
    return colours.at(static_cast<std::size_t>(margin));
}

JXConstants& JXConstants::data() {
    // The static is initialised by the first call. If reading or decoding throws, it stays
    // uninitialised and the next call tries again. Callers must keep the result as a reference,
    // because a change made to a copy would not reach the shared switches and templates.
    static JXConstants constants = Decode(Json::Parse(Resources::Text("data/JXConstants.json")));
    return constants;
}

JXConstants JXConstants::Decode(const Json& file) {
    // Fields that are not assigned below keep their defaults from the header. That includes
    // forceLanguage, so the forcedLanguage read here comes with its switch off, and the templates,
    // which are filled in later.
    JXConstants constants;
    constants.version = file["version"].AsString();
    constants.customCheckpoint = file["customCheckpoint"].AsBool();
    constants.customCheckpointPos = file["customCheckpointPos"].AsInt();
    constants.forcedLanguage = DecodeEnum<SystemLanguage>(file["forcedLanguage"].AsString());
    DecodeFonts(file["fonts"], constants);
    DecodeColours(file, constants);
    DecodeArtNames(file, constants);
    constants.keySequences = DecodeSequences(file["keySequences"]);
    constants.addresses = DecodeAddresses(file["addresses"]);
    return constants;
}

Color JXConstants::GetPlanetColor(PlanetColor color) const {
    // The projection compares only the name member of each entry, and the first match wins.
    const auto entry = std::ranges::find(planetColors, color, &NamedColor::name);
    if (entry != planetColors.end()) return entry->color;
    Log::Error("PlanetColor color not found {}, returning gray.", EnumName(color));
    return Colors::Grey;
}

}  // namespace twofold
