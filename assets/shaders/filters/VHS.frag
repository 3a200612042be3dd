// A worn tape: colour that lags behind the picture, unsteady lines, and a band of bad tracking that rolls down.
// _Parameter is the tracking error.
vec3 filtered(vec2 uv) {
    float tracking = min(abs(_Parameter), 1.0);
    float line = floor(uv.y * 240.0);
    vec3 luck = random3(vec2(0.0, line), tick(30.0));
    float band = within(0.0, tracking * 0.45 + 1e-4, abs(fract(uv.y + _Seconds * 0.11 + 0.2) - 0.5));
    float headSwitch = within(0.0, 0.035, uv.y);

    uv.x += (luck.x - 0.5) * (0.0015 + tracking * 0.006) + (band + headSwitch) * luck.y * tracking * 0.16;
    vec3 sharp = picture(uv);
    vec3 lagging = picture(uv - vec2(0.007, 0.0));
    vec3 color = luma(sharp) + (lagging - luma(lagging)) * 1.15 + (sharp - lagging) * vec3(0.1, -0.1, 0.22);
    color = color * 0.86 + vec3(0.07, 0.045, 0.09);

    float along = uv.x * 22.0 + luck.z * 9.0;
    float dropout = step(random(vec2(along, line), tick(30.0)), band * band * 0.3 + tracking * 0.006) * fract(along);
    return mix(color * scanLines(1.5, 0.14), vec3(0.92), dropout * 0.8);
}
