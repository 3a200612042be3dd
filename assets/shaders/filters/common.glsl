// Goes before every screen filter, each of which defines `filtered`. Sizes are fractions of the picture's height, so
// that a level looks the same on every screen. A software rasteriser pays for each sample of the picture: take few.
precision highp int;

uniform float _Parameter;     // what the intensity comes to; each filter says what it means
uniform float _Seconds;
uniform float _ScaledSeconds; // runs _Parameter times as fast

const float TAU = 6.2831853;

vec3 filtered(vec2 uv);

void main() {
    fragColor = vec4(filtered(vUv), 1.0);
}

vec3 picture(vec2 uv) {
    return textureLod(_MainTex, uv, 0.0).rgb;
}

float luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// From the middle of the picture, in heights.
vec2 centred(vec2 uv) {
    return (uv - 0.5) * vec2(uTargetSize.x / uTargetSize.y, 1.0);
}

// A length in pixels of a picture 360 high, as whole pixels of this one: a pattern of any other size would shimmer.
float wholePixels(float size) {
    return max(floor(size * uTargetSize.y / 360.0 + 0.5), 1.0);
}

// A number that changes `perSecond` times a second.
float tick(float perSecond) {
    return floor(_Seconds * perSecond);
}

// Three unrelated values from 0 to 1 for each cell of the unit grid and each whole seed.
vec3 random3(vec2 position, float seed) {
    uvec3 key = uvec3(ivec3(floor(position), seed));
    uint bits = key.x * 0x6C8E9CF5u + key.y * 0x3B9D5A27u + key.z * 0x52F1C3ADu + 0x1F35A7BDu;
    bits = (bits ^ (bits >> 15)) * 0x4D2B79A3u;
    bits = (bits ^ (bits >> 13)) * 0x97C1E56Bu;
    bits ^= bits >> 16;
    return vec3(ivec3(uvec3(bits, bits >> 10, bits >> 20) & 1023u)) / 1024.0;
}

float random(vec2 position, float seed) {
    return random3(position, seed).x;
}

// Glides between random values from 0 to 1, one for each whole x.
float wander(float x, float seed) {
    return mix(random(vec2(x, 0.0), seed), random(vec2(x + 1.0, 0.0), seed), smoothstep(0.0, 1.0, fract(x)));
}

// From 0 to 1 and back, smoothly, once for each whole x.
float swing(float x) {
    return smoothstep(0.0, 1.0, 1.0 - abs(fract(x) * 2.0 - 1.0));
}

// 1 up to `inner`, 0 from `outer` on.
float within(float inner, float outer, float x) {
    return 1.0 - smoothstep(inner, outer, x);
}

vec3 rainbow(float turns) {
    return vec3(swing(turns + 0.5), swing(turns + 0.167), swing(turns + 0.833));
}

// The picture's red taken from one side and its blue from the other.
vec3 fringed(vec2 uv, vec2 offset) {
    return vec3(picture(uv + offset).r, picture(uv).g, picture(uv - offset).b);
}

// Where a bulging picture tube shows each point.
vec2 onTube(vec2 uv, float bulge) {
    vec2 p = uv * 2.0 - 1.0;
    return p * (1.0 + bulge * p.yx * p.yx) * 0.5 + 0.5;
}

// 1 on the glass of a tube with corners of that radius, 0 on its frame, and dimmer towards the rim.
float tubeGlass(vec2 uv, float radius) {
    vec2 corner = abs(centred(uv)) - centred(vec2(1.0)) + radius;
    float inside = radius - length(max(corner, 0.0));
    return smoothstep(0.0, 0.006, inside) * (0.65 + 0.35 * smoothstep(0.0, radius, inside));
}

// 1 on a line of the beam, less between them.
float scanLines(float spacing, float depth) {
    float pixels = max(wholePixels(spacing), 2.0);
    return 1.0 - depth * swing((gl_FragCoord.y - 0.5) / pixels);
}

// How much the picture changes across a point, in each channel.
vec3 contrastAt(vec2 uv, float reach) {
    vec2 d = reach * vec2(uTargetSize.y / uTargetSize.x, 1.0);
    return abs(picture(uv + d) - picture(uv - d)) + abs(picture(uv + vec2(d.x, -d.y)) - picture(uv - vec2(d.x, -d.y)));
}
