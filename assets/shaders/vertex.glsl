// The vertex stage of every shader.
uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

out vec2 vUv;
out vec4 vColor;

void main() {
    // Eases that overshoot take colours out of range.
    float alpha = clamp(aColor.a, 0.0, 1.0);
    vColor = vec4(max(aColor.rgb, 0.0) * alpha, alpha);
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
