// Three curtains of slanting rain under a darker sky. _Parameter is how hard it rains.
float curtain(vec2 p, float columns, float speed, float share) {
    float across = (p.x - p.y * 0.2) * columns;
    float down = (p.y + _Seconds * speed) * columns / 22.0 + fract(floor(across) * 0.618) * 7.0;
    vec3 drop = random3(vec2(across, down), columns);
    float tail = fract(down) / (0.35 + 0.6 * drop.y);
    float streak = smoothstep(0.0, 0.06, tail) * max(1.0 - tail, 0.0);
    return step(drop.x, share) * streak * within(0.04, 0.2, abs(fract(across) - 0.2 - drop.z * 0.6));
}

vec3 filtered(vec2 uv) {
    float strength = clamp(_Parameter, 0.0, 2.0);
    vec2 p = centred(uv);
    float share = strength * 0.6 - 1e-4;
    float rain = curtain(p, 55.0, 2.3, share * 0.7) * 0.75 + curtain(p, 95.0, 1.6, share) * 0.5 +
                 curtain(p, 150.0, 1.1, share) * 0.3;
    // Each drop bends what is behind it a little.
    vec3 color = picture(uv + vec2(rain * 0.004, 0.0));
    color = mix(color, vec3(0.16, 0.2, 0.27), strength * 0.22);
    return mix(color, vec3(0.72, 0.82, 0.96), min(rain * (0.75 + strength * 0.25), 1.0));
}
