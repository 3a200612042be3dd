// Red and blue drift apart, more towards the rim. _Parameter is the offset, in heights.
vec3 filtered(vec2 uv) {
    vec2 direction = vec2(0.6, 0.0) + centred(uv) * 0.35;
    return fringed(uv, direction * clamp(_Parameter, -0.5, 0.5) * vec2(uTargetSize.y / uTargetSize.x, 1.0));
}
