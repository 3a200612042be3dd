/*
 * Builds the loading screen as a single tree below the object "Loader": camera, two balls on a
 * ring, and the text. Since nothing stands outside that tree, it can be kept or removed as one.
 * scrLoader receives the planets, the ring and the canvas through its fields.
 */
#include "scenes/LoadingScene.h"

#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "menus/loading/scrLoader.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

SceneObject& AddDrawing(SceneObject& parent, std::string name, std::string_view art, Color color, int order) {
    auto& drawing = parent.CreateChild(std::move(name)).Add<SpriteRenderer>(Art::Get(art));
    drawing.color = color;
    drawing.sortingOrder = order;
    return drawing.object();
}

void AddPlanets(scrLoader& loader) {
    const JXConstants& constants = JXConstants::data();
    SceneObject& planets = loader.object().CreateChild("Planets");
    planets.SetPosition(Vec2(0, 0.5f));
    loader.planets = planets;
    // Order 0 puts the ring behind the balls, which have order 1.
    loader.ring = AddDrawing(planets, "Ring", "loading/ring", look::TEXT_DIM, 0);
    SceneObject& red =
        AddDrawing(planets, "Red", "loading/planet", constants.GetPlanetColor(PlanetColor::DefaultRed), 1);
    SceneObject& blue =
        AddDrawing(planets, "Blue", "loading/planet", constants.GetPlanetColor(PlanetColor::DefaultBlue), 1);
    // Red has to exist before this line, as blue's component refers to it.
    blue.Add<scrLoadingPlanet>().otherplanet = red;
}

}  // namespace

void BuildLoadingScene() {
    // Must come first: the planet colours and the text below are read from the shared constants
    // and strings.
    KRVBase::Startup();
    auto& loader = SceneObject::Create("Loader").Add<scrLoader>();
    SceneObject& camera = loader.object().CreateChild("Loading camera");
    camera.SetPosition(Vec3(0, 0, -10));
    camera.Add<Camera>();
    AddPlanets(loader);

    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Loading text", 0, &loader.object());
    look::Label(canvas, JXString::Get("status.loading"), {22, look::TEXT_DIM}).box().Pin(ui::At::Centre, {0, -96});
    loader.canvas = canvas.object();
}

}  // namespace twofold
