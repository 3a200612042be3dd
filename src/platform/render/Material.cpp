/*
 * Gives shaders' named properties one interface over two kinds of storage: a few names have fields
 * of their own, and the rest share a list that is searched by name. Floats and colours pass
 * through the vector form, so SetVector and GetVector alone decide where a value lives.
 */
#include "platform/render/Material.h"

namespace twofold {
namespace {

constexpr std::string_view COLOR = "_Color";
constexpr std::string_view ALPHA = "_Alpha";
constexpr std::string_view FLASH = "_Flash";
constexpr std::string_view MAIN_TEXTURE = "_MainTex";

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    // GetFloat reads x back, so a float must go there.
    SetVector(name, {value, 0, 0, 0});
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (name == COLOR) {
        color = {value.r, value.g, value.b, value.a};
    } else if (name == ALPHA) {
        alpha = value.x;
    } else if (name == FLASH) {
        flash = value.x;
    } else {
        FindOrAdd(name).value = value;
    }
}

// Only the chosen side is evaluated, so setting the main texture adds no property to the list.
void Material::SetTexture(std::string_view name, TexturePtr value) {
    (name == MAIN_TEXTURE ? mainTexture : FindOrAdd(name).texture) = std::move(value);
}

Vec4 Material::GetVector(std::string_view name) const {
    if (name == COLOR) return {color.r, color.g, color.b, color.a};
    if (name == ALPHA) return {alpha, 0, 0, 0};
    if (name == FLASH) return {flash, 0, 0, 0};
    const Property* property = Find(name);
    return property ? property->value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

const TexturePtr& Material::GetTexture(std::string_view name) const {
    // Static, because a reference to it is returned.
    static const TexturePtr none;
    if (name == MAIN_TEXTURE) return mainTexture;
    const Property* property = Find(name);
    return property ? property->texture : none;
}

// Flash is compared because tint() does not carry it. Property lists compare in order, so equal
// values that were first set in a different order still separate two materials.
bool Material::BatchesWith(const Material& other) const {
    return shader_ == other.shader_ && blend == other.blend && flash == other.flash &&
           cullBackFaces == other.cullBackFaces && properties_ == other.properties_;
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? nullptr : &*found;
}

// The reference holds only until the next property is added, which may move the list.
Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? properties_.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace twofold
