// Goes before every fragment shader. All colours that come in and go out have premultiplied alpha.
precision highp float;
precision highp sampler2D;

uniform sampler2D _MainTex;
uniform vec2 uTexelSize;  // of _MainTex, in texture coordinates
uniform vec2 uTargetSize; // in pixels

in vec2 vUv;    // from the bottom left
in vec4 vColor; // the vertex colour times _Color and _Alpha

out vec4 fragColor;

// The bias always picks the larger of the two nearest mip levels: sharper than blending them, at half the cost.
vec4 mainTexel(vec2 uv) {
    return texture(_MainTex, uv, -0.5);
}
