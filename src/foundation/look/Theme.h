// The game's colours and measures. Lengths are interface units on a canvas of 1280 by 720.
#pragma once

#include "platform/math/Color.h"

namespace twofold::look {

inline constexpr Color SKY_TOP = Color::Rgb(0x0B1026);
inline constexpr Color SKY_BOTTOM = Color::Rgb(0x232A5C);
inline constexpr Color TRACK = Color::Rgb(0xE8E2D0);
inline constexpr Color TRACK_EDGE = Color::Rgb(0x11142B);

// Surfaces, from the deepest to the highest: what is typed or slid in, what holds things, and what is pressed.
inline constexpr Color WELL = Color::Rgb(0x0E122B);
inline constexpr Color PANEL = Color::Rgb(0x171C3A);
inline constexpr Color RAISED = Color::Rgb(0x272F5E);
inline constexpr Color RAISED_HOVER = Color::Rgb(0x343E79);
inline constexpr Color BORDER = Color::Rgb(0x39427A);
inline constexpr Color BORDER_HOVER = Color::Rgb(0x6873B8);
inline constexpr Color SHADOW = Color::Rgb(0x03050F, 0.5f);
// Dims the scene behind a menu or a popup.
inline constexpr Color BACKDROP = Color::Rgb(0x060918, 0.72f);

inline constexpr Color TEXT = Color::Rgb(0xF4F1EA);
inline constexpr Color TEXT_DIM = Color::Rgb(0x9AA3C7);
inline constexpr Color TEXT_ON_ACCENT = TRACK_EDGE;

// Focus, selection and records.
inline constexpr Color ACCENT = Color::Rgb(0xFFC857);
inline constexpr Color GOOD = Color::Rgb(0x6EE7A0);
inline constexpr Color NEAR = Color::Rgb(0xFFD166);
inline constexpr Color BAD = Color::Rgb(0xFF6B6B);

// Margins and gaps are multiples of this.
inline constexpr float GAP = 8;
inline constexpr float CORNER_RADIUS = 8;
inline constexpr float BORDER_WIDTH = 1;
inline constexpr float CONTROL_HEIGHT = 40;
inline constexpr float CONTROL_WIDTH = 240;
inline constexpr float ICON_SIZE = 24;

// How a text is set, by what it is for.
struct TextRole {
    int size = 0;
    Color color = TEXT;
    bool bold = false;
};

inline constexpr TextRole CAPTION{14, TEXT_DIM};
inline constexpr TextRole BODY{17};
inline constexpr TextRole BODY_DIM{17, TEXT_DIM};
inline constexpr TextRole HEADING{24, TEXT, true};
inline constexpr TextRole TITLE{40, TEXT, true};
inline constexpr TextRole DISPLAY{72, TEXT, true};

}  // namespace twofold::look
