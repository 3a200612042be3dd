// The snow of a set between channels. _Parameter is its strength.
vec3 filtered(vec2 uv) {
    float strength = min(abs(_Parameter) * 0.45, 1.0);
    vec2 speck = gl_FragCoord.xy / vec2(wholePixels(1.5), wholePixels(1.0));
    vec3 row = random3(vec2(-1.0, speck.y), tick(30.0));
    float snow = random(speck + vec2(row.z, 0.0), tick(30.0));
    snow *= snow * (0.75 + 0.3 * row.x + 0.25 * swing(uv.y * 2.0 + _Seconds * 0.5));
    return mix(picture(uv + vec2((row.y - 0.5) * strength * 0.004, 0.0)), vec3(snow), strength);
}
