// Amplified, noisy green light, seen through two eyepieces.
vec3 filtered(vec2 uv) {
    float light = luma(picture(uv));
    light = light * 3.6 / (1.0 + light * 2.6) + 0.04;
    light += (random(gl_FragCoord.xy / wholePixels(1.0), tick(30.0)) - 0.5) * 0.16;
    light = max(light, 0.0) * scanLines(2.0, 0.18);

    vec2 p = centred(uv);
    float eyeFromMiddle = max(centred(vec2(1.0)).x - 0.56, 0.0);
    light *= within(0.42, 0.58, length(vec2(abs(p.x) - eyeFromMiddle, p.y)));
    return vec3(0.1, 1.0, 0.2) * light + vec3(0.6, 0.0, 0.5) * light * light * light;
}
