// _Parameter is the size of a square.
vec3 filtered(vec2 uv) {
    float pixels = wholePixels(min(abs(_Parameter), 90.0));
    vec2 middle = floor(uTargetSize * 0.5);
    return picture(((floor((gl_FragCoord.xy - middle) / pixels) + 0.5) * pixels + middle) / uTargetSize);
}
