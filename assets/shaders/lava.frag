// Slow veins of heat between plates of crust. The texture coordinates are world units.
uniform sampler2D _LavaTex; // a ramp from cold to hot
uniform float _Seconds;

void main() {
    vec2 p = vUv * 0.8;
    float drift = _Seconds * 0.25;
    p += 0.8 * sin(p.yx * 0.9 + vec2(drift, -0.7 * drift));
    p += 0.3 * sin(p.yx * 2.3 - vec2(1.3 * drift, 2.0));
    float plates = abs(sin(p.x) + sin(p.y + 0.5 * sin(0.4 * p.x)));
    float heat = 1.0 / (1.0 + 3.5 * plates);
    fragColor = vec4(textureLod(_LavaTex, vec2(0.02 + 0.96 * heat, 0.5), 0.0).rgb, 1.0);
}
