// A film for red and cyan glasses, in which the picture ripples in depth and bright things stand out in layers.
vec3 filtered(vec2 uv) {
    vec2 sway = vec2(swing(_Seconds * 0.19), swing(_Seconds * 0.14 + 0.25)) - 0.5;
    uv += (uv - 0.5) * dot(uv - 0.5, sway) * 0.16;
    vec2 vanishingPoint = vec2(0.5, 0.85) + sway * 0.5;
    vec2 eyes = vec2(0.004 + 0.005 * swing(length(centred(uv)) * 1.2 - _Seconds * 0.3), 0.0);

    vec3 left = picture(uv + eyes);
    vec3 color = vec3(mix(luma(left), left.r, 0.5), picture(uv - eyes).gb);
    for (float layer = 1.0; layer <= 3.0; ++layer) {
        vec3 behind = picture(uv + (uv - vanishingPoint) * layer * 0.045);
        color = max(color, behind * (0.62 - 0.14 * layer) * vec3(0.85, 0.8, 1.15));
    }
    return color;
}
