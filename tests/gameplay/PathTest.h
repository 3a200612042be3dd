// A fixture with a path, planets and a camera. The controller and the song clock stand still: tests set their fields.
#pragma once

#include "audio/scrConductor.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/scrLevelMaker.h"
#include "scenes/parts/Conductor.h"
#include "scenes/parts/Floors.h"
#include "scenes/parts/Planets.h"
#include "scenes/parts/PlayCamera.h"
#include "support/EngineTest.h"

namespace twofold::test {

class PathTest : public EngineTest {
protected:
    explicit PathTest(const SimulatedDevice::Options& options = {}) : EngineTest(options) {
        clock.SetEnabled(false);
        // 60 / 120 gives the crotchet of 0.5 s. Nothing derives it here, so a test that changes
        // one has to change the other.
        clock.bpm = 120;
        clock.crotchet = clock.crotchetAtStart = 0.5;
        play.gameworld = true;
        play.camy = camera;
        play.chosenplanet = planets.red;
        GivePlayTemplates(play);
    }

    // The order matters: MakeLevel lays the floors from leveldata, and the two calculations then
    // fill in their times and angle lengths.
    void Build(std::string path) {
        maker.leveldata = std::move(path);
        maker.MakeLevel();
        maker.CalculateFloorEntryTimes();
        maker.CalculateFloorAngleLengths();
    }

    // A number beyond the path throws from at() instead of reading past the list.
    scrFloor& Floor(int number) const { return *maker.listFloors.at(number); }

    // Members are built in this order, after the engine base and before the constructor body that
    // wires them together.
    scrController& play = SleepingController();
    scrConductor& clock = BuildConductor();
    scrCamera& camera = BuildPlayCamera();
    scrLevelMaker& maker = BuildLevelMaker();
    PlanetPair planets = BuildPlanets();

private:
    static scrController& SleepingController() {
        SceneObject& object = SceneObject::Create("Controller");
        // Switched off before the component is added, so the controller is never active here.
        object.SetActive(false);
        return object.Add<scrController>();
    }
};

}  // namespace twofold::test
