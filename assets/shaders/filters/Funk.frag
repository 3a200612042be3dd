// Bands of loud colour that swirl across the picture. What was bright stays bright.
vec3 filtered(vec2 uv) {
    float light = luma(picture(uv));
    vec2 p = centred(uv);
    float swirl = length(p) * 0.9 + swing(p.x * 0.7 + _Seconds * 0.13) * 0.25 + swing(p.y * 1.1 - _Seconds * 0.17) * 0.2;
    float band = (light * 1.6 + swirl - _Seconds * 0.25) * 7.0;
    vec3 dye = rainbow((floor(band) + smoothstep(0.85, 1.0, fract(band))) / 7.0);
    return dye * (0.36 + light * 0.8) + light * light * 0.55;
}
