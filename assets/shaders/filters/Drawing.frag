// Pencil on paper: outlines, and hatching that thickens with the dark. _Parameter blends it with the picture.
float hatching(float across, float along, float seed) {
    vec3 stroke = random3(vec2(across, along + fract(floor(across) * 0.618)), seed);
    return within(0.08, 0.3, abs(fract(across) - 0.3 - 0.4 * stroke.x)) * (0.45 + 0.55 * stroke.y);
}

vec3 filtered(vec2 uv) {
    // Redrawn a few times a second, by a hand that is never quite steady.
    float sheet = tick(4.0);
    vec2 p = centred(uv);
    vec2 tremor = vec2(swing(p.y * 11.0 + sheet * 0.37), swing(p.x * 9.0 + sheet * 0.61)) - 0.5;
    vec3 color = picture(uv);
    float outline = smoothstep(0.05, 0.5, dot(contrastAt(uv + tremor * 0.0016, 0.0018), vec3(0.4)));

    float dark = 1.0 - luma(color);
    vec2 slant = vec2(p.x - p.y, p.x + p.y) + tremor * 0.002;
    float shade = hatching(slant.x * 90.0, slant.y * 7.0, sheet) * smoothstep(0.25, 0.8, dark) * 0.36 +
                  hatching(slant.y * 80.0, slant.x * 6.0, sheet) * smoothstep(0.72, 0.95, dark) * 0.26 + dark * 0.16;

    float tooth = random(gl_FragCoord.xy / wholePixels(0.6), 0.0);
    vec3 paper = vec3(0.98, 0.96, 0.9) - tooth * 0.04 + (color - luma(color)) * 0.4;
    vec3 drawing = mix(paper, vec3(0.13, 0.13, 0.16), max(outline, shade) * (0.75 + 0.25 * tooth));
    return mix(color, drawing, _Parameter);
}
