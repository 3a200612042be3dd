// The mean of four taps on the diagonals.
uniform float _Offset; // in texels

void main() {
    vec2 reach = uTexelSize * _Offset;
    vec2 across = vec2(reach.x, -reach.y);
    vec4 sum = mainTexel(vUv - reach) + mainTexel(vUv + reach) + mainTexel(vUv - across) + mainTexel(vUv + across);
    fragColor = vec4(sum.rgb / 4.0, 1.0);
}
