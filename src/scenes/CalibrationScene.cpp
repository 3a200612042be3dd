/*
 * Builds the calibration screen in code: a sky with a camera, a dial with two balls, a song, and a
 * canvas of texts and panels above them. scrCalibrationPlanet is the hub, and the builders store
 * the pieces that it works on in its fields. BuildCalibrationScene therefore makes the dial first
 * and passes the planet to the builders of the texts and the results. The details panel has a
 * component of its own, which the planet gets last.
 */
#include "scenes/CalibrationScene.h"

#include "audio/calibration/CalibrationMarks.h"
#include "audio/calibration/scrCalibrationPlanet.h"
#include "audio/scrConductor.h"
#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/sound/ClipLoading.h"
#include "scenes/parts/Conductor.h"

namespace twofold {
namespace {

namespace At = ui::At;
using look::GAP;

// The tempo of Music/calibration.ogg, set by hand: one beat every 60 / 100 = 0.6 seconds. It has
// to change together with the song.
constexpr float PHONE_SONG_BPM = 100;

// Half the view's height in world units, so the screen shows 6 units from top to bottom.
// DIAL_ON_SCREEN rests on this: 0.5 - 0.4 / 6 = 0.433 of the way up. The sum holds because
// BuildSky places the camera at x = 0, y = 0.
constexpr float VIEW_HALF_HEIGHT = 3;
constexpr Vec2 DIAL_CENTRE{0, -0.4f};
// The same place on the screen, as a fraction from the bottom left.
constexpr Vec2 DIAL_ON_SCREEN{0.5f, 0.5f + DIAL_CENTRE.y / (2 * VIEW_HALF_HEIGHT)};
constexpr float PLANET_SCALE = 0.9f;
// The camera's background shows through a little: the sky lightens when a run is over.
constexpr float SKY_OPACITY = 0.96f;
constexpr Vec3 SKY_SCALE{50, 2.4f, 1};

// Sorting orders from back to front, counting up from 0. The dial and its ring share DIAL.
enum Order { SKY, STARS, DIAL, AVERAGE, TRAIL, PLANETS, MARKS };

constexpr float MARGIN = 3 * GAP;
constexpr float PANEL_WIDTH = 42 * GAP;
constexpr Vec2 TAB_SIZE{14 * GAP, 6 * GAP};
constexpr look::TextRole MESSAGE{22};
constexpr Color ERROR_FACE = Color::Rgb(0xA8323E);

// Makes a top-level object with one sprite. It lands on the dial's centre unless a position is
// passed, which the sky and the stars do.
SpriteRenderer& AddPicture(std::string name, std::string_view art, Order order, Vec2 position = DIAL_CENTRE) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    auto& picture = object.Add<SpriteRenderer>(Art::Get(art));
    picture.sortingOrder = order;
    return picture;
}

Camera& BuildSky() {
    // At an alpha of 0.96, 4% of the camera's backgroundColor shows through, so a change of that
    // colour tints the whole sky.
    SpriteRenderer& sky = AddPicture("Sky", "calibration/sky", SKY, Vec2(0));
    sky.color.a = SKY_OPACITY;
    sky.transform().SetLocalScale(SKY_SCALE);
    AddPicture("Stars", "calibration/stars", STARS, Vec2(0)).transform().SetLocalScale(0.6f);

    SceneObject& object = SceneObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.SetPosition(Vec3(0, 0, -10));
    auto& camera = object.Add<Camera>();
    camera.orthographicSize = VIEW_HALF_HEIGHT;
    camera.backgroundColor = look::SKY_TOP;
    return camera;
}

SpriteRenderer& AddPlanet(std::string name, PlanetColor color) {
    SpriteRenderer& ball = AddPicture(std::move(name), "loading/planet", PLANETS);
    ball.color = KRVBase::gc().GetPlanetColor(color);
    ball.transform().SetLocalScale(PLANET_SCALE);
    return ball;
}

// Hangs the trail below the ball, so that the emitter moves with it, while worldSpace leaves the
// particles where they appeared. The start colour is read from the ball now, so the ball must
// already be tinted, as AddPlanet does. A particle shrinks to a fifth and fades from 0.3 to
// nothing in a quarter of a second.
ParticleSystem& AddTrail(const SpriteRenderer& planet) {
    auto& trail = planet.object().CreateChild("Trail").Add<ParticleSystem>(ParticleSettings{
        .worldSpace = true,
        .ratePerUnit = 50,
        .longestStep = 0.8f,
        .lifetimeSeconds = 0.25f,
        .startSize = 0.4f,
        .startColor = planet.color,
        .sizeOverLifetime = {{0, 1}, {1, 0.2f}},
        .colorOverLifetime = {{0, Colors::White.WithAlpha(0.3f)}, {1, Colors::White.WithAlpha(0)}},
    });
    trail.sortingOrder = TRAIL;
    return trail;
}

// Not called here: BuildDial stores it in the planet's calibrax template under the name "Tap", and
// it dresses the object it is given. The tag is the planet class's own constant, so it stays in
// step with that class.
void BuildTapMarker(SceneObject& object) {
    object.tag = scrCalibrationPlanet::MARKER_TAG;
    auto& cross = object.Add<SpriteRenderer>(Art::Get("calibration/mark"));
    cross.sortingOrder = MARKS;
    cross.material.color = look::GOOD.WithAlpha(0.8f);
    object.Add<scrCalibrax>();
}

scrCalibrationPlanet& BuildDial() {
    AddPicture("Dial", "calibration/dial", DIAL);
    // Both balls are placed on DIAL_CENTRE; this builder sets no orbit, only the reference from
    // one to the other.
    const SpriteRenderer& ball = AddPlanet("Planet", PlanetColor::DefaultBlue);
    auto& planet = ball.object().Add<scrCalibrationPlanet>();
    planet.planetTrail = AddTrail(ball);
    planet.otherplanet = AddPlanet("Centre", PlanetColor::DefaultRed).object();
    planet.ring = AddPicture("Ring", "calibration/ring", DIAL).object();
    planet.calibrax = {"Tap", BuildTapMarker};

    SpriteRenderer& average = AddPicture("Average", "calibration/average", AVERAGE);
    // Only the renderer is off, not the object, so scrCalibrationLine stays on an active object
    // and can answer the first tap with FadeIn.
    average.SetEnabled(false);
    auto& line = average.object().Add<scrCalibrationLine>();
    line.cplanet = planet;
    planet.tapped.Connect(line, [&line] { line.FadeIn(); });
    return planet;
}

// Takes the present font size as the upper limit, so set fontSize before the call. The message, at
// size 22, may shrink from 22 down to the caption's size.
void ShrinkToFit(ui::Text& text, int smallestSize) {
    text.bestFit = true;
    text.bestFitMinSize = smallestSize;
    text.bestFitMaxSize = text.fontSize;
}

void BuildTexts(ui::Canvas& canvas, scrCalibrationPlanet& planet) {
    look::Label(canvas, JXString::Get("calibration.title"), look::TITLE).box().Pin(At::Top, {0, -4 * GAP});

    // The message and the last offset start out empty; the planet gets both and fills them.
    // Offsets count upwards, so a text pinned to the top needs a negative y and one pinned to the
    // bottom a positive one.
    ui::Text& message = look::Label(canvas, "", MESSAGE, TextAlign::Top);
    message.box().Pin(At::Top, {0, -12 * GAP}, {130 * GAP, 11 * GAP});
    message.lineSpacing = 1.15f;
    ShrinkToFit(message, look::CAPTION.size);
    planet.txtMessage = message;

    ui::Text& lastOffset = look::Label(canvas, "", {32, look::ACCENT, true}, TextAlign::Centre);
    lastOffset.box().Pin(At::Bottom, {0, 5 * GAP}, {30 * GAP, 6 * GAP});
    planet.txtLastOffset = lastOffset;

    ui::Button& leave = look::TextButton(canvas, JXString::Get("calibration.leave"), look::ButtonKind::Normal, "back");
    leave.box().Pin(At::TopLeft, {MARGIN, -MARGIN});
    leave.clicked.Connect(planet, scrCalibrationPlanet::Quit);
}

void BuildResults(ui::Canvas& canvas, scrCalibrationPlanet& planet) {
    // The middle of the room that the dial leaves on a 4:3 screen, where it is largest.
    constexpr float CENTRE_X = 56 * GAP;
    ui::ColumnLayout& card = look::Card(canvas, PANEL_WIDTH, "Results");
    // Both anchors are the same point, the dial's centre as a fraction of the screen, so the card
    // keeps level with the dial at any screen size and stands a fixed distance to its right.
    card.box().SetAnchors(DIAL_ON_SCREEN, DIAL_ON_SCREEN).SetAnchoredPosition({CENTRE_X, 0});
    // A tap that lands on the card is not held up by it.
    card.box().takesPointer = false;

    ui::Text& results = look::Label(card, "", MESSAGE, TextAlign::Centre);
    results.lineSpacing = 1.4f;
    planet.txtResults = results;
    planet.resultsCard = card.object();
}

// Runs only if there is a calibration service address. Without one, sendButton, sendImage and
// sendButtonLabel in the details stay unset.
void BuildSendButton(ui::ColumnLayout& card, CalibrationDetails& details) {
    look::Label(card, JXString::Get("calibration.sendInvitation"), look::CAPTION);
    ui::Button& send = look::TextButton(card, JXString::Get("calibration.send"), look::ButtonKind::Primary);
    send.box().SetHeight(9 * GAP);
    // The face and the label tell how the upload went, so the button only shades them.
    send.colors = {.disabled = Colors::White};
    send.contentColors = {Colors::White, Colors::White, Colors::White, Colors::White};
    send.background->color = look::ACCENT;
    look::LabelOf(send).color = look::TEXT_ON_ACCENT;
    send.clicked.Connect(details, [&details] { details.UploadData(); });

    details.sendButton = send;
    details.sendImage = send.background;
    details.sendButtonLabel = look::LabelOf(send);
    details.loadingColor = look::TEXT_DIM;
    details.successColor = look::GOOD;
    details.errorColor = ERROR_FACE;
}

CalibrationDetails& BuildDetails(ui::Canvas& canvas) {
    ui::ColumnLayout& card = look::Card(canvas, PANEL_WIDTH + 2 * GAP, "Details");
    const Vec2 anchor{0, DIAL_ON_SCREEN.y};
    // The anchor is the screen's left edge and the pivot the card's right edge, so the card starts
    // wholly off the screen, level with the dial. Only what sticks out to its right, the tab, can
    // be seen.
    card.box().SetAnchors(anchor, anchor).SetPivot(At::Right);
    card.padding.left += GAP;
    // It would peep in while the panel waits off the screen.
    card.object().Require<ui::Panel>().shadowColor = Colors::Clear;
    card.object().SetActive(false);

    // The component sits on the canvas and not on the card, because the card is inactive at first
    // and a component on it would be inactive too.
    auto& details = canvas.object().Add<CalibrationDetails>();
    details.detailsPanel = card.box();
    details.calibrationInfo = look::Label(card, "", {15});
    details.calibrationInfo->lineSpacing = 1.2f;

    const OutsideAddresses& addresses = KRVBase::gc().addresses;
    if (!addresses.calibrationService.empty()) BuildSendButton(card, details);
    if (!addresses.privacyPage.empty()) {
        look::TextButton(card, JXString::Get("calibration.privacy"), look::ButtonKind::Quiet)
            .clicked.Connect(details, CalibrationDetails::OpenPrivacyPolicy);
    }

    ui::Button& tab = look::TextButton(card, JXString::Get("calibration.details"));
    // IgnoreLayout keeps the tab out of the card's column. Its right edge lies TAB_SIZE.x + GAP =
    // 15 GAP beyond the card's; as the tab is 14 GAP wide, a slit of one GAP is left between them.
    tab.box().IgnoreLayout().Pin(At::TopRight, {TAB_SIZE.x + GAP, 0}, TAB_SIZE);
    tab.clicked.Connect(details, [&details] { details.DetailsTabClick(); });
    details.detailsTab = tab.box();
    details.detailsTabButton = tab;
    return details;
}

}  // namespace

void BuildCalibrationScene() {
    // The texts below need the saved language.
    KRVBase::Startup();
    // The conductor starts with the phone song and its tempo. The desktop song is only handed to
    // the planet as a clip, further down.
    scrConductor& conductor = BuildConductor("Music/calibration.ogg");
    conductor.bpm = PHONE_SONG_BPM;
    conductor.isGameWorld = false;

    scrCalibrationPlanet& planet = BuildDial();
    planet.camera = BuildSky();
    planet.applause = ClipLoading::BuiltIn("Audio/sndApplause");
    planet.desktopCalibrationMusic = ClipLoading::BuiltIn("Music/calibration-desktop.ogg");

    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Canvas");
    BuildTexts(canvas, planet);
    BuildResults(canvas, planet);
    planet.details = BuildDetails(canvas);
}

}  // namespace twofold
