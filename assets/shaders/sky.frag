// The vertex colour alone, with a fine grain that hides the steps of a dark gradient.
void main() {
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    fragColor = vec4(vColor.rgb + grain * (vColor.a / 255.0), vColor.a);
}
