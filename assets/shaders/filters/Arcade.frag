// A cabinet's monitor: coarse, bright scan lines behind red, green and blue stripes.
vec3 filtered(vec2 screen) {
    vec2 uv = onTube(screen, 0.03);
    vec3 color = picture(uv);
    color = color * (1.75 - 0.5 * color) + 0.03;
    float stripe = mod(floor(gl_FragCoord.x / wholePixels(0.7)), 3.0);
    color *= 0.66 + 0.55 * vec3(equal(vec3(stripe), vec3(0.0, 1.0, 2.0)));
    // A bright line is a wide one.
    return color * scanLines(3.0, 0.85 - 0.35 * min(luma(color), 1.0)) * tubeGlass(uv, 0.035);
}
