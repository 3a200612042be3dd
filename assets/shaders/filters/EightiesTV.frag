// A colour set on an aerial: loud, warm colours, a ghost image and a hum bar.
vec3 filtered(vec2 screen) {
    vec2 uv = onTube(screen, 0.05);
    uv.x += (swing(uv.y * 3.0 + _Seconds * 0.7) - 0.5) * 0.002;
    vec3 color = mix(fringed(uv, vec2(0.0022, 0.0)), picture(uv - vec2(0.018, 0.0)), 0.16);
    color = mix(vec3(luma(color)), color, 1.45) * vec3(1.16, 1.04, 1.1) + vec3(0.07, 0.035, 0.08);
    color *= 0.9 + 0.14 * swing(uv.y * 1.5 + _Seconds * 0.2);
    color += (random(gl_FragCoord.xy / wholePixels(1.0), tick(30.0)) - 0.5) * 0.06;
    return color * scanLines(2.0, 0.3) * tubeGlass(uv, 0.09);
}
