/*
 * Assembles the editor scene from code: the play rig first, then the custom level with its
 * backgrounds and decorations, then the editor itself. The camera that the rig returns is passed
 * on to the level, which takes its parent, its static background camera and its game camera from
 * it. The parts find each other through handles that are filled in here, so each is created before
 * the line that stores it. The interface is not built here; the editor only receives the function
 * that builds it.
 */
#include "scenes/editor/EditorScene.h"

#include "editor/EditorNotification.h"
#include "editor/scnEditor.h"
#include "foundation/look/Widgets.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/camera/scrCamera.h"
#include "levels/custom/CustomLevel.h"
#include "levels/custom/media/VideoBackground.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/editor/EditorInterface.h"
#include "scenes/parts/Hud.h"
#include "scenes/parts/PlayRig.h"

namespace twofold {
namespace {

// Ranks 300 above the HUD, so anything placed between the two must stay below that offset.
constexpr int NOTIFICATION_ORDER = HUD_ORDER + 300;
// Over the heading of the settings, where it hides no field.
constexpr float NOTIFICATION_Y = -60;

// Sets the layer of this one object; the backgrounds below rely on it to be matched with their
// cameras.
SceneObject& CreateOnLayer(std::string name, int layer) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.layer = layer;
    return object;
}

// A star chart in faint light, through which the level's own background colour shows.
SceneObject& BuildBackdrop() {
    SceneObject& backdrop = CreateOnLayer("EditorBG", Layers::STATIC_BACKGROUND);
    backdrop.Add<SpriteRenderer>(Art::Get("custom/star-chart")).sortingLayer = SortingLayer::Bg;
    return backdrop;
}

// The object is switched off before its components are added, so no video shows until something
// activates it. The returned player gives access to that object.
VideoPlayer& BuildVideo(Camera& camera) {
    SceneObject& object = CreateOnLayer("VideoBG", Layers::STATIC_BACKGROUND);
    object.SetActive(false);
    auto& player = object.Add<VideoPlayer>();
    object.Add<VideoBackground>().camera = camera;
    return player;
}

// The camera needs a parent and a `Bgcamstatic` already, since both are used at once.
void BuildCustomLevel(const scrCamera& camera) {
    auto& level = SceneObject::Create("CustomLevel").Add<CustomLevel>();
    level.camParent = camera.transform().parent();
    level.editorBG = BuildBackdrop();
    level.videoBG = BuildVideo(*camera.Bgcamstatic);
    level.customBackground = CreateOnLayer("CustomBG", Layers::MOVING_BACKGROUND).Add<scrCustomBackgroundSprite>();
    level.customBackground->gameCam = camera.camobj;
    level.decHolder = SceneObject::Create("Decorations").Add<scrDecorationManager>();
    level.decHolder->defaultSprite = Art::Get("custom/decoration");
}

// On a canvas of its own, so that a standalone player too learns of a missing song.
EditorNotification& BuildNotification() {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Editor notification", NOTIFICATION_ORDER);
    ui::ColumnLayout& card = look::Card(canvas, EditorNotification::WIDTH);
    // The pivot is the middle of the top edge, so the anchored x places the card's centre line,
    // not its left side.
    card.box().Pin(ui::At::TopLeft, {0, NOTIFICATION_Y}).SetPivot(ui::At::Top);
    // Clicks pass through to the settings below while the card is shown.
    card.box().takesPointer = false;
    card.padding = {2 * look::GAP, 1.5f * look::GAP};
    auto& surface = card.object().Require<ui::Panel>();
    surface.color = look::RAISED;
    surface.borderColor = look::ACCENT;
    card.object().SetActive(false);
    auto& notification = card.object().Add<EditorNotification>();
    notification.text = look::Label(card, "");
    return notification;
}

}  // namespace

// Startup comes before anything is created, and the rig before the level, which needs its camera.
void BuildEditorScene() {
    KRVBase::Startup();
    const PlayRig rig = BuildPlayRig({.kind = PlayRigKind::Editor});
    BuildCustomLevel(rig.camera);
    auto& editor = SceneObject::Create("Editor").Add<scnEditor>();
    editor.notification = BuildNotification();
    // Stored as a function and not called here, so the interface is built when the editor calls
    // it.
    editor.buildInterface = BuildEditorInterface;
}

}  // namespace twofold
