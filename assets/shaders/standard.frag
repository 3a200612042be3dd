// Texture times colour. Pass 1 also whitens it, which pass 0 leaves out because nearly every pixel goes through it.
uniform float _Flash;

void main() {
    fragColor = mainTexel(vUv) * vColor;
#if PASS == 1
    fragColor.rgb = mix(fragColor.rgb, vec3(fragColor.a), clamp(_Flash, -1.0, 1.0));
#endif
}
