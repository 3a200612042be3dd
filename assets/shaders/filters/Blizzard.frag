// Snow driven sideways through drifting mist. _Parameter is its speed.
uniform float _Fade;

float flakes(vec2 p, float cells, float speed, float size) {
    p += vec2(1.0, 0.42) * _ScaledSeconds * speed;
    p.y += swing(p.x * 0.7 + cells * 0.1) * 0.07;
    vec2 grid = p * vec2(cells * 0.7, cells);
    vec3 flake = random3(grid, cells);
    float radius = size * (0.4 + 0.6 * flake.z);
    vec2 fromFlake = fract(grid) - mix(vec2(radius), vec2(1.0 - radius), flake.xy);
    fromFlake.y = (fromFlake.y - fromFlake.x * 0.35) * 1.25;
    return within(0.1, 1.0, dot(fromFlake, fromFlake) / (radius * radius));
}

vec3 filtered(vec2 uv) {
    vec2 p = centred(uv);
    float gust = swing(p.y * 1.3 - p.x * 0.4 + swing(p.x * 0.45 + _ScaledSeconds * 0.4) * 0.5 + _ScaledSeconds * 0.1);
    float snow = flakes(p, 7.0, 1.1, 0.12) * 0.85 + flakes(p, 15.0, 0.75, 0.13) * 0.75 + flakes(p, 31.0, 0.5, 0.17) * 0.5;
    vec3 color = mix(picture(uv), vec3(0.72, 0.8, 0.92), (0.1 + 0.16 * gust + 0.14 * dot(p, p)) * _Fade);
    return mix(color, vec3(0.97, 0.99, 1.0), min(snow, 1.0) * _Fade);
}
