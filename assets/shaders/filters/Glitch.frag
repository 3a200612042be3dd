// A failing signal: torn strips, split colours and blocks of wrong data, in bursts.
vec3 filtered(vec2 uv) {
    float burst = 0.3 + 0.7 * random(vec2(0.0), tick(3.0));
    vec3 strip = random3(vec2(0.0, uv.y * 13.0 + wander(uv.y * 7.0, tick(9.0)) * 2.0), tick(9.0));
    vec3 block = random3(uv * vec2(9.0, 34.0) + vec2(strip.z * 5.0, 0.0), tick(12.0));
    float torn = step(strip.x, burst * 0.36);
    float broken = step(block.x, burst * 0.045);

    uv.x = fract(uv.x + torn * (strip.y - 0.5) * 0.11 + broken * (block.y - 0.5) * 0.3);
    vec3 color = fringed(uv, vec2(0.002 + (0.003 + torn * 0.01) * burst, 0.0));
    return mix(color, abs(color.gbr - rainbow(block.z) * 0.55), broken * scanLines(2.0, 0.6));
}
