// Enumerations that several folders share. Their names and numbers are stored in saves and level files.
#pragma once

#include "platform/system/EnumNames.h"

namespace twofold {

// The judgement of one tap.
TWOFOLD_NAMED_ENUM(HitMargin, TooEarly, VeryEarly, EarlyPerfect, Perfect, LatePerfect, VeryLate, TooLate);

// The built-in sound of each is "snd" followed by its name.
TWOFOLD_NAMED_ENUM(HitSound, Hat, Kick, Shaker, Sizzle, Chuck, ShakerLoud, None);

// Gold and Rainbow stand for special looks rather than for tints.
TWOFOLD_NAMED_ENUM(PlanetColor, DefaultRed, DefaultBlue, Orange, LightBlue, Green, Pink, Purple, Grass, TransPink,
                   TransBlue, Violet, Aqua, Black, White, Gold, Rainbow, Crimson, Maroon, Jungle, Vine, Cyan, Teal,
                   Jester, Stone, Rust, Metal);

TWOFOLD_NAMED_ENUM(VisualQuality, Low = 10, High = 20);

TWOFOLD_NAMED_ENUM(VisualEffects, Minimum, Full);

// Moves forward wipe from the right, moves back from the left.
TWOFOLD_NAMED_ENUM(WipeDirection, StartsFromLeft, StartsFromRight);

// What a finished run meant for the saved records.
TWOFOLD_NAMED_ENUM(EndLevelType, None, NewBest, FirstWin, NewBestAcc, NewBestMult, FirstWinSpeedTrial,
                   NewBestAfterLongTime, WinInPracticeMode, LoseInCheatMode);

TWOFOLD_NAMED_ENUM(FloorIcon, None, Snail, DoubleSnail, Rabbit, DoubleRabbit, Swirl, SwirlCW, SameSpeed, Vfx,
                   Checkpoint, ForceNone);

// Every computer that is not a Mac counts as Windows.
TWOFOLD_NAMED_ENUM(Platform, Mac, Windows, Android, iOS, Switch, WebGL, None);

}  // namespace twofold
