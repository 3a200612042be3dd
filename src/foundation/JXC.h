// The development switches, which the constants asset holds. Hidden key sequences turn them on; none is saved.
#pragma once

namespace twofold::JXC {

bool debug();
void setDebug(bool on);

bool autoPlay();
void setAutoPlay(bool on);

bool noHud();
void setNoHud(bool on);

bool forceMobile();
void setForceMobile(bool on);

bool customCheckpoint();
void setCustomCheckpoint(bool on);

int customCheckpointPos();
void setCustomCheckpointPos(int floor);

}  // namespace twofold::JXC
