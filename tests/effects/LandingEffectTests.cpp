#include "effects/EffectsTest.h"
#include "effects/ffxBase.h"
#include "foundation/save/Persistence.h"

namespace twofold::test {
namespace {

using LandingEffects = EffectsTest;

// Notes each firing by its letter.
struct Marker : ffxBase {
    Marker(std::string& notes, char name) : log(notes), letter(name) {}

    void doEffect() override { log += letter; }

    std::string& log;
    char letter;
};

// On floors 1 to `last`, in the order named: plain, high quality only, driven by a timed effect, switched off, and
// off with minimum effects.
void MarkFloors(std::string& log, int last) {
    for (int floor = 1; floor <= last; ++floor) {
        SceneObject& object = CustomLevel::floors().at(floor)->object();
        object.Add<Marker>(log, 'a');
        object.Add<Marker>(log, 'h').hifiEffect = true;
        object.Add<Marker>(log, 'u').usedByFfxPlus = true;
        object.Add<Marker>(log, 'd').SetEnabled(false);
        object.Add<Marker>(log, 'm').disableIfMinFx = true;
    }
}

TEST_F(LandingEffects, ALandingKeepsTheRulesThatACheckpointReplayPassesOver) {
    Persistence::SetVisualQuality(VisualQuality::Low);
    Persistence::SetVisualEffects(VisualEffects::Minimum);
    Load(R"({"floor": 3, "eventType": "Checkpoint"})");
    std::string log;
    MarkFloors(log, 3);

    player.Begin();
    ASSERT_TRUE(player.PlayTo(2));
    // Minimum effects do not hold for levels played where they are made.
    EXPECT_EQ(log, "amam");

    log.clear();
    GCS::checkpointNum = 3;
    KRVBase::customLevel().ResetScene();
    MarkFloors(log, 3);
    KRVBase::customLevel().Play(3);
    player.WaitForPrompt();
    EXPECT_EQ(log, "ahudmahudmahudm");
}

}  // namespace
}  // namespace twofold::test
