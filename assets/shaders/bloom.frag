// Pass 0 is a blur step and pass 1 a fraction of one. Pass 2 keeps the bright parts. Pass 3 adds the glow to the
// picture and pass 4 screens it.
uniform sampler2D _MediumBloom;
uniform sampler2D _LargeBloom;
uniform vec4 _Param0;  // blur: two offsets in texels; combine: the weights of the two glows
uniform vec4 _Param1;  // the tint
uniform float _Param2; // the threshold, or the fraction

vec3 blurred() {
    vec4 reach = _Param0 * uTexelSize.xyxy;
    return 0.25 * (mainTexel(vUv + reach.xy) + mainTexel(vUv - reach.xy) +
                   mainTexel(vUv + reach.zw) + mainTexel(vUv - reach.zw)).rgb;
}

vec3 glow() {
    vec3 sum = texture(_MediumBloom, vUv).rgb * _Param0.x;
    if (_Param0.y != 0.0) sum += texture(_LargeBloom, vUv).rgb * _Param0.y;
    return sum * _Param1.rgb;
}

void main() {
    vec3 color = mainTexel(vUv).rgb;
#if PASS == 0
    color = blurred();
#elif PASS == 1
    color = mix(color, blurred(), _Param2);
#elif PASS == 2
    // Scaling by the brightest channel keeps the hue, so a red planet glows red.
    color *= 2.0 * clamp((max(color.r, max(color.g, color.b)) - _Param2) / max(1.0 - _Param2, 0.01), 0.0, 1.0);
#elif PASS == 3
    color += glow();
#else
    vec3 light = max(glow(), 0.0) * 1.5;
    color += (1.0 - color) * light / (1.0 + light);
#endif
    fragColor = vec4(color, 1.0);
}
