#version 300 es
// Copies a texture texel for texel; drawn with blending One/Zero.
// property texture _MainTex black
precision highp float;
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv);
}
