// Film grain, strongest in the middle tones. _Parameter is its size in 255ths of white.
vec3 filtered(vec2 uv) {
    vec3 color = picture(uv);
    vec3 grains = random3(gl_FragCoord.xy / wholePixels(0.75), tick(24.0)) - 0.5;
    float light = luma(color);
    float amount = clamp(_Parameter / 255.0, -1.0, 1.0) * (0.65 + 2.0 * light * (1.0 - light));
    return color + (grains.x + grains.y + grains * 0.3) * amount;
}
