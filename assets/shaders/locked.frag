// A picture without its colour, and a little dimmed.
void main() {
    vec4 texel = mainTexel(vUv);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(grey * vec3(0.66, 0.69, 0.8), texel.a) * vColor;
}
