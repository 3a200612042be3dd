// A picture of any shape, cropped to fill a disc with a bright rim.
uniform float _Ratio; // the picture's proportions over the quad's

void main() {
    vec2 fromCentre = vUv - 0.5;
    vec2 crop = _Ratio > 1.0 ? vec2(1.0 / _Ratio, 1.0) : vec2(1.0, max(_Ratio, 0.001));
    vec4 picture = mainTexel(0.5 + fromCentre * crop);
    vec3 color = picture.rgb + vec3(0.04, 0.06, 0.15) * (1.0 - picture.a);

    float radius = 2.0 * length(fromCentre);
    float pixel = fwidth(radius);
    color = mix(color, vec3(0.91, 0.89, 0.82), smoothstep(0.965 - pixel, 0.965, radius));
    fragColor = vec4(color, 1.0) * vColor * (1.0 - smoothstep(1.0 - pixel, 1.0, radius));
}
