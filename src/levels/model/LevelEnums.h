// The vocabulary of level files. Values are stored by name, so a name can never change.
#pragma once

#include "foundation/SharedEnums.h"
#include "platform/system/EnumNames.h"
#include "platform/tween/Ease.h"

namespace twofold {

// `None` is a type that this version does not know.
TWOFOLD_NAMED_ENUM(LevelEventType, None, SetSpeed, Twirl, Checkpoint, LevelSettings, SongSettings, TrackSettings,
                   BackgroundSettings, CameraSettings, MiscSettings, MoveCamera, CustomBackground, ChangeTrack,
                   ColorTrack, AnimateTrack, RecolorTrack, MoveTrack, AddDecoration, Flash, SetHitsound, SetFilter,
                   SetPlanetRotation, HallOfMirrors, ShakeScreen, MoveDecorations, PositionTrack, RepeatEvents, Bloom,
                   SetConditionalEvents);

// LevelEvent::GetBool reads Enabled as true and Disabled as false, so a flag may be stored either
// way.
TWOFOLD_NAMED_ENUM(Toggle, Enabled, Disabled);
TWOFOLD_NAMED_ENUM(SpeedType, Bpm, Multiplier);
TWOFOLD_NAMED_ENUM(TileRelativeTo, ThisTile, Start, End);

TWOFOLD_NAMED_ENUM(TrackColorType, Single, Stripes, Glow, Blink, Switch, Rainbow);
// None is a real choice here, whereas in LevelEventType it marks an event whose members are merely
// preserved.
TWOFOLD_NAMED_ENUM(TrackColorPulse, None, Forward, Backward);
TWOFOLD_NAMED_ENUM(TrackStyle, Standard, Neon, NeonLight, Basic, Gems);
// How floors appear, and how they disappear.
TWOFOLD_NAMED_ENUM(TrackAnimationType, None, Assemble, Assemble_Far, Extend, Grow, Grow_Spin, Fade, Drop, Rise);
// A separate type from the one above, with no partner for Drop or Rise. Both have None and Fade,
// yet a value of one type is refused where the other is expected.
TWOFOLD_NAMED_ENUM(TrackAnimationType2, None, Scatter, Scatter_Far, Retract, Shrink, Shrink_Spin, Fade);

// LevelData treats tiling as a way of fitting the screen: only Unscaled counts as not fitted.
TWOFOLD_NAMED_ENUM(BgDisplayMode, FitToScreen, Unscaled, Tiled);
TWOFOLD_NAMED_ENUM(CamMovementType, Player, Tile, Global, LastPosition);
// Shares Tile and Global with CamMovementType, but values of the two never count as the same kind.
TWOFOLD_NAMED_ENUM(DecPlacementType, Tile, Global);
TWOFOLD_NAMED_ENUM(FlashPlane, Foreground, Background);
TWOFOLD_NAMED_ENUM(Filter, Grayscale, Sepia, Invert, VHS, EightiesTV, FiftiesTV, Arcade, LED, Rain, Blizzard, PixelSnow,
                   Compression, Glitch, Pixelate, Waves, Static, Grain, MotionBlur, Fisheye, Aberration, Drawing, Neon,
                   Handheld, NightVision, Funk, Weird3D);

}  // namespace twofold
