// A black-and-white set with a nearly round tube, a soft picture and a poor vertical hold.
vec3 filtered(vec2 screen) {
    vec2 tube = onTube(screen, 0.11);
    vec2 uv = tube + vec2((wander(tube.y * 5.0 + _Seconds * 4.0, 1.0) - 0.5) * 0.005, (wander(_Seconds * 7.0, 2.0) - 0.5) * 0.005);
    float light = luma(picture(uv + vec2(0.0012, 0.0)) + picture(uv - vec2(0.0012, 0.0))) * 0.5;
    light = light * (1.7 - 0.7 * light) + 0.1;
    light *= 1.0 - 0.22 * within(0.03, 0.12, abs(fract(uv.y - _Seconds * 0.15) - 0.5));
    light += (random(gl_FragCoord.xy / wholePixels(1.0), tick(24.0)) - 0.5) * 0.15;
    vec2 fromMiddle = tube - 0.5;
    light *= 1.0 - dot(fromMiddle, fromMiddle) * 1.1;
    return vec3(0.92, 0.98, 1.0) * light * scanLines(2.5, 0.28) * tubeGlass(tube, 0.3);
}
