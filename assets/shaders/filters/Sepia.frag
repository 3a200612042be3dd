// The browns of an old photograph.
vec3 filtered(vec2 uv) {
    float light = luma(picture(uv));
    return mix(vec3(0.11, 0.06, 0.02), vec3(1.0, 0.93, 0.76), light) + vec3(0.55, 0.22, -0.12) * light * (1.0 - light);
}
