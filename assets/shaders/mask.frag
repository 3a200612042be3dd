// Keeps the pixels that belong to a sprite mask.
void main() {
    if (mainTexel(vUv).a < 0.5) discard;
    fragColor = vec4(0.0);
}
