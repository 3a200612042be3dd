// What the inspector makes of a property's description: its label, its choices, what may be typed, and when it applies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/model/LevelEvent.h"
#include "levels/model/PropertyInfo.h"

namespace twofold::KORVAN::PropertyRules {

// Rich text: a required property ends in a red asterisk.
std::string Label(const PropertyInfo& info);
// The values that an author may pick for an Enum, Bool or Tile property.
std::vector<EnumValue> Choices(const PropertyInfo& info);

// Each gives what is stored for a typed text: within the limits, or the default when the text cannot be read.
int ValidInt(const PropertyInfo& info, std::string_view typed);
float ValidFloat(const PropertyInfo& info, std::string_view typed);
std::string ValidColor(const PropertyInfo& info, std::string_view typed);
// What cannot be read gives 0.
Vec2 ValidVector(const PropertyInfo& info, std::string_view typedX, std::string_view typedY);

// Whether the event's other values leave the property any effect.
bool CheckIfEnabled(const PropertyInfo& info, const LevelEvent& evnt);

}  // namespace twofold::KORVAN::PropertyRules
