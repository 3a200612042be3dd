// A lens that swells the middle and squeezes the rim. _Parameter is how much; below zero it pinches instead.
vec3 filtered(vec2 uv) {
    vec2 p = centred(uv);
    vec2 corner = centred(vec2(1.0));
    float outwards = dot(p, p) / dot(corner, corner);
    float swell = max(_Parameter, 0.0);
    float pinch = clamp(-_Parameter * 0.4, 0.0, 0.95);
    // The rim is squeezed into the frame's own margin, so nothing outside the picture is needed.
    float scale = mix(1.0, outwards, 0.9 * swell / (swell + 1.0)) / (1.0 + pinch * outwards);
    return picture((uv - 0.5) * scale + 0.5) * (1.0 - min(swell, 1.0) * 0.55 * outwards * outwards);
}
