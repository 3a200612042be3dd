// A pocket console's screen: big dots in four dithered greens.
vec3 filtered(vec2 uv) {
    float pixels = wholePixels(2.0);
    vec2 grid = gl_FragCoord.xy / pixels;
    vec2 cell = floor(grid);
    float light = sqrt(luma(picture((cell + 0.5) * pixels / uTargetSize)));
    float dither = fract(cell.x * 0.5 + mod(cell.y, 2.0) * 0.75) - 0.375;
    float shade = clamp(floor(light * 4.2 - 0.45 + dither * 0.6), 0.0, 3.0);

    vec3 color = shade < 1.5 ? mix(vec3(0.07, 0.16, 0.12), vec3(0.22, 0.38, 0.22), shade)
                             : mix(vec3(0.5, 0.64, 0.3), vec3(0.8, 0.87, 0.53), shade - 2.0);
    vec2 inCell = fract(grid) * pixels;
    return pixels > 2.0 && min(inCell.x, inCell.y) < 1.0 ? color * 0.88 + 0.02 : color;
}
