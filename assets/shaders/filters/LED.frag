// A wall of round lamps. _Parameter is the size of a lamp's cell.
vec3 filtered(vec2 uv) {
    float pixels = wholePixels(min(abs(_Parameter), 90.0));
    vec2 grid = (gl_FragCoord.xy - floor(uTargetSize * 0.5)) / pixels;
    vec3 color = picture((floor(grid) + 0.5) * pixels / uTargetSize + 0.5);
    if (pixels < 3.0) return color;

    float fromLamp = length(fract(grid) - 0.5);
    float lamp = within(0.42 - 0.7 / pixels, 0.42 + 0.7 / pixels, fromLamp);
    return color * 0.16 + (color * (1.35 - fromLamp) + 0.045) * lamp;
}
