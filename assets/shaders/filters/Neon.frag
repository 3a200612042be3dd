// Every edge becomes a lit tube in the dark.
vec3 filtered(vec2 uv) {
    vec3 color = picture(uv);
    float tube = smoothstep(0.06, 0.7, dot(contrastAt(uv, 0.002), vec3(0.5)));
    // The halo's reach differs from pixel to pixel, which blends into a falloff.
    float reach = 0.004 + 0.008 * fract(dot(floor(gl_FragCoord.xy), vec2(0.5, 0.25)));
    float halo = smoothstep(0.05, 1.2, dot(contrastAt(uv, reach), vec3(0.5)));
    vec3 gas = max(rainbow(uv.x * 0.7 + uv.y * 0.3 - _Seconds * 0.08) * 1.3 + (color - luma(color)) * 2.0, 0.0);
    return color * 0.1 + gas * (tube * 0.7 + halo * 0.45) + tube * tube * 0.3;
}
