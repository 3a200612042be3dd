// Rows sway from side to side. _Parameter is how far.
vec3 filtered(vec2 uv) {
    float reach = clamp(_Parameter * 0.0022, -0.5, 0.5) * uTargetSize.y / uTargetSize.x;
    float x = uv.x + sin(TAU * fract(uv.y * 5.0 + _Seconds * 0.75)) * reach;
    // Mirrored at the sides, where there is no more picture.
    return picture(vec2(1.0 - abs(1.0 - abs(x)), uv.y));
}
