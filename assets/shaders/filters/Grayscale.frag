// Takes the colour out.
vec3 filtered(vec2 uv) {
    return vec3(luma(picture(uv)));
}
