/*
 * Each accessor reads or writes one field of the single JXConstants object behind data(), so code
 * that reads the constants directly sees a switch change at once. Whichever call comes first in
 * the process also decodes the constants file, and throws if that is broken.
 */
#include "foundation/JXC.h"

#include "foundation/JXConstants.h"

namespace twofold::JXC {

bool debug() {
    return JXConstants::data().debug;
}

void setDebug(bool on) {
    JXConstants::data().debug = on;
}

bool autoPlay() {
    return JXConstants::data().autoPlay;
}

void setAutoPlay(bool on) {
    JXConstants::data().autoPlay = on;
}

bool noHud() {
    return JXConstants::data().noHud;
}

void setNoHud(bool on) {
    JXConstants::data().noHud = on;
}

bool forceMobile() {
    return JXConstants::data().forceMobile;
}

void setForceMobile(bool on) {
    JXConstants::data().forceMobile = on;
}

bool customCheckpoint() {
    return JXConstants::data().customCheckpoint;
}

void setCustomCheckpoint(bool on) {
    JXConstants::data().customCheckpoint = on;
}

int customCheckpointPos() {
    return JXConstants::data().customCheckpointPos;
}

void setCustomCheckpointPos(int floor) {
    JXConstants::data().customCheckpointPos = floor;
}

}  // namespace twofold::JXC
