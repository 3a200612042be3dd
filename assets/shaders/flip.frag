// Mirrors the picture along each axis on which _Flip is 1.
uniform vec2 _Flip;

void main() {
    fragColor = mainTexel(mix(vUv, 1.0 - vUv, _Flip));
}
