// The negative.
vec3 filtered(vec2 uv) {
    return 1.0 - picture(uv);
}
