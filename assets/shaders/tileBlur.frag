// The blurred preview on a level's tile. Passes 0 and 1 blur across and along; pass 2 tints and lays the tile over it.
uniform sampler2D _TileTex;
uniform float _TileOpacity;
uniform vec4 _BaseTint;
uniform vec4 _BlurTint;
uniform float _Tinting;
uniform float _BlurSize;
uniform float _Pass;

void main() {
#if PASS == 2
    vec4 blurred = texture(_MainTex, vUv);
    float lightness = dot(blurred.rgb, vec3(0.299, 0.587, 0.114));
    blurred.rgb = mix(blurred.rgb, mix(_BlurTint.rgb, _BaseTint.rgb, lightness) * blurred.a, _Tinting);
    vec4 tile = texture(_TileTex, vUv) * _TileOpacity;
    fragColor = tile + blurred * (1.0 - tile.a);
#else
    // Each round reaches further than the last, which has smoothed what it would step over.
    vec2 direction = PASS == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec2 reach = direction * uTexelSize * _BlurSize * (_Pass + 1.0) / 4.0;
    fragColor = 0.5 * textureLod(_MainTex, vUv, 0.0) +
                0.25 * (textureLod(_MainTex, vUv - reach, 0.0) + textureLod(_MainTex, vUv + reach, 0.0));
#endif
}
